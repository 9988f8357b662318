#pragma once

#include <QLocale>

class QCoreApplication;

// Puts Qt's own dialog texts (OK, Cancel, …) into the locale's language where Qt ships a
// translation; otherwise they stay English. The layout stays left to right even where that
// language is written right to left, since the game's own texts are English.
void installQtTranslations(QCoreApplication &app, const QLocale &locale);
