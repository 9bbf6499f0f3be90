// SPDX-License-Identifier: MIT
// The suit signs of the three styles: coins, cups, swords and batons, each drawn in its own
// style's manner around the origin.
#include "parti.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace arte {

namespace {

// ---- coins -------------------------------------------------------------------------------

// Gold coin with a red cross-flower inside two rings.
void DenaroPiacentino(Tela& t) {
    const Colori& c = t.c;
    t.cerchio({0, 0}, 10.6, c.oro, 0.9);
    t.anello({0, 0}, 8.5, c.ocra, 1.4);
    t.anello({0, 0}, 6.0, c.verde, 1.0);
    static const QPainterPath fiore = [] {
        const QPainterPath petalo = Tracciato("M 0 -0.6 Q 1.9 -2.6 0 -5.1 Q -1.9 -2.6 0 -0.6 Z");
        QPainterPath f;
        for (int k = 0; k < 4; ++k)
            f.addPath(Ruotato(petalo, 90.0 * k, {0, 0}));
        return f;
    }();
    t.forma(fiore, c.rosso, 0.35);
    t.punto({0, 0}, 1.1, c.verde);
}

// Yellow coin bearing a red eight-pointed star.
void DenaroNapoletano(Tela& t) {
    const Colori& c = t.c;
    t.cerchio({0, 0}, 10.6, c.oro, 0.9);
    t.anello({0, 0}, 9.4, c.arancio, 0.9);
    static const QPainterPath stella = [] {
        QPainterPath s;
        for (int k = 0; k < 16; ++k) {
            const qreal r = (k % 2 == 0) ? 8.0 : 5.2;
            const qreal a = qDegreesToRadians(-90.0 + 22.5 * k);
            const QPointF q(r * std::cos(a), r * std::sin(a));
            if (k == 0)
                s.moveTo(q);
            else
                s.lineTo(q);
        }
        s.closeSubpath();
        return s;
    }();
    t.forma(stella, c.rosso, 0.45);
    t.cerchio({0, 0}, 2.0, c.verde, 0.45);
}

// The Sicilian "sun coin": broad red rim, yellow field, short rays, blue boss.
void CampoSiciliano(Tela& t, qreal rEsterno, qreal rCampo) {
    const Colori& c = t.c;
    t.cerchio({0, 0}, rEsterno, c.rosso, 0.9);
    t.cerchio({0, 0}, rCampo, c.oro, 0.5);
}

void DenaroSiciliano(Tela& t) {
    const Colori& c = t.c;
    CampoSiciliano(t, 10.6, 8.0);
    static const QPainterPath raggi = [] {
        const QPainterPath raggio = Tracciato("M -0.75 -4 L 0.75 -4 L 0.35 -6.6 L -0.35 -6.6 Z");
        QPainterPath r;
        for (int k = 0; k < 8; ++k)
            r.addPath(Ruotato(raggio, 45.0 * k, {0, 0}));
        return r;
    }();
    t.riempi(raggi, c.rosso);
    t.cerchio({0, 0}, 2.5, c.azzurro, 0.5);
}

// ---- cups --------------------------------------------------------------------------------

// A tall gold chalice: wide bowl narrowing to the stem, knop, flared foot.
void CoppaPiacentina(Tela& t) {
    const Colori& c = t.c;
    static const QPainterPath coppa = Simmetrico("M 0 -13 L 9 -13 C 8.6 -6 4.2 -1.4 1.5 0 L 0 0", 0);
    static const QPainterPath piede =
        Simmetrico("M 0 7.5 L 1.3 7.5 C 1.6 10.2 4.4 11.8 7 12.4 L 7 13 L 0 13", 0);
    static const QPainterPath fascia = [] {
        QPainterPath f;
        f.addRect(-10, -10.8, 20, 2.5);
        return coppa.intersected(f);
    }();
    t.forma(QPainterPath(Tracciato("M -1.3 -0.5 H 1.3 V 8.5 H -1.3 Z")), c.oro, 0.7);
    t.forma(piede, c.oro, 0.8);
    t.forma(coppa, c.oro, 0.8);
    t.forma(fascia, c.rosso, 0.4);
    // The mouth seen slightly from above.
    t.ellisse({0, -13}, 9, 1.5, c.ocra, 0.7);
    t.ellisse({0, 3.2}, 2.7, 1.9, c.azzurro, 0.6);
    // One stroke of shine down the bowl.
    t.linea("M -5.8 -7.6 Q -4.6 -4.2 -2.2 -2", c.bianco, 0.8);
}

// A squat red goblet with yellow rim, knop and domed foot.
void CoppaNapoletana(Tela& t) {
    const Colori& c = t.c;
    static const QPainterPath coppa = Simmetrico("M 0 -12 L 9 -12 L 9 -9.6 C 9 -4 5 -1 0 -1", 0);
    static const QPainterPath piede = Simmetrico("M 0 5.6 L 1.4 5.6 C 2 8 6.5 8.2 6.5 12 L 0 12", 0);
    t.forma(QPainterPath(Tracciato("M -1.4 -1.5 H 1.4 V 6 H -1.4 Z")), c.oro, 0.7);
    t.forma(piede, c.oro, 0.8);
    t.forma(coppa, c.rosso, 0.8);
    t.forma("M -9 -12 H 9 V -9.6 H -9 Z", c.oro, 0.6);
    t.ellisse({0, 2.3}, 2.8, 1.7, c.oro, 0.6);
    t.linea("M -6 -7.4 Q -5 -4.4 -2.6 -3", Misto(c.rosso, c.bianco, 0.55), 0.9);
}

// A two-handled vase: round belly with a red band, narrow neck, flared blue mouth and foot.
void CoppaSiciliana(Tela& t) {
    const Colori& c = t.c;
    // Handles first, so the neck and belly overlap their ends.
    t.linea("M 2.6 -9 C 8.8 -11.4 10.6 -5 7 -3.2", c.inchiostro, 1.4);
    t.linea("M -2.6 -9 C -8.8 -11.4 -10.6 -5 -7 -3.2", c.inchiostro, 1.4);
    t.forma("M -5.2 13 L 5.2 13 L 2.6 8.2 L -2.6 8.2 Z", c.azzurro, 0.7);
    t.forma("M -3 -10.5 H 3 V -5 H -3 Z", c.oro, 0.7);
    static const QPainterPath pancia = [] {
        QPainterPath p;
        p.addEllipse(QPointF(0, 1.5), 8.5, 7.0);
        return p;
    }();
    static const QPainterPath fascia = [] {
        QPainterPath f;
        f.addRect(-10, -0.2, 20, 3.0);
        return pancia.intersected(f);
    }();
    t.forma(pancia, c.oro, 0.8);
    t.forma(fascia, c.rosso, 0.4);
    t.forma(Simmetrico("M 0 -13 L 6 -13 L 6 -12.2 C 4.2 -11.8 3.4 -11 3.2 -10.2 L 0 -10.2", 0),
            c.azzurro, 0.7);
    t.linea("M -5.6 -1.6 Q -4.8 -3.6 -2.8 -4.4", c.bianco, 0.8);
}

// ---- swords ------------------------------------------------------------------------------

struct ProporzioniSpada {
    qreal guardia;  // centre of the guard
    qreal impugna;  // grip from the guard to the pommel
    qreal pomo;     // centre of the pommel
};

ProporzioniSpada Proporzioni(qreal lunghezza, qreal rPomo) {
    const qreal h = lunghezza / 2;
    ProporzioniSpada s;
    s.pomo = h - rPomo;
    s.impugna = std::clamp(lunghezza * 0.13, 4.2, 10.0);
    s.guardia = s.pomo - rPomo * 0.5 - s.impugna;
    return s;
}

// Slender straight sword: light blade with a blue ridge, gold bar guard, red grip.
void SpadaPiacentina(Tela& t, qreal L) {
    const Colori& c = t.c;
    const qreal h = L / 2;
    const ProporzioniSpada s = Proporzioni(L, 1.8);
    const qreal base = s.guardia - 1.1;
    const qreal lama = base + h;
    const qreal spalla = -h + 0.15 * lama;
    QPainterPath blade;
    blade.moveTo(-2.4, base);
    blade.lineTo(-2.4, spalla);
    blade.quadTo(-2.3, -h + 0.05 * lama, 0, -h);
    blade.quadTo(2.3, -h + 0.05 * lama, 2.4, spalla);
    blade.lineTo(2.4, base);
    blade.closeSubpath();
    t.forma(blade, c.cielo, 0.75);
    t.linea(QPointF(0, base - 0.6), QPointF(0, spalla + 1.5), c.azzurro, 0.8);
    QPainterPath impugnatura;
    impugnatura.addRect(-1.3, s.guardia, 2.6, s.pomo - s.guardia);
    t.forma(impugnatura, c.rosso, 0.7);
    QPainterPath guardia;
    guardia.addRect(-4.5, s.guardia - 1.1, 9, 2.2);
    t.forma(guardia, c.oro, 0.7);
    t.cerchio({0, s.pomo}, 1.8, c.oro, 0.7);
}

// Broad blue blade with a light edge and a short point; yellow quillons bent up.
void SpadaNapoletana(Tela& t, qreal L) {
    const Colori& c = t.c;
    const qreal h = L / 2;
    const ProporzioniSpada s = Proporzioni(L, 2.0);
    const qreal base = s.guardia;
    QPainterPath blade;
    blade.moveTo(-2.8, base);
    blade.lineTo(-2.3, -h + 3.6);
    blade.lineTo(0, -h);
    blade.lineTo(2.3, -h + 3.6);
    blade.lineTo(2.8, base);
    blade.closeSubpath();
    t.forma(blade, c.azzurro, 0.75);
    QPainterPath luce;
    luce.moveTo(-2.0, base - 0.8);
    luce.lineTo(-1.65, -h + 4.2);
    luce.lineTo(-0.5, -h + 2.4);
    luce.lineTo(-0.6, base - 0.8);
    luce.closeSubpath();
    t.riempi(luce, c.cielo);
    QPainterPath impugnatura;
    impugnatura.addRect(-1.4, s.guardia, 2.8, s.pomo - s.guardia);
    t.forma(impugnatura, c.rosso, 0.7);
    QPainterPath quillon;
    quillon.moveTo(-5.2, s.guardia - 2.6);
    quillon.quadTo(0, s.guardia + 2.6, 5.2, s.guardia - 2.6);
    t.tubo(quillon, 1.7, c.oro, 0.6);
    t.cerchio({0, s.pomo}, 2.0, c.oro, 0.7);
}

// Straight light blade, red guard with curled ends, yellow grip, red pommel.
void SpadaSiciliana(Tela& t, qreal L) {
    const Colori& c = t.c;
    const qreal h = L / 2;
    const ProporzioniSpada s = Proporzioni(L, 1.7);
    const qreal base = s.guardia;
    const qreal lama = base + h;
    QPainterPath blade;
    blade.moveTo(-2.2, base);
    blade.lineTo(-2.2, -h + 0.12 * lama);
    blade.lineTo(0, -h);
    blade.lineTo(2.2, -h + 0.12 * lama);
    blade.lineTo(2.2, base);
    blade.closeSubpath();
    t.forma(blade, c.cielo, 0.75);
    t.linea(QPointF(-0.9, base - 1), QPointF(-0.9, -h + 0.14 * lama), c.bianco, 0.7);
    QPainterPath impugnatura;
    impugnatura.addRect(-1.3, s.guardia, 2.6, s.pomo - s.guardia);
    t.forma(impugnatura, c.oro, 0.7);
    QPainterPath guardia;
    guardia.moveTo(-2.6, s.guardia + 1.4);
    guardia.cubicTo(-5.0, s.guardia + 1.8, -5.4, s.guardia - 0.8, -3.4, s.guardia - 0.6);
    guardia.lineTo(3.4, s.guardia - 0.6);
    guardia.cubicTo(5.4, s.guardia - 0.8, 5.0, s.guardia + 1.8, 2.6, s.guardia + 1.4);
    t.tubo(guardia, 1.5, c.rosso, 0.55);
    t.cerchio({0, s.pomo}, 1.7, c.rosso, 0.7);
}

// ---- batons ------------------------------------------------------------------------------

// What distinguishes the clubs of the three styles.
struct FoggiaBastone {
    qreal testa;        // half width at the head
    qreal manico;       // half width at the handle
    int nodi;           // lopped branches along the shaft
    qreal primo;        // where the first one sits, as a fraction of the length from the head
    qreal ultimo;       // and the last
    int latoPrimo;      // +1 right, -1 left; they alternate from there
    qreal sporgenza;    // how far a branch stands out of the shaft
    qreal ramo = 1.15;  // half thickness of a branch at its cut end
};

// Half width of the club at a fraction f of its length from the head: a bulging head, then a
// steady taper down to the grip.
qreal Larghezza(const FoggiaBastone& f, qreal x) {
    const qreal gonfio = 0.5 * std::exp(-std::pow((x - 0.1) / 0.1, 2));
    return f.testa + (f.manico - f.testa) * std::pow(x, 0.85) + gonfio;
}

// The same club, thicker for the aces.
FoggiaBastone Ingrossata(FoggiaBastone f, qreal spessore) {
    f.testa *= spessore;
    f.manico *= spessore;
    f.sporgenza *= spessore;
    f.ramo *= spessore;
    return f;
}

qreal PosizioneNodo(const FoggiaBastone& f, int k) {
    return f.nodi == 1 ? f.primo : f.primo + (f.ultimo - f.primo) * k / (f.nodi - 1);
}

// One outline for the shaft and its lopped branches, so the silhouette is clean; the ends of
// the branches are returned in cime for their cut faces.
QPainterPath SagomaBastone(const FoggiaBastone& f, qreal L, std::vector<QLineF>& cime) {
    const qreal y0 = -L / 2 + 1.4;
    const qreal y1 = L / 2 - 0.4;
    const int passi = std::max(6, static_cast<int>(L / 5));
    std::vector<QPointF> destra, sinistra;
    for (int k = 0; k <= passi; ++k) {
        const qreal x = qreal(k) / passi;
        const qreal w = Larghezza(f, x);
        const qreal onda = (k > 0 && k < passi) ? 0.28 * std::sin(k * 2.1) : 0.0;
        const qreal y = y0 + x * (y1 - f.manico - y0);
        destra.emplace_back(w + onda, y);
        sinistra.emplace_back(-w + 0.28 * std::sin(k * 1.7 + 1.0) * (k > 0 && k < passi), y);
    }
    QPainterPath corpo;
    corpo.moveTo(0, y0 - 0.6);
    corpo.quadTo(destra.front().x() * 0.9, y0 - 0.8, destra.front().x(), destra.front().y());
    for (std::size_t k = 1; k < destra.size(); ++k) {
        const QPointF a = destra[k - 1], b = destra[k];
        corpo.cubicTo(a + QPointF(0, (b.y() - a.y()) / 3), b - QPointF(0, (b.y() - a.y()) / 3), b);
    }
    corpo.cubicTo(destra.back() + QPointF(0, f.manico * 0.9), QPointF(f.manico * 0.55, y1),
                  QPointF(0, y1));
    corpo.cubicTo(QPointF(-f.manico * 0.55, y1), sinistra.back() + QPointF(0, f.manico * 0.9),
                  sinistra.back());
    for (std::size_t k = sinistra.size() - 1; k > 0; --k) {
        const QPointF a = sinistra[k], b = sinistra[k - 1];
        corpo.cubicTo(a + QPointF(0, (b.y() - a.y()) / 3), b - QPointF(0, (b.y() - a.y()) / 3), b);
    }
    corpo.quadTo(sinistra.front().x() * 0.9, y0 - 0.8, 0, y0 - 0.6);
    corpo.closeSubpath();

    cime.clear();
    for (int k = 0; k < f.nodi; ++k) {
        const qreal x = PosizioneNodo(f, k);
        const qreal lato = (k % 2 == 0) ? f.latoPrimo : -f.latoPrimo;
        const qreal y = y0 + x * (y1 - f.manico - y0);
        const qreal w = Larghezza(f, x);
        // A branch leaving the shaft upwards at about 40 degrees, cut square at its end.
        const QPointF base(lato * (w - 1.0), y + 0.6);
        const QPointF dir(lato * 0.77, -0.64);
        const QPointF normale(0.64 * lato, 0.77);
        const qreal lungo = f.sporgenza + 1.0;
        const QPointF fine = base + dir * lungo;
        QPainterPath ramo;
        ramo.moveTo(base + normale * f.ramo * 1.3);
        ramo.lineTo(fine + normale * f.ramo);
        ramo.lineTo(fine - normale * f.ramo);
        ramo.lineTo(base - normale * f.ramo * 1.3 - QPointF(0, 0.8));
        ramo.closeSubpath();
        corpo = corpo.united(ramo);
        cime.emplace_back(fine - normale * f.ramo, fine + normale * f.ramo);
    }
    return corpo;
}

// The outline of a club depends only on its shape and length, and the boolean union with its
// branches is the dearest step of a number card, so each one is made once.
struct SagomaPronta {
    QPainterPath corpo;
    std::vector<QLineF> cime;
};

const SagomaPronta& SagomaMemorizzata(const FoggiaBastone& f, qreal L) {
    thread_local std::map<std::tuple<int, int, int, int>, SagomaPronta> memoria;
    const auto chiave = std::make_tuple(qRound(f.testa * 1000), qRound(f.sporgenza * 1000),
                                        f.nodi * 16 + f.latoPrimo + 2, qRound(L * 100));
    auto it = memoria.find(chiave);
    if (it == memoria.end()) {
        SagomaPronta s;
        s.corpo = SagomaBastone(f, L, s.cime);
        it = memoria.emplace(chiave, std::move(s)).first;
    }
    return it->second;
}

// The oval face left where a branch was cut off.
void Taglio(Tela& t, const QLineF& cima, const QColor& colore) {
    QPainterPath faccia;
    faccia.addEllipse(QPointF(0, 0), cima.length() / 2, cima.length() * 0.35);
    QTransform m;
    m.translate(cima.center().x(), cima.center().y());
    m.rotate(-cima.angle());
    t.forma(m.map(faccia), colore, 0.45);
}

// A light stroke down one side of the shaft.
QPainterPath Riflesso(const FoggiaBastone& f, qreal L, qreal lato) {
    QPainterPath luce;
    const qreal y0 = -L / 2 + 3.2;
    const qreal y1 = L / 2 - f.manico - 2.5;
    luce.moveTo(lato * Larghezza(f, 0.05) * 0.5, y0);
    luce.cubicTo(lato * Larghezza(f, 0.35) * 0.55, y0 + (y1 - y0) * 0.35,
                 lato * Larghezza(f, 0.7) * 0.5, y0 + (y1 - y0) * 0.7, lato * f.manico * 0.4, y1);
    return luce;
}

void BastonePiacentino(Tela& t, qreal L, qreal spessore) {
    const Colori& c = t.c;
    const FoggiaBastone f = Ingrossata({4.1, 2.2, 3, 0.25, 0.72, 1, 2.2}, spessore);
    const SagomaPronta& sagoma = SagomaMemorizzata(f, L);
    const std::vector<QLineF>& cime = sagoma.cime;
    t.forma(sagoma.corpo, c.legno, 0.75);
    t.linea(Riflesso(f, L, -1), c.ocra, 1.0);
    for (const QLineF& cima : cime)
        Taglio(t, cima, c.ocra);
    t.ellisse({0, -L / 2 + 1.6}, Larghezza(f, 0) - 0.3, 1.6, c.ocra, 0.6);
    t.punto({0, -L / 2 + 1.6}, 0.5, Misto(c.ocra, c.legno, 0.6));
}

void BastoneNapoletano(Tela& t, qreal L, qreal spessore) {
    const Colori& c = t.c;
    const FoggiaBastone f = Ingrossata({4.5, 2.4, 4, 0.2, 0.78, -1, 2.4}, spessore);
    const SagomaPronta& sagoma = SagomaMemorizzata(f, L);
    const std::vector<QLineF>& cime = sagoma.cime;
    t.forma(sagoma.corpo, c.verde, 0.75);
    // Dark knots on the bark.
    for (int k = 0; k < 3; ++k) {
        const qreal x = 0.3 + 0.2 * k;
        const qreal y = -L / 2 + 1.4 + x * (L - 3.8 - f.manico);
        const qreal lato = (k % 2 == 0) ? 1 : -1;
        t.ellisse({lato * Larghezza(f, x) * 0.35, y}, 0.9, 1.3, c.verdeScuro, 0);
    }
    t.linea(Riflesso(f, L, 1), Misto(c.verde, c.bianco, 0.45), 0.9);
    for (const QLineF& cima : cime)
        Taglio(t, cima, c.oro);
    t.ellisse({0, -L / 2 + 1.6}, Larghezza(f, 0) - 0.3, 1.7, c.oro, 0.6);
}

void BastoneSiciliano(Tela& t, qreal L, qreal spessore) {
    const Colori& c = t.c;
    const FoggiaBastone f = Ingrossata({4.0, 2.2, 3, 0.24, 0.70, 1, 1.6}, spessore);
    const SagomaPronta& sagoma = SagomaMemorizzata(f, L);
    const std::vector<QLineF>& cime = sagoma.cime;
    const QPainterPath& corpo = sagoma.corpo;
    // A leaf springs from each stub.
    const QPainterPath foglia = Tracciato("M 0 0 Q 1.7 -1.5 3.6 -0.2 Q 1.7 0.9 0 0 Z");
    for (const QLineF& cima : cime) {
        const qreal lato = cima.center().x() > 0 ? 1 : -1;
        QTransform m;
        m.translate(cima.center().x(), cima.center().y());
        m.scale(lato, 1);
        m.rotate(-55);
        t.forma(m.map(foglia), c.verde, 0.45);
    }
    t.forma(corpo, c.legno, 0.75);
    // The red band round the grip, drawn within the shaft's outline.
    const qreal yFascia = L / 2 - f.manico - 5.0;
    t.p.save();
    t.p.setClipPath(corpo, Qt::IntersectClip);
    t.rettangolo(QRectF(-6, yFascia, 12, 1.9), c.rosso, 0.45);
    t.p.restore();
    t.linea(Riflesso(f, L, -1), Misto(c.legno, c.oro, 0.6), 0.9);
    for (const QLineF& cima : cime)
        Taglio(t, cima, Misto(c.legno, c.oro, 0.5));
    t.ellisse({0, -L / 2 + 1.6}, Larghezza(f, 0) - 0.3, 1.6, Misto(c.legno, c.oro, 0.55), 0.6);
}

} // namespace

