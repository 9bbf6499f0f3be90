// SPDX-License-Identifier: MIT
#include "fissaggio.h"

namespace {

// Scores one hand: scores before it, thirds taken, the last trick's taker.
void Segna(Modulo& m, Schermo& s, std::array<int, 4> prima, std::array<int, 4> terzi,
           int vincente) {
    for (int seggio = 1; seggio <= 4; ++seggio) {
        m.Punti[seggio] = prima[seggio - 1];
        m.TerziPresi[seggio] = terzi[seggio - 1];
    }
    m.Vincente = vincente;
    m.PostoTop10 = 11;
    ContaPunti(m, s);
}

std::array<int, 4> Punti(const Modulo& m) {
    return {m.Punti[1], m.Punti[2], m.Punti[3], m.Punti[4]};
}

} // namespace

using ContaPuntiTest = Fissaggio;

TEST_F(ContaPuntiTest, UltimaPresaECappotto) {
    struct Esempio {
        std::array<int, 4> terzi;
        int vincente;
        std::array<int, 4> punti;
        const char* suono;
    };
    const Esempio casi[] = {
        {{5, 4, 13, 10}, 4, {1, 1, 4, 5}, "s1"},
        // The others took only odd thirds: cappotto all the same.
        {{2, 2, 2, 26}, 4, {11, 11, 11, 0}, "s4"},
        // The last trick held no point cards: its taker still gets the odd thirds.
        {{32, 0, 0, 0}, 2, {10, 1, 0, 0}, "s1"},
        {{0, 0, 32, 0}, 3, {11, 11, 0, 11}, "s4"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.vincente);
        Modulo fresco = m;
        SchermoFinto sf(fresco);
        Segna(fresco, sf, {0, 0, 0, 0}, c.terzi, c.vincente);
        EXPECT_EQ(Punti(fresco), c.punti);
        EXPECT_EQ(sf.suoni, std::vector<std::string>{c.suono});
        EXPECT_EQ(fresco.NumeroMano, 1);
        EXPECT_FALSE(fresco.FinePartita);
    }
}

TEST_F(ContaPuntiTest, SuoniSpentiTacciono) {
    m.SuonoAttivo.fill(0);
    Segna(m, s, {0, 0, 0, 0}, {2, 2, 2, 26}, 4);
    EXPECT_TRUE(s.suoni.empty());
}

TEST_F(ContaPuntiTest, FogliRighePrimaEDopo) {
    Segna(m, s, {0, 0, 0, 0}, {5, 4, 13, 10}, 4);
    EXPECT_EQ(s.stato, " Situazione partita.");
    EXPECT_EQ(m.Tabella.gioc[3][1].testo, "4");
    EXPECT_FALSE(m.Tabella.gioc[3][1].barrata);
    EXPECT_TRUE(m.Tabella.gioc[3][0].barrata); // the hidden row
    // Seats 1 and 2 share the lowest score: blue names and columns.
    EXPECT_EQ(m.NumeroPrimi, 2);
    EXPECT_EQ(m.Primi[1], 1);
    EXPECT_EQ(m.Primi[2], 2);
    EXPECT_EQ(m.Tabella.coloreNomi[1], Colore::Blu);
    EXPECT_EQ(m.Tabella.coloreNomi[3], Colore::Nero);
    EXPECT_EQ(m.Tabella.gioc[2][1].colore, Colore::Blu);
    EXPECT_TRUE(s.tabellaVisibile);
    EXPECT_FALSE(s.tavoloAbilitato);
    EXPECT_FALSE(s.etichette);

    // Second hand: row 1 crossed out, row 2 holds the totals; the lead moves to seat 3 and
    // the former leaders' columns go back to black.
    Segna(m, s, Punti(m), {30, 2, 0, 0}, 2);
    EXPECT_TRUE(m.Tabella.gioc[1][1].barrata);
    EXPECT_FALSE(m.Tabella.gioc[1][2].barrata);
    EXPECT_EQ(m.Tabella.gioc[1][2].testo, "11");
    EXPECT_EQ(m.Tabella.gioc[2][2].testo, "2");
    EXPECT_EQ(m.Tabella.gioc[3][2].testo, "4");
    EXPECT_EQ(m.Tabella.gioc[4][2].testo, "5");
    EXPECT_EQ(m.NumeroPrimi, 1);
    EXPECT_EQ(m.Primi[1], 2);
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(m.Tabella.gioc[1][r].colore, Colore::Nero);
        EXPECT_EQ(m.Tabella.gioc[2][r].colore, Colore::Blu);
    }
    EXPECT_EQ(m.Tabella.coloreNomi[1], Colore::Nero);
}

