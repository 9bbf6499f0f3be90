// SPDX-License-Identifier: MIT
#include "schermofinto.h"

// Reads the shared Modulo when called. Indice picks the slot of Mani that is moving, and that
// card's code is printed through Sigla, so each line names the card as well as Posizione and
// DiTurno.
void SchermoFinto::MuoviCarta() {
    righe.push_back("MuoviCarta Indice=" + std::to_string(m_.Indice) +
                    " Posizione=" + std::to_string(m_.Posizione) +
                    " DiTurno=" + std::to_string(m_.DiTurno) + " " +
                    Sigla(CodiceDi(m_.Mani[m_.Indice])));
}

void SchermoFinto::Raccogli() { righe.push_back("Raccogli Vincente=" + std::to_string(m_.Vincente)); }

// rfind(parola, 0) == 0 is a prefix test that only matches at position 0, so "Mostra" would pick
// up MostraMano, MostraRifiuto and MostraTabella together.
std::vector<std::string> SchermoFinto::Solo(const std::string& parola) const {
    std::vector<std::string> out;
    for (const auto& r : righe)
        if (r.rfind(parola, 0) == 0) out.push_back(r);
    return out;
}

// Every line gets a trailing newline; an empty righe gives an empty string.
std::string SchermoFinto::Storia() const {
    std::string out;
    for (const auto& r : righe) out += r + "\n";
    return out;
}
