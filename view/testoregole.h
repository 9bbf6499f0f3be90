// SPDX-License-Identifier: MIT
// The rules of the game as the About box shows them.
#pragma once

#include <QString>

// Thirty-one lines, each ended by CR LF (the last one too), in UTF-8. The spaces at the start
// and at the end of the lines are part of the text.
extern const char* const TestoRegoleUtf8;

// The same text as a QString.
QString TestoRegole();
