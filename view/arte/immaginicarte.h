// SPDX-License-Identifier: MIT
// Card pictures for the table: the forty faces in each of the three deck styles and the one
// back, drawn by our own code at whatever device pixel ratio the screen asks for.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QtGlobal>

// The deck styles, numbered as the options number them.
inline constexpr int StilePiacentine = 1;
inline constexpr int StileNapoletane = 2;
inline constexpr int StileSiciliane = 3;

// Logical sizes of a face and of the back, in pixels.
inline constexpr int LarghezzaFaccia = 65;
inline constexpr int AltezzaFaccia = 123;
inline constexpr int LarghezzaDorso = 55;
inline constexpr int AltezzaDorso = 89;

// A face sheet is ten rows (by valore: 4, 5, 6, 7, fante, cavallo, re, asso, due, tre) of four
// columns (by seme: bastoni, coppe, denari, spade); cells are numbered from 0 along each row.
inline constexpr int RigheFoglio = 10;
inline constexpr int ColonneFoglio = 4;

// The cell of a card on a face sheet. This is not the card code (seme * 10 + valore).
constexpr int CellaCarta(int valore, int seme) { return valore * ColonneFoglio + seme; }
constexpr int RigaCella(int cella) { return cella / ColonneFoglio; }
constexpr int ColonnaCella(int cella) { return cella % ColonneFoglio; }

// The face of a card (valore 0..9, seme 0..3) in a style (1..3): 65 x 123 logical pixels
// made of 65*dpr x 123*dpr device pixels and tagged with dpr. Rendered on first use and kept
// per style, cell and ratio. Anything out of range gives a white card with a red cross.
// Needs a QGuiApplication, like every QPixmap, and is for the GUI thread only.
QPixmap ImmagineCarta(int valore, int seme, int stile, qreal dpr = 1.0);

// The back, the same for every style: 55 x 89 logical pixels at the given ratio.
QPixmap DorsoCarta(qreal dpr = 1.0);

// What a card image shows, without freezing a ratio: the table keeps these and asks for the
// pixmap at paint time with the surface's current ratio. stile 0 is the back.
struct FacciaCarta {
    int stile = 0;
    int cella = 0;
    bool dorso() const { return stile == 0; }
    QPixmap immagine(qreal dpr) const;
    friend bool operator==(const FacciaCarta&, const FacciaCarta&) = default;
};
FacciaCarta Faccia(int valore, int seme, int stile);
FacciaCarta Dorso();

// One cell rendered afresh, bypassing the cache: stile 1..3 and cell 0..39 for a face,
// stile 0 and cell 0 for the back. Works on QImage only, so it needs no window system.
QImage DisegnaCella(int stile, int cella, qreal dpr = 1.0);

// A whole sheet for export: stile 1..3 gives the 260 x 1230 face sheet, stile 0 the 55 x 89
// back sheet, both in logical pixels, at the given ratio. Each cell is drawn at that ratio
// and starts on a whole device pixel; at fractional ratios neighbours may share a pixel row.
QImage FoglioCarte(int stile, qreal dpr = 1.0);

// The name of a style as the options show it ("Piacentine", ...); empty for others.
const char* NomeStile(int stile);

// Drops every cached picture (after a change of art, or to measure a cold render).
void SvuotaCacheCarte();
