// SPDX-License-Identifier: MIT
// A fixed array indexed from Lo to Hi inclusive, so that the game's tables keep the
// index bases of the rules: seats and hands from 1, suits and the deck from 0.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

template <class T, int Lo, int Hi> struct Vettore {
    static_assert(Hi >= Lo);
    static constexpr int Primo = Lo;
    static constexpr int Ultimo = Hi;
    std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> dati{};

    constexpr T& operator[](int i) {
        assert(i >= Lo && i <= Hi);
        return dati[static_cast<std::size_t>(i - Lo)];
    }
    constexpr const T& operator[](int i) const {
        assert(i >= Lo && i <= Hi);
        return dati[static_cast<std::size_t>(i - Lo)];
    }
    constexpr void fill(const T& v) { dati.fill(v); }
    constexpr auto begin() { return dati.begin(); }
    constexpr auto end() { return dati.end(); }
    constexpr auto begin() const { return dati.begin(); }
    constexpr auto end() const { return dati.end(); }
    friend constexpr bool operator==(const Vettore&, const Vettore&) = default;
};
