#pragma once

class QString;
class QWidget;

// Gives the control's font the largest size, in half points down from its own, at which text shows
// whole where the control draws it (a label's lines wrapped at words inside its contents, a
// button's caption inside the part its style keeps for it), down to a floor that still holds every
// 64-bit number whole. Only a few sizes are measured, near the one that fits.
void shrinkToFit(QWidget *control, const QString &text);
