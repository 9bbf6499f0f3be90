// SPDX-License-Identifier: MIT
// bench-carte: how long the card art takes to render. Prints numbers only; nothing is
// asserted. Usage: bench-carte [rounds]  (default 20)
//
// Each figure is the median over the rounds, as wall-clock time and as processor time used
// by the program: on a busy machine the second stays close to the real cost.
#include "immaginicarte.h"
#include "senzaschermo.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Tempo {
    double parete; // wall clock, ms
    double cpu;    // processor time, ms
};

// Milliseconds taken by f, medians over the rounds.
template <typename F>
Tempo Misura(int giri, F f) {
    std::vector<double> parete, cpu;
    for (int g = 0; g < giri; ++g) {
        QElapsedTimer orologio;
        const std::clock_t inizio = std::clock();
        orologio.start();
        f();
        parete.push_back(static_cast<double>(orologio.nsecsElapsed()) / 1e6);
        cpu.push_back(1000.0 * static_cast<double>(std::clock() - inizio) / CLOCKS_PER_SEC);
    }
    return {Mediana(parete), Mediana(cpu)};
}

} // namespace

int main(int argc, char** argv) {
    ScegliPiattaformaSenzaSchermo();
    QGuiApplication app(argc, argv);
    const int giri = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    volatile qint64 pozzo = 0; // keeps the renders from being optimised away

    std::printf("rounds: %d (median of each; wall clock / processor time)\n\n", giri);
    for (qreal dpr : {1.0, 2.0}) {
        Tempo totale{0, 0};
        for (int stile = 0; stile <= StileSiciliane; ++stile) {
            const Tempo ms = Misura(giri, [&] { pozzo = pozzo + FoglioCarte(stile, dpr).width(); });
            totale.parete += ms.parete;
            totale.cpu += ms.cpu;
            std::printf("sheet %-11s at %.0fx: %7.2f / %7.2f ms\n",
                        stile == 0 ? "dorso" : NomeStile(stile), dpr, ms.parete, ms.cpu);
        }
        std::printf("all four sheets at %.0fx: %7.2f / %7.2f ms\n\n", dpr, totale.parete, totale.cpu);
    }

    // Per cell, cold: which cells cost most.
    for (int stile = StilePiacentine; stile <= StileSiciliane; ++stile) {
        double somma = 0, peggiore = 0;
        int cellaPeggiore = 0;
        for (int cella = 0; cella < RigheFoglio * ColonneFoglio; ++cella) {
            const double ms =
                Misura(giri, [&] { pozzo = pozzo + DisegnaCella(stile, cella, 1.0).width(); }).parete;
            somma += ms;
            if (ms > peggiore) {
                peggiore = ms;
                cellaPeggiore = cella;
            }
        }
        std::printf("%-11s per cell at 1x: mean %.3f ms, slowest %.3f ms (cell %d)\n",
                    NomeStile(stile), somma / 40, peggiore, cellaPeggiore);
    }

    // Through the cache: the first call renders, later calls only look up.
    SvuotaCacheCarte();
    const double freddo = Misura(1, [&] {
        for (int cella = 0; cella < 40; ++cella)
            pozzo = pozzo + ImmagineCarta(RigaCella(cella), ColonnaCella(cella), 1, 1.0).width();
    }).parete;
    const double caldo = Misura(giri, [&] {
        for (int cella = 0; cella < 40; ++cella)
            pozzo = pozzo + ImmagineCarta(RigaCella(cella), ColonnaCella(cella), 1, 1.0).width();
    }).parete;
    std::printf("\nImmagineCarta, 40 faces at 1x: first %.2f ms, cached %.4f ms (%.2f us a card)\n",
                freddo, caldo, caldo * 1000 / 40);
    return 0;
}
