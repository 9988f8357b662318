#pragma once

#include "EventSound.h"
#include "Game.h"
#include "GameView.h"
#include "Layout.h"

#include <QWidget>

#include <array>

class Announcer;
class CoinPicture;
class InstantButton;
class RandomSource;
class WindowLabel;

// The game's one window: nineteen fixed controls on black, whose buttons drive the game and
// whose labels and picture show it. It runs the entry prompts and hands what is typed to the
// game, which answers through the window's display (GameView) and, for an entry it refuses,
// with the warning to show.
//
// Every caption shows whole inside its box: each label and button fits its own.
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
    InstantButton *button(Layout::Button role) const { return m_buttons[std::size_t(role)]; }

    Game m_game;
    std::array<InstantButton *, Layout::countOf<Layout::Button>()> m_buttons{}; // by role
    std::array<WindowLabel *, Layout::countOf<Field>()> m_fields{};             // by Field
    CoinPicture *m_image1 = nullptr;
    Announcer *m_announcer = nullptr;
    EventSound m_sound{this};
};
