// SPDX-License-Identifier: MIT
// The game in progress kept at the end of the program and offered at the next start, with
// the real windows on the offscreen platform.
#include "applicazione.h"
#include "filesettings.h"
#include "nomegioc.h"
#include "partita.h"
#include "partitasalvata.h"
#include "supporto_qt.h"
#include "tabella.h"
#include "tavolo.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int Attesa = 5000;

// What a person sees on the table: every painted item, the status line, the menu item, the
// windows' states, and the score sheet's rows.
struct Aspetto {
    struct Voce {
        bool visibile, abilitato, haFaccia;
        int x, y;
        FacciaCarta faccia;
        QColor riempimento;
        QString testo;
        bool operator==(const Voce&) const = default;
    };
    std::vector<Voce> voci;
    std::vector<int> ordine;
    QString stato;
    bool ultimaMano = false, tavoloAbilitato = false, tabellaVisibile = false;
    decltype(Foglio::gioc) righe;
    bool operator==(const Aspetto&) const = default;
};

// What differs between two looks of the table, for the failure message.
std::string Differenze(const Aspetto& a, const Aspetto& b) {
    std::string out;
    for (std::size_t i = 0; i < std::min(a.voci.size(), b.voci.size()); ++i) {
        const auto& x = a.voci[i];
        const auto& y = b.voci[i];
        if (x == y) continue;
        out += "item " + std::to_string(i) + ": visible " + std::to_string(x.visibile) + "/" +
               std::to_string(y.visibile) + " at " + std::to_string(x.x) + "," +
               std::to_string(x.y) + "/" + std::to_string(y.x) + "," + std::to_string(y.y) +
               " face " + std::to_string(x.faccia.cella) + "/" + std::to_string(y.faccia.cella) +
               " enabled " + std::to_string(x.abilitato) + "/" + std::to_string(y.abilitato) +
               " text " + x.testo.toStdString() + "/" + y.testo.toStdString() + "\n";
    }
    if (a.ordine != b.ordine) out += "stacking order\n";
    if (a.stato != b.stato)
        out += "status " + a.stato.toStdString() + "/" + b.stato.toStdString() + "\n";
    if (a.ultimaMano != b.ultimaMano) out += "Ultima mano\n";
    if (a.tavoloAbilitato != b.tavoloAbilitato) out += "table enabled\n";
    if (a.tabellaVisibile != b.tabellaVisibile) out += "sheet visible\n";
    if (!(a.righe == b.righe)) out += "sheet rows\n";
    return out;
}

class Ripresa : public ::testing::Test {
  protected:
    QTemporaryDir cartella;
    DialoghiFinti dialoghi;
    RitmoContato ritmo;
    std::unique_ptr<Applicazione> app;
    int terminato = 0;

    void SetUp() override { ASSERT_TRUE(cartella.isValid()); }

    void avvia(std::uint32_t seme = 11) {
        app = std::make_unique<Applicazione>(cartella.path(), dialoghi, ritmo);
        app->termina = [this] { ++terminato; };
        app->m.caso.daOrologio = false;
        app->m.caso.Semina(seme);
        app->avvia();
    }
    void conferma(const QString& nome = QStringLiteral("Anna")) {
        app->nomegioc()->nome1()->setText(nome);
        QTest::mouseClick(app->nomegioc()->command1(), Qt::LeftButton);
        m().IntervalloPausa = 1;
    }
    // Ends the program with "Esci" and starts it again, up to the name entry.
    void esciERiavvia() {
        t().menuPartita(8)->trigger();
        ASSERT_EQ(terminato, 1);
        app.reset();
        terminato = 0;
        dialoghi.domande.clear();
        avvia(99);
    }

    Modulo& m() { return app->m; }
    Tavolo& t() { return *app->tavolo(); }
    QString file() const { return cartella.filePath(QString::fromLatin1(NomeFilePartita)); }

    bool inAttesa() { return !m().Occupato && t().isEnabled(); }
    void giocaUnaCarta() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return inAttesa(); }, Attesa));
        for (int k = 1; k <= 10; ++k)
            if (PuoGiocare(m(), k)) {
                const QRect r = t().superficie()->rettangolo(t().carta(k));
                QTest::mouseClick(t().superficie(), Qt::LeftButton, {},
                                  QPoint(r.left() + 8, r.center().y()));
                return;
            }
        FAIL() << "no card to play";
    }

    Aspetto aspetto() {
        Aspetto a;
        Superficie& s = *t().superficie();
        for (const int id : s.ordine()) {
            const auto& e = s.elemento(id);
            // A hidden item's place and picture are not seen.
            const bool v = e.visibile;
            a.voci.push_back({v, e.abilitato, v && e.haFaccia,
                              v ? static_cast<int>(std::lround(e.x)) : 0,
                              v ? static_cast<int>(std::lround(e.y)) : 0,
                              v ? e.faccia : FacciaCarta{}, e.riempimento, e.testo});
        }
        a.ordine = s.ordine();
        a.stato = t().panel1()->text();
        a.ultimaMano = t().menuPartita(3)->isEnabled();
        a.tavoloAbilitato = t().isEnabled();
        a.tabellaVisibile = app->tabella()->isVisible();
        a.righe = m().Tabella.gioc;
        return a;
    }

    void rispondeSiEControlla() {
        ASSERT_EQ(dialoghi.domande.size(), 1U);
        const auto& d = dialoghi.domande[0];
        EXPECT_EQ(d.testo, QStringLiteral("Riprendere la partita interrotta?"));
        EXPECT_EQ(d.titolo, QStringLiteral(" Partita interrotta"));
        EXPECT_EQ(d.icona, Dialoghi::Icona::Domanda);
        EXPECT_TRUE(d.siNo);
        EXPECT_EQ(d.predefinita, Dialoghi::Risposta::Si);
    }
};

