// SPDX-License-Identifier: MIT
// The computer player: leading, following suit and discarding, each on hand-built positions
// written in card notation, plus random hands checking that every choice is a legal card
// of the seat and touches only what a choice may touch.
#include "notazione.h"
#include "sceglicarta.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Mani4 = std::array<const char*, 4>; // unplayed cards of seats 1..4

// A hand in the middle of play: each seat holds just the listed cards and every other card
// of the deck counts as played. The seat to choose is diTurno.
Modulo Situazione(const Mani4& mani, int diTurno) {
    Modulo m;
    for (int s = 1; s <= 4; ++s)
        DaiCarte(m, s, mani[static_cast<std::size_t>(s - 1)]);
    std::array<int, 40> volte{};
    for (int i = 1; i <= 40; ++i)
        if (!m.Mani[i].giocata) ++volte[static_cast<std::size_t>(CodiceDi(m.Mani[i]))];
    for (int c = 0; c < 40; ++c)
        if (volte[static_cast<std::size_t>(c)] > 1) ADD_FAILURE() << Sigla(c) << " dealt twice";
    m.DiTurno = diTurno;
    m.Indice = BaseDi(diTurno);
    return m;
}

// The chosen card in notation, or what is wrong with it.
std::string Scelta(const Modulo& m) {
    if (m.Indice < 1 || m.Indice > 40) return "Indice " + std::to_string(m.Indice);
    const std::string sigla = Sigla(CodiceDi(m.Mani[m.Indice]));
    if (SeggioDi(m.Indice) != m.DiTurno)
        return sigla + " of seat " + std::to_string(SeggioDi(m.Indice));
    if (m.Mani[m.Indice].giocata) return sigla + " already played";
    return sigla;
}

// The seat's cards flagged in Esclusa, in index order.
std::string Escluse(const Modulo& m, int seggio) {
    std::string out;
    for (int i = BaseDi(seggio) + 1; i <= BaseDi(seggio) + 10; ++i) {
        if (!m.Esclusa[i]) continue;
        if (!out.empty()) out += ' ';
        out += Sigla(CodiceDi(m.Mani[i]));
    }
    return out;
}

// Marks cards as played, as the trick flow does after each choice.
void Giocate(Modulo& m, const std::string& carte) {
    for (int codice : Codici(carte)) {
        bool trovata = false;
        for (int i = 1; i <= 40; ++i)
            if (!m.Mani[i].giocata && CodiceDi(m.Mani[i]) == codice) {
                m.Mani[i].giocata = true;
                trovata = true;
            }
        EXPECT_TRUE(trovata) << Sigla(codice) << " is in no hand";
    }
    RicontaSemi(m);
}

// Late in the hand (sixth trick) or early, with the computer seats below a whole point
// either way, so that only the trick count decides.
void ImpostaMomento(Modulo& m, bool tardi) {
    m.PreseFatte = tardi ? 5 : 2;
    m.TerziPresi[1] = 12;
    m.TerziPresi[2] = 2;
    m.TerziPresi[3] = 0;
    m.TerziPresi[4] = 2;
}

// ---- The late-hand rule --------------------------------------------------------------

TEST(RegolaFineMano, StartsAtTheSixthTrickWhileNoComputerSeatHasAPoint) {
    struct Caso {
        int preseFatte;
        std::array<int, 4> terzi; // seats 1..4
        bool attesa;
    };
    const Caso casi[] = {
        {5, {0, 0, 0, 0}, true},  // sixth trick
        {4, {0, 0, 0, 0}, false}, // fifth trick: not yet
        {9, {20, 2, 2, 2}, true}, // the human's thirds do not count
        {5, {0, 3, 0, 0}, false}, // a whole point for seat 2
        {5, {0, 0, 3, 0}, false}, // for seat 3
        {5, {0, 0, 0, 3}, false}, // for seat 4
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message()
                     << "PreseFatte " << c.preseFatte << ", TerziPresi " << c.terzi[0] << ' '
                     << c.terzi[1] << ' ' << c.terzi[2] << ' ' << c.terzi[3]);
        Modulo m;
        m.PreseFatte = static_cast<std::int16_t>(c.preseFatte);
        for (int s = 1; s <= 4; ++s)
            m.TerziPresi[s] = c.terzi[static_cast<std::size_t>(s - 1)];
        EXPECT_EQ(RegolaFineMano(m), c.attesa);
    }
}

