// SPDX-License-Identifier: MIT
// Writes the seven default sounds of the game, "s_0__.wav" .. "s_6__.wav", into the folder
// given on the command line. They are synthesised here, note by note, so the game ships no
// recorded audio: soft bell and reed tones with a little echo, 16-bit mono PCM at 44.1 kHz.
//
//   0 Avvio          a rising major arpeggio, a welcome
//   1 Punteggio      two bell notes, a fourth apart: the hand is scored
//   2 Gioco vietato  two low, muted reed notes: not that card
//   3 Scarica asso   an upward glide ending on a bright bell: an ace unloaded on someone
//   4 Cappotto       a quick pentatonic run into a full chord
//   5 Sconfitta      a slow descending line that settles with a gentle vibrato
//   6 Vittoria       a short fanfare into a held major chord
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int Frequenza = 44100;
constexpr double Pi = 3.14159265358979323846;

// Equal temperament, A4 = 440 Hz; n is the MIDI note number (60 = C4).
double Nota(int n) { return 440.0 * std::pow(2.0, (n - 69) / 12.0); }

class Traccia {
public:
    explicit Traccia(double secondi) : campioni_(static_cast<std::size_t>(secondi * Frequenza), 0.0) {}

    // A struck bell: a few partials, the higher ones dying faster.
    void campana(int nota, double inizio, double durata, double volume) {
        static constexpr double Parziali[][2] = {{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.12}, {4.02, 0.05}};
        for (const auto& p : Parziali)
            suona(inizio, durata, [&](double t) {
                const double inviluppo = attacco(t, 0.004) * std::exp(-t * 3.2 * std::pow(p[0], 0.7));
                return volume * p[1] * inviluppo * std::sin(2 * Pi * Nota(nota) * p[0] * t);
            });
    }

    // A soft reed: odd partials, a slower attack, an optional vibrato.
    void ancia(int nota, double inizio, double durata, double volume, double vibrato = 0.0) {
        static constexpr double Parziali[][2] = {{1.0, 1.0}, {3.0, 0.22}, {5.0, 0.07}};
        const double f = Nota(nota);
        for (const auto& p : Parziali)
            suona(inizio, durata, [&](double t) {
                const double fase = 2 * Pi * f * p[0] * t +
                                    vibrato * p[0] * std::sin(2 * Pi * 5.5 * t) * std::min(t / 0.3, 1.0);
                const double inviluppo = attacco(t, 0.025) * std::exp(-t * 1.2);
                return volume * p[1] * inviluppo * std::sin(fase);
            });
    }

    // A tone sliding from one pitch to another, plucked.
    void glissando(double da, double a, double inizio, double durata, double volume) {
        suona(inizio, durata, [&](double t) {
            // Phase of an exponential sweep: the integral of da * (a/da)^(t/durata).
            const double k = std::log(a / da) / durata;
            const double fase = 2 * Pi * da * (std::exp(k * t) - 1.0) / k;
            const double inviluppo = attacco(t, 0.01) * std::exp(-t * 6.0);
            return volume * inviluppo * (std::sin(fase) + 0.25 * std::sin(2 * fase));
        });
    }

    // A faint echo, so the tones do not stop dead.
    void eco(double ritardo, double ritorno) {
        const auto d = static_cast<std::size_t>(ritardo * Frequenza);
        for (std::size_t i = d; i < campioni_.size(); ++i) campioni_[i] += ritorno * campioni_[i - d];
    }

    // 16-bit samples, all seven at about the same loudness (an RMS level of `rms` of full
    // scale, with the peak never above `picco`), the last 30 ms faded out.
    std::vector<std::int16_t> pcm(double rms, double picco) const {
        double massimo = 1e-9;
        double energia = 0.0;
        for (double c : campioni_) {
            massimo = std::max(massimo, std::abs(c));
            energia += c * c;
        }
        const double attuale = std::sqrt(energia / static_cast<double>(campioni_.size())) + 1e-9;
        const double guadagno = std::min(rms / attuale, picco / massimo);
        std::vector<std::int16_t> out(campioni_.size());
        const std::size_t coda = static_cast<std::size_t>(0.03 * Frequenza);
        for (std::size_t i = 0; i < campioni_.size(); ++i) {
            double c = campioni_[i] * guadagno;
            const std::size_t restanti = campioni_.size() - i;
            if (restanti < coda) c *= static_cast<double>(restanti) / static_cast<double>(coda);
            out[i] = static_cast<std::int16_t>(std::lround(c * 32767.0));
        }
        return out;
    }

private:
    static double attacco(double t, double durata) { return t < durata ? t / durata : 1.0; }

