// SPDX-License-Identifier: MIT
#include "top10.h"

#include <charconv>

Classifica ClassificaIniziale() {
    Classifica c;
    const char* nomi[] = {"Beppe", "Carmela", "Carmela", "Ottavio", "Beppe",
                          "Beppe", "Carmela", "Ottavio", "Beppe",   "Ottavio"};
    for (int i = 1; i <= 10; ++i) c[i] = RigaClassifica{nomi[i - 1], "40", "41-41-41"};
    return c;
}

std::optional<long long> LeggiPunteggio(std::string_view testo) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!testo.empty() && blank(testo.front())) testo.remove_prefix(1);
    while (!testo.empty() && blank(testo.back())) testo.remove_suffix(1);
    // from_chars takes a minus sign but not a plus.
    if (!testo.empty() && testo.front() == '+') {
        testo.remove_prefix(1);
        if (testo.empty() || testo.front() == '-') return std::nullopt;
    }
    long long valore = 0;
    const char* fine = testo.data() + testo.size();
    const auto [ptr, ec] = std::from_chars(testo.data(), fine, valore);
    if (ec != std::errc{} || ptr != fine) return std::nullopt;
    return valore;
}

int AggiornaTop10(Classifica& righe, const std::string& nome, const Vettore<int, 1, 4>& punti) {
    // The search goes on past a row only while that row's score is strictly below the new
    // one, so a score equal to a stored one goes in above it. A row whose text is not a
    // score stops the search like a worse score: such rows are pushed down by every new
    // result and eventually drop out.
    int posto = 1;
    while (posto <= 10) {
        const auto stored = LeggiPunteggio(righe[posto].punteggio);
        if (!stored || *stored >= punti[1]) break;
        ++posto;
    }
    if (posto == 11) return 11;

    for (int i = 10; i > posto; --i) righe[i] = righe[i - 1];
    righe[posto] = RigaClassifica{nome, std::to_string(punti[1]),
                                  std::to_string(punti[2]) + "-" + std::to_string(punti[3]) +
                                      "-" + std::to_string(punti[4])};
    return posto;
}

namespace {

// parte / totale in units of 1/scala, rounded to the nearest unit. A value exactly halfway
// between two units is rounded up (1 win in 8 shows "13 %", 1 in 16 shows "6.3 %"), which
// is what the old number formatting did with positive values. The arithmetic is on whole
// numbers so that halfway cases are recognised exactly.
std::uint64_t Arrotonda(std::uint64_t parte, std::uint64_t totale, std::uint64_t scala) {
    return (2 * scala * parte + totale) / (2 * totale);
}

} // namespace

std::optional<Percentuali> AggiornaPercentuali(const Vettore<std::uint32_t, 1, 4>& vinte,
                                               std::string_view separatore) {
    std::uint64_t totale = 0;
    for (int s = 1; s <= 4; ++s) totale += vinte[s];
    if (totale == 0) return std::nullopt;

    Percentuali p;
    // Seat 1, "0.0": tenths of a percent.
    const std::uint64_t decimi = Arrotonda(vinte[1], totale, 1000);
    p.testi[1] = std::to_string(decimi / 10);
    p.testi[1] += separatore;
    p.testi[1] += std::to_string(decimi % 10);
    p.testi[1] += " %";
    // Seats 2..4, "00": whole percents, at least two digits.
    for (int s = 2; s <= 4; ++s) {
        const std::uint64_t intero = Arrotonda(vinte[s], totale, 100);
        p.testi[s] = (intero < 10 ? "0" : "") + std::to_string(intero) + " %";
    }
    for (int s = 1; s <= 4; ++s)
        p.altezze[s] = 1500.0 * static_cast<double>(vinte[s]) / static_cast<double>(totale);
    return p;
}
