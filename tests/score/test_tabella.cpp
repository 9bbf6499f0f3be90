// SPDX-License-Identifier: MIT
// The score sheet window: what it shows of a Foglio, and its OK.
#include "aiuto.h"
#include "finestre.h"
#include "tabella.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>

using aiuto::Via;

namespace {

QColor TestoDi(const QLabel* l, QPalette::ColorGroup g = QPalette::Active) {
    return l->palette().color(g, QPalette::WindowText);
}

// The sheet after the second hand of a game that has just ended: row 1 struck through,
// row 2 the final totals, seats 1 and 3 the winners, a name with markup in it.
Foglio FoglioDiProva() {
    Foglio f;
    f.caption = " Hai vinto !";
    f.nomi = {{"<b>Anna</b> & co", "Ottavio", "Beppe", "Carmela"}};
    const int primaMano[] = {3, 5, 1, 2};
    const int finale[] = {20, 45, 20, 36};
    for (int s = 1; s <= 4; ++s) {
        const bool vince = s == 1 || s == 3;
        f.coloreNomi[s] = vince ? Colore::RossoScuro : Colore::Nero;
        f.gioc[s][1] = Cella{std::to_string(primaMano[s - 1]), true,
                             vince ? Colore::RossoScuro : Colore::Nero};
        f.gioc[s][2] = Cella{std::to_string(finale[s - 1]), false,
                             vince ? Colore::RossoScuro : Colore::Nero};
    }
    f.gioc[2][1].colore = Colore::Blu;
    return f;
}

} // namespace

TEST(Tabella, ShowsTheSheet) {
    Tabella t;
    t.aggiorna(FoglioDiProva());

    EXPECT_EQ(t.windowTitle(), " Hai vinto !");
    // A typed name is shown as typed, never as markup.
    EXPECT_EQ(t.nome(1)->text(), "<b>Anna</b> & co");
    EXPECT_EQ(t.nome(1)->textFormat(), Qt::PlainText);
    EXPECT_EQ(t.nome(4)->text(), "Carmela");

    const QColor rossoScuro(192, 0, 0), blu(0, 0, 255), nero(0, 0, 0);
    EXPECT_EQ(TestoDi(t.nome(1)), rossoScuro);
    EXPECT_EQ(TestoDi(t.nome(2)), nero);
    EXPECT_EQ(TestoDi(t.gioc(2, 1)), blu);
    EXPECT_EQ(TestoDi(t.gioc(3, 2)), rossoScuro);
    EXPECT_EQ(TestoDi(t.gioc(4, 2)), nero);

    const struct {
        int riga;
        const char* testi[4];
        bool barrata;
    } righe[] = {
        {1, {"3", "5", "1", "2"}, true},
        {2, {"20", "45", "20", "36"}, false},
        {3, {"", "", "", ""}, false},
        {16, {"", "", "", ""}, false},
    };
    for (const auto& r : righe) {
        for (int s = 1; s <= 4; ++s) {
            SCOPED_TRACE(testing::Message() << "seat " << s << " row " << r.riga);
            EXPECT_EQ(t.gioc(s, r.riga)->text(), r.testi[s - 1]);
            EXPECT_EQ(t.gioc(s, r.riga)->font().strikeOut(), r.barrata);
        }
    }

    // Disabled under the statistics, the sheet keeps its colours.
    t.abilita(false);
    EXPECT_EQ(TestoDi(t.gioc(1, 2), QPalette::Disabled), rossoScuro);
    EXPECT_EQ(TestoDi(t.gioc(2, 1), QPalette::Disabled), blu);
}

