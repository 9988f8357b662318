// The program: the terminal's options, then the window.
#include "ClockRandom.h"
#include "Form1.h"
#include "Translations.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// The terminal's questions are answered before any window, and without a display.
std::optional<int> answerTerminal(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const bool help = !std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h");
        const bool version = !std::strcmp(argv[i], "--version") || !std::strcmp(argv[i], "-v");
        if (!help && !version)
            continue;
        if (version) {
            std::puts("tolvane " TOLVANE_VERSION);
            return 0;
        }
        QCoreApplication app(argc, argv);
        installTranslations(app, QLocale::system());
        std::fputs(qPrintable(QCoreApplication::translate(
                       "main", "Usage: tolvane [OPTION]\n"
                               "Pick a number and a stake, then spin: a match pays, a miss costs "
                               "$1.\n"
                               "\n"
                               "  -h, --help     show this help and exit\n"
                               "  -v, --version  show the version and exit\n"
                               "\n"
                               "Qt's own options, such as -platform or -style, are taken too.\n")),
                   stdout);
        return 0;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = answerTerminal(argc, argv))
        return *answered;
    QApplication app(argc, argv);
    installTranslations(app, QLocale::system());
    // What is left once Qt has taken its own options is nothing the game takes.
    if (const QStringList arguments = QCoreApplication::arguments(); arguments.size() > 1) {
        std::fputs(qPrintable(QCoreApplication::translate(
                                  "main", "tolvane: '%1' is no option of this game; try "
                                          "'tolvane --help'\n")
                                  .arg(arguments.at(1))),
                   stderr);
        return 2;
    }
    QGuiApplication::setDesktopFileName(QStringLiteral(TOLVANE_APP_ID));

    ClockRandom random;
    Form1 form(random);
    form.show();
    return app.exec();
}
