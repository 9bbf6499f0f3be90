// SPDX-License-Identifier: MIT
// The real program's windows under the offscreen platform, driven by simulated clicks.
#include "applicazione.h"
#include "nomegioc.h"
#include "notazione.h"
#include "opzioni.h"
#include "partita.h"
#include "statistiche.h"
#include "supporto_qt.h"
#include "tabella.h"
#include "tavolo.h"

#include <QDir>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int Attesa = 5000;

class Gioco : public ::testing::Test {
protected:
    QTemporaryDir cartella;
    DialoghiFinti dialoghi;
    RitmoContato ritmo;
    std::unique_ptr<Applicazione> app;
    bool terminato = false;

    void SetUp() override {
        ASSERT_TRUE(cartella.isValid());
        app = std::make_unique<Applicazione>(cartella.path(), dialoghi, ritmo);
        app->termina = [this] { terminato = true; };
        app->m.caso.daOrologio = false;
        app->m.caso.Semina(11);
        app->avvia();
    }

    Modulo& m() { return app->m; }
    Tavolo& t() { return *app->tavolo(); }
    const Superficie::Elemento& el(int id) { return t().superficie()->elemento(id); }

    void conferma(const QString& nome = QStringLiteral("Anna")) {
        app->nomegioc()->nome1()->setText(nome);
        QTest::mouseClick(app->nomegioc()->command1(), Qt::LeftButton);
        // A short pause keeps the tests quick; its length is not what they check.
        m().IntervalloPausa = 1;
    }

    // Clicks the visible strip of hand card k (the right part lies under its neighbour).
    void clicca(int k, Qt::MouseButton b = Qt::LeftButton) {
        const QRect r = t().superficie()->rettangolo(t().carta(k));
        QTest::mouseClick(t().superficie(), b, {}, QPoint(r.left() + 8, r.center().y()));
    }

    bool inAttesaDelGiocatore() { return !m().Occupato && t().isEnabled(); }

    int cartaLegale(bool legale) {
        for (int k = 1; k <= 10; ++k)
            if (!m().Mani[k].giocata && PuoGiocare(m(), k) == legale) return k;
        return 0;
    }

    // Plays legal cards until the score sheet comes up.
    void giocaMano() {
        for (int presa = 0; presa < 10; ++presa) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return inAttesaDelGiocatore(); }, Attesa))
                << Descrivi(m());
            clicca(cartaLegale(true));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return app->tabella()->isVisible(); }, Attesa));
    }
};

} // namespace

TEST_F(Gioco, NomeAvviaLaPartita) {
    EXPECT_TRUE(app->nomegioc()->isVisible());
    EXPECT_FALSE(t().isEnabled());
    EXPECT_EQ(app->nomegioc()->nome1()->text(), "mio nome");
    for (int k = 1; k <= 40; ++k) EXPECT_FALSE(el(t().carta(k)).visibile);

    conferma(QStringLiteral("<b>I</b>"));
    EXPECT_FALSE(app->nomegioc()->isVisible());
    EXPECT_TRUE(t().isEnabled());
    // Names are shown as typed, never as markup.
    EXPECT_EQ(el(t().etichetta(1)).testo, "<b>I</b>");
    EXPECT_EQ(el(t().etichetta(2)).testo, "Ottavio");
    EXPECT_EQ(app->tabella()->nome(1)->textFormat(), Qt::PlainText);
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(el(t().carta(k)).visibile);
    // The hand lies in front of everything; card 10 frontmost.
    EXPECT_EQ(t().superficie()->ordine().back(), t().carta(10));
    EXPECT_EQ(t().panel1()->text(), Testi::Istruzioni);
    EXPECT_GE(m().PrimoDiMano, 1);
    EXPECT_EQ(m().Posizione, (5 - m().PrimoDiMano) % 4 + 1);
}

TEST_F(Gioco, ChiudereIlNomeTerminaSenzaScrivere) {
    app->nomegioc()->close();
    EXPECT_TRUE(terminato);
    EXPECT_FALSE(QFile::exists(cartella.filePath("scansapunti.ini")));
}

