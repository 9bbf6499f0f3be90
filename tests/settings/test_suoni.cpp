// SPDX-License-Identifier: MIT
// The sound player without a sound server, and the paths of the seven slots. What is really
// heard is checked by suono_reale.sh through a private PulseAudio server.
#include "suoni.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

namespace {

// A wave file's bytes, built chunk by chunk.
struct Wav {
    std::string byte;
    Wav& u16(int v) {
        byte += static_cast<char>(v & 0xFF);
        byte += static_cast<char>((v >> 8) & 0xFF);
        return *this;
    }
    Wav& u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) byte += static_cast<char>((v >> (8 * i)) & 0xFFU);
        return *this;
    }
    Wav& testo(const char* t) {
        byte += t;
        return *this;
    }
    // "fmt " with the given format tag and bits per sample, mono at 8 kHz.
    Wav& fmt(int tipo = 1, int bit = 16) {
        return testo("fmt ").u32(16).u16(tipo).u16(1).u32(8000).u32(8000U * static_cast<std::uint32_t>(bit / 8))
            .u16(bit / 8).u16(bit);
    }
    Wav& pezzo(const char* id, std::uint32_t lunghezza, std::size_t presenti) {
        testo(id).u32(lunghezza);
        byte.append(presenti, '\x10');
        return *this;
    }
    // A whole chunk, with the pad byte that follows an odd length.
    Wav& pezzo(const char* id, std::uint32_t lunghezza) {
        pezzo(id, lunghezza, lunghezza);
        if (lunghezza % 2 != 0) byte += '\0';
        return *this;
    }
};

Wav Riff() { return Wav{}.testo("RIFF").u32(1000).testo("WAVE"); }

void Scrivi(const std::string& percorso, const std::string& byte) {
    std::ofstream(percorso, std::ios::binary) << byte;
}

TEST(WavCompleto, OnlyCompletePcmFilesPass) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    struct Caso {
        const char* nome;
        std::string byte;
        bool atteso;
    };
    const Caso casi[] = {
        {"plain 16-bit", Riff().fmt().pezzo("data", 200).byte, true},
        {"8-bit, odd length", Riff().fmt(1, 8).pezzo("data", 201).byte, true},
        {"32-bit", Riff().fmt(1, 32).pezzo("data", 200).byte, true},
        {"an odd chunk before the format", Riff().pezzo("LIST", 5).fmt().pezzo("data", 20).byte, true},
        {"a chunk after the data", Riff().fmt().pezzo("data", 20).pezzo("LIST", 4).byte, true},
        // Each of these would leave the sound object loading for ever.
        {"data cut short", Riff().fmt().pezzo("data", 200, 150).byte, false},
        {"a half sample at the end", Riff().fmt().pezzo("data", 201).byte, false},
        {"header only", Riff().byte, false},
        {"four bytes", "RIFF", false},
        {"format chunk cut short", Riff().testo("fmt ").u32(16).u16(1).byte, false},
        // Not PCM that the loader reads: silent either way, so not even tried.
        {"data before the format", Riff().pezzo("data", 20).fmt().byte, false},
        {"no data", Riff().fmt().byte, false},
        {"empty data", Riff().fmt().pezzo("data", 0).byte, false},
        {"ADPCM", Riff().fmt(2, 16).pezzo("data", 200).byte, false},
        {"24-bit", Riff().fmt(1, 24).pezzo("data", 300).byte, false},
        {"not a wave file", std::string(500, 'x'), false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string percorso = cartella.filePath(QStringLiteral("prova.wav")).toStdString();
        Scrivi(percorso, c.byte);
        EXPECT_EQ(WavCompleto(percorso), c.atteso);
    }
    EXPECT_FALSE(WavCompleto(cartella.filePath(QStringLiteral("manca.wav")).toStdString()));
    EXPECT_FALSE(WavCompleto(cartella.path().toStdString()));
    EXPECT_TRUE(WavCompleto(SUONO_AVVIO)) << "our own default sounds pass";
}