void Denaro(Tela& t, int stile) {
    switch (stile) {
    case 2: DenaroNapoletano(t); break;
    case 3: DenaroSiciliano(t); break;
    default: DenaroPiacentino(t); break;
    }
}

void Coppa(Tela& t, int stile) {
    switch (stile) {
    case 2: CoppaNapoletana(t); break;
    case 3: CoppaSiciliana(t); break;
    default: CoppaPiacentina(t); break;
    }
}

void Spada(Tela& t, int stile, qreal lunghezza) {
    switch (stile) {
    case 2: SpadaNapoletana(t, lunghezza); break;
    case 3: SpadaSiciliana(t, lunghezza); break;
    default: SpadaPiacentina(t, lunghezza); break;
    }
}

void Bastone(Tela& t, int stile, qreal lunghezza, qreal spessore) {
    switch (stile) {
    case 2: BastoneNapoletano(t, lunghezza, spessore); break;
    case 3: BastoneSiciliano(t, lunghezza, spessore); break;
    default: BastonePiacentino(t, lunghezza, spessore); break;
    }
}

void SegnoTondo(Tela& t, int stile, int seme, QPointF centro, qreal scala) {
    Trasformato g(t.p, centro, 0, scala);
    if (seme == Denari)
        Denaro(t, stile);
    else
        Coppa(t, stile);
}