// ---- Leading ---------------------------------------------------------------------------

struct CasoApertura {
    const char* descrizione;
    Mani4 mani;
    int diTurno;
    const char* attesa;
    const char* escluse; // the seat's cards flagged unbeatable after the lead
};

// Each row: what it shows; the hands of seats 1..4; DiTurno; the card expected; the seat's
// cards flagged afterwards. Rows marked "base" give the seat three low bastoni against three
// higher ones outside, so that 4b is the candidate and bastoni trigger no test; the suit
// under test is added.
// clang-format off
const CasoApertura casiApertura[] = {
    // The candidate.
    {"longest suit, its lowest card",
     {"3b 2b Ab", "Rb 5b Cb 4c 3c Ad", "Ac 2c 7c", "3d 2d Rd"}, 2, "5b", ""},
    {"two longest suits: the lowest valore of both, the first of two fives",
     {"3b 2b 7b", "Rc 6b 5c 5b Cb Ac", "3c 2c 7c", ""}, 2, "5c", ""},
    {"the same with the fives the other way round",
     {"3b 2b 7b", "Rc 6b 5b 5c Cb Ac", "3c 2c 7c", ""}, 2, "5b", ""},
    {"the re outside can beat the 5 of the long spades",
     {"3c 2c Ac", "5s Fs 2s 3s 4c Cc Rc", "Rs", ""}, 2, "5s", ""},
    {"with the re gone, every spade is flagged and coppe give the candidate",
     {"3c 2c Ac", "5s Fs 2s 3s 4c Cc Rc", "", ""}, 2, "4c", "5s Fs 2s 3s"},
    {"every card unbeatable: the lowest valore, here the ace",
     {"", "3b 2b Ac", "Rc 4c", ""}, 2, "Ac", "3b 2b Ac"},
    {"every card unbeatable: on equal valore the first",
     {"", "3b 2c 3c 2b", "", ""}, 2, "2c", "3b 2c 3c 2b"},

    // Group 1: a doubleton topped by at most the cavallo.
    {"base; coppe doubleton cavallo and four, higher coppe outside: the cavallo",
     {"3b 2b Ab", "4b 5b 6b Cc 4c", "3c 2c Ac", ""}, 2, "Cc", ""},
    {"the same seen from seat 4",
     {"3b 2b Ab", "3c 2c Ac", "", "4b 5b 6b Cc 4c"}, 4, "Cc", ""},
    {"base; a doubleton of re and cavallo stays",
     {"3b 2b Ab", "4b 5b 6b Rc Cc", "3c 2c Ac", ""}, 2, "4b", ""},
    {"base; a doubleton holding the ace stays",
     {"3b 2b Ab", "4b 5b 6b Ac 4c", "3c 2c Rc", ""}, 2, "4b", ""},
    {"base; the cavallo is the highest coppe left, so this seat is the holder",
     {"3b 2b Ab", "4b 5b 6b Cc 4c", "5c 6c 7c", ""}, 2, "4b", ""},

    // Group 2: a singleton of at most the fante.
    {"base; singleton fante of denari",
     {"3b 2b Ab", "4b 5b 6b Fd", "3d 2d Ad", ""}, 2, "Fd", ""},
    {"base; a singleton cavallo stays",
     {"3b 2b Ab", "4b 5b 6b Cd", "3d 2d Ad", ""}, 2, "4b", ""},

    // Group 3: exactly two cards of the suit outside.
    {"base; two spades outside: the re",
     {"3b 2b Ab", "4b 5b 6b Rs 4s", "", "3s 2s"}, 2, "Rs", ""},
    {"base; two spades outside but the top card is the due",
     {"3b 2b Ab", "4b 5b 6b 2s 4s", "", "3s As"}, 2, "4b", ""},
    {"base; the top card is the ace, though the seat's due is higher",
     {"3b 2b Ab", "4b 5b 6b 2s As", "", "3s 4s"}, 2, "As", ""},

    // Group 4: exactly one card of the suit outside.
    {"base; one denari outside and the ace of denari in hand: the ace",
     {"3b 2b Ab", "4b 5b 6b Ad 4d 5d", "3d", ""}, 2, "Ad", ""},
    {"base; the same, but spade also has one card outside: spade decides",
     {"3b 2b Ab", "4b 5b 6b Ad 4d 5d As", "3d", "3s"}, 2, "As", ""},
    {"base; the top card on equal thirds is the higher valore",
     {"3b 2b Ab", "4b 5b 6b Fs Rs 4s", "", "3s"}, 2, "Rs", ""},

    // Order: group after group, suit after suit, the last test that holds decides. Here
    // three low coppe are the candidate's suit, against three higher ones outside.
    {"group 4 holds for bastoni and denari: denari",
     {"3c 2c Ac", "4c 5c 6c Ab 4b Ad 5d", "3b", "2d"}, 2, "Ad", ""},
    {"group 1 holds for bastoni and denari: denari",
     {"3c 2c Ac", "4c 5c 6c Cb 4b Fd 5d", "3b 2b Ab", "3d 2d Ad"}, 2, "Fd", ""},
    {"group 1 for spade, then group 2 for bastoni: bastoni",
     {"3c 2c Ac", "4c 5c 6c Cs 4s Fb", "3s 2s As", "3b 2b Ab"}, 2, "Fb", ""},
    {"group 2 for denari, then group 3 for bastoni: bastoni",
     {"3c 2c Ac", "4c 5c 6c Rb Fd", "3b 2b", "3d 2d Ad"}, 2, "Rb", ""},
    {"seat 3: group 3 for coppe after group 1 for spade",
     {"3b 2b Ab", "3c 2c", "4b 5b 6b Ac 4s Cs", "3s 2s As"}, 3, "Ac", ""},
};
// clang-format on

