// SPDX-License-Identifier: MIT
#include "icona.h"

#include "immaginicarte.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

QImage IconaGioco(int lato) {
    QImage img(lato, lato, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // The cloth: the table's green, rounded like the launchers' own tiles.
    const qreal s = lato;
    const QRectF panno(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 0));
    p.drawRoundedRect(panno, s * 0.16, s * 0.16);

    // The card in its white frame, as the table shows it, tilted a little to the right.
    // Small icons keep the card upright: a tilt only blurs a 16-pixel picture.
    const qreal altezza = s * 0.80;
    const qreal scala = altezza / 129.0;
    const qreal dpr = std::max<qreal>(1.0, scala * 2.0);
    const QImage faccia = DisegnaCella(StilePiacentine, CellaCarta(7, 2), dpr);
    p.translate(s / 2, s / 2);
    if (lato >= 32) p.rotate(8);
    p.scale(scala, scala);
    p.translate(-71.0 / 2, -129.0 / 2);
    p.setPen(lato >= 32 ? QPen(QColor(0, 0, 0, 160), 1.0 / std::min<qreal>(scala, 1.0))
                        : Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0, 0, 71, 129), 5, 5);
    p.drawImage(QRectF(3, 3, LarghezzaFaccia, AltezzaFaccia), faccia);
    p.end();
    return img;
}
