// SPDX-License-Identifier: MIT
// The top ten and the shares of games won, without any window.
#include "top10.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Seat 1 is the score being entered; seats 2 to 4 become the row's third text, e.g. Punti(12, 41,
// 30, 7) is expected to give "41-30-7".
Vettore<int, 1, 4> Punti(int a, int b, int c, int d) { return {{a, b, c, d}}; }

// A top ten whose scores are the given ones, each row named after its score.
Classifica ConPunteggi(const std::vector<std::string>& punteggi) {
    Classifica c;
    for (int i = 1; i <= 10; ++i) {
        // Rows are indexed 1 to 10, so row i takes element i - 1, and the vector must hold at
        // least ten scores; equal scores give identical rows.
        const std::string& p = punteggi[static_cast<std::size_t>(i - 1)];
        c[i] = RigaClassifica{"n" + p, p, "41-41-41"};
    }
    return c;
}

} // namespace

TEST(Classifica, InitialRows) {
    const Classifica c = ClassificaIniziale();
    const char* nomi[] = {"Beppe", "Carmela", "Carmela", "Ottavio", "Beppe",
                          "Beppe", "Carmela", "Ottavio", "Beppe",   "Ottavio"};
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        // Every initial row has score "40" and "41-41-41", so only the names tell the rows apart.
        EXPECT_EQ(c[i], (RigaClassifica{nomi[i - 1], "40", "41-41-41"}));
    }
}

// The cases show that LeggiPunteggio allows spaces around the number and one sign. It gives no
// value for empty or blank text, other characters, a decimal point, two signs or a number too
// large for long long.
TEST(Classifica, ReadsStoredScores) {
    const struct {
        const char* testo;
        std::optional<long long> atteso;
    } casi[] = {
        {"40", 40},   {"0", 0},       {" 7 ", 7},        {"+5", 5},
        {"-3", -3},   {"", {}},       {"   ", {}},       {"4a", {}},
        {"4.0", {}},  {"abc", {}},    {"+-3", {}},       {"99999999999999999999", {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(LeggiPunteggio(c.testo), c.atteso);
    }
}

// Lower scores rank higher: the new score takes the first row whose score is equal or greater, and
// 11 means no row qualifies. With conPari and 32 points, rows 1 to 6 hold 5 to 30 and row 7 holds
// 35, so Anna takes row 7.
TEST(Classifica, EntersAtTheFirstRowNotBelowTheScore) {
    const std::vector<std::string> scale = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    const std::vector<std::string> conPari = {"5", "10", "20", "20", "20", "30", "35", "38", "40", "40"};
    // Row 2 holds text instead of a number, so 21 points goes above it although row 1 is only 5.
    const std::vector<std::string> conTesto = {"5", "abc", "20", "25", "30", "31", "32", "33", "34", "35"};
    const struct {
        const char* caso;
        std::vector<std::string> righe;
        int punti;
        int posto;
    } casi[] = {
        {"all 40, 12 points", {}, 12, 1},
        {"all 40, 0 points", {}, 0, 1},
        {"all 40, 40 points goes above the first 40", {}, 40, 1},
        {"equal to rows 3..5 goes above row 3", conPari, 20, 3},
        {"equal to the last rows goes above row 9", conPari, 40, 9},
        {"between two scores", conPari, 32, 7},
        {"equal to row 10 takes row 10", scale, 10, 10},
        {"a score that is not a number counts as worse", conTesto, 21, 2},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const Classifica prima = c.righe.empty() ? ClassificaIniziale() : ConPunteggi(c.righe);
        Classifica dopo = prima;
        // The return value is the row taken; ASSERT ends this case before the rows are compared if
        // it is wrong.
        ASSERT_EQ(AggiornaTop10(dopo, "Anna", Punti(c.punti, 41, 30, 7)), c.posto);
        for (int i = 1; i < c.posto; ++i) EXPECT_EQ(dopo[i], prima[i]) << "row " << i;
        EXPECT_EQ(dopo[c.posto],
                  (RigaClassifica{"Anna", std::to_string(c.punti), "41-30-7"}));
        // Everything below moves down one row; the old row 10 is lost.
        for (int i = c.posto + 1; i <= 10; ++i) EXPECT_EQ(dopo[i], prima[i - 1]) << "row " << i;
    }
}

TEST(Classifica, AScoreWorseThanEveryRowDoesNotEnter) {
    const struct {
        const char* caso;
        Classifica righe;
        int punti;
    } casi[] = {
        {"all 40, 41 points", ClassificaIniziale(), 41},
        {"scores 1..10, 11 points", ConPunteggi({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}), 11},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        Classifica dopo = c.righe;
        // 11 is returned when the score is greater than every row, and the table must stay exactly
        // as it was.
        EXPECT_EQ(AggiornaTop10(dopo, "Anna", Punti(c.punti, 1, 2, 3)), 11);
        EXPECT_EQ(dopo, c.righe);
    }
}

// Each call works on the table the previous one left. After A and B the order is 10, 20, then the
// 40s. C's 20 meets A's 20 at row 2 and goes above it, and D's 39 goes above the first 40, at row
// 4. The four entries push the last four initial rows out.
TEST(Classifica, SuccessiveWinsKeepTheOrder) {
    Classifica c = ClassificaIniziale();
    EXPECT_EQ(AggiornaTop10(c, "A", Punti(20, 41, 30, 25)), 1);
    EXPECT_EQ(AggiornaTop10(c, "B", Punti(10, 41, 30, 35)), 1);
    EXPECT_EQ(AggiornaTop10(c, "C", Punti(20, 41, 30, 22)), 2); // above the earlier 20
    EXPECT_EQ(AggiornaTop10(c, "D", Punti(39, 45, 40, 39)), 4);
    const char* nomi[] = {"B", "C", "A", "D", "Beppe", "Carmela", "Carmela", "Ottavio", "Beppe", "Beppe"};
    const char* punti[] = {"10", "20", "20", "39", "40", "40", "40", "40", "40", "40"};
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c[i].nome, nomi[i - 1]);
        EXPECT_EQ(c[i].punteggio, punti[i - 1]);
    }
    // puntialtri is built from seats 2 to 4 of the entry.
    EXPECT_EQ(c[4].puntialtri, "45-40-39");
}