void SegnoLungo(Tela& t, int stile, int seme, QPointF centro, qreal lunghezza, qreal gradi) {
    Trasformato g(t.p, centro, gradi);
    if (seme == Spade)
        Spada(t, stile, lunghezza);
    else
        Bastone(t, stile, lunghezza);
}

void SegnoSeme(Tela& t, int stile, int seme, QPointF centro, qreal misura, qreal gradi) {
    if (Lungo(seme)) {
        SegnoLungo(t, stile, seme, centro, misura, gradi);
    } else {
        Trasformato g(t.p, centro, gradi, misura);
        if (seme == Denari)
            Denaro(t, stile);
        else
            Coppa(t, stile);
    }
}

// ---- the Siciliane's own coins --------------------------------------------------

// A coin with a generic profile head facing left, laurel in the hair.
void DenaroTesta(Tela& t) {
    const Colori& c = t.c;
    CampoSiciliano(t, 10.6, 8.4);
    t.forma("M 1.6 5.6 C 0.6 4.6 0.4 3.4 0.6 2.6 C -0.6 2.6 -1.8 2.2 -2.2 1.6 "
            "C -2.0 1.2 -2.4 0.8 -2.6 0.6 C -2.2 0.2 -2.4 -0.2 -2.4 -0.4 "
            "C -3.2 -0.8 -3.6 -1.2 -3.2 -1.6 C -2.6 -2.2 -2.4 -3.2 -2.4 -4 "
            "C -2.2 -5.8 0 -6.6 1.8 -6.2 C 4.2 -5.6 5.2 -3.4 4.6 -1.2 "
            "C 4.2 0.6 3.4 1.6 3.6 3.2 C 3.8 4.2 4.2 5 4.6 5.6 Z",
            c.carne, 0.55);
    t.forma("M -2.4 -4.2 C -2 -6.2 0.4 -7 2.2 -6.4 C 4.6 -5.6 5.4 -3 4.6 -0.6 "
            "C 4.2 0.6 3.4 0.2 3.0 -0.6 C 2.4 -1.8 1.4 -2.6 0.6 -3.4 C -0.4 -3.6 -1.6 -3.8 -2.4 -4.2 Z",
            c.rosso, 0.5);
    t.punto({-1.2, -1.5}, 0.45, c.inchiostro);
    // Laurel sprig in the hair.
    for (int k = 0; k < 3; ++k)
        t.ellisse({1.2 + 1.1 * k, -4.6 + 0.5 * k}, 0.9, 0.45, c.verde, 0);
}

