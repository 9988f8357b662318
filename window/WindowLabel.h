#pragma once

#include <QLabel>

namespace Layout {
struct Control;
}

// A label of the game's window, which knows its row of the layout, so that a screen reader can
// name a display field by what it stands for, and which fits its own caption.
class WindowLabel final : public QLabel
{
    Q_OBJECT

public:
    WindowLabel(const Layout::Control &row, QWidget *parent);

    const Layout::Control &row() const { return m_row; }

    // Shows text whole inside the label, its letters' ink included: measured only where it may
    // not fit, in a smaller size where it does not (shrinkToFit).
    void setCaption(const QString &text);

private:
    bool fitsByDesign(const QString &text) const;

    const Layout::Control &m_row;
    qsizetype m_fittedLength = 0; // texts up to this long are known to fit
};
