// SPDX-License-Identifier: MIT
// scansapunti-carte: writes the card sheets as PNG files, for looking at the art outside the
// game. Usage: scansapunti-carte [folder]  (default ./carte-png)
//
// Written at 1x and 2x: piacentine.png, napoletane.png, siciliane.png (260 x 1230 face sheets)
// and dorso.png (55 x 89), plus review pictures: the left strips of each style as a hand shows
// them, a comparison of eight cards across the styles, and the back stacked as at the seats.
#include "immaginicarte.h"
#include "senzaschermo.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

const QColor VerdeTavolo(0, 128, 0);

bool Salva(const QImage& img, const QDir& cartella, const QString& nome) {
    const QString percorso = cartella.filePath(nome);
    if (img.isNull() || !img.save(percorso, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(percorso));
        return false;
    }
    std::printf("%s  %d x %d\n", qPrintable(percorso), img.width(), img.height());
    return true;
}

QString NomeFile(const QString& base, int rapporto) {
    return rapporto == 1 ? base + ".png" : QString("%1@%2x.png").arg(base).arg(rapporto);
}

// A face inside the 3-pixel white rounded frame the table draws round every face.
void FacciaConCornice(QPainter& p, QPointF angolo, const QImage& faccia) {
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(angolo + QPointF(0.5, 0.5), QSizeF(70, 128)), 4, 4);
    p.drawImage(angolo + QPointF(3, 3), faccia);
}

QImage NuovaImmagine(QSize logico, qreal dpr, const QColor& fondo) {
    QImage img(QSize(qRound(logico.width() * dpr), qRound(logico.height() * dpr)),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(fondo);
    return img;
}

// Each suit as a hand of ten cards, each covering the right 26 pixels of its neighbour, so
// only the left 39 pixels of the first nine show.
QImage Strisce(int stile, qreal dpr) {
    const int passo = 39;
    QImage img = NuovaImmagine(QSize(10 + 9 * passo + 71 + 10, 10 + 4 * 139), dpr, VerdeTavolo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int seme = 0; seme < 4; ++seme)
        for (int valore = 0; valore < 10; ++valore)
            FacciaConCornice(p, QPointF(10 + valore * passo, 10 + seme * 139),
                             DisegnaCella(stile, CellaCarta(valore, seme), dpr));
    return img;
}

// The same eight cards in each style, one style to a row.
QImage Confronto(qreal dpr) {
    const int carte[8][2] = {{4, 1}, {5, 1}, {6, 1}, {7, 1}, {3, 2}, {9, 0}, {1, 3}, {0, 1}};
    QImage img = NuovaImmagine(QSize(10 + 8 * 77, 10 + 3 * 139), dpr, VerdeTavolo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int stile = 1; stile <= 3; ++stile)
        for (int k = 0; k < 8; ++k)
            FacciaConCornice(p, QPointF(10 + k * 77, 10 + (stile - 1) * 139),
                             DisegnaCella(stile, CellaCarta(carte[k][0], carte[k][1]), dpr));
    return img;
}

// The back alone and in the stacks of the computer seats, on three table colours.
QImage Dorsi(qreal dpr) {
    const QColor tavoli[3] = {VerdeTavolo, QColor(192, 192, 192), QColor(96, 16, 24)};
    QImage img = NuovaImmagine(QSize(3 * 360, 280), dpr, Qt::white);
    const QImage dorso = DisegnaCella(0, 0, dpr);
    QPainter p(&img);
    for (int k = 0; k < 3; ++k) {
        const int x0 = k * 360;
        p.fillRect(QRectF(x0, 0, 360, 280), tavoli[k]);
        p.drawImage(QPointF(x0 + 10, 10), dorso);
        // Seat 3 (top): cards side by side, 25 pixels of each showing.
        for (int n = 0; n < 10; ++n)
            p.drawImage(QPointF(x0 + 75 + n * 25, 10), dorso);
        // Seats 2 and 4: cards one above the other, 20 pixels of each showing.
        for (int n = 0; n < 8; ++n)
            p.drawImage(QPointF(x0 + 10, 110 + n * 20), dorso);
    }
    return img;
}

} // namespace

int main(int argc, char** argv) {
    ScegliPiattaformaSenzaSchermo();
    QGuiApplication app(argc, argv);
    const QString destinazione = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "carte-png";
    QDir cartella(destinazione);
    if (!QDir().mkpath(destinazione)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(destinazione));
        return 1;
    }
    bool riuscito = true;
    for (int rapporto : {1, 2}) {
        for (int stile = StilePiacentine; stile <= StileSiciliane; ++stile)
            riuscito &= Salva(FoglioCarte(stile, rapporto), cartella,
                              NomeFile(QString(NomeStile(stile)).toLower(), rapporto));
        riuscito &= Salva(FoglioCarte(0, rapporto), cartella, NomeFile("dorso", rapporto));
        for (int stile = StilePiacentine; stile <= StileSiciliane; ++stile)
            riuscito &= Salva(Strisce(stile, rapporto), cartella,
                              NomeFile("strisce-" + QString(NomeStile(stile)).toLower(), rapporto));
        riuscito &= Salva(Confronto(rapporto), cartella, NomeFile("confronto", rapporto));
        riuscito &= Salva(Dorsi(rapporto), cartella, NomeFile("dorsi-pila", rapporto));
    }
    return riuscito ? 0 : 1;
}
