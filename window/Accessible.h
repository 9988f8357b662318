#pragma once

// Gives the game's own widgets what screen readers, switch access and voice control need of them:
// the announcer its notification role, the display fields names that carry their meaning, the
// coins a picture's role, and the buttons a Press action that clicks at once, as
// their access keys do. Installed once, however often it is asked.
void installAccessibleInterfaces();
