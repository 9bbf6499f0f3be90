// SPDX-License-Identifier: MIT
// bench-sceglicarta: how long the computer player takes to choose a card.
//
// Hands are dealt by the game's own deal and played by the computer player on all four
// seats, as in the simulator. Two measures, each the fastest of many rounds so that rounds
// in which the machine ran something else do not count, printed in ns per call and calls
// per second for ScegliCarta and, when built with it, the first plain version:
//
//  - whole hands: the recorded deals are played again from the start, the trick flow
//    recording each card as the game does; the same play with the recorded cards and no
//    choice is timed too and taken off. This is the simulator's mix, in its order.
//  - by mode: each call's state, recorded, is loaded into a game state and the choice made
//    again; the time of loading only is taken off. The three modes apart, and their mix.
//
// Usage: bench-sceglicarta [hands [rounds [what]]]
//   hands   hands dealt (default 250, 40 calls each)
//   rounds  rounds of each measure (default 300)
//   what    all (default); hands; or 0 (the modes' mix), 1, 2, 3 for one set by mode
#include "partita.h"
#include "sceglicarta.h"
#ifdef CON_RIFERIMENTO
#include "sceglicarta_riferimento.h"
#endif

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// What a choice reads and writes.
struct Situazione {
    Vettore<DatiCarta, 1, 40> Mani;
    Vettore<Vettore<std::int16_t, 1, 4>, 0, 3> ContaSemi;
    Vettore<bool, 1, 41> Esclusa;
    DatiCarta CartaVincente;
    int Vincente;
    int DiTurno;
    int Posizione;
    int TerziInTavola;
    std::int16_t PreseFatte;
    Vettore<int, 1, 4> TerziPresi;
    int modo;
};

void Carica(Modulo& m, const Situazione& s) {
    m.Mani = s.Mani;
    m.ContaSemi = s.ContaSemi;
    m.Esclusa = s.Esclusa;
    m.CartaVincente = s.CartaVincente;
    m.Vincente = s.Vincente;
    m.DiTurno = s.DiTurno;
    m.Posizione = s.Posizione;
    m.Indice = BaseDi(s.DiTurno);
    m.TerziInTavola = s.TerziInTavola;
    m.PreseFatte = s.PreseFatte;
    m.TerziPresi = s.TerziPresi;
}

Situazione Fotografa(const Modulo& m, int modo) {
    return Situazione{m.Mani,       m.ContaSemi,  m.Esclusa,   m.CartaVincente,
                      m.Vincente,   m.DiTurno,    m.Posizione, m.TerziInTavola,
                      m.PreseFatte, m.TerziPresi, modo};
}

// A dealt hand and the cards the computer player chose in it, in play order.
struct Partita {
    Vettore<DatiCarta, 1, 40> Mani;
    Vettore<Vettore<std::int16_t, 1, 4>, 0, 3> ContaSemi;
    int apre;
    std::array<std::uint8_t, 40> scelte;
};

using Scelta = void (*)(Modulo&, int);

// Keeps the compiler from dropping or merging the loads and stores of the timing loops.
inline void Barriera(Modulo& m) {
#if defined(__GNUC__)
    asm volatile("" : : "r"(&m) : "memory");
#else
    static_cast<void>(m);
#endif
}

