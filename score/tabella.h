// SPDX-License-Identifier: MIT
// The score sheet `Tabella`: the four names, sixteen rows of running totals and "O&K".
// It only shows a Foglio; what goes into the cells is the scoring's business.
#pragma once

#include "modulo.h"
#include "vettore.h"

#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;

class Tabella : public QWidget {
    Q_OBJECT

public:
    explicit Tabella(QWidget* parent = nullptr);

    // Redraws names, cells and caption from the sheet (AggiornaTabella).
    void aggiorna(const Foglio& foglio);
    // Centres the window on the screen and shows it (MostraTabella).
    void mostra();
    void mostra(const Foglio& foglio);
    void nascondi();
    // AbilitaTabella: enabling again also brings the window forward and gives it the focus.
    void abilita(bool abilitata);

    // The OK of the sheet: "O&K", Enter and the close box all run it. The handler decides
    // everything, hiding the window included.
    std::function<void()> onOk;

    QLabel* nome(int seggio) const { return nome_[seggio]; }
    // Rows 1..16; row 0 of the sheet is never shown.
    QLabel* gioc(int seggio, int riga) const { return gioc_[seggio][riga]; }
    QPushButton* command1() const { return command1_; }
    // The sheet as last shown.
    const Foglio& foglio() const { return foglio_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ok();

    QFrame* frame_ = nullptr;
    Vettore<QLabel*, 1, 4> nome_{};
    Vettore<Vettore<QLabel*, 1, 16>, 1, 4> gioc_{};
    QPushButton* command1_ = nullptr;
    Foglio foglio_;
};
