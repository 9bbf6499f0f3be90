// SPDX-License-Identifier: MIT
// The statistics window `Statistiche`: the top ten of the human's winning games and each
// seat's share of the games won, as a percentage and a hatched bar.
#pragma once

#include "modulo.h"
#include "top10.h"
#include "vettore.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <string>

class QGroupBox;
class QLabel;
class QPushButton;

// A bar of the games won: a filled rectangle under a grey diagonal cross hatch. Its top
// edge stays put and it grows downwards.
class Barra : public QWidget {
    Q_OBJECT

public:
    Barra(const QColor& riempimento, QWidget* parent);
    QColor riempimento() const { return riempimento_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor riempimento_;
};

class Statistiche : public QWidget {
    Q_OBJECT

public:
    // Reads Punti, PartiteVinte and StatisticheDaMenu of `m`, and sets PostoTop10 and
    // HaiVinto, as the game needs.
    explicit Statistiche(Modulo& m, QWidget* parent = nullptr);

    // At the end of a game won by the human: enters Punti[1..4] under `nome` (the name in
    // the options window) when it is good enough, highlights the new row and centres the
    // window without showing it. Sets and returns PostoTop10 (11: not entered).
    int AggiornaTop10(const std::string& nome);
    // Refreshes the four percentages and bars from PartiteVinte; with no game won yet
    // nothing changes.
    void AggiornaPercentuali();

    // Centres the window on the screen and shows it. From the menu the caller sets
    // StatisticheDaMenu and disables the table first; at the end of a game it disables the
    // score sheet first.
    void mostra();

    // The ten rows as the settings file stores them.
    Classifica righe() const { return classifica_; }
    void impostaRighe(const Classifica& righe);

    // Closing (O&K, Enter or the close box) hides the window and then hands the focus
    // back: to the table when it was opened from the menu (StatisticheDaMenu is cleared),
    // otherwise to the score sheet beneath it (the new row loses its highlight and
    // HaiVinto is cleared). Each handler should enable its window and give it the focus.
    std::function<void()> onTornaAlTavolo;
    std::function<void()> onTornaAllaTabella;

    // Row i = 1..10 of the top ten.
    QLabel* nome(int i) const { return nome_[i]; }
    QLabel* punteggio(int i) const { return punteggio_[i]; }
    QLabel* puntialtri(int i) const { return puntialtri_[i]; }
    bool evidenziata(int i) const;
    // Seat s = 1..4: Label1..Label4 and Shape1..Shape4.
    QLabel* percentuale(int s) const { return percentuale_[s]; }
    Barra* barra(int s) const { return barra_[s]; }
    QPushButton* command1() const { return command1_; }
    // The seats' names, which screen readers hear with the shares of games won.
    void impostaNomi(const Vettore<std::string, 1, 4>& nomi) { nomi_ = nomi; }
    const std::string& nomeSeggio(int s) const { return nomi_[s]; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void chiudi();
    void mostraRiga(int i);
    void evidenzia(int i, bool si);

    Modulo& m_;
    Classifica classifica_;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    Vettore<QLabel*, 1, 10> nome_{};
    Vettore<QLabel*, 1, 10> punteggio_{};
    Vettore<QLabel*, 1, 10> puntialtri_{};
    Vettore<QLabel*, 1, 4> percentuale_{};
    Vettore<Barra*, 1, 4> barra_{};
    QPushButton* command1_ = nullptr;
    Vettore<std::string, 1, 4> nomi_{};
};
