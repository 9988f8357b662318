#pragma once

#include <QObject>
#include <QString>

namespace DisplayFields {
Q_NAMESPACE

// The window's labels that the game writes; each is named as its control, which the meta-object
// system spells out (QMetaEnum::fromType<Field>()).
enum class Field {
    Label1,
    lblNumberEntered,
    lblAmountEntered,
    lblAmountLeft,
    lblWins,
    lblSpins,
    lblPercentage,
    lblGameOver,
};
Q_ENUM_NS(Field)

} // namespace DisplayFields

using DisplayFields::Field;

// What the game shows, sounds and tells a screen reader on the window it is played in. The window
// implements it; the tests implement a recording fake. Output only: the window collects the
// player's entries and hands them to the game. Calls come one at a time, on the window's thread.
class GameView
{
public:
    virtual ~GameView() = default;

    virtual void setCaption(Field field, const QString &text) = 0;
    virtual void showGameOver(bool shown) = 0;
    virtual void showPicture(bool shown) = 0;
    virtual void focusAmountButton() = 0;
    virtual void beep() = 0;
    // Whether anything listens for announcements: without a screen reader the game need not word
    // them for no one.
    virtual bool isHeard() const = 0;
    // Tells a listener what an action did, at once and without moving the focus; a new
    // announcement cuts off the one before.
    virtual void announce(const QString &text) = 0;
};
