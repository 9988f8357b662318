#pragma once

#include "EventSound.h"
#include "Game.h"
#include "GameView.h"

#include <QWidget>

#include <array>

class CoinPicture;
class QLabel;
class QPushButton;
class RandomSource;

// The game's one window: nineteen fixed controls on black, whose buttons drive the game and
// whose labels and picture show it. It is also the game's view: the prompts, warnings and beep
// all open over it.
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
    std::optional<QString> askEntry(const QString &message, const QString &title) override;
    void beep() override;
    void warn(const QString &title, const QString &message) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Game m_game;
    std::array<QLabel *, 8> m_fields{}; // by Field
    QPushButton *m_cmdAmount = nullptr;
    CoinPicture *m_image1 = nullptr;
    EventSound m_sound{this};
};
