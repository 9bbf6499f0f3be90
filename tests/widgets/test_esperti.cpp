// SPDX-License-Identifier: MIT
// "Avversari esperti" in the options menu, kept across starts in a file of its own, and the
// expert's suggestion for the human's card.
#include "applicazione.h"
#include "nomegioc.h"
#include "partita.h"
#include "supporto_qt.h"
#include "tavolo.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int Attesa = 5000;

class Esperti : public ::testing::Test {
  protected:
    QTemporaryDir cartella;
    DialoghiFinti dialoghi;
    RitmoContato ritmo;
    std::unique_ptr<Applicazione> app;

    void avvia() {
        app = std::make_unique<Applicazione>(cartella.path(), dialoghi, ritmo);
        app->termina = [] {};
        app->m.caso.daOrologio = false;
        app->m.caso.Semina(5);
        app->avvia();
        QTest::mouseClick(app->nomegioc()->command1(), Qt::LeftButton);
        app->m.IntervalloPausa = 1;
        ASSERT_TRUE(aspettaGiocatore());
    }
    void SetUp() override { avvia(); }

    Modulo& m() { return app->m; }
    Tavolo& t() { return *app->tavolo(); }
    Superficie::Elemento& el(int id) { return t().superficie()->elemento(id); }
    bool aspettaGiocatore() {
        return QTest::qWaitFor([&] { return !m().Occupato && t().isEnabled(); }, Attesa);
    }
    void premiTasto(Qt::Key tasto) {
        QApplication::setActiveWindow(&t());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t()));
        QTest::keyClick(&t(), tasto);
    }
    void clicca(int k) {
        QTest::mouseClick(t().superficie(), Qt::LeftButton, {},
                          t().superficie()->rettangolo(t().carta(k)).topLeft() + QPoint(8, 40));
    }
    QByteArray leggi(const QString& nome) {
        QFile f(cartella.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(Esperti, VoceInFondoAlleOpzioniDopoUnSeparatore) {
    QMenu* opzioni = nullptr;
    for (QAction* a : t().menuBar()->actions())
        if (a->text() == "&Opzioni") opzioni = a->menu();
    ASSERT_NE(opzioni, nullptr);
    const auto voci = opzioni->actions();
    ASSERT_EQ(voci.size(), 6);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(voci[i - 1], t().menuOpzioni(i));
    EXPECT_TRUE(voci[4]->isSeparator());
    EXPECT_EQ(voci[5], t().menuEsperti());
    EXPECT_EQ(voci[5]->text(), "Avversari &esperti");
    EXPECT_TRUE(voci[5]->isCheckable());
    EXPECT_FALSE(voci[5]->isChecked());
}

// Checked in the middle of a hand: the hand ends with the players it began with, the next
// deal brings the experts; the choice outlives the program in its own file, and the settings
// file is the same as without it.
TEST_F(Esperti, DallaProssimaManoETenutaAlRiavvio) {
    Giocatore* classico = m().Giocatori[2];
    ASSERT_NE(classico, nullptr);
    t().menuEsperti()->trigger();
    EXPECT_TRUE(t().menuEsperti()->isChecked());
    EXPECT_EQ(m().Giocatori[2], classico);
    EXPECT_EQ(leggi("scansapunti-avversari.txt"), "esperti=1\n");

    dialoghi.risposte = {Dialoghi::Risposta::Si};
    t().comandoNuovaPartita();
    ASSERT_TRUE(aspettaGiocatore());
    Giocatore* esperto = m().Giocatori[2];
    EXPECT_NE(esperto, classico);
    for (int s = 3; s <= 4; ++s)
        EXPECT_EQ(m().Giocatori[s], esperto);

    t().menuPartita(8)->trigger();
    const QByteArray impostazioniConEsperti = leggi("scansapunti.ini");
    app.reset();
    QFile::remove(cartella.filePath("scansapunti.ini"));

    avvia();
    EXPECT_TRUE(t().menuEsperti()->isChecked());
    EXPECT_TRUE(app->esperti());
    // The game taken up at the start is played at once by the opponents chosen.
    ASSERT_FALSE(dialoghi.domande.empty());
    EXPECT_EQ(dialoghi.domande.back().titolo, " Partita interrotta");
    for (int s = 2; s <= 4; ++s)
        EXPECT_EQ(m().Giocatori[s], m().ProssimiGiocatori[s]);
    // Unchecked again: the classic players from the next deal, and kept so.
    t().menuEsperti()->trigger();
    EXPECT_FALSE(t().menuEsperti()->isChecked());
    EXPECT_EQ(leggi("scansapunti-avversari.txt"), "esperti=0\n");
    t().menuPartita(8)->trigger();
    EXPECT_EQ(leggi("scansapunti.ini"), impostazioniConEsperti);
    app.reset();
    avvia();
    EXPECT_FALSE(t().menuEsperti()->isChecked());
}

TEST_F(Esperti, SuggerimentoSollevaLaCartaELaNomina) {
    m().IntervalloPausa = 200; // long enough to look at the table between the tricks
    QAction* voce = t().menuPartita(4);
    EXPECT_EQ(voce->text(), "&Suggerimento");
    EXPECT_EQ(voce->shortcut(), QKeySequence(Qt::Key_H));
    // Every hand of the game: after each suggestion a card other than the suggested one is
    // played when there is one, so both ways of clearing it are seen.
    int sollevate = 0, altre = 0;
    while (m().NumeroMano == 0) {
        ASSERT_TRUE(aspettaGiocatore());
        ASSERT_TRUE(voce->isEnabled());
        t().timer(3).stop(); // the single-card hint has its own tests
        premiTasto(Qt::Key_H);
        int k = 0;
        for (int i = 1; i <= 10; ++i)
            if (!m().Mani[i].giocata && el(t().carta(i)).y < 279.0 - 5.0) k = k == 0 ? i : -1;
        ASSERT_GT(k, 0) << "exactly one card lifted";
        EXPECT_EQ(el(t().carta(k)).y, 279.0 - 10.0);
        EXPECT_TRUE(PuoGiocare(m(), k));
        EXPECT_EQ(t().panel1()->text().toStdString(),
                  " Suggerimento: " + NomeCarta(CodiceDi(m().Mani[k])));
        // A second H lifts it no further.
        premiTasto(Qt::Key_H);
        EXPECT_EQ(el(t().carta(k)).y, 279.0 - 10.0);
        ++sollevate;

        int gioca = k;
        for (int i = 1; i <= 10; ++i)
            if (i != k && PuoGiocare(m(), i)) gioca = i;
        altre += gioca != k ? 1 : 0;
        clicca(gioca);
        EXPECT_FALSE(voce->isEnabled());
        EXPECT_FALSE(t().panel1()->text().contains("Suggerimento"));
        if (gioca != k) {
            EXPECT_EQ(el(t().carta(k)).y, 279.0);
        }
        // Not while the game does not wait for the human: H changes nothing.
        premiTasto(Qt::Key_H);
        EXPECT_FALSE(t().panel1()->text().contains("Suggerimento"));
        if (m().PreseFatte == 10) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !t().isEnabled(); }, Attesa));
            break;
        }
    }
    EXPECT_EQ(sollevate, 10);
    EXPECT_GT(altre, 0);
}
