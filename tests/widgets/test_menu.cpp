// SPDX-License-Identifier: MIT
// The table's menu commands and mouse shortcuts.
#include "applicazione.h"
#include "nomegioc.h"
#include "opzioni.h"
#include "partita.h"
#include "regole.h"
#include "statistiche.h"
#include "supporto_qt.h"
#include "tabella.h"
#include "tavolo.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int Attesa = 5000;

// Each test starts its own Applicazione in a temporary folder with scripted dialogs and a counting
// pacer, presses the first button of the name window, and waits until the human may play.
class Menu : public ::testing::Test {
protected:
    QTemporaryDir cartella;
    DialoghiFinti dialoghi;
    RitmoContato ritmo;
    std::unique_ptr<Applicazione> app;
    // Counts calls to termina, so exit can be checked without ending the test process.
    int terminato = 0;
    // Pages asked for while apriOpzioni is replaced. apriVero keeps the real opener for tests that
    // need the real window.
    std::vector<int> pagine;
    std::function<void(int)> apriVero;
    // Must run before anything should open the real Opzioni window; until then the shortcut only
    // records the page.
    void ripristinaOpzioni() { t().collegamenti.apriOpzioni = apriVero; }

    void SetUp() override {
        app = std::make_unique<Applicazione>(cartella.path(), dialoghi, ritmo);
        app->termina = [this] { ++terminato; };
        // With the clock off and seed 5, every test gets the same deal.
        app->m.caso.daOrologio = false;
        app->m.caso.Semina(5);
        app->avvia();
        // Saved before the replacement, or ripristinaOpzioni would have nothing real to put back.
        apriVero = t().collegamenti.apriOpzioni;
        t().collegamenti.apriOpzioni = [this](int p) { pagine.push_back(p); };
        QTest::mouseClick(app->nomegioc()->command1(), Qt::LeftButton);
        // Set after the name window is closed, so the pause between tricks is almost nothing;
        // tests that need to watch a pause raise it again.
        app->m.IntervalloPausa = 1;
        ASSERT_TRUE(aspettaGiocatore());
    }

    Modulo& m() { return app->m; }
    Tavolo& t() { return *app->tavolo(); }
    Superficie::Elemento& el(int id) { return t().superficie()->elemento(id); }
    // Polls for up to Attesa (5000 ms) until the game is not busy and the table is enabled. It
    // returns false on timeout, which callers assert.
    bool aspettaGiocatore() {
        return QTest::qWaitFor([&] { return !m().Occupato && t().isEnabled(); }, Attesa);
    }
    // The first of slots 1..10 that PuoGiocare allows, or 0 when none does; callers use it only
    // when it is the human's turn.
    int legale() {
        for (int k = 1; k <= 10; ++k)
            if (PuoGiocare(m(), k)) return k;
        return 0;
    }
    // Key clicks reach only the active window, so the table is activated and that is awaited
    // before the key is sent.
    void premiTasto(Qt::Key tasto) {
        QApplication::setActiveWindow(&t());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t()));
        QTest::keyClick(&t(), tasto);
    }
    void premiDestro(QPoint p) { QTest::mouseClick(t().superficie(), Qt::RightButton, {}, p); }
    QPoint centro(int id) { return t().superficie()->rettangolo(id).center(); }
    // Clicks inside the card at (8,40) from its top-left corner rather than at its centre.
    void giocaLegale() {
        QTest::mouseClick(t().superficie(), Qt::LeftButton, {},
                          t().superficie()->rettangolo(t().carta(legale())).topLeft() +
                              QPoint(8, 40));
    }

    // The windows that cover the table, each opened and closed the way its user would.
    struct Finestra {
        const char* nome;
        std::function<void()> apri, chiudi;
    };
    // Puts the real options opener back first, so the "options" entry shows the real window. Each
    // window is opened from its menu and closed with its own button, or with Return for About.
    std::vector<Finestra> finestreSopra() {
        ripristinaOpzioni();
        return {
            {"options", [this] { t().menuOpzioni(1)->trigger(); },
             [this] { QTest::mouseClick(app->opzioni()->Command1(), Qt::LeftButton); }},
            {"score sheet", [this] { t().menuPartita(2)->trigger(); },
             [this] { QTest::mouseClick(app->tabella()->command1(), Qt::LeftButton); }},
            {"About", [this] { t().menuInfo(1)->trigger(); },
             [this] { QTest::keyClick(app->regole(), Qt::Key_Return); }},
            {"statistics", [this] { t().menuInfo(2)->trigger(); },
             [this] { QTest::mouseClick(app->statistiche()->command1(), Qt::LeftButton); }},
        };
    }
};

} // namespace

