// SPDX-License-Identifier: MIT
// bench-esperto: how long the expert takes for each decision, over whole games played by the
// engine with the expert at seats 2, 3 and 4 and the classic player at seat 1. Prints the
// median, the 90th and 99th percentiles and the worst case. A program that prints numbers,
// not a test; run it on a quiet machine (one thread, so one core).
#include "esperto.h"
#include "giocatori.h"
#include "partita.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

double Cpu() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

class Cronometrato : public Giocatore {
  public:
    explicit Cronometrato(GiocatoreEsperto& e) : esperto_(e) {}
    void Scegli(Modulo& m, int modo) override {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = Cpu();
        esperto_.Scegli(m, modo);
        const double c1 = Cpu();
        const auto t1 = std::chrono::steady_clock::now();
        tempi.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        cpu.push_back(c1 - c0);
        if (c1 - c0 > peggiore) {
            peggiore = c1 - c0;
            peggiorePosizione = Descrivi(m);
        }
    }
    // Wall time, and this thread's processor time (what it costs when the core is its own).
    std::vector<double> tempi, cpu;
    double peggiore = 0.0;
    std::string peggiorePosizione;

  private:
    GiocatoreEsperto& esperto_;
};

double Quantile(std::vector<double>& v, double q) {
    const auto k = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

} // namespace

int main(int argc, char** argv) {
    const int partite = argc > 1 ? std::atoi(argv[1]) : 200;
    GiocatoreEsperto esperto(1);
    GiocatoreClassico classico;
    Cronometrato cronometro(esperto);
    Modulo m;
    SchermoMuto s;
    m.caso.Semina(1);
    RiempiNomiSemi(m);
    for (int k = 2; k <= 4; ++k)
        m.Giocatori[k] = &cronometro;
    for (int g = 0; g < partite; ++g) {
        NuovaPartita(m, s);
        for (;;) {
            while (m.PreseFatte < 10) {
                Modulo copia = m;
                copia.Indice = 0;
                classico.Scegli(copia, ModoPer(copia));
                ClickSinistro(m, s, copia.Indice);
                TickTimer1(m, s);
            }
            if (m.FinePartita) break;
            OkTabella(m, s);
        }
    }
    std::printf("games %d, expert decisions %zu (one card left or all alike included)\n", partite,
                cronometro.tempi.size());
    for (auto* t : {&cronometro.tempi, &cronometro.cpu})
        std::printf("%s per decision: median %.0f us, p90 %.0f us, p99 %.0f us, worst %.0f us\n",
                    t == &cronometro.tempi ? "wall" : "cpu ", Quantile(*t, 0.5), Quantile(*t, 0.9),
                    Quantile(*t, 0.99), Quantile(*t, 1.0));
    if (argc > 2)
        std::printf("slowest decision, after it:\n%s\n", cronometro.peggiorePosizione.c_str());
    return 0;
}
