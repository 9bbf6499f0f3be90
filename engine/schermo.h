// SPDX-License-Identifier: MIT
// What the rules ask of the screen. The table window implements it; tests and the
// simulator use fakes. Every call runs on the one user-interface thread.
#pragma once

#include <string_view>

class Schermo {
public:
    virtual ~Schermo() = default;

    // The hand: lay out seat 1's cards (already sorted in Mani[1..10]) and the backs.
    virtual void MostraMano() = 0;
    // Move carta(Indice) to place Posizione in front of seat DiTurno.
    virtual void MuoviCarta() = 0;
    // Fly the four table cards to Vincente's pile (UltimaPresa is already set).
    virtual void Raccogli() = 0;
    // The refused card: hidden behind a red frame, and shown again when Timer2 ticks.
    virtual void MostraRifiuto(int indice) = 0;
    virtual void FineRifiuto(int indice) = 0;
    // The hint: lift hand card i by 10 pixels.
    virtual void SollevaCarta(int indice) = 0;

    virtual void Stato(std::string_view testo) = 0;
    // Timers 1 (end-of-trick pause), 2 (flash), 3 (hint); each fires once per start.
    virtual void AvviaTimer(int n) = 0;
    virtual void FermaTimer(int n) = 0;
    virtual void Suona(std::string_view percorso) = 0;
    virtual void AbilitaUltimaMano(bool abilitata) = 0;
    // The game starts (true) or stops (false) waiting for the human's card.
    virtual void TurnoUmano(bool /*attesa*/) {}

    // The table window as a whole and its seat labels.
    virtual void AbilitaTavolo(bool abilitato) = 0;
    virtual void MostraEtichette(bool visibili) = 0;

    // The score sheet: redraw it from Modulo::Tabella, centre and show it, hide it.
    virtual void AggiornaTabella() = 0;
    virtual void MostraTabella() = 0;
    virtual void NascondiTabella() = 0;
    virtual void AbilitaTabella(bool abilitata) = 0;

    // Statistics: enter the human's win in the top ten (sets PostoTop10), refresh the
    // shares of games won, show the window over the score sheet.
    virtual void AggiornaTop10() = 0;
    virtual void AggiornaPercentuali() = 0;
    virtual void MostraStatistiche() = 0;
};

// A screen that does nothing; the simulator and benchmarks derive from it.
class SchermoMuto : public Schermo {
public:
    void MostraMano() override {}
    void MuoviCarta() override {}
    void Raccogli() override {}
    void MostraRifiuto(int) override {}
    void FineRifiuto(int) override {}
    void SollevaCarta(int) override {}
    void Stato(std::string_view) override {}
    void AvviaTimer(int) override {}
    void FermaTimer(int) override {}
    void Suona(std::string_view) override {}
    void AbilitaUltimaMano(bool) override {}
    void AbilitaTavolo(bool) override {}
    void MostraEtichette(bool) override {}
    void AggiornaTabella() override {}
    void MostraTabella() override {}
    void NascondiTabella() override {}
    void AbilitaTabella(bool) override {}
    void AggiornaTop10() override {}
    void AggiornaPercentuali() override {}
    void MostraStatistiche() override {}
};
