// SPDX-License-Identifier: MIT
// Playing the wave files of the seven sound slots: the player interface that the game and
// the options window call, the real one on Qt Multimedia, and the paths of the slots.
#pragma once

#include "modulo.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QSoundEffect;

// Plays one wave file and returns at once. An empty path only stops what is playing; a path
// that names no playable file plays nothing and says nothing.
class Suonatore {
public:
    virtual ~Suonatore() = default;
    virtual void Suona(std::string_view percorso) = 0;
};

// The real player. One sound at a time: a new one, or an empty path, cuts the one playing.
// Without an audio output it does nothing at all.
class SuonatoreQt : public Suonatore {
public:
    // haUscita tells whether the machine has an audio output; by default, whether Qt
    // Multimedia lists one. It is asked at every call, as a device may come and go.
    explicit SuonatoreQt(std::function<bool()> haUscita = {});
    ~SuonatoreQt() override;

    void Suona(std::string_view percorso) override;

    // For tests: whether the sound object exists yet, and the file it was last given.
    bool haEffetto() const { return effetto_ != nullptr; }
    QUrl sorgente() const;

private:
    std::function<bool()> haUscita_;
    std::unique_ptr<QSoundEffect> effetto_; // made on the first sound that can be played
};

// Whether the file is a complete PCM wave file (8, 16 or 32 bits) whose every chunk up to
// the sound data, and the data itself in whole samples, lies within the file. Qt 6.4's sound
// object never finishes loading a file that ends early, and the next change of sound then
// waits for it for ever, freezing the game; so only files that pass this check reach it.
bool WavCompleto(const std::string& percorso);

// The folder and the file name of a slot joined with the folder separator, which is
// always put between them unless the folder already ends with one.
std::string PercorsoSuono(const std::string& cartella, const std::string& file);

// Suono[k] from FileSuoni[1][k] and FileSuoni[2][k], for the seven slots.
void CostruisciSuono(Modulo& m);
