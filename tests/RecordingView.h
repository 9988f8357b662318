#pragma once

#include "GameView.h"

#include <QMap>
#include <QMetaEnum>
#include <QStringList>

// Stands in for the window: keeps what the game shows and logs every call in order. Like the
// window, it starts with every caption empty, the game-over label shown but blank, and the picture
// hidden, until the game writes its start captions.
class RecordingView final : public GameView
{
public:
    QMap<Field, QString> captions;
    bool gameOverShown = true; // shown but blank at start
    bool pictureShown = false;
    int beeps = 0;
    int amountFocused = 0;
    bool heard = false; // true: as with a screen reader listening
    QStringList announcements;
    QStringList log;

    QString caption(Field field) const { return captions.value(field); }
    // What a player sees: the label is shown from the start, but blank until a game ends.
    bool gameOverMessageVisible() const
    {
        return gameOverShown && !caption(Field::lblGameOver).isEmpty();
    }

    void setCaption(Field field, const QString &text) override
    {
        captions[field] = text;
        log << QStringLiteral("%1=%2").arg(
            QLatin1StringView(QMetaEnum::fromType<Field>().valueToKey(int(field))), text);
    }
    void showGameOver(bool shown) override
    {
        gameOverShown = shown;
        log << (shown ? QStringLiteral("game over shown") : QStringLiteral("game over hidden"));
    }
    void showPicture(bool shown) override
    {
        pictureShown = shown;
        log << (shown ? QStringLiteral("picture shown") : QStringLiteral("picture hidden"));
    }
    void focusAmountButton() override
    {
        ++amountFocused;
        log << QStringLiteral("focus cmdAmount");
    }
    void beep() override
    {
        ++beeps;
        log << QStringLiteral("beep");
    }
    bool isHeard() const override { return heard; }
    void announce(const QString &text) override
    {
        announcements << text;
        log << QStringLiteral("said ") + text;
    }
};
