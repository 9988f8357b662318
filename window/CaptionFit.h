#pragma once

class QLabel;
class QString;
class QWidget;

// Moves a label's text down by as much as its letters rise above its lines (an accent over a
// capital, a tall dollar sign), so that a label aligned to its top shows them whole.
void makeRoomAbove(QLabel *label, const QString &text);

// Gives the control's font a size, in half points down from its own, at which text shows whole
// where the control draws it (a label's lines wrapped at words inside its contents, or in Japanese
// and Chinese each line the text gives whole, with room for its letters' ink above and below; a
// button's caption inside the part its style keeps for it, clear of one edge at least), down to a
// floor that still holds every 64-bit number whole. The size is never above the largest that
// fits, and at most half a point below it: one measure at the control's size predicts it, and
// only the sizes from the prediction down are measured. A label also gets the room above that
// its letters need there (makeRoomAbove).
void shrinkToFit(QWidget *control, const QString &text);
