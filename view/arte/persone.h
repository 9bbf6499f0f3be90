// SPDX-License-Identifier: MIT
// Pieces of people and plants shared by the court figures and the aces: faces, hair, beards,
// hats and crowns, hands, leaves, horses.
#pragma once

#include "disegno.h"

#include <QColor>
#include <QPointF>

namespace arte {

// A head seen from the front or three-quarters. centro is the middle of the face oval.
struct Testa {
    QPointF centro;
    qreal alto = 11.5;   // chin to hairline
    qreal largo = 9.0;
    qreal sguardo = -1;  // -1 turned to the viewer's left, 0 straight, +1 right
    QColor capelli;
    enum Chioma { Corta, Lunga, Riccia, Nessuna } chioma = Corta;
    bool barba = false;
    bool baffi = false;
    QColor colBarba;      // defaults to the hair colour
    bool femminile = false;
};

// Hair behind the head: long hair falls behind the shoulders, so it is drawn first.
void CapelliDietro(Tela& t, const Testa& h);
// The face itself, with its hair in front, beard and features.
void Viso(Tela& t, const Testa& h);
// A head in profile facing left; centro as for Viso.
void VisoProfilo(Tela& t, const Testa& h);

// Headwear, placed on the head h.
void Corona(Tela& t, const Testa& h, const QColor& oro, const QColor& gemme, qreal alta = 6.0);
void Berretto(Tela& t, const Testa& h, const QColor& colore, const QColor& piuma, int verso = -1);
void Elmo(Tela& t, const Testa& h, const QColor& metallo, const QColor& cresta);
void Turbante(Tela& t, const Testa& h, const QColor& colore, const QColor& gemma);
void Cappellone(Tela& t, const Testa& h, const QColor& colore, const QColor& nastro);

void Mano(Tela& t, QPointF centro, qreal r = 1.8);

// A leaf from its stalk end, pointing at gradi (0 = to the right, clockwise as on screen).
QPainterPath Foglia(QPointF base, qreal gradi, qreal lunghezza, qreal larghezza);

// A small winged head, the cherub of the aces.
void Cherubino(Tela& t, QPointF centro, qreal scala, const QColor& ali, const QColor& capelli);

} // namespace arte
