#pragma once

#include "GameView.h"

#include <QList>
#include <QMap>
#include <QMetaEnum>
#include <QStringList>

#include <optional>
#include <utility>

// Stands in for the window: keeps what the game shows, logs every call in order, and answers the
// entry prompts from a script. Like the window, it starts with every caption empty, the game-over
// label shown but blank, and the picture hidden, until the game writes its start captions.
class RecordingView final : public GameView
{
public:
    QMap<Field, QString> captions;
    bool gameOverShown = true; // shown but blank at start
    bool pictureShown = false;
    int beeps = 0;
    int amountFocused = 0;
    QStringList log;

    // Answers for the coming prompts, in order; nullopt presses Cancel.
    QList<std::optional<QString>> entries;
    QList<std::pair<QString, QString>> prompts;  // message, title
    QList<std::pair<QString, QString>> warnings; // title, message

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
    std::optional<QString> askEntry(const QString &message, const QString &title) override
    {
        prompts.append({message, title});
        log << QStringLiteral("prompt ") + title;
        Q_ASSERT_X(!entries.isEmpty(), "RecordingView", "no entry scripted for this prompt");
        return entries.takeFirst();
    }
    void beep() override
    {
        ++beeps;
        log << QStringLiteral("beep");
    }
    void warn(const QString &title, const QString &message) override
    {
        warnings.append({title, message});
        log << QStringLiteral("warning ") + title;
    }
};