    // Adds f(t) from `inizio` for `durata` seconds, with a short release at the end so that
    // no note ends in a click.
    template <class F> void suona(double inizio, double durata, F f) {
        const auto primo = static_cast<std::size_t>(inizio * Frequenza);
        const auto n = static_cast<std::size_t>(durata * Frequenza);
        const auto rilascio = static_cast<std::size_t>(0.02 * Frequenza);
        for (std::size_t i = 0; i < n && primo + i < campioni_.size(); ++i) {
            double v = f(static_cast<double>(i) / Frequenza);
            if (n - i < rilascio) v *= 0.5 - 0.5 * std::cos(Pi * static_cast<double>(n - i) / static_cast<double>(rilascio));
            campioni_[primo + i] += v;
        }
    }

    std::vector<double> campioni_;
};

// C4 = 60.
enum : int { G3 = 55, A3 = 57, C4 = 60, E4 = 64, F4 = 65, Fd4 = 66, G4 = 67, C5 = 72, D5 = 74,
             E5 = 76, G5 = 79, A5 = 81, C6 = 84, E6 = 88 };

Traccia Avvio() {
    Traccia t(1.1);
    const int note[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) t.campana(note[i], 0.09 * i, 0.75, 0.5);
    t.eco(0.08, 0.2);
    return t;
}

Traccia Punteggio() {
    Traccia t(0.75);
    t.campana(G5, 0.0, 0.6, 0.5);
    t.campana(C6, 0.13, 0.6, 0.5);
    t.eco(0.07, 0.2);
    return t;
}

Traccia GiocoVietato() {
    Traccia t(0.4);
    t.ancia(A3, 0.0, 0.13, 0.5);
    t.ancia(G3, 0.16, 0.2, 0.5);
    return t;
}

Traccia ScaricaAsso() {
    Traccia t(0.7);
    t.glissando(Nota(E4), Nota(E5), 0.0, 0.22, 0.45);
    t.campana(E6, 0.18, 0.5, 0.35);
    t.eco(0.06, 0.2);
    return t;
}

Traccia Cappotto() {
    Traccia t(1.4);
    const int corsa[] = {C5, D5, E5, G5, A5, C6};
    for (int i = 0; i < 6; ++i) t.campana(corsa[i], 0.065 * i, 0.3, 0.4);
    for (int n : {C5, E5, G5, C6}) t.campana(n, 0.42, 0.95, 0.35);
    t.eco(0.09, 0.25);
    return t;
}

Traccia Sconfitta() {
    Traccia t(1.5);
    const int note[] = {G4, Fd4, F4};
    for (int i = 0; i < 3; ++i) t.ancia(note[i], 0.28 * i, 0.3, 0.45);
    t.ancia(E4, 0.84, 0.62, 0.45, 0.6);
    t.eco(0.1, 0.15);
    return t;
}

Traccia Vittoria() {
    Traccia t(1.6);
    t.campana(G4, 0.0, 0.2, 0.45);
    t.campana(C5, 0.1, 0.2, 0.45);
    t.campana(E5, 0.2, 0.2, 0.45);
    for (int n : {C4, G4, C5, E5, G5}) t.campana(n, 0.32, 1.2, 0.3);
    t.ancia(C5, 0.32, 1.2, 0.12);
    t.eco(0.09, 0.25);
    return t;
}

void Scrivi16(std::ofstream& f, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    f.write(b, 2);
}

void Scrivi32(std::ofstream& f, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        const char b = static_cast<char>((v >> (8 * i)) & 0xFF);
        f.write(&b, 1);
    }
}

bool ScriviWav(const std::filesystem::path& percorso, const std::vector<std::int16_t>& pcm) {
    std::ofstream f(percorso, std::ios::binary | std::ios::trunc);
    const auto dati = static_cast<std::uint32_t>(pcm.size() * 2);
    f.write("RIFF", 4);
    Scrivi32(f, 36 + dati);
    f.write("WAVEfmt ", 8);
    Scrivi32(f, 16);          // size of the format chunk
    Scrivi16(f, 1);           // PCM
    Scrivi16(f, 1);           // mono
    Scrivi32(f, Frequenza);
    Scrivi32(f, Frequenza * 2); // bytes per second
    Scrivi16(f, 2);           // bytes per frame
    Scrivi16(f, 16);          // bits per sample
    f.write("data", 4);
    Scrivi32(f, dati);
    for (std::int16_t c : pcm) Scrivi16(f, static_cast<std::uint16_t>(c));
    return static_cast<bool>(f.flush());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path cartella = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(cartella, ec);
    const Traccia suoni[] = {Avvio(), Punteggio(), GiocoVietato(), ScaricaAsso(),
                             Cappotto(), Sconfitta(), Vittoria()};
    for (int k = 0; k <= 6; ++k) {
        const auto percorso = cartella / ("s_" + std::to_string(k) + "__.wav");
        if (!ScriviWav(percorso, suoni[k].pcm(0.12, 0.6))) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], percorso.string().c_str());
            return 1;
        }
    }
    return 0;
}
