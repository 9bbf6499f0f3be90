// SPDX-License-Identifier: MIT
#include "ripresa.h"

#include "partita.h"

// Copies the hand's and the game's state, the sheet's cells, name colours and caption, and the
// random generator, field by field; the players, the option values, the sounds and the sheet's
// names stay those of the target.
void CopiaPartita(const Modulo& da, Modulo& a) {
    a.Mani = da.Mani;
    a.ContaSemi = da.ContaSemi;
    a.CartaVincente = da.CartaVincente;
    a.Vincente = da.Vincente;
    a.ChiApre = da.ChiApre;
    a.DiTurno = da.DiTurno;
    a.Posizione = da.Posizione;
    a.Indice = da.Indice;
    a.CarteInTavola = da.CarteInTavola;
    a.UltimaPresa = da.UltimaPresa;
    a.TerziInTavola = da.TerziInTavola;
    a.PreseFatte = da.PreseFatte;
    a.TerziPresi = da.TerziPresi;
    a.PrimoDiMano = da.PrimoDiMano;
    a.Esclusa = da.Esclusa;
    a.Sequenza = da.Sequenza;
    a.NumeroGiocate = da.NumeroGiocate;
    a.Distribuzione = da.Distribuzione;
    a.Punti = da.Punti;
    a.NumeroMano = da.NumeroMano;
    a.Primi = da.Primi;
    a.NumeroPrimi = da.NumeroPrimi;
    a.FinePartita = da.FinePartita;
    a.HaiVinto = da.HaiVinto;
    a.PostoTop10 = da.PostoTop10;
    a.Occupato = da.Occupato;
    a.SoloVisione = da.SoloVisione;
    a.StatisticheDaMenu = da.StatisticheDaMenu;
    a.ManoDaCompattare = da.ManoDaCompattare;
    a.CartaRifiutata = da.CartaRifiutata;
    a.PresaDaRaccogliere = da.PresaDaRaccogliere;
    // The names on the sheet are the run's own.
    a.Tabella.gioc = da.Tabella.gioc;
    a.Tabella.coloreNomi = da.Tabella.coloreNomi;
    a.Tabella.caption = da.Tabella.caption;
    // The generator's state travels with the game, so the next deal draws exactly where the saved
    // game would have.
    a.caso = da.caso;
}

// Returns nothing for a finished game, for a trick count outside 0..10, or while the table is busy
// with no refused card pending.
std::optional<PartitaSalvata> FotografaPartita(const Modulo& m, const VistaTavolo& v) {
    if (m.FinePartita || m.PreseFatte < 0 || m.PreseFatte > 10) return std::nullopt;
    PartitaSalvata p;
    CopiaPartita(m, p.m);
    p.mano = v.mano;
    Modulo& k = p.m;
    // Windows opened over the table are not part of the game.
    k.SoloVisione = false;
    k.StatisticheDaMenu = false;
    // The snapshot is taken during the end-of-trick pause. Occupato stays set because the resume
    // goes through GiocaComputer or ContaPunti, as the pause's tick would.
    if (m.PresaDaRaccogliere) {
        // The pause ends here: the trick is collected as the pause's tick would do it.
        for (int n = 1; n <= 4; ++n)
            k.UltimaPresa[n] = static_cast<std::int16_t>(k.CarteInTavola[n]);
        k.ChiApre = k.Vincente;
        k.PresaDaRaccogliere = false;
        k.Occupato = true;
        p.punto = PuntoRipresa::Computer;
        p.stato = RigaStato::Vuota;
    } else if (m.PreseFatte == 10) {
        // Scored: the score sheet is up and waits for its OK.
        k.Occupato = true;
        p.punto = PuntoRipresa::Tabella;
        p.stato = RigaStato::Vuota;
    } else if (!m.Occupato || m.CartaRifiutata != 0) {
        // A refused card's flash is over; the must-follow message stays, as it does on
        // the table until the human plays.
        k.CartaRifiutata = 0;
        k.Occupato = false;
        p.punto = PuntoRipresa::Giocatore;
        p.stato = v.stato;
        // A pending hint is resolved now: the first unplayed card of the led suit is raised, the
        // same card TickTimer3 would choose.
        if (v.suggerimentoInAttesa) {
            for (int i = 1; i <= 10; ++i) {
                if (!k.Mani[i].giocata && k.Mani[i].seme == k.CartaVincente.seme) {
                    p.mano.sollevata[i] = true;
                    break;
                }
            }
        }
    } else {
        return std::nullopt;
    }
    // Raised cards are kept only when the game resumes on the human's turn.
    if (p.punto != PuntoRipresa::Giocatore) p.mano.sollevata.fill(false);
    return p;
}

// Rebuilds the status line from its kind; the must-follow text names the led suit of the current
// trick, and Vuota gives an empty line.
std::string TestoStato(const Modulo& m, RigaStato r) {
    switch (r) {
    case RigaStato::Istruzioni:
        return Testi::Istruzioni;
    case RigaStato::RispondiSeme:
        return std::string(Testi::RispondiSeme) + m.NomiSemi[m.CartaVincente.seme];
    case RigaStato::Vuota:
        break;
    }
    return {};
}

// Picks the resume step from p.punto. Computer finishes the collected trick: after the tenth it
// scores the hand, otherwise the seats before the human play. Tabella reopens the sheet as
// ContaPunti left it, without scoring again.
void ProseguiPartita(Modulo& m, Schermo& s, const PartitaSalvata& p) {
    switch (p.punto) {
    case PuntoRipresa::Giocatore:
        s.AbilitaUltimaMano(m.PreseFatte != 0);
        s.Stato(TestoStato(m, p.stato));
        m.Occupato = false;
        return;
    case PuntoRipresa::Computer:
        s.AbilitaUltimaMano(false);
        s.Stato("");
        m.Occupato = true;
        if (m.PreseFatte == 10)
            ContaPunti(m, s);
        else
            GiocaComputer(m, s);
        return;
    case PuntoRipresa::Tabella:
        s.AbilitaUltimaMano(false);
        s.Stato(Testi::Situazione);
        m.Occupato = true;
        s.AggiornaTabella();
        s.MostraEtichette(false);
        s.AbilitaTavolo(false);
        s.MostraTabella();
        return;
    }
}
