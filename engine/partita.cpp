// SPDX-License-Identifier: MIT
#include "partita.h"

#include <limits>
#include <stdexcept>
#include <string>

void SuonaSlot(const Modulo& m, Schermo& s, int slot) {
    if (m.SuonoAttivo[slot] != 0) s.Suona(m.Suono[slot]);
}

// --- Dealing ----------------------------------------------------------------------------

namespace {

// Clears the counters of a hand before cards go into it.
void PreparaMano(Modulo& m) {
    m.PostoTop10 = 11;
    m.Esclusa.fill(false);
    for (int k = 0; k < 40; ++k) m.Mazzo[k] = k;
    for (int s = 1; s <= 4; ++s) {
        for (int x = 0; x < 4; ++x) m.ContaSemi[x][s] = 0;
        m.TerziPresi[s] = 0;
    }
    m.TerziInTavola = 0;
    m.NumeroGiocate = 0;
    m.Sequenza.fill(0); // nothing of the last hand's order stays behind
    for (int s = 1; s <= 4; ++s)
        if (m.ProssimiGiocatori[s] != nullptr) m.Giocatori[s] = m.ProssimiGiocatori[s];
}

void MettiCarta(Modulo& m, int i, int codice) {
    m.Mani[i] = CartaDi(codice);
    m.Distribuzione[i] = static_cast<std::int8_t>(codice);
    ++m.ContaSemi[m.Mani[i].seme][SeggioDi(i)];
}

} // namespace

void DistribuisciCarte(Modulo& m) {
    PreparaMano(m);
    if (m.caso.daOrologio) m.caso.SeminaDaOrologio();
    for (int i = 1; i <= 40; ++i) {
        const float r = m.caso.Prossimo();
        // A position among the 41 - i codes still in the deck.
        const int p = static_cast<int>(static_cast<float>(41 - i) * r);
        MettiCarta(m, i, m.Mazzo[p]);
        for (int k = p; k <= 39 - i; ++k) m.Mazzo[k] = m.Mazzo[k + 1];
    }
}

void DistribuisciMazzo(Modulo& m, const std::array<int, 40>& codici) {
    PreparaMano(m);
    for (int i = 1; i <= 40; ++i) MettiCarta(m, i, codici[static_cast<std::size_t>(i - 1)]);
}

// --- New game, next hand ------------------------------------------------------------------

namespace {

void AzzeraPartita(Modulo& m, Schermo& s) {
    Foglio& f = m.Tabella;
    for (int col = 1; col <= 4; ++col) {
        for (int r = 1; r <= 16; ++r) f.gioc[col][r] = Cella{};
        f.coloreNomi[col] = Colore::Nero;
        m.Punti[col] = 0;
    }
    f.caption = Testi::Punteggio;
    s.AggiornaTabella();
    m.FinePartita = false;
    m.SoloVisione = false;
    m.StatisticheDaMenu = false;
    m.HaiVinto = false;
    m.PreseFatte = 0;
    m.NumeroMano = 0;
}

// The first trick of a hand: the leader's seat starts it, the computer seats before the
// human play.
void IniziaMano(Modulo& m, Schermo& s) {
    m.DiTurno = m.PrimoDiMano;
    m.ChiApre = m.PrimoDiMano;
    GiocaComputer(m, s);
}

} // namespace

void NuovaPartita(Modulo& m, Schermo& s) {
    AzzeraPartita(m, s);
    DistribuisciCarte(m);
    MostraMano(m, s);
    // Drawn after the deal, from the same generator: each seat leads with the same chance.
    m.PrimoDiMano = static_cast<int>(m.caso.Prossimo() * 4.0F) + 1;
    // The new-game command collects the table towards Vincente even before any card has
    // been played, so Vincente must name a seat from the very start.
    if (m.PrimoDiMano == 1) m.Vincente = 1;
    IniziaMano(m, s);
}