// Starts the program once more on a settings file written beside it.
class AvvioConFile : public ::testing::Test {
protected:
    QTemporaryDir cartella;
    DialoghiFinti dialoghi;
    RitmoContato ritmo;
    std::unique_ptr<Applicazione> app;

    void avvia(const std::string& contenuto) {
        ASSERT_TRUE(cartella.isValid());
        QFile f(cartella.filePath("scansapunti.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto.data(), static_cast<qint64>(contenuto.size()));
        f.close();
        app = std::make_unique<Applicazione>(cartella.path(), dialoghi, ritmo);
        app->termina = [] {};
        app->avvia();
    }
    Impostazioni iniziali() { return ImpostazioniIniziali(cartella.path().toStdString()); }
};

TEST_F(Gioco, IlNomeSiDigitaFinoAOttoCaratteri) {
    QLineEdit* box = app->nomegioc()->nome1();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("Bartolomeo"));
    EXPECT_EQ(box->text(), "Bartolom");
}

// The limit of eight is for typing: a longer name from the file is shown and kept whole,
// can be shortened, and does not grow.
TEST_F(AvvioConFile, UnNomeLungoDalFileRestaIntero) {
    Impostazioni imp = iniziali();
    imp.Nome[1] = "Massimiliano Rossi";
    avvia(ComponiTesto(imp));
    QLineEdit* box = app->nomegioc()->nome1();
    EXPECT_EQ(box->text(), "Massimiliano Rossi");
    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, QStringLiteral("x"));
    EXPECT_EQ(box->text(), "Massimiliano Rossi");
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QStringLiteral("ab"));
    EXPECT_EQ(box->text(), "Massimiliano Ross");
    QTest::mouseClick(app->nomegioc()->command1(), Qt::LeftButton);
    EXPECT_EQ(app->imp.Nome[1], "Massimiliano Ross");
    EXPECT_EQ(app->tavolo()->superficie()->elemento(app->tavolo()->etichetta(1)).testo,
              "Massimiliano Ross");
}

// Every value read before a failure is applied before the read-error box comes up: the
// table already has the colour read, and the name entry the name.
TEST_F(AvvioConFile, IValoriLettiSiVedonoPrimaDelMessaggioDiErrore) {
    Impostazioni imp = iniziali();
    imp.Nome[1] = "Gina";
    imp.Nome[3] = "Zeno";
    imp.ColoreTavolo = 255;
    std::string testo = ComponiTesto(imp);
    testo = testo.substr(0, testo.find("-1,")) + "rotto\r\n";
    QColor coloreAllaDomanda;
    QString nomeAllaDomanda;
    dialoghi.durante = [&] {
        coloreAllaDomanda = app->tavolo()->superficie()->coloreTavolo();
        nomeAllaDomanda = app->nomegioc()->nome1()->text();
    };
    avvia(testo);
    ASSERT_EQ(dialoghi.domande.size(), 1u);
    EXPECT_EQ(dialoghi.domande[0].testo, "Problemi di lettura del file \"scansapunti.ini\"");
    EXPECT_EQ(coloreAllaDomanda, QColor(255, 0, 0));
    EXPECT_EQ(nomeAllaDomanda, "Gina");
    EXPECT_EQ(app->imp.Nome[3], "Zeno");
}

