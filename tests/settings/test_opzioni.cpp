// SPDX-License-Identifier: MIT
// The options window with real widgets: pages, the sort boxes, the name boxes, the colour
// rules, the sound page's ticks, files and buttons, and what closing leaves behind.
#include "filesettings.h"
#include "finestre.h"
#include "opzioni.h"
#include "suoni.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in for the sound player: each path handed to Suona is appended in call order, so a test
// can compare the exact previews asked for, empty paths included.
struct SuonatoreFinto : Suonatore {
    std::vector<std::string> percorsi;
    void Suona(std::string_view percorso) override { percorsi.emplace_back(percorso); }
};

// Stands in for the message boxes: every question is recorded with its text, title and icon, and
// answered Ok at once, so an error report never blocks the test.
struct DialoghiFinti : Dialoghi {
    struct Domanda {
        QString testo, titolo;
        Icona icona;
    };
    std::vector<Domanda> domande;
    // The parent, the unnamed flag and the default answer are ignored; only the three recorded
    // fields are checked later.
    Risposta chiedi(QWidget*, const QString& testo, const QString& titolo, Icona icona, bool,
                    Risposta) override {
        domande.push_back({testo, titolo, icona});
        return Risposta::Ok;
    }
};

// Runs the event loop until the condition holds or two seconds pass; on timeout it returns false,
// so the caller's expectation fails instead of the test hanging.
bool Attendi(const std::function<bool()>& condizione) { return QTest::qWaitFor(condizione, 2000); }

void Clicca(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// A double click as the mouse makes it: a click, then a second press that the system reports
// as a double click.
void DoppioClic(QWidget* w, QPoint dove) {
    QTest::mouseClick(w, Qt::LeftButton, {}, dove);
    QTest::mouseDClick(w, Qt::LeftButton, {}, dove);
}

// One key press per character, carrying that character, as a keyboard or an input method
// would send it (also for characters beyond the basic plane).
void Scrivi(QWidget* w, const QString& testo) {
    // Each UCS-4 code point becomes one key event; QString::fromUcs4 turns a code point beyond the
    // basic plane into a surrogate pair, so such a character arrives as one event and not as two
    // halves. Key_unknown leaves the event's text as the only thing a widget can act on.
    for (char32_t c : testo.toUcs4())
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
}

// u8 literals are char8_t arrays; reinterpreting them as char keeps the UTF-8 bytes, so they
// compare with the std::string names the settings hold.
std::string Ucs(const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); }

// Each test gets a fresh temporary folder, settings made for it, an engine module filled as
// start-up would fill it, the two fakes, and a window that records table colours and closes.
class OpzioniTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(cartella.isValid());
        // The program's folder holds the default sounds, except that of "Vittoria".
        for (int k = 0; k <= 5; ++k) crea(QString::fromStdString(FileSuonoPredefinito(k)));
        // Kept as std::string so expected sound paths can be built as this folder plus "/" and a
        // file name.
        cartellaStd = cartella.path().toStdString();
        imp = ImpostazioniIniziali(cartellaStd);
        // What start-up hands the engine.
        m.SuonoAttivo = imp.SuonoAttivo;
        m.FileSuoni = imp.FileSuoni;
        m.TipoCarte = imp.carte;
        // The window is built only after imp and m are filled; the tests read both back after
        // clicks, so the window works on these very objects.
        costruisci();
    }

    // Rebuilding replaces the old window through the unique_ptr; tests that add files or folders
    // call it again so the new window's lists include them.
    void costruisci() {
        w = std::make_unique<Opzioni>(imp, m, suonatore, dialoghi, cartella.path());
        w->coloraTavolo = [this](std::int32_t c) { coloriTavolo.push_back(c); };
        // visibileAllaChiusura starts true, so if the callback never runs, a test expecting the
        // window hidden at close still fails.
        w->onChiudi = [this] {
            ++chiusure;
            visibileAllaChiusura = w->isVisible();
        };
    }

    // An ASSERT inside a helper only leaves the helper; the calling test goes on, with the failure
    // recorded.
    void crea(const QString& relativo) {
        QFile f(cartella.filePath(relativo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    void apri(int pagina) {
        w->mostraPagina(pagina);
        // Waiting for exposure gives the widgets real geometry, so the clicks aimed at item
        // rectangles land where the list draws them.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }

    // The tick box of a row, where the list draws it.
    static QPoint Spunta(QListWidget* lista, int riga) {
        // Describes the row as the list paints it and asks the style where its check indicator
        // goes; clicking that centre toggles the tick, while a click elsewhere on the row would
        // only select it.
        QStyleOptionViewItem opt;
        opt.initFrom(lista->viewport());
        opt.rect = lista->visualItemRect(lista->item(riga));
        opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        opt.text = lista->item(riga)->text();
        opt.widget = lista;
        return lista->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, lista).center();
    }

    void spunta(int riga) {
        QListWidget* lista = w->List1();
        // Item views take mouse events on their viewport, so the click is sent there and not to
        // the list itself.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, Spunta(lista, riga));
    }

    QListWidgetItem* voce(QListWidget* lista, const QString& testo) {
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->text().trimmed() == testo) return lista->item(i);
        return nullptr;
    }

    void clicca(QListWidget* lista, QListWidgetItem* v) {
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(v).center());
    }

    QTemporaryDir cartella;
    std::string cartellaStd;
    Impostazioni imp;
    Modulo m;
    SuonatoreFinto suonatore;
    DialoghiFinti dialoghi;
    // Declared after everything the window is given, so it is destroyed before the settings,
    // module and fakes.
    std::unique_ptr<Opzioni> w;
    std::vector<std::int32_t> coloriTavolo;
    int chiusure = 0;
    bool visibileAllaChiusura = true;
};