TEST_F(Menu, NuovaPartitaNoNonCambiaNulla) {
    // The whole Modulo is copied so that the hand, position and leader can be compared after
    // answering No.
    const Modulo prima = m();
    dialoghi.risposte = {Dialoghi::Risposta::No};
    // Delete is the new-game shortcut; the single question must be a Yes/No warning that defaults
    // to No.
    premiTasto(Qt::Key_Delete);
    ASSERT_EQ(dialoghi.domande.size(), 1U);
    const auto& d = dialoghi.domande[0];
    EXPECT_EQ(d.testo, "Abbandonare la partita in corso?");
    EXPECT_EQ(d.titolo, " Nuova partita");
    EXPECT_EQ(d.icona, Dialoghi::Icona::Avviso);
    EXPECT_TRUE(d.siNo);
    EXPECT_EQ(d.predefinita, Dialoghi::Risposta::No);
    EXPECT_EQ(m().Mani, prima.Mani);
    EXPECT_EQ(m().Posizione, prima.Posizione);
    EXPECT_EQ(m().PrimoDiMano, prima.PrimoDiMano);
}

TEST_F(Menu, UltimaManoMostraERestituisceLaPresa) {
    // F5 does nothing before a trick of the hand has been collected.
    EXPECT_FALSE(t().menuPartita(3)->isEnabled());
    // Before any trick has been collected, F5 must not show the "Continua" view.
    premiTasto(Qt::Key_F5);
    EXPECT_FALSE(t().continua()->isVisible());

    QTest::mouseClick(t().superficie(), Qt::LeftButton, {},
                      t().superficie()->rettangolo(t().carta(legale())).topLeft() + QPoint(8, 40));
    ASSERT_TRUE(aspettaGiocatore());
    ASSERT_TRUE(t().menuPartita(3)->isEnabled());
    // Cards of the current trick already on the table. For example, Posizione 3 means two cards
    // lie there, and tavola(1) and tavola(2) must be hidden while the view is open.
    const int sulTavolo = m().Posizione - 1;
    premiTasto(Qt::Key_F5);
    EXPECT_TRUE(t().continua()->isVisible());
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(el(t().last(n)).visibile);
    for (int n = 1; n <= sulTavolo; ++n) EXPECT_FALSE(el(t().tavola(n)).visibile);
    for (int k = 1; k <= 10; ++k)
        if (el(t().carta(k)).visibile) {
            EXPECT_FALSE(el(t().carta(k)).abilitato);
        }
    // The hand takes no click while the view is open.
    const Modulo prima = m();
    QTest::mouseClick(t().superficie(), Qt::LeftButton, {},
                      t().superficie()->rettangolo(t().carta(legale())).topLeft() + QPoint(8, 40));
    EXPECT_EQ(m().Mani, prima.Mani);

    QTest::mouseClick(t().continua(), Qt::LeftButton);
    EXPECT_FALSE(t().continua()->isVisible());
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(el(t().last(n)).visibile);
    for (int n = 1; n <= sulTavolo; ++n) EXPECT_TRUE(el(t().tavola(n)).visibile);
    for (int k = 1; k <= 10; ++k)
        if (el(t().carta(k)).visibile) {
            EXPECT_TRUE(el(t().carta(k)).abilitato);
        }
}