TEST(ScegliCartaApertura, CandidateAndSixteenTests) {
    for (const CasoApertura& c : casiApertura) {
        SCOPED_TRACE(c.descrizione);
        Modulo m = Situazione(c.mani, c.diTurno);
        m.Posizione = 1;
        ScegliCarta(m, Apertura);
        EXPECT_EQ(Scelta(m), c.attesa);
        EXPECT_EQ(Escluse(m, c.diTurno), c.escluse);
        for (int s = 1; s <= 4; ++s)
            if (s != c.diTurno) {
                EXPECT_EQ(Escluse(m, s), "") << "seat " << s;
            }
        EXPECT_FALSE(m.Esclusa[41]);
        // The lead opens the trick.
        EXPECT_EQ(m.CartaVincente, m.Mani[m.Indice]);
        EXPECT_EQ(m.Vincente, c.diTurno);
    }
}

TEST(ScegliCartaApertura, FlagsFromAnEarlierLeadStayForTheHand) {
    // Five spades, all unbeatable (only the fante is out), longer than four coppe.
    Modulo m = Situazione({"3c 2c Ac 7c Fs", "3s 2s As Rs Cs 4c 5c 6c Cc", "6d 7d", "Rd Ad"}, 2);
    m.Posizione = 1;
    ScegliCarta(m, Apertura);
    EXPECT_EQ(Scelta(m), "4c");
    EXPECT_EQ(Escluse(m, 2), "3s 2s As Rs Cs");

    // Some tricks later the seat has played three spades; coppe are now its longest suit and
    // the search stops at their lowest card without coming back to the spades.
    Giocate(m, "4c 3c 6d Rd 3s 2s As Fs");
    m.Indice = BaseDi(2);
    ScegliCarta(m, Apertura);
    EXPECT_EQ(Scelta(m), "5c");
    EXPECT_EQ(Escluse(m, 2), "3s 2s As Rs Cs");

    // Flags of another seat are that seat's business.
    m.Esclusa[1] = true;
    m.Indice = BaseDi(2);
    ScegliCarta(m, Apertura);
    EXPECT_EQ(Scelta(m), "5c");
    EXPECT_TRUE(m.Esclusa[1]);
}

// ---- Following suit ----------------------------------------------------------------------

struct CasoRisposta {
    const char* descrizione;
    Mani4 mani;
    int diTurno;
    int posizione;
    const char* inTavola; // the card now taking the trick
    int terziInTavola;
    bool tardi; // the late-hand rule holds
    const char* attesa;
};

