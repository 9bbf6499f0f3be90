// SPDX-License-Identifier: MIT
#include "suoni.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>

#include <array>
#include <cstring>
#include <cstdint>
#include <filesystem>
#include <fstream>

SuonatoreQt::SuonatoreQt(std::function<bool()> haUscita) : haUscita_(std::move(haUscita)) {
    // An empty std::function cannot be called, so a default replaces it here; the lambda asks Qt
    // for the output list again on every Suona rather than once at construction.
    if (!haUscita_) haUscita_ = [] { return !QMediaDevices::audioOutputs().isEmpty(); };
}

SuonatoreQt::~SuonatoreQt() = default;

QUrl SuonatoreQt::sorgente() const { return effetto_ ? effetto_->source() : QUrl(); }

void SuonatoreQt::Suona(std::string_view percorso) {
    // No output device: not even the sound object is made.
    if (!haUscita_()) return;
    // The sound object is made the first time an output exists, even for an empty path, so
    // haEffetto turns true on a call that only stops.
    if (!effetto_) effetto_ = std::make_unique<QSoundEffect>();
    // A single sound object, stopped before anything else: whatever was playing is cut.
    effetto_->stop();
    // An empty path returns only after stop(), which is how callers silence the sound playing.
    if (percorso.empty()) return;
    const QString file = QString::fromUtf8(percorso.data(), static_cast<qsizetype>(percorso.size()));
    // A missing, cut-short or foreign file stays silent, and never reaches the sound object.
    if (!WavCompleto(std::string(percorso))) return;
    effetto_->setSource(QUrl::fromLocalFile(file));
    effetto_->play();
}

namespace {

// RIFF stores its numbers little-endian: bytes 10 00 00 00 give 16.
std::uint32_t Parola32(const unsigned char* b) {
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8U |
           static_cast<std::uint32_t>(b[2]) << 16U | static_cast<std::uint32_t>(b[3]) << 24U;
}

std::uint16_t Parola16(const unsigned char* b) {
    return static_cast<std::uint16_t>(b[0] | b[1] << 8U);
}

} // namespace

// Walks the RIFF chunks from offset 12 and answers at the first data chunk; running past the end
// without meeting one gives false.
bool WavCompleto(const std::string& percorso) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(percorso, ec)) return false;
    const std::uintmax_t dimensione = std::filesystem::file_size(percorso, ec);
    if (ec) return false;
    std::ifstream f(percorso, std::ios::binary);
    std::array<unsigned char, 16> b{};
    // Any seek or short read leaves the stream failed, so every later read also fails and the walk
    // stops with false.
    const auto leggi = [&](std::uintmax_t dove, std::size_t quanti) {
        f.seekg(static_cast<std::streamoff>(dove));
        f.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(quanti));
        return static_cast<bool>(f);
    };
    // The size field at bytes 4..7 is not read; the real file size bounds every chunk instead.
    if (dimensione < 12 || !leggi(0, 12)) return false;
    if (std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return false;
    std::uint16_t bit = 0; // of each sample, once the format is known
    for (std::uintmax_t pos = 12; pos + 8 <= dimensione;) {
        if (!leggi(pos, 8)) return false;
        const bool fmt = std::memcmp(b.data(), "fmt ", 4) == 0;
        const bool data = std::memcmp(b.data(), "data", 4) == 0;
        const std::uint32_t lunghezza = Parola32(b.data() + 4);
        const std::uintmax_t corpo = pos + 8;
        // The sum is taken in uintmax_t, so a length near 2^32 cannot wrap round and pass.
        if (corpo + lunghezza > dimensione) return false;
        // The loader takes whole samples only, and waits for ever for a last partial one.
        if (data) return bit != 0 && lunghezza > 0 && lunghezza % (bit / 8U) == 0;
        if (fmt) {
            // The first 16 bytes of fmt hold the format tag, channels, sample rate, byte rate,
            // block align and bits per sample, at offset 14.
            if (lunghezza < 16 || !leggi(corpo, 16)) return false;
            const std::uint16_t tipo = Parola16(b.data());
            const std::uint16_t canali = Parola16(b.data() + 2);
            const std::uint32_t campioni = Parola32(b.data() + 4);
            bit = Parola16(b.data() + 14);
            if (tipo != 1 || canali == 0 || campioni == 0 || (bit != 8 && bit != 16 && bit != 32))
                return false;
        }
        // An odd-length chunk is followed by one pad byte: length 7 at pos 12 puts the next chunk
        // at 12 + 8 + 7 + 1 = 28.
        pos = corpo + lunghezza + (lunghezza & 1U);
    }
    return false;
}

std::string PercorsoSuono(const std::string& cartella, const std::string& file) {
    // "suoni/" and "a.wav" give "suoni/a.wav", as "suoni" does; an empty folder gives "/a.wav".
    if (!cartella.empty() && cartella.back() == '/') return cartella + file;
    return cartella + '/' + file;
}

void CostruisciSuono(Modulo& m) {
    for (int k = 0; k <= 6; ++k) m.Suono[k] = PercorsoSuono(m.FileSuoni[1][k], m.FileSuoni[2][k]);
}
