#pragma once

#include <QPushButton>

// A push button that clicks the moment its access key is pressed, however fast the presses come,
// and takes Enter (on the keypad too) while it has the focus, as in a dialog. Qt's own access-key
// click plays a 100 ms press and drops the presses that come meanwhile.
class InstantButton final : public QPushButton
{
    Q_OBJECT

public:
    InstantButton(const QString &text, QWidget *parent);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
