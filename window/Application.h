#pragma once

#include <QLocale>

class QApplication;

// Makes the process the game's, before any window is built: the game's and Qt's texts in the
// first of the locale's languages that the game speaks (and the layout's direction with them),
// the name desktops know it by, what screen readers need of its widgets, and a style that draws
// the buttons' captions whole in scripts whose letters join. main() calls it once; a test calls
// it again for each language it switches to.
void setUpApplication(QApplication &app, const QLocale &locale);
