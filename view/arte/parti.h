// SPDX-License-Identifier: MIT
// The pieces a card face is made of: suit signs, number layouts, aces, court figures, the
// back. Each draws in the card's logical pixels (65 x 123 for a face, 55 x 89 for the back).
#pragma once

#include "disegno.h"

namespace arte {

inline constexpr int Bastoni = 0;
inline constexpr int Coppe = 1;
inline constexpr int Denari = 2;
inline constexpr int Spade = 3;

inline constexpr int Fante = 4;
inline constexpr int Cavallo = 5;
inline constexpr int Re = 6;
inline constexpr int Asso = 7;

// Swords and batons are long signs; cups and coins round ones.
constexpr bool Lungo(int seme) { return seme == Bastoni || seme == Spade; }

// Suit signs, drawn around the origin with "up" towards -y. A coin is 22 across, a cup about
// 18 x 26; long signs take their length.
void Denaro(Tela& t, int stile);
void Coppa(Tela& t, int stile);
void Spada(Tela& t, int stile, qreal lunghezza);
void Bastone(Tela& t, int stile, qreal lunghezza, qreal spessore = 1.0);

// A round sign placed at a point, scaled (1 = the size of the number cards).
void SegnoTondo(Tela& t, int stile, int seme, QPointF centro, qreal scala = 1.0);
// A long sign placed at its middle, turned clockwise by gradi (0 = point or head up).
void SegnoLungo(Tela& t, int stile, int seme, QPointF centro, qreal lunghezza, qreal gradi = 0);
// Either kind: misura is the scale of a round sign, the length of a long one.
void SegnoSeme(Tela& t, int stile, int seme, QPointF centro, qreal misura, qreal gradi = 0);

// The Siciliane's own coins on the 2, 3 and 5 di denari.
void DenaroTesta(Tela& t);
void DenaroTrinacria(Tela& t);
void DenaroBiga(Tela& t); // 26 across

// The ground every face of a style starts from (cream and edge band for the Napoletane).
void Fondo(Tela& t, int stile);

void CartaNumero(Tela& t, int stile, int valore, int seme);
void CartaAsso(Tela& t, int stile, int seme);
void FiguraPiacentina(Tela& t, int valore, int seme);
void FiguraNapoletana(Tela& t, int valore, int seme);
void FiguraSiciliana(Tela& t, int valore, int seme);
void DisegnoDorso(QPainter& p);

// White with a red cross: what a card shows when its picture cannot be made.
void CartaGuasta(QPainter& p, QSizeF misura);

// The whole face of a card: ground, then number layout, ace or figure.
void DisegnoFaccia(QPainter& p, int stile, int valore, int seme);

} // namespace arte