TEST_F(Ripresa, AlTurnoDelGiocatoreIlTavoloTornaComEra) {
    avvia();
    conferma();
    // A few tricks in, a gap closed up by a double-click, cards of the next trick down.
    for (int i = 0; i < 3; ++i)
        giocaUnaCarta();
    ASSERT_TRUE(QTest::qWaitFor([&] { return inAttesa(); }, Attesa));
    QTest::mouseDClick(t().superficie(), Qt::LeftButton, {}, QPoint(20, 200));
    const Aspetto prima = aspetto();
    const int preseFatte = m().PreseFatte;
    ASSERT_TRUE(prima.ultimaMano);
    // And the last trick as "Ultima mano" shows it.
    t().comandoUltimaMano();
    const Aspetto vistaPrima = aspetto();
    t().comandoContinua();

    esciERiavvia();
    EXPECT_TRUE(QFile::exists(file()));
    dialoghi.risposte = {Dialoghi::Risposta::Si};
    conferma(QStringLiteral("Bruno"));
    rispondeSiEControlla();
    EXPECT_EQ(m().PreseFatte, preseFatte);
    // The name typed now is the human's, on the table and on the sheet.
    Aspetto dopo = aspetto();
    EXPECT_EQ(dopo.voci[static_cast<std::size_t>(t().etichetta(1))].testo, QStringLiteral("Bruno"));
    dopo.voci[static_cast<std::size_t>(t().etichetta(1))].testo = QStringLiteral("Anna");
    EXPECT_EQ(app->tabella()->nome(1)->text(), QStringLiteral("Bruno"));
    EXPECT_EQ(Differenze(prima, dopo), "");
    t().comandoUltimaMano();
    Aspetto vistaDopo = aspetto();
    t().comandoContinua();
    vistaDopo.voci[static_cast<std::size_t>(t().etichetta(1))].testo = QStringLiteral("Anna");
    EXPECT_EQ(Differenze(vistaPrima, vistaDopo), "");
    // And the game goes on from there: the human's click plays.
    EXPECT_TRUE(inAttesa());
    giocaUnaCarta();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m().PreseFatte == preseFatte + 1; }, Attesa));
}

TEST_F(Ripresa, DuranteLaPausaLaPresaVieneRaccoltaEIComputerGiocano) {
    avvia();
    conferma();
    giocaUnaCarta();
    giocaUnaCarta();
    // The pause of this trick lasts until the program ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return inAttesa(); }, Attesa));
    m().IntervalloPausa = 1000000;
    giocaUnaCarta();
    ASSERT_TRUE(m().PresaDaRaccogliere);
    const int preseFatte = m().PreseFatte;
    const Vettore<int, 1, 4> presa = m().CarteInTavola;
    const int vincente = m().Vincente;
    esciERiavvia();
    dialoghi.risposte = {Dialoghi::Risposta::Si};
    conferma();
    rispondeSiEControlla();
    // Collected once, not played again: the last trick is the one left on the table, and the
    // next one was led by its taker.
    EXPECT_EQ(m().PreseFatte, preseFatte);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(m().UltimaPresa[n], presa[n]);
    EXPECT_EQ(m().ChiApre, vincente);
    EXPECT_TRUE(inAttesa());
    int giocate = 0;
    for (int i = 1; i <= 40; ++i)
        giocate += m().Mani[i].giocata;
    EXPECT_EQ(giocate, preseFatte * 4 + m().Posizione - 1);
    EXPECT_EQ(t().panel1()->text(), QString::fromLatin1(Testi::Istruzioni));
}

