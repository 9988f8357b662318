#pragma once

#include <QStringList>

// Draws a button's caption in a script whose letters join (Arabic's) without its access key's
// underline: Qt shapes an underlined letter apart from its neighbours, which breaks the word it
// stands in, as desktops in those languages avoid by showing no underline. The access key works
// as before. Installed once, over the application's style, the first time the captions have such
// letters; other languages leave the style as it is.
void installCaptionStyle(const QStringList &captions);
