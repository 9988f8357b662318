#pragma once

class QString;
class QWidget;

// Steps the control's font down half a point at a time until text shows whole where the control
// draws it (a label's lines wrapped at words inside its contents, a button's caption inside the
// part its style keeps for it), down to a floor that still holds every 64-bit number whole.
void shrinkToFit(QWidget *control, const QString &text);
