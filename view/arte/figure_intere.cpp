// SPDX-License-Identifier: MIT
// The full-length court figures of the Napoletane and the Siciliane: fante (the "donna"),
// cavallo and re standing on a coloured base strip. The Neapolitan base takes the suit's
// colour, the Sicilian one the rank's (fante red, cavallo yellow, re green).
#include "corpi.h"
#include "parti.h"
#include "persone.h"

#include <QtMath>

namespace arte {

namespace {

// Colour helpers used only in this file. Each passes Misto the colour, black or white, and an
// amount q; by default Scuro uses 0.3 and Chiaro uses 0.5.
QColor Scuro(const QColor& c, qreal q = 0.3) { return Misto(c, QColor(0, 0, 0), q); }
QColor Chiaro(const QColor& c, qreal q = 0.5) { return Misto(c, QColor(255, 255, 255), q); }

// Builds the base strip, 65 wide and 13 tall from Suolo. It has an ink rule on top, a lighter rule
// 2 below it, and a row of five diamonds. Each diamond is centred at x = 6.5 + 13k, giving 6.5,
// 19.5, 32.5, 45.5 and 58.5. So each diamond sits in the middle of one 13-wide fifth of the strip.
// Each diamond spans x ± 3 and Suolo + 4.5 to Suolo + 10.5.
void Piattaforma(Tela& t, const QColor& colore) {
    t.rettangolo(QRectF(0, Suolo, 65, 13), colore, 0);
    // The half-unit offset puts the 1-wide rule across one whole pixel row, not two half rows.
    t.linea(QPointF(0, Suolo + 0.5), QPointF(65, Suolo + 0.5), t.c.inchiostro, 1.0);
    t.linea(QPointF(0, Suolo + 2.0), QPointF(65, Suolo + 2.0), Chiaro(colore, 0.4), 1.0);
    for (int k = 0; k < 5; ++k) {
        const qreal x = 6.5 + 13 * k;
        QPainterPath l;
        l.moveTo(x, Suolo + 4.5);
        l.lineTo(x + 3, Suolo + 7.5);
        l.lineTo(x, Suolo + 10.5);
        l.lineTo(x - 3, Suolo + 7.5);
        l.closeSubpath();
        t.forma(l, Chiaro(colore, 0.35), 0.5);
    }
}

// Maps a suit to a colour for the Neapolitan base and the hair ribbon. Spade, and any value that
// is not one of the other three suits, falls to azzurro.
QColor ColoreSeme(const Colori& c, int seme) {
    switch (seme) {
    case Bastoni: return c.verde;
    case Coppe: return c.rosso;
    case Denari: return c.oro;
    default: return c.azzurro;
    }
}

// Maps a rank to a colour for the Sicilian base. Only Fante and Cavallo have their own cases, so
// the Re, and any other value, gets verde.
QColor ColoreRango(const Colori& c, int valore) {
    switch (valore) {
    case Fante: return c.rosso;
    case Cavallo: return c.oro;
    default: return c.verde;
    }
}

// A small branch of leaves held upright.
void Ramoscello(Tela& t, QPointF base, QPointF cima) {
    // The stem bulges 2 to the right of the straight line. Leaf pairs are placed at f = 0.32,
    // 0.49, 0.66, 0.83 and 1.0. The top pair therefore meets the single tip leaf at the end of the
    // stem. std::min keeps the last f from going past the end of the path.
    const Colori& c = t.c;
    QPainterPath r;
    r.moveTo(base);
    r.quadTo((base + cima) / 2 + QPointF(2, 0), cima);
    t.linea(r, c.marrone, 1.1);
    for (int k = 1; k <= 5; ++k) {
        const qreal f = 0.15 + 0.17 * k;
        const QPointF p = r.pointAtPercent(std::min(f, 1.0));
        // angleAtPercent counts degrees counter-clockwise. The minus sign turns that into the
        // painter's y-down sense. The two leaves are then set 45 degrees to either side of the
        // stem.
        const qreal a = -r.angleAtPercent(std::min(f, 1.0));
        t.forma(Foglia(p, a - 45, 5.0, 2.4), c.verde, 0.45);
        t.forma(Foglia(p, a + 45, 5.0, 2.4), c.verde, 0.45);
    }
    t.forma(Foglia(cima, -r.angleAtPercent(1.0), 4.6, 2.2), c.verde, 0.45);
}

// A short sceptre topped with a gold ball and lily.
void Scettro(Tela& t, QPointF basso, QPointF alto) {
    // Draws the shaft, then a 1.8 ball at the top, then a leaf pointing onward along the shaft.
    // For the re di denari, the points (38,53) to (43.6,26) give d = (5.6,-27) and n ≈ 27.6. That
    // gives u ≈ (0.20,-0.98), so the leaf starts near (43.9,24.6) at about -78 degrees.
    const Colori& c = t.c;
    QPainterPath s;
    s.moveTo(basso);
    s.lineTo(alto);
    t.tubo(s, 1.8, c.oro, 0.6);
    t.cerchio(alto, 1.8, c.oro, 0.6);
    const QPointF d = alto - basso;
    const qreal n = std::hypot(d.x(), d.y());
    const QPointF u = d / n;
    // atan2 already works in the painter's y-down axes, so no sign flip is needed here, unlike
    // with angleAtPercent.
    t.forma(Foglia(alto + u * 1.4, qRadiansToDegrees(std::atan2(u.y(), u.x())), 4.2, 2.2), c.oro, 0.5);
}

// A curved scimitar from the hand at the grip, blade sweeping up and back.
void ScimitarraPiccola(Tela& t, QPointF mano, qreal gradi) {
    // With g in scope, the rest of the function draws around the grip at (0,0), turned by gradi.
    const Colori& c = t.c;
    Trasformato g(t.p, mano, gradi);
    const QPointF p0(0, -2.4), c1(0.6, -11), c2(-1.0, -19), p3(-8.4, -26);
    // The back edge stays 1.2 wide until 90% of the length, then narrows to zero at the tip; at f
    // = 0.95 it is 0.6. The cutting edge grows from 1.4 to 3.0 at f = 0.75, then falls to zero; at
    // f = 0.875 it is 1.5.
    auto dorso = [](qreal f) { return f < 0.9 ? 1.2 : 1.2 * (1 - f) / 0.1; };
    auto taglio = [](qreal f) { return f < 0.75 ? 1.4 + 1.6 * f / 0.75 : 3.0 * (1 - f) / 0.25; };
    t.forma(Striscia(p0, c1, c2, p3, dorso, taglio, 30), c.cielo, 0.7);
    // Crossguard, 7.2 wide, just above the grip. Then a red grip running from -1.2 to 4.2, and a
    // gold pommel below it at y = 5.
    t.tubo("M -3.6 -2.2 L 3.6 -2.2", 1.2, c.oro, 0.5);
    t.tubo("M 0 -1.2 L 0 4.2", 1.8, c.rosso, 0.5);
    t.cerchio({0, 5.0}, 1.2, c.oro, 0.5);
}

// ---- fante --------------------------------------------------------------------------------

void FanteFigura(Tela& t, int stile, int seme) {
    const Colori& c = t.c;
    // Only stile 2 is treated as Neapolitan; every other value gets the Sicilian choices.
    const bool napoli = (stile == 2);
    QColor veste, maniche, bordo, calze, scarpe, capelli;
    // One colour set per suit. The default case covers Spade.
    switch (seme) {
    case Bastoni:
        veste = c.verde; maniche = c.oro; bordo = c.oro; calze = napoli ? c.oro : c.rosso;
        capelli = c.marrone;
        break;
    case Coppe:
        // The Sicilian donna di coppe is the young woman in a red shirt.
        veste = napoli ? c.rosso : c.rosso; maniche = napoli ? c.azzurro : c.rosso;
        bordo = c.oro; calze = napoli ? c.azzurro : c.oro; capelli = napoli ? c.oro : c.marrone;
        break;
    case Denari:
        veste = napoli ? c.oro : c.azzurro; maniche = c.rosso; bordo = napoli ? c.rosso : c.oro;
        calze = napoli ? c.rosso : c.rosso; capelli = napoli ? c.marrone : c.oro;
        break;
    default:
        veste = napoli ? c.azzurro : c.oro; maniche = c.rosso; bordo = napoli ? c.oro : c.rosso;
        calze = napoli ? c.rosso : c.verde; capelli = napoli ? c.oro : c.marrone;
        break;
    }
    scarpe = napoli ? c.marrone : Scuro(c.marrone, 0.3);

    Testa h;
    h.centro = CentroTesta;
    h.alto = 12.5;
    h.largo = 9.6;
    h.sguardo = -1;
    h.capelli = capelli;
    h.chioma = Testa::Lunga;
    h.femminile = true;

    // The Sicilian donna wears a soldier's short tunic and boots; the Neapolitan one a dress
    // to the knee.
    const qreal orlo = napoli ? 81 : 75;
    // Long hair goes first so the body and face cover its top.
    CapelliDietro(t, h);
    // A sword held point-down is drawn before the body so it passes behind the skirt edge.
    if (napoli && seme == Spade)
        SegnoLungo(t, stile, Spade, {12.6, 72}, 70, 180);
    // The legs go before the skirt so the hem hides their tops. The flag is true only for the
    // Sicilian figure, which wears boots.
    Gambe(t, orlo, calze, scarpe, !napoli);
    const QPainterPath gonna = Gonnella(orlo, napoli ? 2.0 : 0.0);
    Panno(t, gonna, veste);
    // Each trim line runs less than a unit above its hem (80.2 against 81, 74.3 against 75), so it
    // sits on the skirt's lower edge.
    Bordura(t, Tracciato(napoli ? "M 14.2 80.2 C 20 82.6 34 82.6 41.6 80.2"
                                : "M 15.6 74.3 C 21 76.4 33 76.4 39.4 74.3"),
            bordo, 1.8);
    // The apron and its folds are drawn over the finished skirt and under the bodice drawn next.
    if (napoli) {
        // An apron down the front of the dress.
        t.forma("M 23.4 52.4 L 31 52.4 L 33.4 77.6 C 29 78.6 25.4 78.6 21.2 77.6 Z", c.bianco, 0.6);
        Pieghe(t, c.bianco, {{QPointF(25.4, 58), QPointF(24.6, 76)}, {QPointF(29.2, 58), QPointF(30.2, 76)}});
        Pieghe(t, veste, {{QPointF(18.6, 62), QPointF(16.8, 78)}, {QPointF(36, 62), QPointF(38, 78)}});
    } else {
        Pieghe(t, veste, {{QPointF(23.6, 56), QPointF(22.2, 73)}, {QPointF(27.2, 56), QPointF(27.2, 74)},
                          {QPointF(30.8, 56), QPointF(32.2, 73)}});
    }
    // The bodice comes after the skirt so the waist covers the skirt's top edge.
    Panno(t, Busto(0), veste);
    // Neckline, lacing and belt.
    t.forma("M 23.4 27.8 C 24.6 32.6 29.4 32.6 30.6 27.8 Z", c.bianco, 0.6);
    // The lacing is a centre line from 33 to 50 with four crossings at y = 35.4, 39.4, 43.4 and
    // 47.4. Each crossing drops 1.4 from left to right.
    if (napoli) {
        t.linea("M 27 33 L 27 50", bordo, 0.9);
        for (int k = 0; k < 4; ++k)
            t.linea(QPointF(25.4, 35.4 + 4 * k), QPointF(28.6, 36.8 + 4 * k), bordo, 0.6);
    }
    // The belt runs across x 21 to 33.2. The Sicilian belt is brown, with a gold square buckle
    // centred at x = 27.
    t.forma("M 21 50.4 H 33.2 V 53.6 H 21 Z", napoli ? bordo : c.marrone, 0.6);
    if (!napoli)
        t.rettangolo(QRectF(25.6, 50.6, 2.8, 2.8), c.oro, 0.5);
    Collo(t);

    const QPointF spallaS(18.6, 32.2), spallaD(35.6, 32.2);
    // The lambda captures t and the colours by reference and gives every arm the same width, 4.6,
    // and bordo cuffs.
    auto braccio = [&](QPointF spalla, QPointF gomito, QPointF mano) {
        DisegnaBraccio(t, Braccio{spalla, gomito, mano, maniche, 4.6, bordo});
    };
    // In each case the emblem is drawn before the arm that holds it, so the hand lies over it.
    // Where the other arm would cross the emblem, that arm goes first.
    switch (seme) {
    case Bastoni:
        SegnoLungo(t, stile, Bastoni, {12.4, 36}, 46, 0);
        braccio(spallaS, {14.6, 43}, {12.6, 50});
        braccio(spallaD, {40, 42}, {34.6, 49.6});
        break;
    case Coppe:
        braccio(spallaD, {38.6, 42.6}, {31.6, 46.6});
        SegnoTondo(t, stile, Coppe, {12.6, 19.6}, 1.0);
        braccio(spallaS, {12.6, 38.6}, {12.6, 30.6});
        break;
    case Denari:
        if (napoli) {
            SegnoTondo(t, stile, Denari, {27, 41.6}, 1.0);
            braccio(spallaS, {15.2, 41}, {16.8, 45.6});
            braccio(spallaD, {39.4, 41}, {37.4, 45.6});
        } else {
            braccio(spallaD, {40, 42}, {34.6, 49.6});
            SegnoTondo(t, stile, Denari, {12.6, 21.0}, 1.0);
            braccio(spallaS, {12.4, 39}, {12.6, 32.6});
        }
        break;
    default:
        if (napoli) {
            // Sword point-down in one hand, a green branch in the other.
            braccio(spallaS, {14.6, 42}, {12.6, 43.6});
            Ramoscello(t, {38.6, 50}, {44.6, 22});
            braccio(spallaD, {40.6, 42}, {38.8, 47.6});
        } else {
            // Sword at the shoulder, point up.
            SegnoLungo(t, stile, Spade, {14.6, 27}, 44, -8);
            braccio(spallaS, {15.4, 46}, {17.4, 46});
            braccio(spallaD, {40, 42}, {34.6, 49.6});
        }
        break;
    }
    // The face goes after the arms and emblems, and the headgear after the face.
    Viso(t, h);
    if (!napoli) {
        Berretto(t, h, seme == Coppe ? c.rosso : Scuro(c.marrone, 0.1), seme == Coppe ? c.bianco : c.rosso, -1);
    } else {
        // A ribbon in the hair.
        QPainterPath nastro;
        // The ribbon arcs over the head from 5.4 left of centre to 5.4 right, rising to about 7.7
        // above the centre. For Denari it takes the Coppe colour, rosso, in place of oro. A bead
        // in bordo marks its right end.
        nastro.moveTo(h.centro.x() - 5.4, h.centro.y() - 3.4);
        nastro.cubicTo(h.centro.x() - 3, h.centro.y() - 7.6, h.centro.x() + 3, h.centro.y() - 7.8,
                       h.centro.x() + 5.4, h.centro.y() - 3.6);
        t.linea(nastro, ColoreSeme(c, seme == Denari ? Coppe : seme), 1.3);
        t.cerchio({h.centro.x() + 5.2, h.centro.y() - 4.2}, 1.3, bordo, 0.45);
    }
}

// ---- cavallo ------------------------------------------------------------------------------

void CavalloFigura(Tela& t, int stile, int seme) {
    const Colori& c = t.c;
    const bool napoli = (stile == 2);

    // The horse is set up first and drawn before the rider, so the tunic, leg and torso lie on top
    // of it.
    Destriero d;
    // These are defaults that the branches below partly override. The Sicilian branch sets the
    // stockings to azzurro; the Neapolitan Spade rider's hair becomes inchiostro.
    QColor tunica, maniche, calze = c.rosso, stivali = Scuro(c.marrone, 0.2), capelli = c.marrone;
    if (napoli) {
        switch (seme) {
        case Bastoni:
            d.manto = c.marrone; d.criniera = Scuro(c.marrone, 0.45); tunica = c.verde; maniche = c.oro;
            d.gualdrappa = c.oro; d.bordo = c.verde;
            break;
        case Coppe:
            d.manto = QColor(246, 244, 236); d.criniera = QColor(200, 196, 186); tunica = c.rosso;
            maniche = c.azzurro; d.gualdrappa = c.azzurro; d.bordo = c.oro;
            break;
        case Denari:
            d.manto = QColor(150, 150, 156); d.criniera = QColor(90, 90, 96); tunica = c.oro; maniche = c.rosso;
            d.gualdrappa = c.rosso; d.bordo = c.oro;
            break;
        default:
            d.manto = QColor(160, 82, 36); d.criniera = Scuro(QColor(160, 82, 36), 0.45); tunica = c.rosso;
            maniche = c.rosso; d.gualdrappa = c.azzurro; d.bordo = c.oro; capelli = c.inchiostro;
            break;
        }
        d.briglia = c.rosso;
    } else {
        // Every Sicilian horse shares the grey coat, dark mane and long ears. Only the tunic,
        // sleeves and caparison follow the suit.
        d.manto = c.grigio;
        d.criniera = Scuro(c.grigio, 0.45);
        d.orecchieLunghe = true;
        d.briglia = c.rosso;
        switch (seme) {
        case Bastoni: tunica = c.verde; maniche = c.oro; d.gualdrappa = c.rosso; d.bordo = c.oro; break;
        case Coppe: tunica = c.rosso; maniche = c.oro; d.gualdrappa = c.azzurro; d.bordo = c.oro; break;
        case Denari: tunica = c.azzurro; maniche = c.rosso; d.gualdrappa = c.verde; d.bordo = c.oro; break;
        default: tunica = c.oro; maniche = c.azzurro; d.gualdrappa = c.rosso; d.bordo = c.oro; break;
        }
        calze = c.azzurro;
    }
    DisegnaCavallo(t, d);

    // The rider: tunic skirt over the saddle, near leg, torso facing us, head turned left.
    t.forma("M 30 56 L 42.6 56 C 45 60 47.4 64 48.4 68 C 42 70 34 70 27.6 68.4 C 28.2 64 29 60 30 56 Z",
            tunica, 0.75);
    Bordura(t, Tracciato("M 28 68.2 C 34 69.8 42 69.8 48 67.8"), napoli ? c.oro : c.rosso, 1.5);
    // The near leg goes after the tunic skirt and before the torso, which covers the top of the
    // thigh.
    GambaCavaliere(t, calze, stivali);
    const QPainterPath busto = Tracciato(
        "M 33.2 30.4 C 29.6 30.8 27.4 32.2 26.8 35 C 26.8 42 28.6 50 30 58 L 42.6 58 "
        "C 43.4 50 44.8 42 44.6 35 C 44 32.2 41.6 30.8 38.2 30.4 Z");
    Panno(t, busto, tunica);
    t.forma("M 29.6 52.6 H 43.2 V 55.6 H 29.6 Z", napoli ? c.oro : c.marrone, 0.6);
    // The neck is normally in flesh colour. The Neapolitan Spade rider's neck uses marrone
    // instead, to go with the darker face drawn below.
    t.forma("M 33.2 27 L 33 31.6 L 37.6 31.6 L 37.4 27 Z", seme == Spade && napoli ? c.marrone : c.carne, 0.6);
    t.forma("M 32.6 30.6 C 33.8 34.6 37 34.6 38.4 30.6 Z", napoli ? c.oro : c.bianco, 0.55);

    Testa h;
    h.centro = {35.4, 21.8};
    h.alto = 12;
    h.largo = 9.4;
    h.sguardo = -1;
    h.capelli = capelli;
    h.chioma = Testa::Corta;

    const QPointF spallaS(28.6, 34), spallaD(42.6, 34);
    auto braccio = [&](QPointF spalla, QPointF gomito, QPointF mano) {
        DisegnaBraccio(t, Braccio{spalla, gomito, mano, maniche, 4.6, napoli ? c.oro : c.bianco});
    };
    // The far hand holds the reins.
    braccio(spallaD, {45.4, 45}, {39.2, 51.6});
    Redini(t, d.briglia, {38.6, 51.2});
    switch (seme) {
    case Bastoni:
        SegnoLungo(t, stile, Bastoni, {21.6, 25}, 42, -22);
        braccio(spallaS, {24, 44}, {27.4, 42.6});
        break;
    case Coppe:
        SegnoTondo(t, stile, Coppe, {16.6, 13.8}, 1.0);
        braccio(spallaS, {19.6, 34.6}, {16.8, 25.2});
        break;
    case Denari:
        SegnoTondo(t, stile, Denari, {16.0, 27.4}, 1.0);
        braccio(spallaS, {22, 41}, {18.4, 37.6});
        break;
    default:
        if (napoli) {
            ScimitarraPiccola(t, {19.6, 29.4}, -8);
            braccio(spallaS, {21.6, 38}, {19.6, 30.4});
        } else {
            SegnoLungo(t, stile, Spade, {17.8, 17.6}, 40, -18);
            braccio(spallaS, {21.6, 36}, {21.4, 30.6});
        }
        break;
    }
    // A second Tela on the same painter, with only carne changed, lets Viso and Turbante draw the
    // darker skin while t.c stays untouched. The save and restore undo any painter state that the
    // second Tela leaves behind.
    if (napoli && seme == Spade) {
        // The Moor: dark skin, black beard, white turban.
        t.p.save();
        Colori scuri = c;
        scuri.carne = QColor(150, 96, 60);
        Tela tm(t.p, scuri);
        h.barba = true;
        h.colBarba = c.inchiostro;
        Viso(tm, h);
        Turbante(tm, h, c.bianco, c.rosso);
        t.p.restore();
    } else {
        // The Sicilian Spade rider gets a moustache.
        if (!napoli && seme == Spade)
            h.baffi = true;
        Viso(t, h);
        // Headgear: the Sicilian Bastoni rider gets the wide hat; other Sicilian berets are
        // azzurro for Coppe, else rosso. Neapolitan berets are also azzurro for Coppe and rosso
        // otherwise, with a gold band only for Bastoni.
        if (!napoli && seme == Bastoni)
            Cappellone(t, h, Scuro(c.marrone, 0.1), c.rosso);
        else if (!napoli)
            Berretto(t, h, seme == Coppe ? c.azzurro : c.rosso, c.bianco, -1);
        else
            Berretto(t, h, seme == Denari ? c.rosso : (seme == Coppe ? c.azzurro : c.rosso),
                     seme == Bastoni ? c.oro : c.bianco, -1);
    }
}

// ---- re -----------------------------------------------------------------------------------

void ReFigura(Tela& t, int stile, int seme) {
    const Colori& c = t.c;
    const bool napoli = (stile == 2);
    // bordo stays oro except for the Neapolitan Denari re, whose trim is verde.
    QColor mantello, fodera, veste, bordo = c.oro, capelli;
    if (napoli) {
        switch (seme) {
        case Bastoni: mantello = c.verde; fodera = c.oro; veste = c.oro; capelli = c.marrone; break;
        case Coppe: mantello = c.rosso; fodera = c.oro; veste = c.azzurro; capelli = QColor(200, 200, 200); break;
        case Denari: mantello = c.oro; fodera = c.rosso; veste = c.rosso; bordo = c.verde; capelli = c.marrone; break;
        default: mantello = c.azzurro; fodera = c.oro; veste = c.rosso; capelli = QColor(90, 60, 40); break;
        }
    } else {
        switch (seme) {
        case Bastoni: mantello = c.verde; fodera = c.oro; veste = c.rosso; capelli = c.marrone; break;
        case Coppe: mantello = c.rosso; fodera = c.oro; veste = c.oro; capelli = QColor(200, 200, 200); break;
        case Denari: mantello = c.azzurro; fodera = c.oro; veste = c.oro; capelli = c.marrone; break;
        default: mantello = c.rosso; fodera = c.oro; veste = c.azzurro; capelli = QColor(90, 60, 40); break;
        }
    }

    // Mantle behind, its lining showing at the open front.
    Panno(t, MantelloLungo(), mantello, {-3.2, 0});
    // The two lining strips mirror each other about x = 27: 18.4 pairs with 35.6 and 10.4 with
    // 43.6. x = 27 is also where the clasp and the cape's V notch sit.
    t.forma("M 18.4 31 C 14 50 11.4 80 10.4 109.6 L 14.4 109.6 C 15.6 80 18 50 21 31 Z", fodera, 0.6);
    t.forma("M 35.6 31 C 40 50 42.6 80 43.6 109.6 L 39.6 109.6 C 38.4 80 36 50 33.4 31 Z", fodera, 0.6);
    // The Neapolitan robe reaches almost to the base. The Sicilian tunic has its hem at 101, and
    // boots are drawn under it first.
    if (napoli) {
        Panno(t, VesteLunga(), veste);
        Bordura(t, Tracciato("M 12.8 107.8 C 22 108.8 32 108.8 41.2 107.8"), bordo, 1.8);
        Pieghe(t, veste, {{QPointF(22.6, 60), QPointF(19.6, 104)}, {QPointF(27.2, 60), QPointF(27.2, 106)},
                          {QPointF(31.6, 60), QPointF(34.6, 104)}});
    } else {
        // The paladin's long tunic stops above the ankle; boots show below it.
        Gambe(t, 100, Scuro(c.marrone, 0.2), Scuro(c.marrone, 0.3), true);
        Panno(t, Gonnella(101, 4.0), veste);
        Bordura(t, Tracciato("M 10.4 101 C 18 103.4 36 103.4 44.6 101"), bordo, 1.8);
        Pieghe(t, veste, {{QPointF(22.6, 60), QPointF(19.6, 98)}, {QPointF(27.2, 60), QPointF(27.2, 100)},
                          {QPointF(31.6, 60), QPointF(34.6, 98)}});
    }
    Panno(t, Busto(1.2), veste);
    Pieghe(t, veste, {{QPointF(24, 34), QPointF(23, 49)}, {QPointF(30.6, 34), QPointF(31.4, 49)}});
    // Belt, and the mantle over the shoulders with its clasp.
    t.forma("M 20.8 50.2 H 33.6 V 53.8 H 20.8 Z", bordo, 0.6);
    // The shoulder cape dips in a V to x = 27 front and back. Its lower edges are then trimmed in
    // the lining colour, mirrored left and right.
    t.forma("M 16.2 31.8 C 17 28.6 21 27 24.6 27.2 L 27 33 L 29.4 27.2 C 33 27 37 28.6 38 31.8 "
            "C 36 34.6 33 36 29.8 36 L 27 33.8 L 24.4 36 C 21.2 36 18.2 34.6 16.2 31.8 Z",
            mantello, 0.75);
    Bordura(t, Tracciato("M 16.6 32.4 C 19 35 22 36 24.4 36"), fodera, 1.2);
    Bordura(t, Tracciato("M 37.6 32.4 C 35.2 35 32.2 36 29.8 36"), fodera, 1.2);
    t.cerchio({27, 34.2}, 1.5, c.oro, 0.55);
    Collo(t);

    Testa h;
    h.centro = CentroTesta;
    h.alto = 12.5;
    h.largo = 9.8;
    h.sguardo = -1;
    h.capelli = capelli;
    h.chioma = Testa::Corta;
    h.barba = true;
    h.baffi = true;

    const QPointF spallaS(17.6, 32.6), spallaD(36.6, 32.6);
    // The re's sleeves take the mantle colour, width 5.0 and lining cuffs, where the fante's are
    // 4.6 wide.
    auto braccio = [&](QPointF spalla, QPointF gomito, QPointF mano) {
        DisegnaBraccio(t, Braccio{spalla, gomito, mano, mantello, 5.0, fodera});
    };
    switch (seme) {
    case Bastoni:
        SegnoLungo(t, stile, Bastoni, {12.2, 36}, 46, 0);
        braccio(spallaS, {14.2, 45}, {12.4, 51});
        braccio(spallaD, {40, 43}, {33.8, 50.4});
        break;
    case Coppe:
        SegnoTondo(t, stile, Coppe, {27.2, 42.6}, 1.0);
        braccio(spallaS, {16.6, 47}, {25.2, 55.4});
        braccio(spallaD, {40.4, 41}, {36.2, 36.4});
        break;
    case Denari:
        // The sceptre is drawn before the far arm so the hand closes over the shaft.
        Scettro(t, {38, 53}, {43.6, 26});
        braccio(spallaD, {41, 44}, {38.6, 47.6});
        SegnoTondo(t, stile, Denari, {12.6, 28.6}, 1.0);
        braccio(spallaS, {13.4, 45}, {13.4, 39.2});
        break;
    default:
        SegnoLungo(t, stile, Spade, {12.4, 31}, 50, 0);
        braccio(spallaS, {14.2, 46}, {12.4, 51.4});
        braccio(spallaD, {40, 43}, {33.8, 50.4});
        break;
    }
    Viso(t, h);
    // The crown goes last, over the hair. Its second colour and final size differ by style: rosso
    // and 6.0 for Neapolitan, azzurro and 5.0 for Sicilian.
    Corona(t, h, c.oro, napoli ? c.rosso : c.azzurro, napoli ? 6.0 : 5.0);
}

} // namespace

namespace {

// The figure stands on the strip, so the strip goes on last and hides the garments' hems.
void FiguraIntera(Tela& t, int stile, int valore, int seme) {
    // Any rank that is neither Fante nor Cavallo is drawn as the re.
    if (valore == Fante)
        FanteFigura(t, stile, seme);
    else if (valore == Cavallo)
        CavalloFigura(t, stile, seme);
    else
        ReFigura(t, stile, seme);
    // The base colour follows the suit for stile 2 and the rank otherwise.
    Piattaforma(t, stile == 2 ? ColoreSeme(t.c, seme) : ColoreRango(t.c, valore));
}

} // namespace

// Both public entry points fix the style number that FiguraIntera and the figure functions test: 2
// here, 3 below.
void FiguraNapoletana(Tela& t, int valore, int seme) { FiguraIntera(t, 2, valore, seme); }

void FiguraSiciliana(Tela& t, int valore, int seme) { FiguraIntera(t, 3, valore, seme); }

} // namespace arte
