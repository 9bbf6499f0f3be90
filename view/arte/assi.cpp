// SPDX-License-Identifier: MIT
// The twelve aces: one large ornate sign each, centred on the card, in the manner of each
// regional pattern (the crowned eagle of Piacenza, the Neapolitan double eagle, the Sicilian
// bird; lidded chalice, goblet and Greek vase; sabre, putto's sword and scimitar; clubs).
#include "parti.h"
#include "persone.h"

#include <QtMath>

#include <cmath>

namespace arte {

namespace {

// The vertical axis every ace is drawn about: a point at x is mirrored to 2 * Cx - x, so a feather
// root at x = 40 on the right lands at x = 25 on the left. The outlines handed to Simmetrico start
// and end on this line.
constexpr qreal Cx = 32.5;

// Passes black and the share q to Misto; a default share of 0.3 is used unless the caller gives
// one, as the Napoletana rim does with 0.35.
QColor Scuro(const QColor& c, qreal q = 0.3) { return Misto(c, QColor(0, 0, 0), q); }
// The same with white, default share 0.5; the highlights pass their own shares, from 0.3 to 0.7.
QColor Chiaro(const QColor& c, qreal q = 0.5) { return Misto(c, QColor(255, 255, 255), q); }

// ---- coins: the birds -----------------------------------------------------------------------

// A raised wing on the viewer's right, feathers fanning down to the body; mirrored for the left.
QPainterPath AlaAlzata() {
    // Drawn only for the right side, in card coordinates; callers mirror it about Cx with
    // Ribaltato. The L points of the lower edge are the notches between feathers, and
    // PiumeAlaAlzata ends its lines on them.
    return Tracciato("M 35.5 47 C 38 40 43 33 50 28 C 53 25.5 57 24 60 24.5 "
                     "C 61.6 25 61.6 27 60.6 28.5 L 61 33.5 L 57.4 33.4 L 59 39.6 L 55 39.4 "
                     "L 56 45.6 L 51.8 45 L 52.4 51.4 L 48 50.2 L 47.4 56.4 L 43.4 54.2 L 41.4 60 "
                     "C 39 60 36.6 57 35.5 54 Z");
}

// Five quill lines, each from near the body to a notch of the AlaAlzata outline, plus an arc along
// the upper edge. With sinistra set, both ends of each line are mirrored, so (57.4, 33.4) becomes
// (7.6, 33.4). The arc goes through Ribaltato instead.
void PiumeAlaAlzata(Tela& t, bool sinistra, const QColor& colore) {
    const QPointF da[5] = {{40, 45}, {40, 47}, {39.6, 49}, {39, 51}, {38.2, 53}};
    const QPointF a[5] = {{57.4, 33.4}, {55, 39.4}, {51.8, 45}, {48, 50.2}, {43.4, 54.2}};
    // The pairs in da and a are matched by index, so both arrays must keep five entries in the
    // same order.
    for (int k = 0; k < 5; ++k) {
        QPointF p0 = da[k], p1 = a[k];
        if (sinistra) {
            p0.setX(2 * Cx - p0.x());
            p1.setX(2 * Cx - p1.x());
        }
        t.linea(p0, p1, colore, 0.6);
    }
    QPainterPath arco = Tracciato("M 38 44 C 42 38 48 31 56 27.6");
    if (sinistra)
        arco = Ribaltato(arco, Cx);
    t.linea(arco, colore, 0.6);
}

// The fan's corners add up to 65 in x (23.6 + 41.4, 28 + 37), so it is symmetric about Cx. The
// three quills in the second colour are the left, middle and right feathers.
void CodaAquila(Tela& t, const QColor& colore, const QColor& linee) {
    t.forma("M 28 75 L 23.6 94 L 26.8 92.2 L 28.6 96.4 L 32.5 93.2 L 36.4 96.4 L 38.2 92.2 "
            "L 41.4 94 L 37 75 Z",
            colore, 0.8);
    t.linea("M 30.5 78 L 27.2 92", linee, 0.55);
    t.linea("M 32.5 78 L 32.5 92.6", linee, 0.55);
    t.linea("M 34.5 78 L 37.8 92", linee, 0.55);
}

// lato = -1 then 1 gives the left and right leg, each a tube from the hip to the foot, then three
// talons for k = -1, 0, 1. On the right, with the foot as origin, the talon tips come out at
// (-0.2, 2.6), (1.8, 3.2) and (3.8, 2.6); the middle one is longest because the abs term drops to
// zero there.
void ZampeAquila(Tela& t, const QColor& gamba, const QColor& artigli) {
    for (int lato : {-1, 1}) {
        const QPointF anca(Cx + lato * 5.6, 74);
        const QPointF piede(Cx + lato * 10.5, 84.5);
        QPainterPath g;
        g.moveTo(anca);
        g.lineTo(piede);
        t.tubo(g, 3.0, gamba, 0.7);
        for (int k = -1; k <= 1; ++k) {
            QPainterPath a;
            a.moveTo(piede);
            const QPointF punta = piede + QPointF(lato * (1.8 + k * 1.2) + k * 0.8, 3.2 - std::abs(k) * 0.6);
            a.quadTo(piede + QPointF(lato * 2.2 + k * 1.4, 1.0), punta);
            t.tubo(a, 1.1, artigli, 0.45);
        }
    }
}

// Piacentine: crowned single-headed eagle, head turned left, with a coin on its breast.
void AquilaPiacentina(Tela& t) {
    // The order of the calls below is the stacking order: tail and legs first, then wings, body,
    // neck, head and crown, with the coin last so it lies over the breast.
    const Colori& c = t.c;
    const QColor nero = c.inchiostro;
    const QColor piume(120, 120, 124);
    CodaAquila(t, nero, piume);
    ZampeAquila(t, nero, c.oro);
    const QPainterPath ala = AlaAlzata();
    t.forma(ala, nero, 0.8);
    t.forma(Ribaltato(ala, Cx), nero, 0.8);
    PiumeAlaAlzata(t, false, piume);
    PiumeAlaAlzata(t, true, piume);
    t.ellisse({Cx, 60}, 9.5, 16.5, nero, 0.8);
    t.tubo("M 32.2 47 C 31.6 42 29.4 39 28.6 36", 7.0, nero, 0.8);
    // The head sits left of the axis at x = 28.2, and the neck bends from x = 32.2 to 28.6, which
    // turns the eagle to the viewer's left.
    t.cerchio({28.2, 33.4}, 4.9, nero, 0.8);
    // Hooked gold beak and red tongue, looking left.
    t.linea("M 21.6 35.4 C 20.4 36.6 19.6 37.6 19.2 38.8", c.rosso, 0.9);
    t.forma("M 24.2 31.2 C 21.4 30.6 19 31.6 18.6 34.6 C 19.6 33.8 20.8 33.8 21.6 34.8 L 24.6 35.6 Z",
            c.oro, 0.6);
    t.cerchio({26.6, 32.2}, 1.1, c.oro, 0.35);
    t.punto({26.4, 32.2}, 0.5, nero);
    // The crown.
    t.forma("M 23.8 29.6 L 23.4 23.8 L 25.8 26.2 L 28.2 22.4 L 30.6 26.2 L 33 23.8 L 32.6 29.6 Z",
            c.oro, 0.6);
    t.punto({25.4, 28.2}, 0.6, c.rosso);
    t.punto({28.2, 28.2}, 0.7, c.rosso);
    t.punto({31, 28.2}, 0.6, c.rosso);
    // The coin is placed on the body ellipse centred at (Cx, 60). Its last argument is 26/22,
    // about 1.18; the Napoletana eagle passes the same value.
    SegnoTondo(t, 1, Denari, {Cx, 64}, 26.0 / 22.0);
}

// Napoletane: a crownless double-headed eagle, heads turned outwards, a star coin on its breast.
void AquilaNapoletana(Tela& t) {
    const Colori& c = t.c;
    const QColor bruno(56, 34, 20);
    const QColor piume = c.marrone;
    // The tail's outer points add up to 65 in x (24 + 41, 27.6 + 37.4), so it is symmetric about
    // Cx, with four scalloped tips along its lower edge.
    t.forma("M 27.6 75 C 24 82 22 90 24 96 C 26.6 94 27.6 94.4 28.8 96.6 C 30.4 94.6 31.4 94.4 32.5 96.8 "
            "C 33.6 94.4 34.6 94.6 36.2 96.6 C 37.4 94.4 38.4 94 41 96 C 43 90 41 82 37.4 75 Z",
            bruno, 0.8);
    t.linea("M 30.5 79 L 28.6 94", piume, 0.55);
    t.linea("M 34.5 79 L 36.4 94", piume, 0.55);
    ZampeAquila(t, c.oro, c.oro);
    // Wings spread level, feathers hanging from the outer edge.
    const QPainterPath ala = Tracciato(
        "M 36 46 C 42 40.5 50 38 58.6 37.4 C 61.4 37.2 62.6 39 61.4 40.8 L 60.6 46.2 L 57.4 44.4 "
        "L 57.4 51.2 L 54 49 L 53.4 55.8 L 50 53.4 L 48.6 59.8 L 45.4 57 L 43.4 62.6 "
        "C 40.4 62 37.4 59 36 55 Z");
    t.forma(ala, bruno, 0.8);
    t.forma(Ribaltato(ala, Cx), bruno, 0.8);
    // The lambda x mirrors each x value when lato is -1, so one set of feather lines serves both
    // wings. The last line of each set is drawn lighter, along the upper edge.
    for (int lato : {1, -1}) {
        auto x = [&](qreal v) { return lato > 0 ? v : 2 * Cx - v; };
        t.linea(QPointF(x(41), 47), QPointF(x(60.6), 46.2), piume, 0.6);
        t.linea(QPointF(x(40.5), 49.5), QPointF(x(57.4), 51.2), piume, 0.6);
        t.linea(QPointF(x(40), 52), QPointF(x(53.4), 55.8), piume, 0.6);
        t.linea(QPointF(x(39.4), 54.5), QPointF(x(48.6), 59.8), piume, 0.6);
        t.linea(QPointF(x(38), 44.6), QPointF(x(58), 40.4), Chiaro(piume, 0.3), 0.7);
    }
    t.ellisse({Cx, 61}, 9.5, 16, bruno, 0.8);
    // Two necks and two heads, each looking outwards.
    for (int lato : {-1, 1}) {
        QPainterPath collo;
        collo.moveTo(Cx + lato * 2.0, 48);
        collo.cubicTo(Cx + lato * 3.0, 42, Cx + lato * 7.0, 39, Cx + lato * 9.6, 35.6);
        t.tubo(collo, 5.6, bruno, 0.8);
    }
    for (int lato : {-1, 1}) {
        const QPointF testa(Cx + lato * 10.4, 33.0);
        t.cerchio(testa, 4.3, bruno, 0.8);
        // Beak and tongue are given relative to the head's centre and point to negative x, to the
        // left.
        QPainterPath becco = Tracciato("M -2.4 -2.2 C -5 -2.8 -7.4 -1.6 -7.6 1.2 "
                                       "C -6.6 0.4 -5.6 0.6 -4.8 1.4 L -2.4 1.8 Z");
        QPainterPath lingua = Tracciato("M -5 1.6 C -6 2.6 -6.6 3.4 -7 4.4");
        QTransform m;
        m.translate(testa.x(), testa.y());
        // For the left head (lato = -1) the scale is 1 and the beak keeps pointing left. For the
        // right head x is negated, so both beaks point away from the axis.
        m.scale(lato < 0 ? 1 : -1, 1); // the beak is drawn looking left
        t.linea(m.map(lingua), c.rosso, 0.8);
        t.forma(m.map(becco), c.oro, 0.55);
        // The eye is offset by lato * 1.2, towards the beak's side; the pupil is 0.1 further out.
        t.cerchio(testa + QPointF(lato * 1.2, -1.0), 0.95, c.oro, 0.35);
        t.punto(testa + QPointF(lato * 1.3, -1.0), 0.45, bruno);
        // A small tuft at the back of each head.
        QPainterPath ciuffo;
        // The tuft uses -lato, so it grows from the back of the head, away from the beak.
        ciuffo.moveTo(testa + QPointF(-lato * 2.4, -3.0));
        ciuffo.lineTo(testa + QPointF(-lato * 5.0, -5.0));
        ciuffo.lineTo(testa + QPointF(-lato * 3.8, -2.0));
        t.forma(ciuffo, bruno, 0.5);
    }
    SegnoTondo(t, 2, Denari, {Cx, 64}, 26.0 / 22.0);
}

// Siciliane: a crownless bird with raised wings of red and yellow feathers, a large
// red-rimmed circle on its body.
void UccelloSiciliano(Tela& t) {
    const Colori& c = t.c;
    // The tail: a fan of long feathers.
    const QColor coda[5] = {c.verde, c.rosso, c.oro, c.rosso, c.verde};
    // The five tail feathers share a root at (Cx, 72) and have angles from 70 to 110 degrees in
    // steps of 10. The middle one, at 90, hangs straight down, since y grows downwards.
    for (int k = 0; k < 5; ++k) {
        const qreal ang = 70.0 + 10.0 * k;
        t.forma(Foglia({Cx, 72}, ang, 28, 6.0), coda[k], 0.7);
    }
    for (int lato : {-1, 1}) {
        QPainterPath g;
        g.moveTo(Cx + lato * 4.0, 72);
        g.lineTo(Cx + lato * 7.5, 82);
        t.tubo(g, 2.2, c.oro, 0.6);
        for (int k = -1; k <= 1; ++k)
            t.linea(QPointF(Cx + lato * 7.5, 82), QPointF(Cx + lato * (7.5 + 2.6 * k + 1.0), 85.4),
                    c.rosso, 1.0);
    }
    // Wings: five feathers each, fanned upwards from the shoulders.
    for (int lato : {-1, 1}) {
        const QPointF spalla(Cx + lato * 5.0, 53);
        // k runs from 4 down to 0, so the steepest feather (-80 on the right) is painted first and
        // the lower ones overlap it. On the left, -156 + 14k mirrors -24 - 14k about the vertical:
        // 180 - (-24) = 204, which is the same direction as -156.
        for (int k = 4; k >= 0; --k) {
            const qreal ang = lato > 0 ? -24.0 - 14.0 * k : -156.0 + 14.0 * k;
            // The middle feather (k = 2) is longest at 26; the outer ones (k = 0 or 4) are 1.5 * 2
            // shorter, at 23.
            const qreal lungo = 26.0 - 1.5 * std::abs(k - 2);
            t.forma(Foglia(spalla, ang, lungo, 8.0), k % 2 == 0 ? c.rosso : c.oro, 0.75);
            QPainterPath rachide;
            rachide.moveTo(spalla);
            const qreal a = qDegreesToRadians(ang);
            // The shaft follows the feather's angle with cos and sin in y-down coordinates, so
            // negative angles point upwards. It stops at 0.8 of the length, inside the feather.
            rachide.lineTo(spalla + QPointF(std::cos(a), std::sin(a)) * (lungo * 0.8));
            t.linea(rachide, k % 2 == 0 ? Scuro(c.rosso) : c.ocra, 0.5);
        }
    }
    // Neck and head, turned left, a red crest.
    t.tubo("M 32.5 50 C 32 44 30 40 29 35", 7.0, c.oro, 0.8);
    t.forma("M 30 27 L 31 20.6 L 32.6 25.4 L 35 19.8 L 35.4 25.8 L 38 22.4 L 36.4 29 Z", c.rosso, 0.6);
    t.cerchio({29.4, 31.2}, 5.0, c.oro, 0.8);
    t.forma("M 25.6 29.4 L 19.4 31.8 L 25 33.6 Z", c.rosso, 0.6);
    t.cerchio({28, 30.2}, 1.2, c.bianco, 0.4);
    t.punto({27.7, 30.2}, 0.6, c.inchiostro);
    t.linea("M 26 34.4 C 28 36.4 31 36.6 33.4 35", c.rosso, 0.9);
    // The body, carrying the circle.
    t.ellisse({Cx, 62}, 12.5, 14.5, c.oro, 0.8);
    t.cerchio({Cx, 62.5}, 11.5, c.rosso, 0.8);
    t.cerchio({Cx, 62.5}, 8.0, c.oro, 0.6);
    // Twelve spokes, 30 degrees apart, run from radius 3.6 to 6.4 around (Cx, 62.5). They sit
    // inside the gold ring of radius 8 and outside the azure centre of radius 2.8, which is
    // painted after them.
    for (int k = 0; k < 12; ++k) {
        const qreal a = qDegreesToRadians(30.0 * k);
        t.linea(QPointF(Cx + 3.6 * std::cos(a), 62.5 + 3.6 * std::sin(a)),
                QPointF(Cx + 6.4 * std::cos(a), 62.5 + 6.4 * std::sin(a)), c.rosso, 1.0);
    }
    t.cerchio({Cx, 62.5}, 2.8, c.azzurro, 0.6);
}

// ---- cups ---------------------------------------------------------------------------------

// Piacentine: a tall lidded chalice, banded red and azure.
void CalicePiacentino(Tela& t) {
    const Colori& c = t.c;
    // Each outline is only the right half, from the axis x = 32.5 and back to it; Simmetrico is
    // given Cx to complete it.
    const QPainterPath coperchio = Simmetrico("M 32.5 25.4 C 38.6 25.8 44.4 30.6 46 38.4 L 46 40 L 32.5 40", Cx);
    const QPainterPath coppa = Simmetrico("M 32.5 42.4 L 47.6 42.4 C 47.2 54 42.6 63.4 35.6 68 L 32.5 68", Cx);
    const QPainterPath piede = Simmetrico("M 32.5 86 L 35 86 C 36 92 42 95.6 46.4 97.6 L 46.4 101.6 L 32.5 101.6", Cx);
    // The stem is painted before the foot and the bowl so that both cover its ends.
    t.forma(QPainterPath(Tracciato("M 30 67 H 35 V 88 H 30 Z")), c.oro, 0.75);
    t.forma(piede, c.oro, 0.8);
    QPainterPath orloPiede;
    orloPiede.addRect(17, 97.6, 31, 4.0);
    // Intersecting with a rectangle limits the red rim to the part of the rectangle inside the
    // foot's outline. The bands of the bowl and the lid are made the same way.
    t.forma(piede.intersected(orloPiede), c.rosso, 0.6);
    t.linea("M 24.6 96 C 28 93.6 37 93.6 40.4 96", c.ocra, 0.6);
    t.forma(coppa, c.oro, 0.8);
    QPainterPath fasciaA;
    fasciaA.addRect(10, 47.2, 45, 4.2);
    t.forma(coppa.intersected(fasciaA), c.rosso, 0.6);
    QPainterPath fasciaB;
    fasciaB.addRect(10, 55.2, 45, 2.6);
    t.forma(coppa.intersected(fasciaB), c.azzurro, 0.5);
    // Flutes below the bands.
    for (int k = -2; k <= 2; ++k)
        t.linea(QPointF(Cx + k * 3.4, 58.6), QPointF(Cx + k * 1.4, 66.4), c.ocra, 0.6);
    // Seven gold dots, 4.6 apart, from x = 18.7 to 46.3. At y = 49.3 they sit on the middle of the
    // red band, which runs from 47.2 to 51.4.
    for (int k = -3; k <= 3; ++k)
        t.punto({Cx + k * 4.6, 49.3}, 0.7, c.oro);
    t.linea("M 21.6 44.4 C 22 52 25 59 29 63", Chiaro(c.oro, 0.6), 1.0);
    // The azure rim between bowl and lid is painted after the bowl and before the lid, so the lid
    // overlaps its upper edge.
    t.forma("M 16.6 40 H 48.4 V 42.8 H 16.6 Z", c.azzurro, 0.7);
    t.forma(coperchio, c.oro, 0.8);
    QPainterPath fasciaC;
    fasciaC.addRect(10, 34.4, 45, 2.6);
    t.forma(coperchio.intersected(fasciaC), c.rosso, 0.5);
    t.linea("M 25 31 C 27.6 28 30 27 32.5 26.6", Chiaro(c.oro, 0.6), 0.9);
    // The knops on the stem come after the stem and the foot, so they lie on top of both.
    t.ellisse({Cx, 75.4}, 5.6, 4.0, c.azzurro, 0.75);
    t.ellisse({Cx, 69.6}, 4.2, 1.6, c.oro, 0.6);
    t.ellisse({Cx, 81.4}, 3.4, 1.3, c.oro, 0.6);
    t.forma("M 31.4 25.8 L 31.8 22.8 H 33.2 L 33.6 25.8 Z", c.oro, 0.6);
    t.cerchio({Cx, 20.8}, 2.6, c.oro, 0.7);
    t.punto({Cx - 0.8, 20.0}, 0.7, Chiaro(c.oro, 0.7));
}

// Napoletane: a large red goblet with yellow bands and a small green garland.
void CoppaGrandeNapoletana(Tela& t) {
    const Colori& c = t.c;
    const QPainterPath coppa = Simmetrico("M 32.5 27 L 54 27 C 54 46 46 60 36 63.4 L 32.5 63.4", Cx);
    const QPainterPath piede = Simmetrico("M 32.5 85 L 35.4 85 C 37 92 49.6 93.4 49.6 101 L 49.6 103 L 32.5 103", Cx);
    t.forma(QPainterPath(Tracciato("M 29.6 62 H 35.4 V 87 H 29.6 Z")), c.oro, 0.75);
    // As in the Piacentine cup: stem, then foot, then bowl, each covering the end of the one
    // before.
    t.forma(piede, c.oro, 0.8);
    t.linea("M 18 99.6 C 24 96.4 41 96.4 47 99.6", c.rosso, 1.0);
    t.forma(coppa, c.rosso, 0.8);
    QPainterPath fascia;
    fascia.addRect(5, 38.6, 55, 3.6);
    t.forma(coppa.intersected(fascia), c.oro, 0.6);
    t.linea("M 16.2 31 C 16.6 42 20 52 26.4 58", Chiaro(c.rosso, 0.45), 1.3);
    // Garland of leaves swinging across the bowl.
    QPainterPath festone = Tracciato("M 13.4 44 C 20 52.6 45 52.6 51.6 44");
    t.linea(festone, c.verdeScuro, 0.9);
    // Nine stations along the garland, at fractions 0, 1/8 … 1. angleAtPercent counts degrees
    // counter-clockwise, and negating it gives the tangent in the y-down sense used with cos and
    // sin here. The two leaves then lie at 60 and 120 degrees to the same side of the tangent
    // (-ang + 240 is the same direction as -ang - 120), a V about its normal.
    for (int k = 0; k <= 8; ++k) {
        const qreal f = k / 8.0;
        const QPointF p = festone.pointAtPercent(f);
        const qreal ang = festone.angleAtPercent(f);
        t.forma(Foglia(p, -ang - 60, 4.4, 2.2), c.verde, 0.45);
        t.forma(Foglia(p, -ang + 60 + 180, 4.4, 2.2), c.verde, 0.45);
    }
    // Gold beads at the middle and the quarter points of the garland, painted after its leaves.
    t.cerchio(festone.pointAtPercent(0.5), 1.4, c.oro, 0.45);
    t.cerchio(festone.pointAtPercent(0.25), 1.1, c.oro, 0.4);
    t.cerchio(festone.pointAtPercent(0.75), 1.1, c.oro, 0.4);
    // The rim goes on after the bowl and its band so that it covers the top of both.
    t.forma("M 10.6 23.4 H 54.4 V 28.6 H 10.6 Z", c.oro, 0.8);
    t.ellisse({Cx, 23.4}, 21.9, 2.2, Scuro(c.rosso, 0.35), 0.7);
    t.ellisse({Cx, 66.6}, 5.4, 2.4, c.oro, 0.7);
    t.ellisse({Cx, 74.6}, 6.2, 4.2, c.oro, 0.75);
    t.punto({Cx - 2.2, 73.4}, 1.0, Chiaro(c.oro, 0.6));
    t.ellisse({Cx, 82.2}, 4.4, 2.2, c.oro, 0.6);
}

// Siciliane: a Greek two-handled vase with bands and a wave ornament.
void VasoGreco(Tela& t) {
    const Colori& c = t.c;
    // Handles, from the neck out and down onto the shoulder.
    for (int lato : {-1, 1}) {
        QPainterPath ansa;
        ansa.moveTo(Cx + lato * 6.0, 27.6);
        ansa.cubicTo(Cx + lato * 16.0, 24.0, Cx + lato * 23.0, 30.0, Cx + lato * 15.6, 42.6);
        // The handles are painted before the body, so the body hides the ends that reach the
        // shoulder.
        t.tubo(ansa, 2.6, c.azzurro, 0.75);
    }
    const QPainterPath corpo = Simmetrico(
        "M 32.5 33 L 39 33 C 41 40 54 44 54.4 59 C 54.8 74 45 84 40 90 L 32.5 90", Cx);
    t.forma(QPainterPath(Tracciato("M 28 88 H 37 V 95.6 H 28 Z")), c.oro, 0.7);
    t.forma("M 23.4 104 L 41.6 104 L 38.6 95 L 26.4 95 Z", c.azzurro, 0.8);
    t.forma(corpo, c.oro, 0.8);
    QPainterPath fasciaAlta;
    fasciaAlta.addRect(5, 41, 55, 3.2);
    t.forma(corpo.intersected(fasciaAlta), c.rosso, 0.6);
    QPainterPath fasciaOnde;
    fasciaOnde.addRect(5, 54.4, 55, 9.6);
    // The white band is the part of the body between y = 54.4 and 64. It is kept as banda so the
    // wave can be clipped to it below.
    const QPainterPath banda = corpo.intersected(fasciaOnde);
    t.forma(banda, c.bianco, 0.6);
    // The running wave: crests curling over to the right.
    QPainterPath onde;
    onde.moveTo(11.4, 62);
    // x takes the values 11.4, 18.4 … 46.4, which gives six waves of width 7 ending at x = 53.4.
    // Each wave uses three curves: up to a crest at x + 4.4, curling back to x + 5 at y 59.6, then
    // down to the next start at y 62.
    for (qreal x = 11.4; x < 53.0; x += 7.0) {
        onde.cubicTo(x + 2.2, 62, x + 1.6, 56.6, x + 4.4, 56.6);
        onde.cubicTo(x + 6.6, 56.6, x + 6.6, 59.6, x + 5.0, 59.6);
        onde.cubicTo(x + 3.8, 59.6, x + 4.0, 62, x + 7.0, 62);
    }
    // Clipping to the band cuts off the wave where it runs past the body's curved sides. restore
    // drops the clip, so later drawing is not limited to the band.
    t.p.save();
    t.p.setClipPath(banda);
    t.linea(onde, c.azzurro, 1.2);
    t.p.restore();
    QPainterPath fasciaBassa;
    fasciaBassa.addRect(5, 69, 55, 3.0);
    t.forma(corpo.intersected(fasciaBassa), c.rosso, 0.6);
    // Rays round the foot of the body.
    for (int k = -3; k <= 3; ++k) {
        QPainterPath raggio;
        raggio.moveTo(Cx + k * 3.8 - 1.5, 88.6);
        raggio.lineTo(Cx + k * 4.8, 76.4);
        raggio.lineTo(Cx + k * 3.8 + 1.5, 88.6);
        raggio.closeSubpath();
        t.p.save();
        t.p.setClipPath(corpo);
        t.forma(raggio, c.inchiostro, 0);
        t.p.restore();
    }
    t.linea("M 17.6 47 C 15.6 53 16 60 17.6 66", Chiaro(c.oro, 0.7), 1.0);
    // Neck and the flared mouth.
    t.forma("M 26.6 22 L 38.4 22 L 39.2 34 L 25.8 34 Z", c.oro, 0.75);
    t.forma("M 25.8 26.6 H 39.2 V 29 H 25.8 Z", c.rosso, 0.5);
    t.forma(Simmetrico("M 32.5 14.6 L 46 14.6 L 46 16.4 C 42 17.4 39.6 19.6 38.6 22.6 L 32.5 22.6", Cx),
            c.azzurro, 0.8);
    t.ellisse({Cx, 14.6}, 13.5, 1.6, Scuro(c.azzurro, 0.35), 0.6);
}

// ---- swords -------------------------------------------------------------------------------

// Piacentine: a gently curved sabre with a gold hilt, a cherub's head at the guard and a laurel
// sprig across the blade.
void SciabolaPiacentina(Tela& t) {
    const Colori& c = t.c;
    // Control points of the cubic along which the blade runs, from the guard at y = 84 to the tip
    // at (37.6, 11.6), leaning slightly to the right.
    const QPointF p0(Cx, 84), c1(31.4, 62), c2(32.4, 34), p3(37.6, 11.6);
    // Widths on each side of the curve by fraction f along it. The back stays 3.3 up to f = 0.86,
    // then narrows linearly to 0 at the tip; at f = 0.93 it is 1.65. The edge starts narrowing
    // earlier, from f = 0.7, and is 1.65 at f = 0.85.
    auto dorso = [](qreal f) { return f < 0.86 ? 3.3 : 3.3 * (1 - f) / 0.14; };
    auto taglio = [](qreal f) { return f < 0.7 ? 3.3 : 3.3 * std::max(0.0, 1 - (f - 0.7) / 0.3 * 1.0); };
    const QPainterPath lama = Striscia(p0, c1, c2, p3, dorso, taglio, 40);
    t.forma(lama, c.cielo, 0.8);
    QPainterPath costola;
    costola.moveTo(p0 + QPointF(-1.2, -2));
    // The ridge follows the blade's control points shifted 1.2 to the left. It ends at SuCurva
    // with f = 0.86, where dorso begins to taper.
    costola.cubicTo(c1 + QPointF(-1.2, 0), c2 + QPointF(-1.0, 0), SuCurva(p0, c1, c2, p3, 0.86) + QPointF(-0.6, 0));
    t.linea(costola, c.azzurro, 0.9);
    // Laurel sprig.
    QPainterPath ramo = Tracciato("M 14.6 64 C 22 58 38 50 50.6 40.4");
    t.linea(ramo, Scuro(c.verde, 0.2), 1.0);
    // Leaves at seven stations, f = 1/8 to 7/8, one pair at ±40 degrees to the tangent at each.
    // The end of the branch gets a single leaf along the tangent (444).
    for (int k = 1; k <= 7; ++k) {
        const qreal f = k / 8.0;
        const QPointF p = ramo.pointAtPercent(f);
        const qreal ang = -ramo.angleAtPercent(f);
        t.forma(Foglia(p, ang - 40, 5.6, 2.6), c.verde, 0.5);
        t.forma(Foglia(p, ang + 40, 5.6, 2.6), c.verde, 0.5);
    }
    t.forma(Foglia(ramo.pointAtPercent(1.0), -ramo.angleAtPercent(1.0), 5.6, 2.6), c.verde, 0.5);
    // Hilt.
    t.forma("M 30.4 88 H 34.6 V 103.6 H 30.4 Z", c.rosso, 0.75);
    // Four diagonal gold wraps, 3.6 apart down the grip, each rising 1.6 from left to right.
    for (int k = 0; k < 4; ++k)
        t.linea(QPointF(30.6, 91.0 + 3.6 * k), QPointF(34.4, 89.4 + 3.6 * k), c.oro, 0.8);
    t.forma("M 27.4 86.4 C 24 86.4 20.4 84.6 19.6 81.6 C 22 83.2 25 83.4 28 83.4 H 37 "
            "C 40 83.4 43 83.2 45.4 81.6 C 44.6 84.6 41 86.4 37.6 86.4 Z",
            c.oro, 0.7);
    t.cerchio({Cx, 106.4}, 3.0, c.oro, 0.75);
    t.punto({Cx - 0.9, 105.5}, 0.8, Chiaro(c.oro, 0.7));
    // The cherub is painted last, so it lies over both the guard and the blade.
    Cherubino(t, {Cx, 86.6}, 1.0, c.bianco, c.oro);
}

// Napoletane: a small winged putto at the foot holding up a straight blue sword, with flowers.
void SpadaDelPutto(Tela& t) {
    const Colori& c = t.c;
    {
        // g lives only within the braces, so its frame applies to the Spada call alone, not to the
        // flowers and the putto below.
        Trasformato g(t.p, {35, 52}, 0, 1.35);
        // 88 / 1.35, about 65.2, divides the length by the same 1.35 that is given to g.
        Spada(t, 2, 88 / 1.35);
    }
    // Ground of leaves and flowers.
    for (int k = 0; k < 7; ++k) {
        const qreal x = 8 + k * 8.2;
        t.forma(Foglia({x, 117}, -60 - 9 * (k % 3), 6.2, 2.6), c.verde, 0.45);
        t.forma(Foglia({x + 2, 117}, -120 + 9 * (k % 2), 5.6, 2.4), c.verde, 0.45);
    }
    const QPointF fiori[6] = {{9.6, 110.6}, {16.4, 114.6}, {44.6, 112.6}, {51.6, 108.6},
                              {56.4, 115}, {40, 116.6}};
    // Even flowers get red petals and a gold heart, odd ones the reverse. Each flower is drawn at
    // the origin of its own g, placed at fiori[k].
    for (int k = 0; k < 6; ++k) {
        const QColor petali = (k % 2 == 0) ? c.rosso : c.oro;
        const QColor cuore = (k % 2 == 0) ? c.oro : c.rosso;
        Trasformato g(t.p, fiori[k]);
        // Five petals 72 degrees apart, the first pointing straight up (-90).
        for (int p = 0; p < 5; ++p)
            t.forma(Foglia({0, 0}, -90 + 72.0 * p, 2.8, 2.2), petali, 0.4);
        t.punto({0, 0}, 0.8, cuore);
    }
    // The putto: wings, plump body, a red sash, arms up to the grip.
    const QColor ali = Chiaro(c.cielo, 0.5);
    // The far wing has four feathers from (21, 97): angles -160, -143, -126 and -109, lengths 12,
    // 10.6, 9.2 and 7.8, with every other feather lighter.
    for (int k = 0; k < 4; ++k)
        t.forma(Foglia({21, 97}, -160 + 17.0 * k, 12.0 - 1.4 * k, 4.2), k % 2 ? Chiaro(ali, 0.4) : ali, 0.55);
    for (int k = 0; k < 2; ++k)
        t.forma(Foglia({27.6, 96.4}, -62 + 20.0 * k, 7.0 - k, 3.2), ali, 0.5);
    // Legs, then body, then sash, then arms: each part covers the joins of the one painted before
    // it.
    t.tubo("M 22 107 L 20.6 113.4", 3.2, c.carne, 0.6);
    t.tubo("M 26 107 L 27.8 113.2", 3.2, c.carne, 0.6);
    t.ellisse({24, 101.6}, 5.6, 7.0, c.carne, 0.7);
    t.forma("M 18.8 99.6 C 22 102.6 27 103.6 29.6 101.6 L 29.6 105 C 26 107.4 21 106.4 18.6 103 Z",
            c.rosso, 0.55);
    t.tubo("M 27.4 97.4 C 30 95 31.6 92 32.6 90", 2.4, c.carne, 0.55);
    t.tubo("M 20.6 97.2 C 22 94 27 90.6 32.4 87", 2.4, c.carne, 0.55);
    // The two hands are placed at the ends of the two arm tubes, on the sword's grip.
    Mano(t, {33, 89.6}, 1.7);
    Mano(t, {33.2, 86.4}, 1.7);
    // Viso draws the head from these settings.
    Testa h;
    h.centro = {23.6, 90.4};
    h.alto = 7.8;
    h.largo = 7.6;
    h.sguardo = 1;
    h.capelli = c.oro;
    h.chioma = Testa::Riccia;
    h.femminile = true;
    Viso(t, h);
}

// Siciliane: an upright, strongly curved scimitar with an ornate red and yellow hilt.
void Scimitarra(Tela& t) {
    const Colori& c = t.c;
    const QPointF p0(30, 88), c1(27.4, 60), c2(33, 30), p3(51.4, 13.4);
    // The back is even; the edge swells towards the tip, then sweeps to the point.
    auto dorso = [](qreal f) { return f < 0.9 ? 2.4 : 2.4 * (1 - f) / 0.1; };
    // The edge grows from 2.6 at f = 0 to 6.0 at f = 0.75 (2.6 + 3.4), then falls linearly to 0 at
    // the tip; at f = 0.875 it is 3.0.
    auto taglio = [](qreal f) {
        if (f < 0.75)
            return 2.6 + 3.4 * f / 0.75;
        return 6.0 * std::max(0.0, (1 - f) / 0.25);
    };
    // The two profiles are passed in the opposite order from SciabolaPiacentina's call.
    const QPainterPath lama = Striscia(p0, c1, c2, p3, taglio, dorso, 48);
    t.forma(lama, c.cielo, 0.8);
    QPainterPath filo;
    filo.moveTo(p0 + QPointF(1.0, -2));
    // The white line along the edge stops at f = 0.86, before the point.
    filo.cubicTo(c1 + QPointF(1.0, 0), c2 + QPointF(0.8, 0.6), SuCurva(p0, c1, c2, p3, 0.86) + QPointF(0, 1.0));
    t.linea(filo, c.bianco, 1.0);
    // Grip with red rings, yellow guard with curled red ends, a curled pommel.
    t.forma("M 27.6 90 H 32.6 V 105 H 27.6 Z", c.oro, 0.75);
    // One ring outline at y = 0 is moved down to y = 93, 97.2 and 101.4; each ring is 1.6 high.
    for (int k = 0; k < 3; ++k)
        t.forma(QPainterPath(Tracciato("M 27.6 0 H 32.6 V 1.6 H 27.6 Z")).translated(0, 93 + 4.2 * k),
                c.rosso, 0.45);
    // The guard is symmetric about x = 30.1, the middle of the grip (27.6 to 32.6), with ends at
    // 17.4 and 42.8.
    t.forma("M 30.1 86 C 25 86 19.4 87.2 17.4 90.6 C 16.4 92.4 18.2 94 19.6 92.8 C 20.6 92 19.8 90.8 19 91 "
            "C 21 89.6 25.4 89.4 30.1 89.6 C 34.8 89.4 39.2 89.6 41.2 91 C 40.4 90.8 39.6 92 40.6 92.8 "
            "C 42 94 43.8 92.4 42.8 90.6 C 40.8 87.2 35.2 86 30.1 86 Z",
            c.rosso, 0.7);
    t.forma("M 27.4 86.2 L 30.1 82 L 32.8 86.2 Z", c.oro, 0.6);
    t.cerchio({30.1, 87.8}, 1.2, c.oro, 0.45);
    t.forma("M 27.4 104.6 C 25.6 106.6 24.6 109.4 26.6 111 C 28.6 112.6 31.4 111.6 32.6 109.6 "
            "C 33.4 108 32.8 106 32.6 104.6 Z",
            c.rosso, 0.75);
    t.cerchio({28.6, 108.6}, 1.2, c.oro, 0.45);
}

// ---- clubs --------------------------------------------------------------------------------

// A tuft of leaves round a point, fanned about a direction.
void Ciuffo(Tela& t, QPointF base, qreal gradi, int quante, qreal ampiezza, qreal lunghezza,
            const QColor& foglia, const QColor& nervo) {
    // Spreads quante leaves evenly over ampiezza degrees centred on gradi; it needs at least two
    // leaves, since it divides by quante - 1. With 7 leaves, 150 degrees and -90, the angles run
    // from -165 to -15 in steps of 25.
    for (int k = 0; k < quante; ++k) {
        const qreal a = gradi - ampiezza / 2 + ampiezza * k / (quante - 1);
        // The middle leaf is longest. For 7 leaves of 14, the outer ones are shortened by 0.18 * 3
        // / 7 * 2, about 15 %, to about 11.8.
        const qreal l = lunghezza * (1.0 - 0.18 * std::abs(k - (quante - 1) / 2.0) / quante * 2);
        t.forma(Foglia(base, a, l, l * 0.42), foglia, 0.6);
        const qreal r = qDegreesToRadians(a);
        // The vein follows the leaf's angle and stops at 0.8 of its length.
        t.linea(base, base + QPointF(std::cos(r), std::sin(r)) * (l * 0.8), nervo, 0.45);
    }
}

void BastoneGrandePiacentino(Tela& t) {
    const Colori& c = t.c;
    // The tuft and the club share g's frame, so (0, -44) is measured from (31, 64.5). The tuft is
    // painted first, so the club covers the roots of its leaves.
    Trasformato g(t.p, {31, 64.5}, 20);
    Ciuffo(t, {0, -44}, -90, 7, 150, 14, c.verde, Scuro(c.verde));
    Bastone(t, 1, 90, 1.9);
}

void BastoneGrandeNapoletano(Tela& t) {
    const Colori& c = t.c;
    // Two tufts point up-left and up-right off the shaft, and a smaller one crowns the head; all
    // are painted before the club.
    Trasformato g(t.p, {Cx, 64});
    // Leaves springing from the shaft near the head.
    Ciuffo(t, {-5, -34}, -150, 3, 50, 12, c.verde, c.verdeScuro);
    Ciuffo(t, {5, -28}, -30, 3, 50, 12, c.verde, c.verdeScuro);
    Ciuffo(t, {0, -47}, -90, 3, 60, 9, c.verde, c.verdeScuro);
    Bastone(t, 2, 96, 2.0);
}

void BastoneGrandeSiciliano(Tela& t) {
    const Colori& c = t.c;
    {
        // The braces end g, so the ribbon below is drawn in card coordinates around x = 32.5
        // rather than in the tilted frame.
        Trasformato g(t.p, {Cx, 63}, -8);
        Ciuffo(t, {0, -46}, -90, 4, 100, 11, c.verde, c.verdeScuro);
        Bastone(t, 3, 96, 1.9);
    }
    // A red ribbon tied round the shaft, its ends flying.
    t.forma("M 30 66 C 24 70 18 70 13.6 75.6 L 16.6 76.4 L 15 80 C 20 76 26 75 31.4 70 Z", c.rosso, 0.6);
    t.forma("M 35 66 C 41 71 46 74 50 81 L 47 80.4 L 47.6 84 C 44 78 39 74.6 34.4 70 Z", c.rosso, 0.6);
    t.forma("M 26.6 60 C 21 55 17.6 60 20.6 64 C 23 67 28 66 31 64.6 Z", c.rosso, 0.6);
    t.forma("M 38.4 62 C 44 57 47.4 62 44.4 66 C 42 69 37 68 34 66.6 Z", c.rosso, 0.6);
    t.ellisse({32.4, 65.2}, 3.4, 3.0, c.rosso, 0.6);
    t.linea("M 23.6 59.8 C 25.6 60.6 27.6 62.4 29.4 64", Scuro(c.rosso, 0.3), 0.5);
    t.linea("M 42 61.8 C 40 62.8 38 64.4 36 66", Scuro(c.rosso, 0.3), 0.5);
}

} // namespace

// stile 2 selects the Napoletane drawing and 3 the Siciliane. Any other stile falls to the
// Piacentine one, and any seme other than Denari, Coppe and Spade draws a club.
void CartaAsso(Tela& t, int stile, int seme) {
    switch (seme) {
    case Denari:
        if (stile == 2)
            AquilaNapoletana(t);
        else if (stile == 3)
            UccelloSiciliano(t);
        else
            AquilaPiacentina(t);
        break;
    case Coppe:
        if (stile == 2)
            CoppaGrandeNapoletana(t);
        else if (stile == 3)
            VasoGreco(t);
        else
            CalicePiacentino(t);
        break;
    case Spade:
        if (stile == 2)
            SpadaDelPutto(t);
        else if (stile == 3)
            Scimitarra(t);
        else
            SciabolaPiacentina(t);
        break;
    default:
        if (stile == 2)
            BastoneGrandeNapoletano(t);
        else if (stile == 3)
            BastoneGrandeSiciliano(t);
        else
            BastoneGrandePiacentino(t);
        break;
    }
}

} // namespace arte
