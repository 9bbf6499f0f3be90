// SPDX-License-Identifier: MIT
// A fresh game state with the classic computer player at seats 2..4, the suit names, every
// sound switched on and sound paths named after their slot ("s0".."s6"), plus a recording
// screen.
#pragma once

#include "giocatori.h"
#include "modulo.h"
#include "partita.h"
#include "schermofinto.h"

#include <gtest/gtest.h>

// The classic computer player at seats 2..4, the suit names, every sound on with its slot's
// path, the default sort, speed and pause.
inline void PreparaModulo(Modulo& m) {
    // It keeps no state of its own, so one serves every seat of every game.
    static GiocatoreClassico classico;
    for (int k = 2; k <= 4; ++k) m.Giocatori[k] = &classico;
    RiempiNomiSemi(m);
    for (int k = 0; k <= 6; ++k) {
        m.SuonoAttivo[k] = -1;
        m.Suono[k] = "s" + std::to_string(k);
    }
    m.Raggruppa = 1;
    m.ValDec = 1;
    ImpostaVelocita(m, 7);
    ImpostaPausa(m, 7);
}

class Fissaggio : public ::testing::Test {
protected:
    Modulo m;
    SchermoFinto s{m};

    void SetUp() override {
        PreparaModulo(m);
        m.caso.Semina(1);
    }
};
