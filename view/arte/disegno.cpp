// SPDX-License-Identifier: MIT
// Palettes, the path notation reader and the canvas helpers.
#include "disegno.h"

#include <QTransform>

#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

namespace arte {

namespace {

// Each palette sets every field of Colori. Here marrone repeats legno and arancio repeats ocra.
Colori ColoriPiacentine() {
    Colori c;
    c.fondo = QColor(255, 255, 255);
    c.inchiostro = QColor(26, 26, 26);
    c.rosso = QColor(204, 32, 39);
    c.oro = QColor(244, 196, 48);
    c.ocra = QColor(201, 144, 40);
    c.azzurro = QColor(47, 111, 186);
    c.cielo = QColor(142, 190, 230);
    c.verde = QColor(46, 139, 87);
    c.verdeScuro = QColor(30, 96, 60);
    c.legno = QColor(139, 90, 43);
    c.marrone = QColor(139, 90, 43);
    c.arancio = QColor(201, 144, 40);
    c.grigio = QColor(170, 170, 176);
    c.carne = QColor(247, 214, 186);
    c.bianco = QColor(255, 255, 255);
    c.bordo = QColor(26, 26, 26);
    return c;
}

// legno repeats verde and arancio repeats ocra.
Colori ColoriNapoletane() {
    Colori c;
    c.fondo = QColor(252, 248, 232);
    c.inchiostro = QColor(20, 20, 20);
    c.rosso = QColor(218, 37, 29);
    c.oro = QColor(255, 204, 0);
    c.ocra = QColor(240, 140, 20);
    c.azzurro = QColor(25, 75, 175);
    c.cielo = QColor(110, 160, 225);
    c.verde = QColor(20, 140, 60);
    c.verdeScuro = QColor(10, 95, 40);
    c.legno = QColor(20, 140, 60);
    c.marrone = QColor(120, 72, 36);
    c.arancio = QColor(240, 140, 20);
    c.grigio = QColor(168, 168, 172);
    c.carne = QColor(250, 205, 165);
    c.bianco = QColor(255, 255, 255);
    c.bordo = QColor(28, 52, 120);
    return c;
}

// legno repeats ocra.
Colori ColoriSiciliane() {
    Colori c;
    c.fondo = QColor(255, 255, 255);
    c.inchiostro = QColor(15, 15, 15);
    c.rosso = QColor(230, 30, 50);
    c.oro = QColor(255, 221, 0);
    c.ocra = QColor(205, 120, 40);
    c.azzurro = QColor(0, 120, 200);
    c.cielo = QColor(150, 200, 240);
    c.verde = QColor(0, 160, 80);
    c.verdeScuro = QColor(0, 110, 55);
    c.legno = QColor(205, 120, 40);
    c.marrone = QColor(140, 80, 40);
    c.arancio = QColor(240, 150, 30);
    c.grigio = QColor(160, 160, 168);
    c.carne = QColor(255, 210, 190);
    c.bianco = QColor(255, 255, 255);
    c.bordo = QColor(15, 15, 15);
    return c;
}

// Only these four characters separate tokens; any other non-letter goes to the number reader.
bool Separatore(char ch) { return ch == ' ' || ch == ',' || ch == '\n' || ch == '\t'; }

} // namespace

// Palettes are built once, on first call, as function statics, and returned by reference. 2
// selects Napoletane, 3 Siciliane, and any other value Piacentine.
const Colori& ColoriStile(int stile) {
    static const Colori piacentine = ColoriPiacentine();
    static const Colori napoletane = ColoriNapoletane();
    static const Colori siciliane = ColoriSiciliane();
    switch (stile) {
    case 2:
        return napoletane;
    case 3:
        return siciliane;
    default:
        return piacentine;
    }
}

// Works in a single pass with cursor i: a letter sets the command, and numbers after it are
// consumed in groups of that command's count until the next letter. cur is the pen position and
// inizio the subpath start for Z. ultimoControllo and precedente let S and T mirror the last
// control point.
QPainterPath Tracciato(std::string_view d) {
    QPainterPath path;
    QPointF cur, inizio, ultimoControllo;
    char comando = 0;
    char precedente = 0;
    std::size_t i = 0;
    std::vector<qreal> numeri;

    auto salta = [&] {
        while (i < d.size() && Separatore(d[i]))
            ++i;
    };
    // Reads one number with from_chars, which takes a leading minus but not a plus, so "10-5"
    // yields 10 then −5. Returns false at end of input or on text it cannot parse.
    auto numero = [&](qreal& v) {
        salta();
        if (i >= d.size())
            return false;
        const char* primo = d.data() + i;
        const char* fine = d.data() + d.size();
        double x = 0;
        auto [p, ec] = std::from_chars(primo, fine, x);
        if (ec != std::errc() || p == primo)
            return false;
        i = static_cast<std::size_t>(p - d.data());
        v = x;
        return true;
    };

    // Never throws: a bad number or unknown letter returns the path built so far.
    while (true) {
        salta();
        if (i >= d.size())
            break;
        if (std::isalpha(static_cast<unsigned char>(d[i]))) {
            comando = d[i++];
            // Z takes no numbers. It closes the subpath and moves cur back to its start, so a
            // following relative command counts from there.
            if (comando == 'Z' || comando == 'z') {
                path.closeSubpath();
                cur = inizio;
                precedente = comando;
                continue;
            }
        } else if (comando == 0) {
            break;
        }
        // Relative commands add their numbers to cur: after "M 10 10", "l 5 0" goes to (15, 10).
        const bool relativo = std::islower(static_cast<unsigned char>(comando));
        const QPointF base = relativo ? cur : QPointF(0, 0);
        const char tipo = static_cast<char>(std::toupper(static_cast<unsigned char>(comando)));
        int quanti = 0;
        // quanti is how many numbers each command consumes; any letter outside M L H V C S Q T Z
        // ends the parse here.
        switch (tipo) {
        case 'M': case 'L': case 'T': quanti = 2; break;
        case 'H': case 'V': quanti = 1; break;
        case 'C': quanti = 6; break;
        case 'S': case 'Q': quanti = 4; break;
        default: return path;
        }
        qreal v[6] = {};
        // Every number in a group must parse before anything is drawn, so a truncated group adds
        // nothing.
        for (int k = 0; k < quanti; ++k) {
            if (!numero(v[k]))
                return path;
        }
        switch (tipo) {
        case 'M':
            cur = base + QPointF(v[0], v[1]);
            path.moveTo(cur);
            inizio = cur;
            // Further pairs after a move are lines.
            comando = relativo ? 'l' : 'L';
            break;
        case 'L':
            cur = base + QPointF(v[0], v[1]);
            path.lineTo(cur);
            break;
        case 'H':
            // H and V change one coordinate and keep the other, relative or absolute by case.
            cur.setX((relativo ? cur.x() : 0) + v[0]);
            path.lineTo(cur);
            break;
        case 'V':
            cur.setY((relativo ? cur.y() : 0) + v[0]);
            path.lineTo(cur);
            break;
        case 'C': {
            const QPointF c1 = base + QPointF(v[0], v[1]);
            const QPointF c2 = base + QPointF(v[2], v[3]);
            cur = base + QPointF(v[4], v[5]);
            path.cubicTo(c1, c2, cur);
            // Kept so a following S can mirror it.
            ultimoControllo = c2;
            break;
        }
        case 'S': {
            // Mirrors the previous second control through cur only after C or S; otherwise the
            // first control is cur. A control at (4, 0) with cur at (5, 0) gives (6, 0).
            const char pt = static_cast<char>(std::toupper(static_cast<unsigned char>(precedente)));
            const QPointF c1 = (pt == 'C' || pt == 'S') ? 2 * cur - ultimoControllo : cur;
            const QPointF c2 = base + QPointF(v[0], v[1]);
            cur = base + QPointF(v[2], v[3]);
            path.cubicTo(c1, c2, cur);
            ultimoControllo = c2;
            break;
        }
        case 'Q': {
            const QPointF c1 = base + QPointF(v[0], v[1]);
            cur = base + QPointF(v[2], v[3]);
            path.quadTo(c1, cur);
            ultimoControllo = c1;
            break;
        }
        case 'T': {
            const char pt = static_cast<char>(std::toupper(static_cast<unsigned char>(precedente)));
            // Same rule for quadratics: the control is reflected only after Q or T.
            const QPointF c1 = (pt == 'Q' || pt == 'T') ? 2 * cur - ultimoControllo : cur;
            cur = base + QPointF(v[0], v[1]);
            path.quadTo(c1, cur);
            ultimoControllo = c1;
            break;
        }
        default:
            break;
        }
        // Stored in upper case, so S and T treat relative and absolute predecessors alike.
        precedente = tipo;
    }
    return path;
}

// The matrix sends x to 2·asse − x and leaves y: with asse 27, x 30 becomes 24.
QPainterPath Ribaltato(const QPainterPath& p, qreal asse) {
    return QTransform(-1, 0, 0, 1, 2 * asse, 0).map(p);
}

QPainterPath Simmetrico(std::string_view metaDestra, qreal asse) {
    QPainterPath meta = Tracciato(metaDestra);
    QPainterPath tutto = meta;
    // The mirror is reversed so it starts where the half ended. connectPath joins them with a line
    // of zero length when that end lies on the axis, and closeSubpath joins the other ends.
    tutto.connectPath(Ribaltato(meta, asse).toReversed());
    tutto.closeSubpath();
    return tutto;
}

// Acting on a point, the steps run in reverse: move perno to the origin, turn, move back, so perno
// stays fixed. Positive angles turn clockwise on a y-down screen.
QPainterPath Ruotato(const QPainterPath& p, qreal gradi, QPointF perno) {
    QTransform t;
    t.translate(perno.x(), perno.y());
    t.rotate(gradi);
    t.translate(-perno.x(), -perno.y());
    return t.map(p);
}

// Bernstein form of the cubic: at t = 0.5 the weights are 1/8, 3/8, 3/8, 1/8.
QPointF SuCurva(QPointF p0, QPointF c1, QPointF c2, QPointF p3, qreal t) {
    const qreal u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3;
}

// Samples passi + 1 points, both ends included, so passi must be at least 1.
QPainterPath Striscia(QPointF p0, QPointF c1, QPointF c2, QPointF p3,
                      const std::function<qreal(qreal)>& sinistra,
                      const std::function<qreal(qreal)>& destra, int passi) {
    std::vector<QPointF> lato1, lato2;
    for (int k = 0; k <= passi; ++k) {
        const qreal t = qreal(k) / passi;
        const qreal u = 1 - t;
        // The tangent comes from the cubic's derivative. A zero tangent is left unnormalised, so
        // both sides fall onto the curve at that sample.
        QPointF d = 3 * u * u * (c1 - p0) + 6 * u * t * (c2 - c1) + 3 * t * t * (p3 - c2);
        const qreal n = std::hypot(d.x(), d.y());
        if (n > 0)
            d /= n;
        // On screen (y down) the left of a direction (dx, dy) is (dy, -dx).
        const QPointF sx(d.y(), -d.x());
        const QPointF q = SuCurva(p0, c1, c2, p3, t);
        lato1.push_back(q + sx * sinistra(t));
        lato2.push_back(q - sx * destra(t));
    }
    QPainterPath path;
    // Goes out along the left side and back along the right in reverse, closing one band. For
    // travel along +x, the left edge lies sinistra(t) above the curve.
    path.moveTo(lato1.front());
    for (std::size_t k = 1; k < lato1.size(); ++k)
        path.lineTo(lato1[k]);
    for (std::size_t k = lato2.size(); k-- > 0;)
        path.lineTo(lato2[k]);
    path.closeSubpath();
    return path;
}

// A tratto of zero or less draws no outline. The ink pen has round caps and joins.
void Tela::forma(const QPainterPath& path, const QColor& colore, qreal tratto) {
    if (tratto > 0)
        p.setPen(QPen(c.inchiostro, tratto, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(colore);
    p.drawPath(path);
}

// Fill only, with no outline, for layered shading.
void Tela::riempi(const QPainterPath& path, const QColor& colore) {
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    p.drawPath(path);
}

// Clears the brush so open paths are not filled.
void Tela::linea(const QPainterPath& path, const QColor& colore, qreal larghezza) {
    p.setPen(QPen(colore, larghezza, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// drawLine uses only the pen, so any brush left from earlier calls has no effect.
void Tela::linea(QPointF a, QPointF b, const QColor& colore, qreal larghezza) {
    p.setPen(QPen(colore, larghezza, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

// The ink pass goes first, wider by 2·tratto, then the colour on top, so ink shows tratto wide on
// each side. Width 4 with tratto 0.8 gives a 5.6 ink stroke.
void Tela::tubo(const QPainterPath& path, qreal larghezza, const QColor& colore, qreal tratto,
                Qt::PenCapStyle estremi) {
    p.setBrush(Qt::NoBrush);
    if (tratto > 0) {
        p.setPen(QPen(c.inchiostro, larghezza + 2 * tratto, Qt::SolidLine, estremi, Qt::RoundJoin));
        p.drawPath(path);
    }
    p.setPen(QPen(colore, larghezza, Qt::SolidLine, estremi, Qt::RoundJoin));
    p.drawPath(path);
}

void Tela::cerchio(QPointF centro, qreal r, const QColor& colore, qreal tratto) {
    ellisse(centro, r, r, colore, tratto);
}

// The outline pen here keeps Qt's default caps and joins.
void Tela::ellisse(QPointF centro, qreal rx, qreal ry, const QColor& colore, qreal tratto) {
    if (tratto > 0)
        p.setPen(QPen(c.inchiostro, tratto));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(colore);
    p.drawEllipse(centro, rx, ry);
}

// Draws an unfilled circle stroked in the given colour rather than ink.
void Tela::anello(QPointF centro, qreal r, const QColor& colore, qreal larghezza) {
    p.setPen(QPen(colore, larghezza));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centro, r, r);
}

// Draws a filled dot with no outline.
void Tela::punto(QPointF centro, qreal r, const QColor& colore) {
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    p.drawEllipse(centro, r, r);
}

// Square caps and mitre joins keep frame corners sharp.
void Tela::rettangolo(const QRectF& r, const QColor& colore, qreal tratto) {
    if (tratto > 0)
        p.setPen(QPen(c.inchiostro, tratto, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(colore);
    p.drawRect(r);
}

// Saves state before transforming; the destructor restores it, so the change lasts for the
// object's scope. Translating first means shapes drawn about (0, 0) appear turned and scaled about
// centro. Identity rotation and scale are skipped.
Trasformato::Trasformato(QPainter& p, QPointF centro, qreal gradi, qreal scala) : p_(p) {
    p_.save();
    p_.translate(centro);
    if (gradi != 0)
        p_.rotate(gradi);
    if (scala != 1.0)
        p_.scale(scala, scala);
}

// Interpolates each channel linearly in floating point: t = 0.5 between 0 and 200 gives 100.
// fromRgbF gets three channels, so the result is opaque whatever the inputs' alpha.
QColor Misto(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace arte