// Each row: what it shows; the hands of seats 1..4; DiTurno, Posizione, the card taking the
// trick, TerziInTavola, late hand; the card expected.
// clang-format off
const CasoRisposta casiRisposta[] = {
    // Losers: the ace first, else the highest.
    {"due on the table, ace and five: the ace",
     {"4c", "", "5c Ac", ""}, 3, 2, "2c", 1, false, "Ac"},
    {"re on the table, cavallo and seven: the cavallo",
     {"", "", "7c Cc", ""}, 3, 2, "Rc", 1, false, "Cc"},
    {"the ace stays top loser over a later due",
     {"", "", "Ac 2c", ""}, 3, 2, "3c", 1, false, "Ac"},
    {"the ace displaces an earlier due",
     {"", "", "2c Ac", ""}, 3, 2, "3c", 1, false, "Ac"},

    // No loser: the cheapest winner, the ace only when alone.
    {"only the ace, second",
     {"", "", "Ad", ""}, 3, 2, "Rd", 1, false, "Ad"},
    {"only the ace, fourth",
     {"", "", "Ad", ""}, 3, 4, "Rd", 3, false, "Ad"},
    {"ace then due: the due",
     {"", "", "Ab 2b", ""}, 3, 2, "Rb", 1, false, "2b"},
    {"due then ace: still the due",
     {"", "", "2b Ab", ""}, 3, 2, "Rb", 1, false, "2b"},
    {"ace, due, tre over the re, second: the due",
     {"", "Ab 2b 3b", "", ""}, 2, 2, "Rb", 1, false, "2b"},
    {"ace, due, tre over the re, third: the due",
     {"", "Ab 2b 3b", "", ""}, 2, 3, "Rb", 1, false, "2b"},
    {"ace, due, tre over the re, fourth: the tre",
     {"", "Ab 2b 3b", "", ""}, 2, 4, "Rb", 1, false, "3b"},
    {"fourth, cheapest winner a seven: the seven",
     {"", "", "7s Rs 3s", ""}, 3, 4, "6s", 0, false, "7s"},
    {"no loser, late hand: still the cheapest winner",
     {"", "", "2c 3c", ""}, 3, 2, "Rc", 1, true, "2c"},

    // Fourth with a loser.
    {"fourth, point winner, few thirds: the strongest winner",
     {"Ac", "", "5c Cc 2c", ""}, 3, 4, "Fc", 3, false, "2c"},
    {"the same with 4 thirds on the table: the loser",
     {"Ac", "", "5c Cc 2c", ""}, 3, 4, "Fc", 4, false, "5c"},
    {"the same with nobody else holding coppe",
     {"", "", "5c Cc 2c", ""}, 3, 4, "Fc", 3, false, "5c"},
    {"the same with four own coppe",
     {"Ac", "", "5c 6c Cc 2c", ""}, 3, 4, "Fc", 3, false, "6c"},
    {"the ace among the losers",
     {"4c", "", "Ac 3c", ""}, 3, 4, "2c", 2, false, "Ac"},
    {"the re as loser instead of the ace",
     {"4c", "", "Rc 3c", ""}, 3, 4, "2c", 2, false, "3c"},
    {"cheapest winner a six, no points",
     {"Ac", "", "4c 6c 3c", ""}, 3, 4, "5c", 0, false, "4c"},
    {"only the ace would take over",
     {"2c", "", "4c Ac", ""}, 3, 4, "Cc", 1, false, "4c"},

    // Third with the due or the tre as cheapest winner.
    {"human holds the ace and has played: the tre",
     {"Ad", "5d 3d", "", ""}, 2, 3, "Rd", 2, false, "3d"},
    {"the same with due and tre: the strongest, the tre",
     {"Ad", "5d 2d 3d", "", ""}, 2, 3, "Rd", 2, false, "3d"},
    {"human holds the ace and plays after: the loser",
     {"Ad", "", "", "5d 3d"}, 4, 3, "Rd", 2, false, "5d"},
    {"human holds the ace, 3 thirds on the table",
     {"Ad", "5d 3d", "", ""}, 2, 3, "Rd", 3, false, "5d"},
    {"another computer seat holds the ace",
     {"", "5d 3d", "", "Ad"}, 2, 3, "Rd", 2, false, "5d"},
    {"ace gone, others still in coppe, two own",
     {"4c", "", "5c 3c", ""}, 3, 3, "Rc", 2, false, "3c"},
    {"ace gone, three own",
     {"4c", "", "5c 6c 3c", ""}, 3, 3, "Rc", 2, false, "6c"},
    {"ace gone, no other coppe out",
     {"", "", "5c 3c", ""}, 3, 3, "Rc", 2, false, "5c"},
    {"ace gone, 3 thirds on the table",
     {"4c", "", "5c 3c", ""}, 3, 3, "Rc", 3, false, "5c"},
    {"the seat's own ace is the top loser",
     {"4c", "", "Ac 3c", ""}, 3, 3, "2c", 2, false, "Ac"},
    {"cheapest winner the re: no",
     {"Ac", "", "4c Rc 3c", ""}, 3, 3, "Cc", 1, false, "4c"},

    // The late-hand rule.
    {"late: a non-ace winner, the strongest",
     {"", "", "4s 7s Rs", ""}, 3, 2, "5s", 0, true, "Rs"},
    {"early: the same hand plays its loser",
     {"", "", "4s 7s Rs", ""}, 3, 2, "5s", 0, false, "4s"},
    {"late: no winner, the lowest loser",
     {"", "", "Cc 4c 7c", ""}, 3, 2, "Rc", 1, true, "4c"},
    {"early: no winner, the top loser",
     {"", "", "Cc 4c 7c", ""}, 3, 2, "Rc", 1, false, "Cc"},
    {"late: only the ace above, the lowest loser",
     {"", "", "Fc Ac 4c", ""}, 3, 2, "Rc", 1, true, "4c"},
    {"late: overrides the fourth-place thirds limit",
     {"Ac", "", "5c Cc 2c", ""}, 3, 4, "Fc", 5, true, "2c"},
};
// clang-format on