TEST_F(Ripresa, ConLaTabellaApertaDopoLaManoSiRiprendeDaLi) {
    avvia();
    conferma();
    for (int i = 0; i < 10; ++i)
        giocaUnaCarta();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->tabella()->isVisible(); }, Attesa));
    const Aspetto prima = aspetto();
    // The table is disabled under the sheet; the end comes from the session, say.
    app->salva();
    app.reset();
    dialoghi.domande.clear();
    avvia(99);
    dialoghi.risposte = {Dialoghi::Risposta::Si};
    conferma();
    rispondeSiEControlla();
    EXPECT_EQ(Differenze(prima, aspetto()), "");
    EXPECT_EQ(m().NumeroMano, 1);
    // The sheet's OK deals the next hand.
    QTest::mouseClick(app->tabella()->command1(), Qt::LeftButton);
    EXPECT_EQ(m().PreseFatte, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return inAttesa(); }, Attesa));
}

TEST_F(Ripresa, NoCancellaLaPartitaENeDistribuisceUnaNuova) {
    avvia();
    conferma();
    giocaUnaCarta();
    esciERiavvia();
    ASSERT_TRUE(QFile::exists(file()));
    dialoghi.risposte = {Dialoghi::Risposta::No};
    conferma();
    EXPECT_EQ(dialoghi.domande.size(), 1U);
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_EQ(m().PreseFatte, 0);
    EXPECT_EQ(m().NumeroMano, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return inAttesa(); }, Attesa));
}

// The session ending while the question is up leaves the kept game alone: it is still
// there, whole, to be offered at the next start.
TEST_F(Ripresa, LaFineDellaSessioneDuranteLaDomandaNonToccaLaPartita) {
    avvia();
    conferma();
    giocaUnaCarta();
    esciERiavvia();
    QFile prima(file());
    ASSERT_TRUE(prima.open(QIODevice::ReadOnly));
    const QByteArray tenuta = prima.readAll();
    prima.close();
    QByteArray durante;
    dialoghi.durante = [&] {
        app->fineSessione();
        QFile f(file());
        if (f.open(QIODevice::ReadOnly)) durante = f.readAll();
    };
    dialoghi.risposte = {Dialoghi::Risposta::Si};
    conferma();
    dialoghi.durante = nullptr;
    EXPECT_EQ(durante, tenuta);
}

TEST_F(Ripresa, IlFileDelleImpostazioniNonCambia) {
    avvia();
    conferma();
    giocaUnaCarta();
    t().menuPartita(8)->trigger();
    QFile f(cartella.filePath(QStringLiteral("scansapunti.ini")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), ComponiTesto(app->imp));
    EXPECT_TRUE(QFile::exists(file()));
}

TEST_F(Ripresa, UnaPartitaFinitaNonLasciaNulla) {
    avvia();
    conferma();
    giocaUnaCarta();
    app->salva();
    ASSERT_TRUE(QFile::exists(file()));
    // The sheet says " Fine partita": nothing is kept, and the older file goes.
    m().FinePartita = true;
    t().menuPartita(8)->trigger();
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(Ripresa, PrimaDelNomeNullaSiToccaENullaSiChiede) {
    avvia();
    conferma();
    giocaUnaCarta();
    esciERiavvia();
    // Closing the name entry ends the program; the kept game waits for the next start.
    app->nomegioc()->close();
    EXPECT_TRUE(QFile::exists(file()));
    EXPECT_TRUE(dialoghi.domande.empty());
}

TEST_F(Ripresa, UnFileDanneggiatoSiAccantonaConUnSoloMessaggio) {
    const struct {
        const char* nome;
        QByteArray contenuto;
    } casi[] = {
        {"truncated", QByteArray("[Scansapunti'95 partita]\nversione 1\npunto")},
        {"foreign", QByteArray("\x89PNG\r\n\x1a\n", 8)},
        {"newer",
         QByteArray::fromStdString("[Scansapunti'95 partita]\nversione 7\n" +
                                   RigaControllo("[Scansapunti'95 partita]\nversione 7\n"))},
    };
    for (const auto& c : casi) {
        {
            QFile f(file());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.contenuto);
        }
        dialoghi.domande.clear();
        avvia();
        conferma();
        ASSERT_EQ(dialoghi.domande.size(), 1U) << c.nome;
        const auto& d = dialoghi.domande[0];
        EXPECT_EQ(d.testo, QStringLiteral("Impossibile riprendere la partita interrotta."))
            << c.nome;
        EXPECT_EQ(d.titolo, QStringLiteral("Scansapunti '95"));
        EXPECT_EQ(d.icona, Dialoghi::Icona::Avviso);
        EXPECT_FALSE(d.siNo);
        EXPECT_FALSE(QFile::exists(file())) << c.nome;
        QFile bak(file() + QStringLiteral(".bak"));
        ASSERT_TRUE(bak.open(QIODevice::ReadOnly)) << c.nome;
        EXPECT_EQ(bak.readAll(), c.contenuto) << c.nome;
        // A new game, dealt as always.
        EXPECT_EQ(m().NumeroMano, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return inAttesa(); }, Attesa)) << c.nome;
        app.reset();
    }
}

} // namespace