TEST_F(ContaPuntiTest, QuarantaNonBastaQuarantunoSi) {
    // Seat 2 reaches exactly 40.
    Segna(m, s, {0, 30, 0, 0}, {3, 29, 0, 0}, 2);
    EXPECT_EQ(m.Punti[2], 40);
    EXPECT_FALSE(m.FinePartita);
    Modulo altro = m;
    SchermoFinto s2(altro);
    Segna(altro, s2, {0, 31, 0, 0}, {3, 29, 0, 0}, 2);
    EXPECT_EQ(altro.Punti[2], 41);
    EXPECT_TRUE(altro.FinePartita);
}

TEST_F(ContaPuntiTest, FinePartitaPersa) {
    Segna(m, s, {29, 35, 30, 16}, {3, 29, 0, 0}, 2);
    EXPECT_EQ(Punti(m), (std::array<int, 4>{30, 45, 30, 16}));
    EXPECT_TRUE(m.FinePartita);
    EXPECT_FALSE(m.HaiVinto);
    EXPECT_EQ(m.Tabella.caption, " Fine partita");
    EXPECT_EQ(s.suoni, (std::vector<std::string>{"s1", "s5"}));
    EXPECT_EQ(m.PartiteVinte[4], 1U);
    EXPECT_EQ(m.PartiteVinte[1] + m.PartiteVinte[2] + m.PartiteVinte[3], 0U);
    EXPECT_EQ(m.Tabella.coloreNomi[4], Colore::RossoScuro);
    EXPECT_EQ(m.Tabella.gioc[4][1].colore, Colore::RossoScuro);
    EXPECT_TRUE(s.Solo("AggiornaTop10").empty());
    EXPECT_EQ(s.Solo("AggiornaPercentuali").size(), 1U);
    EXPECT_FALSE(s.statisticheVisibili);
}

TEST_F(ContaPuntiTest, FinePartitaVintaAPari) {
    s.postoTop10 = 4;
    Segna(m, s, {20, 35, 19, 36}, {0, 29, 3, 0}, 2);
    EXPECT_EQ(Punti(m), (std::array<int, 4>{20, 45, 20, 36}));
    EXPECT_TRUE(m.HaiVinto);
    EXPECT_EQ(m.Tabella.caption, " Hai vinto !");
    EXPECT_EQ(m.PartiteVinte[1], 1U);
    EXPECT_EQ(m.PartiteVinte[3], 1U);
    EXPECT_EQ(m.Tabella.coloreNomi[1], Colore::RossoScuro);
    EXPECT_EQ(m.Tabella.coloreNomi[3], Colore::RossoScuro);
    EXPECT_EQ(s.suoni.back(), "s6");
    // The top ten gets the win first, the shares after the counters moved; the statistics
    // come up over the disabled score sheet.
    const auto storia = s.Storia();
    EXPECT_LT(storia.find("AggiornaTop10"), storia.find("AggiornaPercentuali"));
    EXPECT_TRUE(s.statisticheVisibili);
    EXPECT_FALSE(s.tabellaAbilitata);
}

TEST_F(ContaPuntiTest, VittoriaFuoriDallaTop10NonApreStatistiche) {
    s.postoTop10 = 11;
    Segna(m, s, {20, 35, 19, 36}, {0, 29, 3, 0}, 2);
    EXPECT_TRUE(m.HaiVinto);
    EXPECT_FALSE(s.statisticheVisibili);
    EXPECT_TRUE(s.tabellaAbilitata);
}
