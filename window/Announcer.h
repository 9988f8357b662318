#pragma once

#include <QWidget>

// Tells a screen reader what an action did, at once and without taking the focus. From Qt 6.8, an
// announcement event of the window's that carries the text; before, an invisible notification
// whose name is the text, which screen readers read as it appears. Each announcement cuts off the
// one before.
class Announcer final : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
};
