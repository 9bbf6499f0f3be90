// SPDX-License-Identifier: MIT
// The file of a game interrupted by the end of the program, "scansapunti.partita", kept
// beside the settings file. Standard C++ only.
//
// Plain text, lines ended by LF, one key and its blank-separated values a line, in a fixed
// order:
//   [Scansapunti'95 partita]
//   versione 1
//   punto P                 0 the human's turn, 1 the computer seats' turn (after a
//                           collected trick), 2 the score sheet waiting for its OK
//   stato S                 status line: 0 empty, 1 the play instructions, 2 must follow
//   mano1 .. mano4          the ten cards of each seat in Mani's order, each its code
//                           0..39, followed by "*" once played
//   distribuzione           the 40 codes as dealt, before seat 1's sort
//   esclusa                 41 digits 0/1: the computer player's marks
//   presa                   ChiApre DiTurno Posizione Vincente CartaVincente(code) Indice
//   tavola, ultima          CarteInTavola[1..4], UltimaPresa[1..4]
//   giocate                 how many cards the hand has seen played, then their indices in
//                           Mani in the order of play (what the expert players reason on)
//   terzi                   TerziInTavola TerziPresi[1..4]
//   turno                   PreseFatte PrimoDiMano ManoDaCompattare
//   punti                   NumeroMano Punti[1..4]
//   primi                   NumeroPrimi Primi[1..4]
//   posti                   twice the slot of each hand card on the table (2..30)
//   sollevate               10 digits 0/1: the card the hint lifted
//   riga0 .. riga16         the score sheet's rows, four cells "text,struck,colour" with
//                           "-" for an empty text
//   nomi                    the colours of the four names on the sheet
//   caso                    1 when every deal reseeds from the clock, else 0; then the
//                           state of the deal's random generator
//   controllo               CRC-32 of every byte before this line, 8 hex digits
//
// The reader trusts nothing: a file that does not read exactly so, carries another check,
// comes from a newer version or describes a game that cannot be (a card in two places, a
// hand of the wrong size, a trick or a score that does not add up) is refused whole.
#pragma once

#include "ripresa.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

inline constexpr int VersionePartita = 1;
inline constexpr const char* NomeFilePartita = "scansapunti.partita";

struct EsitoPartita {
    bool riuscito = true;
    bool nuovaVersione = false; // written by a later version of the game
    std::string dettaglio;      // what was wrong, for a developer; never shown
};

std::string ComponiPartita(const PartitaSalvata& p);
EsitoPartita LeggiTestoPartita(std::string_view testo, PartitaSalvata& p);

// The game's consistency: "" when it can be, else what is wrong.
std::string ControllaPartita(const PartitaSalvata& p);

// CRC-32 (the polynomial of zip and PNG) and the check line that ends the file.
std::uint32_t Crc32(std::string_view dati);
std::string RigaControllo(std::string_view corpo);

// The file itself. Writing replaces the file only once the new one is complete on disk.
// Returns what failed, or "".
std::string ScriviPartita(const std::filesystem::path& percorso, const PartitaSalvata& p);
EsitoPartita LeggiPartita(const std::filesystem::path& percorso, PartitaSalvata& p);
// Moves a file that could not be trusted aside, to the same name with ".bak" added (an
// older one of that name is replaced).
void AccantonaPartita(const std::filesystem::path& percorso);
void CancellaPartita(const std::filesystem::path& percorso);