void NuovaPartitaConMazzo(Modulo& m, Schermo& s, const std::array<int, 40>& codici,
                          int primoDiMano) {
    AzzeraPartita(m, s);
    DistribuisciMazzo(m, codici);
    MostraMano(m, s);
    m.PrimoDiMano = primoDiMano;
    if (m.PrimoDiMano == 1) m.Vincente = 1;
    IniziaMano(m, s);
}

void OkTabella(Modulo& m, Schermo& s) {
    // The sheet goes before the table takes the focus back, or a window manager may hand the
    // focus elsewhere as the sheet disappears.
    s.NascondiTabella();
    s.AbilitaTavolo(true);
    if (m.SoloVisione) {
        // Only looked at from the menu: the hand goes on where it was.
        m.SoloVisione = false;
        return;
    }
    s.Stato("");
    s.MostraEtichette(true);
    if (m.FinePartita) {
        NuovaPartita(m, s);
        return;
    }
    DistribuisciCarte(m);
    MostraMano(m, s);
    m.PreseFatte = 0;
    m.PrimoDiMano = Prossimo(m.PrimoDiMano);
    IniziaMano(m, s);
}

namespace {

// Moves the cards on the table to Vincente's pile; the taker leads the next trick.
void Raccogli(Modulo& m, Schermo& s) {
    for (int n = 4; n >= 1; --n) m.UltimaPresa[n] = static_cast<std::int16_t>(m.CarteInTavola[n]);
    s.Raccogli();
    m.ChiApre = m.Vincente;
}

} // namespace

void NuovaPartitaDaMenu(Modulo& m, Schermo& s) {
    // A pause, a flash or a hint still pending belongs to the game being abandoned: none of
    // them may touch the cards of the new deal.
    s.FermaTimer(1);
    s.FermaTimer(2);
    s.FermaTimer(3);
    s.TurnoUmano(false);
    if (m.CartaRifiutata != 0) {
        s.FineRifiuto(m.CartaRifiutata);
        m.CartaRifiutata = 0;
    }
    m.PresaDaRaccogliere = false;
    Raccogli(m, s);
    m.FinePartita = true;
    OkTabella(m, s);
    s.AbilitaUltimaMano(false);
}

// --- Tricks -------------------------------------------------------------------------------

namespace {

// Plays card Indice of seat DiTurno at place Posizione; CartaVincente and Vincente are
// already up to date for it.
void GiocaCarta(Modulo& m, Schermo& s) {
    DatiCarta& c = m.Mani[m.Indice];
    c.giocata = true;
    m.CarteInTavola[m.Posizione] = m.Indice;
    m.Sequenza[++m.NumeroGiocate] = static_cast<std::int8_t>(m.Indice);
    // An ace that does not lead the trick at the moment it lands: thrown on another suit,
    // or played under a higher card of its own suit.
    if (c.valore == 7 && m.DiTurno != m.Vincente) SuonaSlot(m, s, Slot::ScaricaAsso);
    s.MuoviCarta();
    --m.ContaSemi[c.seme][m.DiTurno];
    m.TerziInTavola += c.terzi;
}

void GiocaSeggio(Modulo& m, Schermo& s, int modo) {
    Giocatore* giocatore = m.Giocatori[m.DiTurno];
    if (giocatore == nullptr)
        throw std::logic_error("seat " + std::to_string(m.DiTurno) + " has no player");
    m.Indice = BaseDi(m.DiTurno);
    giocatore->Scegli(m, modo);
    GiocaCarta(m, s);
    m.DiTurno = Prossimo(m.DiTurno);
}

} // namespace

void PrendiComando(Modulo& m, int modo) {
    const DatiCarta& c = m.Mani[m.Indice];
    if (modo == Apertura || (modo == Risposta && c.valore > m.CartaVincente.valore)) {
        m.CartaVincente = c;
        m.Vincente = m.DiTurno;
    }
}

int ModoPer(const Modulo& m) {
    if (m.Posizione == 1) return Apertura;
    return m.ContaSemi[m.CartaVincente.seme][m.DiTurno] != 0 ? Risposta : Scarto;
}

