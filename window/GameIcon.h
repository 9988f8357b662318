#pragma once

#include <QIcon>

// The game's coin icon for the title bar and the task switcher, at 32 and 64 pixels, from raw
// pixels: decoding an SVG or even a PNG would load Qt's image plugins at every start.
QIcon gameIcon();
