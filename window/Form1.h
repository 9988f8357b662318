#pragma once

#include "EventSound.h"
#include "Game.h"
#include "GameView.h"

#include <QList>
#include <QWidget>

class Announcer;
class CoinPicture;
class QLabel;
class QPushButton;
class RandomSource;

// The game's one window: nineteen fixed controls on black, whose buttons drive the game and
// whose labels and picture show it. It runs the entry prompts itself and hands what is typed to
// the game, which answers through the window's display (GameView) and, for an entry it refuses,
// with the warning to show. Prompts and warnings are modal and open without an event loop of
// their own: a click returns with the prompt open, and its answer arrives when it closes.
//
// Every caption shows whole inside its box: where the rule face is missing and a wider face
// stands in, or a number grows longer than any before it, the label's font steps down until the
// text fits.
class Form1 final : public QWidget, public GameView
{
    Q_OBJECT

public:
    explicit Form1(RandomSource &random, const QLocale &locale = QLocale::system(),
                   QWidget *parent = nullptr);

    void setCaption(Field field, const QString &text) override;
    void showGameOver(bool shown) override;
    void showPicture(bool shown) override;
    void focusAmountButton() override;
    void beep() override;
    bool isHeard() const override;
    void announce(const QString &text) override;

private:
    using Entering = std::optional<QString> (Game::*)(QStringView typed);

    struct FieldLabel
    {
        QLabel *label = nullptr;
        qsizetype fittedLength = 0; // texts up to this long are known to fit
    };

    // Opens the prompt; on OK the game takes the typed text, and a refusal opens a warning.
    void ask(const EntryPrompt &prompt, Entering enter);
    void warn(const QString &title, const QString &message);
    QPushButton *button(const char *name) const;

    Game m_game;
    QList<FieldLabel> m_fields; // by Field
    CoinPicture *m_image1 = nullptr;
    Announcer *m_announcer = nullptr;
    EventSound m_sound{this};
};
