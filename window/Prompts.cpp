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

void warn(QWidget *window, const QString &title, const QString &message)
{
    auto *box =
        new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, window, DialogFlags);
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
