// SPDX-License-Identifier: MIT
// Arms, legs, standing torsos, robes and the horse for the court figures.
#include "corpi.h"

#include <cmath>
#include <vector>

namespace arte {

namespace {

// Blends toward black by q, so each channel is scaled by 1 − q. With the default 0.3, a red of 200
// becomes 140. Misto returns an opaque colour.
QColor Scuro(const QColor& c, qreal q = 0.3) { return Misto(c, QColor(0, 0, 0), q); }

// Returns the unit vector perpendicular to a→b, computed as (−dy, dx)/length. For a = (0, 0) and b
// = (0, 10) it is (−1, 0). Coincident points give (1, 0) instead of dividing by zero.
QPointF Normale(QPointF a, QPointF b) {
    const QPointF d = b - a;
    const qreal n = std::hypot(d.x(), d.y());
    return n > 0 ? QPointF(-d.y() / n, d.x() / n) : QPointF(1, 0);
}

// A limb through three or more points, its width given at each point.
QPainterPath Arto(const std::vector<QPointF>& punti, const std::vector<qreal>& larghezze) {
    // Needs at least two points and one width per point, since larghezze is read at the same index
    // as punti.
    const std::size_t n = punti.size();
    std::vector<QPointF> a, b;
    // Each point is pushed out by half its width on both sides along a normal, so a width of 4.4
    // puts the edges 2.2 either side. The end points use their only segment. Inner points use the
    // chord between their neighbours, which turns the normal halfway round a bend.
    for (std::size_t k = 0; k < n; ++k) {
        QPointF nrm;
        if (k == 0)
            nrm = Normale(punti[0], punti[1]);
        else if (k == n - 1)
            nrm = Normale(punti[n - 2], punti[n - 1]);
        else
            nrm = Normale(punti[k - 1], punti[k + 1]);
        a.push_back(punti[k] + nrm * (larghezze[k] / 2));
        b.push_back(punti[k] - nrm * (larghezze[k] / 2));
    }
    // The outline runs down side a, across the far end, back up side b and across the start, so
    // the two sides form one closed shape.
    QPainterPath p;
    p.moveTo(a[0]);
    // Each step curves with the previous edge point as control and ends at the midpoint to the
    // next, so bends are rounded rather than cornered. The final lineTo reaches the last edge
    // point itself.
    for (std::size_t k = 1; k < n; ++k) {
        const QPointF m = (a[k - 1] + a[k]) / 2;
        p.quadTo(a[k - 1], m);
    }
    p.lineTo(a[n - 1]);
    p.lineTo(b[n - 1]);
    // Applies the same smoothing on the return side, walking b from the far end back to index 0.
    for (std::size_t k = n - 1; k > 0; --k) {
        const QPointF m = (b[k] + b[k - 1]) / 2;
        p.quadTo(b[k], m);
    }
    p.lineTo(b[0]);
    p.closeSubpath();
    return p;
}

// A horse's leg from the body down to the hoof.
void Zampa(Tela& t, std::vector<QPointF> punti, std::vector<qreal> larghezze, const QColor& manto,
           const QColor& zoccolo) {
    // The hoof is drawn after the leg, so it covers the leg's lower end.
    t.forma(Arto(punti, larghezze), manto, 0.7);
    // The hoof is a trapezoid hung from the last point. It is 4 wide just below it, and widens to
    // run from −2.8 to 2.6 at 4.4 below.
    const QPointF nocca = punti.back();
    QPainterPath z;
    z.moveTo(nocca + QPointF(-2.0, 0.4));
    z.lineTo(nocca + QPointF(2.0, 0.4));
    z.lineTo(nocca + QPointF(2.6, 4.4));
    z.lineTo(nocca + QPointF(-2.8, 4.4));
    z.closeSubpath();
    t.forma(z, zoccolo, 0.6);
}

} // namespace

void DisegnaBraccio(Tela& t, const Braccio& b, bool conMano) {
    QPainterPath p;
    p.moveTo(b.spalla);
    p.quadTo(b.gomito, (b.gomito + b.mano) / 2);
    p.lineTo(b.mano);
    // The sleeve stops short of the hand.
    const QPointF d = b.mano - b.gomito;
    // polso lies 1.8 back from the hand along elbow→hand: an elbow at (0, 0) and a hand at (0, 10)
    // give (0, 8.2). If elbow and hand coincide, the sleeve runs to the hand itself.
    const qreal n = std::hypot(d.x(), d.y());
    const QPointF polso = n > 0 ? b.mano - d / n * 1.8 : b.mano;
    QPainterPath manica;
    manica.moveTo(b.spalla);
    manica.quadTo(b.gomito, (b.gomito + polso) / 2);
    manica.lineTo(polso);
    // First pass draws a flat-ended tube with an ink skin 0.75 wide each side. At the default
    // thickness 4.6, the ink stroke is 6.1 wide.
    t.tubo(manica, b.spessore, b.manica, 0.75, Qt::FlatCap);
    // Second pass uses the same colour without ink, 1.6 narrower, with round caps. It rounds the
    // sleeve's ends in plain colour; at 4.6 the cap radius is 1.5.
    t.tubo(manica, b.spessore - 1.6, b.manica, 0, Qt::RoundCap);
    if (b.polsino.isValid()) {
        // Gives the unit direction of the forearm, falling back to straight down when elbow and
        // hand coincide; nr is its perpendicular.
        const QPointF u = n > 0 ? d / n : QPointF(0, 1);
        const QPointF nr(-u.y(), u.x());
        QPainterPath c;
        // The cuff is a band from 1.2 before the wrist to 0.2 past it, 0.4 wider than the sleeve
        // on each side.
        c.moveTo(polso - u * 1.2 + nr * (b.spessore / 2 + 0.4));
        c.lineTo(polso + u * 0.2 + nr * (b.spessore / 2 + 0.4));
        c.lineTo(polso + u * 0.2 - nr * (b.spessore / 2 + 0.4));
        c.lineTo(polso - u * 1.2 - nr * (b.spessore / 2 + 0.4));
        c.closeSubpath();
        t.forma(c, b.polsino, 0.55);
    }
    // The hand is a flesh circle of radius 1.9, drawn over the sleeve end.
    if (conMano)
        t.cerchio(b.mano, 1.9, t.c.carne, 0.65);
}

// largo moves each shoulder outward by its full value but each waist corner by only 0.3 of it. The
// neck opening at x 24.4–29.6 stays fixed. With largo 2, the shoulders go from 17.4/36.8 to
// 15.4/38.8 and the waist from 21.2/33 to 20.6/33.6. With largo 0, the waist matches the top of
// Gonnella.
QPainterPath Busto(qreal largo) {
    const qreal l = largo;
    QPainterPath p;
    p.moveTo(24.4, 27.4);
    p.cubicTo(21 - l * 0.5, 27.8, 18.2 - l, 29, 17.4 - l, 31.6);
    p.cubicTo(17.4 - l, 38, 19.6 - l * 0.5, 46, 21.2 - l * 0.3, Vita);
    p.lineTo(33.0 + l * 0.3, Vita);
    p.cubicTo(34.6 + l * 0.5, 46, 36.8 + l, 38, 36.8 + l, 31.6);
    p.cubicTo(36 + l, 29, 33 + l * 0.5, 27.8, 29.6, 27.4);
    p.closeSubpath();
    return p;
}

// A flesh strip from y 24 to 29, so it reaches below the torso's top edge at 27.4.
void Collo(Tela& t) {
    t.forma("M 25.2 24 L 25 29 L 29 29 L 28.8 24 Z", t.c.carne, 0.65);
}

// The top sits 0.6 above Vita, overlapping the torso's waist line. svasata pushes both hem corners
// out: at 2 they move from 13.6–40.4 to 11.6–42.4. The hem's controls, 2.2 below orlo, bow it
// downward.
QPainterPath Gonnella(qreal orlo, qreal svasata) {
    const qreal s = svasata;
    QPainterPath p;
    p.moveTo(21.2, Vita - 0.6);
    p.lineTo(33.0, Vita - 0.6);
    p.cubicTo(35 + s * 0.3, 60, 38.6 + s * 0.7, 70, 40.4 + s, orlo);
    p.cubicTo(34, orlo + 2.2, 20, orlo + 2.2, 13.6 - s, orlo);
    p.cubicTo(15.6 - s * 0.7, 70, 19.2 - s * 0.3, 60, 21.2, Vita - 0.6);
    p.closeSubpath();
    return p;
}

// Ends 0.4 below Suolo, so the hem overlaps the top of the base strip.
QPainterPath VesteLunga() {
    QPainterPath p;
    p.moveTo(20.6, Vita - 0.6);
    p.lineTo(33.6, Vita - 0.6);
    p.cubicTo(36.4, 70, 39.6, 92, 41.6, Suolo + 0.4);
    p.lineTo(12.4, Suolo + 0.4);
    p.cubicTo(14.6, 92, 17.8, 70, 20.6, Vita - 0.6);
    p.closeSubpath();
    return p;
}

// Runs from shoulder height 29.6 to 0.4 below the floor, spreading from 18.6–35.4 at the top to
// 6.4–47.6 at the foot.
QPainterPath MantelloLungo() {
    QPainterPath p;
    p.moveTo(18.6, 29.6);
    p.cubicTo(12.6, 46, 8.4, 80, 6.4, Suolo + 0.4);
    p.lineTo(47.6, Suolo + 0.4);
    p.cubicTo(46, 80, 42.4, 46, 35.4, 29.6);
    p.closeSubpath();
    return p;
}

void Gambe(Tela& t, qreal orlo, const QColor& calze, const QColor& scarpe, bool stivali) {
    // Hose start 2 above the hem, so their tops overlap it rather than meeting it edge to edge.
    const qreal cima = orlo - 2;
    // Each leg tapers 4.4 → 3.6 → 2.8 from the top to y 106, both drifting slightly outward.
    t.forma(Arto({{24.0, cima}, {23.6, 93}, {23.2, 106}}, {4.4, 3.6, 2.8}), calze, 0.7);
    t.forma(Arto({{30.6, cima}, {31.0, 93}, {31.6, 106}}, {4.4, 3.6, 2.8}), calze, 0.7);
    // Boots cover the hose from 94 to 107, slightly wider, with a light band at 95.2 mixed 40%
    // toward white.
    if (stivali) {
        t.forma(Arto({{23.6, 94}, {23.2, 107}}, {4.4, 3.8}), scarpe, 0.7);
        t.forma(Arto({{31.0, 94}, {31.6, 107}}, {4.4, 3.8}), scarpe, 0.7);
        t.linea(QPointF(21.4, 95.2), QPointF(25.8, 95.2), Misto(scarpe, QColor(255, 255, 255), 0.4), 0.8);
        t.linea(QPointF(28.8, 95.2), QPointF(33.2, 95.2), Misto(scarpe, QColor(255, 255, 255), 0.4), 0.8);
    }
    // Feet turned out, the left one to the left.
    t.forma("M 18.6 109.8 C 18.8 107.2 21.4 105.4 25.2 105.4 L 25.4 109.8 Z", scarpe, 0.7);
    // Both feet end at 109.8, just above Suolo.
    t.forma("M 36.6 109.8 C 36.4 107.2 33.8 105.4 29.8 105.4 L 29.6 109.8 Z", scarpe, 0.7);
}

// The default offset (−2.6, 0) moves the fill left, leaving a shaded strip 2.6 wide along the
// right edge. save/restore keeps the clip from reaching later drawing. The last call adds only the
// 0.8 outline over both layers.
void Panno(Tela& t, const QPainterPath& p, const QColor& colore, QPointF ombra) {
    // Shadow colour first, then the garment's colour shifted away from the shaded side and
    // kept inside the garment: what stays uncovered is the shadow.
    t.riempi(p, Scuro(colore, 0.2));
    t.p.save();
    t.p.setClipPath(p, Qt::IntersectClip);
    t.riempi(p.translated(ombra), colore);
    t.p.restore();
    t.forma(p, Qt::transparent, 0.8);
}

// Each line is 0.6 wide, in the colour mixed 32% toward black.
void Pieghe(Tela& t, const QColor& colore, std::initializer_list<QLineF> linee) {
    const QColor c = Scuro(colore, 0.32);
    for (const QLineF& l : linee)
        t.linea(l.p1(), l.p2(), c, 0.6);
}

// Flat caps end the band exactly at the path's ends; the ink skin is 0.5 on each side.
void Bordura(Tela& t, const QPainterPath& percorso, const QColor& colore, qreal larghezza) {
    t.tubo(percorso, larghezza, colore, 0.5, Qt::FlatCap);
}

// Drawn back to front: far legs and tail, then the body, then near legs, head marks, bridle and
// saddlecloth on top. Far legs use the coat 22% darker, hooves 55% darker.
void DisegnaCavallo(Tela& t, const Destriero& d) {
    const QColor lontano = Scuro(d.manto, 0.22);
    const QColor zoccolo = Scuro(d.manto, 0.55);
    // Far legs, in shadow.
    Zampa(t, {{22, 74}, {23, 90}, {24.4, 103.8}}, {6.4, 3.6, 3.0}, lontano, zoccolo);
    Zampa(t, {{47, 74}, {49.6, 91}, {46.4, 103.8}}, {8, 4.0, 3.0}, lontano, zoccolo);
    // Tail.
    t.forma("M 57.6 60.6 C 63.6 63 64.4 76 62 92 C 60 88 59.6 80 59.4 74 C 58.8 70 57.6 66 56.6 62.6 Z",
            d.criniera, 0.7);
    t.linea("M 60 66 C 61.4 72 61.6 80 61.4 86", Scuro(d.criniera, 0.3), 0.5);
    // Body, neck and head in one outline.
    const QPainterPath corpo = Tracciato(
        "M 15.2 39.2 C 12 42 6.6 49.6 3.8 55.2 C 2.8 57.4 3.6 59.8 5.8 60.2 C 8 60.6 10.6 58.8 12.6 56.8 "
        "C 13.8 58.4 14.2 62 14 66 C 13.8 70.2 14.8 74 18 77 C 26 80.6 40 80.6 48 78.6 "
        "C 54 79 58.6 76 59.2 70 C 59.6 64 58.2 60.2 55 58.6 C 48 56.6 38 61 30 59 "
        "C 26.2 58 24.4 56 23.2 53 C 21.2 47 19.2 42 15.2 39.2 Z");
    t.forma(corpo, d.manto, 0.8);
    // Near legs: the foreleg stepping forward, the hind leg bent at the hock.
    Zampa(t, {{16.6, 72}, {14.4, 89}, {12.4, 103.8}}, {7.0, 3.8, 3.0}, d.manto, zoccolo);
    Zampa(t, {{52.4, 70}, {55.6, 91.4}, {53.2, 103.8}}, {9.6, 4.2, 3.0}, d.manto, zoccolo);
    t.linea("M 50.2 66 C 52.4 72 54 76 53.2 80", Scuro(d.manto, 0.25), 0.6);
    t.linea("M 16.4 66 C 18 70 20 72 22 73", Scuro(d.manto, 0.25), 0.6);
    // Ears, mane, forelock.
    if (d.orecchieLunghe) {
        t.forma("M 13.2 40.4 C 11.6 36 11.4 31.6 12.6 27.8 C 14.6 31 15.6 36 15.8 40 Z", d.manto, 0.65);
        t.forma("M 15.6 40 C 15.6 35.6 16.4 31.4 18.2 28.4 C 19.2 32 18.8 36.4 17.6 40.6 Z", lontano, 0.65);
        t.linea("M 13.4 38.6 C 12.8 35 12.8 32 13 30", Scuro(d.manto, 0.4), 0.5);
        t.forma("M 16 40.2 C 18.6 43.6 21.6 48 24 53.6 L 25.2 52.6 C 23.6 47.6 20.6 42.6 17.6 39.4 Z",
                d.criniera, 0.55);
    } else {
        t.forma("M 13.6 40.6 L 13.8 34.4 L 16.4 39.4 Z", d.manto, 0.65);
        t.forma("M 15.6 39.6 L 17.4 34.6 L 17.8 40.4 Z", lontano, 0.6);
        t.forma("M 15.8 38.6 C 19.6 41 22.4 46.4 24.4 53.4 L 26.6 52.4 L 24.2 48.6 L 26 48.2 "
                "L 22.6 43.8 L 24.2 43.4 L 20.4 40 L 21.6 39.2 Z",
                d.criniera, 0.6);
        t.forma("M 13.4 40.6 C 12.2 41.6 11.4 43 11.6 44.6 C 13 43.4 14.4 42.8 15.4 42.6 Z", d.criniera, 0.5);
    }
    t.punto({10.0, 46.8}, 0.75, t.c.inchiostro);
    t.linea(QPointF(9.0, 45.8), QPointF(11.4, 45.6), Scuro(d.manto, 0.5), 0.5);
    t.punto({5.0, 56.6}, 0.55, Scuro(d.manto, 0.6));
    t.linea(QPointF(4.2, 59.2), QPointF(7.0, 58.8), Scuro(d.manto, 0.55), 0.5);
    // Bridle.
    t.linea("M 11.6 40.6 L 8.2 57.6", d.briglia, 1.0);
    t.linea("M 4.8 52.8 C 6.6 53.6 8.4 54.4 10.8 52.4", d.briglia, 1.0);
    t.linea("M 11.8 44.4 C 14 46 13.4 50 12.6 55.6", d.briglia, 0.9);
    // The gold ring sits at (8.2, 57.6), the same point Redini starts from.
    t.cerchio({8.2, 57.6}, 0.9, t.c.oro, 0.4);
    // Saddlecloth.
    if (d.gualdrappa.isValid()) {
        const QPainterPath panno =
            Tracciato("M 26.2 57.2 C 32 59.6 41 60 47.4 57.4 L 49.4 75.2 C 41 77.4 32 77.4 25 75.4 Z");
        t.forma(panno, d.gualdrappa, 0.7);
        if (d.bordo.isValid()) {
            t.tubo("M 25.6 74.6 C 32 76.6 41 76.6 48.8 74.4", 1.6, d.bordo, 0.45, Qt::FlatCap);
            // Places four studs 5.6 apart, from x 28.6 to 45.4. The middle two sit 0.4 lower,
            // following the curve of the trim band.
            for (int k = 0; k < 4; ++k)
                t.punto({28.6 + 5.6 * k, 76.2 + (k == 1 || k == 2 ? 0.4 : 0)}, 0.7, d.bordo);
        }
    }
}

// Draws the thigh from (38, 60) down through the knee, then the boot from 72 to 81.6 over it, the
// foot, and the stirrup with its tread at 84.8.
void GambaCavaliere(Tela& t, const QColor& calza, const QColor& stivale) {
    t.forma(Arto({{38, 60}, {30.6, 68}, {31.4, 80}}, {7.0, 5.0, 3.6}), calza, 0.75);
    t.forma(Arto({{31.0, 72}, {31.4, 81.6}}, {4.8, 4.0}), stivale, 0.7);
    t.forma("M 29.8 80 C 28 80.4 25.8 81.6 25.6 83.6 L 33 83.6 L 33 80 Z", stivale, 0.7);
    // Stirrup.
    t.linea("M 32.6 70 L 31.4 84.6", Scuro(stivale, 0.1), 0.5);
    t.linea("M 27.6 84.8 L 33.2 84.8", t.c.inchiostro, 0.9);
}

// Starts at DisegnaCavallo's bit ring. The ink pass is 1.2 wide and the colour 0.6 over it,
// leaving 0.3 of ink on each side. The second control point, 8 left and 4 below the hand, brings
// the rein to the hand from below left.
void Redini(Tela& t, const QColor& colore, QPointF mano) {
    QPainterPath r;
    r.moveTo(8.2, 57.6);
    r.cubicTo(14, 58.4, mano.x() - 8, mano.y() + 4, mano.x(), mano.y());
    t.linea(r, t.c.inchiostro, 1.2);
    t.linea(r, colore, 0.6);
}

} // namespace arte
