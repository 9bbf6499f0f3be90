// SPDX-License-Identifier: MIT
#include "simulatore.h"
#include "traccia.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

// Thousands of seeded hands through the real engine, with every invariant checked at each
// card: suit counts match the hands, every code once, each card the seat's own and legal,
// never played twice, 32 thirds after ten tricks, 11 points a hand or a cappotto.
TEST(Simulatore, InvariantiSuMoltePartite) {
    struct Esempio {
        Giocatore1 g;
        int raggruppa, valCre, valDec;
    };
    const Esempio casi[] = {{Giocatore1::Ai, 1, 0, 1},
                            {Giocatore1::Primo, 0, 1, 0},
                            {Giocatore1::Caso, 0, 0, 0},
                            {Giocatore1::Caso, 1, 1, 1}};
    for (const auto& c : casi) {
        for (std::uint32_t seme = 1; seme <= 3; ++seme) {
            SCOPED_TRACE(testing::Message() << "seed " << seme << " policy " << static_cast<int>(c.g));
            OpzioniSim opz;
            opz.giocatore1 = c.g;
            opz.raggruppa = c.raggruppa;
            opz.valCre = c.valCre;
            opz.valDec = c.valDec;
            opz.controlla = true;
            Simulatore sim(seme, opz);
            try {
                for (int g = 0; g < 150; ++g)
                    sim.GiocaPartita([](const Mano& mano) {
                        ASSERT_EQ(mano.giocate.size(), 40U);
                        int terzi = 0;
                        for (int t : mano.terzi) terzi += t;
                        ASSERT_EQ(terzi, 32);
                    });
            } catch (const std::exception& e) {
                FAIL() << e.what();
            }
            // Every game ends once some score passes 40, and at most 15 hands in.
            EXPECT_GE(sim.mani(), 150 * 4);
            EXPECT_LE(sim.mani(), 150 * 15);
        }
    }
}

TEST(Simulatore, StessoSemeStesseMani) {
    std::string a, b;
    for (std::string* out : {&a, &b}) {
        Simulatore sim(42, OpzioniSim{});
        for (int g = 0; g < 3; ++g)
            sim.GiocaPartita([out](const Mano& mano) { *out += RigaTraccia(mano) + "\n"; });
    }
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a.empty());
}

TEST(Simulatore, UnaRigaDiTracciaSiRigioca) {
    std::vector<Mano> mani;
    Simulatore sim(7, OpzioniSim{});
    sim.GiocaPartita([&mani](const Mano& mano) { mani.push_back(mano); });
    ASSERT_GE(mani.size(), 2U);
    for (const Mano& originale : mani) {
        RigaMazzo r;
        ASSERT_EQ(LeggiRigaMazzo(RigaTraccia(originale), r), "");
        EXPECT_EQ(r.leader, originale.primo);
        // The computer player remembers nothing beyond the hand, so any hand of the game
        // replays card for card as the first hand of a fresh one.
        Simulatore altro(1, OpzioniSim{});
        const Mano rigiocata = altro.GiocaMano(r.deal, r.leader);
        EXPECT_EQ(rigiocata.giocate, originale.giocate);
        EXPECT_EQ(rigiocata.terzi, originale.terzi);
    }
}

TEST(Traccia, ChiaviInOrdine) {
    Simulatore sim(3, OpzioniSim{});
    std::vector<std::string> righe;
    sim.GiocaPartita([&righe](const Mano& mano) { righe.push_back(RigaTraccia(mano)); });
    const auto prima = nlohmann::ordered_json::parse(righe.front());
    std::vector<std::string> chiavi;
    for (const auto& [k, v] : prima.items()) chiavi.push_back(k);
    EXPECT_EQ(chiavi, (std::vector<std::string>{"game", "hand", "leader", "deal", "plays", "terzi",
                                                "last", "cappotto", "totals", "over"}));
    const auto ultima = nlohmann::ordered_json::parse(righe.back());
    EXPECT_TRUE(ultima["over"].get<bool>());
    EXPECT_TRUE(ultima.contains("winners"));
    EXPECT_EQ(ultima["hand"].get<int>(), static_cast<int>(righe.size()));
}

