// The game's window as a player gets it, set up as main() sets it up, but drawing the numbers
// given on the command line, one a spin, so that a test driving it from outside can force a
// match. Usage: scripted_game DRAW...
#include "Application.h"
#include "Form1.h"
#include "ScriptedRandom.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ScriptedRandom random;
    for (const QString &argument : QCoreApplication::arguments().sliced(1)) {
        bool isNumber = false;
        const int drawn = argument.toInt(&isNumber);
        if (!isNumber) {
            std::fprintf(stderr, "scripted_game: '%s' is no draw\n", qPrintable(argument));
            return 2;
        }
        random.draws.append(drawn);
    }
    setUpApplication(app, QLocale::system());

    Form1 form(random);
    form.show();
    return app.exec();
}
