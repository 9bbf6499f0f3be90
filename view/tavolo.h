// SPDX-License-Identifier: MIT
// The table window: the green table with the four seats, the hand, the trick, the status
// line, the menus and the three timers of the trick flow. It is the engine's screen.
#pragma once

#include "accessibile.h"
#include "descrizionetavolo.h"
#include "finestre.h"
#include "geometria.h"
#include "modulo.h"
#include "ripresa.h"
#include "ritmo.h"
#include "schermo.h"
#include "superficie.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>
#include <string_view>

class QAction;
class QFrame;
class QLabel;
class QPushButton;

// What the table asks of the other windows and of the program. Unset entries do nothing.
struct Collegamenti {
    std::function<void()> aggiornaTabella;
    std::function<void()> mostraTabella;
    std::function<void()> nascondiTabella;
    std::function<void(bool)> abilitaTabella;
    std::function<void()> aggiornaTop10;
    std::function<void()> aggiornaPercentuali;
    std::function<void()> mostraStatistiche;
    std::function<void(std::string_view)> suona;
    // Options page 1 cards, 2 names, 3 table colour, 4 sounds.
    std::function<void(int)> apriOpzioni;
    std::function<void()> apriRegole;
    std::function<void()> apriStatistiche;
    // "Esci" and closing the window: save the settings, then end.
    std::function<void()> esci;
    // "Avversari esperti" checked or unchecked.
    std::function<void(bool)> avversariEsperti;
    // "Suggerimento": the hand card (1..10) the expert would play now.
    std::function<int()> suggerimento;
};

class Tavolo : public QMainWindow, public Schermo {
    Q_OBJECT
public:
    Tavolo(Modulo& m, Dialoghi& dialoghi, Ritmo& ritmo, QWidget* parent = nullptr);
    ~Tavolo() override;

    Collegamenti collegamenti;

    // The controls, by their index as the game numbers them.
    int carta(int k) const { return carta_[k]; }
    int cornice(int k) const { return cornice_[k]; }
    int tavola(int n) const { return tavola_[n]; }
    int corntavola(int n) const { return corntavola_[n]; }
    int last(int n) const { return last_[n]; }
    int lastcornice(int n) const { return lastcornice_[n]; }
    int etichetta(int s) const { return label_[s]; }
    Superficie* superficie() const { return superficie_; }
    QLabel* panel1() const { return panel1_; }
    QPushButton* continua() const { return continua_; }
    QTimer& timer(int n) { return n == 1 ? timer1_ : n == 2 ? timer2_ : timer3_; }
    // Menu items: "Partita" 1, 2, 3, 5, 6, 7, 8; "Opzioni" 1..4; "Informazioni" 1, 2.
    QAction* menuPartita(int i) const { return menuPartita_[i]; }
    QAction* menuOpzioni(int i) const { return menuOpzioni_[i]; }
    QAction* menuInfo(int i) const { return menuInfo_[i]; }
    // "Avversari esperti", the checkable item at the end of "Opzioni".
    QAction* menuEsperti() const { return menuEsperti_; }

    void impostaNomi(const Vettore<std::string, 1, 4>& nomi);
    void setColoreTavolo(std::int32_t valore);
    // Re-pictures the cards shown face up after a change of deck style.
    void ridisegnaCarte();
    // The deck style in force (1..3).
    int stile() const;

    // What a kept game needs of the table as the program ends, and the table laid out
    // again as it was from a kept game (already copied into the game state).
    VistaTavolo vista() const;
    void ridisponi(const PartitaSalvata& p);

    // Menu commands, also reachable from tests.
    void comandoNuovaPartita();
    void comandoPunteggio();
    void comandoUltimaMano();
    void comandoContinua();
    void comandoSuggerimento();
    void CompattaMano();
    // The table takes the focus (on "Continua" while the last trick is in view).
    void prendiFuoco();
    // The milliseconds the end-of-trick pause still has to run, whether it is running or held
    // while a window covers the table; -1 when no pause is pending.
    int pausaRestante() const;
    // The pause is pending but held: a window covers the table.
    bool pausaTrattenuta() const { return pausaFerma_ >= 0; }
    // A window covers the table: it is disabled, or the new-game question is up.
    bool coperto() const;
    // The hand card the keyboard's focus mark is on (0 none); the mark shows only once
    // the keyboard has been used.
    int cartaFocalizzata() const { return fuoco_; }

    // Engine's screen.
    void MostraMano() override;
    void MuoviCarta() override;
    void Raccogli() override;
    void MostraRifiuto(int indice) override;
    void FineRifiuto(int indice) override;
    void SollevaCarta(int indice) override;
    void Stato(std::string_view testo) override;
    void AvviaTimer(int n) override;
    void FermaTimer(int n) override;
    void Suona(std::string_view percorso) override;
    void AbilitaUltimaMano(bool abilitata) override;
    void TurnoUmano(bool attesa) override;
    void AbilitaTavolo(bool abilitato) override;
    void MostraEtichette(bool visibili) override;
    void AggiornaTabella() override;
    void MostraTabella() override;
    void NascondiTabella() override;
    void AbilitaTabella(bool abilitata) override;
    void AggiornaTop10() override;
    void AggiornaPercentuali() override;
    void MostraStatistiche() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void costruisciElementi();
    void costruisciMenu();
    void muovi(int id, Geometria::Punto a, Geometria::Punto b);
    void sposta(int id, double x, double y);
    void premuto(int id, int pulsante);
    void rilasciato(int id, int pulsante);
    void tasto(int tasto, bool premuto, bool ripetuto);
    void mostraIntera(int k);
    void ricomponi(int k);
    void mettiSegno(int k);
    void vistaUltima(bool aperta);
    void ridisegna();
    void aggiornaPausa();

    Modulo& m_;
    Dialoghi& dialoghi_;
    Ritmo& ritmo_;
    Superficie* superficie_ = nullptr;
    QFrame* frame1_ = nullptr;
    LineaStato* panel1_ = nullptr;
    QPushButton* continua_ = nullptr;
    QTimer timer1_, timer2_, timer3_;
    Vettore<int, 1, 40> carta_{};
    Vettore<int, 1, 10> cornice_{};
    Vettore<int, 1, 4> tavola_{}, corntavola_{}, last_{}, lastcornice_{}, label_{};
    Vettore<QAction*, 1, 8> menuPartita_{};
    Vettore<QAction*, 1, 4> menuOpzioni_{};
    Vettore<QAction*, 1, 2> menuInfo_{};
    QAction* menuEsperti_ = nullptr;
    int suggerita_ = 0; // the hand card lifted by "Suggerimento", 0 none
    bool vistaUltima_ = false;
    bool domandaAperta_ = false;
    int pausaFerma_ = -1;
    int fuoco_ = 0;
    int interaDaTastiera_ = 0;
    // What a screen reader is told of the table.
    std::unique_ptr<DescrizioneTavolo> descrizione_;
};
