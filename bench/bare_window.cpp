#include "BareWindow.h"
#include "Translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installTranslations(app, QLocale::system());
    BareWindow window;
    window.show();
    return app.exec();
}
