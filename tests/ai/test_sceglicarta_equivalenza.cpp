// SPDX-License-Identifier: MIT
// The computer player against its first, plain version (sceglicarta_riferimento.cpp): on a
// large number of situations from random hands, both must leave exactly the same game state,
// card chosen, trick winner and Esclusa flags included.
//
// The hands are really played: the computer seats choose with the first version (so every
// Esclusa flag is one that version set itself), now and then a seat strays to a random legal
// card so that the hands reach positions the player's own choices would not, and seat 1
// plays at random or, as in the simulator, with the computer player. Before every card the
// situation is put to both versions, in every mode its preconditions allow: leading always
// (it reads no trick), and following or discarding when a trick is under way. Some situations
// get the late-hand values drawn at random, some flags the game would never set, and some
// noise in the padding bytes of the hand records.
#include "notazione.h"
#include "partita.h"
#include "sceglicarta.h"
#include "sceglicarta_riferimento.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using riferimento::ScegliCartaRiferimento;

// Puts the game state of `da` that a choice may read or write into `a`, leaving the rest of
// `a` as it was: the two copies compared below keep everything else from one call to the
// next, so a stray write shows up as well.
void Carica(Modulo& a, const Modulo& da) {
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
}

std::string Escluse(const Modulo& m) {
    std::string out;
    for (int i = 1; i <= 41; ++i)
        if (m.Esclusa[i]) out += ' ' + std::to_string(i);
    return out.empty() ? " none" : out;
}

// The first field in which the two states differ, empty when none does. Every field of the
// game state that is not text is compared.
std::string Differenza(const Modulo& nuovo, const Modulo& rif) {
    std::ostringstream out;
#define CONFRONTA(campo)                                                                           \
    if (!(nuovo.campo == rif.campo)) out << #campo " differs; "
    CONFRONTA(Mani);
    CONFRONTA(ContaSemi);
    CONFRONTA(CartaVincente);
    CONFRONTA(Vincente);
    CONFRONTA(ChiApre);
    CONFRONTA(DiTurno);
    CONFRONTA(Posizione);
    CONFRONTA(Indice);
    CONFRONTA(CarteInTavola);
    CONFRONTA(UltimaPresa);
    CONFRONTA(TerziInTavola);
    CONFRONTA(PreseFatte);
    CONFRONTA(TerziPresi);
    CONFRONTA(PrimoDiMano);
    CONFRONTA(Mazzo);
    CONFRONTA(Esclusa);
    CONFRONTA(Distribuzione);
    CONFRONTA(Punti);
    CONFRONTA(NumeroMano);
    CONFRONTA(Primi);
    CONFRONTA(NumeroPrimi);
    CONFRONTA(FinePartita);
    CONFRONTA(HaiVinto);
    CONFRONTA(PostoTop10);
    CONFRONTA(PartiteVinte);
    CONFRONTA(Occupato);
    CONFRONTA(SoloVisione);
    CONFRONTA(StatisticheDaMenu);
    CONFRONTA(ManoDaCompattare);
    CONFRONTA(CartaRifiutata);
#undef CONFRONTA
    if (!out.str().empty()) {
        out << "\nIndice " << nuovo.Indice << " (first version " << rif.Indice << "), Vincente "
            << nuovo.Vincente << " (" << rif.Vincente << "), CartaVincente "
            << Sigla(CodiceDi(nuovo.CartaVincente)) << " (" << Sigla(CodiceDi(rif.CartaVincente))
            << ")\nEsclusa" << Escluse(nuovo) << "\nfirst version's Esclusa" << Escluse(rif);
    }
    return out.str();
}

int Conta(const Modulo& m, int seggio) {
    int n = 0;
    for (int i = BaseDi(seggio) + 1; i <= BaseDi(seggio) + 10; ++i)
        n += m.Esclusa[i] ? 1 : 0;
    return n;
}

// Writes a byte into the padding that follows giocata in each hand record: what a record
// holds there, after whatever copies made it, must not change a choice.
void SporcaRiempimento(Modulo& m, std::uint8_t rumore) {
    if constexpr (sizeof(DatiCarta) == 8 && offsetof(DatiCarta, giocata) == 6) {
        for (DatiCarta& c : m.Mani)
            std::memcpy(reinterpret_cast<unsigned char*>(&c) + 7, &rumore, 1);
    }
}

