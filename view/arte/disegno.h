// SPDX-License-Identifier: MIT
// The small drawing kit behind the card pictures: palettes of the three deck styles, a
// compact path notation, and a canvas that fills shapes with an ink outline.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <functional>
#include <string_view>

namespace arte {

// Every colour a card of one style may use. Styles that lack a tone reuse the nearest one,
// so drawing code shared between styles can ask for any key.
struct Colori {
    QColor fondo;      // ground of the face
    QColor inchiostro; // outlines
    QColor rosso;
    QColor oro;        // gold (Piacentine) or yellow (Napoletane, Siciliane)
    QColor ocra;       // cut wood, coin rims
    QColor azzurro;    // strong blue
    QColor cielo;      // light blue of blades
    QColor verde;
    QColor verdeScuro;
    QColor legno;      // batons
    QColor marrone;    // horses, hair
    QColor arancio;
    QColor grigio;
    QColor carne;      // faces and hands
    QColor bianco;
    QColor bordo;      // the dark edge band of the Napoletane
};

const Colori& ColoriStile(int stile);

// Outline width of most shapes at 1x: thin enough to stay one pixel, thick enough to be black.
inline constexpr qreal Tratto = 0.8;

// Path data in the usual vector notation: M L H V C S Q T Z, upper case absolute, lower
// case relative, numbers separated by spaces or commas. Unknown letters end the parse.
QPainterPath Tracciato(std::string_view d);

// Mirror image of a path about the vertical line x = asse.
QPainterPath Ribaltato(const QPainterPath& p, qreal asse);

// A left-right symmetric outline from its right half: the half runs from a point on the axis
// down (or round) to another point on the axis; the mirror closes it.
QPainterPath Simmetrico(std::string_view metaDestra, qreal asse);

// A path turned by gradi degrees about a point.
QPainterPath Ruotato(const QPainterPath& p, qreal gradi, QPointF perno);

// A band along a cubic curve, its half widths on either side given along the curve (t from 0
// at p0 to 1 at p3); "sinistra" is on the left of the direction of travel as seen on screen.
QPainterPath Striscia(QPointF p0, QPointF c1, QPointF c2, QPointF p3,
                      const std::function<qreal(qreal)>& sinistra,
                      const std::function<qreal(qreal)>& destra, int passi = 32);

// A point on a cubic curve.
QPointF SuCurva(QPointF p0, QPointF c1, QPointF c2, QPointF p3, qreal t);

// A painter with a palette. All sizes are in logical pixels of the card.
class Tela {
public:
    Tela(QPainter& painter, const Colori& colori) : p(painter), c(colori) {}

    QPainter& p;
    const Colori& c;

    // Fill, then an ink outline of the given width (0 for none).
    void forma(const QPainterPath& path, const QColor& riempi, qreal tratto = Tratto);
    void forma(std::string_view d, const QColor& riempi, qreal tratto = Tratto) {
        forma(Tracciato(d), riempi, tratto);
    }
    void riempi(const QPainterPath& path, const QColor& colore);
    void riempi(std::string_view d, const QColor& colore) { riempi(Tracciato(d), colore); }
    // A stroke of one colour, round ends.
    void linea(const QPainterPath& path, const QColor& colore, qreal larghezza);
    void linea(std::string_view d, const QColor& colore, qreal larghezza) {
        linea(Tracciato(d), colore, larghezza);
    }
    void linea(QPointF a, QPointF b, const QColor& colore, qreal larghezza);
    // A stroke drawn as a tube with an ink skin: arms, legs, shafts, reins.
    void tubo(const QPainterPath& path, qreal larghezza, const QColor& colore,
              qreal tratto = Tratto, Qt::PenCapStyle estremi = Qt::RoundCap);
    void tubo(std::string_view d, qreal larghezza, const QColor& colore, qreal tratto = Tratto,
              Qt::PenCapStyle estremi = Qt::RoundCap) {
        tubo(Tracciato(d), larghezza, colore, tratto, estremi);
    }
    void cerchio(QPointF centro, qreal r, const QColor& riempi, qreal tratto = Tratto);
    void ellisse(QPointF centro, qreal rx, qreal ry, const QColor& riempi,
                 qreal tratto = Tratto);
    void anello(QPointF centro, qreal r, const QColor& colore, qreal larghezza);
    void punto(QPointF centro, qreal r, const QColor& colore);
    // A straight ink line on whole or half pixels, for frames.
    void rettangolo(const QRectF& r, const QColor& riempi, qreal tratto = 1.0);
};

// Turning the canvas for one element and back again.
class Trasformato {
public:
    Trasformato(QPainter& p, QPointF centro, qreal gradi = 0, qreal scala = 1.0);
    ~Trasformato() { p_.restore(); }
    Trasformato(const Trasformato&) = delete;
    Trasformato& operator=(const Trasformato&) = delete;

private:
    QPainter& p_;
};

// A colour between two others, t = 0 gives a.
QColor Misto(const QColor& a, const QColor& b, qreal t);

} // namespace arte
