// SPDX-License-Identifier: MIT
// The game's command line: --help and --version as desktop programs have them, and the window
// toolkit's own standard options (-platform, -style, ...), which it handles itself. Anything
// else is refused before any window opens.
#pragma once

#include <string>
#include <string_view>

struct RigaComando {
    enum class Azione { Gioca, Aiuto, Versione, Errore };
    Azione azione = Azione::Gioca;
    std::string errore; // for Errore: one line, without the program's name or a line break
};

RigaComando LeggiRigaComando(int argc, const char* const* argv);

// The usage text of --help; dove says where the settings file is kept.
std::string TestoAiuto(std::string_view dove);
