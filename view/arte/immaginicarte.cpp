// SPDX-License-Identifier: MIT
// Rendering card cells into images at a device pixel ratio, the cache, and the sheets.
#include "immaginicarte.h"

#include "parti.h"

#include <QPainter>

#include <cmath>
#include <map>
#include <tuple>

namespace arte {

// The stile argument is ignored. Every style fills the whole 65 x 123 face with its palette's
// background, with no pen, so no outline is stroked. DisegnoFaccia calls this first, so every sign
// and figure paints over it.
void Fondo(Tela& t, int /*stile*/) {
    t.p.setPen(Qt::NoPen);
    t.p.setBrush(t.c.fondo);
    t.p.drawRect(QRectF(0, 0, LarghezzaFaccia, AltezzaFaccia));
}

namespace {

// The Neapolitan faces keep a narrow dark edge, as old packs had the back folded over.
void Bordo(Tela& t, int stile) {
    if (stile != StileNapoletane)
        return;
    // The 1.5 pen straddles its path by 0.75 on each side, so a rectangle inset by 0.75 keeps the
    // stroke inside the face: 0.75 + 63.5 + 0.75 = 65 wide and 0.75 + 121.5 + 0.75 = 123 high.
    t.p.setPen(QPen(t.c.bordo, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    t.p.setBrush(Qt::NoBrush);
    t.p.drawRect(QRectF(0.75, 0.75, 63.5, 121.5));
}

} // namespace

// Chooses the art by valore. The ace has its own drawing. The figure range is dispatched by style,
// with the Piacentine figures taken for any style not named. Every other valore is a number card.
// The border comes last, so it lies over the art.
void DisegnoFaccia(QPainter& p, int stile, int valore, int seme) {
    Tela t(p, ColoriStile(stile));
    Fondo(t, stile);
    if (valore == Asso) {
        CartaAsso(t, stile, seme);
    } else if (valore >= Fante && valore <= Re) {
        switch (stile) {
        case StileNapoletane: FiguraNapoletana(t, valore, seme); break;
        case StileSiciliane: FiguraSiciliana(t, valore, seme); break;
        default: FiguraPiacentina(t, valore, seme); break;
        }
    } else {
        CartaNumero(t, stile, valore, seme);
    }
    Bordo(t, stile);
}

// The broken card has a white fill and a light grey outline on half-pixel coordinates, so the
// 1-pixel line lands on whole pixels. Its red cross has ends 6 units in from each corner.
void CartaGuasta(QPainter& p, QSizeF misura) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(QPointF(0, 0), misura));
    p.setPen(QPen(QColor(200, 200, 200), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, misura.width() - 1, misura.height() - 1));
    p.setPen(QPen(QColor(220, 0, 0), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 6), QPointF(misura.width() - 6, misura.height() - 6));
    p.drawLine(QPointF(misura.width() - 6, 6), QPointF(6, misura.height() - 6));
}

} // namespace arte

namespace {

bool StileValido(int stile) { return stile >= StilePiacentine && stile <= StileSiciliane; }

// Style 0 is the back, which has only cell 0. Faces take cells 0 to 39, ten rows by four columns.
// The -1 style used for broken requests always fails.
bool CellaValida(int stile, int cella) {
    if (stile == 0)
        return cella == 0;
    return StileValido(stile) && cella >= 0 && cella < RigheFoglio * ColonneFoglio;
}

// Absurd ratios fall back to 1 rather than asking for a gigantic or empty image.
qreal RapportoSano(qreal dpr) {
    // The range test is negated so that NaN, for which both comparisons are false, also falls back
    // to 1.
    if (!(dpr >= 0.25 && dpr <= 16.0))
        return 1.0;
    return dpr;
}

// Rounds each side to whole device pixels, never below one: at dpr 1.5 a 65 x 123 face becomes
// qRound(97.5) x qRound(184.5) = 98 x 185.
QSize PixelDispositivo(QSize logico, qreal dpr) {
    return QSize(std::max(1, qRound(logico.width() * dpr)),
                 std::max(1, qRound(logico.height() * dpr)));
}

// The image covers whole device pixels; the drawing is stretched to fill them exactly, so at
// fractional ratios the cell has no blank seam.
template <typename Disegno>
QImage Rendi(QSize logico, qreal dpr, Disegno disegno) {
    const QSize dispositivo = PixelDispositivo(logico, dpr);
    QImage img(dispositivo, QImage::Format_ARGB32_Premultiplied);
    if (img.isNull())
        return img;
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Scales by device size over logical size rather than by dpr itself. For the 98-pixel face
    // that is 98 / 65 = 1.5077, so the drawing reaches the last pixel column.
    p.scale(qreal(dispositivo.width()) / logico.width(),
            qreal(dispositivo.height()) / logico.height());
    disegno(p);
    p.end();
    img.setDevicePixelRatio(dpr);
    return img;
}

QSize MisuraCella(int stile) {
    return stile == 0 ? QSize(LarghezzaDorso, AltezzaDorso)
                      : QSize(LarghezzaFaccia, AltezzaFaccia);
}

using Chiave = std::tuple<int, int, int>; // style, cell, ratio in thousandths

std::map<Chiave, QPixmap>& Cache() {
    // Lives for the whole program and is emptied only by SvuotaCacheCarte. Each new style, cell
    // and ratio adds an entry.
    static std::map<Chiave, QPixmap> cache;
    return cache;
}

QPixmap DallaCache(int stile, int cella, qreal dpr) {
    dpr = RapportoSano(dpr);
    if (!CellaValida(stile, cella)) {
        // One shared entry for every broken request.
        stile = -1;
        cella = -1;
    }
    // The ratio is keyed in thousandths, so 1.25 becomes 1250 and ratios closer than 0.0005 share
    // one picture. Because it is sanitised first, every absurd ratio shares the entry for 1.
    const Chiave k{stile, cella, qRound(dpr * 1000)};
    auto& cache = Cache();
    auto it = cache.find(k);
    if (it != cache.end())
        return it->second;
    // On a miss the cell is rendered once by DisegnaCella. That call turns the -1/-1 key into the
    // broken card, because -1 is not a valid style.
    QPixmap pm = QPixmap::fromImage(DisegnaCella(stile, cella, dpr));
    cache.emplace(k, pm);
    return pm;
}

} // namespace

