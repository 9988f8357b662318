#pragma once

#include "Form1.h"
#include "ScriptedRandom.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

// Drives the real window as a player would: clicks, keys, and answers to its modal dialogs.

// The window with scripted draws, and its controls by name.
struct GameWindow
{
    ScriptedRandom random;
    Form1 form;

    explicit GameWindow(const QLocale &locale = QLocale::c()) : form(random, locale) {}
    template <typename T = QWidget> T *child(const char *name) const
    {
        return form.findChild<T *>(QString::fromLatin1(name));
    }
    QString caption(const char *name) const { return child<QLabel>(name)->text(); }
    void click(const char *name) const
    {
        QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton);
    }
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
    // Offscreen, nothing gives the window back its activation when a dialog closes.
    void reactivate()
    {
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form))
            qFatal("the window never became active again");
    }
};

// Acts on the next modal dialog as soon as it opens, from inside its own event loop.
inline void whenDialogOpens(std::function<void(QWidget *)> act)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start(0);
}

struct Prompt
{
    QString title;
    QString message;
};

// Types text into the next entry prompt and presses Enter, or Escape when there is no text,
// and remembers what the prompt asked.
inline void answerPrompt(Prompt *asked, const std::optional<QString> &text)
{
    whenDialogOpens([asked, text](QWidget *widget) {
        auto *dialog = qobject_cast<QInputDialog *>(widget);
        if (!dialog)
            qFatal("expected an entry prompt, got %s", widget->metaObject()->className());
        *asked = {dialog->windowTitle(), dialog->labelText()};
        auto *field = dialog->findChild<QLineEdit *>();
        if (!field->text().isEmpty() || field->echoMode() != QLineEdit::Normal)
            qFatal("the entry field should start empty and plain");
        if (text) {
            QTest::keyClicks(field, *text);
            QTest::keyClick(field, Qt::Key_Return);
        } else {
            QTest::keyClick(field, Qt::Key_Escape);
        }
    });
}

// Types a refused entry into the next prompt and presses OK on the warning that follows, handing
// each of the two dialogs to look at first.
inline void refuseNextEntry(std::function<void(QWidget *)> look)
{
    whenDialogOpens([look](QWidget *prompt) {
        look(prompt);
        QTest::keyClicks(prompt->focusWidget(), QStringLiteral("x"));
        QTest::keyClick(prompt->focusWidget(), Qt::Key_Return);
        whenDialogOpens([look](QWidget *warning) {
            look(warning);
            QTest::keyClick(warning, Qt::Key_Return);
        });
    });
}

// Presses OK on the next warning and remembers its text.
inline void acknowledgeWarning(QString *text)
{
    whenDialogOpens([text](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box)
            qFatal("expected a warning, got %s", widget->metaObject()->className());
        *text = box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
}
