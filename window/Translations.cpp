// Which language the game speaks, and which way its window reads.
#include "Translations.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

void install(QCoreApplication &app, const QLocale &locale, const QString &name,
             const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

// Qt reads the layout's direction from the translation itself.
//: RTL for a language written right to left, LTR otherwise
constexpr const char *LayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

void installTranslations(QCoreApplication &app, const QLocale &locale)
{
    install(app, locale, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Installed last, so that it is asked first, the layout's direction included.
    install(app, locale, QStringLiteral("tolvane"), QStringLiteral(":/i18n"));
    // Settled now, before the window is built, rather than when the event loop gets to it.
    if (qobject_cast<QGuiApplication *>(&app))
        QGuiApplication::setLayoutDirection(
            QCoreApplication::translate("QGuiApplication", LayoutDirection) == u"RTL"
                ? Qt::RightToLeft
                : Qt::LeftToRight);
}