void GiocaComputer(Modulo& m, Schermo& s) {
    // Seats before the human: none when the human leads, three when seat 2 leads.
    const int n = (5 - m.DiTurno) % 4;
    for (m.Posizione = 1; m.Posizione <= n; ++m.Posizione) GiocaSeggio(m, s, ModoPer(m));
    // Now DiTurno is 1 and Posizione the human's place in the trick.
    if (m.ContaSemi[m.CartaVincente.seme][1] == 1 && n != 0 && m.PreseFatte != 9) {
        // Exactly one card may follow the suit a computer seat led: hint it. Not in the
        // tenth trick, where only one card is left anyway.
        s.AvviaTimer(3);
    }
    if (m.PreseFatte != 0) s.AbilitaUltimaMano(true);
    s.Stato(Testi::Istruzioni);
    m.Occupato = false;
    s.TurnoUmano(true);
}

bool PuoGiocare(const Modulo& m, int k) {
    if (k < 1 || k > 10 || m.Mani[k].giocata) return false;
    if (m.Posizione == 1) return true;
    const int led = m.CartaVincente.seme;
    return m.ContaSemi[led][1] == 0 || m.Mani[k].seme == led;
}

namespace {

void SemeObbligato(Modulo& m, Schermo& s) {
    SuonaSlot(m, s, Slot::GiocoVietato);
    m.CartaRifiutata = m.Indice;
    s.MostraRifiuto(m.Indice);
    s.Stato(std::string(Testi::RispondiSeme) + m.NomiSemi[m.CartaVincente.seme]);
    s.AvviaTimer(2);
}

} // namespace

void ClickSinistro(Modulo& m, Schermo& s, int k) {
    if (m.Occupato) return;
    // A played card's picture is hidden and cannot be clicked; keep it so here too.
    if (k < 1 || k > 10 || m.Mani[k].giocata) return;
    m.Occupato = true;
    m.Indice = k;
    const DatiCarta& c = m.Mani[k];
    if (m.Posizione == 1) {
        m.CartaVincente = c;
        m.Vincente = 1;
    } else if (m.ContaSemi[m.CartaVincente.seme][1] != 0) {
        if (c.seme != m.CartaVincente.seme) {
            SemeObbligato(m, s);
            return;
        }
        // Strictly higher: the forty cards all differ, so there is never a tie.
        if (c.valore > m.CartaVincente.valore) {
            m.CartaVincente = c;
            m.Vincente = 1;
        }
    }
    // Void in the led suit: any card goes, and it never takes the lead.
    s.TurnoUmano(false);
    s.AbilitaUltimaMano(false);
    s.Stato("");
    m.ManoDaCompattare = true;
    m.DiTurno = 1;
    GiocaCarta(m, s);
    if (m.Posizione < 4) {
        m.DiTurno = 2;
        while (m.Posizione < 4) {
            ++m.Posizione;
            GiocaSeggio(m, s, ModoPer(m));
        }
    }
    // Close the trick; Occupato stays set until the human's next turn.
    m.DiTurno = m.Vincente;
    m.TerziPresi[m.Vincente] += m.TerziInTavola;
    m.TerziInTavola = 0;
    ++m.PreseFatte;
    m.PresaDaRaccogliere = true;
    s.AvviaTimer(1);
}

void TickTimer1(Modulo& m, Schermo& s) {
    s.FermaTimer(1);
    m.PresaDaRaccogliere = false;
    Raccogli(m, s);
    if (m.PreseFatte == 10)
        ContaPunti(m, s);
    else
        GiocaComputer(m, s);
}

void TickTimer2(Modulo& m, Schermo& s) {
    s.FermaTimer(2);
    if (m.CartaRifiutata != 0) s.FineRifiuto(m.CartaRifiutata);
    m.CartaRifiutata = 0;
    m.Occupato = false;
}

void TickTimer3(Modulo& m, Schermo& s) {
    s.FermaTimer(3);
    for (int i = 1; i <= 10; ++i) {
        if (!m.Mani[i].giocata && m.Mani[i].seme == m.CartaVincente.seme) {
            s.SollevaCarta(i);
            break;
        }
    }
}

