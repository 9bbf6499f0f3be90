// SPDX-License-Identifier: MIT
// The deal's random source: uniform single-precision values in [0, 1).
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

// The value is computed from the generator's 32-bit output by our own formula (the top 24
// bits over 2^24), so the same seed deals the same cards with every standard library.
class Caso {
public:
    explicit Caso(std::uint32_t seme = 5489U) : gen_(seme) {}
    void Semina(std::uint32_t seme) { gen_.seed(seme); }
    // The game reseeds from the clock before every deal; the simulator and tests seed once.
    void SeminaDaOrologio();
    bool daOrologio = false;
    // The generator's whole state as decimal numbers separated by blanks, and back: a game
    // taken up later goes on drawing exactly where it stopped. ImpostaStato changes
    // nothing and returns false for a text that is not such a state.
    std::string Stato() const;
    bool ImpostaStato(std::string_view testo);
    float Prossimo() {
        return static_cast<float>(gen_() >> 8U) * (1.0F / 16777216.0F);
    }

private:
    std::mt19937 gen_;
};
