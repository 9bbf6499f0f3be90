// SPDX-License-Identifier: MIT
// The card pictures as rendered: sizes at each device pixel ratio, the lookup against the
// sheets, forty different faces per style, three different styles, the back, the fallback.
#include "immaginicarte.h"

#include <QImage>
#include <QPixmap>
#include <QTransform>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Failures print a picture as its size, ratio and a checksum rather than raw bytes.
void PrintTo(const QImage& img, std::ostream* os) {
    *os << "QImage " << img.width() << "x" << img.height() << " @" << img.devicePixelRatio()
        << " sum " << qChecksum(QByteArrayView(reinterpret_cast<const char*>(img.constBits()),
                                               img.sizeInBytes()));
}

namespace {

const int Stili[] = {StilePiacentine, StileNapoletane, StileSiciliane};

std::string Nome(int stile, int cella) {
    return std::string(NomeStile(stile)) + " cell " + std::to_string(cella);
}

QImage Pixel(const QPixmap& pm) {
    return pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Pixel(QImage img) { return img.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// Share of pixels whose channels differ by more than a little: antialiased edges of a shape
// and of its mirror image need not round alike.
double QuotaDiversa(const QImage& a, const QImage& b) {
    int diversi = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 40 || std::abs(qGreen(p) - qGreen(q)) > 40 ||
                std::abs(qBlue(p) - qBlue(q)) > 40)
                ++diversi;
        }
    return double(diversi) / (a.width() * a.height());
}

// ---- sizes and ratios ---------------------------------------------------------------------

struct Misura {
    qreal dpr;
    QSize faccia;
    QSize dorso;
    QSize foglio;
};

TEST(Misure, FacceDorsoEFogliAOgniRapporto) {
    const Misura misure[] = {
        {1.0, {65, 123}, {55, 89}, {260, 1230}},
        {2.0, {130, 246}, {110, 178}, {520, 2460}},
        {1.5, {98, 185}, {83, 134}, {390, 1845}}, // whole device pixels, rounded
    };
    for (const Misura& m : misure) {
        SCOPED_TRACE("dpr " + std::to_string(m.dpr));
        for (int stile : Stili) {
            const QPixmap f = ImmagineCarta(7, 2, stile, m.dpr);
            EXPECT_EQ(f.size(), m.faccia);
            EXPECT_EQ(f.devicePixelRatio(), m.dpr);
            const QImage foglio = FoglioCarte(stile, m.dpr);
            EXPECT_EQ(foglio.size(), m.foglio);
            EXPECT_EQ(foglio.devicePixelRatio(), m.dpr);
        }
        const QPixmap d = DorsoCarta(m.dpr);
        EXPECT_EQ(d.size(), m.dorso);
        EXPECT_EQ(d.devicePixelRatio(), m.dpr);
        EXPECT_EQ(FoglioCarte(0, m.dpr).size(), m.dorso);
    }
    // Logical sizes stay those of the table whatever the ratio.
    EXPECT_EQ(ImmagineCarta(0, 0, StilePiacentine, 2.0).deviceIndependentSize(), QSizeF(65, 123));
    EXPECT_EQ(DorsoCarta(2.0).deviceIndependentSize(), QSizeF(55, 89));
    EXPECT_EQ(FoglioCarte(StileSiciliane, 2.0).deviceIndependentSize(), QSizeF(260, 1230));
}

// A 2x picture is drawn at 2x, not a 1x picture blown up; and asking again at another ratio
// gives that ratio, not what the cache held from before.
TEST(Misure, IlDoppioEDisegnatoDiNuovo) {
    for (int stile : Stili)
        for (int cella : {0, 16, 22, 31}) {
            SCOPED_TRACE(Nome(stile, cella));
            const QImage uno = Pixel(ImmagineCarta(RigaCella(cella), ColonnaCella(cella), stile, 1.0));
            const QImage due = Pixel(ImmagineCarta(RigaCella(cella), ColonnaCella(cella), stile, 2.0));
            ASSERT_EQ(due.size(), QSize(130, 246));
            EXPECT_NE(due, uno.scaledToWidth(130, Qt::FastTransformation));
            EXPECT_NE(due, uno.scaledToWidth(130, Qt::SmoothTransformation));
            EXPECT_EQ(ImmagineCarta(RigaCella(cella), ColonnaCella(cella), stile, 1.0).size(),
                      QSize(65, 123));
        }
}

// The drawing is stretched over whole device pixels, so at fractional ratios no blank seam is
// left along the right or bottom edge: the Neapolitan edge band must reach the last pixel.
TEST(Misure, NessunaStrisciaVuotaAiBordi) {
    for (qreal dpr : {1.0, 1.25, 1.5, 2.0}) {
        const QImage img = Pixel(DisegnaCella(StileNapoletane, 17, dpr));
        const int w = img.width(), h = img.height();
        int bianchi = 0;
        for (int x = 0; x < w; ++x)
            bianchi += (img.pixel(x, h - 1) == qRgb(255, 255, 255)) + (img.pixel(x, 0) == qRgb(255, 255, 255));
        for (int y = 0; y < h; ++y)
            bianchi += (img.pixel(w - 1, y) == qRgb(255, 255, 255)) + (img.pixel(0, y) == qRgb(255, 255, 255));
        EXPECT_EQ(bianchi, 0) << "at " << dpr;
    }
}

// ---- lookup against the sheets ------------------------------------------------------------

// ImmagineCarta(valore, seme) is cell valore * 4 + seme of the sheet: row valore, column seme.
TEST(Foglio, ImmagineCartaEUnaCellaDelFoglio) {
    const int esempi[][2] = {{0, 0}, {9, 3}, {7, 2}, {6, 1}, {8, 0}, {4, 3}};
    for (qreal dpr : {1.0, 2.0})
        for (int stile : Stili) {
            const QImage foglio = Pixel(FoglioCarte(stile, dpr));
            for (const auto& e : esempi) {
                const int valore = e[0], seme = e[1];
                SCOPED_TRACE(Nome(stile, CellaCarta(valore, seme)) + " at " + std::to_string(dpr));
                const QImage cella = foglio.copy(qRound(seme * 65 * dpr), qRound(valore * 123 * dpr),
                                                 qRound(65 * dpr), qRound(123 * dpr));
                EXPECT_EQ(Pixel(ImmagineCarta(valore, seme, stile, dpr)), cella);
            }
        }
    EXPECT_EQ(Pixel(DorsoCarta(1.0)), Pixel(FoglioCarte(0, 1.0)));
}

// The handles the table keeps hand out the same cached pictures.
TEST(Foglio, FacciaCartaDaLaStessaImmagine) {
    for (int stile : Stili) {
        const FacciaCarta f = Faccia(6, 1, stile);
        EXPECT_FALSE(f.dorso());
        EXPECT_EQ(f.cella, 25);
        EXPECT_EQ(f.immagine(2.0).cacheKey(), ImmagineCarta(6, 1, stile, 2.0).cacheKey());
    }
    EXPECT_TRUE(Dorso().dorso());
    EXPECT_EQ(Dorso().immagine(1.0).cacheKey(), DorsoCarta(1.0).cacheKey());
    EXPECT_EQ(ImmagineCarta(3, 3, 2, 1.0).cacheKey(), ImmagineCarta(3, 3, 2, 1.0).cacheKey());
}

// ---- distinct pictures --------------------------------------------------------------------

TEST(Distinte, QuarantaFacceDiverseInOgniStile) {
    for (int stile : Stili) {
        QImage facce[40];
        for (int cella = 0; cella < 40; ++cella)
            facce[cella] = Pixel(DisegnaCella(stile, cella));
        for (int a = 0; a < 40; ++a)
            for (int b = a + 1; b < 40; ++b)
                EXPECT_NE(facce[a], facce[b]) << Nome(stile, a) << " looks like cell " << b;
    }
}

// Side by side the styles must tell apart, so no cell may be nearly the same in two of them.
TEST(Distinte, GliStiliDifferisconoCellaPerCella) {
    for (int cella = 0; cella < 40; ++cella) {
        const QImage p = Pixel(DisegnaCella(StilePiacentine, cella));
        const QImage n = Pixel(DisegnaCella(StileNapoletane, cella));
        const QImage s = Pixel(DisegnaCella(StileSiciliane, cella));
        EXPECT_GT(QuotaDiversa(p, n), 0.02) << "cell " << cella;
        EXPECT_GT(QuotaDiversa(p, s), 0.02) << "cell " << cella;
        EXPECT_GT(QuotaDiversa(n, s), 0.02) << "cell " << cella;
    }
}

// The back is its own picture: not a corner of a face, not the broken-card cross.
TEST(Distinte, IlDorsoNonEUnaFaccia) {
    const QImage dorso = Pixel(DorsoCarta(1.0));
    for (int stile : Stili)
        for (int cella = 0; cella < 40; ++cella) {
            const QImage angolo = Pixel(DisegnaCella(stile, cella)).copy(0, 0, 55, 89);
            EXPECT_GT(QuotaDiversa(dorso, angolo), 0.1) << Nome(stile, cella);
        }
    const QImage guasta = Pixel(ImmagineCarta(-1, 0, 1, 1.0)).copy(0, 0, 55, 89);
    EXPECT_GT(QuotaDiversa(dorso, guasta), 0.1);
}

// ---- symmetry -----------------------------------------------------------------------------

QImage MezzoGiro(const QImage& img) { return img.transformed(QTransform().rotate(180)); }

// The back reads the same either way up, and so do the double-ended Piacentine courts.
TEST(Simmetria, DorsoEFigurePiacentineAMezzoGiro) {
    for (qreal dpr : {1.0, 2.0}) {
        const QImage dorso = Pixel(DisegnaCella(0, 0, dpr));
        EXPECT_LT(QuotaDiversa(dorso, MezzoGiro(dorso)), 0.01) << "back at " << dpr;
        for (int valore = 4; valore <= 6; ++valore)
            for (int seme = 0; seme < 4; ++seme) {
                const QImage f = Pixel(DisegnaCella(StilePiacentine, CellaCarta(valore, seme), dpr));
                EXPECT_LT(QuotaDiversa(f, MezzoGiro(f)), 0.01)
                    << Nome(StilePiacentine, CellaCarta(valore, seme)) << " at " << dpr;
            }
    }
    // The single-ended figures of the other styles are not.
    const QImage re = Pixel(DisegnaCella(StileNapoletane, CellaCarta(6, 1)));
    EXPECT_GT(QuotaDiversa(re, MezzoGiro(re)), 0.1);
}

// ---- what cannot be drawn -----------------------------------------------------------------

TEST(Guasta, CroceRossaPerRichiesteFuoriCampo) {
    struct Richiesta {
        int valore, seme, stile;
    };
    const Richiesta richieste[] = {{-1, 0, 1}, {10, 0, 1}, {0, -1, 2}, {0, 4, 2}, {0, 0, 0}, {0, 0, 4}};
    const QImage attesa = Pixel(ImmagineCarta(-1, 0, 1, 1.0));
    ASSERT_EQ(attesa.size(), QSize(65, 123));
    // White corners, red on the diagonals.
    EXPECT_EQ(attesa.pixel(2, 60), qRgb(255, 255, 255));
    const QRgb centro = attesa.pixel(32, 61);
    EXPECT_GT(qRed(centro), 180);
    EXPECT_LT(qGreen(centro), 60);
    for (const Richiesta& r : richieste) {
        SCOPED_TRACE(std::to_string(r.valore) + "," + std::to_string(r.seme) + " style " +
                     std::to_string(r.stile));
        EXPECT_EQ(Pixel(ImmagineCarta(r.valore, r.seme, r.stile, 1.0)), attesa);
        EXPECT_EQ(Pixel(Faccia(r.valore, r.seme, r.stile).immagine(1.0)), attesa);
    }
    EXPECT_EQ(Pixel(DisegnaCella(2, 40)), attesa);
    EXPECT_EQ(Pixel(DisegnaCella(0, 1)), attesa);
    // An absurd ratio falls back to 1 rather than failing.
    EXPECT_EQ(ImmagineCarta(0, 0, 1, 0.0).size(), QSize(65, 123));
    for (int stile : Stili)
        for (int cella = 0; cella < 40; ++cella)
            EXPECT_NE(Pixel(DisegnaCella(stile, cella)), attesa) << Nome(stile, cella);
}

} // namespace
