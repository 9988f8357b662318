#pragma once

class QLabel;
class QString;
class QWidget;

// Moves a label's text down by as much as its letters rise above its lines (an accent over a
// capital, a tall dollar sign), so that a label aligned to its top shows them whole.
void makeRoomAbove(QLabel *label, const QString &text);

// Gives the control's font the largest size, in half points down from its own, at which text shows
// whole where the control draws it (a label's lines wrapped at words inside its contents, a
// button's caption inside the part its style keeps for it), down to a floor that still holds every
// 64-bit number whole. Only a few sizes are measured, near the one that fits. A label makes room
// above for its letters as it goes (makeRoomAbove).
void shrinkToFit(QWidget *control, const QString &text);
