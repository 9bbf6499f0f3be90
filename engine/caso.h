// SPDX-License-Identifier: MIT
// The deal's random source: uniform single-precision values in [0, 1).
#pragma once

#include <cstdint>
#include <random>

// The value is computed from the generator's 32-bit output by our own formula (the top 24
// bits over 2^24), so the same seed deals the same cards with every standard library.
class Caso {
public:
    explicit Caso(std::uint32_t seme = 5489U) : gen_(seme) {}
    void Semina(std::uint32_t seme) { gen_.seed(seme); }
    // The game reseeds from the clock before every deal; the simulator and tests seed once.
    void SeminaDaOrologio();
    bool daOrologio = false;
    float Prossimo() {
        return static_cast<float>(gen_() >> 8U) * (1.0F / 16777216.0F);
    }

private:
    std::mt19937 gen_;
};