TEST_F(Menu, NuovaPartitaConLaVistaAperta) {
    QTest::mouseClick(t().superficie(), Qt::LeftButton, {},
                      t().superficie()->rettangolo(t().carta(legale())).topLeft() + QPoint(8, 40));
    ASSERT_TRUE(aspettaGiocatore());
    t().comandoUltimaMano();
    ASSERT_TRUE(t().continua()->isVisible());
    // The open trick is kept, so that after the new game UltimaPresa can be seen to hold exactly
    // those cards.
    const auto tavola = m().CarteInTavola;
    // Reset so that only movement caused by the new game is counted.
    ritmo.posizioni = 0;
    dialoghi.risposte = {Dialoghi::Risposta::Si};
    t().comandoNuovaPartita();
    EXPECT_FALSE(t().continua()->isVisible());
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(m().UltimaPresa[n], tavola[n]);
    EXPECT_GT(ritmo.posizioni, 0); // the table was collected towards the seat winning so far
    EXPECT_EQ(m().NumeroMano, 0);
    EXPECT_FALSE(m().FinePartita);
    EXPECT_FALSE(t().menuPartita(3)->isEnabled());
    EXPECT_FALSE(m().Occupato);
    EXPECT_EQ(m().PreseFatte, 0);
}

TEST_F(Menu, NuovaPartitaDuranteLaPausa) {
    m().IntervalloPausa = 300;
    QTest::mouseClick(t().superficie(), Qt::LeftButton, {},
                      t().superficie()->rettangolo(t().carta(legale())).topLeft() + QPoint(8, 40));
    // Timer 1 runs the pause after a trick; with 300 ms it is still running when the question is
    // answered.
    ASSERT_TRUE(t().timer(1).isActive());
    dialoghi.risposte = {Dialoghi::Risposta::Si};
    t().comandoNuovaPartita();
    EXPECT_FALSE(t().timer(1).isActive());
    const Modulo dopo = m();
    // Longer than the 300 ms pause, so a timer that survived would already have played or
    // collected cards.
    QTest::qWait(400);
    // The abandoned pause never collects or plays cards of the new deal.
    EXPECT_EQ(m().Mani, dopo.Mani);
    EXPECT_EQ(m().PreseFatte, 0);
}

TEST_F(Menu, PunteggioSoloDaGuardare) {
    const Modulo prima = m();
    const QString stato = t().panel1()->text();
    premiTasto(Qt::Key_F1);
    EXPECT_TRUE(m().SoloVisione);
    EXPECT_TRUE(app->tabella()->isVisible());
    EXPECT_FALSE(t().isEnabled());
    // While the sheet is up the table's shortcuts do nothing.
    t().comandoUltimaMano();
    t().comandoNuovaPartita();
    EXPECT_TRUE(dialoghi.domande.empty());
    QTest::mouseClick(app->tabella()->command1(), Qt::LeftButton);
    EXPECT_FALSE(app->tabella()->isVisible());
    EXPECT_TRUE(t().isEnabled());
    EXPECT_FALSE(m().SoloVisione);
    EXPECT_EQ(m().Mani, prima.Mani);
    EXPECT_EQ(t().panel1()->text(), stato);
}

TEST_F(Menu, TastoDestroApreLePagineDelleOpzioni) {
    // Label 1, the bare table and a card on the table ask for pages 2, 3 and 1 in that order; the
    // left click adds no page.
    premiDestro(centro(t().etichetta(1)));
    premiDestro(QPoint(100, 200)); // the bare table
    QTest::mouseClick(t().superficie(), Qt::LeftButton, {},
                      t().superficie()->rettangolo(t().carta(legale())).topLeft() + QPoint(8, 40));
    // Waits for either the pause or a free game, so the table card clicked next is in place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return t().timer(1).isActive() || !m().Occupato; }, Attesa));
    // During the pause all four cards stand on the table.
    m().IntervalloPausa = 1;
    premiDestro(centro(t().tavola(1)));
    // The left button on the same places does nothing.
    QTest::mouseClick(t().superficie(), Qt::LeftButton, {}, QPoint(100, 200));
    EXPECT_EQ(pagine, (std::vector<int>{2, 3, 1}));
    // Each options menu entry asks for the page of its own number.
    for (int i = 1; i <= 4; ++i) {
        pagine.clear();
        t().menuOpzioni(i)->trigger();
        EXPECT_EQ(pagine, std::vector<int>{i});
    }
}

TEST_F(Menu, StatisticheDalMenu) {
    t().menuInfo(2)->trigger();
    EXPECT_TRUE(m().StatisticheDaMenu);
    EXPECT_TRUE(app->statistiche()->isVisible());
    EXPECT_FALSE(t().isEnabled());
    QTest::mouseClick(app->statistiche()->command1(), Qt::LeftButton);
    EXPECT_FALSE(app->statistiche()->isVisible());
    EXPECT_TRUE(t().isEnabled());
    EXPECT_FALSE(m().StatisticheDaMenu);
}

