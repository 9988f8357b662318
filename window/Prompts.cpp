// The window's modal prompts and warnings.
#include "Prompts.h"

#include "Game.h"
#include "Layout.h"

#include <QInputDialog>
#include <QLayout>
#include <QMessageBox>

namespace {

// Prompts and warnings offer only to close.
constexpr Qt::WindowFlags DialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Shows a prompt or warning over the window, modal as long as it is open, and lets it go once
// closed.
void openModal(QDialog *dialog)
{
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

// A paragraph reads in the direction of its first letter that has one, and a quoted entry may
// give it that letter ("abc", or the mark that keeps a minus sign in front). Read from the right,
// each paragraph is led by a right-to-left mark, so that it reads from the right whatever was
// typed.
QString inReadingDirection(const QWidget *window, const QString &message)
{
    if (window->layoutDirection() != Qt::RightToLeft)
        return message;
    QStringList paragraphs = message.split(u'\n');
    for (QString &paragraph : paragraphs)
        if (!paragraph.isEmpty())
            paragraph.prepend(QChar(0x200F));
    return paragraphs.join(u'\n');
}

void warn(QWidget *window, const QString &title, const QString &message)
{
    auto *box = new QMessageBox(QMessageBox::Warning, title, inReadingDirection(window, message),
                                QMessageBox::Ok, window, DialogFlags);
    box->setTextFormat(Qt::PlainText);
    openModal(box);
}

} // namespace

void askForEntry(QWidget *window, const EntryPrompt &prompt, const EntryTaker &take)
{
    auto *dialog = new QInputDialog(window, DialogFlags);
    dialog->setWindowTitle(prompt.title);
    dialog->setLabelText(prompt.question);
    dialog->setInputMode(QInputDialog::TextInput);
    // A one-line prompt gains nothing from growing, so window managers offer no resize or
    // maximize for it. Asking for its size hint has it build its layout first.
    dialog->sizeHint();
    dialog->layout()->setSizeConstraint(Layout::sizesCanBeFixed() ? QLayout::SetFixedSize
                                                                  : QLayout::SetMinimumSize);
    // Only OK hands the text over: Cancel leaves everything as it was.
    QObject::connect(dialog, &QInputDialog::textValueSelected, window,
                     [window, take, title = prompt.title](const QString &typed) {
                         if (const std::optional<QString> refusal = take(typed))
                             warn(window, title, *refusal);
                     });
    openModal(dialog);
}