TEST(Tabella, ANewGameLeavesNothingBehind) {
    Tabella t;
    t.aggiorna(FoglioDiProva());
    t.aggiorna(Foglio{});
    EXPECT_EQ(t.windowTitle(), " Punteggio");
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(TestoDi(t.nome(s)), QColor(0, 0, 0));
        for (int r = 1; r <= 16; ++r) {
            SCOPED_TRACE(testing::Message() << "seat " << s << " row " << r);
            EXPECT_TRUE(t.gioc(s, r)->text().isEmpty());
            EXPECT_FALSE(t.gioc(s, r)->font().strikeOut());
            EXPECT_EQ(TestoDi(t.gioc(s, r)), QColor(0, 0, 0));
        }
    }
}

TEST(Tabella, EveryRowFitsAndSitsUnderItsName) {
    Tabella t;
    const QRect finestra = t.rect();
    const auto inFinestra = [&t](const QWidget* w) {
        return QRect(w->mapTo(&t, QPoint(0, 0)), w->size());
    };
    EXPECT_TRUE(finestra.contains(inFinestra(t.command1())));
    for (int s = 1; s <= 4; ++s) {
        const QRect nome = inFinestra(t.nome(s));
        for (int r = 1; r <= 16; ++r) {
            SCOPED_TRACE(testing::Message() << "seat " << s << " row " << r);
            const QRect cella = inFinestra(t.gioc(s, r));
            EXPECT_TRUE(finestra.contains(cella));
            EXPECT_EQ(cella.center().x(), nome.center().x());
            EXPECT_GT(cella.top(), nome.bottom());
            if (r > 1) {
                EXPECT_EQ(cella.top(), inFinestra(t.gioc(s, r - 1)).bottom() + 1);
            }
        }
    }
}

TEST(Tabella, ShowsCentredOnTheScreen) {
    Tabella t;
    t.mostra(FoglioDiProva());
    ASSERT_TRUE(aiuto::Attendi([&] { return t.isVisible(); }));
    const QRect schermo = t.screen()->geometry();
    const QRect fuori = t.frameGeometry();
    EXPECT_EQ(fuori.left() - schermo.left(), (schermo.width() - fuori.width()) / 2);
    EXPECT_EQ(fuori.top() - schermo.top(), (schermo.height() - fuori.height()) / 2);
    EXPECT_EQ(t.nome(3)->text(), "Beppe");
}

TEST(Tabella, EveryWayOfClosingRunsTheOk) {
    for (Via via : {Via::Pulsante, Via::Invio, Via::AltK, Via::Chiusura}) {
        SCOPED_TRACE(aiuto::Nome(via));
        Tabella t;
        int ok = 0;
        // As the game's OK does: it hides the sheet itself.
        t.onOk = [&] {
            ++ok;
            t.nascondi();
        };
        t.mostra();
        ASSERT_TRUE(aiuto::Attiva(&t));
        aiuto::Usa(&t, t.command1(), via);
        // Alt+K presses the button visibly first: its click comes a moment later.
        EXPECT_TRUE(aiuto::Attendi([&] { return ok == 1; }));
        EXPECT_FALSE(t.isVisible());
    }
}

TEST(Tabella, TheCloseBoxIsCancelled) {
    Tabella t;
    int ok = 0;
    t.onOk = [&] { ++ok; };
    t.mostra();
    ASSERT_TRUE(aiuto::Attiva(&t));
    aiuto::Usa(&t, t.command1(), Via::Chiusura);
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(t.isVisible()); // only the handler hides the sheet
}

TEST(Tabella, DisabledItTakesNoInput) {
    Tabella t;
    int ok = 0;
    t.onOk = [&] { ++ok; };
    t.mostra();
    ASSERT_TRUE(aiuto::Attiva(&t));
    t.abilita(false);
    for (Via via : {Via::Pulsante, Via::Invio, Via::AltK, Via::Chiusura}) {
        SCOPED_TRACE(aiuto::Nome(via));
        aiuto::Usa(&t, t.command1(), via);
        EXPECT_FALSE(t.command1()->isDown()); // no click on its way either
        EXPECT_EQ(ok, 0);
        EXPECT_TRUE(t.isVisible());
    }
    // Enabled again, it has the focus on O&K and Enter works.
    t.abilita(true);
    ASSERT_TRUE(aiuto::Attendi([&] { return t.isActiveWindow(); }));
    EXPECT_TRUE(t.command1()->hasFocus());
    aiuto::Usa(&t, t.command1(), Via::Invio);
    EXPECT_EQ(ok, 1);
}