TEST_F(Menu, AboutDisabilitaIlTavoloFinoAllaChiusura) {
    t().menuInfo(1)->trigger();
    ASSERT_NE(app->regole(), nullptr);
    EXPECT_TRUE(app->regole()->isVisible());
    EXPECT_FALSE(t().isEnabled());
    QTest::keyClick(app->regole(), Qt::Key_Return);
    EXPECT_TRUE(t().isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->regole() == nullptr; }, Attesa));
}

TEST_F(Menu, OpzioniChiuseArrivanoAlGioco) {
    // Open the options with the real right-button shortcut on a name label.
    ripristinaOpzioni();
    // With the real opener back, a right click on label 2 opens the real window on page 2 and
    // disables the table.
    premiDestro(centro(t().etichetta(2)));
    Opzioni* o = app->opzioni();
    ASSERT_TRUE(o->isVisible());
    EXPECT_EQ(o->pagina(), 2);
    EXPECT_FALSE(t().isEnabled());
    o->Nome(2)->setText(QStringLiteral("Zeno"));
    o->carte(3)->click();
    // The test expects speed 13 to come out as a PassoAnimazione of 0.5.
    o->velocita()->setValue(13);
    const int k = 1;
    const auto facciaPrima = el(t().carta(k)).faccia;
    QTest::mouseClick(o->Command1(), Qt::LeftButton);
    EXPECT_FALSE(o->isVisible());
    EXPECT_TRUE(t().isEnabled());
    EXPECT_EQ(el(t().etichetta(2)).testo, "Zeno");
    EXPECT_EQ(app->tabella()->nome(2)->text(), "Zeno");
    EXPECT_TRUE(m().TipoCarte[3]);
    EXPECT_FALSE(m().TipoCarte[1]);
    EXPECT_EQ(m().PassoAnimazione, 0.5F);
    // The hand in view takes the new deck style at once.
    EXPECT_EQ(el(t().carta(k)).faccia.stile, 3);
    EXPECT_EQ(el(t().carta(k)).faccia.cella, facciaPrima.cella);
}

TEST_F(Menu, OpzioniChiuseDopoIlPunteggioLascianoLaTabella) {
    // The options opened during the last trick's pause: the hand waits behind them, and is
    // scored once they close.
    ripristinaOpzioni();
    // A short pause lets ten clicks play out the whole hand; the options then open during the last
    // trick's pause.
    m().IntervalloPausa = 50;
    for (int presa = 0; presa < 10; ++presa) {
        ASSERT_TRUE(aspettaGiocatore());
        QTest::mouseClick(t().superficie(), Qt::LeftButton, {},
                          t().superficie()->rettangolo(t().carta(legale())).topLeft() + QPoint(8, 40));
    }
    t().menuOpzioni(1)->trigger();
    // Three times the pause, so the hand would have been scored by now if the options did not hold
    // it back.
    QTest::qWait(150);
    EXPECT_FALSE(app->tabella()->isVisible());
    EXPECT_EQ(m().NumeroMano, 0);
    QTest::mouseClick(app->opzioni()->Command1(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->tabella()->isVisible(); }, Attesa));
    EXPECT_FALSE(app->opzioni()->isVisible());
    EXPECT_FALSE(t().isEnabled());
    EXPECT_TRUE(app->tabella()->isEnabled());
    QTest::mouseClick(app->tabella()->command1(), Qt::LeftButton);
    EXPECT_TRUE(t().isEnabled());
    EXPECT_EQ(m().PreseFatte, 0);
    EXPECT_TRUE(aspettaGiocatore());
}

TEST_F(Menu, EsciScriveLeImpostazioni) {
    const QString file = cartella.filePath("scansapunti.ini");
    EXPECT_FALSE(QFile::exists(file));
    t().menuPartita(8)->trigger();
    EXPECT_EQ(terminato, 1);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray testo = f.readAll();
    EXPECT_TRUE(testo.startsWith("[Scansapunti'95]\r\n"));
    // The header line plus the rest: 32 lines, each ending in CRLF.
    EXPECT_EQ(testo.count("\r\n"), 32);
}

