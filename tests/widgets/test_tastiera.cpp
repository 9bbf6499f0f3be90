// SPDX-License-Identifier: MIT
// Playing from the keyboard, and what a screen reader finds on the table.
#include "accessibile.h"
#include "applicazione.h"
#include "nomegioc.h"
#include "partita.h"
#include "supporto_qt.h"
#include "tabella.h"
#include "tavolo.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int Attesa = 5000;

class Tastiera : public ::testing::Test {
protected:
    QTemporaryDir cartella;
    DialoghiFinti dialoghi;
    RitmoContato ritmo;
    std::unique_ptr<Applicazione> app;

    void SetUp() override {
        app = std::make_unique<Applicazione>(cartella.path(), dialoghi, ritmo);
        app->termina = [] {};
        app->m.caso.daOrologio = false;
        app->m.caso.Semina(21);
        app->avvia();
        QTest::mouseClick(app->nomegioc()->command1(), Qt::LeftButton);
        app->m.IntervalloPausa = 1;
    }
    Modulo& m() { return app->m; }
    Tavolo& t() { return *app->tavolo(); }
    bool aspetta() {
        return QTest::qWaitFor([&] { return !m().Occupato && t().isEnabled(); }, Attesa);
    }
    void tasto(Qt::Key k) { QTest::keyClick(t().superficie(), k); }
    // Moves the mark onto hand card k with Home and Right only.
    void vaiA(int k) {
        tasto(Qt::Key_Home);
        tasto(Qt::Key_Home);
        for (int guardia = 0; guardia < 10 && t().cartaFocalizzata() != k; ++guardia)
            tasto(Qt::Key_Right);
    }
};

} // namespace

TEST_F(Tastiera, IlSegnoSoloColleTastiera) {
    ASSERT_TRUE(aspetta());
    EXPECT_EQ(t().superficie()->segno(), -1);
    // The first key only shows the mark, on the first card.
    tasto(Qt::Key_Right);
    EXPECT_EQ(t().cartaFocalizzata(), 1);
    EXPECT_EQ(t().superficie()->segno(), t().carta(1));
    tasto(Qt::Key_Right);
    tasto(Qt::Key_Right);
    EXPECT_EQ(t().cartaFocalizzata(), 3);
    tasto(Qt::Key_Left);
    EXPECT_EQ(t().cartaFocalizzata(), 2);
    tasto(Qt::Key_End);
    EXPECT_EQ(t().cartaFocalizzata(), 10);
    tasto(Qt::Key_4);
    EXPECT_EQ(t().cartaFocalizzata(), 4);
    tasto(Qt::Key_0);
    EXPECT_EQ(t().cartaFocalizzata(), 10);
    // A mouse press takes the mark away.
    QTest::mouseClick(t().superficie(), Qt::RightButton, {}, QPoint(100, 200));
    EXPECT_EQ(t().superficie()->segno(), -1);
}

TEST_F(Tastiera, VMostraLaCartaIntera) {
    ASSERT_TRUE(aspetta());
    vaiA(3);
    auto* s = t().superficie();
    QTest::keyPress(s, Qt::Key_V);
    EXPECT_GT(s->profondita(t().carta(3)), s->profondita(t().carta(10)));
    QTest::keyRelease(s, Qt::Key_V);
    EXPECT_LT(s->profondita(t().carta(3)), s->profondita(t().carta(4)));
    EXPECT_EQ(m().PreseFatte, 0);
}

TEST_F(Tastiera, UnaManoSoloConITasti) {
    bool rifiutoVisto = false;
    for (int presa = 0; presa < 10; ++presa) {
        ASSERT_TRUE(aspetta()) << Descrivi(m());
        // Once in the hand, try a card that may not be played: it flashes like a click.
        int vietata = 0;
        for (int k = 1; k <= 10 && !rifiutoVisto; ++k)
            if (!m().Mani[k].giocata && !PuoGiocare(m(), k)) vietata = k;
        if (vietata != 0) {
            vaiA(vietata);
            const Modulo prima = m();
            tasto(Qt::Key_Return);
            EXPECT_EQ(m().Mani, prima.Mani);
            EXPECT_FALSE(t().superficie()->elemento(t().carta(vietata)).visibile);
            EXPECT_EQ(t().superficie()->elemento(t().cornice(vietata)).riempimento, QColor(255, 0, 0));
            EXPECT_TRUE(t().panel1()->text().startsWith(" Occorre rispondere"));
            // Keys do nothing during the flash.
            tasto(Qt::Key_Home);
            EXPECT_EQ(t().cartaFocalizzata(), vietata);
            ASSERT_TRUE(aspetta());
            rifiutoVisto = true;
        }
        int legale = 0;
        for (int k = 1; k <= 10 && legale == 0; ++k)
            if (PuoGiocare(m(), k)) legale = k;
        vaiA(legale);
        ASSERT_EQ(t().cartaFocalizzata(), legale);
        tasto(presa % 2 ? Qt::Key_Space : Qt::Key_Return);
        EXPECT_TRUE(m().Mani[legale].giocata);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->tabella()->isVisible(); }, Attesa));
    EXPECT_TRUE(rifiutoVisto);
    EXPECT_EQ(m().NumeroMano, 1);
}

TEST_F(Tastiera, AlberoAccessibileDelTavolo) {
    ASSERT_TRUE(aspetta());
    QAccessibleInterface* tavolo = QAccessible::queryAccessibleInterface(t().superficie());
    ASSERT_NE(tavolo, nullptr);
    QStringList carte, etichette;
    for (int i = 0; i < tavolo->childCount(); ++i) {
        QAccessibleInterface* c = tavolo->child(i);
        ASSERT_NE(c, nullptr);
        if (c->state().invisible) continue;
        if (c->role() == QAccessible::Button) carte << c->text(QAccessible::Name);
        if (c->role() == QAccessible::StaticText) etichette << c->text(QAccessible::Name);
        EXPECT_EQ(tavolo->indexOfChild(c), i);
    }
    QStringList attese;
    for (int k = 1; k <= 10; ++k)
        attese << QString::fromStdString(NomeCarta(CodiceDi(m().Mani[k])));
    EXPECT_EQ(carte.join(", ").toStdString(), attese.join(", ").toStdString());
    EXPECT_TRUE(etichette.contains("Ottavio"));
    // The cards already on the table are named too, the backs as covered cards.
    bool coperta = false;
    for (int i = 0; i < tavolo->childCount(); ++i)
        coperta = coperta || tavolo->child(i)->text(QAccessible::Name) == "carta coperta";
    EXPECT_TRUE(coperta);
    // And the status line is in the tree under the table.
    QAccessibleInterface* stato = QAccessible::queryAccessibleInterface(t().panel1());
    ASSERT_NE(stato, nullptr);
    EXPECT_EQ(stato->text(QAccessible::Name), t().panel1()->text());
}
