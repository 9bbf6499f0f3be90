// SPDX-License-Identifier: MIT
#include "caso.h"

#include <chrono>

void Caso::SeminaDaOrologio() {
    const auto ora = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
    gen_.seed(static_cast<std::uint32_t>(ora ^ (ora >> 32)));
}
