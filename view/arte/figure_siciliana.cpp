// SPDX-License-Identifier: MIT
#include "parti.h"
namespace arte {
// Each rank draws the same head circle and one suit sign; valore plays no part.
void FiguraSiciliana(Tela& t, int valore, int seme) { t.cerchio({27, 17}, 6, t.c.carne); SegnoSeme(t, 1, seme, {20, 40}, Lungo(seme) ? 30 : 0.8); (void)valore; }
}