TEST(ScegliCartaRisposta, LosersWinnersAndPositions) {
    for (const CasoRisposta& c : casiRisposta) {
        SCOPED_TRACE(c.descrizione);
        Modulo m = Situazione(c.mani, c.diTurno);
        m.Posizione = c.posizione;
        m.CartaVincente = CartaDi(CodiceDaSigla(c.inTavola));
        m.CartaVincente.giocata = true;
        const int primaVincente = (c.diTurno + 2) % 4 + 1; // the seat before
        m.Vincente = primaVincente;
        m.TerziInTavola = c.terziInTavola;
        ImpostaMomento(m, c.tardi);
        const DatiCarta primaCarta = m.CartaVincente;

        ScegliCarta(m, Risposta);
        ASSERT_EQ(Scelta(m), c.attesa);
        if (m.Mani[m.Indice].valore > primaCarta.valore) {
            EXPECT_EQ(m.CartaVincente, m.Mani[m.Indice]);
            EXPECT_EQ(m.Vincente, c.diTurno);
        } else {
            // A loser leaves the trick's winner alone.
            EXPECT_EQ(m.CartaVincente, primaCarta);
            EXPECT_EQ(m.Vincente, primaVincente);
        }
    }
}

// ---- Discarding --------------------------------------------------------------------------

// Which honour goes when the seat holds an ace (bastoni), a due (coppe) and a tre (denari),
// each with plain cards of its suit up to the given length: 'A', '2' or '3'.
// Rows are the ace length 1, 2, 3; columns the due length 1, 2, 3; the characters the tre
// length 1, 2, 3.
constexpr const char* TabellaA[3][3] = {
    {"AAA", "AAA", "AAA"},
    {"32A", "3AA", "AAA"},
    {"322", "332", "33A"},
};
// Ace and due, no tre: [ace length] by due length.
constexpr const char* TabellaB[3] = {"AAA", "2AA", "22A"};
// Ace and tre, no due: [ace length] by tre length.
constexpr const char* TabellaC[3] = {"AAA", "3AA", "33A"};
// Due and tre, no ace: [due length] by tre length.
constexpr const char* TabellaD[3] = {"322", "332", "222"};

// One honour at the head of its suit, then plain cards up to the length; none for length 0.
std::string Seme(char onore, char seme, int lunghezza) {
    std::string out;
    const char liscie[] = "456";
    for (int k = 0; k < lunghezza; ++k) {
        out += k == 0 ? onore : liscie[k - 1];
        out += seme;
        out += ' ';
    }
    return out;
}