// What a screen reader finds: a table with the names as column headers, one row per hand
// written, the strike-through and the colours in words, and no empty object anywhere.
TEST(Tabella, ReadsAsATable) {
    Tabella t;
    t.aggiorna(FoglioDiProva());
    QAccessibleInterface* finestra = QAccessible::queryAccessibleInterface(&t);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->childCount(), 1);
    // The frame, named by the caption, holds the table and OK and nothing else.
    QAccessibleInterface* foglio = finestra->child(0);
    EXPECT_EQ(foglio->text(QAccessible::Name), "Hai vinto !");
    ASSERT_EQ(foglio->childCount(), 2);
    QAccessibleInterface* griglia = foglio->child(0);
    ASSERT_EQ(griglia->role(), QAccessible::Table);
    EXPECT_EQ(foglio->child(1)->role(), QAccessible::Button);
    EXPECT_EQ(foglio->indexOfChild(griglia), 0);
    EXPECT_EQ(griglia->parent(), foglio);

    QAccessibleTableInterface* tabella = griglia->tableInterface();
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(tabella->columnCount(), 4);
    EXPECT_EQ(tabella->rowCount(), 2);
    EXPECT_EQ(tabella->columnDescription(0), "<b>Anna</b> & co");
    EXPECT_EQ(tabella->columnDescription(3), "Carmela");

    const struct {
        int riga, colonna;
        const char* testo;
    } casi[] = {{0, 0, "3, barrato, vincitore"}, {0, 1, "5, barrato, in testa"},
                {0, 3, "2, barrato"},            {1, 1, "45"},
                {1, 2, "20, vincitore"}};
    for (const auto& c : casi) {
        QAccessibleInterface* cella = tabella->cellAt(c.riga, c.colonna);
        ASSERT_NE(cella, nullptr);
        EXPECT_EQ(cella->role(), QAccessible::Cell);
        EXPECT_EQ(cella->text(QAccessible::Name), c.testo) << c.riga << "," << c.colonna;
        QAccessibleTableCellInterface* ci = cella->tableCellInterface();
        ASSERT_NE(ci, nullptr);
        EXPECT_EQ(ci->rowIndex(), c.riga);
        EXPECT_EQ(ci->columnIndex(), c.colonna);
        EXPECT_EQ(ci->table(), griglia);
        const auto intestazioni = ci->columnHeaderCells();
        ASSERT_EQ(intestazioni.size(), 1);
        EXPECT_EQ(intestazioni[0]->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(intestazioni[0]->text(QAccessible::Name), tabella->columnDescription(c.colonna));
    }
    EXPECT_EQ(tabella->cellAt(2, 0), nullptr); // no empty row
    EXPECT_EQ(tabella->cellAt(0, 0)->tableCellInterface()->columnHeaderCells()[0]->text(
                  QAccessible::Description),
              "vincitore");

    // Every object a screen reader can reach has something to say.
    std::function<void(QAccessibleInterface*)> visita = [&](QAccessibleInterface* i) {
        EXPECT_FALSE(i->text(QAccessible::Name).isEmpty()) << i->role();
        for (int k = 0; k < i->childCount(); ++k) {
            EXPECT_EQ(i->child(k)->parent(), i);
            visita(i->child(k));
        }
    };
    visita(finestra);

    // A new game: no rows at all.
    t.aggiorna(Foglio{});
    EXPECT_EQ(tabella->rowCount(), 0);
    EXPECT_EQ(griglia->childCount(), 4); // the four column headers
}
