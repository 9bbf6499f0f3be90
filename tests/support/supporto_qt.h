// SPDX-License-Identifier: MIT
// Helpers for tests of real windows: scripted message boxes and a movement pacer that only
// records where the moving card was at each painted position.
#pragma once

#include "finestre.h"
#include "ritmo.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

class DialoghiFinti : public Dialoghi {
public:
    struct Domanda {
        QString testo, titolo;
        Icona icona;
        bool siNo;
        Risposta predefinita;
    };
    std::vector<Domanda> domande;
    std::deque<Risposta> risposte; // answers in order; Ok or the default when empty
    // Runs while the box is up, before it is answered (a real box runs the event loop).
    std::function<void()> durante;

    Risposta chiedi(QWidget*, const QString& testo, const QString& titolo, Icona icona, bool siNo,
                    Risposta predefinita) override {
        domande.push_back({testo, titolo, icona, siNo, predefinita});
        if (durante) durante();
        if (risposte.empty()) return siNo ? predefinita : Risposta::Ok;
        const Risposta r = risposte.front();
        risposte.pop_front();
        return r;
    }
};

class RitmoContato : public Ritmo {
public:
    int posizioni = 0;
    std::function<void()> aOgniPosizione;
    void attendi() override {
        ++posizioni;
        if (aOgniPosizione) aOgniPosizione();
    }
};
