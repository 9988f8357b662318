#pragma once

#include <QLocale>

class QCoreApplication;

// Puts the game and Qt's own dialog texts (OK, Cancel, …) into the first of the locale's
// languages that the game has a translation for, English otherwise. A language written right to
// left turns the window's layout around with it.
void installTranslations(QCoreApplication &app, const QLocale &locale);
