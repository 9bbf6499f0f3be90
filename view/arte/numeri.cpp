// SPDX-License-Identifier: MIT
// Number cards (2 to 7): where the signs go, which way long signs point in each style, and
// the small ornaments each regional pattern adds to a few cards.
#include "parti.h"

#include <QtMath>

#include <vector>

namespace arte {

namespace {

// Column centres on the 65-wide face: ColC is its middle, and ColL and ColR lie 17.5 either side
// of it. Mezzo is the middle of the 123-high face.
constexpr qreal ColL = 15.0;
constexpr qreal ColC = 32.5;
constexpr qreal ColR = 50.0;
constexpr qreal Mezzo = 61.5;

struct Posto {
    qreal x;
    qreal y;
};

// The printed number of a rank: valore 0..3 are 4..7, 8 and 9 are the due and the tre.
int Numero(int valore) { return valore <= 3 ? valore + 4 : valore - 6; }

// Round-sign spots for n = 2 to 7. Each layout is symmetric top to bottom about Mezzo, since 30 +
// 93, 22 + 101 and 24 + 99 all make 123. Any n not listed gets the seven.
std::vector<Posto> PostiTondi(int n) {
    switch (n) {
    case 2: return {{ColC, 30}, {ColC, 93}};
    case 3: return {{ColC, 22}, {ColC, Mezzo}, {ColC, 101}};
    case 4: return {{ColL, 30}, {ColR, 30}, {ColL, 93}, {ColR, 93}};
    case 5: return {{ColL, 30}, {ColR, 30}, {ColL, 93}, {ColR, 93}, {ColC, Mezzo}};
    case 6: return {{ColL, 24}, {ColR, 24}, {ColL, Mezzo}, {ColR, Mezzo}, {ColL, 99}, {ColR, 99}};
    default:
        // The seventh sign sits halfway between the top row and the middle one: (24 + 61.5) / 2 =
        // 42.75.
        return {{ColL, 24}, {ColR, 24},   {ColL, Mezzo}, {ColR, Mezzo},
                {ColL, 99}, {ColR, 99}, {ColC, 42.75}};
    }
}

// Long signs on the 4 to 7 stand upright: centre and length.
struct PostoLungo {
    qreal x;
    qreal y;
    qreal lunghezza;
};

// Only n from 4 to 7 reach here, since NumeroLungo sends 2 and 3 to CrociLunghe. The 4 and 5 use
// signs 48 long, and the 6 and 7 shorter ones of 34 on three rows.
std::vector<PostoLungo> PostiLunghi(int n) {
    switch (n) {
    case 4: return {{ColL, 32, 48}, {ColR, 32, 48}, {ColL, 91, 48}, {ColR, 91, 48}};
    case 5:
        return {{ColL, 32, 48}, {ColR, 32, 48}, {ColL, 91, 48}, {ColR, 91, 48}, {ColC, Mezzo, 48}};
    case 6:
        return {{ColL, 22, 34},    {ColR, 22, 34},  {ColL, Mezzo, 34},
                {ColR, Mezzo, 34}, {ColL, 101, 34}, {ColR, 101, 34}};
    default:
        return {{ColL, 22, 34},    {ColR, 22, 34},  {ColL, Mezzo, 34}, {ColR, Mezzo, 34},
                {ColL, 101, 34}, {ColR, 101, 34}, {ColC, 42, 34}};
    }
}

// Which way a long sign points: 0 up, 180 down.
qreal Verso(int stile, const PostoLungo& q) {
    // Centre signs always point up, whatever the style; the switch turns only the side columns.
    if (q.x == ColC)
        return 0;
    switch (stile) {
    case 1:
        // Mirrored about the middle, so the handles face the centre; on the middle row the left
        // sign points up and the right one down.
        if (q.y < Mezzo)
            return 0;
        if (q.y > Mezzo)
            return 180;
        return q.x == ColL ? 0 : 180;
    case 2:
        // Style 2 points by column alone: the left column points up and the right column down on
        // every row.
        return q.x == ColL ? 0 : 180;
    default:
        // Any other style, the Siciliane included, keeps every long sign upright.
        return 0;
    }
}

// ---- ornaments of the Piacentine ---------------------------------------------------------

void ScudoPiacentino(Tela& t) {
    const Colori& c = t.c;
    // The shield is centred on the card's middle and reaches 5 right of ColC and 6.5 above and
    // below. Intersecting it with the 6 x 14 rectangle starting at ColC picks out its right half,
    // which turns red over the white.
    const QPainterPath scudo =
        Simmetrico("M 0 -6.5 L 5 -6.5 L 5 -1 C 5 2.8 2.6 5.2 0 6.5", 0).translated(ColC, Mezzo);
    t.riempi(scudo, c.bianco);
    QPainterPath destra;
    destra.addRect(ColC, Mezzo - 7, 6, 14);
    t.riempi(scudo.intersected(destra), c.rosso);
    t.p.setBrush(Qt::NoBrush);
    // The gold band is stroked first, so the thinner strokes that follow lie on top of it.
    t.p.setPen(QPen(c.oro, 2.2));
    t.p.drawPath(scudo);
    t.forma(scudo, Qt::transparent, 0.7);
    t.p.setPen(QPen(c.inchiostro, 0.5));
    t.p.setBrush(Qt::NoBrush);
    t.p.drawPath(Simmetrico("M 0 -5.1 L 3.9 -5.1 L 3.9 -1 C 3.9 2 2 4 0 5.1", 0)
                     .translated(ColC, Mezzo));
}

// A vine climbing the centre sword of the 5 di spade. Drawn in two passes so it winds: the
// back loops under the blade, the front ones over it.
void VitePiacentina(Tela& t, int passo) {
    const Colori& c = t.c;
    // The vine spans y 40 to 82 in three turns, so alto = 14 and each half-turn covers 7. Segment
    // k runs from ya = 82 - 7k up to yb = ya - 7, crossing from one side of the blade to the
    // other.
    const qreal y0 = 40, y1 = 82, amp = 5.0;
    const int giri = 3;
    const qreal alto = (y1 - y0) / giri;
    for (int k = 0; k < giri * 2; ++k) {
        const bool davanti = (k % 2 == 0);
        // Even segments (front) are drawn only in pass 1 and odd ones (back) only in pass 0.
        // NumeroLungo calls pass 0 before the sword and pass 1 after it.
        if (davanti != (passo == 1))
            continue;
        const qreal ya = y1 - k * alto / 2;
        const qreal yb = ya - alto / 2;
        // lato flips the direction of each crossing, so consecutive segments join: segment 0 goes
        // from x 27.5 to 37.5, and segment 1 from 37.5 back to 27.5.
        const qreal lato = davanti ? 1 : -1;
        QPainterPath tralcio;
        tralcio.moveTo(ColC - lato * amp, ya);
        tralcio.cubicTo(ColC - lato * amp * 0.2, ya - 1, ColC + lato * amp * 0.2, yb + 1,
                        ColC + lato * amp, yb);
        t.tubo(tralcio, 1.1, c.verde, 0.45);
    }
    if (passo == 1) {
        const QPainterPath foglia = Tracciato("M 0 0 C 1.4 -2.2 4.4 -2.6 5.6 -0.4 C 3.8 1.4 1.6 1.4 0 0 Z");
        // There are seven leaves, one at each segment end from y 82 up to 40. Each sits on the
        // side where that end lies and is mirrored there by scale(lato, 1).
        for (int k = 0; k <= giri * 2; ++k) {
            const qreal y = y1 - k * alto / 2;
            const qreal lato = (k % 2 == 0) ? -1 : 1;
            QTransform m;
            m.translate(ColC + lato * amp, y);
            m.scale(lato, 1);
            m.rotate(-20);
            t.forma(m.map(foglia), c.verde, 0.5);
        }
        // Two tendrils curl off the stem's ends at the bottom (82) and the top (40) of the blade.
        t.linea("M 32.5 82 C 36 86 38 88 37 91", c.verde, 0.8);
        t.linea("M 32.5 40 C 29 36 27 34 28.5 31.5", c.verde, 0.8);
    }
}

// ---- ornaments of the Napoletane ---------------------------------------------------------

// The red bow tied where the swords cross.
void Fiocco(Tela& t, QPointF centro) {
    const Colori& c = t.c;
    Trasformato g(t.p, centro);
    // The bow's two tails and two loops are mirror pairs about x = 0, with the knot drawn last
    // over the point where they meet.
    t.forma("M -1 1 L -4.8 9.6 L -2.8 8.6 L -1.8 10.6 L 0.6 1.6 Z", c.rosso, 0.6);
    t.forma("M 1 1 L 4.8 9.6 L 2.8 8.6 L 1.8 10.6 L -0.6 1.6 Z", c.rosso, 0.6);
    t.forma("M -1.5 -0.6 C -4 -4.6 -8.6 -4.2 -8.2 -0.6 C -7.8 2.6 -3.8 2 -1.5 0.8 Z", c.rosso, 0.6);
    t.forma("M 1.5 -0.6 C 4 -4.6 8.6 -4.2 8.2 -0.6 C 7.8 2.6 3.8 2 1.5 0.8 Z", c.rosso, 0.6);
    t.linea("M -2.6 -0.2 C -4 -1.6 -5.4 -1.8 -6.6 -0.8", Misto(c.rosso, c.inchiostro, 0.45), 0.6);
    t.linea("M 2.6 -0.2 C 4 -1.6 5.4 -1.8 6.6 -0.8", Misto(c.rosso, c.inchiostro, 0.45), 0.6);
    t.ellisse({0, 0}, 2.0, 1.8, c.rosso, 0.6);
}

void FioreCinquePetali(Tela& t, QPointF centro, qreal r, const QColor& petali, const QColor& cuore) {
    Trasformato g(t.p, centro);
    const QPainterPath petalo = Tracciato("M 0 0 C -1.0 -0.6 -1.3 -2.6 0 -3.5 C 1.3 -2.6 1.0 -0.6 0 0 Z");
    for (int k = 0; k < 5; ++k) {
        QTransform m;
        // The petal's tip is 3.5 from its base, so scaling by r / 3.5 makes each petal exactly r
        // long. Five turns of 72 degrees close the circle.
        m.rotate(72.0 * k);
        m.scale(r / 3.5, r / 3.5);
        t.forma(m.map(petalo), petali, 0.45);
    }
    t.cerchio({0, 0}, r * 0.3, cuore, 0.4);
}

// Three small yellow flowers on a sprig, between the four swords.
void FioriNapoletani(Tela& t) {
    const Colori& c = t.c;
    t.linea("M 32.5 47 C 31.5 54 33.5 60 32.5 76", c.verde, 1.0);
    const QPainterPath foglia = Tracciato("M 0 0 C 1.2 -1.8 3.6 -2.2 4.8 -0.4 C 3.2 1 1.2 1 0 0 Z");
    const Posto foglie[4] = {{32.2, 53}, {32.9, 58.5}, {32.5, 66}, {32.7, 71}};
    for (int k = 0; k < 4; ++k) {
        QTransform m;
        m.translate(foglie[k].x, foglie[k].y);
        // Leaves alternate sides along the stem: even k are mirrored by scale(-1, 1) and point
        // left, odd k point right.
        m.scale(k % 2 == 0 ? -1 : 1, 1);
        m.rotate(-25);
        t.forma(m.map(foglia), c.verde, 0.45);
    }
    // The three flowers are 16.5 apart, with the middle one on the card's centre at 61.5.
    FioreCinquePetali(t, {32.5, 45}, 3.5, c.oro, c.rosso);
    FioreCinquePetali(t, {32.5, 61.5}, 3.5, c.oro, c.rosso);
    FioreCinquePetali(t, {32.5, 78}, 3.5, c.oro, c.rosso);
}

// A small country scene: a piper and a fox, below the shortened centre sword of the 5.
void VignettaPiffero(Tela& t) {
    const Colori& c = t.c;
    // The scene sits at y 92, under the centre sword that NumeroLungo shortens to 34 and raises to
    // 45 for this card.
    Trasformato g(t.p, {32.5, 92});
    // Ground line.
    t.linea("M -10.5 8.4 C -4 7.6 4 8.8 10.5 8.0", c.verde, 1.2);
    // The piper, standing, playing to the right.
    t.tubo("M -5.8 3 L -6.4 7.8", 1.3, c.azzurro, 0.4);
    t.tubo("M -4.2 3 L -3.6 7.8", 1.3, c.azzurro, 0.4);
    t.forma("M -7.6 -3.4 L -2.6 -3.4 L -2.2 3.6 L -8 3.6 Z", c.rosso, 0.5);
    t.cerchio({-5.0, -5.6}, 2.2, c.carne, 0.5);
    t.forma("M -7.4 -6.4 C -7.2 -8.4 -2.8 -8.6 -2.6 -6.6 Z", c.marrone, 0.4);
    t.linea(QPointF(-3.4, -4.8), QPointF(1.4, -2.2), c.inchiostro, 0.8);
    t.tubo("M -3 -2.6 L -1 -3.4", 1.0, c.rosso, 0.35);
    // The fox, sitting, tail curled, head turned to the music.
    t.forma("M 2.6 7.6 C 2.2 4.6 3.2 1.6 5 0.6 L 4.2 -2.4 L 5.6 -1.2 L 6.6 -2.6 L 6.8 -0.4 "
            "C 8.4 1.4 8.8 4.6 8.6 7.6 Z",
            c.arancio, 0.5);
    t.forma("M 8.4 7.4 C 11.4 6.8 11.6 3.2 9.8 2.4 C 10.4 4.4 10 6 7.8 6.4 Z", c.arancio, 0.45);
    t.punto({9.9, 2.9}, 0.7, c.bianco);
    t.punto({4.7, 0.4}, 0.35, c.inchiostro);
}

// The grotesque moustached mask over the crossing of the 3 di bastoni.
void Mascherone(Tela& t) {
    const Colori& c = t.c;
    // Centred on the crossing point. CrociLunghe draws it after the three clubs, so the mask
    // covers the crossing.
    Trasformato g(t.p, {ColC, Mezzo});
    t.ellisse({0, 0}, 8, 7, c.arancio, 0.8);
    t.forma("M -8 -1.8 C -8.4 -6.6 -4 -8.4 0 -8.2 C 4 -8.4 8.4 -6.6 8 -1.8 "
            "C 6.4 -4.6 3.6 -5.2 0 -5 C -3.6 -5.2 -6.4 -4.6 -8 -1.8 Z",
            c.rosso, 0.6);
    // Heavy brows and round eyes.
    t.linea("M -5.6 -3 Q -3.6 -4.4 -1.4 -3", c.inchiostro, 0.9);
    t.linea("M 5.6 -3 Q 3.6 -4.4 1.4 -3", c.inchiostro, 0.9);
    t.cerchio({-3.4, -1.4}, 1.2, c.bianco, 0.5);
    t.cerchio({3.4, -1.4}, 1.2, c.bianco, 0.5);
    t.punto({-3.2, -1.3}, 0.55, c.inchiostro);
    t.punto({3.2, -1.3}, 0.55, c.inchiostro);
    // A bulbous nose.
    t.forma("M -0.8 -2.6 C -1.4 0 -2.6 1 -1.6 1.8 C -0.8 2.4 0.8 2.4 1.6 1.8 C 2.6 1 1.4 0 0.8 -2.6 Z",
            c.rosso, 0.55);
    // The huge curled moustache.
    t.forma("M 0 2.4 C -3 1.6 -6 2.4 -8.6 1 C -11 -0.2 -11.2 -3 -9.4 -3.2 C -8.2 -3.4 -8 -1.8 -9.2 -1.6 "
            "C -8.6 0.2 -5.8 0.8 -3.4 0.6 C -1.6 0.6 -0.6 1.4 0 1.8 "
            "C 0.6 1.4 1.6 0.6 3.4 0.6 C 5.8 0.8 8.6 0.2 9.2 -1.6 C 8 -1.8 8.2 -3.4 9.4 -3.2 "
            "C 11.2 -3 11 -0.2 8.6 1 C 6 2.4 3 1.6 0 2.4 Z",
            c.inchiostro, 0.4);
    t.linea("M -2.4 4.6 Q 0 5.8 2.4 4.6", c.rosso, 1.0);
}

// A round medallion with four little green-white-red pennants.
void MedaglioneBandiere(Tela& t) {
    const Colori& c = t.c;
    const QColor bandiera[3] = {c.verde, c.bianco, c.rosso};
    // Four staffs, one per quadrant: even k lean left (sx -1), and k 0 and 1 point up (sy -1).
    // Each runs from 2.5, 4 off the centre out to 5.5, 15.
    for (int k = 0; k < 4; ++k) {
        const qreal sx = (k % 2 == 0) ? -1 : 1;
        const qreal sy = (k < 2) ? -1 : 1;
        const QPointF piede(ColC + sx * 2.5, Mezzo + sy * 4.0);
        const QPointF cima(ColC + sx * 5.5, Mezzo + sy * 15.0);
        t.linea(piede, cima, c.marrone, 0.9);
        t.punto(cima, 0.7, c.oro);
        // The flag flies outwards from the staff's upper half.
        const qreal altoY = sy < 0 ? cima.y() + 0.6 : cima.y() - 4.2;
        for (int s = 0; s < 3; ++s) {
            QPainterPath striscia;
            const qreal x0 = cima.x() + sx * (0.6 + 1.6 * s);
            // std::min turns a leftward stripe into a rectangle of positive width. For k 0 the tip
            // is at x 27, the first stripe's x0 is 26.4, and its rectangle runs from 24.8 to 26.4,
            // so green lies nearest the staff.
            striscia.addRect(QRectF(std::min(x0, x0 + sx * 1.6), altoY, 1.6, 3.6));
            t.riempi(striscia, bandiera[s]);
        }
        QPainterPath contorno;
        const qreal x0 = cima.x() + sx * 0.6;
        contorno.addRect(QRectF(std::min(x0, x0 + sx * 4.8), altoY, 4.8, 3.6));
        t.forma(contorno, Qt::transparent, 0.45);
    }
    // The medallion comes last and covers the staff feet, which lie about 4.7 from the centre,
    // inside its 5.6 radius.
    t.cerchio({ColC, Mezzo}, 5.6, c.oro, 0.8);
    t.cerchio({ColC, Mezzo}, 3.8, c.rosso, 0.5);
    t.cerchio({ColC, Mezzo}, 1.6, c.oro, 0.4);
}

// ---- the small scenes of the Siciliane ---------------------------------------------------

void Uccellino(Tela& t, QPointF centro) {
    const Colori& c = t.c;
    Trasformato g(t.p, centro);
    t.linea("M -7 5.6 C -2 4.8 2 5.4 7 4.6", c.marrone, 1.0);
    // Parts go tail, body, wing, head, then beak, each overlapping the one before.
    t.forma("M 4.2 -0.6 L 8 -2.2 L 7.6 0.6 L 4.6 1.6 Z", c.azzurro, 0.45);
    t.forma("M -3.6 -2.2 C -1.6 -4.2 2.6 -3.2 4.6 -0.4 C 4.6 2.2 2.4 3.6 -0.6 3.2 "
            "C -2.6 2.8 -3.8 0.6 -3.6 -2.2 Z",
            c.azzurro, 0.5);
    t.forma("M -0.8 -1.6 C 1 -2.2 3 -1 3.6 0.8 C 1.6 1.6 -0.2 0.8 -0.8 -1.6 Z", c.verde, 0.4);
    t.cerchio({-3.6, -3.2}, 2.2, c.azzurro, 0.5);
    t.forma("M -5.6 -3.6 L -7.6 -2.8 L -5.6 -2.4 Z", c.oro, 0.35);
    t.forma("M -3.8 -0.4 C -3.4 1.8 -1.6 2.4 -0.2 2.6 C -1.6 1 -2.6 0.2 -3.8 -0.4 Z", c.rosso, 0);
    t.punto({-4.0, -3.6}, 0.45, c.inchiostro);
    t.linea(QPointF(-0.6, 3.2), QPointF(-1, 5.2), c.inchiostro, 0.45);
    t.linea(QPointF(0.8, 3.2), QPointF(0.6, 5.2), c.inchiostro, 0.45);
}

void VasoFiori(Tela& t, QPointF centro) {
    const Colori& c = t.c;
    Trasformato g(t.p, centro);
    // The stems start at the origin, and the vase and its red rim come last, so the rim band
    // covers where the stems meet.
    t.linea("M 0 0 L 0 -4.4", c.verde, 0.8);
    t.linea("M 0 0 C -1 -2 -2.6 -3 -3.6 -3.6", c.verde, 0.7);
    t.linea("M 0 0 C 1 -2 2.6 -3 3.6 -3.6", c.verde, 0.7);
    t.ellisse({-2.2, -1.2}, 1.4, 0.7, c.verde, 0.3);
    t.ellisse({2.2, -1.2}, 1.4, 0.7, c.verde, 0.3);
    t.cerchio({0, -5}, 1.7, c.rosso, 0.45);
    t.cerchio({-3.8, -4}, 1.4, c.oro, 0.45);
    t.cerchio({3.8, -4}, 1.4, c.azzurro, 0.45);
    t.punto({0, -5}, 0.6, c.oro);
    t.forma("M -4 0 L 4 0 L 3 6.6 L -3 6.6 Z", c.ocra, 0.55);
    t.forma("M -4.6 -0.6 L 4.6 -0.6 L 4.6 1.0 L -4.6 1.0 Z", c.rosso, 0.5);
}

void Figurina(Tela& t, QPointF centro) {
    const Colori& c = t.c;
    Trasformato g(t.p, centro);
    // A little drummer boy.
    t.tubo("M -1.2 2.6 L -1.8 6.6", 1.3, c.azzurro, 0.4);
    t.tubo("M 1.2 2.6 L 1.8 6.6", 1.3, c.azzurro, 0.4);
    t.forma("M -2.8 -3 L 2.8 -3 L 3.2 3.2 L -3.2 3.2 Z", c.verde, 0.5);
    t.cerchio({0, -5}, 2.1, c.carne, 0.45);
    t.forma("M -2.2 -5.8 C -2 -7.8 2 -7.8 2.2 -5.8 Z", c.rosso, 0.4);
    t.forma("M 2.8 -0.6 L 7.2 -0.6 L 7.2 2.6 L 2.8 2.6 Z", c.rosso, 0.45);
    t.linea(QPointF(2.8, 1), QPointF(7.2, 1), c.oro, 0.5);
    t.linea(QPointF(1.4, -4.6), QPointF(6.2, -2.2), c.marrone, 0.6);
    t.punto({-0.7, -5.2}, 0.35, c.inchiostro);
}

void Pesce(Tela& t, QPointF centro) {
    const Colori& c = t.c;
    Trasformato g(t.p, centro);
    // The tail fin goes first at the right, and the body, reaching 5.2, overlaps its root.
    t.forma("M 4.6 0 L 8 -3.4 L 7.4 0 L 8 3.4 Z", c.azzurro, 0.45);
    t.forma("M -7.6 0 C -5.4 -4 1.8 -4.6 5.2 0 C 1.8 4.6 -5.4 4 -7.6 0 Z", c.cielo, 0.55);
    t.forma("M -1.6 -2.8 L 1.6 -5 L 2.4 -2.6 Z", c.azzurro, 0.4);
    t.linea("M -4 -2.2 C -3.4 -0.8 -3.4 0.8 -4 2.2", c.azzurro, 0.5);
    t.linea("M -1 0.8 C 1 1.6 2.6 1 3.6 0.4", c.azzurro, 0.45);
    t.punto({-5.6, -0.6}, 0.6, c.inchiostro);
}

void Ruota(Tela& t, QPointF centro) {
    const Colori& c = t.c;
    Trasformato g(t.p, centro);
    t.cerchio({0, 0}, 6.0, c.ocra, 0.7);
    // The fondo-coloured disc of radius 4.4 hollows the ochre one into a 1.6-wide rim; the spokes
    // reach 4.6, just into it.
    t.cerchio({0, 0}, 4.4, c.fondo, 0.5);
    for (int k = 0; k < 8; ++k) {
        const qreal a = qDegreesToRadians(22.5 * k);
        t.linea(QPointF(0, 0), QPointF(4.6 * std::cos(a), 4.6 * std::sin(a)), c.rosso, 0.8);
    }
    t.cerchio({0, 0}, 1.5, c.azzurro, 0.45);
}

void Cane(Tela& t, QPointF centro) {
    const Colori& c = t.c;
    Trasformato g(t.p, centro);
    // The tail is stroked twice along the same path, ink 1.2 wide with ochre 0.6 over it, which
    // leaves a 0.3 dark edge on each side.
    t.linea("M 5.6 -1 C 7.4 -2.2 7.8 -4.2 7.2 -5.4", c.inchiostro, 1.2);
    t.linea("M 5.6 -1 C 7.4 -2.2 7.8 -4.2 7.2 -5.4", c.ocra, 0.6);
    t.tubo("M -4 2 L -4.6 6", 1.4, c.ocra, 0.4);
    t.tubo("M -2.2 2 L -1.8 6", 1.4, c.ocra, 0.4);
    t.tubo("M 3.4 2 L 3 6", 1.4, c.ocra, 0.4);
    t.tubo("M 5 1.6 L 5.6 6", 1.4, c.ocra, 0.4);
    t.forma("M -5 -1.6 C -2 -2.4 3 -2.4 5.8 -1.2 C 6.6 0.6 5.8 2.6 4.2 2.8 "
            "C 1 3 -2 3 -4.6 2.6 C -5.6 1.4 -5.8 0 -5 -1.6 Z",
            c.ocra, 0.5);
    t.forma("M -4.4 -1 C -5.2 -3.4 -6 -5 -7.6 -4.6 L -9 -3.4 L -8 -2.6 C -7 -2.4 -6 -1 -6 0 Z",
            c.ocra, 0.5);
    t.forma("M -5.6 -5.4 C -5.2 -6.6 -4.6 -6.4 -4.6 -5.2 L -5.4 -3.6 Z", Misto(c.ocra, c.inchiostro, 0.4), 0.35);
    t.punto({-6.9, -4.2}, 0.4, c.inchiostro);
    t.forma("M -3.8 -1.6 C -3 -0.4 -1.6 -0.2 -1 -1.4 Z", c.rosso, 0);
}

// ---- the layout ---------------------------------------------------------------------------

void CrociLunghe(Tela& t, int stile, int seme, int n) {
    // Only n 2 and 3 come here. Signs 96 long cross at the centre, tilted 20 degrees either way,
    // with an upright third for the 3.
    const QPointF centro(ColC, Mezzo);
    if (stile == 2 && seme == Bastoni && n == 3) {
        // The Neapolitan 3 di bastoni fans its clubs out under a grotesque mask.
        SegnoLungo(t, stile, seme, centro, 96, -30);
        SegnoLungo(t, stile, seme, centro, 96, 30);
        // The upright club is drawn last, so it lies over the two tilted ones.
        SegnoLungo(t, stile, seme, centro, 96, 0);
        Mascherone(t);
        return;
    }
    SegnoLungo(t, stile, seme, centro, 96, -20);
    SegnoLungo(t, stile, seme, centro, 96, 20);
    if (n == 3)
        SegnoLungo(t, stile, seme, centro, 96, 0);
    // Neapolitan swords get the bow on both the 2 and the 3, drawn after the swords so it sits
    // over the crossing.
    if (stile == 2 && seme == Spade)
        Fiocco(t, centro);
}

void NumeroLungo(Tela& t, int stile, int seme, int n) {
    if (n <= 3) {
        CrociLunghe(t, stile, seme, n);
        return;
    }
    for (const PostoLungo& q : PostiLunghi(n)) {
        // Works on a copy so the Neapolitan 5's change moves only this sign. Verso is given q
        // rather than posto, which makes no difference because centre signs always point up.
        PostoLungo posto = q;
        const bool centrale = (q.x == ColC);
        if (centrale && stile == 2 && seme == Spade && n == 5) {
            // Shortened and raised to make room for the little scene below it.
            posto.y = 45;
            posto.lunghezza = 34;
        }
        if (centrale && stile == 1 && seme == Spade && n == 5)
            VitePiacentina(t, 0);
        SegnoLungo(t, stile, seme, {posto.x, posto.y}, posto.lunghezza, Verso(stile, q));
        if (centrale && stile == 1 && seme == Spade && n == 5)
            VitePiacentina(t, 1);
    }
    // Scenes come after all the signs, so each is painted over them.
    if (stile == 2 && seme == Spade && n == 4)
        FioriNapoletani(t);
    if (stile == 2 && seme == Spade && n == 5)
        VignettaPiffero(t);
    if (stile == 3 && seme == Spade && n == 5)
        Figurina(t, {ColC, 21});
    if (stile == 3 && seme == Bastoni && n == 4)
        Pesce(t, {ColC, Mezzo});
    if (stile == 3 && seme == Spade && n == 6)
        Cane(t, {ColC, 80.25});
}

void NumeroTondo(Tela& t, int stile, int seme, int n) {
    // The 7 draws its signs at 0.9 of full size. The special Sicilian coins occur only on the 2, 3
    // and 5 and never take scala.
    const qreal scala = (n == 7) ? 0.9 : 1.0;
    const std::vector<Posto> posti = PostiTondi(n);
    for (std::size_t k = 0; k < posti.size(); ++k) {
        const Posto q = posti[k];
        // On the Sicilian denari, the 2 and 3 replace every coin with a special one. The 5
        // replaces only its fifth spot (k 4), the centre one at (ColC, Mezzo).
        if (stile == 3 && seme == Denari && (n == 2 || n == 3 || (n == 5 && k == 4))) {
            Trasformato g(t.p, {q.x, q.y});
            if (n == 2)
                DenaroTesta(t);
            else if (n == 3)
                DenaroTrinacria(t);
            else
                DenaroBiga(t);
            continue;
        }
        SegnoTondo(t, stile, seme, {q.x, q.y}, scala);
    }
    if (n == 4 && seme == Denari && stile == 1)
        ScudoPiacentino(t);
    if (n == 4 && seme == Denari && stile == 2)
        MedaglioneBandiere(t);
    if (stile == 3 && seme == Coppe && n == 4)
        Uccellino(t, {ColC, Mezzo});
    // Scenes on the round 6 sit at y 80.25, halfway between its middle row (61.5) and bottom row
    // (99).
    if (stile == 3 && seme == Coppe && n == 6)
        VasoFiori(t, {ColC, 80.25});
    if (stile == 3 && seme == Denari && n == 6)
        Ruota(t, {ColC, 80.25});
}

} // namespace

void CartaNumero(Tela& t, int stile, int valore, int seme) {
    // Converts the rank to its printed number, then picks the long or round layout by Lungo(seme);
    // for example, valore 9 gives n = 3.
    const int n = Numero(valore);
    if (Lungo(seme))
        NumeroLungo(t, stile, seme, n);
    else
        NumeroTondo(t, stile, seme, n);
}

} // namespace arte