QImage DisegnaCella(int stile, int cella, qreal dpr) {
    dpr = RapportoSano(dpr);
    if (!CellaValida(stile, cella))
        return Rendi(QSize(LarghezzaFaccia, AltezzaFaccia), dpr, [](QPainter& p) {
            arte::CartaGuasta(p, QSizeF(LarghezzaFaccia, AltezzaFaccia));
        });
    if (stile == 0)
        return Rendi(MisuraCella(0), dpr, [](QPainter& p) { arte::DisegnoDorso(p); });
    // The cell number is split back into row (valore) and column (seme). Cell 30 is row 7, column
    // 2, the same cell that CellaCarta(7, 2) gives.
    return Rendi(MisuraCella(stile), dpr, [&](QPainter& p) {
        arte::DisegnoFaccia(p, stile, RigaCella(cella), ColonnaCella(cella));
    });
}

namespace {

bool FacciaValida(int valore, int seme, int stile) {
    return StileValido(stile) && valore >= 0 && valore < RigheFoglio && seme >= 0 &&
           seme < ColonneFoglio;
}

} // namespace

QPixmap ImmagineCarta(int valore, int seme, int stile, qreal dpr) {
    if (!FacciaValida(valore, seme, stile))
        return DallaCache(-1, -1, dpr);
    return DallaCache(stile, CellaCarta(valore, seme), dpr);
}

QPixmap DorsoCarta(qreal dpr) { return DallaCache(0, 0, dpr); }

QPixmap FacciaCarta::immagine(qreal dpr) const { return DallaCache(stile, cella, dpr); }

// The invalid result {-1, -1} is not a back, since dorso() is false. Its immagine() gives the
// shared broken card.
FacciaCarta Faccia(int valore, int seme, int stile) {
    // Style 0 would name the back: a face request never does.
    if (!FacciaValida(valore, seme, stile))
        return FacciaCarta{-1, -1};
    return FacciaCarta{stile, CellaCarta(valore, seme)};
}

FacciaCarta Dorso() { return FacciaCarta{0, 0}; }

QImage FoglioCarte(int stile, qreal dpr) {
    dpr = RapportoSano(dpr);
    // Style 0 has no sheet beyond the single back cell. A style outside 0..3 still makes a full
    // sheet, with every cell the broken card.
    if (stile == 0)
        return DisegnaCella(0, 0, dpr);
    const QSize cella(LarghezzaFaccia, AltezzaFaccia);
    const QSize logico(cella.width() * ColonneFoglio, cella.height() * RigheFoglio);
    const QSize dispositivo = PixelDispositivo(logico, dpr);
    QImage foglio(dispositivo, QImage::Format_ARGB32_Premultiplied);
    if (foglio.isNull())
        return foglio;
    foglio.fill(Qt::white);
    QPainter p(&foglio);
    for (int n = 0; n < RigheFoglio * ColonneFoglio; ++n) {
        // Each cell starts on a whole device pixel, so cutting the sheet again is exact.
        const int x = qRound(ColonnaCella(n) * cella.width() * dpr);
        const int y = qRound(RigaCella(n) * cella.height() * dpr);
        QImage img = DisegnaCella(stile, n, dpr);
        // The cell is untagged so drawImage copies its device pixels one to one onto the
        // still-untagged sheet. With dpr kept, the painter would draw it at its smaller logical
        // size.
        img.setDevicePixelRatio(1.0);
        p.drawImage(QPoint(x, y), img);
    }
    p.end();
    foglio.setDevicePixelRatio(dpr);
    return foglio;
}

const char* NomeStile(int stile) {
    switch (stile) {
    case StilePiacentine: return "Piacentine";
    case StileNapoletane: return "Napoletane";
    case StileSiciliane: return "Siciliane";
    default: return "";
    }
}

void SvuotaCacheCarte() { Cache().clear(); }