TEST(Traccia, RigheDiMazzoSbagliate) {
    std::string quaranta = "[";
    for (int i = 0; i < 40; ++i) quaranta += std::to_string(i) + (i < 39 ? "," : "]");
    std::string doppione = quaranta;
    doppione.replace(1, 1, "1"); // 0 becomes 1: code 1 twice
    struct Esempio {
        std::string riga, errore;
    };
    const Esempio casi[] = {
        {"{\"deal\":" + quaranta, "not valid JSON"},
        {"[1,2]", "not a JSON object"},
        {"{\"leader\":1}", "no \"deal\""},
        {"{\"deal\":" + quaranta + "}", "no \"leader\""},
        {"{\"deal\":[1,2,3],\"leader\":1}", "\"deal\" is not a list of 40 card codes"},
        {"{\"deal\":" + doppione + ",\"leader\":1}", "\"deal\" holds card code 1 twice"},
        {"{\"deal\":" + quaranta + ",\"leader\":5}", "\"leader\" is not a seat 1..4"},
        {"{\"deal\":" + quaranta + ",\"leader\":\"1\"}", "\"leader\" is not a seat 1..4"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        RigaMazzo r;
        EXPECT_EQ(LeggiRigaMazzo(c.riga, r), c.errore);
    }
    RigaMazzo r;
    EXPECT_EQ(LeggiRigaMazzo("{\"deal\":" + quaranta + ",\"leader\":2}", r), "");
    EXPECT_EQ(r.leader, 2);
    EXPECT_EQ(r.deal[39], 39);
}

namespace {

// The hands of `partite` games as trace lines, without the "seats" key.
std::vector<std::string> Partite(std::uint32_t seme, const OpzioniSim& opz, int partite,
                                 std::vector<std::string>* posti = nullptr) {
    Simulatore sim(seme, opz);
    std::vector<std::string> righe;
    for (int g = 0; g < partite; ++g)
        sim.GiocaPartita([&](const Mano& mano) {
            auto j = nlohmann::ordered_json::parse(RigaTraccia(mano));
            if (posti) posti->push_back(j.contains("seats") ? j["seats"].dump() : "");
            j.erase("seats");
            righe.push_back(j.dump());
        });
    return righe;
}

} // namespace

// Named seats that play as the default run does play the same games card for card; the
// trace only gains the "seats" key, and the same seed gives the same games.
TEST(Posti, ComeSenzaNomiEStessoSemeStessePartite) {
    struct Esempio {
        Giocatore1 g;
        std::array<std::string, 4> posti;
    };
    const Esempio casi[] = {{Giocatore1::Ai, {"classic", "classic", "classic", "classic"}},
                            {Giocatore1::Primo, {"first", "classic", "classic", "classic"}},
                            {Giocatore1::Caso, {"random", "classic", "classic", "classic"}}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.posti[0]);
        OpzioniSim senza;
        senza.giocatore1 = c.g;
        OpzioniSim con;
        con.posti = c.posti;
        std::vector<std::string> chiavi;
        EXPECT_EQ(Partite(9, con, 5, &chiavi), Partite(9, senza, 5));
        ASSERT_FALSE(chiavi.empty());
        EXPECT_EQ(chiavi.front(), "[\"" + c.posti[0] + "\",\"classic\",\"classic\",\"classic\"]");
    }
    OpzioniSim misti;
    misti.posti = {"noisy", "expert", "random", "noisy"};
    misti.controlla = true;
    const auto a = Partite(4, misti, 2);
    EXPECT_EQ(a, Partite(4, misti, 2));
    misti.posti = {"classic", "classic", "random", "noisy"};
    EXPECT_NE(a, Partite(4, misti, 2));
}
