#pragma once

// Gives the game's own widgets what screen readers, switch access and voice control need of them:
// the announcer its notification role, and the buttons a Press action that clicks at once, as
// their access keys do. Installed once, with the first window.
void installAccessibleInterfaces();
