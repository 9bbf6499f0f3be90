// SPDX-License-Identifier: MIT
#include "sceglicarta.h"

void ScegliCarta(Modulo& m, int modo) { (void)m; (void)modo; }
