#pragma once

#include <QObject>
#include <QString>

#include <optional>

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

// Everything the game asks of the window it is played in. The window implements it;
// the tests implement a recording fake. Calls come one at a time, on the window's thread.
class GameView
{
public:
    virtual ~GameView() = default;

    virtual void setCaption(Field field, const QString &text) = 0;
    virtual void showGameOver(bool shown) = 0;
    virtual void showPicture(bool shown) = 0;
    virtual void focusAmountButton() = 0;
    // Modal one-line prompt with an empty field; nullopt when the player cancels.
    virtual std::optional<QString> askEntry(const QString &message, const QString &title) = 0;
    virtual void beep() = 0;
    // Tells the player why an entry was refused; play goes on afterwards.
    virtual void warn(const QString &title, const QString &message) = 0;
};
