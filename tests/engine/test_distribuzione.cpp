// SPDX-License-Identifier: MIT
#include "fissaggio.h"
#include "notazione.h"

#include <algorithm>

using Distribuzione = Fissaggio;

TEST_F(Distribuzione, OgniCodiceUnaVoltaEContatoriAzzerati) {
    // Stale state from an earlier hand is planted first, so each of the 200 deals is seen to reset
    // it.
    m.Esclusa.fill(true);
    m.PostoTop10 = 3;
    m.TerziPresi[2] = 9;
    m.TerziInTavola = 4;
    for (int giro = 0; giro < 200; ++giro) {
        DistribuisciCarte(m);
        std::vector<int> codici;
        for (int i = 1; i <= 40; ++i) {
            codici.push_back(CodiceDi(m.Mani[i]));
            EXPECT_FALSE(m.Mani[i].giocata);
            EXPECT_EQ(m.Mani[i].terzi, TerziDi(m.Mani[i].valore));
            EXPECT_EQ(m.Distribuzione[i], CodiceDi(m.Mani[i]));
        }
        std::sort(codici.begin(), codici.end());
        // Once sorted, the forty codes must read 0 to 39, so every card is dealt exactly once.
        for (int c = 0; c < 40; ++c) ASSERT_EQ(codici[c], c);
        for (int seggio = 1; seggio <= 4; ++seggio) {
            int somma = 0;
            // Each seat's suit counts must add up to its ten cards.
            for (int x = 0; x < 4; ++x) somma += m.ContaSemi[x][seggio];
            EXPECT_EQ(somma, 10);
            EXPECT_EQ(m.TerziPresi[seggio], 0);
        }
        Modulo copia = m;
        // Recounting a copy from its hands must agree with the counts the deal left behind.
        RicontaSemi(copia);
        EXPECT_EQ(copia.ContaSemi, m.ContaSemi);
        EXPECT_EQ(m.PostoTop10, 11);
        EXPECT_EQ(m.TerziInTavola, 0);
        EXPECT_TRUE(std::none_of(m.Esclusa.begin(), m.Esclusa.end(), [](bool b) { return b; }));
    }
}

TEST_F(Distribuzione, StessoSemeStessaDistribuzione) {
    // Pinned so that an accidental change in dealing shows: seed 1 always deals this.
    m.caso.Semina(1);
    DistribuisciCarte(m);
    std::string tutte;
    for (int seggio = 1; seggio <= 4; ++seggio)
        tutte += ManoDi(m, seggio) + (seggio < 4 ? " | " : "");
    EXPECT_EQ(tutte, "Rc 3s 2d Rs 4b Cb 6c 2s Rb 4c | 7b 2c 3b 3c Cc Ad 4d Cs 7d 6s | "
                     "Ac 5c 3d 6d Ab 5d Fs Fb 5b Cd | 4s As Fc Fd Rd 7c 6b 7s 2b 5s");
}

TEST_F(Distribuzione, OrologioCambiaLaDistribuzione) {
    m.caso.daOrologio = true;
    DistribuisciCarte(m);
    const auto prima = m.Distribuzione;
    bool diversa = false;
    // Up to five more deals are tried, so one chance repeat of a clock-seeded deal does not fail
    // the test.
    for (int giro = 0; giro < 5 && !diversa; ++giro) {
        DistribuisciCarte(m);
        diversa = !(m.Distribuzione == prima);
    }
    EXPECT_TRUE(diversa);
}

TEST(OrdinaMano, OpzioniDiOrdinamento) {
    // Dealt order: re di coppe, 4 di bastoni, 3 di spade, 3 di bastoni, 5 di coppe, asso di
    // denari, fante di spade, 4 di denari, 2 di bastoni, asso di spade.
    const std::string dealt = "Rc 4b 3s 3b 5c Ad Fs 4d 2b As";
    struct Esempio {
        int raggruppa, valCre, valDec;
        const char* attesa;
    };
    // With grouping, suits come in b, c, d, s order. valDec ranks by strength, so 4b 3b 2b becomes
    // 3b 2b 4b, and valCre reverses that. Equal values keep their dealt order, as 3s before 3b
    // shows. With all options off, the hand stays as dealt.
    const Esempio casi[] = {
        {1, 0, 1, "3b 2b 4b Rc 5c Ad 4d 3s As Fs"},
        {0, 0, 1, "3s 3b 2b Ad As Rc Fs 5c 4b 4d"},
        {0, 1, 0, "4b 4d 5c Fs Rc Ad As 2b 3s 3b"},
        {1, 0, 0, "4b 3b 2b Rc 5c Ad 4d 3s Fs As"},
        {0, 0, 0, "Rc 4b 3s 3b 5c Ad Fs 4d 2b As"},
        {1, 1, 0, "4b 2b 3b 5c Rc 4d Ad Fs As 3s"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.raggruppa << c.valCre << c.valDec);
        Modulo m;
        // Seat 1 gets the ten cards in the order listed.
        DaiCarte(m, 1, dealt);
        m.Raggruppa = c.raggruppa;
        m.ValCre = c.valCre;
        m.ValDec = c.valDec;
        OrdinaMano(m);
        EXPECT_EQ(ManoDi(m, 1), c.attesa);
    }
}

TEST_F(Distribuzione, MostraManoOrdinaEAzzeraCompatta) {
    DaiCarte(m, 1, "Rc 4b 3s 3b 5c Ad Fs 4d 2b As");
    m.ManoDaCompattare = true;
    // The result matches the grouped, descending case above. The flag is cleared and the hand is
    // drawn once.
    MostraMano(m, s);
    EXPECT_EQ(ManoDi(m, 1), "3b 2b 4b Rc 5c Ad 4d 3s As Fs");
    EXPECT_FALSE(m.ManoDaCompattare);
    EXPECT_EQ(s.Solo("MostraMano").size(), 1U);
}
