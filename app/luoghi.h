// SPDX-License-Identifier: MIT
// Where the game keeps its things: its own folder, the folder of its default sounds, and the
// folder of the settings file.
#pragma once

#include <QString>

struct Luoghi {
    QString programma;    // the folder of the scansapunti binary
    QString dati;         // the default sounds
    QString impostazioni; // the folder of scansapunti.ini (and of any other file we save)
};

// A game that keeps everything in one folder (the build folder, an unpacked copy).
Luoghi LuoghiPortatili(const QString& cartella);

// The folders of the game whose binary lives in cartellaProgramma:
// - the default sounds are in <cartellaProgramma>/../share/scansapunti when that folder
//   exists (an installed game, from any prefix), else beside the binary;
// - the settings file sits beside the binary when that folder can be written, as it always
//   has; an installed game, whose folder cannot be written, keeps it in CartellaUtente().
Luoghi TrovaLuoghi(const QString& cartellaProgramma);

// The user's own folder for the game: $XDG_CONFIG_HOME/scansapunti, or ~/.config/scansapunti
// when that variable is unset, empty or not an absolute path.
QString CartellaUtente();

// Whether this user may create files in the folder. Root may write anywhere, so for root a
// folder counts only when its permission bits let someone write it: a tree made read-only
// stays read-only. The system's program folders never count, so an installed game started by
// root does not leave its settings among the system's programs.
bool CartellaScrivibile(const QString& cartella);