TEST_F(Menu, IlProssimoAvvioRileggeLeImpostazioni) {
    // Values changed only in memory must reach the file on exit and come back on the next start.
    app->imp.Nome[3] = "Zeno";
    m().PartiteVinte[2] = 7;
    t().menuPartita(8)->trigger();
    app.reset();
    Applicazione di_nuovo(cartella.path(), dialoghi, ritmo);
    di_nuovo.termina = [] {};
    di_nuovo.avvia();
    EXPECT_EQ(di_nuovo.imp.Nome[3], "Zeno");
    EXPECT_EQ(di_nuovo.m.PartiteVinte[2], 7U);
    EXPECT_TRUE(dialoghi.domande.empty()); // read without complaint
}

// An installed game: the settings go to a folder of the user's, made at the first exit, the
// program's folder is left alone, the default sounds are the installed ones, and the About
// box says where the file is.
TEST(GiocoInstallato, ImpostazioniNellaCartellaDellUtente) {
    QTemporaryDir tmp;
    // The settings folder is not created here, so the first exit must create it.
    const Luoghi luoghi{tmp.filePath("usr/games"), tmp.filePath("usr/share/scansapunti"),
                        tmp.filePath("casa/.config/scansapunti")};
    QDir().mkpath(luoghi.programma);
    QDir().mkpath(luoghi.dati);
    const QString file = luoghi.impostazioni + "/scansapunti.ini";
    DialoghiFinti dialoghi;
    RitmoContato ritmo;
    {
        // Scoped so that this instance is destroyed before the file is read.
        Applicazione app(luoghi, dialoghi, ritmo);
        app.termina = [] {};
        app.avvia();
        // The first default sound file points at the data folder.
        EXPECT_EQ(app.imp.FileSuoni[1][0], luoghi.dati.toStdString());
        app.nomegioc()->nome1()->setText("Pacco");
        QTest::mouseClick(app.nomegioc()->command1(), Qt::LeftButton);
        app.tavolo()->menuInfo(1)->trigger();
        ASSERT_NE(app.regole(), nullptr);
        EXPECT_EQ(app.regole()->text2()->toolTip(),
                  "File delle impostazioni: " + QDir::toNativeSeparators(file));
        EXPECT_TRUE(app.regole()->text2()->text().endsWith("scansapunti.ini"));
        QTest::keyClick(app.regole(), Qt::Key_Return);
        app.tavolo()->menuPartita(8)->trigger();
    }
    EXPECT_TRUE(dialoghi.domande.empty()); // no write-error box
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray testo = f.readAll();
    EXPECT_EQ(testo.count("\r\n"), 32);
    EXPECT_TRUE(testo.startsWith("[Scansapunti'95]\r\nPacco\r\n"));
    // Nothing may be written into the program's folder.
    EXPECT_TRUE(QDir(luoghi.programma).isEmpty());

    Applicazione di_nuovo(luoghi, dialoghi, ritmo);
    di_nuovo.termina = [] {};
    di_nuovo.avvia();
    EXPECT_EQ(di_nuovo.nomegioc()->nome1()->text(), "Pacco");
    EXPECT_TRUE(dialoghi.domande.empty());
}

