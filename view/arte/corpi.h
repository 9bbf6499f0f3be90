// SPDX-License-Identifier: MIT
// Bodies for the court figures: arms, legs, the standing torso and its clothes, and the horse.
// Coordinates are card pixels; standing figures share one skeleton, with the head centred
// near (27, 19.5) and the feet on the base strip at y 110.
#pragma once

#include "disegno.h"

namespace arte {

// An arm as a sleeve from shoulder through elbow to the wrist, and the hand beyond.
struct Braccio {
    QPointF spalla;
    QPointF gomito;
    QPointF mano;
    QColor manica;
    qreal spessore = 4.6;
    QColor polsino; // cuff, none when invalid
};
void DisegnaBraccio(Tela& t, const Braccio& b, bool conMano = true);

// The standing skeleton.
inline constexpr QPointF CentroTesta{27, 19.5};
inline constexpr qreal Vita = 52.5;  // waist
inline constexpr qreal Suolo = 110;  // top of the base strip

// Torso from the shoulders to the waist; largo widens it for men.
QPainterPath Busto(qreal largo = 0);
void Collo(Tela& t);
// A short skirt or tunic from the waist to the knee.
QPainterPath Gonnella(qreal orlo = 80, qreal svasata = 0);
// A robe from the waist to the floor.
QPainterPath VesteLunga();
// A mantle hanging from the shoulders to the floor, behind the body.
QPainterPath MantelloLungo();
// Two legs in hose, feet turned out; stivali draws boots to mid-calf.
void Gambe(Tela& t, qreal orlo, const QColor& calze, const QColor& scarpe, bool stivali = false);
// A garment: filled, shaded along one side (the side the offset points away from), outlined.
void Panno(Tela& t, const QPainterPath& p, const QColor& colore, QPointF ombra = QPointF(-2.6, 0));

// Fold lines down a garment, in a darker tone of its colour.
void Pieghe(Tela& t, const QColor& colore, std::initializer_list<QLineF> linee);
// A trim band along a path, e.g. a hem.
void Bordura(Tela& t, const QPainterPath& percorso, const QColor& colore, qreal larghezza = 1.6);

// A horse in side view walking to the left, filling the lower part of the card. The rider is
// drawn afterwards; his seat is about (36, 58).
struct Destriero {
    QColor manto;
    QColor criniera;
    QColor briglia;
    QColor gualdrappa;   // saddlecloth
    QColor bordo;        // its trim
    bool orecchieLunghe = false; // the long-eared Sicilian mount
};
void DisegnaCavallo(Tela& t, const Destriero& d);
// The rider's near leg hanging on the horse's flank.
void GambaCavaliere(Tela& t, const QColor& calza, const QColor& stivale);
// Reins from the bit to a hand.
void Redini(Tela& t, const QColor& colore, QPointF mano);

} // namespace arte
