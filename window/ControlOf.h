#pragma once

#include "Layout.h"

#include <QLabel>
#include <QPushButton>

// A control of a window built from the layout, found from outside the window by its role, as the
// tests and the benchmarks reach it. It comes as the widget its role's kind gives, so a role of
// the wrong kind does not compile where a button or a label is needed. Null where the window has
// no such control.
namespace Layout {

inline QPushButton *controlOf(const QWidget &window, Button role)
{
    return window.findChild<QPushButton *>(name(role));
}

inline QLabel *controlOf(const QWidget &window, Field role)
{
    return window.findChild<QLabel *>(name(role));
}

inline QLabel *controlOf(const QWidget &window, Text role)
{
    return window.findChild<QLabel *>(name(role));
}

// Any control, the picture among them.
inline QWidget *controlOf(const QWidget &window, const Role &role)
{
    return window.findChild<QWidget *>(name(role));
}

} // namespace Layout
