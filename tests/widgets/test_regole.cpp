// SPDX-License-Identifier: MIT
// The About box under the offscreen platform: the rules text, the places of the controls,
// the caret, and every way of closing it, alone and over the real table.
#include "modulo.h"
#include "regole.h"
#include "supporto_qt.h"
#include "tavolo.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <array>

namespace {

// The rules, typed out again line by line; the spaces at both ends count.
const std::array<const char*, 31> RigheAttese = {
    "                  Scansapunti'95",
    "           REGOLE DEL GIOCO",
    "",
    "In questa variante del Tressette, la ",
    "finalit\u00e0 del gioco \u00e8 quella di totalizzare ",
    "il minor numero di punti possibile, e ",
    "quindi di \"non prendere\". Il gioco \u00e8 ",
    "individuale: ognuno gioca per s\u00e9 ",
    "senza avere un compagno. I giocatori ",
    "ricevono 10 carte ciascuno. Le regole ",
    "del gioco sono quelle del Tressette ",
    "normale. In particolare:",
    "chi si aggiudica l'ultima presa della ",
    "smazzata si vede attribuire, in ",
    "aggiunta al punto, anche le frazioni di ",
    "punto delle figure degli avversari. In ",
    "pratica, chi fa l'ultima presa totalizza la ",
    "differenza tra i punti ottenuti dagli ",
    "avversari e gli 11 punti totali in palio;",
    "quando un giocatore raggiunge i 41 ",
    "punti, il gioco termina e vince chi ha ",
    "totalizzato il minor numero di punti in ",
    "quella partita;",
    "quando un giocatore si aggiudica gli ",
    "undici punti in palio di una smazzata, ",
    "fa \"cappotto\". In questo caso, il ",
    "punteggio non viene attribuito a chi ",
    "l'ha fatto, ma ad ognuno degli ",
    "avversari. Quindi, anche nel Tressette ",
    "a non prendere, il \"cappotto\" \u00e8 una ",
    "giocata sempre redditizia e allettante.",
};

QByteArray RegoleAtteseUtf8() {
    QByteArray out;
    for (const char* riga : RigheAttese) out += QByteArray(riga) + "\r\n";
    return out;
}

QRect twip(int x, int y, int w, int h) {
    const auto px = [](int t) { return static_cast<int>(std::lround(t / 15.0)); };
    return {px(x), px(y), px(w), px(h)};
}

// A box that has been shown and is being watched for its close.
struct Aperta {
    QPointer<Regole> box;
    int chiusure = 0;
    bool visibileAllaChiusura = false;
    Aperta() {
        box = new Regole;
        box->onChiudi = [this] {
            ++chiusure;
            visibileAllaChiusura = box->isVisible();
        };
        box->mostra();
    }
    ~Aperta() { delete box.data(); }
    // Runs the deletion the box asked for when it closed.
    bool eliminata() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return box.isNull();
    }
};

} // namespace

TEST(TestoRegole, UgualeRigaPerRigaConCrLf) {
    const QByteArray atteso = RegoleAtteseUtf8();
    EXPECT_EQ(QByteArray(TestoRegoleUtf8), atteso);
    EXPECT_EQ(TestoRegole(), QString::fromUtf8(atteso));
    EXPECT_EQ(TestoRegole().toUtf8(), atteso);
}

TEST(TestoRegole, OgniRigaFinisceConCrLfAncheLUltima) {
    const QString t = TestoRegole();
    ASSERT_TRUE(t.endsWith(QStringLiteral("\r\n")));
    const QStringList righe = t.split(QStringLiteral("\r\n"));
    ASSERT_EQ(righe.size(), 32);
    EXPECT_TRUE(righe.last().isEmpty());
    for (int i = 0; i < 31; ++i) {
        EXPECT_FALSE(righe[i].contains(QLatin1Char('\r'))) << i + 1;
        EXPECT_FALSE(righe[i].contains(QLatin1Char('\n'))) << i + 1;
        EXPECT_EQ(righe[i], QString::fromUtf8(RigheAttese[static_cast<std::size_t>(i)])) << i + 1;
    }
}