TEST_F(Menu, LaPausaAspettaSottoUnaFinestra) {
    int posizioni = 0;
    // -1 until sotto reads what is left of the pause; dopo compares against it.
    int resto = -1;
    // A legal card closes the trick and starts the pause.
    const auto inizia = [&] {
        ASSERT_TRUE(aspettaGiocatore());
        m().IntervalloPausa = 300;
        giocaLegale();
        ASSERT_TRUE(t().timer(1).isActive());
        posizioni = ritmo.posizioni;
    };
    // With the window up: the pause is held, and longer than it no card is collected or
    // played behind the window.
    const auto sotto = [&] {
        const auto presa = m().CarteInTavola;
        EXPECT_TRUE(t().coperto());
        EXPECT_FALSE(t().timer(1).isActive());
        EXPECT_TRUE(t().pausaTrattenuta());
        // What was left of the pause when the window covered the table; dopo allows 5 ms more once
        // it resumes.
        resto = t().pausaRestante();
        EXPECT_GE(resto, 0);
        EXPECT_LE(resto, 300 + 5); // the timer's own rounding
        // Longer than the whole 300 ms pause: neither a collected card nor a pacer step may happen
        // behind the window.
        QTest::qWait(400);
        EXPECT_EQ(ritmo.posizioni, posizioni);
        EXPECT_EQ(m().CarteInTavola, presa);
        // The score sheet may be up only as the covering window in view-only mode, never as the
        // hand's scoring.
        EXPECT_FALSE(app->tabella()->isVisible() && !m().SoloVisione);
    };
    // Once the table takes input again the pause runs what was left of it.
    const auto dopo = [&] {
        EXPECT_FALSE(t().coperto());
        EXPECT_FALSE(t().pausaTrattenuta());
        EXPECT_TRUE(t().timer(1).isActive());
        EXPECT_LE(t().pausaRestante(), resto + 5);
        ASSERT_TRUE(aspettaGiocatore());
        EXPECT_GT(ritmo.posizioni, posizioni);
    };
    // Each window gets its own trick: inizia plays a card, and the pause must hold under the
    // window and resume after it.
    for (const Finestra& f : finestreSopra()) {
        SCOPED_TRACE(f.nome);
        inizia();
        f.apri();
        sotto();
        f.chiudi();
        dopo();
    }
    SCOPED_TRACE("new-game question, answered No");
    inizia();
    dialoghi.risposte = {Dialoghi::Risposta::No};
    // chiedi runs durante before it answers, so the checks run while the new-game question covers
    // the table.
    dialoghi.durante = sotto;
    t().comandoNuovaPartita();
    // Cleared so that later questions do not run the checks again.
    dialoghi.durante = nullptr;
    EXPECT_EQ(dialoghi.domande.size(), 1U);
    dopo();
}

TEST_F(Menu, IlTavoloCopertoNonSiChiude) {
    const QString file = cartella.filePath("scansapunti.ini");
    for (const Finestra& f : finestreSopra()) {
        SCOPED_TRACE(f.nome);
        f.apri();
        ASSERT_FALSE(t().isEnabled());
        // close() returns false while a window covers the table; no settings are written and
        // termina is not called.
        EXPECT_FALSE(t().close());
        EXPECT_TRUE(t().isVisible());
        EXPECT_EQ(terminato, 0);
        EXPECT_FALSE(QFile::exists(file));
        f.chiudi();
        ASSERT_TRUE(t().isEnabled());
    }
    dialoghi.risposte = {Dialoghi::Risposta::No};
    // The close box is refused during the new-game question as well.
    dialoghi.durante = [&] { EXPECT_FALSE(t().close()); };
    t().comandoNuovaPartita();
    EXPECT_EQ(terminato, 0);
    EXPECT_FALSE(QFile::exists(file));
    // Uncovered, the close box saves and ends the program.
    EXPECT_TRUE(t().close());
    EXPECT_EQ(terminato, 1);
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(Menu, InvioChiudeLaVistaDellUltimaMano) {
    giocaLegale();
    ASSERT_TRUE(aspettaGiocatore());
    const struct {
        Qt::Key tasto;
        Qt::KeyboardModifiers modificatori;
    } tasti[] = {{Qt::Key_Return, Qt::NoModifier},
                 {Qt::Key_Enter, Qt::KeypadModifier},
                 {Qt::Key_Space, Qt::NoModifier}};
    // Return, keypad Enter and Space each close the view; each key is sent straight to the
    // "Continua" button that has the focus.
    for (const auto& k : tasti) {
        SCOPED_TRACE(k.tasto);
        premiTasto(Qt::Key_F5);
        ASSERT_TRUE(t().continua()->isVisible());
        EXPECT_EQ(t().focusWidget(), t().continua());
        QTest::keyClick(t().continua(), k.tasto, k.modificatori);
        EXPECT_FALSE(t().continua()->isVisible());
    }
    // A window opened and closed over the view gives the focus back to "Continua".
    premiTasto(Qt::Key_F5);
    for (const Finestra& f : finestreSopra()) {
        SCOPED_TRACE(f.nome);
        f.apri();
        f.chiudi();
        ASSERT_TRUE(t().continua()->isVisible());
        EXPECT_EQ(t().focusWidget(), t().continua());
    }
    // The key goes to whatever has the focus, which must be "Continua" for the view to close.
    QTest::keyClick(t().focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(t().continua()->isVisible());
}