TEST(Percentuali, NoGameWonChangesNothing) {
    // With no game won there is no total to divide by, so no result is given.
    EXPECT_FALSE(AggiornaPercentuali({{0, 0, 0, 0}}, ",").has_value());
}

// Seat 1's text has one decimal with the given separator, while seats 2 to 4 show a whole number
// padded to two digits, as "00 %" and "05 %". The bar height is the share of 1500: with {2, 1, 0,
// 0}, 2 of 3 gives 66,7 % and 1000.
TEST(Percentuali, TextsAndBars) {
    const struct {
        Vettore<std::uint32_t, 1, 4> vinte;
        const char* separatore;
        std::array<const char*, 4> testi;
        std::array<double, 4> altezze;
    } casi[] = {
        {{{1, 1, 1, 1}}, ",", {"25,0 %", "25 %", "25 %", "25 %"}, {375, 375, 375, 375}},
        {{{1, 1, 1, 1}}, ".", {"25.0 %", "25 %", "25 %", "25 %"}, {375, 375, 375, 375}},
        {{{1, 0, 0, 0}}, ",", {"100,0 %", "00 %", "00 %", "00 %"}, {1500, 0, 0, 0}},
        {{{0, 0, 0, 3}}, ",", {"0,0 %", "00 %", "00 %", "100 %"}, {0, 0, 0, 1500}},
        {{{2, 1, 0, 0}}, ",", {"66,7 %", "33 %", "00 %", "00 %"}, {1000, 500, 0, 0}},
        {{{1, 2, 0, 0}}, ",", {"33,3 %", "67 %", "00 %", "00 %"}, {500, 1000, 0, 0}},
        {{{1, 19, 0, 0}}, ",", {"5,0 %", "95 %", "00 %", "00 %"}, {75, 1425, 0, 0}},
        {{{1, 1, 0, 18}}, ",", {"5,0 %", "05 %", "00 %", "90 %"}, {75, 75, 0, 1350}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.vinte[1] << "," << c.vinte[2] << "," << c.vinte[3]
                                        << "," << c.vinte[4] << " sep " << c.separatore);
        const auto p = AggiornaPercentuali(c.vinte, c.separatore);
        ASSERT_TRUE(p.has_value());
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(p->testi[s], c.testi[static_cast<std::size_t>(s - 1)]) << "seat " << s;
            EXPECT_DOUBLE_EQ(p->altezze[s], c.altezze[static_cast<std::size_t>(s - 1)])
                << "seat " << s;
        }
    }
}

// Each case puts a share exactly halfway. With {1, 1, 0, 6}, seat 1's 12.5 % keeps its decimal and
// seat 2's rounds up to 13; 1999 of 2000 is 99.95 %, shown as 100.
TEST(Percentuali, HalfwayRoundsUp) {
    const struct {
        Vettore<std::uint32_t, 1, 4> vinte;
        std::array<const char*, 4> testi;
    } casi[] = {
        // 12.5 %
        {{{1, 1, 0, 6}}, {"12,5 %", "13 %", "00 %", "75 %"}},
        // 6.25 % and 93.75 %: the human's share has one decimal
        {{{1, 15, 0, 0}}, {"6,3 %", "94 %", "00 %", "00 %"}},
        // 0.05 %: 1 in 2000
        {{{1, 1999, 0, 0}}, {"0,1 %", "100 %", "00 %", "00 %"}},
        // 0.5 %: 1 in 200
        {{{0, 1, 199, 0}}, {"0,0 %", "01 %", "100 %", "00 %"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.vinte[1] << "," << c.vinte[2] << "," << c.vinte[3]
                                        << "," << c.vinte[4]);
        const auto p = AggiornaPercentuali(c.vinte, ",");
        ASSERT_TRUE(p.has_value());
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(p->testi[s], c.testi[static_cast<std::size_t>(s - 1)]) << "seat " << s;
    }
}

TEST(Percentuali, LargeCountersDoNotOverflow) {
    // The four counters add up to 16,000,000,000, more than a 32-bit unsigned value holds, yet
    // each must still get 25 % and a bar of 375.
    const std::uint32_t molte = 4'000'000'000U;
    const auto p = AggiornaPercentuali({{molte, molte, molte, molte}}, ",");
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->testi[1], "25,0 %");
    EXPECT_EQ(p->testi[4], "25 %");
    EXPECT_DOUBLE_EQ(p->altezze[2], 375);
}
