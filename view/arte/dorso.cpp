// SPDX-License-Identifier: MIT
// The one back shared by the three styles: white edge, deep red field with a gold line, a
// lattice of rose lozenges and a centre medallion. It reads the same after a half turn, and
// the edge and lattice show in the narrow strips left visible by the stacked hands.
#include "parti.h"

#include <cmath>

namespace arte {

namespace {

QPainterPath Losanga(QPointF centro, qreal mezzaLarghezza, qreal mezzaAltezza) {
    QPainterPath l;
    l.moveTo(centro.x(), centro.y() - mezzaAltezza);
    l.lineTo(centro.x() + mezzaLarghezza, centro.y());
    l.lineTo(centro.x(), centro.y() + mezzaAltezza);
    l.lineTo(centro.x() - mezzaLarghezza, centro.y());
    l.closeSubpath();
    return l;
}

} // namespace

void DisegnoDorso(QPainter& p) {
    const QColor inchiostro(26, 26, 26);
    const QColor rossoCupo(158, 27, 42);
    const QColor oro(232, 184, 58);
    const QColor rosa(217, 87, 106);
    const QColor bianco(255, 255, 255);
    const QPointF centro(27.5, 44.5);

    p.setPen(Qt::NoPen);
    p.setBrush(bianco);
    p.drawRect(QRectF(0, 0, 55, 89));
    p.setPen(QPen(inchiostro, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 54, 88));

    p.setPen(Qt::NoPen);
    p.setBrush(rossoCupo);
    p.drawRect(QRectF(3, 3, 49, 83));

    // The lattice is laid out from the centre, so a half turn maps it onto itself; lozenges
    // that would touch the medallion are left out.
    p.setBrush(rosa);
    for (int j = -6; j <= 6; ++j) {
        const qreal y = centro.y() + 6.0 * j;
        const qreal spostamento = (std::abs(j) % 2 == 1) ? 3.5 : 0.0;
        for (int i = -4; i <= 3; ++i) {
            const qreal x = centro.x() + 7.0 * i + spostamento;
            if (x < 7.5 || x > 47.5)
                continue;
            const qreal dx = std::abs(x - centro.x());
            const qreal dy = std::abs(y - centro.y());
            if (dx / 12.0 + dy / 18.0 <= 1.3)
                continue;
            p.drawPath(Losanga({x, y}, 1.8, 1.8));
        }
    }

    p.setPen(QPen(oro, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4.5, 4.5, 46, 80));

    p.setPen(QPen(oro, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(bianco);
    p.drawPath(Losanga(centro, 12, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(rossoCupo);
    p.drawPath(Losanga(centro, 9, 15));

    // Gold four-petal rosette.
    p.setBrush(oro);
    const QPainterPath petalo = Tracciato("M 0 -1 C 2.4 -3 2.2 -6.4 0 -7.6 C -2.2 -6.4 -2.4 -3 0 -1 Z");
    for (int k = 0; k < 4; ++k) {
        QTransform m;
        m.translate(centro.x(), centro.y());
        m.rotate(90.0 * k);
        if (k % 2 == 1)
            m.scale(0.8, 0.8);
        p.drawPath(m.map(petalo));
    }
    p.setBrush(rosa);
    for (int k = 0; k < 4; ++k) {
        QTransform m;
        m.translate(centro.x(), centro.y());
        m.rotate(45.0 + 90.0 * k);
        p.drawPath(m.map(Losanga({0, -5.2}, 1.1, 1.6)));
    }
    p.setBrush(bianco);
    p.drawEllipse(centro, 1.6, 1.6);
}

} // namespace arte