// Flags the game never sets: a few cards of the choosing seat, beatable or not, played or not.
// Both versions must read them alike all the same.
void FlagEstranei(Modulo& m, std::mt19937& gen) {
    const int quanti = static_cast<int>(gen() % 3) + 1;
    for (int k = 0; k < quanti; ++k)
        m.Esclusa[BaseDi(m.DiTurno) + 1 + static_cast<int>(gen() % 10)] = true;
}

// What the situations reached, so that a generator gone blind fails the test too.
struct Copertura {
    long situazioni = 0;
    std::array<long, 4> modi{};    // calls by mode
    long segnate = 0;              // leads that flagged at least one card
    long tutteImbattibili = 0;     // leads with every card unbeatable
    long ultimaProva = 0;          // leads where a test of the sixteen changed the card
    long tardi = 0;                // follows and discards under the late-hand rule
    long terzoConDueOTre = 0;      // follows at position 3 taking over with the due or tre
    long sceltaCambiaVincente = 0; // follows that took over
};

class Confronto {
  public:
    explicit Confronto(Copertura& c) : cop_(c) {}

    // Both versions on the same situation in one mode; false at the first difference. With
    // `rumore` not 0, the faster player gets the records with that byte in their padding.
    bool Prova(const Modulo& situazione, int modo, std::uint8_t rumore) {
        Carica(nuovo_, situazione);
        Carica(rif_, situazione);
        if (rumore != 0) SporcaRiempimento(nuovo_, rumore);
        ScegliCarta(nuovo_, modo);
        ScegliCartaRiferimento(rif_, modo);
        const std::string diff = Differenza(nuovo_, rif_);
        if (!diff.empty()) {
            ADD_FAILURE() << "mode " << modo << ": " << diff << "\nbefore the call:\n"
                          << Descrivi(situazione) << "Esclusa" << Escluse(situazione);
            return false;
        }
        ++cop_.modi[static_cast<std::size_t>(modo)];
        const int seggio = situazione.DiTurno;
        if (modo == Apertura) {
            if (Conta(rif_, seggio) > Conta(situazione, seggio)) ++cop_.segnate;
            bool tutte = true;
            for (int i = BaseDi(seggio) + 1; i <= BaseDi(seggio) + 10; ++i)
                tutte = tutte && (situazione.Mani[i].giocata || rif_.Esclusa[i]);
            if (tutte) ++cop_.tutteImbattibili;
            // Without the sixteen tests the lead is the lowest card of its suit; the tests pick
            // the top card of a suit, which for a suit of two or more is not its lowest.
            const DatiCarta& c = rif_.Mani[rif_.Indice];
            for (int i = BaseDi(seggio) + 1; i <= BaseDi(seggio) + 10; ++i) {
                const DatiCarta& d = situazione.Mani[i];
                if (!tutte && !d.giocata && !situazione.Esclusa[i] && d.seme == c.seme &&
                    d.valore < c.valore) {
                    ++cop_.ultimaProva;
                    break;
                }
            }
        } else {
            if (RegolaFineMano(situazione)) ++cop_.tardi;
            const int v = rif_.Mani[rif_.Indice].valore;
            if (modo == Risposta && v > situazione.CartaVincente.valore) {
                ++cop_.sceltaCambiaVincente;
                if (situazione.Posizione == 3 && (v == 8 || v == 9)) ++cop_.terzoConDueOTre;
            }
        }
        return true;
    }

  private:
    Copertura& cop_;
    Modulo nuovo_;
    Modulo rif_;
};

// The late-hand rule and the thresholds on the table's thirds, moved away from what the play
// gave so that each side of every comparison is reached: some tricks done, the computer
// seats' thirds mostly below a whole point, a few thirds on the table.
void Rimescola(Modulo& m, std::mt19937& gen) {
    m.PreseFatte = static_cast<std::int16_t>(gen() % 10);
    m.TerziPresi[1] = static_cast<int>(gen() % 20);
    for (int s = 2; s <= 4; ++s)
        m.TerziPresi[s] = static_cast<int>(gen() % 4);
    if (m.Posizione > 1) m.TerziInTavola = static_cast<int>(gen() % 9);
}