// --- Scoring ------------------------------------------------------------------------------

void ContaPunti(Modulo& m, Schermo& s) {
    Foglio& f = m.Tabella;
    // The sheet may already be up, opened from the menu just to look during the last pause.
    // From now on it shows this hand's result, and its OK must go on to the next hand rather
    // than only close, or the game would be left waiting for nothing.
    m.SoloVisione = false;
    s.Stato(Testi::Situazione);
    for (int col = 1; col <= 4; ++col) {
        f.coloreNomi[col] = Colore::Nero;
        for (int r = 1; r <= m.NumeroMano; ++r) f.gioc[col][r].colore = Colore::Nero;
        // The totals so far are crossed out; at the first hand this is the hidden row 0.
        f.gioc[col][m.NumeroMano].barrata = true;
    }
    int somma = 0;
    for (int seggio = 1; seggio <= 4; ++seggio) {
        if (seggio == m.Vincente) continue;
        // Whole points only: the odd thirds go to the last trick's taker.
        const int punti = m.TerziPresi[seggio] / 3;
        m.Punti[seggio] += punti;
        somma += punti;
    }
    ++m.NumeroMano;
    if (somma == 0) {
        // Cappotto: the last trick's taker would have all 11 points, which go to each of the
        // others instead; this holds even when the others took an odd third or two.
        SuonaSlot(m, s, Slot::Cappotto);
        for (int seggio = 1; seggio <= 4; ++seggio)
            if (seggio != m.Vincente) m.Punti[seggio] += 11;
    } else {
        SuonaSlot(m, s, Slot::Punteggio);
        m.Punti[m.Vincente] += 11 - somma;
    }
    for (int col = 1; col <= 4; ++col) f.gioc[col][m.NumeroMano].testo = std::to_string(m.Punti[col]);

    int minimo = 50, massimo = 0;
    for (int seggio = 1; seggio <= 4; ++seggio) {
        if (m.Punti[seggio] < minimo) minimo = m.Punti[seggio];
        if (m.Punti[seggio] > massimo) massimo = m.Punti[seggio];
    }
    m.NumeroPrimi = 0;
    for (int seggio = 1; seggio <= 4; ++seggio)
        if (m.Punti[seggio] == minimo) m.Primi[++m.NumeroPrimi] = seggio;

    std::int32_t colore = Colore::Blu;
    // Past 40, not at 40.
    if (massimo > 40) {
        m.FinePartita = true;
        f.caption = Testi::FinePartita;
        colore = Colore::RossoScuro;
        m.HaiVinto = false;
        for (int j = 1; j <= m.NumeroPrimi; ++j)
            if (m.Primi[j] == 1) m.HaiVinto = true; // a tie on the lowest score wins too
        if (m.HaiVinto) {
            f.caption = Testi::HaiVinto;
            SuonaSlot(m, s, Slot::Vittoria);
            s.AggiornaTop10();
        } else {
            SuonaSlot(m, s, Slot::Sconfitta);
        }
    }
    for (int j = 1; j <= m.NumeroPrimi; ++j) {
        const int seggio = m.Primi[j];
        // The count stops at its largest value rather than wrap round to 0.
        if (m.FinePartita && m.PartiteVinte[seggio] != std::numeric_limits<std::uint32_t>::max())
            ++m.PartiteVinte[seggio];
        f.coloreNomi[seggio] = colore;
        for (int r = 1; r <= m.NumeroMano; ++r) f.gioc[seggio][r].colore = colore;
    }
    s.AggiornaTabella();
    s.MostraEtichette(false);
    s.AbilitaTavolo(false);
    s.MostraTabella();
    if (m.FinePartita) s.AggiornaPercentuali();
    if (m.PostoTop10 < 11 && m.HaiVinto) {
        // Shown for this win, even if it was already open from the menu: closing it goes
        // back to the score sheet.
        m.StatisticheDaMenu = false;
        s.AbilitaTabella(false);
        s.MostraStatistiche();
    }
}
