// SPDX-License-Identifier: MIT
// The launcher icons written at build time: every size is square and drawn (a transparent
// surround, the green cloth, the white card), and the scalable file shows the same picture.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// CARTELLA_ICONE and NOME_ICONA come from the build. The path ends in hicolor/ so that a size
// folder such as "48x48/apps/" can be appended.
const QString Cartella = QStringLiteral(CARTELLA_ICONE "/hicolor/");
const QString Nome = QStringLiteral(NOME_ICONA);

// A missing file gives a null image, which the size assertion then reports. Converting to ARGB32
// makes alpha readable in the same way whatever format the PNG was stored in.
QImage Png(int lato) {
    return QImage(Cartella + QStringLiteral("%1x%1/apps/").arg(lato) + Nome + ".png")
        .convertToFormat(QImage::Format_ARGB32);
}

// Mean difference of the four channels, 0..255.
double Differenza(const QImage& a, const QImage& b) {
    // Walks a's size, so b must be at least as large. For example, an alpha gap of 32 on every
    // pixel adds 32 per pixel, and 32/4 gives 8, just failing the threshold below.
    double somma = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            somma += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                     std::abs(p.blue() - q.blue()) + std::abs(p.alpha() - q.alpha());
        }
    return somma / (4.0 * a.width() * a.height());
}

TEST(Icone, OgniMisuraEDisegnata) {
    for (const int lato : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(lato);
        const QImage img = Png(lato);
        ASSERT_EQ(img.size(), QSize(lato, lato));
        EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(img.pixelColor(lato - 1, lato - 1).alpha(), 0);
        // A point near the left edge at mid-height must be opaque green cloth: (2,8) at 16 pixels,
        // (26,128) at 256.
        const QColor panno = img.pixelColor(lato / 10 + 1, lato / 2);
        EXPECT_EQ(panno.alpha(), 255);
        EXPECT_GT(panno.green(), 100);
        EXPECT_LT(panno.red(), 40);
        // Counts opaque near-white pixels on the row at a quarter height. At least lato/8 are
        // needed: 2 at 16 pixels, 32 at 256.
        int bianchi = 0;
        for (int x = 0; x < lato; ++x)
            if (qGray(img.pixel(x, lato / 4)) > 230 && qAlpha(img.pixel(x, lato / 4)) == 255)
                ++bianchi;
        EXPECT_GE(bianchi, lato / 8) << "no card across the upper part";
    }
}

TEST(Icone, IlFileScalabileMostraLaStessaFigura) {
    QSvgRenderer svg(Cartella + "scalable/apps/" + Nome + ".svg");
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.defaultSize(), QSize(256, 256));
    QImage img(128, 128, QImage::Format_ARGB32);
    // A new QImage's pixels are not initialised, so it is cleared before the 256 drawing is scaled
    // down into 128x128.
    img.fill(Qt::transparent);
    QPainter p(&img);
    svg.render(&p);
    p.end();
    EXPECT_LT(Differenza(img, Png(128)), 8.0);
}

} // namespace
