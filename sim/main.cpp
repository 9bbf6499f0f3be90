// SPDX-License-Identifier: MIT
// scansapunti-sim: plays whole games headless, prints a summary or one JSON line per hand,
// or replays deals read from a file.
#include "simulatore.h"
#include "traccia.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <unistd.h>

namespace {

// Draws a 40-cell bar on stderr: 2500 of 10000 games gives 40 * 2500 / 10000 = 10 hashes and 30
// blanks; the product is taken in long long before dividing.
void Progresso(long long fatte, long long totali) {
    const int larghezza = 40;
    const int pieni = static_cast<int>(larghezza * fatte / totali);
    // %.*s prints the first pieni hashes of the 40, and %*s pads the rest with blanks; the leading
    // \r redraws the same terminal line.
    std::fprintf(stderr, "\r[%.*s%*s] %lld/%lld", pieni,
                 "########################################", larghezza - pieni, "", fatte,
                 totali);
    if (fatte == totali) std::fputc('\n', stderr);
}

// Each non-blank line is played as the first hand of a fresh simulator with the same seed, so no
// line depends on the lines before it; a bad line is reported, makes the exit status 2 and is
// skipped, and the rest are still played.
int Rigioca(std::istream& in, const OpzioniSim& opz, std::uint32_t seme) {
    int esito = 0;
    std::string riga;
    long long numero = 0;
    while (std::getline(in, riga)) {
        // Blank lines are counted too, so the numbers in messages and in each trace's partita
        // field are the lines of the file.
        ++numero;
        // Lets files with CRLF endings parse.
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (riga.find_first_not_of(" \t") == std::string::npos) continue;
        RigaMazzo r;
        const std::string err = LeggiRigaMazzo(riga, r);
        if (!err.empty()) {
            std::cerr << "scansapunti-sim: deal line " << numero << ": " << err << "\n";
            esito = 2;
            continue;
        }
        Simulatore sim(seme, opz);
        Mano mano = sim.GiocaMano(r.deal, r.leader);
        // GiocaMano on a new simulator always records game 1, so the line number replaces it to
        // tie each output line to its input.
        mano.partita = numero;
        std::cout << RigaTraccia(mano) << '\n';
    }
    return esito;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Scansapunti headless simulator: plays whole games with the real rules and "
                 "computer player."};
    long long partite = 1;
    std::uint32_t seme = 0;
    std::string giocatore = "ai";
    int raggruppa = 1, valCre = 0, valDec = 1;
    bool traccia = false, controlla = false;
    std::string fileMazzi;
    std::string posti;
    app.add_option("--games", partite, "Games to play (default 1)")->check(CLI::PositiveNumber);
    // The option object is kept to learn whether --seed was given at all, since 0 is itself a
    // valid seed.
    auto* optSeme = app.add_option("--seed", seme, "Seed (default: from the clock)");
    app.add_option("--player1", giocatore, "Seat 1: ai, first or random (default ai)")
        ->check(CLI::IsMember({"ai", "first", "random"}));
    app.add_option("--seats", posti,
                   "The player of each seat, A,B,C,D from classic, expert, random, noisy "
                   "(seat 1 also first); overrides --player1");
    app.add_option("--raggruppa", raggruppa, "Seat 1's sort: group by suit (0|1)")->check(CLI::Range(0, 1));
    app.add_option("--val-cre", valCre, "Seat 1's sort: ascending values (0|1)")->check(CLI::Range(0, 1));
    app.add_option("--val-dec", valDec, "Seat 1's sort: descending values (0|1)")->check(CLI::Range(0, 1));
    app.add_flag("--trace", traccia, "One JSON line per hand instead of the summary");
    app.add_flag("--check", controlla, "Check the game's invariants at every card");
    app.add_option("--deal-file", fileMazzi,
                   "Play each JSON line's deal (keys deal, leader) as a first hand; - for stdin");
    app.set_version_flag("--version", std::string("scansapunti-sim ") + SCANSAPUNTI_VERSIONE,
                         "Show the version and exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        // --help and --version
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "scansapunti-sim: " << e.what() << "\n";
        return 2;
    }
    // The clock's tick count is cut to its low 32 bits.
    if (optSeme->count() == 0)
        seme = static_cast<std::uint32_t>(
            std::chrono::system_clock::now().time_since_epoch().count());