TEST(Regole, MostraLeRegoleComeTestoSemplice) {
    Aperta a;
    // The text box holds the rules as they are, one paragraph per line, nothing interpreted.
    QString atteso = QString::fromUtf8(RegoleAtteseUtf8());
    atteso.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(a.box->text1()->toPlainText(), atteso);
    EXPECT_EQ(a.box->text1()->document()->blockCount(), 32);
    // The lines break where the text breaks them, not where the box runs out of width.
    const QTextDocument* doc = a.box->text1()->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        doc->documentLayout()->blockBoundingRect(b); // lays the block out
        EXPECT_EQ(b.layout()->lineCount(), 1) << b.blockNumber() + 1;
    }
    EXPECT_TRUE(a.box->text1()->isReadOnly());
    EXPECT_EQ(a.box->label8()->textFormat(), Qt::PlainText);
    EXPECT_EQ(a.box->label9()->textFormat(), Qt::PlainText);
}

TEST(Regole, CursoreInFondoAlTesto) {
    Aperta a;
    const QTextCursor c = a.box->text1()->textCursor();
    QString atteso = QString::fromUtf8(RegoleAtteseUtf8());
    atteso.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(c.position(), atteso.size());
    EXPECT_TRUE(c.atEnd());
    EXPECT_FALSE(c.hasSelection());
    // The caret is in view: the text is scrolled to its end.
    const QScrollBar* sb = a.box->text1()->verticalScrollBar();
    EXPECT_GT(sb->maximum(), 0);
    EXPECT_EQ(sb->value(), sb->maximum());
    // And it is the caret of the focused control, so the keys move it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(a.box.data()));
    EXPECT_TRUE(a.box->text1()->hasFocus());
    QTest::keyClick(a.box->text1(), Qt::Key_Up);
    EXPECT_LT(a.box->text1()->textCursor().position(), atteso.size());
    EXPECT_EQ(a.box->text1()->toPlainText(), atteso);
}

