// SPDX-License-Identifier: MIT
// The whole game state in one struct. Every rule, the computer player, the view and the
// score windows read and write it; nothing here depends on a window toolkit.
#pragma once

#include "carte.h"
#include "caso.h"
#include "giocatore.h"
#include "vettore.h"

#include <cstdint>
#include <string>

// Colour values are red + 256 * green + 65536 * blue.
namespace Colore {
constexpr std::int32_t Nero = 0;
constexpr std::int32_t Blu = 16711680;   // seats on the lowest score during a game
constexpr std::int32_t RossoScuro = 192; // winners once the game is over
constexpr std::int32_t Rosso = 255;      // frame of a refused card
constexpr std::int32_t Bianco = 16777215;
} // namespace Colore

// One cell of the score sheet.
struct Cella {
    std::string testo;
    bool barrata = false;
    std::int32_t colore = Colore::Nero;
    friend bool operator==(const Cella&, const Cella&) = default;
};

// What the score sheet shows: rows 0..16 of four columns (row 0 is never visible; the
// strike-through of the first hand falls on it), the four name colours and the caption.
struct Foglio {
    Vettore<Vettore<Cella, 0, 16>, 1, 4> gioc; // gioc[seat][row]
    Vettore<std::string, 1, 4> nomi;
    Vettore<std::int32_t, 1, 4> coloreNomi{};
    std::string caption = " Punteggio";
};

struct Modulo {
    // The hands: seat s holds (s-1)*10+1 .. s*10. An index is also the index of the card's
    // picture on the table.
    Vettore<DatiCarta, 1, 40> Mani{};
    // [seme][seat]: unplayed cards of each suit in each hand.
    Vettore<Vettore<std::int16_t, 1, 4>, 0, 3> ContaSemi{};

    // The trick in progress.
    DatiCarta CartaVincente{};
    int Vincente = 0;
    int ChiApre = 0;
    int DiTurno = 0;
    int Posizione = 0;
    int Indice = 0;
    Vettore<int, 1, 4> CarteInTavola{};
    Vettore<std::int16_t, 1, 4> UltimaPresa{};
    int TerziInTavola = 0;

    // The hand.
    std::int16_t PreseFatte = 0;
    Vettore<int, 1, 4> TerziPresi{};
    int PrimoDiMano = 0;
    Vettore<int, 0, 39> Mazzo{};
    Vettore<bool, 1, 41> Esclusa{};
    // The codes as dealt, before seat 1's sort (for traces and replays).
    Vettore<std::int8_t, 1, 40> Distribuzione{};
    // The hand's cards as they were played, by index in Mani: Sequenza[1..NumeroGiocate].
    // Everybody at the table has seen them; the expert reads the voids from them.
    Vettore<std::int8_t, 1, 40> Sequenza{};
    int NumeroGiocate = 0;

    // Who chooses each seat's card (seat 1's only when a program plays it; the table waits
    // for the human's click instead). Not owned. ProssimiGiocatori take their seats at the
    // next deal, so a change never falls in the middle of a hand; null keeps the seat's
    // player.
    Vettore<Giocatore*, 1, 4> Giocatori{};
    Vettore<Giocatore*, 1, 4> ProssimiGiocatori{};

    // The game.
    Vettore<int, 1, 4> Punti{};
    int NumeroMano = 0;
    Vettore<int, 1, 4> Primi{};
    int NumeroPrimi = 0; // how many entries of Primi are meaningful
    bool FinePartita = false;
    bool HaiVinto = false;
    std::int16_t PostoTop10 = 0;
    Vettore<std::uint32_t, 1, 4> PartiteVinte{};

    // Interaction flags.
    bool Occupato = false;
    bool SoloVisione = false;
    bool StatisticheDaMenu = false;
    bool ManoDaCompattare = false;
    // The hand card whose refusal is flashing; its flash always restores this card.
    int CartaRifiutata = 0;
    // A complete trick stands on the table for the end-of-trick pause, not yet collected.
    bool PresaDaRaccogliere = false;

    // Option values copied from the options when the name is confirmed and whenever the
    // options window closes.
    float PassoAnimazione = 0.0F;
    float FineAnimazione = 0.0F;
    int IntervalloPausa = 0; // ms, interval of the end-of-trick pause (Timer1)
    Vettore<bool, 1, 3> TipoCarte{}; // Piacentine, Napoletane, Siciliane
    int Raggruppa = 0;
    int ValCre = 0;
    int ValDec = 0;
    Vettore<std::string, 0, 3> NomiSemi;
    Vettore<Vettore<std::string, 0, 6>, 1, 2> FileSuoni; // [1] folder, [2] file name
    Vettore<std::string, 0, 6> Suono;                   // full path of each slot's file
    Vettore<std::int32_t, 0, 6> SuonoAttivo{};          // 0 off, anything else on

    // The score sheet's content.
    Foglio Tabella;

    // The deal's random source.
    Caso caso;
};

// The option values the engine derives from the options' controls.
void ImpostaVelocita(Modulo& m, int velocita); // 1..13
void ImpostaPausa(Modulo& m, int pausa);       // 1..13

// Fills the names of the suits as the must-follow message needs them (each ends with a
// full stop).
void RiempiNomiSemi(Modulo& m);

// A compact readable dump for failure messages.
std::string Descrivi(const Modulo& m);
