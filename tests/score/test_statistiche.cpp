// SPDX-License-Identifier: MIT
// The statistics window: the top ten as shown, the games-won shares, and its two ways back.
#include "aiuto.h"
#include "statistiche.h"
#include "tabella.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

using aiuto::Via;

namespace {

// The locale's decimal separator for the length of a test.
class Locale {
public:
    // Members are initialised before the constructor body runs, so vecchio_ already holds the old
    // default locale when setDefault replaces it here.
    explicit Locale(const QLocale& l) { QLocale::setDefault(l); }
    // Puts back the locale that was the default before this object existed, so later tests in the
    // same run see the usual separator; the object must stay alive until the last check that reads
    // a percentage.
    ~Locale() { QLocale::setDefault(vecchio_); }

private:
    // A default-constructed QLocale is the current default, so this field captures whatever was in
    // force at construction.
    QLocale vecchio_;
};

// Compares the three labels of top-ten row i with the expected row, as std::string; the trace tags
// any failure with the row number.
void ControllaRiga(const Statistiche& st, int i, const RigaClassifica& r) {
    SCOPED_TRACE(testing::Message() << "row " << i);
    EXPECT_EQ(st.nome(i)->text().toStdString(), r.nome);
    EXPECT_EQ(st.punteggio(i)->text().toStdString(), r.punteggio);
    EXPECT_EQ(st.puntialtri(i)->text().toStdString(), r.puntialtri);
}

// Counts the highlighted rows among the ten; the tests expect 0 before a win is entered, exactly 1
// after, and 0 again once the window is closed.
int Evidenziate(const Statistiche& st) {
    int n = 0;
    for (int i = 1; i <= 10; ++i) n += st.evidenziata(i) ? 1 : 0;
    return n;
}

} // namespace

// A fresh window shows the initial top ten unhighlighted, every share as "0 %" and every bar one
// pixel high rather than zero.
TEST(Statistiche, StartsWithTheInitialRowsAndNoShares) {
    Modulo m;
    Statistiche st(m);
    EXPECT_EQ(st.windowTitle(), " Statistiche");
    const Classifica iniziale = ClassificaIniziale();
    EXPECT_EQ(st.righe(), iniziale);
    for (int i = 1; i <= 10; ++i) ControllaRiga(st, i, iniziale[i]);
    EXPECT_EQ(Evidenziate(st), 0);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(st.percentuale(s)->text(), "0 %");
        EXPECT_EQ(st.barra(s)->height(), 1);
    }
}

// Seat 1 scores 12 and the others 41, 30 and 7, so the row reads "12" and "41-30-7" in seat order;
// 12 beats every initial row, so it takes place 1 and the old rows 1 to 9 move down one.
TEST(Statistiche, AWinEntersHighlightedWithoutShowingTheWindow) {
    Modulo m;
    Statistiche st(m);
    m.Punti = {{12, 41, 30, 7}};
    EXPECT_EQ(st.AggiornaTop10("<i>Anna</i>"), 1);
    EXPECT_EQ(m.PostoTop10, 1);
    EXPECT_FALSE(st.isVisible());

    const Classifica iniziale = ClassificaIniziale();
    ControllaRiga(st, 1, {"<i>Anna</i>", "12", "41-30-7"});
    // The name's markup must be shown as typed.
    EXPECT_EQ(st.nome(1)->textFormat(), Qt::PlainText);
    for (int i = 2; i <= 10; ++i) ControllaRiga(st, i, iniziale[i - 1]);
    EXPECT_EQ(st.righe()[1].nome, "<i>Anna</i>");
    EXPECT_TRUE(st.evidenziata(1));
    EXPECT_EQ(Evidenziate(st), 1);
    // The new row's highlight is a light grey background.
    EXPECT_EQ(st.nome(1)->palette().color(QPalette::Window), QColor(224, 224, 224));
}

// Seat 1's 41 does not qualify, so the call returns 11 and overwrites the earlier place 3 with 11,
// leaving the rows as they were.
TEST(Statistiche, AScoreThatDoesNotQualifyChangesNothing) {
    Modulo m;
    Statistiche st(m);
    m.PostoTop10 = 3;
    m.Punti = {{41, 41, 41, 45}};
    EXPECT_EQ(st.AggiornaTop10("Anna"), 11);
    EXPECT_EQ(m.PostoTop10, 11);
    EXPECT_EQ(st.righe(), ClassificaIniziale());
    EXPECT_EQ(Evidenziate(st), 0);
}

