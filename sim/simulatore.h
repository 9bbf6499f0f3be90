// SPDX-License-Identifier: MIT
// Plays whole games headless with the real engine and computer player. Seat 1 is played by
// a policy instead of a person.
#pragma once

#include "giocatore.h"
#include "modulo.h"
#include "schermo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

enum class Giocatore1 { Ai, Primo, Caso };

// The players --seats can name: "classic", "expert", "random", "noisy", and for seat 1 also
// "first".
bool NomeGiocatoreValido(const std::string& nome, int seggio);

struct OpzioniSim {
    Giocatore1 giocatore1 = Giocatore1::Ai;
    // The player of each seat by name; empty: seat 1 by giocatore1, the others classic.
    std::array<std::string, 4> posti{};
    int raggruppa = 1, valCre = 0, valDec = 1;
    // Check the state's invariants at every card; a fault throws std::logic_error.
    bool controlla = false;
};

// One hand as played, for traces.
struct Mano {
    long long partita = 0;
    int mano = 0;
    int primo = 0;
    std::array<int, 40> distribuzione{};
    std::vector<std::pair<int, int>> giocate; // (seat, code) in play order
    std::array<int, 4> terzi{};
    int ultima = 0;
    bool cappotto = false;
    std::array<int, 4> totali{};
    bool finita = false;
    std::vector<int> vincitori;
    // The players' names when the seats were named; empty otherwise.
    std::array<std::string, 4> posti{};
};

class Simulatore : private SchermoMuto {
public:
    Simulatore(std::uint32_t seme, OpzioniSim opzioni);
    ~Simulatore() override;
    Simulatore(const Simulatore&) = delete;
    Simulatore& operator=(const Simulatore&) = delete;

    // Plays one whole game; `perMano` (may be empty) sees every hand once it is scored.
    void GiocaPartita(const std::function<void(const Mano&)>& perMano);
    // Plays the given deal as the first hand of a fresh game.
    Mano GiocaMano(const std::array<int, 40>& distribuzione, int primo);

    const Modulo& Stato() const { return m_; }
    long long partite() const { return partite_; }
    long long mani() const { return mani_; }
    long long cappotti() const { return cappotti_; }
    // Sum of final scores per seat over the games played.
    const std::array<long long, 4>& sommaFinali() const { return sommaFinali_; }

private:
    void NuovaMano();
    // Plays the current hand to its scoring.
    void FinisciMano();
    int ScegliGiocatore1();
    void Controlla(const char* dove);

    void MuoviCarta() override;
    void MostraTabella() override { segnata_ = true; }

    Modulo m_;
    OpzioniSim opz_;
    // The seats' players when named (seat 1's null for "first").
    std::array<std::unique_ptr<Giocatore>, 5> giocatori_;
    std::mt19937 casoGiocatore_;
    Mano corrente_;
    bool segnata_ = false;
    std::uint64_t giocateInMano_ = 0;
    long long partite_ = 0, mani_ = 0, cappotti_ = 0;
    std::array<long long, 4> sommaFinali_{};
};
