// SPDX-License-Identifier: MIT
// A game interrupted by the end of the program, and taken up again at the next start.
//
// A game is kept only at a point where nothing is on its way:
// - Giocatore: the game waits for the human's card. A refused card that is still flashing
//   counts as shown again; a hint that has not lifted its card yet counts as lifted.
// - Computer: a trick has been collected and the next step is the computer seats' cards
//   of the next trick (or the scoring, after the tenth trick). A trick still in its
//   end-of-trick pause is kept this way: complete and collected.
// - Tabella: the hand has been scored and the score sheet waits for its OK.
// A game that is over is never kept.
#pragma once

#include "modulo.h"
#include "schermo.h"

#include <optional>

enum class PuntoRipresa { Giocatore = 0, Computer = 1, Tabella = 2 };

// What the status line holds at the human's turn.
enum class RigaStato { Vuota = 0, Istruzioni = 1, RispondiSeme = 2 };

// What the table shows beyond the game's own variables: where each card of the human's
// hand lies (twice its slot, since a closed-up hand sits on half slots; 2..30) and whether
// the hint lifted it.
struct ManoVista {
    Vettore<int, 1, 10> postoDoppio{{2, 4, 6, 8, 10, 12, 14, 16, 18, 20}};
    Vettore<bool, 1, 10> sollevata{};
    friend bool operator==(const ManoVista&, const ManoVista&) = default;
};

struct PartitaSalvata {
    // Only the game's own variables are meaningful here (see CopiaPartita); options, names
    // and sounds come from the settings of the run that resumes.
    Modulo m;
    PuntoRipresa punto = PuntoRipresa::Giocatore;
    RigaStato stato = RigaStato::Istruzioni;
    ManoVista mano;
};

// The table as the program ends: the hand's places, whether the hint is still to come,
// and the status line.
struct VistaTavolo {
    ManoVista mano;
    bool suggerimentoInAttesa = false;
    RigaStato stato = RigaStato::Vuota;
};

// The game as it will be taken up, or nothing when there is no game worth keeping (it is
// over, or the program is not at one of the points above).
std::optional<PartitaSalvata> FotografaPartita(const Modulo& m, const VistaTavolo& v);

// Copies the variables of a game in progress (hands, trick, hand, score sheet, the deal's
// random source) from one state to another, leaving options, names and sounds alone.
void CopiaPartita(const Modulo& da, Modulo& a);

// Takes the game up from its point, once the table shows it: the computer seats play,
// the hand is scored, or the game waits for the human's card or the score sheet's OK.
void ProseguiPartita(Modulo& m, Schermo& s, const PartitaSalvata& p);

// The status line's text for a kept state.
std::string TestoStato(const Modulo& m, RigaStato r);