TEST(ScegliCartaEquivalenza, SameStateAsTheFirstVersionOnRandomSituations) {
    constexpr std::uint32_t Mani = 5000; // 40 situations each
    Copertura cop;
    Confronto confronto(cop);
    Modulo variata;
    for (std::uint32_t seme = 1; seme <= Mani; ++seme) {
        std::mt19937 gen(seme);
        Modulo m;
        DaiMazzo(m, MazzoMescolato(gen));
        // Seat 1 as a person picking at random, or as the simulator's computer player.
        const bool umanoACaso = seme % 2 == 0;
        // How often a seat strays from its choice: never, sometimes, often.
        const unsigned devia = seme % 3 == 0 ? 0U : seme % 3 == 1 ? 4U : 2U;
        int apre = static_cast<int>(seme % 4) + 1;
        m.PrimoDiMano = apre;
        for (int presa = 0; presa < 10; ++presa) {
            m.ChiApre = apre;
            m.DiTurno = apre;
            for (int pos = 1; pos <= 4; ++pos) {
                m.Posizione = pos;
                m.Indice = BaseDi(m.DiTurno);

                // The situation as played; half of the time with the late-hand values and the
                // table's thirds drawn at random, one time in ten with stray flags as well.
                const Modulo* situazione = &m;
                const auto variante = static_cast<unsigned>(gen() % 20);
                if (variante < 10) {
                    Carica(variata, m);
                    Rimescola(variata, gen);
                    if (variante < 2) FlagEstranei(variata, gen);
                    situazione = &variata;
                }
                // Half of the time, noise in the records' padding.
                const auto rumore = static_cast<std::uint8_t>(gen() % 2 == 0 ? gen() % 255 + 1 : 0);
                ++cop.situazioni;
                if (!confronto.Prova(*situazione, Apertura, rumore)) return;
                if (pos > 1 && !confronto.Prova(*situazione, ModoPer(*situazione), rumore))
                    return;

                int indice = 0;
                if (m.DiTurno == 1 && umanoACaso) {
                    indice = CartaLegaleACaso(m, gen);
                } else {
                    const DatiCarta vincente = m.CartaVincente;
                    const int chi = m.Vincente;
                    ScegliCartaRiferimento(m, ModoPer(m));
                    indice = m.Indice;
                    // The flags the choice set stay: they are proofs about the deal.
                    m.CartaVincente = vincente;
                    m.Vincente = chi;
                    if (devia != 0 && gen() % devia == 0) indice = CartaLegaleACaso(m, gen);
                }
                RegistraGiocata(m, indice);
                m.DiTurno = Prossimo(m.DiTurno);
            }
            m.TerziPresi[m.Vincente] += m.TerziInTavola;
            m.TerziInTavola = 0;
            ++m.PreseFatte;
            apre = m.Vincente;
        }
        ASSERT_EQ(m.TerziPresi[1] + m.TerziPresi[2] + m.TerziPresi[3] + m.TerziPresi[4], 32);
    }

    // Every mode and every less travelled path was reached, many times over.
    EXPECT_EQ(cop.situazioni, 200000);
    EXPECT_EQ(cop.modi[Apertura], cop.situazioni);
    EXPECT_GT(cop.modi[Risposta], 50000);
    EXPECT_GT(cop.modi[Scarto], 20000);
    EXPECT_GT(cop.segnate, 10000);
    EXPECT_GT(cop.tutteImbattibili, 1000);
    EXPECT_GT(cop.ultimaProva, 10000);
    EXPECT_GT(cop.tardi, 10000);
    EXPECT_GT(cop.terzoConDueOTre, 500);
    EXPECT_GT(cop.sceltaCambiaVincente, 10000);
    std::printf("situations %ld: leads %ld, follows %ld, discards %ld; leads flagging %ld, all "
                "unbeatable %ld, changed by the sixteen tests %ld; late-hand %ld; third taking "
                "with due or tre %ld; taking over %ld\n",
                cop.situazioni, cop.modi[Apertura], cop.modi[Risposta], cop.modi[Scarto],
                cop.segnate, cop.tutteImbattibili, cop.ultimaProva, cop.tardi, cop.terzoConDueOTre,
                cop.sceltaCambiaVincente);
}

} // namespace