// A program folder named in a script Windows-1252 lacks: the default sound folder written
// at the end reads back whole at the next start, so the sounds still play.
TEST(CartellaDelProgramma, InCirillicoSiRileggeIntera) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString cartella = base.filePath(QStringLiteral("Загрузки"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    DialoghiFinti dialoghi;
    RitmoContato ritmo;
    {
        Applicazione app(cartella, dialoghi, ritmo);
        app.termina = [] {};
        app.avvia();
        app.salva();
    }
    Applicazione app(cartella, dialoghi, ritmo);
    app.termina = [] {};
    app.avvia();
    EXPECT_TRUE(dialoghi.domande.empty());
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(QString::fromStdString(app.imp.FileSuoni[1][k]), QDir::toNativeSeparators(cartella));
    EXPECT_EQ(QString::fromStdString(app.m.Suono[0]),
              QDir::toNativeSeparators(cartella) + QStringLiteral("/s_0__.wav"));
}

TEST_F(Gioco, IlTavoloSottoIlNomeNonSiChiude) {
    // The table's close box behind the name entry does nothing; only the entry's own ends
    // the program, writing nothing.
    EXPECT_FALSE(t().close());
    EXPECT_TRUE(t().isVisible());
    EXPECT_FALSE(terminato);
    EXPECT_FALSE(QFile::exists(cartella.filePath("scansapunti.ini")));
    EXPECT_TRUE(app->nomegioc()->isVisible());
    app->nomegioc()->close();
    EXPECT_TRUE(terminato);
    EXPECT_FALSE(QFile::exists(cartella.filePath("scansapunti.ini")));
}

TEST_F(Gioco, FinestreCentrateSulloSchermo) {
    // Each on its real outer size: the table once its layout has given it its one size.
    const auto centrata = [](QWidget* w) {
        const QRect schermo = w->screen()->geometry();
        const QRect fuori = w->frameGeometry();
        EXPECT_LE(std::abs(fuori.center().x() - schermo.center().x()), 1) << fuori.x();
        EXPECT_LE(std::abs(fuori.center().y() - schermo.center().y()), 1) << fuori.y();
    };
    EXPECT_EQ(t().width(), 539);
    {
        SCOPED_TRACE("table");
        centrata(&t());
    }
    {
        SCOPED_TRACE("name entry");
        centrata(app->nomegioc());
    }
    conferma();
    t().menuOpzioni(2)->trigger();
    ASSERT_TRUE(app->opzioni()->isVisible());
    SCOPED_TRACE("options");
    centrata(app->opzioni());
}

TEST_F(Gioco, RigaDiStatoLeggibileATavoloDisabilitato) {
    EXPECT_EQ(t().panel1()->geometry(), QRect(4, 8, 529, 15));
    // The darkest pixel of the text, as drawn on the enabled and on the disabled table.
    const auto inchiostro = [&] {
        const QImage img = t().panel1()->grab().toImage();
        int minimo = 255;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                minimo = std::min(minimo, qGray(img.pixel(x, y)));
        return minimo;
    };
    t().Stato(" Situazione partita.");
    t().AbilitaTavolo(true);
    const int abilitato = inchiostro();
    t().AbilitaTavolo(false);
    EXPECT_EQ(inchiostro(), abilitato);
    EXPECT_LT(abilitato, 64);
}

TEST_F(Gioco, UnaCartaPrendeIClickSoloSuiSuoiPixel) {
    conferma();
    const Superficie* s = t().superficie();
    const QRect r = s->rettangolo(t().carta(10));
    const int cx = r.center().x();
    const int cy = r.center().y();
    EXPECT_EQ(s->elementoA(QPointF(r.right(), cy)), t().carta(10));
    EXPECT_EQ(s->elementoA(QPointF(cx, r.bottom())), t().carta(10));
    EXPECT_EQ(s->elementoA(QPointF(r.left(), r.top())), t().carta(10));
    EXPECT_NE(s->elementoA(QPointF(r.right() + 1, cy)), t().carta(10));
    EXPECT_NE(s->elementoA(QPointF(cx, r.bottom() + 1)), t().carta(10));
}

TEST(TavoloSolo, EtichettaInAltoColColoreDelleEtichette) {
    // The top seat's name takes the system's label colour; the others stay black.
    const QPalette prima = QApplication::palette("QLabel");
    QPalette p = prima;
    p.setColor(QPalette::WindowText, QColor(10, 20, 200));
    QApplication::setPalette(p, "QLabel");
    Modulo m;
    DialoghiFinti d;
    RitmoContato r;
    Tavolo t(m, d, r);
    QApplication::setPalette(prima, "QLabel");
    EXPECT_EQ(t.superficie()->elemento(t.etichetta(3)).coloreTesto, QColor(10, 20, 200));
    for (int s : {1, 2, 4})
        EXPECT_EQ(t.superficie()->elemento(t.etichetta(s)).coloreTesto, QColor(Qt::black));
}

// The session ends (logging out, the system stopping the program): before the name's OK
// nothing is written, as when the name entry is closed; in a game, the settings and the game
// are kept as "Esci" keeps them.
TEST_F(Gioco, LaFineDellaSessioneTieneLaPartita) {
    const QString ini = cartella.filePath("scansapunti.ini");
    const QString partita = cartella.filePath("scansapunti.partita");
    app->fineSessione();
    EXPECT_FALSE(QFile::exists(ini));
    EXPECT_FALSE(QFile::exists(partita));
    conferma();
    ASSERT_TRUE(QTest::qWaitFor([&] { return inAttesaDelGiocatore(); }, Attesa));
    app->fineSessione();
    EXPECT_TRUE(QFile::exists(ini));
    EXPECT_TRUE(QFile::exists(partita));
    EXPECT_FALSE(terminato);
    EXPECT_TRUE(dialoghi.domande.empty());
}

TEST_F(Gioco, AreaDelTavolo) {
    conferma();
    EXPECT_EQ(t().superficie()->size(), QSize(539, 430));
    EXPECT_EQ(t().centralWidget()->size(), QSize(539, 430));
    // The window keeps one size.
    t().resize(800, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(t().centralWidget()->size(), QSize(539, 430));
    EXPECT_FALSE(t().windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(Gioco, PosizioniDiUnMovimento) {
    conferma();
    struct Esempio {
        int velocita;
        int posizioni; // 15 - v positions and the end point
    };
    for (const auto& c : {Esempio{1, 15}, Esempio{7, 9}, Esempio{13, 3}}) {
        SCOPED_TRACE(c.velocita);
        ImpostaVelocita(m(), c.velocita);
        std::vector<QPointF> visti;
        const int n = m().Posizione;
        ritmo.aOgniPosizione = [&] {
            const auto& e = el(t().tavola(n));
            visti.emplace_back(e.x, e.y);
        };
        const Modulo prima = m();
        m().Indice = cartaLegale(true);
        m().DiTurno = 1;
        t().MuoviCarta();
        ritmo.aOgniPosizione = nullptr;
        ASSERT_EQ(static_cast<int>(visti.size()), c.posizioni);
        const auto& partenza = el(t().carta(m().Indice));
        EXPECT_EQ(visti.front(), QPointF(partenza.x, partenza.y));
        EXPECT_EQ(visti.back(), QPointF(248, 147));
        // Put the card back for the next speed.
        t().superficie()->elemento(t().carta(m().Indice)).visibile = true;
        t().superficie()->elemento(t().cornice(m().Indice)).visibile = true;
        m() = prima;
    }
}

TEST_F(Gioco, CartaRifiutataLampeggia) {
    conferma();
    // Find a deal where the human must follow and holds another suit too.
    for (int giro = 0; giro < 50 && cartaLegale(false) == 0; ++giro) {
        app->m.caso.Semina(100 + static_cast<std::uint32_t>(giro));
        NuovaPartita(m(), t());
    }
    const int k = cartaLegale(false);
    ASSERT_NE(k, 0);
    const Modulo prima = m();
    clicca(k);
    EXPECT_EQ(m().Mani, prima.Mani);
    EXPECT_EQ(m().ContaSemi, prima.ContaSemi);
    EXPECT_EQ(m().Posizione, prima.Posizione);
    EXPECT_FALSE(el(t().carta(k)).visibile);
    EXPECT_EQ(el(t().cornice(k)).riempimento, QColor(255, 0, 0));
    EXPECT_TRUE(t().panel1()->text().startsWith(" Occorre rispondere con una carte dello stesso seme. Giocare "));
    // A click during the flash is ignored.
    clicca(cartaLegale(true));
    EXPECT_EQ(m().Mani, prima.Mani);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m().Occupato; }, Attesa));
    EXPECT_TRUE(el(t().carta(k)).visibile);
    EXPECT_EQ(el(t().cornice(k)).riempimento, QColor(Qt::white));
    clicca(cartaLegale(true));
    EXPECT_EQ(m().PreseFatte, prima.PreseFatte + 1);
}

TEST_F(Gioco, UnaManoInteraFinoAlPunteggio) {
    conferma();
    const int primo = m().PrimoDiMano;
    giocaMano();
    EXPECT_FALSE(t().isEnabled());
    EXPECT_EQ(t().panel1()->text(), " Situazione partita.");
    for (int s = 1; s <= 4; ++s) EXPECT_FALSE(el(t().etichetta(s)).visibile);
    EXPECT_EQ(m().NumeroMano, 1);
    EXPECT_EQ(app->tabella()->gioc(1, 1)->text().toStdString(), std::to_string(m().Punti[1]));
    // Clicks on the table while the sheet is up do nothing.
    const Modulo prima = m();
    clicca(1);
    EXPECT_EQ(m().Mani, prima.Mani);

    QTest::mouseClick(app->tabella()->command1(), Qt::LeftButton);
    EXPECT_FALSE(app->tabella()->isVisible());
    EXPECT_TRUE(t().isEnabled());
    EXPECT_EQ(m().PrimoDiMano, Prossimo(primo));
    for (int s = 1; s <= 4; ++s) EXPECT_TRUE(el(t().etichetta(s)).visibile);
    int inMano = 0;
    for (int k = 1; k <= 10; ++k) inMano += el(t().carta(k)).visibile ? 1 : 0;
    EXPECT_EQ(inMano, 10);
}

TEST_F(Gioco, PartitaFinoAllaFine) {
    conferma();
    for (int mano = 1; mano <= 15 && !m().FinePartita; ++mano) {
        giocaMano();
        if (HasFatalFailure()) return;
        if (!m().FinePartita) QTest::mouseClick(app->tabella()->command1(), Qt::LeftButton);
    }
    ASSERT_TRUE(m().FinePartita);
    const QString titolo = app->tabella()->windowTitle();
    EXPECT_TRUE(titolo == " Fine partita" || titolo == " Hai vinto !") << titolo.toStdString();
    if (app->statistiche()->isVisible()) {
        EXPECT_FALSE(app->tabella()->isEnabled());
        QTest::mouseClick(app->statistiche()->command1(), Qt::LeftButton);
        EXPECT_TRUE(app->tabella()->isEnabled());
    }
    QTest::mouseClick(app->tabella()->command1(), Qt::LeftButton);
    EXPECT_FALSE(m().FinePartita);
    EXPECT_EQ(m().NumeroMano, 0);
    EXPECT_EQ(app->tabella()->windowTitle(), " Punteggio");
    EXPECT_EQ(app->tabella()->gioc(1, 1)->text(), "");
}

TEST_F(Gioco, ManoInteraVistaColDestro) {
    conferma();
    // The whole card comes in front while the right button is down, and goes back after.
    const auto* s = t().superficie();
    const QRect r = s->rettangolo(t().carta(3));
    const QPoint p(r.left() + 8, r.center().y());
    ASSERT_TRUE(QTest::qWaitFor([&] { return inAttesaDelGiocatore(); }, Attesa));
    QTest::mousePress(t().superficie(), Qt::RightButton, {}, p);
    EXPECT_GT(s->profondita(t().carta(3)), s->profondita(t().carta(10)));
    EXPECT_GT(s->profondita(t().carta(3)), s->profondita(t().cornice(3)));
    QTest::mouseRelease(t().superficie(), Qt::RightButton, {}, p);
    for (int k = 1; k < 10; ++k) EXPECT_LT(s->profondita(t().carta(k)), s->profondita(t().carta(k + 1)));
    EXPECT_EQ(m().PreseFatte, 0);
}

TEST_F(Gioco, DoppioClickChiudeIVuoti) {
    conferma();
    ASSERT_TRUE(QTest::qWaitFor([&] { return inAttesaDelGiocatore(); }, Attesa));
    const double x10 = el(t().carta(10)).x;
    // Before any card of the hand is played nothing moves.
    QTest::mouseDClick(t().superficie(), Qt::LeftButton, {}, QPoint(20, 380));
    EXPECT_EQ(el(t().carta(10)).x, x10);
    clicca(cartaLegale(true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return inAttesaDelGiocatore(); }, Attesa));
    QTest::mouseDClick(t().superficie(), Qt::LeftButton, {}, QPoint(20, 380));
    EXPECT_FALSE(m().ManoDaCompattare);
    int n = 0;
    for (int k = 1; k <= 10; ++k) {
        if (m().Mani[k].giocata) continue;
        ++n;
        EXPECT_DOUBLE_EQ(el(t().carta(k)).x, 22.4 + 39.0 * (n + 0.5));
    }
    EXPECT_EQ(n, 9);
}
