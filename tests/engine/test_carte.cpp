// SPDX-License-Identifier: MIT
#include "carte.h"
#include "modulo.h"

#include <gtest/gtest.h>

// Codes are seme times ten plus valore, so 27 gives seme 2 and valore 7. Each case also goes
// through its sigla and back to the same code.
TEST(Carte, CodiciValoriSemiTerzi) {
    struct Esempio {
        int codice, seme, valore, terzi;
        const char* sigla;
        const char* nome;
    };
    const Esempio casi[] = {
        {0, 0, 0, 0, "4b", "4 di bastoni"},   {27, 2, 7, 3, "Ad", "asso di denari"},
        {39, 3, 9, 1, "3s", "3 di spade"},    {16, 1, 6, 1, "Rc", "re di coppe"},
        {14, 1, 4, 1, "Fc", "fante di coppe"}, {3, 0, 3, 0, "7b", "7 di bastoni"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        EXPECT_EQ(SemeDi(c.codice), c.seme);
        EXPECT_EQ(ValoreDi(c.codice), c.valore);
        EXPECT_EQ(CartaDi(c.codice).terzi, c.terzi);
        EXPECT_EQ(Sigla(c.codice), c.sigla);
        EXPECT_EQ(CodiceDaSigla(c.sigla), c.codice);
        EXPECT_EQ(NomeCarta(c.codice), c.nome);
    }
    int totale = 0;
    // Over the whole 40-card deck the terzi add up to 32. A wrong value letter, or a sigla with no
    // suit letter, gives -1.
    for (int c = 0; c < 40; ++c) totale += CartaDi(c).terzi;
    EXPECT_EQ(totale, 32);
    EXPECT_EQ(CodiceDaSigla("Xb"), -1);
    EXPECT_EQ(CodiceDaSigla("4"), -1);
}

TEST(Carte, Seggi) {
    // Slots 1 to 10 belong to seat 1, and so on up to slot 40. BaseDi(4) is 30, so seat 4 holds
    // slots 31 to 40, and Prossimo wraps 4 round to 1.
    EXPECT_EQ(SeggioDi(1), 1);
    EXPECT_EQ(SeggioDi(10), 1);
    EXPECT_EQ(SeggioDi(11), 2);
    EXPECT_EQ(SeggioDi(40), 4);
    EXPECT_EQ(BaseDi(4), 30);
    EXPECT_EQ(Prossimo(4), 1);
    EXPECT_EQ(Prossimo(1), 2);
}

TEST(Opzioni, VelocitaEPausa) {
    Modulo m;
    // Speed 13 gives half steps. Speed 1 steps by 1/14 and ends at 13/14, and speed 7 steps by 1/8
    // and ends at 7/8. The pause is 140 per unit.
    ImpostaVelocita(m, 13);
    EXPECT_EQ(m.PassoAnimazione, 0.5F);
    EXPECT_EQ(m.FineAnimazione, 0.5F);
    ImpostaVelocita(m, 1);
    EXPECT_EQ(m.PassoAnimazione, 1.0F / 14.0F);
    EXPECT_EQ(m.FineAnimazione, (1.0F / 14.0F) * 13.0F);
    ImpostaVelocita(m, 7);
    EXPECT_EQ(m.PassoAnimazione, 0.125F);
    EXPECT_EQ(m.FineAnimazione, 0.875F);
    ImpostaPausa(m, 1);
    EXPECT_EQ(m.IntervalloPausa, 140);
    ImpostaPausa(m, 13);
    EXPECT_EQ(m.IntervalloPausa, 1820);
}