// Discards with every led suit the seat is void in and a winner of either seat before it:
// the choice must not depend on them, nor change them.
std::string Scarta(Modulo& m) {
    std::string scelta;
    for (int led = 0; led < 4; ++led) {
        if (m.ContaSemi[led][m.DiTurno] != 0) continue;
        for (int vincente : {Prossimo(m.DiTurno), Prossimo(Prossimo(m.DiTurno))}) {
            Modulo prova = m;
            prova.CartaVincente = CartaDi(CodiceDi(led, 9 - vincente));
            prova.Vincente = vincente;
            prova.Posizione = 2;
            const DatiCarta primaCarta = prova.CartaVincente;
            ScegliCarta(prova, Scarto);
            EXPECT_EQ(prova.CartaVincente, primaCarta);
            EXPECT_EQ(prova.Vincente, vincente);
            if (scelta.empty()) {
                scelta = Scelta(prova);
                m.Indice = prova.Indice;
            }
            EXPECT_EQ(Scelta(prova), scelta) << "led suit " << led << ", winner " << vincente;
        }
    }
    return scelta;
}

TEST(ScegliCartaScarto, HonourByLengthOfSuit) {
    for (int lAsso = 0; lAsso <= 3; ++lAsso)
        for (int lDue = 0; lDue <= 3; ++lDue)
            for (int lTre = 0; lTre <= 3; ++lTre) {
                char attesa = 0;
                if (lAsso > 0 && lDue > 0 && lTre > 0)
                    attesa = TabellaA[lAsso - 1][lDue - 1][lTre - 1];
                else if (lAsso > 0 && lDue > 0)
                    attesa = TabellaB[lAsso - 1][lDue - 1];
                else if (lAsso > 0 && lTre > 0)
                    attesa = TabellaC[lAsso - 1][lTre - 1];
                else if (lAsso > 0)
                    attesa = 'A';
                else if (lDue > 0 && lTre > 0)
                    attesa = TabellaD[lDue - 1][lTre - 1];
                else
                    continue; // a lone due or tre has rules of its own
                const std::string mano =
                    Seme('A', 'b', lAsso) + Seme('2', 'c', lDue) + Seme('3', 'd', lTre);
                SCOPED_TRACE(mano);
                for (bool tardi : {false, true}) {
                    // The late-hand rule has no say when an ace or both due and tre are held.
                    Modulo m = Situazione({"", mano.c_str(), "", ""}, 2);
                    ImpostaMomento(m, tardi);
                    const std::string scelta = Scarta(m);
                    ASSERT_FALSE(scelta.empty());
                    EXPECT_EQ(scelta[0], attesa)
                        << "discarded " << scelta << (tardi ? " late" : "");
                }
            }
}

struct CasoScarto {
    const char* descrizione;
    const char* mano;
    bool tardi;
    const char* attesa;
};

// clang-format off
const CasoScarto casiScarto[] = {
    {"a singleton ace goes whatever else is held", "Ab 2c 4c 3d 5d 6d 7d", false, "Ab"},
    {"a singleton ace, late in the hand", "Ab 2c 4c 3d", true, "Ab"},
    {"ace in a pair, due and tre singletons: the tre", "Ab 4b 2c 3d", false, "3d"},
    {"ace in a pair, singleton due, tre in a pair: the due", "Ab 4b 2c 3d 4d", false, "2c"},
    {"ace in four, singleton due and tre: the tre", "Ab 4b 5b 6b 2c 3d", false, "3d"},
    {"ace in a pair, due in four: the ace", "Ab 4b 2c 4c 5c 6c", false, "Ab"},
    {"due in four, singleton tre: the due", "2c 4c 5c 6c 3d", false, "2c"},
    {"ace, due and tre all in bastoni", "Ab 2b 3b 4c", false, "Ab"},
    {"two aces in suits of 3 and 1: the singleton", "Ab 4b 5b Ac", false, "Ac"},
    {"two aces in pairs: the first", "Ac 4c Ab 4b", false, "Ac"},
    {"two aces in pairs, the other order", "Ab 4b Ac 4c", false, "Ab"},

    // The due alone.
    {"due in three: the plain discard", "2c 4c 5c Rb 6d", false, "Rb"},
    {"due in three, late: still the plain discard", "2c 4c 5c Rb 6d", true, "Rb"},
    {"due in a pair: the due", "2c 5c Rb 4d", false, "2c"},
    {"due in a pair, late: the lowest card", "2c 5c Rb 4d", true, "4d"},
    {"two dues: the one in the shorter suit", "2b 4b 5b 2c", false, "2c"},
    {"two dues in pairs: the first", "2c 4c 2b 4b", false, "2c"},
    {"due in a pair, late, two fours: the first", "2c 4c 4d Rb", true, "4c"},

    // The tre alone.
    {"tre in four: the plain discard", "3c 4c 5c 6c Rb", false, "Rb"},
    {"tre in three: the tre", "3c 4c 5c Rb", false, "3c"},
    {"tre in three, late: the lowest card", "3c 4c 5c Rb", true, "4c"},
    {"a lone tre, late: the lowest card is the tre itself", "3c", true, "3c"},
    {"two tres in threes: the first", "3d 4d 5d 3b 4b 5b", false, "3d"},

    // No honour: the plain discard depends on the order of the cards.
    {"four of spade before the re of coppe: the four", "4s Rc 5c 6c", false, "4s"},
    {"re of coppe before the four of spade: the re", "Rc 5c 6c 4s", false, "Rc"},
    {"equal length is enough with a higher valore", "5c 6c", false, "6c"},
    {"an equal valore is not enough, even in a shorter suit", "Rc 5c 6c Rs", false, "Rc"},
    {"no honour, late: the plain discard", "4s Rc 5c 6c", true, "4s"},
};
// clang-format on