// Three bent legs turning round a small face: the island's own emblem.
void DenaroTrinacria(Tela& t) {
    const Colori& c = t.c;
    CampoSiciliano(t, 10.6, 8.4);
    const QPainterPath gamba = Tracciato("M 0 -1.6 L 0 -5.6 L 3.0 -6.8");
    for (int k = 0; k < 3; ++k) {
        const QPainterPath g = Ruotato(gamba, 120.0 * k, {0, 0});
        t.tubo(g, 1.5, c.rosso, 0.45, Qt::FlatCap);
        // The foot.
        const QPointF piede = Ruotato(Tracciato("M 3.0 -6.8 L 3.4 -6.0"), 120.0 * k, {0, 0})
                                  .pointAtPercent(0.5);
        t.punto(piede, 0.8, c.rosso);
    }
    t.cerchio({0, 0}, 2.2, c.carne, 0.5);
    t.punto({-0.7, -0.4}, 0.3, c.inchiostro);
    t.punto({0.7, -0.4}, 0.3, c.inchiostro);
    t.linea(QPointF(-0.6, 0.8), QPointF(0.6, 0.8), c.rosso, 0.35);
}

// The larger centre coin of the 5: a two-horse chariot driving to the left.
void DenaroBiga(Tela& t) {
    const Colori& c = t.c;
    CampoSiciliano(t, 12.6, 10.2);
    const QPainterPath cavallo = Tracciato(
        "M -8.4 -2.6 C -8.2 -3.6 -7.2 -4.2 -6.4 -3.6 L -5.4 -1.8 C -3.6 -1.4 -1.6 -1.6 0.4 -1.4 "
        "C 1.6 -1.2 2.0 0 1.6 0.8 L 2.2 3.6 L 1.5 3.6 L 0.9 1.4 C 0.2 1.6 -1.6 1.6 -2.4 1.4 "
        "L -3.2 3.6 L -3.9 3.6 L -3.6 1.2 C -4.4 0.8 -5.2 0 -5.8 -0.8 L -7.6 -1.6 C -8.2 -1.6 -8.6 -2 -8.4 -2.6 Z");
    t.forma(cavallo.translated(1.4, -0.6), Misto(c.rosso, c.inchiostro, 0.35), 0.4);
    t.forma(cavallo, c.rosso, 0.4);
    // The car and its wheel.
    t.forma("M 2.6 -1.8 L 6.2 -1.8 L 6.2 1.4 L 2.6 1.4 Z", c.azzurro, 0.45);
    t.anello({4.6, 2.6}, 1.9, c.inchiostro, 0.7);
    t.linea(QPointF(2.7, 2.6), QPointF(6.5, 2.6), c.inchiostro, 0.4);
    t.linea(QPointF(4.6, 0.7), QPointF(4.6, 4.5), c.inchiostro, 0.4);
    // The driver, leaning forward with the reins.
    t.forma("M 3.2 -1.8 L 3.6 -5.6 L 5.4 -5.6 L 5.6 -1.8 Z", c.azzurro, 0.45);
    t.cerchio({4.4, -6.8}, 1.2, c.carne, 0.4);
    t.linea("M 3.5 -4.4 L -5.8 -3.2", c.inchiostro, 0.4);
}

} // namespace arte
