// SPDX-License-Identifier: MIT
// The Piacentine courts: double-ended half figures inside a thin black frame. The upper half
// is drawn once, cut at the midline, and drawn again turned half round for the lower half.
#include "corpi.h"
#include "parti.h"
#include "persone.h"

#include <QtMath>

namespace arte {

namespace {

// The vertical middle of the frame: 3.5 + 116 / 2 = 61.5. Each half figure is cut here.
constexpr qreal Mezzo = 61.5;

// The same shade helpers as the full figures use.
QColor Scuro(const QColor& c, qreal q = 0.3) { return Misto(c, QColor(0, 0, 0), q); }
QColor Chiaro(const QColor& c, qreal q = 0.5) { return Misto(c, QColor(255, 255, 255), q); }

// Bust of a standing man, cut at the waist by the midline.
QPainterPath BustoMezzo(qreal cx = 29, qreal largo = 0) {
    // The outline is symmetric about cx, and largo widens it (or narrows it when negative). The
    // bottom edge lies half a unit below Mezzo, so after the clip no gap opens at the midline.
    // With cx = 29 and largo = 0, the waist spans 15.6 to 42.4.
    const qreal l = largo;
    QPainterPath p;
    p.moveTo(cx - 3.4, 27.8);
    p.cubicTo(cx - 10 - l * 0.5, 28.2, cx - 15.6 - l, 29.4, cx - 16.4 - l, 33.6);
    p.cubicTo(cx - 16.6 - l, 42, cx - 14.8 - l * 0.6, 52, cx - 13.4 - l * 0.4, Mezzo + 0.5);
    p.lineTo(cx + 13.4 + l * 0.4, Mezzo + 0.5);
    p.cubicTo(cx + 14.8 + l * 0.6, 52, cx + 16.6 + l, 42, cx + 16.4 + l, 33.6);
    p.cubicTo(cx + 15.6 + l, 29.4, cx + 10 + l * 0.5, 28.2, cx + 3.4, 27.8);
    p.closeSubpath();
    return p;
}

void ColloMezzo(Tela& t, qreal cx = 29) {
    QPainterPath p;
    // The neck is 4.8 wide, centred on cx, and runs from y 24 to 29.4, under the face drawn later.
    p.addRect(cx - 2.4, 24, 4.8, 5.4);
    t.forma(p, t.c.carne, 0.65);
}

// A puffed, slashed sleeve head at the shoulder, as doublets had.
void Sbuffo(Tela& t, QPointF spalla, const QColor& manica, const QColor& fodera) {
    // The puff sits 0.6 below the shoulder point. Two slashes in the second colour run 1.3 to
    // either side of it.
    t.ellisse(spalla + QPointF(0, 0.6), 3.8, 4.4, manica, 0.75);
    t.linea(spalla + QPointF(-1.3, -2.6), spalla + QPointF(-1.3, 3.4), fodera, 0.9);
    t.linea(spalla + QPointF(1.3, -2.6), spalla + QPointF(1.3, 3.4), fodera, 0.9);
}

// Ermine: white with small black tails.
void Ermellino(Tela& t, qreal cx = 29) {
    const Colori& c = t.c;
    // The collar is drawn about x = 0 and moved to cx. The eight tails are four mirrored pairs.
    // Each tail is a 1.6-long stroke with a dot 1.1 above its centre.
    QPainterPath col = Tracciato("M -15 34.4 C -12 29.8 -6 27.6 -3 27.8 L 0 33 L 3 27.8 C 6 27.6 12 29.8 15 34.4 "
                                 "C 12 38.4 7 40 3 39.8 L 0 35.6 L -3 39.8 C -7 40 -12 38.4 -15 34.4 Z")
                           .translated(cx, 0);
    t.forma(col, c.bianco, 0.7);
    const QPointF code[8] = {{-11, 34}, {-7.4, 32.2}, {-6.4, 37.2}, {-2.4, 36.8},
                             {11, 34}, {7.4, 32.2}, {6.4, 37.2}, {2.4, 36.8}};
    for (const QPointF& q : code) {
        t.linea(QPointF(cx + q.x(), q.y() - 0.8), QPointF(cx + q.x(), q.y() + 0.8), c.inchiostro, 0.8);
        t.punto({cx + q.x(), q.y() - 1.1}, 0.45, c.inchiostro);
    }
}

// A mantle behind the shoulders, falling to the midline.
void MantelloMezzo(Tela& t, const QColor& colore, const QColor& fodera, qreal cx = 29) {
    // The mantle is 47.2 wide at the midline, running cx ± 23.6, and sits behind the bust drawn
    // after it. The two lining strips are mirrored about cx.
    QPainterPath m;
    m.moveTo(cx - 12, 30);
    m.cubicTo(cx - 18, 34, cx - 22, 46, cx - 23.6, Mezzo + 0.5);
    m.lineTo(cx + 23.6, Mezzo + 0.5);
    m.cubicTo(cx + 22, 46, cx + 18, 34, cx + 12, 30);
    m.closeSubpath();
    Panno(t, m, colore, {-3.0, 0});
    t.forma(QPainterPath(Tracciato("M -15.4 36 C -17.6 44 -19 52 -19.6 62 L -16.4 62 C -15.6 52 -14.6 44 -13.6 37 Z"))
                .translated(cx, 0),
            fodera, 0.55);
    t.forma(QPainterPath(Tracciato("M 15.4 36 C 17.6 44 19 52 19.6 62 L 16.4 62 C 15.6 52 14.6 44 13.6 37 Z"))
                .translated(cx, 0),
            fodera, 0.55);
}

// One flag sets both beard and moustache. Callers change alto, largo or baffi afterwards where
// needed.
Testa TestaUomo(QPointF centro, const QColor& capelli, bool barba) {
    Testa h;
    h.centro = centro;
    h.alto = 13.4;
    h.largo = 10.6;
    h.sguardo = -1;
    h.capelli = capelli;
    h.chioma = Testa::Corta;
    h.barba = barba;
    h.baffi = barba;
    return h;
}

// ---- fante --------------------------------------------------------------------------------

void FanteMezzo(Tela& t, int seme) {
    const Colori& c = t.c;
    // Only Spade gets a second doublet colour, so only the Spade fante is split down the middle.
    // bordo is oro in every case.
    QColor farsetto, farsetto2, maniche, berretto, bordo = c.oro;
    switch (seme) {
    case Bastoni: farsetto = c.verde; farsetto2 = c.verde; maniche = c.oro; berretto = c.rosso; break;
    case Coppe: farsetto = c.rosso; farsetto2 = c.rosso; maniche = c.azzurro; berretto = c.azzurro; break;
    case Denari: farsetto = c.azzurro; farsetto2 = c.azzurro; maniche = c.azzurro; berretto = c.rosso; break;
    default: farsetto = c.rosso; farsetto2 = c.verde; maniche = c.verde; berretto = c.oro; bordo = c.oro; break;
    }
    const QPainterPath busto = BustoMezzo();
    Panno(t, busto, farsetto);
    if (farsetto2 != farsetto) {
        // Parti-coloured doublet, split down the middle.
        QPainterPath destra;
        // The rectangle starts at x = 29, the bust's centre, so the intersection recolours exactly
        // the right half.
        destra.addRect(29, 20, 30, 45);
        Panno(t, busto.intersected(destra), farsetto2);
    }
    // Buttons, trim and a short white collar.
    t.linea(QPointF(29, 31), QPointF(29, 61), bordo, 1.2);
    for (int k = 0; k < 5; ++k)
        t.cerchio({29, 34.0 + 5.6 * k}, 0.9, bordo, 0.4);
    Bordura(t, Tracciato("M 14.6 42 C 20 44.4 38 44.4 43.4 42"), bordo, 1.2);
    ColloMezzo(t);
    t.forma("M 23.6 28 C 25 31.6 33 31.6 34.4 28 L 33.4 26.8 C 31 28.6 27 28.6 24.6 26.8 Z", c.bianco, 0.6);

    const QPointF spallaS(16.4, 33.4), spallaD(41.6, 33.4);
    auto braccio = [&](QPointF spalla, QPointF gomito, QPointF mano) {
        DisegnaBraccio(t, Braccio{spalla, gomito, mano, maniche, 4.8, c.bianco});
        // The slashes take the doublet colour, or oro when it matches the sleeves. The Denari
        // fante, azzurro on azzurro, therefore gets gold slashes.
        Sbuffo(t, spalla, maniche, farsetto != maniche ? farsetto : c.oro);
    };
    Testa h = TestaUomo({28.6, 17.8}, c.marrone, false);
    // Each emblem comes before the arm that holds it. In Denari the far arm goes first so the
    // raised coin and near arm lie over it.
    switch (seme) {
    case Bastoni:
        SegnoLungo(t, 1, Bastoni, {11.6, 28}, 44, 6);
        braccio(spallaS, {17.6, 49}, {13.8, 41.4});
        braccio(spallaD, {46.4, 45}, {40.6, 51.4});
        break;
    case Coppe:
        SegnoTondo(t, 1, Coppe, {29, 45.6}, 1.05);
        braccio(spallaS, {15, 48}, {24.4, 53.6});
        braccio(spallaD, {44, 47}, {37.2, 39.6});
        break;
    case Denari:
        braccio(spallaD, {46.4, 45}, {40.6, 51.4});
        SegnoTondo(t, 1, Denari, {12.4, 22.6}, 1.0);
        braccio(spallaS, {10.8, 42}, {12.4, 34.2});
        break;
    default:
        SegnoLungo(t, 1, Spade, {11.8, 30.4}, 50, 0);
        braccio(spallaS, {16.4, 50}, {11.8, 48.2});
        braccio(spallaD, {46.4, 45}, {40.6, 51.4});
        break;
    }
    Viso(t, h);
    // The beret band is rosso for Spade and bianco otherwise.
    Berretto(t, h, berretto, seme == Spade ? c.rosso : c.bianco, -1);
}

// ---- cavallo ------------------------------------------------------------------------------

// The horse's head and neck, facing left, in front of the rider.
void TestaDestriero(Tela& t, const QColor& manto, const QColor& criniera, const QColor& briglia,
                    const QColor& pettorale) {
    // The mane is drawn first so the head covers its roots. The near ear is in the coat colour and
    // the far ear a shade darker.
    const Colori& c = t.c;
    // Mane on the crest, in locks.
    t.forma("M 16.8 29.2 C 23.6 31 31 40 36.4 50 C 38 53.6 39.4 57.6 40.6 62 L 44.2 62 "
            "C 43 58.6 41.8 56.4 40.4 54.2 L 42.2 53.2 C 40 49.4 38 46.6 35.6 44 L 37.2 42.8 "
            "C 34.6 39.8 32 37.6 29.4 35.6 L 30.8 34.2 C 27.4 31.6 24 29.8 20.6 28.6 L 21.4 27.4 "
            "C 19.6 27.4 18 28 16.8 29.2 Z",
            criniera, 0.6);
    const QPainterPath testa = Tracciato(
        "M 16.6 30 C 13.4 33 8.4 40.6 5.6 47.2 C 4.6 49.6 5.6 52.4 8.2 52.6 C 10.6 52.8 12.6 51.4 14.2 49.6 "
        "C 16.6 47 19.6 44.8 21.6 44.6 C 21 50 19.4 56 18.6 62 L 40 62 C 35 48 27 35 16.6 30 Z");
    t.forma(testa, manto, 0.8);
    t.linea("M 13.6 44.6 C 16 43 18.4 42.8 20.6 43.4", Scuro(manto, 0.3), 0.55);
    t.linea("M 22 47 C 21.4 52 21 56 20.8 60", Scuro(manto, 0.2), 0.5);
    t.forma("M 15 31.4 L 15.6 24.4 L 18.4 30.4 Z", manto, 0.6);
    t.forma("M 17.4 30.4 L 19.6 25 L 20.2 31.6 Z", Scuro(manto, 0.2), 0.55);
    t.forma("M 15.2 31.6 C 13.4 32.8 12.4 34.6 12.8 36.6 C 14.2 35 15.8 34.4 17.4 34 Z", criniera, 0.5);
    // Eye, then a brow line, then a nostril and the mouth line at the muzzle.
    t.punto({13.2, 38.0}, 0.85, c.inchiostro);
    t.linea(QPointF(12.0, 36.8), QPointF(14.6, 36.6), Scuro(manto, 0.5), 0.5);
    t.punto({7.0, 49.0}, 0.65, Scuro(manto, 0.6));
    t.linea(QPointF(6.4, 51.6), QPointF(9.4, 51.4), Scuro(manto, 0.55), 0.5);
    // Bridle: noseband, cheek strap, bit.
    t.linea("M 7.4 44 C 9 45.4 11 46 13.6 45", briglia, 1.1);
    t.linea("M 15.6 32.4 L 11.4 50.4", briglia, 1.1);
    t.linea("M 16.6 31.4 C 19 33.6 20.6 38 21.2 44", briglia, 1.0);
    // The gold ring at (11.4,50.4) is the bit. The reins in CavalloMezzo start from this same
    // point.
    t.cerchio({11.4, 50.4}, 1.1, c.oro, 0.45);
    // A collar strap across the chest.
    t.tubo("M 19.2 58.2 C 25 59.6 32 59.4 39 57.4", 2.2, pettorale, 0.5, Qt::FlatCap);
    // Studs sit at x = 22, 27, 32 and 37. The last one is raised 0.6 to follow the strap as it
    // climbs toward (39,57.4).
    for (int k = 0; k < 4; ++k)
        t.punto({22.0 + 5.0 * k, 59.0 - (k == 3 ? 0.6 : 0)}, 0.7, c.oro);
}

void CavalloMezzo(Tela& t, int seme) {
    // MezzaFigura sends the Denari cavallo elsewhere, so the default case here only serves Spade.
    const Colori& c = t.c;
    const QColor bianco(246, 244, 238);
    QColor manto, criniera, giubba, maniche;
    QColor briglia = c.rosso, pettorale = c.rosso;
    switch (seme) {
    case Bastoni: manto = bianco; criniera = QColor(205, 200, 190); giubba = c.verde; maniche = c.rosso; break;
    case Coppe: manto = c.legno; criniera = Scuro(c.legno, 0.45); giubba = c.rosso; maniche = c.oro;
        pettorale = c.azzurro; break;
    default: manto = bianco; criniera = QColor(205, 200, 190); giubba = c.azzurro; maniche = c.azzurro;
        pettorale = c.verde; break;
    }
    // The rider, behind the horse's neck.
    const qreal cx = 40.4;
    Panno(t, BustoMezzo(cx, -2.6), giubba);
    t.linea(QPointF(cx, 31), QPointF(cx, 61), c.oro, 1.1);
    Bordura(t, Tracciato("M 26.2 42 C 31 44 46 44 51 42"), c.oro, 1.2);
    ColloMezzo(t, cx);
    t.forma(QPainterPath(Tracciato("M -5 28 C -3.6 31.6 3.6 31.6 5 28 L 4 26.8 C 1.6 28.6 -1.6 28.6 -4 26.8 Z"))
                .translated(cx, 0),
            c.bianco, 0.6);
    const QPointF spallaS(cx - 12.6, 33.4), spallaD(cx + 12.6, 33.4);
    auto braccio = [&](QPointF spalla, QPointF gomito, QPointF mano) {
        DisegnaBraccio(t, Braccio{spalla, gomito, mano, maniche, 4.8, c.oro});
        Sbuffo(t, spalla, maniche, giubba != maniche ? giubba : c.oro);
    };
    // The far arm goes before the horse's head, which covers it. The near arm comes after the
    // emblem further down.
    braccio(spallaD, {cx + 15.4, 46}, {cx + 4, 52});
    TestaDestriero(t, manto, criniera, briglia, pettorale);
    // The rein is drawn twice, thick ink under thin colour, which leaves a dark outline. It runs
    // from the bit to near the far hand at (44.4,52).
    t.linea("M 11.4 50.4 C 18 53 30 54 44 52", c.inchiostro, 1.2);
    t.linea("M 11.4 50.4 C 18 53 30 54 44 52", briglia, 0.6);
    // The head is smaller than TestaUomo's 13.4 by 10.6.
    Testa h = TestaUomo({cx, 17.2}, c.marrone, false);
    h.alto = 12.4;
    h.largo = 9.8;
    switch (seme) {
    case Bastoni:
        SegnoLungo(t, 1, Bastoni, {19.4, 14.6}, 30, -20);
        braccio(spallaS, {23, 34.6}, {23.2, 24.4});
        break;
    case Coppe:
        SegnoTondo(t, 1, Coppe, {21.2, 12.4}, 1.0);
        braccio(spallaS, {23.6, 34.6}, {21.6, 25.6});
        break;
    default:
        SegnoLungo(t, 1, Spade, {20.4, 16.4}, 34, -14);
        braccio(spallaS, {23.4, 36.4}, {23.6, 28.6});
        break;
    }
    // Only the Spade rider gets a moustache and a steel helmet; the others wear a beret.
    if (seme == Spade) {
        h.baffi = true;
        Viso(t, h);
        Elmo(t, h, QColor(196, 200, 210), c.rosso);
    } else {
        Viso(t, h);
        Berretto(t, h, seme == Coppe ? c.azzurro : c.rosso, c.bianco, -1);
    }
}

// The cavallo di denari: the horse seen from behind, the rider turning to show his coin.
void CavalloDaDietro(Tela& t) {
    // Drawn from far to near: the horse's neck, ears, head, mane and bridle, then the rider's
    // jacket and cape, boots, saddle, the hindquarters and tail, and last the near arm and head.
    // The ears at -104 and -76 degrees mirror each other about straight up.
    const Colori& c = t.c;
    const QColor grigio(168, 168, 174);
    const QColor crine(90, 90, 98);
    // Beyond the rider: the horse's neck and the back of its head, ears pricked, mane down the
    // crest.
    t.forma("M 42 46 C 43 40 45.4 34 47.2 30 L 53.6 30 C 54.6 35 55 41 54.6 46 Z", grigio, 0.75);
    t.forma(Foglia({47.6, 23.8}, -104, 8.6, 3.8), grigio, 0.7);
    t.forma(Foglia({52.4, 23.8}, -76, 8.6, 3.8), grigio, 0.7);
    t.linea(QPointF(47.2, 22.6), QPointF(46.4, 17.4), Scuro(grigio, 0.45), 0.6);
    t.linea(QPointF(52.8, 22.6), QPointF(53.6, 17.4), Scuro(grigio, 0.45), 0.6);
    t.ellisse({50, 27.6}, 4.8, 5.6, grigio, 0.8);
    t.forma("M 48.8 22.4 C 49.4 27 49.6 34 48.6 46 L 51.4 46 C 51 34 51 27 51.2 22.4 "
            "C 50.4 21.8 49.6 21.8 48.8 22.4 Z",
            crine, 0.55);
    t.linea("M 45.2 25.4 C 48 24 52 24 54.8 25.4", c.rosso, 1.1);
    // The rider from behind: a short red cape over an azure jacket.
    const qreal cx = 31;
    Panno(t, BustoMezzo(cx, -1.4), c.azzurro);
    Panno(t, Tracciato("M 16.4 33.6 C 18.4 29.6 24 28.2 31 28.2 C 38 28.2 43.6 29.6 45.6 33.6 "
                       "C 44.6 37.4 44 40.6 43.6 44 C 36 45.4 26 45.4 18.4 44 C 18 40.6 17.4 37.4 16.4 33.6 Z"),
          c.rosso);
    Pieghe(t, c.rosso, {{QPointF(24, 31.6), QPointF(23.2, 44)}, {QPointF(31, 30.6), QPointF(31, 45)},
                        {QPointF(38, 31.6), QPointF(38.8, 44)}});
    ColloMezzo(t, cx);
    // His boots hang down either flank.
    t.tubo("M 13 44 L 10.6 62", 4.6, c.rosso, 0.7, Qt::FlatCap);
    t.tubo("M 49 44 L 51.4 62", 4.6, c.rosso, 0.7, Qt::FlatCap);
    // Saddle cantle, then the broad hindquarters with the tail between them.
    t.forma("M 17.6 45.4 C 24 42.6 38 42.6 44.4 45.4 L 44 48.6 C 38 46.4 24 46.4 18 48.6 Z", c.legno, 0.7);
    // The hindquarters and the tail between them are symmetric about the rider's x = 31: 10.4
    // pairs with 51.6, and the tail runs 29.8 to 32.2.
    const QPainterPath groppa = Tracciato(
        "M 10.4 62 C 9.6 53 14 47 22 46.8 C 26.6 46.6 29.8 48 31 49.6 C 32.2 48 35.4 46.6 40 46.8 "
        "C 48 47 52.4 53 51.6 62 Z");
    Panno(t, groppa, grigio, {0, -2.4});
    t.linea("M 17 51 C 15 53 14.2 56 14.4 60", Chiaro(grigio, 0.5), 0.8);
    t.linea("M 45 51 C 47 53 47.8 56 47.6 60", Chiaro(grigio, 0.5), 0.8);
    t.forma("M 29.8 49.2 C 28.2 53 27 57.6 26.6 62 L 35.4 62 C 35 57.6 33.8 53 32.2 49.2 "
            "C 31.4 48.6 30.6 48.6 29.8 49.2 Z",
            crine, 0.7);
    t.linea("M 30 52 C 29.4 55 29 58 28.8 61.6", Scuro(crine, 0.4), 0.5);
    t.linea("M 32 52 C 32.6 55 33 58 33.2 61.6", Scuro(crine, 0.4), 0.5);
    // The near arm reaches out to the left with the coin.
    DisegnaBraccio(t, Braccio{{cx - 13.4, 34}, {14.4, 40}, {13.2, 32.4}, c.azzurro, 5.4, c.oro});
    SegnoTondo(t, 1, Denari, {12.6, 22.6}, 1.0);
    Mano(t, {13.4, 32.0}, 1.9);
    // Head turned to look back over the shoulder.
    Testa h = TestaUomo({cx - 0.6, 17.6}, c.marrone, false);
    VisoProfilo(t, h);
    Berretto(t, h, c.rosso, c.bianco, -1);
}

// ---- re -----------------------------------------------------------------------------------

void ReMezzo(Tela& t, int seme) {
    const Colori& c = t.c;
    // The lining is oro for every suit; the hair colour varies by suit.
    QColor mantello, veste, fodera = c.oro, capelli = c.marrone;
    switch (seme) {
    case Bastoni: mantello = c.verde; veste = c.oro; capelli = QColor(120, 86, 50); break;
    case Coppe: mantello = c.rosso; veste = c.azzurro; capelli = QColor(205, 205, 205); break;
    case Denari: mantello = c.azzurro; veste = c.rosso; capelli = QColor(170, 120, 60); break;
    default: mantello = c.rosso; veste = c.verde; capelli = QColor(90, 60, 40); break;
    }
    // The Denari axe goes before the mantle so the mantle and body cover its lower shaft.
    if (seme == Denari) {
        // The axe over the far shoulder, behind everything.
        t.tubo("M 38 56 L 50.6 12", 2.2, c.legno, 0.6);
        t.forma("M 49 16.6 C 52 14 56 12 58.4 9.6 C 59.6 14 59.6 20 58 24.6 C 56.4 22 53.6 20.4 50.4 20.8 Z",
                QColor(196, 200, 210), 0.7);
        t.linea("M 57.6 11.4 C 58.6 15 58.6 20 57.4 23", Chiaro(QColor(196, 200, 210), 0.6), 0.7);
    }
    MantelloMezzo(t, mantello, fodera);
    Panno(t, BustoMezzo(29, 0.6), veste);
    Pieghe(t, veste, {{QPointF(23, 42), QPointF(21.6, 61)}, {QPointF(35, 42), QPointF(36.4, 61)}});
    // Robe trim and a jewelled chain.
    t.tubo("M 29 40 L 29 62", 2.6, c.oro, 0.5, Qt::FlatCap);
    for (int k = 0; k < 4; ++k)
        t.punto({29, 43.0 + 5 * k}, 0.7, c.rosso);
    t.linea("M 19.6 40 C 22 47 36 47 38.4 40", c.oro, 1.1);
    t.cerchio({29, 46.4}, 1.6, c.oro, 0.5);
    ColloMezzo(t);
    // The ermine goes after the neck so its collar covers the base of the neck.
    Ermellino(t);

    // Only the Bastoni re is drawn in profile. His head is set 0.8 further left than the others'.
    const bool profilo = (seme == Bastoni);
    Testa h = TestaUomo({profilo ? 28.0 : 28.8, 19.2}, capelli, true);
    const QPointF spallaS(15.6, 34.6), spallaD(42.4, 34.6);
    auto braccio = [&](QPointF spalla, QPointF gomito, QPointF mano) {
        // The re's sleeves are in the mantle colour, 6.0 wide, with white cuffs.
        DisegnaBraccio(t, Braccio{spalla, gomito, mano, mantello, 6.0, c.bianco});
    };
    switch (seme) {
    case Bastoni:
        SegnoLungo(t, 1, Bastoni, {11.8, 30}, 44, 0);
        braccio(spallaS, {16.6, 52}, {11.8, 45});
        braccio(spallaD, {45, 48}, {36.4, 52});
        break;
    case Coppe:
        SegnoTondo(t, 1, Coppe, {22.0, 44.4}, 1.2);
        braccio(spallaS, {12.6, 52}, {21.4, 58.6});
        braccio(spallaD, {45, 50}, {32.4, 43.6});
        break;
    case Denari:
        braccio(spallaD, {45.6, 48}, {39.4, 51.6});
        SegnoTondo(t, 1, Denari, {12.4, 44.6}, 1.0);
        braccio(spallaS, {10.4, 50}, {14.6, 54.4});
        break;
    default:
        SegnoLungo(t, 1, Spade, {11.8, 29}, 48, 0);
        braccio(spallaS, {16.6, 52}, {11.8, 46.6});
        braccio(spallaD, {45, 48}, {36.4, 52});
        break;
    }
    if (profilo)
        VisoProfilo(t, h);
    else
        Viso(t, h);
    Corona(t, h, c.oro, c.rosso, 5.2);
}

void MezzaFigura(Tela& t, int valore, int seme) {
    // The Denari cavallo has its own drawing, and every rank besides Fante and Cavallo is drawn as
    // the re.
    if (valore == Fante)
        FanteMezzo(t, seme);
    else if (valore == Cavallo && seme == Denari)
        CavalloDaDietro(t);
    else if (valore == Cavallo)
        CavalloMezzo(t, seme);
    else
        ReMezzo(t, seme);
}

} // namespace

void FiguraPiacentina(Tela& t, int valore, int seme) {
    // The clip covers x 4 to 61 and y 4 to 61.5, inside the frame line at 3.5 and down to the
    // midline.
    const QRectF meta(4, 4, 57, Mezzo - 4);
    for (int volta = 0; volta < 2; ++volta) {
        t.p.save();
        // The second pass turns the painter half round about (32.5, Mezzo), so a point (x, y)
        // lands on (65 - x, 123 - y). For example, a head centre at (28.6,17.8) moves to
        // (36.4,105.2).
        if (volta == 1) {
            t.p.translate(32.5, Mezzo);
            t.p.rotate(180);
            t.p.translate(-32.5, -Mezzo);
        }
        // The clip is set after the turn, so on the second pass the same rectangle covers y 61.5
        // to 119. IntersectClip keeps any clip already on the painter, and the restore clears both
        // the turn and the clip.
        t.p.setClipRect(meta, Qt::IntersectClip);
        MezzaFigura(t, valore, seme);
        t.p.restore();
    }
    // The frame goes on after both halves so it covers their cut edges. It spans x 3.5 to 61.5 and
    // y 3.5 to 119.5, with the midline across at Mezzo.
    t.p.setPen(QPen(t.c.inchiostro, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    t.p.setBrush(Qt::NoBrush);
    t.p.drawRect(QRectF(3.5, 3.5, 58, 116));
    t.p.drawLine(QPointF(3.5, Mezzo), QPointF(61.5, Mezzo));
}

} // namespace arte