// Rows from the settings file are kept as given, including a non-numeric score and an empty others
// field.
TEST(Statistiche, RowsFromTheSettingsFile) {
    Modulo m;
    Statistiche st(m);
    Classifica c = ClassificaIniziale();
    c[1].punteggio = "1";
    c[2].punteggio = "2";
    c[3].punteggio = "2";
    c[4] = {"Zoë", "7", "41-20-30"};
    c[10] = {"x,y", "abc", ""};
    st.impostaRighe(c);
    EXPECT_EQ(st.righe(), c);
    ControllaRiga(st, 4, c[4]);
    ControllaRiga(st, 10, c[10]);
    // A new 7 goes above the stored 7.
    m.Punti = {{7, 45, 20, 30}};
    // Rows 1 to 3 hold 1, 2 and 2, so the new 7 lands at place 4 and the stored row 4 is expected
    // at place 5.
    EXPECT_EQ(st.AggiornaTop10("Anna"), 4);
    ControllaRiga(st, 5, c[4]);
}

TEST(Statistiche, SharesAndBars) {
    // The Italian locale makes seat 1's share use a comma; seats 2 to 4 show two digits and no
    // decimals, so a zero share reads "00 %".
    const Locale italiano(QLocale(QLocale::Italian, QLocale::Italy));
    Modulo m;
    Statistiche st(m);
    // The bar tops are read before any update; every case expects them unchanged, as only the
    // height varies.
    const int cima = st.barra(1)->y();
    const struct {
        Vettore<std::uint32_t, 1, 4> vinte;
        std::array<const char*, 4> testi;
        std::array<int, 4> pixel; // bar heights: twips / 15, rounded
    } casi[] = {
        {{{1, 1, 1, 1}}, {"25,0 %", "25 %", "25 %", "25 %"}, {25, 25, 25, 25}},
        {{{1, 0, 0, 0}}, {"100,0 %", "00 %", "00 %", "00 %"}, {100, 0, 0, 0}},
        {{{2, 1, 0, 0}}, {"66,7 %", "33 %", "00 %", "00 %"}, {67, 33, 0, 0}},
        // No game won: everything stays as it was.
        {{{0, 0, 0, 0}}, {"66,7 %", "33 %", "00 %", "00 %"}, {67, 33, 0, 0}},
    };
    // Worked case {2, 1, 0, 0}: 2 of 3 gives "66,7 %" and a 67-pixel bar, 1 of 3 gives "33 %" and
    // 33 pixels; the all-zero case expects the previous case's values, so the cases must run in
    // this order.
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.vinte[1] << "," << c.vinte[2] << "," << c.vinte[3]
                                        << "," << c.vinte[4]);
        m.PartiteVinte = c.vinte;
        st.AggiornaPercentuali();
        for (int s = 1; s <= 4; ++s) {
            SCOPED_TRACE(testing::Message() << "seat " << s);
            EXPECT_EQ(st.percentuale(s)->text(), c.testi[static_cast<std::size_t>(s - 1)]);
            EXPECT_EQ(st.barra(s)->height(), c.pixel[static_cast<std::size_t>(s - 1)]);
            EXPECT_EQ(st.barra(s)->y(), cima); // grows downwards
        }
    }
}

TEST(Statistiche, BarsAreHatched) {
    Modulo m;
    Statistiche st(m);
    // Seats 1 and 2 get half the wins each, so both bars have a height to grab.
    m.PartiteVinte = {{1, 1, 0, 0}};
    st.AggiornaPercentuali();
    for (int s = 1; s <= 2; ++s) {
        SCOPED_TRACE(s);
        const QImage img = st.barra(s)->grab().toImage();
        ASSERT_FALSE(img.isNull());
        // A bar passes only if its image holds at least one pixel of its fill colour and at least
        // one of the grey hatching.
        bool fondo = false, tratteggio = false;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                fondo |= c == st.barra(s)->riempimento();
                tratteggio |= c == QColor(128, 128, 128);
            }
        EXPECT_TRUE(fondo);
        EXPECT_TRUE(tratteggio);
    }
    EXPECT_EQ(st.barra(1)->riempimento(), QColor(255, 128, 0));
    EXPECT_EQ(st.barra(2)->riempimento(), QColor(0, 192, 192));
}