TEST(Regole, FinestraEControlliAlLoroPosto) {
    Aperta a;
    Regole& r = *a.box;
    EXPECT_EQ(r.windowTitle(), QStringLiteral("About..."));
    EXPECT_EQ(r.size(), QSize(464, 268));
    EXPECT_EQ(r.minimumSize(), r.maximumSize());
    EXPECT_FALSE(r.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(r.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(r.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(r.palette().color(QPalette::Window), QColor(192, 192, 192));

    EXPECT_EQ(r.text1()->geometry(), twip(120, 120, 3015, 3135));
    EXPECT_EQ(r.image1()->geometry(), twip(3240, 120, 3600, 3135));
    EXPECT_EQ(r.label9()->geometry(), twip(5500, 2930, 1365, 255));
    EXPECT_EQ(r.frame1()->geometry(), twip(120, 3280, 5415, 615));
    EXPECT_EQ(r.text2()->parentWidget(), r.frame1());
    EXPECT_EQ(r.text2()->geometry(), twip(120, 240, 5175, 220));
    EXPECT_EQ(r.command1()->geometry(), twip(5640, 3390, 1215, 495));

    EXPECT_EQ(r.text1()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(r.text1()->palette().color(QPalette::Base), QColor(224, 224, 224));
    EXPECT_EQ(r.command1()->text(), QStringLiteral("O&K"));
    EXPECT_TRUE(r.command1()->isDefault());
}

TEST(Regole, QuadroConVersioneECreditoSulBordoInferiore) {
    Aperta a;
    Regole& r = *a.box;
    const QPixmap quadro = r.image1()->pixmap();
    ASSERT_FALSE(quadro.isNull());
    EXPECT_EQ(quadro.deviceIndependentSize().toSize(), QSize(236, 205));
    EXPECT_EQ(r.image1()->frameShape(), QFrame::Box);
    EXPECT_EQ(r.image1()->frameShadow(), QFrame::Plain);
    EXPECT_EQ(r.image1()->lineWidth(), 1);
    // The picture is not a blank: the cards make light and dark pixels.
    const QImage img = quadro.toImage();
    int chiari = 0;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            if (qGray(img.pixel(x, y)) > 200) ++chiari;
    EXPECT_GT(chiari, 300);

    // Version line first, then the credit, both on the lower edge of the picture and drawn
    // over it, transparent, in one colour.
    const QRect quadroR = r.image1()->geometry();
    for (QLabel* l : {r.label8(), r.label9()}) {
        EXPECT_FALSE(l->text().isEmpty()) << l->objectName().toStdString();
        EXPECT_FALSE(l->autoFillBackground());
        EXPECT_LE(l->geometry().bottom(), quadroR.bottom());
        EXPECT_GT(l->geometry().bottom(), quadroR.bottom() - 10);
        EXPECT_GT(r.children().indexOf(l), r.children().indexOf(r.image1()));
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
            << l->text().toStdString();
    }
    EXPECT_EQ(r.label8()->text(), QStringLiteral("Versione 2.2  - 1998"));
    EXPECT_LT(r.label8()->geometry().right(), r.label9()->geometry().left());
    EXPECT_TRUE(r.label9()->wordWrap());
    EXPECT_EQ(r.label9()->palette().color(QPalette::WindowText),
              r.label8()->palette().color(QPalette::WindowText));
}

TEST(Regole, RigaDellaHomePage) {
    Aperta a;
    const QLineEdit* t = a.box->text2();
    const QString inizio = QStringLiteral("Scansapunti'95  home page:   ");
    ASSERT_TRUE(t->text().startsWith(inizio));
    EXPECT_GT(t->text().size(), inizio.size());
    EXPECT_FALSE(t->text().endsWith(QLatin1Char(' ')));
    EXPECT_TRUE(t->isReadOnly());
    EXPECT_FALSE(t->hasFrame());
    EXPECT_EQ(t->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(t->palette().color(QPalette::Base),
              QApplication::palette("QMenu").color(QPalette::Window));
    EXPECT_LE(t->fontMetrics().horizontalAdvance(t->text()), t->width());
}

TEST(Regole, CentrataSulloSchermo) {
    Aperta a;
    const QRect schermo = a.box->screen()->geometry();
    const QRect fuori = a.box->frameGeometry();
    EXPECT_EQ(fuori.left() - schermo.left(), (schermo.width() - fuori.width()) / 2);
    EXPECT_EQ(fuori.top() - schermo.top(), (schermo.height() - fuori.height()) / 2);
}

TEST(Regole, OkChiudeUnaVolta) {
    Aperta a;
    QTest::mouseClick(a.box->command1(), Qt::LeftButton);
    EXPECT_EQ(a.chiusure, 1);
    // Out of the way before the table takes the focus back.
    EXPECT_FALSE(a.visibileAllaChiusura);
    EXPECT_FALSE(a.box->isVisible());
    a.box->close(); // a second close of the same box reports nothing more
    EXPECT_EQ(a.chiusure, 1);
    EXPECT_TRUE(a.eliminata());
}

TEST(Regole, InvioNelTestoPremeOk) {
    Aperta a;
    QTest::keyClick(a.box->text1(), Qt::Key_Return);
    EXPECT_EQ(a.chiusure, 1);
    EXPECT_TRUE(a.eliminata());
}

TEST(Regole, InvioDelTastierinoSullaHomePagePremeOk) {
    Aperta a;
    a.box->text2()->setFocus();
    QTest::keyClick(a.box->text2(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(a.chiusure, 1);
    EXPECT_TRUE(a.eliminata());
}

TEST(Regole, InvioSulPulsantePremeOk) {
    Aperta a;
    a.box->command1()->setFocus();
    QTest::keyClick(a.box->command1(), Qt::Key_Return);
    EXPECT_EQ(a.chiusure, 1);
    EXPECT_TRUE(a.eliminata());
}

TEST(Regole, AltriTastiNonChiudono) {
    Aperta a;
    QTest::keyClicks(a.box->text1(), QStringLiteral("ab "));
    QTest::keyClick(a.box->text1(), Qt::Key_Home);
    QTest::keyClick(a.box->text1(), Qt::Key_Tab);
    EXPECT_EQ(a.chiusure, 0);
    EXPECT_TRUE(a.box->isVisible());
    EXPECT_EQ(a.box->text1()->toPlainText().size(), TestoRegole().size() - 31);
}

TEST(Regole, PulsanteDiChiusuraDellaFinestra) {
    Aperta a;
    // What the window system's close box does: a close request to the window.
    ASSERT_NE(a.box->windowHandle(), nullptr);
    a.box->windowHandle()->close();
    EXPECT_EQ(a.chiusure, 1);
    EXPECT_FALSE(a.box->isVisible());
    EXPECT_TRUE(a.eliminata());
}

TEST(Regole, DueAperturePortanoLoStessoStato) {
    struct Stato {
        QString testo, credito, casella;
        int cursore;
        QPoint posto;
    };
    const auto apri = [] {
        Aperta a;
        Stato s{a.box->text1()->toPlainText(), a.box->label9()->text(), a.box->text2()->text(),
                a.box->text1()->textCursor().position(), a.box->pos()};
        a.box->text1()->moveCursor(QTextCursor::Start);
        a.box->move(3, 4);
        QTest::mouseClick(a.box->command1(), Qt::LeftButton);
        EXPECT_TRUE(a.eliminata());
        return s;
    };
    const Stato prima = apri();
    const Stato seconda = apri();
    EXPECT_EQ(prima.testo, seconda.testo);
    EXPECT_EQ(prima.credito, seconda.credito);
    EXPECT_FALSE(seconda.credito.isEmpty());
    EXPECT_EQ(prima.casella, seconda.casella);
    EXPECT_EQ(prima.cursore, seconda.cursore);
    EXPECT_EQ(prima.posto, seconda.posto);
}

// Over the real table, wired as the program wires it: the table is disabled while the box
// is up and gets its input and focus back however the box is closed.
class SulTavolo : public ::testing::TestWithParam<int> {
protected:
    Modulo m;
    DialoghiFinti dialoghi;
    RitmoContato ritmo;
    Tavolo t{m, dialoghi, ritmo};
    QPointer<Regole> box;
    int aperture = 0;

    void SetUp() override {
        t.collegamenti.apriRegole = [this] {
            ++aperture;
            t.AbilitaTavolo(false);
            box = new Regole;
            box->onChiudi = [this] { t.AbilitaTavolo(true); };
            box->mostra();
        };
        t.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    }
    void TearDown() override {
        delete box.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_P(SulTavolo, IlTavoloRiprendeInputEFuoco) {
    t.menuInfo(1)->trigger();
    ASSERT_EQ(aperture, 1);
    ASSERT_FALSE(box.isNull());
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(t.isEnabled());
    ASSERT_TRUE(QTest::qWaitForWindowActive(box.data()));

    switch (GetParam()) {
    case 0: QTest::mouseClick(box->command1(), Qt::LeftButton); break;
    case 1: QTest::keyClick(box->text1(), Qt::Key_Return); break;
    default: box->windowHandle()->close(); break;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());
    EXPECT_TRUE(t.isEnabled());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    EXPECT_TRUE(t.superficie()->hasFocus());

    // Opened again from the menu: a new box, the table disabled again.
    t.menuInfo(1)->trigger();
    EXPECT_EQ(aperture, 2);
    ASSERT_FALSE(box.isNull());
    EXPECT_FALSE(t.isEnabled());
}

std::string NomeChiusura(const ::testing::TestParamInfo<int>& p) {
    static const char* const nomi[] = {"Ok", "Invio", "PulsanteDiChiusura"};
    return nomi[p.param];
}

INSTANTIATE_TEST_SUITE_P(Regole, SulTavolo, ::testing::Values(0, 1, 2), NomeChiusura);

// The home-page line names the settings file: under the home folder as "~/...", and a long
// path shortened in the middle so that the line still fits and still ends with the file's
// name; the tool tip keeps the whole path.
TEST(Regole, RigaDellaHomePageDiceDoveSonoLeImpostazioni) {
    const QString casa = QDir::homePath();
    const QString lungo = "/srv/giochi/di/tutta/la/famiglia/installati/qui/per/chi/vuole/"
                          "scansapunti/scansapunti.ini";
    const struct {
        QString percorso;
        QString attesa; // the line after the fixed start, when whole
    } casi[] = {
        {casa + "/.config/scansapunti/scansapunti.ini", "~/.config/scansapunti/scansapunti.ini"},
        {"/opt/gioco/scansapunti.ini", "/opt/gioco/scansapunti.ini"},
        {lungo, ""},
    };
    const QString inizio = QStringLiteral("Scansapunti'95  home page:   ");
    for (const auto& c : casi) {
        Aperta a;
        a.box->mostraFileImpostazioni(c.percorso);
        const QLineEdit* t = a.box->text2();
        SCOPED_TRACE(t->text().toStdString());
        ASSERT_TRUE(t->text().startsWith(inizio));
        if (!c.attesa.isEmpty()) EXPECT_EQ(t->text().mid(inizio.size()), c.attesa);
        else EXPECT_TRUE(t->text().contains(QChar(0x2026)));
        EXPECT_TRUE(t->text().endsWith("scansapunti.ini"));
        EXPECT_LE(t->fontMetrics().horizontalAdvance(t->text()), t->width());
        EXPECT_EQ(t->toolTip(), "File delle impostazioni: " + c.percorso);
        EXPECT_EQ(t->cursorPosition(), 0);
    }
}
