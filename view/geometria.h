// SPDX-License-Identifier: MIT
// Where things sit on the table (pixels from the client area's top-left corner), and the
// positions a card shows on its way from one place to another.
#pragma once

#include "vettore.h"

#include <cstdint>
#include <vector>

namespace Geometria {

constexpr int Larghezza = 539;
constexpr int Altezza = 430;

constexpr int LarghezzaFaccia = 65, AltezzaFaccia = 123;
constexpr int LarghezzaCornice = 71, AltezzaCornice = 129;
constexpr int LarghezzaDorso = 55, AltezzaDorso = 89;

// Indexed by seat 1..4.
constexpr Vettore<std::int16_t, 1, 4> TavolaX{{248, 286, 232, 194}};
constexpr Vettore<std::int16_t, 1, 4> TavolaY{{147, 111, 96, 132}};
constexpr Vettore<std::int16_t, 1, 4> CornTavolaX{{245, 283, 229, 191}};
constexpr Vettore<std::int16_t, 1, 4> CornTavolaY{{144, 108, 93, 129}};
constexpr Vettore<std::int16_t, 1, 4> PresaX{{237, 539, 237, -65}};
constexpr Vettore<std::int16_t, 1, 4> PresaY{{427, 152, -123, 152}};

// Hand slot k (1..10): slots are 39 pixels apart, each card covering the right 26 pixels of
// its left neighbour.
constexpr double CorniceManoX(double slot) { return 39.0 * slot + 19.4; }
constexpr double CartaManoX(double slot) { return 39.0 * slot + 22.4; }
constexpr double CorniceManoY = 276.0;
constexpr double CartaManoY = 279.0;

// The backs of the computer seats, card index 11..40.
struct Punto {
    double x = 0.0, y = 0.0;
    friend constexpr bool operator==(const Punto&, const Punto&) = default;
};
constexpr Punto PostoDorso(int k) {
    if (k <= 20) return {482.0, 20.0 * k - 165.0};
    if (k <= 30) return {25.0 * k - 395.0, 2.0};
    return {2.0, 20.0 * k - 565.0};
}

// The last-trick view, place n = 1..4.
constexpr Punto PostoUltima(int n) { return {108.0 + 86.0 * (n - 1), 99.0}; }
constexpr Punto PostoUltimaCornice(int n) { return {105.0 + 86.0 * (n - 1), 96.0}; }

// A movement from a to b shows the card at fractions j * passo for j = 0 .. up to the last
// fraction `fine`, then exactly at b: 15 - v positions and the end point for speed v.
std::vector<Punto> PercorsoMovimento(Punto a, Punto b, float passo, float fine);

} // namespace Geometria
