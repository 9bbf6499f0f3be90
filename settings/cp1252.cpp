// SPDX-License-Identifier: MIT
#include "cp1252.h"

#include <array>
#include <cstdint>

namespace {

// Code points of bytes 0x80..0x9F; every other byte stands for the code point of its value.
constexpr std::array<char32_t, 32> kAlti = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

constexpr char32_t kNessuno = 0xFFFFFFFF;

char32_t CodiceDiByte(unsigned char b) {
    return (b >= 0x80 && b <= 0x9F) ? kAlti[b - 0x80u] : char32_t{b};
}

// The byte of a code point, or -1 when Windows-1252 has none.
int ByteDiCodice(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < kAlti.size(); ++i)
        if (kAlti[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

void AggiungiUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Windows-1252 reaches no further than U+FFFF.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one character at s[i] and moves i past it. Malformed input (a stray continuation
// byte, a cut sequence, an overlong form, a surrogate, a value past U+10FFFF) gives kNessuno
// and moves past one byte only.
char32_t Decodifica(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int seguiti = 0;
    char32_t c = 0;
    char32_t minimo = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        seguiti = 1, c = b0 & 0x1Fu, minimo = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        seguiti = 2, c = b0 & 0x0Fu, minimo = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        seguiti = 3, c = b0 & 0x07u, minimo = 0x10000;
    } else {
        ++i;
        return kNessuno;
    }
    if (s.size() - i <= static_cast<std::size_t>(seguiti)) {
        ++i;
        return kNessuno;
    }
    for (int k = 1; k <= seguiti; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kNessuno;
        }
        c = (c << 6) | (b & 0x3Fu);
    }
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kNessuno;
    }
    i += static_cast<std::size_t>(seguiti) + 1;
    return c;
}

} // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes)
        AggiungiUtf8(out, CodiceDiByte(static_cast<unsigned char>(b)));
    return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = Decodifica(utf8, i);
        const int b = c == kNessuno ? -1 : ByteDiCodice(c);
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

bool isCp1252Representable(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = Decodifica(utf8, i);
        if (c == kNessuno || ByteDiCodice(c) < 0) return false;
    }
    return true;
}

bool isWellFormedUtf8(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();)
        if (Decodifica(utf8, i) == kNessuno) return false;
    return true;
}