    OpzioniSim opz;
    if (!posti.empty()) {
        std::size_t da = 0;
        int seggio = 1;
        // Up to five names are read so that a fifth is caught: "classic,expert,random,noisy" ends
        // at seat 4 on the final break; a fifth name fails at seggio 5, and "a,b,c" leaves seggio
        // at 3.
        for (; seggio <= 5; ++seggio) {
            const std::size_t a = posti.find(',', da);
            // Past the last comma a is npos, and a count of npos takes the rest of the string; an
            // empty name between two commas fails the validity check.
            const std::string nome = posti.substr(da, a == std::string::npos ? a : a - da);
            if (seggio > 4 || !NomeGiocatoreValido(nome, seggio)) {
                std::cerr << "scansapunti-sim: --seats: seat " << seggio << ": '" << nome
                          << "' is not a player (classic, expert, random, noisy; seat 1 also "
                             "first), four names needed\n";
                return 2;
            }
            opz.posti[static_cast<std::size_t>(seggio - 1)] = nome;
            if (a == std::string::npos) break;
            da = a + 1;
        }
        if (seggio != 4) {
            std::cerr << "scansapunti-sim: --seats needs four names, A,B,C,D\n";
            return 2;
        }
    }
    // CLI11's IsMember check has already limited giocatore to these three words.
    opz.giocatore1 = giocatore == "ai"      ? Giocatore1::Ai
                     : giocatore == "first" ? Giocatore1::Primo
                                            : Giocatore1::Caso;
    opz.raggruppa = raggruppa;
    opz.valCre = valCre;
    opz.valDec = valDec;
    opz.controlla = controlla;

    try {
        if (!fileMazzi.empty()) {
            // A deal file overrides --games and --trace: every hand played from it prints its JSON
            // line.
            if (fileMazzi == "-") return Rigioca(std::cin, opz, seme);
            std::ifstream in(fileMazzi);
            if (!in) {
                std::cerr << "scansapunti-sim: cannot open " << fileMazzi << "\n";
                return 2;
            }
            return Rigioca(in, opz, seme);
        }

        Simulatore sim(seme, opz);
        // The bar goes only to a terminal, only for untraced runs of 1000 games or more, and is
        // redrawn every 1000 games and at the last.
        const bool barra = !traccia && partite >= 1000 && isatty(STDERR_FILENO);
        const auto inizio = std::chrono::steady_clock::now();
        // Left empty without --trace, so GiocaPartita skips the per-hand call.
        std::function<void(const Mano&)> perMano;
        if (traccia) perMano = [](const Mano& mano) { std::cout << RigaTraccia(mano) << '\n'; };
        for (long long g = 1; g <= partite; ++g) {
            sim.GiocaPartita(perMano);
            if (barra && (g % 1000 == 0 || g == partite)) Progresso(g, partite);
        }
        const double secondi =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        if (traccia) return 0;
        const auto& m = sim.Stato();
        if (posti.empty())
            std::printf("seed %u, seat 1 played by %s\n", seme, giocatore.c_str());
        else
            std::printf("seed %u, seats %s\n", seme, posti.c_str());
        std::printf("games %lld, hands %lld, %.0f hands/s\n", sim.partite(), sim.mani(),
                    secondi > 0 ? static_cast<double>(sim.mani()) / secondi : 0.0);
        std::printf("seat   won %%   mean final score\n");
        // --games is checked positive, so sim.partite() is at least 1 in both divisions.
        for (int s = 1; s <= 4; ++s)
            std::printf("%4d  %6.2f   %6.2f\n", s,
                        100.0 * static_cast<double>(m.PartiteVinte[s]) / static_cast<double>(sim.partite()),
                        static_cast<double>(sim.sommaFinali()[static_cast<std::size_t>(s - 1)]) /
                            static_cast<double>(sim.partite()));
        std::printf("cappotti %lld\n", sim.cappotti());
    } catch (const std::exception& e) {
        std::cerr << "scansapunti-sim: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
