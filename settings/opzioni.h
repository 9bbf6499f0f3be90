// SPDX-License-Identifier: MIT
// The options window `Opzioni`: four pages (Carte, Nomi, Tavolo, Suoni) over the settings of
// the whole run. It is made once and only hidden between uses. Every control writes its
// value into the settings model at once; the engine's copies are taken when it closes,
// except the sound ticks, which the game reads at every trigger and so change at once.
#pragma once

#include "filesettings.h"
#include "modulo.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class Dialoghi;
class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QLabel;
class QStackedWidget;
class QValidator;
class Suonatore;

class Campione;

class Opzioni : public QWidget {
public:
    // imp: the settings of the run, shown and edited here. m: the engine, whose sound flags
    // and sound files this window keeps equal to imp's. cartellaProgramma: where the default
    // sounds live.
    Opzioni(Impostazioni& imp, Modulo& m, Suonatore& suonatore, Dialoghi& dialoghi,
            const QString& cartellaProgramma, QWidget* parent = nullptr);
    ~Opzioni() override;

    // 1 cards, 2 names, 3 table colour, 4 sounds. Shows the settings as they are now, brings
    // that page to the front, centres the window on the screen and shows it. The caller has
    // disabled the table.
    void mostraPagina(int pagina);
    int pagina() const; // the page in front, 1..4

    // Shows the settings as they are now in imp (opening a page does this too).
    void aggiorna();

    // Closing by "O&K" or by the close box: the window hides, having put the colour of
    // `custom` into imp.ColoreTavolo, rebuilt m.Suono from the sound files and noted whether
    // the deck style differs from the engine's TipoCarte; then onChiudi runs, to carry the
    // rest to the engine and the table and to enable the table again.
    std::function<void()> onChiudi;
    // Whether the deck style chosen at the last close differs from the one the engine had,
    // so the cards in view need new pictures.
    bool stileCambiato() const { return stileCambiato_; }

    // Paints the table at once (a click on `custom`, a double click on a swatch). imp.ColoreTavolo
    // has already been set.
    std::function<void(std::int32_t)> coloraTavolo;

    // The controls, named as the game names them.
    QRadioButton* carte(int i) const { return carte_[i]; }
    QCheckBox* raggruppa() const { return raggruppa_; }
    QCheckBox* val_cre() const { return valCre_; }
    QCheckBox* val_dec() const { return valDec_; }
    QScrollBar* velocita() const { return velocita_; }
    QScrollBar* pausa() const { return pausa_; }
    QLineEdit* Nome(int s) const { return nome_[s]; }
    QFrame* custom() const;
    QFrame* colore(int i) const;
    QScrollBar* red() const { return red_; }
    QScrollBar* green() const { return green_; }
    QScrollBar* blue() const { return blue_; }
    QLabel* red_num() const { return redNum_; }
    QLabel* green_num() const { return greenNum_; }
    QLabel* blue_num() const { return blueNum_; }
    QListWidget* List1() const { return list1_; }
    QComboBox* Drive1() const { return drive1_; }
    QListWidget* Dir1() const { return dir1_; }
    QListWidget* File1() const { return file1_; }
    QLineEdit* Text1() const { return text1_; }
    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }
    QPushButton* Command3() const { return command3_; }
    QPushButton* Command5() const { return command5_; }

    // The folder that Dir1 shows.
    QString cartellaDir1() const { return cartella_; }
    // Moves Dir1 (and File1 with it) to a folder; false, and nothing moves, when it cannot be read.
    bool vaiACartella(const QString& cartella);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void costruisciCarte(QWidget* pagina);
    void costruisciNomi(QWidget* pagina);
    void costruisciTavolo(QWidget* pagina);
    void costruisciSuoni(QWidget* pagina);

    void coloreCambiato();
    void cliccaCampione(int i);
    void applicaAlTavolo(std::int32_t colore);

    void spuntaDiSistema(int k, std::int32_t flag);
    void spuntaCambiata(QListWidgetItem* item);
    void rigaScelta(int k);
    void fileScelto(QListWidgetItem* item);
    void combinazionePredefinita();
    void unitaScelta(int indice);
    void riempiUnita();
    void selezionaUnitaDi(const QString& cartella);
    void riempiDir1();
    void riempiFile1();
    void chiudi();

    Impostazioni& imp_;
    Modulo& m_;
    Suonatore& suonatore_;
    Dialoghi& dialoghi_;
    std::string cartellaProgramma_;

    QStackedWidget* pagine_ = nullptr;
    Vettore<QRadioButton*, 1, 3> carte_{};
    QCheckBox* raggruppa_ = nullptr;
    QCheckBox* valCre_ = nullptr;
    QCheckBox* valDec_ = nullptr;
    QScrollBar* velocita_ = nullptr;
    QScrollBar* pausa_ = nullptr;
    Vettore<QLineEdit*, 1, 4> nome_{};
    Vettore<QValidator*, 1, 4> validatori_{};
    Campione* custom_ = nullptr;
    Vettore<Campione*, 0, 15> colore_{};
    QScrollBar* red_ = nullptr;
    QScrollBar* green_ = nullptr;
    QScrollBar* blue_ = nullptr;
    QLabel* redNum_ = nullptr;
    QLabel* greenNum_ = nullptr;
    QLabel* blueNum_ = nullptr;
    QListWidget* list1_ = nullptr;
    QComboBox* drive1_ = nullptr;
    QListWidget* dir1_ = nullptr;
    QListWidget* file1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* command5_ = nullptr;

    // Ticks as last shown, to tell the user's ticks from the item's other changes.
    Vettore<bool, 0, 6> spuntato_{};
    bool sistema_ = false;   // the window itself is changing ticks or lists
    QString cartella_;       // the folder Dir1 shows; empty until the window first shows
    QHash<QString, QString> cartellaDiUnita_; // last folder shown on each volume
    bool stileCambiato_ = false;
};

// Makes `box` a name box like those of the options window: at most eight typed characters
// and none that the settings file cannot hold; a longer name put there by MettiNome stays
// whole and can be shortened, but typing does not make it longer.
void PreparaBoxNome(QLineEdit* box);
// Puts a name read from the settings file into a box prepared by PreparaBoxNome, whole.
void MettiNome(QLineEdit* box, const QString& nome);