TEST(ScegliCartaScarto, DueTreAndPlainDiscard) {
    for (const CasoScarto& c : casiScarto) {
        SCOPED_TRACE(c.descrizione);
        Modulo m = Situazione({"", "", c.mano, ""}, 3);
        ImpostaMomento(m, c.tardi);
        EXPECT_EQ(Scarta(m), c.attesa);
    }
}

// ---- Random hands ----------------------------------------------------------------------

bool Battibile(const Modulo& m, int indice) {
    const DatiCarta& c = m.Mani[indice];
    for (int i = 1; i <= 40; ++i)
        if (SeggioDi(i) != SeggioDi(indice) && !m.Mani[i].giocata && m.Mani[i].seme == c.seme &&
            m.Mani[i].valore > c.valore)
            return true;
    return false;
}

// The game state a choice must leave alone, whatever the mode.
void ControllaIntatto(const Modulo& prima, const Modulo& dopo) {
    EXPECT_EQ(dopo.Mani, prima.Mani);
    EXPECT_EQ(dopo.ContaSemi, prima.ContaSemi);
    EXPECT_EQ(dopo.ChiApre, prima.ChiApre);
    EXPECT_EQ(dopo.DiTurno, prima.DiTurno);
    EXPECT_EQ(dopo.Posizione, prima.Posizione);
    EXPECT_EQ(dopo.CarteInTavola, prima.CarteInTavola);
    EXPECT_EQ(dopo.UltimaPresa, prima.UltimaPresa);
    EXPECT_EQ(dopo.TerziInTavola, prima.TerziInTavola);
    EXPECT_EQ(dopo.PreseFatte, prima.PreseFatte);
    EXPECT_EQ(dopo.TerziPresi, prima.TerziPresi);
    EXPECT_EQ(dopo.PrimoDiMano, prima.PrimoDiMano);
    EXPECT_EQ(dopo.Punti, prima.Punti);
}

