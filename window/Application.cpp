// What the whole process needs before the game's window is built.
#include "Application.h"

#include "Accessible.h"
#include "CaptionStyle.h"
#include "Identity.h"
#include "Layout.h"
#include "Translations.h"

#include <QApplication>

void setUpApplication(QApplication &app, const QLocale &locale)
{
    installTranslations(app, locale);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(Identity::AppId));
    installAccessibleInterfaces();
    QStringList captions;
    for (const Layout::Control &control : Layout::Controls)
        if (std::holds_alternative<Layout::Button>(control.role))
            captions << Layout::caption(control);
    installCaptionStyle(captions);
}
