// SPDX-License-Identifier: MIT
// Heads, hair, headwear, hands and leaves for the court figures and the aces. At 1x a face is
// about 9 x 12 pixels, so it gets eyes, brows, a nose and a mouth and no more.
#include "persone.h"

#include <QtMath>

#include <cmath>

namespace arte {

namespace {

// Returns a darker shade of c by handing black to Misto as the second colour with weight quanto
// (default 0.35). It is used for beard strands, brows and the dark edges of hair.
QColor Ombra(const QColor& c, qreal quanto = 0.35) { return Misto(c, QColor(0, 0, 0), quanto); }

// The face oval, narrower on the side it turns towards.
QPainterPath Ovale(const Testa& h) {
    // With the default largo 9 and sguardo -1, sin = 4.5 × 0.9 = 4.05 and des = 4.5 × 1.1 = 4.95.
    // The left half is narrower, so the face reads as turned to the viewer's left; with sguardo 0
    // both halves are 4.5.
    const qreal cx = h.centro.x(), cy = h.centro.y();
    const qreal a = h.alto / 2;
    const qreal sin = h.largo / 2 * (1 + 0.1 * h.sguardo);
    const qreal des = h.largo / 2 * (1 - 0.1 * h.sguardo);
    // The chin moves 0.7 per unit of sguardo. This is the same shift Viso gives the eyes and
    // mouth, so the features stay centred over the chin.
    const qreal mento = cx + 0.7 * h.sguardo;
    // This sets how far in the jaw sits at 0.55a below centre, so a femminile face gets a narrower
    // jaw.
    const qreal gota = h.femminile ? 0.72 : 0.8;
    QPainterPath o;
    // There are four cubic segments: crown to right jaw, right jaw to chin, chin to left jaw, and
    // left jaw back to the crown. The 1.08 control points bulge the temples slightly beyond the
    // half-widths.
    o.moveTo(cx, cy - a);
    o.cubicTo(cx + des * 1.08, cy - a, cx + des, cy + a * 0.15, cx + des * gota, cy + a * 0.55);
    o.cubicTo(cx + des * 0.55, cy + a * 0.92, mento + 1.6, cy + a, mento, cy + a);
    o.cubicTo(mento - 1.6, cy + a, cx - sin * 0.55, cy + a * 0.92, cx - sin * gota, cy + a * 0.55);
    o.cubicTo(cx - sin, cy + a * 0.15, cx - sin * 1.08, cy - a, cx, cy - a);
    o.closeSubpath();
    return o;
}

// Hair over the top of the head down to the hairline; lunga covers the ears as well.
QPainterPath Calotta(const Testa& h, bool lunga) {
    const qreal cx = h.centro.x(), cy = h.centro.y();
    const qreal a = h.alto / 2, l = h.largo / 2;
    // Long hair reaches 0.55a below the centre, past the ears; short hair stops just below the
    // centre line.
    const qreal giu = lunga ? a * 0.55 : a * 0.05;
    const qreal riga = cy - a * 0.42; // hairline
    QPainterPath c;
    // The outer arc runs from the lower left over the crown to the lower right. Its top rises 1.7
    // to 1.9 above the oval and is shifted 0.3 × sguardo towards the look. The last three segments
    // come back along the hairline with a slight wave, leaving the forehead below riga uncovered.
    c.moveTo(cx - l - 0.7, cy + giu);
    c.cubicTo(cx - l - 1.4, cy - a * 0.6, cx - l * 0.7, cy - a - 1.9, cx + 0.3 * h.sguardo, cy - a - 1.7);
    c.cubicTo(cx + l * 0.7, cy - a - 1.9, cx + l + 1.4, cy - a * 0.6, cx + l + 0.7, cy + giu);
    c.cubicTo(cx + l - 0.3, cy + giu * 0.4, cx + l - 0.4, riga + 1.2, cx + l * 0.45, riga + 0.3);
    c.cubicTo(cx + l * 0.1, riga - 0.5, cx - l * 0.3, riga + 0.8, cx - l * 0.5, riga + 0.4);
    c.cubicTo(cx - l + 0.4, riga + 1.2, cx - l + 0.3, cy + giu * 0.4, cx - l - 0.7, cy + giu);
    c.closeSubpath();
    return c;
}

} // namespace

void CapelliDietro(Tela& t, const Testa& h) {
    // Only long hair has a part behind the head; every other chioma draws nothing here.
    if (h.chioma != Testa::Lunga)
        return;
    const qreal cx = h.centro.x(), cy = h.centro.y();
    const qreal a = h.alto / 2, l = h.largo / 2;
    QPainterPath c;
    // The mane is wider than the head by about 2.4 to 3 on each side and hangs to 1.7a below the
    // centre. The face drawn afterwards covers its middle.
    c.moveTo(cx, cy - a - 1.6);
    c.cubicTo(cx + l + 2.4, cy - a - 1.4, cx + l + 2.2, cy, cx + l + 2.8, cy + a * 1.2);
    c.cubicTo(cx + l + 3.0, cy + a * 1.6, cx + l + 1.0, cy + a * 1.9, cx + l - 0.6, cy + a * 1.7);
    c.lineTo(cx - l + 0.6, cy + a * 1.7);
    c.cubicTo(cx - l - 1.0, cy + a * 1.9, cx - l - 3.0, cy + a * 1.6, cx - l - 2.8, cy + a * 1.2);
    c.cubicTo(cx - l - 2.2, cy, cx - l - 2.4, cy - a - 1.4, cx, cy - a - 1.6);
    c.closeSubpath();
    t.forma(c, h.capelli, 0.7);
    // Two dark strands, one on each side of the mane.
    t.linea(QPointF(cx + l + 1.3, cy + a * 0.2), QPointF(cx + l + 1.7, cy + a * 1.4),
            Ombra(h.capelli), 0.5);
    t.linea(QPointF(cx - l - 1.3, cy + a * 0.2), QPointF(cx - l - 1.7, cy + a * 1.4),
            Ombra(h.capelli), 0.5);
}

void Viso(Tela& t, const Testa& h) {
    const Colori& c = t.c;
    const qreal cx = h.centro.x(), cy = h.centro.y();
    const qreal a = h.alto / 2;
    const qreal s = h.sguardo;
    // The order of steps matters: oval, then beard, then front hair, then features. Each later
    // shape covers the earlier ones, so the hair hides the top of the oval and the features stay
    // visible over the beard.
    t.forma(Ovale(h), c.carne, 0.7);

    // A default-constructed QColor is invalid, so when colBarba is left unset the beard and
    // moustache take the hair colour.
    const QColor colBarba = h.colBarba.isValid() ? h.colBarba : h.capelli;
    if (h.barba) {
        QPainterPath b;
        const qreal l = h.largo / 2;
        const qreal mento = cx + 0.7 * s;
        // The beard outline runs from the left cheek down to a point 2.6 below the chin and up to
        // the right cheek. Its inner edge then dips to 0.42a below centre, leaving the upper face
        // bare. The mouth at 0.62a falls inside the beard but is drawn later, so it stays visible.
        b.moveTo(cx - l * 0.95, cy + a * 0.05);
        b.cubicTo(cx - l * 0.9, cy + a * 0.7, mento - 2.2, cy + a + 1.0, mento, cy + a + 2.6);
        b.cubicTo(mento + 2.2, cy + a + 1.0, cx + l * 0.9, cy + a * 0.7, cx + l * 0.95, cy + a * 0.05);
        b.cubicTo(cx + l * 0.6, cy + a * 0.35, cx + 1.5 + s, cy + a * 0.3, cx + s * 0.7, cy + a * 0.42);
        b.cubicTo(cx - 1.5 + s, cy + a * 0.3, cx - l * 0.6, cy + a * 0.35, cx - l * 0.95, cy + a * 0.05);
        b.closeSubpath();
        t.forma(b, colBarba, 0.6);
        t.linea(QPointF(mento - 0.8, cy + a * 0.8), QPointF(mento - 0.4, cy + a + 1.4),
                Ombra(colBarba), 0.45);
        t.linea(QPointF(mento + 1.0, cy + a * 0.8), QPointF(mento + 0.8, cy + a + 1.2),
                Ombra(colBarba), 0.45);
    }
    // Nessuna draws no hair in front, leaving the oval's crown bare.
    if (h.chioma == Testa::Corta || h.chioma == Testa::Lunga) {
        t.forma(Calotta(h, h.chioma == Testa::Lunga), h.capelli, 0.6);
    } else if (h.chioma == Testa::Riccia) {
        const qreal l = h.largo / 2;
        // Seven curls sit at 180°, 210° … 360° on the upper half of an ellipse 0.35a above centre.
        // For k = 0 the curl is at (cx − l − 0.2, cy − 0.35a); for k = 3 it is at (cx, cy − 1.1a),
        // the top of the head.
        for (int k = 0; k < 7; ++k) {
            const qreal ang = qDegreesToRadians(180.0 + 30.0 * k);
            const QPointF p(cx + (l + 0.2) * std::cos(ang), cy - a * 0.35 + (a * 0.75) * std::sin(ang));
            t.cerchio(p, 1.7, h.capelli, 0.5);
        }
    }

    // Features.
    const qreal occhiY = cy - a * 0.05;
    // Eyes, brows, nose and mouth are all placed around ex, so turning the head moves the whole
    // set sideways with the chin.
    const qreal ex = cx + 0.7 * s;
    const QColor tratti = Misto(c.carne, c.inchiostro, 0.75);
    t.punto({ex - 1.9, occhiY}, 0.62, c.inchiostro);
    t.punto({ex + 1.9, occhiY}, 0.62, c.inchiostro);
    const QColor sopracc = Ombra(h.capelli, 0.4);
    t.linea(QPointF(ex - 2.9, occhiY - 1.3), QPointF(ex - 1.0, occhiY - 1.6), sopracc, 0.5);
    t.linea(QPointF(ex + 1.0, occhiY - 1.6), QPointF(ex + 2.9, occhiY - 1.3), sopracc, 0.5);
    // With sguardo 0 every x is ex, so the nose is a straight vertical stroke. With sguardo −1 its
    // tip at 0.36a juts 0.9 to the left, towards the look.
    QPainterPath naso;
    naso.moveTo(ex + 0.2 * s, occhiY + 0.2);
    naso.lineTo(ex + 0.9 * s, cy + a * 0.36);
    naso.lineTo(ex - 0.1 * s, cy + a * 0.42);
    t.linea(naso, tratti, 0.5);
    const qreal boccaY = cy + a * 0.62;
    // The moustache is two strokes that spread down and out 2.4 from the mouth's centre. It is
    // drawn before the mouth line, so the lips stay on top.
    if (h.baffi) {
        t.linea(QPointF(ex, boccaY - 0.5), QPointF(ex - 2.4, boccaY + 0.5), colBarba, 0.9);
        t.linea(QPointF(ex, boccaY - 0.5), QPointF(ex + 2.4, boccaY + 0.5), colBarba, 0.9);
    }
    t.linea(QPointF(ex - 1.0, boccaY + 0.2), QPointF(ex + 1.0, boccaY + 0.2),
            Misto(c.rosso, c.carne, 0.25), 0.7);
    // Rosy cheeks appear only on beardless faces; the alpha of 0.55 lets the flesh colour show
    // through them.
    if (!h.barba) {
        QColor rosa = Misto(c.carne, c.rosso, 0.35);
        rosa.setAlphaF(0.55f);
        t.punto({ex - 2.5, cy + a * 0.35}, 1.0, rosa);
        t.punto({ex + 2.5, cy + a * 0.35}, 1.0, rosa);
    }
}

// The profile uses only centro, alto, largo, capelli, barba and colBarba. chioma, sguardo, baffi
// and femminile play no part, and it always faces left, with the nose tip 1.7 beyond the left
// half-width.
void VisoProfilo(Tela& t, const Testa& h) {
    const Colori& c = t.c;
    const qreal cx = h.centro.x(), cy = h.centro.y();
    const qreal a = h.alto / 2, l = h.largo / 2;
    QPainterPath v;
    v.moveTo(cx - l * 0.55, cy - a);
    v.cubicTo(cx - l * 0.9, cy - a * 0.8, cx - l, cy - a * 0.4, cx - l * 0.95, cy - a * 0.15);
    v.lineTo(cx - l - 1.7, cy + a * 0.25);           // nose tip
    v.lineTo(cx - l - 0.2, cy + a * 0.36);
    v.lineTo(cx - l - 0.5, cy + a * 0.5);            // lips
    v.lineTo(cx - l - 0.1, cy + a * 0.62);
    v.cubicTo(cx - l - 0.4, cy + a * 0.8, cx - l * 0.7, cy + a, cx - l * 0.2, cy + a);
    v.cubicTo(cx + l * 0.3, cy + a, cx + l * 0.5, cy + a * 0.7, cx + l * 0.6, cy + a * 0.5);
    v.cubicTo(cx + l * 1.1, cy + a * 0.2, cx + l * 1.1, cy - a * 0.7, cx + l * 0.4, cy - a);
    v.cubicTo(cx + l * 0.1, cy - a * 1.1, cx - l * 0.3, cy - a * 1.05, cx - l * 0.55, cy - a);
    v.closeSubpath();
    t.forma(v, c.carne, 0.7);
    const QColor colBarba = h.colBarba.isValid() ? h.colBarba : h.capelli;
    // The profile beard runs from under the ear down to a point 2.6 below the chin and forward to
    // the lip line. The stroke at 0.44a to 0.5a stands in for a moustache.
    if (h.barba) {
        QPainterPath b;
        b.moveTo(cx + l * 0.5, cy - a * 0.05);
        b.cubicTo(cx + l * 0.6, cy + a * 0.6, cx + l * 0.2, cy + a * 1.0, cx - l * 0.2, cy + a + 2.6);
        b.cubicTo(cx - l * 0.6, cy + a + 1.2, cx - l - 0.6, cy + a * 0.9, cx - l - 0.3, cy + a * 0.64);
        b.cubicTo(cx - l * 0.6, cy + a * 0.66, cx - l * 0.2, cy + a * 0.4, cx + l * 0.5, cy - a * 0.05);
        b.closeSubpath();
        t.forma(b, colBarba, 0.6);
        t.linea(QPointF(cx - l - 0.2, cy + a * 0.44), QPointF(cx - l * 0.3, cy + a * 0.5), colBarba, 0.8);
    }
    // Hair over the back of the head.
    QPainterPath cap;
    // The hair covers the back and top of the skull and stops at −0.75l, ahead of the eye at
    // −0.45l. This leaves the eye, brow and mouth on bare skin.
    cap.moveTo(cx - l * 0.75, cy - a * 0.55);
    cap.cubicTo(cx - l * 0.6, cy - a - 1.6, cx + l * 0.8, cy - a - 1.8, cx + l + 1.0, cy - a * 0.3);
    cap.cubicTo(cx + l + 1.4, cy + a * 0.3, cx + l + 0.8, cy + a * 0.7, cx + l * 0.5, cy + a * 0.75);
    cap.cubicTo(cx + l * 0.4, cy + a * 0.3, cx + l * 0.1, cy - a * 0.2, cx - l * 0.1, cy - a * 0.45);
    cap.cubicTo(cx - l * 0.3, cy - a * 0.55, cx - l * 0.5, cy - a * 0.5, cx - l * 0.75, cy - a * 0.55);
    cap.closeSubpath();
    t.forma(cap, h.capelli, 0.6);
    t.punto({cx - l * 0.45, cy - a * 0.05}, 0.62, c.inchiostro);
    t.linea(QPointF(cx - l * 0.75, cy - a * 0.3), QPointF(cx - l * 0.15, cy - a * 0.32),
            Ombra(h.capelli, 0.4), 0.5);
    t.linea(QPointF(cx - l - 0.3, cy + a * 0.56), QPointF(cx - l * 0.55, cy + a * 0.56),
            Misto(c.rosso, c.carne, 0.25), 0.6);
}

void Corona(Tela& t, const Testa& h, const QColor& oro, const QColor& gemme, qreal alta) {
    // Shifted like Calotta's peak so the crown sits over the hair. base is 0.4 inside the top of
    // the oval. With alto 11.5 and the default alta 6, base is cy − 5.35 and the middle point
    // reaches cy − 12.15.
    const qreal cx = h.centro.x() + 0.3 * h.sguardo;
    const qreal base = h.centro.y() - h.alto / 2 + 0.4;
    const qreal l = h.largo / 2 + 1.0;
    QPainterPath c;
    // The crown has three points, at the outer corners and the middle, with dips to 0.45 × alta
    // between them. It is 1 wider than the head on each side.
    c.moveTo(cx - l, base + 0.8);
    c.lineTo(cx - l - 0.6, base - alta);
    c.lineTo(cx - l * 0.5, base - alta * 0.45);
    c.lineTo(cx, base - alta - 0.8);
    c.lineTo(cx + l * 0.5, base - alta * 0.45);
    c.lineTo(cx + l + 0.6, base - alta);
    c.lineTo(cx + l, base + 0.8);
    c.closeSubpath();
    t.forma(c, oro, 0.65);
    QPainterPath fascia;
    // The band and its three gems are drawn over the lower crown, and a ball caps each of the
    // three points.
    fascia.addRect(cx - l - 0.2, base - 1.6, 2 * l + 0.4, 2.4);
    t.forma(fascia, oro, 0.6);
    t.punto({cx, base - 0.4}, 0.75, gemme);
    t.punto({cx - l * 0.6, base - 0.4}, 0.6, gemme);
    t.punto({cx + l * 0.6, base - 0.4}, 0.6, gemme);
    t.cerchio({cx - l - 0.6, base - alta}, 0.8, oro, 0.45);
    t.cerchio({cx, base - alta - 0.8}, 0.9, oro, 0.45);
    t.cerchio({cx + l + 0.6, base - alta}, 0.8, oro, 0.45);
}

void Berretto(Tela& t, const Testa& h, const QColor& colore, const QColor& piuma, int verso) {
    const qreal cx = h.centro.x(), cy = h.centro.y();
    const qreal a = h.alto / 2, l = h.largo / 2;
    // verso is not taken from h.sguardo, so the caller must pass the sign that sends the feather
    // away from the face. With the default −1 the feather reaches 10 to the right of the centre,
    // opposite a face turned left.
    const qreal v = verso;
    // The feather sweeps back, away from where the face looks.
    QPainterPath p;
    p.moveTo(cx - v * 1.0, cy - a - 1.4);
    p.cubicTo(cx - v * 4.0, cy - a - 7.0, cx - v * 9.0, cy - a - 6.0, cx - v * 10.0, cy - a - 2.0);
    p.cubicTo(cx - v * 7.6, cy - a - 4.0, cx - v * 4.8, cy - a - 3.6, cx - v * 2.6, cy - a - 0.6);
    p.closeSubpath();
    // The feather is drawn first so the cap covers its root. The cap itself is symmetric and does
    // not depend on verso.
    t.forma(p, piuma, 0.55);
    QPainterPath b;
    b.moveTo(cx - l - 1.4, cy - a * 0.45);
    b.cubicTo(cx - l - 1.6, cy - a - 3.6, cx + l + 1.6, cy - a - 3.8, cx + l + 1.6, cy - a * 0.5);
    b.cubicTo(cx + l * 0.4, cy - a * 0.75, cx - l * 0.4, cy - a * 0.75, cx - l - 1.4, cy - a * 0.45);
    b.closeSubpath();
    t.forma(b, colore, 0.65);
    t.linea(QPointF(cx - l - 1.0, cy - a * 0.62), QPointF(cx + l + 1.2, cy - a * 0.66),
            Misto(colore, QColor(255, 255, 255), 0.35), 0.6);
}

void Elmo(Tela& t, const Testa& h, const QColor& metallo, const QColor& cresta) {
    const qreal cx = h.centro.x(), cy = h.centro.y();
    const qreal a = h.alto / 2, l = h.largo / 2;
    QPainterPath pennacchio;
    // The plume always sweeps to the right, whatever sguardo is.
    pennacchio.moveTo(cx, cy - a - 3.0);
    pennacchio.cubicTo(cx + 3, cy - a - 9, cx + 9, cy - a - 8, cx + 11, cy - a - 3);
    pennacchio.cubicTo(cx + 8, cy - a - 5, cx + 5, cy - a - 4.5, cx + 2.2, cy - a - 1.4);
    pennacchio.closeSubpath();
    t.forma(pennacchio, cresta, 0.55);
    QPainterPath e;
    // The outline is a dome that comes down to 0.45a on both sides, with cheek guards 1.8 wide.
    // Between the guards the face is left open below −0.42a.
    e.moveTo(cx - l - 1.2, cy - a * 0.1);
    e.cubicTo(cx - l - 1.6, cy - a - 4.2, cx + l + 1.6, cy - a - 4.2, cx + l + 1.2, cy - a * 0.1);
    e.lineTo(cx + l + 1.2, cy + a * 0.45);
    e.lineTo(cx + l - 0.6, cy + a * 0.45);
    e.lineTo(cx + l - 0.6, cy - a * 0.42);
    e.lineTo(cx - l + 0.6, cy - a * 0.42);
    e.lineTo(cx - l + 0.6, cy + a * 0.45);
    e.lineTo(cx - l - 1.2, cy + a * 0.45);
    e.closeSubpath();
    t.forma(e, metallo, 0.65);
    // A darker ridge runs down the middle and a brow line crosses at −0.55a.
    t.linea(QPointF(cx, cy - a - 2.6), QPointF(cx, cy - a * 0.45), Misto(metallo, QColor(0, 0, 0), 0.3), 0.6);
    t.linea(QPointF(cx - l - 1.0, cy - a * 0.55), QPointF(cx + l + 1.0, cy - a * 0.55),
            Misto(metallo, QColor(0, 0, 0), 0.3), 0.6);
}

void Turbante(Tela& t, const Testa& h, const QColor& colore, const QColor& gemma) {
    const qreal cx = h.centro.x(), cy = h.centro.y();
    const qreal a = h.alto / 2, l = h.largo / 2;
    QPainterPath tb;
    // The turban is 1.6 wider than the head on each side and rises about 5.4 above the top of the
    // oval. Two diagonal fold lines cross it, and a jewel sits just above the forehead.
    tb.moveTo(cx - l - 1.6, cy - a * 0.3);
    tb.cubicTo(cx - l - 3.0, cy - a - 5.4, cx + l + 3.0, cy - a - 5.4, cx + l + 1.6, cy - a * 0.3);
    tb.cubicTo(cx + l * 0.4, cy - a * 0.6, cx - l * 0.4, cy - a * 0.6, cx - l - 1.6, cy - a * 0.3);
    tb.closeSubpath();
    t.forma(tb, colore, 0.65);
    const QColor piega = Misto(colore, QColor(0, 0, 0), 0.28);
    t.linea(QPointF(cx - l - 1.2, cy - a * 0.75), QPointF(cx + l + 0.8, cy - a - 2.8), piega, 0.5);
    t.linea(QPointF(cx - l - 0.4, cy - a - 1.6), QPointF(cx + l + 1.4, cy - a * 0.9), piega, 0.5);
    t.cerchio({cx, cy - a - 1.0}, 1.1, gemma, 0.45);
}

void Cappellone(Tela& t, const Testa& h, const QColor& colore, const QColor& nastro) {
    const qreal cx = h.centro.x(), cy = h.centro.y();
    const qreal a = h.alto / 2, l = h.largo / 2;
    QPainterPath cup;
    // The crown is closed by a straight chord at −0.6a, and a 1.3-wide ribbon line is drawn across
    // it.
    cup.moveTo(cx - l + 0.2, cy - a * 0.6);
    cup.cubicTo(cx - l, cy - a - 5.0, cx + l, cy - a - 5.0, cx + l - 0.2, cy - a * 0.6);
    cup.closeSubpath();
    t.forma(cup, colore, 0.6);
    QPainterPath fascia;
    fascia.moveTo(cx - l + 0.3, cy - a * 0.8);
    fascia.lineTo(cx + l - 0.3, cy - a * 0.8);
    t.linea(fascia, nastro, 1.3);
    QPainterPath falda;
    // The brim reaches 5 beyond the head on each side. It is drawn last so it overlaps the crown's
    // lower edge.
    falda.moveTo(cx - l - 5.0, cy - a * 0.35);
    falda.cubicTo(cx - l, cy - a * 0.9, cx + l, cy - a * 0.9, cx + l + 5.0, cy - a * 0.35);
    falda.cubicTo(cx + l, cy - a * 0.45, cx - l, cy - a * 0.45, cx - l - 5.0, cy - a * 0.35);
    falda.closeSubpath();
    t.forma(falda, colore, 0.6);
}

void Mano(Tela& t, QPointF centro, qreal r) { t.cerchio(centro, r, t.c.carne, 0.6); }

// The leaf is built lying along +x from its stalk end at the origin. It is widest, about 1.1 to
// 1.3 times half the larghezza, near 0.25 to 0.7 of its length.
QPainterPath Foglia(QPointF base, qreal gradi, qreal lunghezza, qreal larghezza) {
    QPainterPath f;
    const qreal L = lunghezza, w = larghezza / 2;
    f.moveTo(0, 0);
    f.cubicTo(L * 0.25, -w * 1.3, L * 0.7, -w * 1.1, L, 0);
    f.cubicTo(L * 0.7, w * 1.1, L * 0.25, w * 1.3, 0, 0);
    f.closeSubpath();
    // Because QTransform applies its last-added step first, the leaf is rotated about its stalk
    // end and then moved to base. With gradi 90 it points straight down on screen.
    QTransform m;
    m.translate(base.x(), base.y());
    m.rotate(gradi);
    return m.map(f);
}

void Cherubino(Tela& t, QPointF centro, qreal scala, const QColor& ali, const QColor& capelli) {
    // Everything below is given around (0, 0); centro and scala are handed to Trasformato for the
    // rest of this scope.
    Trasformato g(t.p, centro, 0, scala);
    const QColor penna = Misto(ali, QColor(0, 0, 0), 0.25);
    // Both wings share one outline, with x multiplied by lato to mirror it. Each spans from 3 to
    // 14.5 out from the centre, with a ragged lower edge of feather tips and three feather lines.
    for (int lato : {-1, 1}) {
        QPainterPath ala;
        ala.moveTo(lato * 3.0, 0.5);
        ala.cubicTo(lato * 6.0, -5.0, lato * 12.0, -6.0, lato * 14.5, -3.5);
        ala.lineTo(lato * 12.5, -1.8);
        ala.lineTo(lato * 13.4, 0.2);
        ala.lineTo(lato * 10.8, 0.8);
        ala.lineTo(lato * 11.2, 2.8);
        ala.lineTo(lato * 8.4, 2.8);
        ala.lineTo(lato * 8.0, 4.6);
        ala.cubicTo(lato * 6.0, 4.4, lato * 4.0, 3.6, lato * 3.0, 2.6);
        ala.closeSubpath();
        t.forma(ala, ali, 0.6);
        t.linea(QPointF(lato * 5.0, 0.0), QPointF(lato * 12.5, -1.8), penna, 0.45);
        t.linea(QPointF(lato * 5.0, 1.4), QPointF(lato * 10.8, 0.8), penna, 0.45);
        t.linea(QPointF(lato * 4.8, 2.6), QPointF(lato * 8.4, 2.8), penna, 0.45);
    }
    // The head is 8 tall and 7.6 wide, looks straight ahead, has curly hair and is femminile. It
    // is drawn after the wings, so its 3.8 half-width covers their inner ends at ±3.
    Testa h;
    h.centro = {0, 0};
    h.alto = 8.0;
    h.largo = 7.6;
    h.sguardo = 0;
    h.capelli = capelli;
    h.chioma = Testa::Riccia;
    h.femminile = true;
    Viso(t, h);
}

} // namespace arte
