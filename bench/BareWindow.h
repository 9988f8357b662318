#pragma once

#include "Layout.h"
#include "NumberCaptions.h"

#include <QWidget>

#include <array>

class QLabel;

// The game's window as plain Qt widgets, with no game behind it: the same nineteen controls,
// captions, faces, colours and places, read from the game's table of them (Layout::Controls) and
// dressed by plain Qt calls, none of the window library's, and the captions in the game's forms,
// in the player's language and locale. No caption is fitted. Its Spin button only writes what a
// losing spin shows, so that it costs what Qt alone costs to show a spin.
class BareWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit BareWindow(const QLocale &locale = QLocale::system(), QWidget *parent = nullptr);

private:
    void spin();
    QLabel *field(Field role) const { return m_fields[std::size_t(role)]; }

    std::array<QLabel *, Layout::countOf<Field>()> m_fields{}; // by Field
    QWidget *m_picture = nullptr;
    NumberCaptions m_captions;
    int m_spinCount = 0;
};
