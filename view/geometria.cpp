// SPDX-License-Identifier: MIT
#include "geometria.h"

#include <cmath>

namespace Geometria {

std::vector<Punto> PercorsoMovimento(Punto a, Punto b, float passo, float fine) {
    std::vector<Punto> punti;
    // The number of steps is fixed by the speed: round (fine / passo) rather than step a
    // float up to `fine`, where an accumulated error could add or drop a position.
    const int ultimo = static_cast<int>(std::lround(static_cast<double>(fine) / static_cast<double>(passo)));
    punti.reserve(static_cast<std::size_t>(ultimo) + 2);
    for (int j = 0; j <= ultimo; ++j) {
        const double t = static_cast<double>(passo) * j;
        punti.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
    punti.push_back(b);
    return punti;
}

} // namespace Geometria
