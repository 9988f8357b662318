#pragma once

#include "EventSound.h"
#include "Game.h"
#include "GameView.h"

#include <QList>
#include <QWidget>

class CoinPicture;
class QLabel;
class QPushButton;
class RandomSource;

// The game's one window: nineteen fixed controls on black, whose buttons drive the game and
// whose labels and picture show it. It is also the game's view: the prompts, warnings and beep
// all open over it.
//
// Every caption shows whole inside its box: where the rule face is missing and a wider face
// stands in, or a number grows longer than any before it, the label's font steps down until the
// text fits, wrapped at words only.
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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct FieldLabel
    {
        QLabel *label = nullptr;
        qsizetype fittedLength = 0; // texts up to this long are known to fit
    };

    QPushButton *button(const char *name) const;

    Game m_game;
    QList<FieldLabel> m_fields; // by Field
    CoinPicture *m_image1 = nullptr;
    EventSound m_sound{this};
};
