#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

class QWidget;
struct EntryPrompt;

// The window's entry prompts and their warnings. Each is modal and opens without an event loop of
// its own: the call returns with the prompt open, and its answer arrives when it closes.

// Takes the typed text and returns the refusal to show, or nullopt once it is taken.
using EntryTaker = std::function<std::optional<QString>(QStringView typed)>;

// Opens the prompt over the window; on OK hands the typed text to take, and shows a refusal as a
// warning titled as the prompt. Cancel changes nothing.
void askForEntry(QWidget *window, const EntryPrompt &prompt, const EntryTaker &take);
