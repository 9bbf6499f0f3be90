// SPDX-License-Identifier: MIT
// scansapunti-icone: writes the game's icon for the desktop's icon theme, run at build time.
// Usage: scansapunti-icone <folder> <icon name>
// Writes <folder>/hicolor/<N>x<N>/apps/<icon name>.png for N = 16 .. 256 and
// <folder>/hicolor/scalable/apps/<icon name>.svg, a scalable file holding the 256-pixel
// picture.
#include "icona.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool Scrivi(const QString& percorso, const QByteArray& dati) {
    QFile f(percorso);
    if (!QDir().mkpath(QFileInfo(percorso).path()) || !f.open(QIODevice::WriteOnly) ||
        f.write(dati) != dati.size() || !f.flush()) {
        std::fprintf(stderr, "scansapunti-icone: cannot write %s\n", qPrintable(percorso));
        return false;
    }
    return true;
}

QByteArray Png(const QImage& img) {
    QByteArray dati;
    QBuffer buf(&dati);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return dati;
}

} // namespace

int main(int argc, char** argv) {
    // A build step: never reach for a display, even when one is there.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: scansapunti-icone <folder> <icon name>\n");
        return 2;
    }
    const QDir radice(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor"));
    const QString nome = QString::fromLocal8Bit(argv[2]);
    bool ok = true;
    for (const int lato : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString cartella = QStringLiteral("%1x%1/apps/").arg(lato);
        ok = Scrivi(radice.filePath(cartella + nome + QStringLiteral(".png")),
                    Png(IconaGioco(lato))) &&
             ok;
    }
    const QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 256 256\">\n"
        "  <image width=\"256\" height=\"256\" xlink:href=\"data:image/png;base64," +
        Png(IconaGioco(512)).toBase64() + "\"/>\n</svg>\n";
    ok = Scrivi(radice.filePath(QStringLiteral("scalable/apps/") + nome + QStringLiteral(".svg")),
                svg) &&
         ok;
    return ok ? 0 : 1;
}