TEST_F(OpzioniTest, EachMenuEntryBringsItsPageToTheFront) {
    struct Caso {
        int pagina;
        // Picks a control that lives on one page only, so its visibility shows which page is in
        // front.
        QWidget* (*controllo)(const Opzioni&);
    };
    const Caso casi[] = {
        {1, [](const Opzioni& o) -> QWidget* { return o.carte(1); }},
        {2, [](const Opzioni& o) -> QWidget* { return o.Nome(4); }},
        {3, [](const Opzioni& o) -> QWidget* { return o.custom(); }},
        {4, [](const Opzioni& o) -> QWidget* { return o.List1(); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.pagina);
        apri(c.pagina);
        EXPECT_EQ(w->pagina(), c.pagina);
        EXPECT_EQ(w->windowTitle(), QStringLiteral(" Opzioni"));
        for (const Caso& altro : casi)
            EXPECT_EQ(altro.controllo(*w)->isVisible(), altro.pagina == c.pagina) << altro.pagina;
        EXPECT_TRUE(w->Command1()->isVisible()) << "O&K is on every page";
    }
}

TEST_F(OpzioniTest, EveryWayOfClosingAppliesAndOnlyHides) {
    struct Caso {
        const char* come;
        void (*chiudi)(Opzioni&);
    };
    const Caso casi[] = {
        {"O&K", [](Opzioni& o) { Clicca(o.Command1()); }},
        {"close box", [](Opzioni& o) { o.close(); }},
        {"Enter", [](Opzioni& o) { QTest::keyClick(o.List1(), Qt::Key_Return); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.come);
        chiusure = 0;
        apri(4);
        // Emptied first, so a correct path afterwards proves that closing rebuilt the sound paths.
        m.Suono = {};
        c.chiudi(*w);
        EXPECT_EQ(chiusure, 1);
        EXPECT_FALSE(visibileAllaChiusura) << "hidden before the rest is applied";
        EXPECT_FALSE(w->isVisible());
        // Slot 3 keeps its default file in the program folder, so its path is that folder plus the
        // default name.
        EXPECT_EQ(m.Suono[3], cartellaStd + "/s_3__.wav") << "sound paths rebuilt";
    }
}

TEST_F(OpzioniTest, StyleChangeIsSeenAgainstTheEngineStyle) {
    struct Caso {
        const char* descrizione;
        Vettore<bool, 1, 3> motore;
        // The settings start at style 1 each time; 1 to 3 name the style box to click.
        int clic; // 0 none
        bool cambiato;
    };
    const Caso casi[] = {
        {"Napoletane chosen", {{true, false, false}}, 2, true},
        {"Piacentine clicked again", {{true, false, false}}, 1, false},
        {"nothing touched", {{true, false, false}}, 0, false},
        {"the engine had another style", {{false, false, true}}, 0, true},
        {"no style in the engine yet", {{false, false, false}}, 3, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        imp.carte = {{true, false, false}};
        m.TipoCarte = c.motore;
        apri(1);
        if (c.clic != 0) Clicca(w->carte(c.clic));
        Clicca(w->Command1());
        EXPECT_EQ(w->stileCambiato(), c.cambiato);
        // With no click, style 1 from the settings stays chosen, and only that box may be set.
        const int scelto = c.clic != 0 ? c.clic : 1;
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(imp.carte[i], i == scelto) << i;
    }
}

// Traces from R on, C off, D on: "C" ticks C and clears D; "CC" leaves both sorts off, so neither
// is forced on; "R" clears R but leaves D alone.
TEST_F(OpzioniTest, AscendingAndDescendingExcludeEachOther) {
    // R raggruppa, C val_cre, D val_dec, clicked in turn from the defaults 1, 0, 1.
    struct Caso {
        const char* clic;
        int raggruppa, cre, dec;
    };
    const Caso casi[] = {
        {"C", 1, 1, 0},  {"CC", 1, 0, 0}, {"CD", 1, 0, 1},
        {"D", 1, 0, 0},  {"DC", 1, 1, 0}, {"R", 0, 0, 1},
        {"RC", 0, 1, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.clic);
        imp.raggruppa = 1;
        imp.val_cre = 0;
        imp.val_dec = 1;
        apri(1);
        for (const char* p = c.clic; *p != '\0'; ++p)
            Clicca(*p == 'R' ? w->raggruppa() : *p == 'C' ? w->val_cre() : w->val_dec());
        EXPECT_EQ(w->raggruppa()->isChecked(), c.raggruppa == 1);
        EXPECT_EQ(w->val_cre()->isChecked(), c.cre == 1);
        EXPECT_EQ(w->val_dec()->isChecked(), c.dec == 1);
        // The settings follow the boxes at once, before any close.
        EXPECT_EQ(imp.raggruppa, c.raggruppa);
        EXPECT_EQ(imp.val_cre, c.cre);
        EXPECT_EQ(imp.val_dec, c.dec);
    }
}

TEST_F(OpzioniTest, SettingsThatTickBothSortsShowOnlyDescending) {
    imp.val_cre = 1;
    imp.val_dec = 1;
    apri(1);
    EXPECT_FALSE(w->val_cre()->isChecked());
    EXPECT_TRUE(w->val_dec()->isChecked());
    // The settings are corrected on opening, not only the boxes.
    EXPECT_EQ(imp.val_cre, 0);
}

// Worked cases: ten letters typed keep eight; "Carmela" plus "xy" keeps only "x", reaching eight;
// a typed Cyrillic letter is dropped alone, since each key is judged by itself, while a paste with
// one refused character leaves the box as it was.
TEST_F(OpzioniTest, NameBoxesTakeEightCharactersThatTheFileCanHold) {
    struct Caso {
        const char* descrizione;
        std::string prima;
        bool incollato; // pasted at once rather than typed key by key
        QString scritto;
        std::string dopo;
    };
    const Caso casi[] = {
        {"eight of ten typed", "", false, QStringLiteral("Massimilia"), "Massimil"},
        {"accents and the euro sign", "", false, QString::fromUtf8(u8"Niccolò€"), Ucs(u8"Niccolò€")},
        {"Cyrillic refused", "", false, QString::fromUtf8(u8"Ivan Жo"), "Ivan o"},
        {"comma and blank kept", "", false, QStringLiteral("a, b"), "a, b"},
        {"full box takes no more", "Carmela", false, QStringLiteral("xy"), "Carmelax"},
        {"pasted name cut to fit", "", true, QStringLiteral("Pierpaolone"), "Pierpaol"},
        {"paste with a character beyond the basic plane refused", "Bo", true, QString::fromUtf8(u8"A😀B"), "Bo"},
        {"paste with Greek refused", "Bo", true, QString::fromUtf8(u8"Ωmega"), "Bo"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        imp.Nome[3] = c.prima;
        apri(2);
        QLineEdit* box = w->Nome(3);
        box->setFocus();
        // Focus and caret at the end, so the new text is appended after the starting name.
        box->end(false);
        if (c.incollato) {
            QGuiApplication::clipboard()->setText(c.scritto);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
            Scrivi(box, c.scritto);
        }
        EXPECT_EQ(box->text().toStdString(), c.dopo);
        // The settings take every accepted edit at once.
        EXPECT_EQ(imp.Nome[3], c.dopo);
    }
}

TEST_F(OpzioniTest, LongerNameFromTheSettingsStaysWholeAndCanOnlyShrink) {
    imp.Nome[4] = "Carmelina Rossi";
    apri(2);
    QLineEdit* box = w->Nome(4);
    EXPECT_EQ(box->text(), QStringLiteral("Carmelina Rossi"));
    box->setFocus();
    box->end(false);
    // Fifteen characters drop to fourteen; the shorter name is still above eight, so the typed "i"
    // that follows is refused.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(imp.Nome[4], "Carmelina Ross");
    Scrivi(box, QStringLiteral("i"));
    EXPECT_EQ(imp.Nome[4], "Carmelina Ross") << "above eight characters a name only shrinks";
    box->selectAll();
    Scrivi(box, QStringLiteral("Carmen"));
    EXPECT_EQ(imp.Nome[4], "Carmen");
}

TEST_F(OpzioniTest, NameBoxSelectsItsTextOnFocus) {
    apri(2);
    QTest::mouseClick(w->Nome(1), Qt::LeftButton);
    QTest::keyClick(w->Nome(1), Qt::Key_Tab);
    // Selection can follow the focus event later, so the check polls instead of reading at once.
    EXPECT_TRUE(Attendi([&] { return w->Nome(2)->selectedText() == QStringLiteral("Ottavio"); }));
    // A mouse click would normally only place the caret; here it must still select the whole name.
    QTest::mouseClick(w->Nome(4), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(Attendi([&] { return w->Nome(4)->selectedText() == QStringLiteral("Carmela"); }));
}

TEST_F(OpzioniTest, SwatchClickMovesCustomAndSlidersButNotTheTable) {
    apri(3);
    Clicca(w->colore(6));
    for (QScrollBar* b : {w->red(), w->green(), w->blue()}) EXPECT_EQ(b->value(), 192);
    for (QLabel* l : {w->red_num(), w->green_num(), w->blue_num()}) EXPECT_EQ(l->text(), QStringLiteral("192"));
    EXPECT_EQ(w->custom()->grab().toImage().pixelColor(w->custom()->rect().center()), QColor(192, 192, 192));
    EXPECT_TRUE(coloriTavolo.empty());
    // The table colour keeps its value from the settings until the window closes.
    EXPECT_EQ(imp.ColoreTavolo, 32768);
    // The settings' red follows the sliders at once.
    EXPECT_EQ(imp.red, 192);

    // Every close puts `custom` on the table.
    Clicca(w->Command1());
    // 192 + 192×256 + 192×65536 = 12632256: red in the lowest byte, green in the next, blue in the
    // third.
    EXPECT_EQ(imp.ColoreTavolo, 12632256);
    ASSERT_FALSE(coloriTavolo.empty());
    EXPECT_EQ(coloriTavolo.back(), 12632256);
}

TEST_F(OpzioniTest, DoubleClickOnASwatchAndClickOnCustomColourTheTableAtOnce) {
    apri(3);
    DoppioClic(w->colore(12), w->colore(12)->rect().center());
    EXPECT_EQ(coloriTavolo, std::vector<std::int32_t>{255});
    EXPECT_EQ(imp.ColoreTavolo, 255);
    EXPECT_EQ(w->red()->value(), 255);
    EXPECT_EQ(w->green()->value(), 0);

    w->blue()->setFocus();
    // Page step 10 and then the right arrow's single step take blue from 0 to 11.
    QTest::keyClick(w->blue(), Qt::Key_PageUp); // page step 10, towards "+"
    QTest::keyClick(w->blue(), Qt::Key_Right);
    EXPECT_EQ(w->blue_num()->text(), QStringLiteral("11"));
    EXPECT_EQ(coloriTavolo.size(), 1U) << "sliders alone leave the table alone";
    Clicca(w->custom());
    // Red 255 plus blue 11 × 65536 gives 721151; green stays 0.
    EXPECT_EQ(coloriTavolo.back(), 255 + 65536 * 11);
}

TEST_F(OpzioniTest, PaletteSwatchesShowTheColoursTheyGiveTheSliders) {
    apri(3);
    // Light grey sits after olive in the first row.
    EXPECT_GT(w->colore(6)->x(), w->colore(7)->x());
    // Grabbed once before any click, so each swatch is compared as it was first drawn.
    const QImage finestra = w->grab().toImage();
    for (int i = 0; i <= 15; ++i) {
        SCOPED_TRACE(i);
        QFrame* c = w->colore(i);
        const QPoint centro = c->mapTo(w.get(), c->rect().center());
        Clicca(c);
        EXPECT_EQ(finestra.pixelColor(centro), QColor(w->red()->value(), w->green()->value(), w->blue()->value()));
    }
}

TEST_F(OpzioniTest, UserTicksComplementTheFlagAtOnce) {
    apri(4);
    // Ticked rows hold -1 and unticked rows 0, in the engine and in the settings alike.
    spunta(1);
    EXPECT_EQ(w->List1()->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(m.SuonoAttivo[1], 0) << "the game hears it at once";
    EXPECT_EQ(imp.SuonoAttivo[1], 0);
    spunta(1);
    EXPECT_EQ(m.SuonoAttivo[1], -1);

    // The space bar ticks the current row like the mouse does.
    w->List1()->setFocus();
    w->List1()->setCurrentRow(3);
    // The key goes to the viewport, as for mouse clicks, and acts on the current row.
    QTest::keyClick(w->List1()->viewport(), Qt::Key_Space);
    EXPECT_EQ(w->List1()->item(3)->checkState(), Qt::Unchecked);
    EXPECT_EQ(m.SuonoAttivo[3], 0);
    for (int k : {0, 2, 4, 5, 6}) EXPECT_EQ(m.SuonoAttivo[k], -1) << k;
}

TEST_F(OpzioniTest, SystemTicksSetTheFlagWithoutToggling) {
    struct Caso {
        std::int32_t flag;
        bool spuntato;
        std::int32_t dopoIlClic; // after the user's click on the row's box
    };
    // 5 is only ever in a hand-edited file: cleared by the user, the row falls silent.
    const Caso casi[] = {{0, false, -1}, {-1, true, 0}, {5, true, 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.flag);
        imp.SuonoAttivo[2] = c.flag;
        apri(4);
        EXPECT_EQ(w->List1()->item(2)->checkState() == Qt::Checked, c.spuntato);
        EXPECT_EQ(m.SuonoAttivo[2], c.flag);
        EXPECT_EQ(w->List1()->item(2)->data(Qt::UserRole).toInt(), c.flag);
        spunta(2);
        // A user click sets the flag from the new tick state and does not negate the old value: 5
        // becomes 0, not -6.
        EXPECT_EQ(m.SuonoAttivo[2], c.dopoIlClic);
        // Closing hides the window, so the next case's opening shows its own flag.
        Clicca(w->Command1());
    }
}

TEST_F(OpzioniTest, SelectingARowShowsItsFileOnlyWhenItExists) {
    apri(4);
    EXPECT_EQ(w->List1()->currentRow(), 0) << "the first row is current before any choice";
    EXPECT_EQ(w->Text1()->text(), QStringLiteral("s_0__.wav"));
    clicca(w->List1(), w->List1()->item(6));
    // SetUp made default files for slots 0 to 5 only, so row 6 finds none.
    EXPECT_EQ(w->Text1()->text(), QString()) << "no s_6__.wav in the folder";
    clicca(w->List1(), w->List1()->item(1));
    EXPECT_EQ(w->Text1()->text(), QStringLiteral("s_1__.wav"));
}

TEST_F(OpzioniTest, FolderListAndWaveFilesChooseTheCurrentRowsFile) {
    ASSERT_TRUE(QDir(cartella.path()).mkpath(QStringLiteral("altri/sotto")));
    crea(QStringLiteral("altri/campana.wav"));
    crea(QStringLiteral("altri/TROMBA.WAV"));
    crea(QStringLiteral("altri/leggimi.txt"));
    costruisci();
    apri(4);
    const QString altri = cartella.filePath(QStringLiteral("altri"));

    QListWidgetItem* v = voce(w->Dir1(), QStringLiteral("altri"));
    ASSERT_NE(v, nullptr);
    DoppioClic(w->Dir1()->viewport(), w->Dir1()->visualItemRect(v).center());
    ASSERT_TRUE(Attendi([&] { return w->cartellaDir1() == altri; }));
    QStringList files;
    for (int i = 0; i < w->File1()->count(); ++i) files << w->File1()->item(i)->text();
    // Only the .wav files are listed, in either case, while the text file and the "sotto" folder
    // are left out.
    EXPECT_EQ(files, (QStringList{QStringLiteral("campana.wav"), QStringLiteral("TROMBA.WAV")}));

    clicca(w->List1(), w->List1()->item(4));
    spunta(4); // off: the file still previews
    // The chosen file sets the folder in the first list and the name in the second, in both the
    // settings and the engine.
    clicca(w->File1(), w->File1()->item(0));
    EXPECT_EQ(imp.FileSuoni[1][4], altri.toStdString());
    EXPECT_EQ(imp.FileSuoni[2][4], "campana.wav");
    EXPECT_EQ(m.FileSuoni[2][4], "campana.wav");
    EXPECT_EQ(w->Text1()->text(), QStringLiteral("campana.wav"));
    EXPECT_EQ(m.SuonoAttivo[4], 0) << "choosing a file leaves the tick alone";
    EXPECT_EQ(m.Suono[4], "") << "the game takes the new file only on closing";

    Clicca(w->Command2());
    Clicca(w->Command3());
    // The second button hands the player the chosen file's full path; the third hands it an empty
    // path.
    EXPECT_EQ(suonatore.percorsi, (std::vector<std::string>{altri.toStdString() + "/campana.wav", ""}));

    Clicca(w->Command1());
    EXPECT_EQ(m.Suono[4], altri.toStdString() + "/campana.wav");
}

TEST_F(OpzioniTest, EnterInTheFolderListOpensTheFolderAndKeepsTheWindow) {
    ASSERT_TRUE(QDir(cartella.path()).mkpath(QStringLiteral("zeta")));
    costruisci();
    apri(4);
    QListWidget* dir1 = w->Dir1();
    dir1->setFocus();
    // End moves to the last entry, which the test expects to be "zeta".
    QTest::keyClick(dir1, Qt::Key_End);
    QTest::keyClick(dir1, Qt::Key_Return);
    EXPECT_EQ(w->cartellaDir1(), cartella.filePath(QStringLiteral("zeta")));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(chiusure, 0);
}

TEST_F(OpzioniTest, UnreadableDriveIsReportedAndTheDriveListGoesBack) {
    apri(4);
    const QString prima = w->cartellaDir1();
    const QString unita = w->Drive1()->currentText();
    // A path that does not exist, added by hand, so choosing it must fail.
    w->Drive1()->addItem(QStringLiteral("/nessuna-unita"), QStringLiteral("/nessuna-unita"));
    w->Drive1()->setFocus();
    QTest::keyClick(w->Drive1(), Qt::Key_End);
    // Choosing the entry with the End key must raise exactly one error question.
    ASSERT_EQ(dialoghi.domande.size(), 1U);
    EXPECT_EQ(dialoghi.domande[0].testo, QString::fromUtf8(u8"Unità non pronta"));
    EXPECT_EQ(dialoghi.domande[0].titolo, QStringLiteral(" Errore"));
    EXPECT_EQ(dialoghi.domande[0].icona, Dialoghi::Icona::Errore);
    EXPECT_EQ(w->Drive1()->currentText(), unita);
    EXPECT_EQ(w->cartellaDir1(), prima);
}

TEST_F(OpzioniTest, DefaultCombinationRestoresEverySlotButNotTheBrowser) {
    ASSERT_TRUE(QDir(cartella.path()).mkpath(QStringLiteral("altri")));
    crea(QStringLiteral("altri/campana.wav"));
    costruisci();
    apri(4);
    ASSERT_TRUE(w->vaiACartella(cartella.filePath(QStringLiteral("altri"))));
    clicca(w->List1(), w->List1()->item(6));
    clicca(w->File1(), w->File1()->item(0));
    spunta(2);
    spunta(6);
    ASSERT_EQ(m.SuonoAttivo[2], 0);

    // The default combination ticks every row and brings back every folder and file name, but
    // leaves the shown file name and the browser's folder alone.
    Clicca(w->Command5());
    EXPECT_EQ(w->Command5()->toolTip(), QStringLiteral("Combinazione predefinita"));
    for (int k = 0; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(w->List1()->item(k)->checkState(), Qt::Checked);
        EXPECT_EQ(m.SuonoAttivo[k], -1);
        EXPECT_EQ(imp.SuonoAttivo[k], -1);
        EXPECT_EQ(m.FileSuoni[1][k], cartellaStd);
        EXPECT_EQ(imp.FileSuoni[2][k], FileSuonoPredefinito(k));
    }
    EXPECT_EQ(w->Text1()->text(), QStringLiteral("campana.wav"));
    EXPECT_EQ(w->cartellaDir1(), cartella.filePath(QStringLiteral("altri")));
    // Flags set by the system are not toggled again by the next user tick.
    spunta(2);
    EXPECT_EQ(m.SuonoAttivo[2], 0);
}

} // namespace
