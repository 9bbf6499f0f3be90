// SPDX-License-Identifier: MIT
#include "carte.h"

namespace {
// Indexed by valore, in the order given in DatiCarta: index 4 is the fante, 7 the asso.
constexpr char kValori[] = "4567FCRA23";
constexpr char kSemi[] = "bcds";
const char* const kNomiValori[] = {"4", "5", "6", "7", "fante", "cavallo", "re", "asso", "2", "3"};
const char* const kNomiSemi[] = {"bastoni", "coppe", "denari", "spade"};
} // namespace

// No range check: valore must be 0..9 and seme 0..3.
char SiglaValore(int valore) { return kValori[valore]; }
char SiglaSeme(int seme) { return kSemi[seme]; }

std::string Sigla(int codice) {
    return std::string{SiglaValore(ValoreDi(codice)), SiglaSeme(SemeDi(codice))};
}

// Both characters are matched case-sensitively; "Ad" gives valore 7 and seme 2, so code 27, while
// "ad" or "A" gives -1.
int CodiceDaSigla(const std::string& sigla) {
    if (sigla.size() != 2) return -1;
    int v = -1, s = -1;
    for (int i = 0; i < 10; ++i)
        if (kValori[i] == sigla[0]) v = i;
    for (int i = 0; i < 4; ++i)
        if (kSemi[i] == sigla[1]) s = i;
    if (v < 0 || s < 0) return -1;
    return CodiceDi(s, v);
}

std::string NomeCarta(int codice) {
    return std::string(kNomiValori[ValoreDi(codice)]) + " di " + kNomiSemi[SemeDi(codice)];
}
