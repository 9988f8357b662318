#pragma once

#include <QPushButton>

// A push button that clicks the moment it is pressed from the keyboard, once for every press and
// every key repeat, however fast they come: its access key, and Enter (on the keypad too) and
// Space while it has the focus. Qt's own access-key click plays a 100 ms press and drops the
// presses that come meanwhile, and its Space clicks only once the key is let go. It shows its
// caption whole (setCaption).
class InstantButton final : public QPushButton
{
    Q_OBJECT

public:
    InstantButton(const QString &text, QWidget *parent);

    // Shows text whole inside the button, in a smaller size where it would not fit (shrinkToFit).
    void setCaption(const QString &text);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};
