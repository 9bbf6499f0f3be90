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
#include <QRegularExpression>
#include <QTest>

#include <vector>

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
    // The backs are one object per computer seat, with the cards it holds.
    QStringList dorsi;
    for (int i = 0; i < tavolo->childCount(); ++i)
        if (tavolo->child(i)->text(QAccessible::Name).endsWith(" carte"))
            dorsi << tavolo->child(i)->text(QAccessible::Name);
    EXPECT_EQ(dorsi.size(), 3) << dorsi.join(" | ").toStdString();
    // And the status line is in the tree under the table.
    QAccessibleInterface* stato = QAccessible::queryAccessibleInterface(t().panel1());
    ASSERT_NE(stato, nullptr);
    EXPECT_EQ(stato->text(QAccessible::Name), t().panel1()->text());
    // A status bar whose text can be read, not only its name.
    EXPECT_EQ(stato->role(), QAccessible::StatusBar);
    ASSERT_NE(stato->textInterface(), nullptr);
    EXPECT_EQ(stato->textInterface()->text(0, stato->textInterface()->characterCount()),
              t().panel1()->text());
}

namespace {

// Every accessibility event, as the name and role of its object when it was sent.
struct Evento {
    QAccessible::Event tipo;
    QString nome;
    QAccessible::Role ruolo;
    QString inserito;
};
std::vector<Evento> eventi;

void Registra(QAccessibleEvent* e) {
    QAccessibleInterface* i = e->accessibleInterface();
    Evento ev{e->type(), i ? i->text(QAccessible::Name) : QString(),
              i ? i->role() : QAccessible::NoRole, {}};
    if (e->type() == QAccessible::TextUpdated)
        ev.inserito = static_cast<QAccessibleTextUpdateEvent*>(e)->textInserted();
    eventi.push_back(ev);
}

class Ascolto {
public:
    Ascolto() : prima_(ImpostaOsservatoreEventi(Registra)) { eventi.clear(); }
    ~Ascolto() { ImpostaOsservatoreEventi(prima_); }

private:
    OsservatoreEventi prima_;
};

bool Visto(QAccessible::Event tipo, const QString& nome, std::size_t da = 0) {
    for (std::size_t i = da; i < eventi.size(); ++i)
        if (eventi[i].tipo == tipo && eventi[i].nome == nome) return true;
    return false;
}

QString Nome(const Modulo& m, int indice) {
    return QString::fromStdString(NomeCarta(CodiceDi(m.Mani[indice])));
}

// The objects of the table with the given role, by name.
QStringList Oggetti(QAccessibleInterface* tavolo, QAccessible::Role ruolo) {
    QStringList nomi;
    for (int i = 0; i < tavolo->childCount(); ++i)
        if (tavolo->child(i)->role() == ruolo) nomi << tavolo->child(i)->text(QAccessible::Name);
    return nomi;
}

QAccessibleInterface* Carta(QAccessibleInterface* tavolo, const QString& nome) {
    for (int i = 0; i < tavolo->childCount(); ++i)
        if (tavolo->child(i)->role() == QAccessible::Button &&
            tavolo->child(i)->text(QAccessible::Name) == nome)
            return tavolo->child(i);
    return nullptr;
}

} // namespace

// The name entry as a screen reader meets it: the field says what to type, and the OK
// button's press action starts the game.
TEST(NomeAccessibile, EtichettaEAzione) {
    QTemporaryDir cartella;
    DialoghiFinti dialoghi;
    RitmoContato ritmo;
    Applicazione app(cartella.path(), dialoghi, ritmo);
    app.termina = [] {};
    app.avvia();
    QAccessibleInterface* campo = QAccessible::queryAccessibleInterface(app.nomegioc()->nome1());
    EXPECT_EQ(campo->text(QAccessible::Name), "Nome sfidante:");
    const auto etichette = campo->relations(QAccessible::Label);
    ASSERT_EQ(etichette.size(), 1);
    EXPECT_EQ(etichette[0].first->text(QAccessible::Name), "Nome sfidante:");

    QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(app.nomegioc()->command1());
    ASSERT_NE(ok->actionInterface(), nullptr);
    EXPECT_FALSE(app.tavolo()->isEnabled());
    ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press is the button's own short animated click.
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.tavolo()->isEnabled(); }, Attesa));
    EXPECT_EQ(app.m.NumeroMano, 0);
    EXPECT_FALSE(app.nomegioc()->isVisible());
}