// Checks one choice against the state before it.
void ControllaScelta(const Modulo& prima, const Modulo& dopo, int modo) {
    const int seggio = prima.DiTurno;
    ASSERT_GE(dopo.Indice, BaseDi(seggio) + 1);
    ASSERT_LE(dopo.Indice, BaseDi(seggio) + 10);
    const DatiCarta& carta = dopo.Mani[dopo.Indice];
    ASSERT_FALSE(carta.giocata);
    const int led = prima.CartaVincente.seme;
    if (modo == Risposta) {
        EXPECT_EQ(carta.seme, led) << "must follow suit";
    }

    const bool prende =
        modo == Apertura || (modo == Risposta && carta.valore > prima.CartaVincente.valore);
    EXPECT_EQ(dopo.CartaVincente, prende ? carta : prima.CartaVincente);
    EXPECT_EQ(dopo.Vincente, prende ? seggio : prima.Vincente);

    for (int i = 1; i <= 41; ++i) {
        if (dopo.Esclusa[i] == prima.Esclusa[i]) continue;
        EXPECT_TRUE(modo == Apertura && i <= 40 && SeggioDi(i) == seggio)
            << "Esclusa[" << i << "] changed in mode " << modo;
    }
    EXPECT_FALSE(dopo.Esclusa[41]);
    // A flag is only ever a proof that no other hand can beat the card.
    for (int i = 1; i <= 40; ++i) {
        if (!dopo.Esclusa[i] || dopo.Mani[i].giocata) continue;
        EXPECT_FALSE(Battibile(dopo, i)) << Sigla(CodiceDi(dopo.Mani[i])) << " flagged";
    }

    if (modo == Apertura) {
        // A lead never wastes an unbeatable card while a beatable one is left; with none,
        // it is the lowest valore.
        bool qualcunaBattibile = false;
        int bassa = 0;
        for (int i = BaseDi(seggio) + 1; i <= BaseDi(seggio) + 10; ++i) {
            if (prima.Mani[i].giocata) continue;
            qualcunaBattibile = qualcunaBattibile || Battibile(prima, i);
            if (bassa == 0 || prima.Mani[i].valore < prima.Mani[bassa].valore) bassa = i;
        }
        if (qualcunaBattibile)
            EXPECT_TRUE(Battibile(prima, dopo.Indice));
        else
            EXPECT_EQ(dopo.Indice, bassa);
    }

    ControllaIntatto(prima, dopo);

    // Same state, same card.
    Modulo ancora = prima;
    ScegliCarta(ancora, modo);
    EXPECT_EQ(ancora.Indice, dopo.Indice);
    EXPECT_EQ(ancora.Esclusa, dopo.Esclusa);
}

TEST(ScegliCarta, RandomHandsChooseOwnLegalCardsAndTouchOnlyTheirShare) {
    std::array<int, 4> chiamate{}; // by mode, [0] counting calls under the late-hand rule
    for (std::uint32_t seme = 1; seme <= 3000; ++seme) {
        std::mt19937 gen(seme);
        Modulo m;
        DaiMazzo(m, MazzoMescolato(gen));
        int apre = static_cast<int>(seme % 4) + 1;
        for (int presa = 0; presa < 10; ++presa) {
            m.ChiApre = apre;
            m.DiTurno = apre;
            for (int pos = 1; pos <= 4; ++pos) {
                m.Posizione = pos;
                m.Indice = BaseDi(m.DiTurno);
                int indice = 0;
                if (m.DiTurno == 1) {
                    indice = CartaLegaleACaso(m, gen);
                } else {
                    const int modo = pos == 1                                           ? Apertura
                                     : m.ContaSemi[m.CartaVincente.seme][m.DiTurno] > 0 ? Risposta
                                                                                        : Scarto;
                    const Modulo prima = m;
                    ScegliCarta(m, modo);
                    {
                        SCOPED_TRACE(testing::Message() << "seed " << seme << ", trick "
                                                        << presa + 1 << ", mode " << modo << '\n'
                                                        << Descrivi(prima));
                        ControllaScelta(prima, m, modo);
                    }
                    if (testing::Test::HasFatalFailure() || testing::Test::HasFailure()) return;
                    ++chiamate[static_cast<std::size_t>(modo)];
                    if (modo != Apertura && RegolaFineMano(m)) ++chiamate[0];
                    indice = m.Indice;
                    // Now and then a computer seat strays, so that the hands reach positions
                    // the player's own choices would not.
                    if (gen() % 4 == 0) {
                        m.CartaVincente = prima.CartaVincente;
                        m.Vincente = prima.Vincente;
                        indice = CartaLegaleACaso(m, gen);
                    }
                }
                RegistraGiocata(m, indice);
                m.DiTurno = Prossimo(m.DiTurno);
            }
            m.TerziPresi[m.Vincente] += m.TerziInTavola;
            m.TerziInTavola = 0;
            ++m.PreseFatte;
            apre = m.Vincente;
        }
        ASSERT_EQ(m.TerziPresi[1] + m.TerziPresi[2] + m.TerziPresi[3] + m.TerziPresi[4], 32);
    }
    // The random hands must have reached every mode and the late-hand rule.
    EXPECT_GT(chiamate[Apertura], 1000);
    EXPECT_GT(chiamate[Risposta], 1000);
    EXPECT_GT(chiamate[Scarto], 1000);
    EXPECT_GT(chiamate[0], 100);
}

} // namespace
