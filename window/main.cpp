// The program: the terminal's options, then the window.
#include "Application.h"
#include "ClockRandom.h"
#include "Form1.h"
#include "Identity.h"
#include "Shortened.h"
#include "Translations.h"

#include <QApplication>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The options Qt takes for itself on X11 and Wayland, written "-name" or "--name", and whether a
// value follows each, as the next argument or after "=". They are known here so that every
// option is decided before anything touches a display.
struct QtOption
{
    std::string_view name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowtitle", true},
    {"qwindowicon", true},     {"geometry", true},
    {"title", true},           {"icon", true},
    {"display", true},         {"name", true},
    {"visual", true},          {"session", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},    {"sync", false},
    {"testability", false},
};

// How many arguments, from argv[i] on, are one of Qt's options; none if it is none of them.
int qtOptionLength(int i, int argc, char *argv[])
{
    std::string_view argument = argv[i];
    if (!argument.starts_with('-'))
        return 0;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    for (const QtOption &option : QtOptions) {
        if (option.name != name)
            continue;
        if (equals != std::string_view::npos)
            return option.takesValue ? 1 : 0;
        return option.takesValue ? (i + 1 < argc ? 2 : 0) : 1;
    }
    return 0;
}

// The arguments as Qt reads them: an option of Qt's written with "=" split in two, "-name" and
// its value, as Qt takes some (-platform, -display) only that way.
class QtArguments
{
public:
    QtArguments(int argc, char *argv[]) : m_arguments{argv[0]}
    {
        for (int i = 1; i < argc;) {
            const int length = std::max(qtOptionLength(i, argc, argv), 1);
            const std::string_view argument = argv[i];
            const std::size_t equals = argument.find('=');
            if (length == 1 && equals != std::string_view::npos) {
                std::string_view option = argument.substr(0, equals);
                if (option.starts_with("--"))
                    option.remove_prefix(1);
                m_arguments.emplace_back(option);
                m_arguments.emplace_back(argument.substr(equals + 1));
            } else
                m_arguments.insert(m_arguments.end(), argv + i, argv + i + length);
            i += length;
        }
        for (std::string &argument : m_arguments)
            m_pointers.push_back(argument.data());
        m_pointers.push_back(nullptr);
        count = int(m_arguments.size());
    }
    char **values() { return m_pointers.data(); }

    int count;

private:
    std::vector<std::string> m_arguments;
    std::vector<char *> m_pointers;
};

// An argument as a terminal may safely show it: a control character, which could clear or retitle
// the terminal, or a mark that turns text around, written as an escape; a long one cut short in
// whole characters.
QString printable(const QString &argument)
{
    constexpr qsizetype Longest = 40;
    QString shown;
    for (const QChar c : shortened(argument, Longest)) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) {
            const QString code = QString::number(c.unicode(), 16).toUpper();
            shown += c.unicode() < 0x100 ? u"\\x"_s + code.rightJustified(2, u'0')
                                         : u"\\u"_s + code.rightJustified(4, u'0');
        } else
            shown += c;
    }
    return shown;
}

// Writes a text of the terminal's, in the player's language, which needs no display.
void tell(int argc, char *argv[], std::FILE *stream, const char *text, const QString &argument = {})
{
    QCoreApplication app(argc, argv);
    installTranslations(app, QLocale::system());
    QString told = QCoreApplication::translate("main", text);
    if (!argument.isNull())
        told = told.arg(argument);
    std::fputs(qPrintable(told), stream);
}

// The terminal's questions, and what the game refuses, are answered before any window, and
// without a display.
std::optional<int> answerTerminal(int argc, char *argv[])
{
    std::optional<QString> refused;
    for (int i = 1; i < argc;) {
        const std::string_view argument = argv[i];
        if (argument == "--version" || argument == "-v") {
            std::printf("tolvane %s\n", Identity::Version);
            return 0;
        }
        if (argument == "--help" || argument == "-h") {
            tell(argc, argv, stdout,
                 QT_TRANSLATE_NOOP(
                     "main", "Usage: tolvane [OPTION]\n"
                             "Pick a number and a stake, then spin: a match pays, a miss "
                             "costs $1.\n"
                             "\n"
                             "  -h, --help     show this help and exit\n"
                             "  -v, --version  show the version and exit\n"
                             "\n"
                             "Qt's own options, such as -platform or -style, are taken too.\n"));
            return 0;
        }
        const int length = qtOptionLength(i, argc, argv);
        if (length == 0 && !refused)
            refused = QString::fromLocal8Bit(argv[i]);
        i += std::max(length, 1);
    }
    if (!refused)
        return std::nullopt;
    tell(argc, argv, stderr,
         QT_TRANSLATE_NOOP("main", "tolvane: '%1' is no option of this game; try "
                                   "'tolvane --help'\n"),
         printable(*refused));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = answerTerminal(argc, argv))
        return *answered;
    QtArguments arguments(argc, argv);
    QApplication app(arguments.count, arguments.values());
    setUpApplication(app, QLocale::system());

    ClockRandom random;
    Form1 form(random);
    form.show();
    return app.exec();
}
