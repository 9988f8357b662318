#pragma once

#include "Announcer.h"
#include "Application.h"
#include "ControlOf.h"
#include "Form1.h"
#include "ScriptedRandom.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <optional>

// Drives the real window as a player would: clicks, keys, and answers to its modal dialogs.

// The languages the game ships: the translations compiled into it.
inline QStringList shippedLanguages()
{
    QStringList languages;
    for (const QString &file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*.qm")}))
        languages << file.section(u'_', 1).section(u'.', 0, 0);
    return languages;
}

// A row of test data for each language the game ships, in a column "language".
inline void addARowForEachLanguage()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shippedLanguages())
        QTest::newRow(language.toLatin1()) << language;
}

// English again, and left to right: every translation taken out.
inline void backToEnglish()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// The program in a language, as main() sets it up: the game's translation and Qt's, and the
// layout's direction with them; English again afterwards. The empty language is English. A
// language whose translation did not load ends the test program: its checks would run in English
// and might pass unseen.
class InLanguage
{
public:
    explicit InLanguage(const QString &language)
    {
        if (language.isEmpty())
            return;
        setUpApplication(*qApp, QLocale(language));
        const QList<QTranslator *> loaded = qApp->findChildren<QTranslator *>();
        if (std::none_of(loaded.begin(), loaded.end(), [&language](const QTranslator *t) {
                return QLocale(t->language()) == QLocale(language);
            }))
            qFatal("The game's translation for %s did not load", qPrintable(language));
    }
    ~InLanguage() { backToEnglish(); }
    InLanguage(const InLanguage &) = delete;
    InLanguage &operator=(const InLanguage &) = delete;
};

// A window's controls: its child widgets, less the game's announcer, which only speaks.
inline QList<QWidget *> controlsOf(const QWidget &window)
{
    QList<QWidget *> controls = window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    controls.removeIf([](const QWidget *child) { return qobject_cast<const Announcer *>(child); });
    return controls;
}

// The window with scripted draws, and its controls by role.
struct GameWindow
{
    ScriptedRandom random;
    Form1 form;

    explicit GameWindow(const QLocale &locale = QLocale::c()) : form(random, locale) {}
    // The control that plays the role, as the widget its kind gives (Layout::controlOf).
    template <typename R> auto *control(R role) const { return Layout::controlOf(form, role); }
    QString caption(Field field) const { return control(field)->text(); }
    void click(Layout::Button button) const { QTest::mouseClick(control(button), Qt::LeftButton); }
};

// The window shown and active as a player would have it.
struct ShownWindow : GameWindow
{
    explicit ShownWindow(const QLocale &locale = QLocale::c()) : GameWindow(locale)
    {
        form.show();
        if (!QTest::qWaitForWindowActive(&form))
            qFatal("the window never became active");
    }
    // Whether the window holds the keyboard again, as it takes it back when the last prompt or
    // warning closes.
    bool hasTheKeyboardBack() { return QTest::qWaitForWindowActive(&form); }
};

// Hears what the game announces as a screen reader does, in process: each announcement event's
// words (Qt 6.8), or the name of the announcer each time it appears, which is when screen readers
// read a notification. Only where a screen reader's bus is up (QAccessible::isActive()) does the
// game word its announcements at all.
class ListeningScreenReader
{
public:
    ListeningScreenReader() { QAccessible::installUpdateHandler(&record); }
    ~ListeningScreenReader()
    {
        QAccessible::installUpdateHandler(nullptr);
        heard().clear();
    }
    ListeningScreenReader(const ListeningScreenReader &) = delete;
    ListeningScreenReader &operator=(const ListeningScreenReader &) = delete;

    static QStringList &heard()
    {
        static QStringList said;
        return said;
    }

private:
    static void record(QAccessibleEvent *event)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement)
            heard() << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
        if (event->type() == QAccessible::ObjectShow && qobject_cast<Announcer *>(event->object()))
            heard() << event->accessibleInterface()->text(QAccessible::Name);
    }
};

// The modal dialog open over the window now, which must be a T: prompts and warnings open as the
// click that asks for them returns.
template <typename T> T *openDialog()
{
    QWidget *open = QApplication::activeModalWidget();
    auto *dialog = qobject_cast<T *>(open);
    if (!dialog)
        qFatal("expected an open %s, found %s", T::staticMetaObject.className(),
               open ? open->metaObject()->className() : "no dialog");
    return dialog;
}

struct Prompt
{
    QString title;
    QString message;
};

// Types text into the open entry prompt and presses Enter, or Escape when there is no text, and
// returns what the prompt asked.
inline Prompt answerPrompt(const std::optional<QString> &text)
{
    auto *dialog = openDialog<QInputDialog>();
    const Prompt asked{dialog->windowTitle(), dialog->labelText()};
    auto *field = dialog->findChild<QLineEdit *>();
    if (!field->text().isEmpty() || field->echoMode() != QLineEdit::Normal)
        qFatal("the entry field should start empty and plain");
    if (text) {
        QTest::keyClicks(field, *text);
        QTest::keyClick(field, Qt::Key_Return);
    } else {
        QTest::keyClick(field, Qt::Key_Escape);
    }
    return asked;
}

// Enters the number and the amount through their prompts, then spins once to the draw.
inline void enterAndSpin(GameWindow &w, const QString &number, const QString &amount, int draw)
{
    w.click(Layout::Button::cmdEnterNumber);
    answerPrompt(number);
    w.click(Layout::Button::cmdAmount);
    answerPrompt(amount);
    w.random.draws = {draw};
    w.click(Layout::Button::cmdSpin);
}

// Presses OK on the open warning and returns its text.
inline QString acknowledgeWarning()
{
    auto *box = openDialog<QMessageBox>();
    const QString text = box->text();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    return text;
}

// Types a refused entry into the open prompt and presses OK on the warning that follows, handing
// each of the two dialogs to look at first.
inline void refuseEntry(const std::function<void(QWidget *)> &look)
{
    auto *prompt = openDialog<QInputDialog>();
    look(prompt);
    QTest::keyClicks(prompt->focusWidget(), QStringLiteral("x"));
    QTest::keyClick(prompt->focusWidget(), Qt::Key_Return);
    auto *warning = openDialog<QMessageBox>();
    look(warning);
    QTest::keyClick(warning, Qt::Key_Return);
}