// A whole hand played with the press action alone. At each turn the table tells the cards
// on it with their seats and each seat's backs; a refused card stays, a played one goes;
// computer cards and the status line are announced as they come.
TEST_F(Tastiera, UnaManoConLAzionePremi) {
    Ascolto ascolto;
    QAccessibleInterface* tavolo = QAccessible::queryAccessibleInterface(t().superficie());
    const QString seggi[] = {"", "mio nome", "Ottavio", "Beppe", "Carmela"};
    bool rifiutoVisto = false;
    int annunciate = 0;
    for (int presa = 0; presa < 10; ++presa) {
        ASSERT_TRUE(aspetta()) << Descrivi(m());
        // The hand: one button with the press action for each card still in it.
        QStringList mano;
        for (int k = 1; k <= 10; ++k)
            if (!m().Mani[k].giocata) mano << Nome(m(), k);
        EXPECT_EQ(Oggetti(tavolo, QAccessible::Button).filter(QRegularExpression("^(?!Continua$)")),
                  mano);
        // The trick so far, in the order played, each card with its seat; each card a
        // computer seat played was announced.
        QStringList tavola, dorsi;
        for (int n = 1; n < m().Posizione; ++n) {
            const int indice = m().CarteInTavola[n];
            tavola << seggi[SeggioDi(indice)] + ": " + Nome(m(), indice);
            // The first trick was played before the test listened.
            if (presa == 0) continue;
            EXPECT_TRUE(Visto(QAccessible::ObjectShow, tavola.back()))
                << tavola.back().toStdString();
            ++annunciate;
        }
        for (int seggio = 2; seggio <= 4; ++seggio) {
            int quante = 0;
            for (int k = (seggio - 1) * 10 + 1; k <= seggio * 10; ++k)
                quante += !m().Mani[k].giocata;
            dorsi << seggi[seggio] + QString(": %1 ").arg(quante) +
                         (quante == 1 ? "carta" : "carte");
        }
        QStringList immagini = Oggetti(tavolo, QAccessible::Graphic);
        EXPECT_EQ(immagini, tavola + dorsi);
        if (presa > 0) {
            EXPECT_TRUE(Visto(QAccessible::TextUpdated, t().panel1()->text()));
        }

        if (presa == 1) {
            // The last trick, while it is shown: its four cards in the order played, each
            // with its seat, in place of the trick in progress.
            t().comandoUltimaMano();
            QStringList ultima;
            for (int n = 1; n <= 4; ++n)
                ultima << seggi[SeggioDi(m().UltimaPresa[n])] + ": " +
                              Nome(m(), m().UltimaPresa[n]);
            EXPECT_EQ(Oggetti(tavolo, QAccessible::Graphic), ultima + dorsi);
            t().comandoContinua();
            EXPECT_EQ(Oggetti(tavolo, QAccessible::Graphic), immagini);
        }

        int vietata = 0, legale = 0;
        for (int k = 1; k <= 10; ++k) {
            if (m().Mani[k].giocata) continue;
            if (!PuoGiocare(m(), k)) vietata = k;
            else if (legale == 0) legale = k;
        }
        if (vietata != 0 && !rifiutoVisto) {
            const auto da = eventi.size();
            Carta(tavolo, Nome(m(), vietata))->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
            EXPECT_FALSE(m().Mani[vietata].giocata);
            // Out of sight while it flashes, yet still in the hand.
            EXPECT_FALSE(t().superficie()->elemento(t().carta(vietata)).visibile);
            EXPECT_NE(Carta(tavolo, Nome(m(), vietata)), nullptr);
            bool annunciato = false;
            for (auto i = da; i < eventi.size(); ++i)
                annunciato = annunciato || (eventi[i].tipo == QAccessible::TextUpdated &&
                                            eventi[i].ruolo == QAccessible::StatusBar &&
                                            eventi[i].inserito.startsWith(" Occorre rispondere"));
            EXPECT_TRUE(annunciato);

            ASSERT_TRUE(aspetta());
            rifiutoVisto = true;
        }
        QAccessibleInterface* carta = Carta(tavolo, Nome(m(), legale));
        ASSERT_NE(carta, nullptr);
        EXPECT_EQ(carta->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
        const QString nome = Nome(m(), legale);
        carta->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(m().Mani[legale].giocata);
        // Played: it leaves the tree, and its interface says it is gone.
        EXPECT_EQ(Carta(tavolo, nome), nullptr);
        EXPECT_TRUE(carta->state().invisible);
        carta->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->tabella()->isVisible(); }, Attesa));
    EXPECT_TRUE(rifiutoVisto);
    EXPECT_GT(annunciate, 0);
    EXPECT_EQ(m().NumeroMano, 1);
}

// Moving the keyboard's mark moves the focus to the marked card, so its name is spoken.
TEST_F(Tastiera, IlFuocoSegueIlSegno) {
    ASSERT_TRUE(aspetta());
    t().activateWindow();
    t().superficie()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return t().superficie()->hasFocus(); }, Attesa));
    Ascolto ascolto;
    QAccessibleInterface* tavolo = QAccessible::queryAccessibleInterface(t().superficie());
    const struct {
        Qt::Key tasto;
        int carta;
    } passi[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_End, 10}, {Qt::Key_4, 4}};
    for (const auto& p : passi) {
        const auto da = eventi.size();
        tasto(p.tasto);
        ASSERT_EQ(t().cartaFocalizzata(), p.carta);
        EXPECT_TRUE(Visto(QAccessible::Focus, Nome(m(), p.carta), da)) << p.carta;
        QAccessibleInterface* fuoco = tavolo->focusChild();
        ASSERT_NE(fuoco, nullptr);
        EXPECT_EQ(fuoco->text(QAccessible::Name), Nome(m(), p.carta));
        EXPECT_TRUE(fuoco->state().focused);
        EXPECT_TRUE(fuoco->state().focusable);
    }
    // Back from the score sheet, the card under the mark has the focus again.
    auto da = eventi.size();
    t().comandoPunteggio();
    QTest::mouseClick(app->tabella()->command1(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Visto(QAccessible::Focus, Nome(m(), 4), da); },
                                Attesa));
    // A mouse press takes the mark away, and the focus goes back to the table itself.
    da = eventi.size();
    QTest::mouseClick(t().superficie(), Qt::RightButton, {}, QPoint(100, 200));
    EXPECT_TRUE(Visto(QAccessible::Focus, "Tavolo", da));
    EXPECT_FALSE(Carta(tavolo, Nome(m(), 4))->state().focused);
}