// Plays a recorded deal from the start: with `scegli` each card is chosen again, without it
// the recorded card is played. The trick flow records each card as the game does. Every call
// is also photographed into `foto` when given. Returns the sum of the chosen indices.
long Gioca(Modulo& m, const Partita& p, Scelta scegli, std::vector<Situazione>* foto = nullptr,
           Partita* registra = nullptr) {
    m.Mani = p.Mani;
    m.ContaSemi = p.ContaSemi;
    m.Esclusa.fill(false);
    m.PreseFatte = 0;
    m.TerziPresi.fill(0);
    m.TerziInTavola = 0;
    int apre = p.apre;
    int k = 0;
    long somma = 0;
    for (int presa = 0; presa < 10; ++presa) {
        m.ChiApre = apre;
        m.DiTurno = apre;
        for (int pos = 1; pos <= 4; ++pos, ++k) {
            m.Posizione = pos;
            m.Indice = BaseDi(m.DiTurno);
            const int modo = ModoPer(m);
            if (foto != nullptr) foto->push_back(Fotografa(m, modo));
            Barriera(m);
            if (scegli != nullptr)
                scegli(m, modo);
            else
                m.Indice = p.scelte[static_cast<std::size_t>(k)] + 0 * modo;
            Barriera(m);
            if (registra != nullptr)
                registra->scelte[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(m.Indice);
            somma += m.Indice;
            DatiCarta& c = m.Mani[m.Indice];
            c.giocata = true;
            --m.ContaSemi[c.seme][m.DiTurno];
            m.TerziInTavola += c.terzi;
            if (pos == 1 || (c.seme == m.CartaVincente.seme && c.valore > m.CartaVincente.valore)) {
                m.CartaVincente = c;
                m.Vincente = m.DiTurno;
            }
            m.DiTurno = Prossimo(m.DiTurno);
        }
        m.TerziPresi[m.Vincente] += m.TerziInTavola;
        m.TerziInTavola = 0;
        ++m.PreseFatte;
        apre = m.Vincente;
    }
    return somma;
}

// Deals `mani` hands and plays them with the computer player on every seat, recording the
// cards chosen and the state of every call.
std::vector<Partita> Registra(int mani, std::vector<Situazione>& foto) {
    std::vector<Partita> out;
    Modulo m;
    m.caso.Semina(20240611U);
    m.caso.daOrologio = false;
    m.Raggruppa = 1;
    m.ValDec = 1;
    for (int mano = 0; mano < mani; ++mano) {
        DistribuisciCarte(m);
        OrdinaMano(m);
        Partita p{m.Mani, m.ContaSemi, mano % 4 + 1, {}};
        Gioca(m, p, &ScegliCarta, &foto, &p);
        out.push_back(p);
    }
    return out;
}

// Seconds for one round over the situations: the fastest of `giri` rounds, so that rounds
// in which the machine ran something else do not count. nullptr loads only.
double Tempo(const std::vector<const Situazione*>& sit, int giri, Scelta scegli, long& somma) {
    Modulo m;
    double migliore = 1e30;
    for (int g = 0; g < giri; ++g) {
        const auto inizio = std::chrono::steady_clock::now();
        for (const Situazione* s : sit) {
            Carica(m, *s);
            Barriera(m);
            if (scegli != nullptr) scegli(m, s->modo);
            Barriera(m);
            somma += m.Indice;
        }
        const double t =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        migliore = std::min(migliore, t);
    }
    return migliore;
}

// Seconds for one round of whole hands, the fastest of `giri` rounds.
double TempoMani(const std::vector<Partita>& partite, int giri, Scelta scegli, long& somma) {
    Modulo m;
    double migliore = 1e30;
    for (int g = 0; g < giri; ++g) {
        const auto inizio = std::chrono::steady_clock::now();
        for (const Partita& p : partite)
            somma += Gioca(m, p, scegli);
        const double t =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        migliore = std::min(migliore, t);
    }
    return migliore;
}

// One line of results; returns the ns per call.
double Riga(const char* nome, const char* insieme, std::size_t chiamate, double netto) {
    const double ns = netto * 1e9 / static_cast<double>(chiamate);
    std::printf("%-14s %-8s %6zu calls a round  %7.1f ns/call  %11.0f calls/s\n", nome, insieme,
                chiamate, ns, ns > 0 ? 1e9 / ns : 0.0);
    return ns;
}

#ifdef CON_RIFERIMENTO
// Calls whose outcome differs between the two versions, over every recorded state: the
// choice, the trick's winner and the flags.
std::size_t Differenze(const std::vector<Situazione>& tutte) {
    Modulo a, b;
    std::size_t diverse = 0;
    for (const Situazione& s : tutte) {
        Carica(a, s);
        Carica(b, s);
        ScegliCarta(a, s.modo);
        riferimento::ScegliCartaRiferimento(b, s.modo);
        if (a.Indice != b.Indice || !(a.CartaVincente == b.CartaVincente) ||
            a.Vincente != b.Vincente || !(a.Esclusa == b.Esclusa))
            ++diverse;
    }
    return diverse;
}
#endif

} // namespace

