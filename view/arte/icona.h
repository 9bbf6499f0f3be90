// SPDX-License-Identifier: MIT
// The game's icon: the asso di denari of our own deck, tilted on a square of green cloth.
// The launcher's icons and the windows' icon are both drawn from it.
#pragma once

#include <QImage>

// The icon as a square image of lato x lato pixels with a transparent surround. Works on
// QImage only, so it needs no window system.
QImage IconaGioco(int lato);
