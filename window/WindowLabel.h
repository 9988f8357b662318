#pragma once

#include <QLabel>

namespace Layout {
struct Control;
}

// A label of the game's window, which knows its row of the layout, so that a screen reader can
// name a display field by what it stands for.
class WindowLabel final : public QLabel
{
    Q_OBJECT

public:
    WindowLabel(const Layout::Control &row, QWidget *parent);

    const Layout::Control &row() const { return m_row; }

private:
    const Layout::Control &m_row;
};
