// SPDX-License-Identifier: MIT
// The computer player as first written, with its plain scans of the hands, kept frozen so
// that the equivalence test can hold the faster player to the very same choices. Only the
// tests and the benchmark link it, never the game. Do not "improve" it: it is the yardstick.
#include "sceglicarta_riferimento.h"

#include <cassert>

namespace riferimento {
namespace {

constexpr int Apertura = 1;
constexpr int Scarto = 2;
constexpr int Risposta = 3;

constexpr int Asso = 7;
constexpr int Due = 8;
constexpr int Tre = 9;

// Start values of the running searches. A minimum starts above every valore and count, a
// maximum below them all.
constexpr int InizioMinimo = 20;
constexpr int InizioMassimo = -1;
constexpr int Nessuna = 50;          // no card, no seat
constexpr int NessunaCandidata = 41; // the lead search found no beatable card
constexpr int AssoPerdente = 15;     // above every valore: no loser displaces the ace

bool RegolaFineMano(const Modulo& m);

// ---- Terms shared by the three ways of choosing ----------------------------------------

// Unplayed cards of the suit in the choosing seat's own hand, flagged or not.
int ContaProprie(const Modulo& m, int seme) {
    return m.ContaSemi[seme][m.DiTurno];
}

// Unplayed cards of the suit in the other three hands.
int ContaAltrui(const Modulo& m, int seme) {
    int tutte = 0;
    for (int s = 1; s <= 4; ++s)
        tutte += m.ContaSemi[seme][s];
    return tutte - ContaProprie(m, seme);
}

// The seat's unplayed card with the lowest valore; on equal valore the first one stays.
int CartaPiuBassa(const Modulo& m) {
    const int base = BaseDi(m.DiTurno);
    int scelta = Nessuna;
    int valore = InizioMinimo;
    for (int i = base + 1; i <= base + 10; ++i) {
        const DatiCarta& c = m.Mani[i];
        if (!c.giocata && c.valore < valore) {
            scelta = i;
            valore = c.valore;
        }
    }
    return scelta;
}

// ---- Leading -------------------------------------------------------------------------

int ScegliApertura(Modulo& m) {
    const int base = BaseDi(m.DiTurno);

    // Per suit, the highest unplayed valore in the other three hands: an own card below it
    // can be beaten.
    int altaAltrui[4] = {InizioMassimo, InizioMassimo, InizioMassimo, InizioMassimo};
    for (int seggio = 1; seggio <= 4; ++seggio) {
        if (seggio == m.DiTurno) continue;
        for (int i = BaseDi(seggio) + 1; i <= BaseDi(seggio) + 10; ++i) {
            const DatiCarta& c = m.Mani[i];
            if (!c.giocata && c.valore > altaAltrui[c.seme]) altaAltrui[c.seme] = c.valore;
        }
    }

    // The candidate: the lowest card of the longest suit that some other hand can still
    // beat. Cards found unbeatable are flagged for the rest of the hand: the other hands
    // only lose cards, so an unbeatable card never becomes beatable again.
    int candidata = NessunaCandidata;
    for (;;) {
        candidata = NessunaCandidata;
        int contaCandidata = InizioMassimo;
        int valoreCandidata = InizioMinimo;
        for (int i = base + 1; i <= base + 10; ++i) {
            const DatiCarta& c = m.Mani[i];
            if (c.giocata || m.Esclusa[i]) continue;
            // The length counts every own card of the suit, flagged ones too.
            const int conta = ContaProprie(m, c.seme);
            // A strictly longer suit wins; at equal length only a strictly lower valore
            // replaces, so on equal valore the first card scanned stays, whatever its suit.
            if (conta > contaCandidata || (conta == contaCandidata && c.valore < valoreCandidata)) {
                candidata = i;
                contaCandidata = conta;
                valoreCandidata = c.valore;
            }
        }
        if (candidata == NessunaCandidata) break;
        // Beatable only by a strictly higher card of the suit in another hand.
        const DatiCarta& c = m.Mani[candidata];
        m.Esclusa[candidata] = !(altaAltrui[c.seme] > c.valore);
        if (!m.Esclusa[candidata]) break;
    }

    int scelta = candidata;
    if (candidata == NessunaCandidata) {
        // Every card takes the trick whatever happens: lead the cheapest by valore, points
        // and suit notwithstanding.
        scelta = CartaPiuBassa(m);
    } else {
        // The top card of each suit is the one worth unloading: the most thirds, and on equal
        // thirds the higher valore (so the ace whenever the seat holds it).
        int cima[4] = {Nessuna, Nessuna, Nessuna, Nessuna};
        int cimaTerzi[4] = {InizioMassimo, InizioMassimo, InizioMassimo, InizioMassimo};
        int cimaValore[4] = {InizioMassimo, InizioMassimo, InizioMassimo, InizioMassimo};
        int altaPropria[4] = {InizioMassimo, InizioMassimo, InizioMassimo, InizioMassimo};
        for (int i = base + 1; i <= base + 10; ++i) {
            const DatiCarta& c = m.Mani[i];
            if (c.giocata) continue;
            if (c.valore > altaPropria[c.seme]) altaPropria[c.seme] = c.valore;
            if (c.terzi > cimaTerzi[c.seme] ||
                (c.terzi == cimaTerzi[c.seme] && c.valore > cimaValore[c.seme])) {
                cima[c.seme] = i;
                cimaTerzi[c.seme] = c.terzi;
                cimaValore[c.seme] = c.valore;
            }
        }

        // Sixteen tests, group by group and suit by suit within a group; each one that holds
        // overrides the choice, so the last that holds decides. None can pick a card that
        // wins the trick: the holder of its suit is always someone else.
        for (int gruppo = 1; gruppo <= 4; ++gruppo) {
            for (int s = 0; s < 4; ++s) {
                const int proprie = ContaProprie(m, s);
                // The holder of a suit is the seat with its highest unplayed card: this seat
                // when its own highest is above everything outside.
                if (proprie == 0 || altaPropria[s] > altaAltrui[s]) continue;
                const int v = cimaValore[s];
                bool regge = false;
                switch (gruppo) {
                case 1: // a doubleton topped by the cavallo at most (below 6, strictly)
                    regge = proprie == 2 && v < 6;
                    break;
                case 2: // a singleton, the fante at most (below 5, strictly)
                    regge = proprie == 1 && v < 5;
                    break;
                case 3: // two cards of the suit out, and the top card is not the due
                    regge = ContaAltrui(m, s) == 2 && v != Due;
                    break;
                default: // one card out, higher than all of ours: it must fall under our lead
                    regge = ContaAltrui(m, s) == 1;
                    break;
                }
                if (regge) scelta = cima[s];
            }
        }
    }

    assert(scelta != Nessuna); // the seat holds at least one card
    m.CartaVincente = m.Mani[scelta];
    m.Vincente = m.DiTurno;
    return scelta;
}

// ---- Following suit --------------------------------------------------------------------

// The cheapest non-ace winner is a card with points: fante, cavallo, re, due or tre.
bool VincenteDiPunti(int valore) {
    return valore >= 4 && valore <= 9 && valore != Asso;
}

// The other seat that still holds the ace of the suit, scanning the other hands by
// increasing index; none when the ace has been played or is in this hand.
int PadroneAssoFuori(const Modulo& m, int seme) {
    for (int seggio = 1; seggio <= 4; ++seggio) {
        if (seggio == m.DiTurno) continue;
        for (int i = BaseDi(seggio) + 1; i <= BaseDi(seggio) + 10; ++i) {
            const DatiCarta& c = m.Mani[i];
            // There is one ace per suit: the first found is the only one.
            if (c.valore == Asso && c.seme == seme && !c.giocata) return seggio;
        }
    }
    return Nessuna;
}

int ScegliRisposta(Modulo& m) {
    const int base = BaseDi(m.DiTurno);
    const int seme = m.CartaVincente.seme;
    const int daBattere = m.CartaVincente.valore;

    int minPerdente = Nessuna, valMinPerdente = InizioMinimo;
    int cimaPerdente = Nessuna, valCimaPerdente = InizioMassimo;
    int minVincente = Nessuna, valMinVincente = InizioMinimo;
    int maxVincente = Nessuna, valMaxVincente = InizioMassimo;
    for (int i = base + 1; i <= base + 10; ++i) {
        const DatiCarta& c = m.Mani[i];
        if (c.giocata || c.seme != seme) continue;
        const int v = c.valore;
        if (v < daBattere) {
            if (v < valMinPerdente) {
                minPerdente = i;
                valMinPerdente = v;
            }
            // The ace is the loser to get rid of first; once seen, no later loser replaces
            // it, not even the due.
            if (v == Asso) {
                cimaPerdente = i;
                valCimaPerdente = AssoPerdente;
            } else if (v > valCimaPerdente) {
                cimaPerdente = i;
                valCimaPerdente = v;
            }
        } else if (v != Asso) {
            if (v < valMinVincente) {
                minVincente = i;
                valMinVincente = v;
            }
            if (v > valMaxVincente) {
                maxVincente = i;
                valMaxVincente = v;
            }
        } else if (valMinVincente == InizioMinimo) {
            // The ace takes over only as a last resort: it stands in as the cheapest winner
            // without giving its valore, and any non-ace winner met later replaces it.
            minVincente = i;
        }
    }

    int scelta = Nessuna;
    if (valCimaPerdente == InizioMassimo) {
        // Every card takes over: the cheapest non-ace winner, the ace only if it is alone.
        scelta = minVincente;
        // Last to play with a point card anyway: the trick is ours, so spend the strongest.
        if (m.Posizione == 4 && VincenteDiPunti(valMinVincente)) scelta = maxVincente;
    } else {
        scelta = cimaPerdente;
        const bool cimaEAsso = valCimaPerdente == AssoPerdente;
        // Last to play, few thirds on the table (fewer than 4, strictly), fewer than 4 own
        // cards of the suit (strictly) and others still holding it: the trick is cheap, so
        // take it and spend the strongest non-ace winner, unless the ace can go instead.
        if (m.Posizione == 4 && VincenteDiPunti(valMinVincente) && ContaAltrui(m, seme) != 0 &&
            ContaProprie(m, seme) < 4 && m.TerziInTavola < 4 && !cimaEAsso)
            scelta = maxVincente;
        // Third, with only the due or the tre able to take over, and fewer than 3 thirds on
        // the table (strictly).
        if (m.Posizione == 3 && (valMinVincente == Due || valMinVincente == Tre)) {
            // Looked up only here, the one place where it matters.
            const int padroneAsso = PadroneAssoFuori(m, seme);
            if (padroneAsso != Nessuna) {
                // The human holds the ace and has already played: the ace cannot fall on
                // this trick, so it is a cheap one to take.
                if (m.DiTurno != 4 && padroneAsso == 1 && m.TerziInTavola < 3) scelta = maxVincente;
            } else {
                // The ace is gone or in this hand: take it while the suit is short here
                // (fewer than 3 cards, strictly) and still held elsewhere, unless the ace can
                // be unloaded instead.
                if (ContaAltrui(m, seme) != 0 && ContaProprie(m, seme) < 3 && m.TerziInTavola < 3 &&
                    !cimaEAsso)
                    scelta = maxVincente;
            }
        }
        // Late in a hand where the points may be gathering on one player: take the trick if
        // possible, else play the cheapest loser so as not to feed that player.
        if (RegolaFineMano(m)) scelta = valMaxVincente != InizioMassimo ? maxVincente : minPerdente;
    }

    assert(scelta != Nessuna); // the seat holds the led suit
    if (m.Mani[scelta].valore > daBattere) {
        m.CartaVincente = m.Mani[scelta];
        m.Vincente = m.DiTurno;
    }
    return scelta;
}

// ---- Discarding ------------------------------------------------------------------------

// The lengths at which an honour is let go, for each mix of honours held.
int TabellaA(int asso, int lAsso, int due, int lDue, int tre, int lTre) {
    if (lAsso == 1) return asso;
    if (lAsso == 2) {
        if (lDue == 1) return lTre == 1 ? tre : lTre == 2 ? due : asso;
        if (lDue == 2) return lTre == 1 ? tre : asso;
        return asso;
    }
    if (lDue == 1) return lTre == 1 ? tre : due;
    if (lDue == 2) return lTre <= 2 ? tre : due;
    return lTre <= 2 ? tre : asso;
}

// Ace and one other honour, due or tre: the other goes when the ace's suit is long enough.
int TabellaBC(int asso, int lAsso, int altro, int lAltro) {
    if ((lAsso == 2 && lAltro == 1) || (lAsso >= 3 && lAltro <= 2)) return altro;
    return asso;
}

int TabellaD(int due, int lDue, int tre, int lTre) {
    if ((lDue == 1 && lTre == 1) || (lDue == 2 && lTre <= 2)) return tre;
    return due;
}

int ScegliScarto(const Modulo& m) {
    const int base = BaseDi(m.DiTurno);

    int bassa = Nessuna, valBassa = InizioMinimo;
    bool haAsso = false, haDue = false, haTre = false;
    // Among several of the same honour, the one in the shortest suit (strictly shorter
    // replaces, so on equal length the first stays).
    int asso = Nessuna, lAsso = InizioMinimo;
    int due = Nessuna, lDue = InizioMinimo;
    int tre = Nessuna, lTre = InizioMinimo;
    int liscia = Nessuna, contaLiscia = InizioMinimo, valLiscia = InizioMassimo;

    for (int i = base + 1; i <= base + 10; ++i) {
        const DatiCarta& c = m.Mani[i];
        if (c.giocata) continue;
        const int conta = ContaProprie(m, c.seme);
        if (c.valore < valBassa) {
            bassa = i;
            valBassa = c.valore;
        }
        switch (c.valore) {
        case Asso:
            haAsso = true;
            if (conta < lAsso) {
                asso = i;
                lAsso = conta;
            }
            break;
        case Due:
            haDue = true;
            if (conta < lDue) {
                due = i;
                lDue = conta;
            }
            break;
        case Tre:
            haTre = true;
            if (conta < lTre) {
                tre = i;
                lTre = conta;
            }
            break;
        default:
            // A plain card replaces only when its suit is no longer (equal is enough) and
            // its valore strictly higher, both at once: the pick depends on the scan order.
            if (conta <= contaLiscia && c.valore > valLiscia) {
                liscia = i;
                contaLiscia = conta;
                valLiscia = c.valore;
            }
            break;
        }
    }

    if (haAsso) {
        if (haDue && haTre) return TabellaA(asso, lAsso, due, lDue, tre, lTre);
        if (haDue) return TabellaBC(asso, lAsso, due, lDue);
        if (haTre) return TabellaBC(asso, lAsso, tre, lTre);
        return asso;
    }
    if (haDue && haTre) return TabellaD(due, lDue, tre, lTre);
    if (haDue) {
        // A due in a suit of more than two cards (strictly) is still covered: keep it.
        if (lDue > 2) return liscia;
        return RegolaFineMano(m) ? bassa : due;
    }
    if (haTre) {
        // A tre in a suit of more than three cards (strictly) is still covered: keep it.
        if (lTre > 3) return liscia;
        return RegolaFineMano(m) ? bassa : tre;
    }
    return liscia;
}

bool RegolaFineMano(const Modulo& m) {
    // From the sixth trick on (more than 4 completed, strictly), while every computer seat
    // is still below a whole point (3 thirds, strictly).
    return m.PreseFatte > 4 && m.TerziPresi[2] < 3 && m.TerziPresi[3] < 3 && m.TerziPresi[4] < 3;
}

} // namespace

void ScegliCartaRiferimento(Modulo& m, int modo) {
    switch (modo) {
    case Apertura:
        m.Indice = ScegliApertura(m);
        break;
    case Risposta:
        m.Indice = ScegliRisposta(m);
        break;
    case Scarto:
        m.Indice = ScegliScarto(m);
        break;
    default:
        break; // not a mode: nothing is chosen and nothing changes
    }
}

} // namespace riferimento
