// Which language the game speaks, and which way its window reads.
#include "Translations.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// Loads a translation of the language, owned by the application, or none.
QTranslator *loaded(QCoreApplication &app, const QLocale &language, const QString &name,
                    const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(language, name, QStringLiteral("_"), folder))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

// Qt reads the layout's direction from the translation itself.
//: RTL for a language written right to left, LTR otherwise
constexpr const char *LayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

void installTranslations(QCoreApplication &app, const QLocale &locale)
{
    // The first of the player's languages that the game speaks, English included, which needs no
    // translation: a player who lists English before German gets English throughout.
    for (const QString &name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            break;
        QTranslator *game = loaded(app, language, u"tolvane"_s, u":/i18n"_s);
        if (!game)
            continue;
        if (QTranslator *qt = loaded(app, language, u"qtbase"_s,
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        // Installed last, so that it is asked first, the layout's direction included.
        QCoreApplication::installTranslator(game);
        break;
    }
    // Settled now, before the window is built, rather than when the event loop gets to it.
    if (qobject_cast<QGuiApplication *>(&app))
        QGuiApplication::setLayoutDirection(
            QCoreApplication::translate("QGuiApplication", LayoutDirection) == u"RTL"
                ? Qt::RightToLeft
                : Qt::LeftToRight);
}
