// SPDX-License-Identifier: MIT
#include "caso.h"

#include <chrono>
#include <sstream>

void Caso::SeminaDaOrologio() {
    const auto ora = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
    gen_.seed(static_cast<std::uint32_t>(ora ^ (ora >> 32)));
}

namespace {

// How many numbers the standard library writes for the state.
std::size_t NumeriDelloStato() {
    std::ostringstream out;
    out << std::mt19937{};
    std::istringstream in(out.str());
    std::size_t n = 0;
    for (std::string t; in >> t;) ++n;
    return n;
}

} // namespace

std::string Caso::Stato() const {
    std::ostringstream out;
    out << gen_;
    return out.str();
}

bool Caso::ImpostaStato(std::string_view testo) {
    static const std::size_t attesi = NumeriDelloStato();
    // Only plain 32-bit decimal numbers a blank apart: the generator's arithmetic assumes them.
    std::size_t numeri = 0;
    std::size_t i = 0;
    while (i < testo.size()) {
        if (testo[i] == ' ') {
            ++i;
            continue;
        }
        // Written as the library writes it: no leading zeros.
        if (testo[i] == '0' && i + 1 < testo.size() && testo[i + 1] != ' ') return false;
        std::uint64_t v = 0;
        std::size_t cifre = 0;
        for (; i < testo.size() && testo[i] != ' '; ++i, ++cifre) {
            if (testo[i] < '0' || testo[i] > '9' || cifre >= 10) return false;
            v = v * 10 + static_cast<std::uint64_t>(testo[i] - '0');
        }
        if (v > 0xFFFFFFFFULL) return false;
        ++numeri;
    }
    if (numeri != attesi) return false;
    std::mt19937 nuovo;
    std::istringstream in{std::string(testo)};
    in >> nuovo;
    if (in.fail()) return false;
    gen_ = nuovo;
    return true;
}
