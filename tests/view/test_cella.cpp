// SPDX-License-Identifier: MIT
// Where a card sits on a face sheet: ten rows by valore, four columns by seme.
#include "carte.h"
#include "immaginicarte.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct Esempio {
    const char* carta;
    int valore;
    int seme;
    int cella;
};

// The corners and two cells whose number is easily confused with the card code.
const Esempio Esempi[] = {
    {"4 di bastoni, top left", 0, 0, 0},
    {"3 di spade, bottom right", 9, 3, 39},
    {"asso di denari", 7, 2, 30},
    {"re di coppe", 6, 1, 25},
};

TEST(CellaCarta, EsempiNumeroRigaColonna) {
    for (const Esempio& e : Esempi) {
        SCOPED_TRACE(e.carta);
        EXPECT_EQ(CellaCarta(e.valore, e.seme), e.cella);
        EXPECT_EQ(RigaCella(e.cella), e.valore);
        EXPECT_EQ(ColonnaCella(e.cella), e.seme);
    }
    // The re di coppe is card 16 but cell 25: the two numberings must not be mixed up.
    EXPECT_EQ(CodiceDi(1, 6), 16);
    EXPECT_NE(CellaCarta(6, 1), CodiceDi(1, 6));
}

TEST(CellaCarta, OgniCartaHaLaSuaCellaEViceversa) {
    std::set<int> viste;
    for (int codice = 0; codice < NumeroCarte; ++codice) {
        const int valore = ValoreDi(codice), seme = SemeDi(codice);
        const int cella = CellaCarta(valore, seme);
        SCOPED_TRACE(NomeCarta(codice));
        EXPECT_GE(cella, 0);
        EXPECT_LT(cella, RigheFoglio * ColonneFoglio);
        EXPECT_EQ(RigaCella(cella), valore);
        EXPECT_EQ(ColonnaCella(cella), seme);
        viste.insert(cella);
    }
    EXPECT_EQ(viste.size(), 40u);
}

} // namespace