TEST(PercorsoSuono, JoinsFolderAndFileWithOneSeparator) {
    struct Caso {
        std::string cartella, file, atteso;
    };
    const Caso casi[] = {
        {"/opt/scansapunti", "s_0__.wav", "/opt/scansapunti/s_0__.wav"},
        {"/opt/scansapunti/", "s_0__.wav", "/opt/scansapunti/s_0__.wav"},
        {"/", "campana.wav", "/campana.wav"},
        // No folder at all: the root, as the join never leaves the separator out.
        {"", "campana.wav", "/campana.wav"},
        // No file chosen: the folder itself, which plays nothing.
        {"/opt/scansapunti", "", "/opt/scansapunti/"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cartella + " + " + c.file);
        EXPECT_EQ(PercorsoSuono(c.cartella, c.file), c.atteso);
    }
}

TEST(PercorsoSuono, CostruisciSuonoBuildsEverySlotFromItsOwnFolderAndFile) {
    Modulo m;
    for (int k = 0; k <= 6; ++k) {
        m.FileSuoni[1][k] = "/cartella" + std::to_string(k);
        m.FileSuoni[2][k] = "f" + std::to_string(k) + ".wav";
    }
    CostruisciSuono(m);
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(m.Suono[k], "/cartella" + std::to_string(k) + "/f" + std::to_string(k) + ".wav");
}

TEST(SuonatoreQt, WithoutAnOutputDeviceNothingHappensAndTheCallReturnsAtOnce) {
    // The test's main points the sound client at a server that does not exist.
    if (!QMediaDevices::audioOutputs().isEmpty()) GTEST_SKIP() << "an audio output is present";
    ASSERT_TRUE(QFileInfo(QStringLiteral(SUONO_AVVIO)).isFile()) << SUONO_AVVIO;
    SuonatoreQt suonatore;
    for (const std::string& percorso : {std::string(SUONO_AVVIO), std::string(), std::string("/no/such.wav")}) {
        SCOPED_TRACE(percorso);
        QElapsedTimer orologio;
        orologio.start();
        suonatore.Suona(percorso);
        EXPECT_LT(orologio.elapsed(), 200);
        EXPECT_FALSE(suonatore.haEffetto()) << "no sound object without an output";
    }
}

// With an output said to be there (but no server behind it), what the one sound object is
// given: a missing or broken file and an empty path leave it on the last file that could
// play. Were the broken one given to it, the next change of file would never return.
TEST(SuonatoreQt, OnlyPlayableFilesReachTheSoundObject) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const auto crea = [&](const char* nome, const std::string& byte) {
        const std::string p = cartella.filePath(QString::fromUtf8(nome)).toStdString();
        Scrivi(p, byte);
        return p;
    };
    const std::string a = crea("a.wav", Riff().fmt().pezzo("data", 800).byte);
    const std::string b = crea("b.wav", Riff().fmt().pezzo("data", 400).byte);
    const std::string rotto = crea("rotto.wav", Riff().fmt().pezzo("data", 800, 10).byte);
    SuonatoreQt suonatore([] { return true; });
    EXPECT_FALSE(suonatore.haEffetto()) << "made only when a sound is asked for";

    struct Passo {
        std::string percorso, sorgente;
    };
    const Passo passi[] = {
        {a, a},
        {"", a},
        {cartella.filePath(QStringLiteral("manca.wav")).toStdString(), a},
        {cartella.path().toStdString(), a}, // a folder is no file
        {rotto, a},
        {b, b},
        {a, a},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.percorso);
        suonatore.Suona(p.percorso);
        ASSERT_TRUE(suonatore.haEffetto());
        EXPECT_EQ(suonatore.sorgente().toLocalFile().toStdString(), p.sorgente);
    }
}

} // namespace