// Opened from the menu, closing goes back to the table; opened at the end of a won game
// over the score sheet, it goes back to the sheet and the new row loses its highlight.
TEST(Statistiche, ClosingGoesBackWhereItCameFrom) {
    // Each of the two origins is tried with each of the four ways of closing, on a fresh Modulo,
    // window, table and sheet every time.
    for (bool daMenu : {true, false}) {
        for (Via via : {Via::Pulsante, Via::Invio, Via::AltK, Via::Chiusura}) {
            SCOPED_TRACE(testing::Message() << (daMenu ? "from the menu, " : "after a win, ")
                                            << aiuto::Nome(via));
            Modulo m;
            Statistiche st(m);
            QWidget tavolo;
            Tabella tabella;
            // The callbacks stand in for the game: each counts its calls and re-enables what the
            // statistics covered.
            int alTavolo = 0, allaTabella = 0, okTabella = 0;
            st.onTornaAlTavolo = [&] {
                ++alTavolo;
                tavolo.setEnabled(true);
            };
            st.onTornaAllaTabella = [&] {
                ++allaTabella;
                tabella.abilita(true);
            };
            tabella.onOk = [&] { ++okTabella; };

            if (daMenu) {
                m.StatisticheDaMenu = true;
                tavolo.setEnabled(false);
            } else {
                // Seat 1's 20 is the lowest of the four and beats every initial row, so the entry
                // must land at place 1.
                m.Punti = {{20, 45, 20, 36}};
                m.HaiVinto = true;
                tabella.mostra();
                ASSERT_EQ(st.AggiornaTop10("Anna"), 1);
                tabella.abilita(false);
            }
            st.mostra();
            ASSERT_TRUE(aiuto::Attiva(&st));
            aiuto::Usa(&st, st.command1(), via);
            // Closing can reach the window through queued events, so the test waits until either
            // callback has run.
            ASSERT_TRUE(aiuto::Attendi([&] { return alTavolo + allaTabella > 0; }));

            EXPECT_FALSE(st.isVisible());
            // Both origins clear the menu flag and the new row's highlight.
            EXPECT_FALSE(m.StatisticheDaMenu);
            EXPECT_EQ(Evidenziate(st), 0);
            if (daMenu) {
                EXPECT_EQ(alTavolo, 1);
                EXPECT_EQ(allaTabella, 0);
                EXPECT_TRUE(tavolo.isEnabled());
            } else {
                EXPECT_EQ(alTavolo, 0);
                EXPECT_EQ(allaTabella, 1);
                // After a win the flag is cleared while the top-ten place is kept.
                EXPECT_FALSE(m.HaiVinto);
                EXPECT_EQ(m.PostoTop10, 1);
                ControllaRiga(st, 1, {"Anna", "20", "45-20-36"});
                // The sheet is usable again and has the focus: Enter is its OK.
                EXPECT_TRUE(tabella.isEnabled());
                ASSERT_TRUE(aiuto::Attendi([&] { return tabella.isActiveWindow(); }));
                aiuto::Usa(&tabella, tabella.command1(), Via::Invio);
                EXPECT_EQ(okTabella, 1);
            }
        }
    }
}

// What a screen reader finds: the top ten as a list of rows, the new row selected, and the
// shares of games won each with its seat's name.
TEST(Statistiche, ReadsAsListsWithNames) {
    // The English locale gives the dot in "66.7 %" below.
    Locale inglese(QLocale(QLocale::English));
    Modulo m;
    Statistiche st(m);
    st.impostaNomi({{"Anna", "Ottavio", "Beppe", "Carmela"}});
    // Seat 1's 12 goes first, so the expected second item is the initial first row moved down.
    m.Punti = {{12, 41, 45, 50}};
    ASSERT_EQ(st.AggiornaTop10("Anna"), 1);
    m.PartiteVinte = {{2, 1, 0, 0}};
    st.AggiornaPercentuali();

    QAccessibleInterface* finestra = QAccessible::queryAccessibleInterface(&st);
    ASSERT_EQ(finestra->childCount(), 2);
    QAccessibleInterface* top10 = finestra->child(0);
    QAccessibleInterface* vinte = finestra->child(1);
    ASSERT_EQ(top10->role(), QAccessible::List);
    ASSERT_EQ(vinte->role(), QAccessible::Grouping);
    EXPECT_EQ(top10->text(QAccessible::Name), "Top 10");
    EXPECT_EQ(vinte->text(QAccessible::Name), "Partite vinte:");

    ASSERT_EQ(top10->childCount(), 10);
    EXPECT_EQ(top10->child(0)->role(), QAccessible::ListItem);
    // The new row's text ends with "nuovo" and it is the only selected item.
    EXPECT_EQ(top10->child(0)->text(QAccessible::Name), "1. Anna, 12, 41-45-50, nuovo");
    EXPECT_TRUE(top10->child(0)->state().selected);
    EXPECT_EQ(top10->child(1)->text(QAccessible::Name), "2. Beppe, 40, 41-41-41");
    EXPECT_FALSE(top10->child(1)->state().selected);
    EXPECT_EQ(top10->indexOfChild(top10->child(9)), 9);
    EXPECT_EQ(top10->child(9)->parent(), top10);

    // The four shares with their names, then OK; every child knows its parent.
    ASSERT_EQ(vinte->childCount(), 5);
    // The shares follow the names set above with wins {2, 1, 0, 0}; the OK button comes last as
    // the fifth child.
    const char* attese[] = {"Anna: 66.7 %", "Ottavio: 33 %", "Beppe: 00 %", "Carmela: 00 %", "OK"};
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(vinte->child(s)->text(QAccessible::Name), attese[s]);
        EXPECT_EQ(vinte->child(s)->parent(), vinte);
    }
    EXPECT_EQ(vinte->child(4)->role(), QAccessible::Button);
}