int main(int argc, char** argv) {
    const int mani = argc > 1 ? std::max(1, std::atoi(argv[1])) : 250;
    const int giri = argc > 2 ? std::max(1, std::atoi(argv[2])) : 300;
    const std::string solo = argc > 3 ? argv[3] : "all";
    std::vector<Situazione> tutte;
    const std::vector<Partita> partite = Registra(mani, tutte);

    struct Versione {
        const char* nome;
        Scelta scegli;
    };
    std::vector<Versione> versioni = {{"ScegliCarta", &ScegliCarta}};
#ifdef CON_RIFERIMENTO
    versioni.push_back({"first version", &riferimento::ScegliCartaRiferimento});
#endif

    std::printf("%d hands, %zu calls, fastest of %d rounds\n", mani, tutte.size(), giri);
#ifdef CON_RIFERIMENTO
    std::printf("calls on which the two versions differ: %zu\n", Differenze(tutte));
#endif
    long somma = 0;
    // The versions' times on one set, and how many times faster ScegliCarta is.
    const auto confronta = [](const std::vector<double>& ns, const std::vector<long>& sommeIndici,
                              const char* dove) {
        if (ns.size() == 2 && ns[0] > 0)
            std::printf("%-14s %-8s the first version takes %.1f times as long\n", "", dove,
                        ns[1] / ns[0]);
        if (std::adjacent_find(sommeIndici.begin(), sommeIndici.end(), std::not_equal_to<>()) !=
            sommeIndici.end())
            std::printf("the versions chose different cards on %s\n", dove);
    };

    if (solo == "all" || solo == "hands") {
        const double gioco = TempoMani(partite, giri, nullptr, somma);
        std::vector<double> ns;
        std::vector<long> sommeIndici;
        for (const Versione& v : versioni) {
            long sommaVersione = 0;
            const double t = TempoMani(partite, giri, v.scegli, sommaVersione);
            ns.push_back(Riga(v.nome, "hands", tutte.size(), t - gioco));
            sommeIndici.push_back(sommaVersione);
            somma += sommaVersione;
        }
        confronta(ns, sommeIndici, "hands");
    }

    struct Insieme {
        const char* nome;
        int modo; // 0: every mode, in play order
    };
    const Insieme insiemi[] = {
        {"mix", 0}, {"lead", Apertura}, {"follow", Risposta}, {"discard", Scarto}};
    for (const Insieme& ins : insiemi) {
        if (solo != "all" && solo != std::to_string(ins.modo)) continue;
        std::vector<const Situazione*> sit;
        for (const Situazione& s : tutte)
            if (ins.modo == 0 || s.modo == ins.modo) sit.push_back(&s);
        if (sit.empty()) continue;
        const double carica = Tempo(sit, giri, nullptr, somma);
        std::vector<double> ns;
        std::vector<long> sommeIndici;
        for (const Versione& v : versioni) {
            long sommaVersione = 0;
            const double t = Tempo(sit, giri, v.scegli, sommaVersione);
            ns.push_back(Riga(v.nome, ins.nome, sit.size(), t - carica));
            sommeIndici.push_back(sommaVersione);
            somma += sommaVersione;
        }
        confronta(ns, sommeIndici, ins.nome);
    }
    std::printf("(checksum %ld)\n", somma);
    return 0;
}
