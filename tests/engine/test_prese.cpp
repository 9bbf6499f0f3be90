// SPDX-License-Identifier: MIT
#include "fissaggio.h"
#include "notazione.h"

#include <set>

namespace {

// Builds a hand in progress: each seat holds the listed cards unplayed (all lists of equal
// length), and the rest of the deck fills the seats' other slots as cards already played.
void Prepara(Modulo& m, const std::array<std::string, 4>& mani) {
    std::set<int> usati;
    for (const auto& mano : mani)
        for (int c : Codici(mano)) usati.insert(c);
    std::vector<int> resto;
    for (int c = 0; c < 40; ++c)
        if (!usati.count(c)) resto.push_back(c);
    std::size_t r = 0;
    for (int seggio = 1; seggio <= 4; ++seggio) {
        const auto codici = Codici(mani[seggio - 1]);
        for (int k = 1; k <= 10; ++k) {
            const int i = BaseDi(seggio) + k;
            if (k <= static_cast<int>(codici.size())) {
                m.Mani[i] = CartaDi(codici[k - 1]);
            } else {
                m.Mani[i] = CartaDi(resto.at(r++));
                m.Mani[i].giocata = true;
            }
        }
    }
    RicontaSemi(m);
    m.PreseFatte = static_cast<std::int16_t>(10 - Codici(mani[0]).size());
    m.Esclusa.fill(false);
}

// Starts the trick led by `primo`: the computer seats before the human play.
void Inizia(Modulo& m, Schermo& s, int primo) {
    m.DiTurno = m.ChiApre = primo;
    m.TerziInTavola = 0;
    GiocaComputer(m, s);
}

int IndiceDi(const Modulo& m, const std::string& sigla) {
    for (int i = 1; i <= 40; ++i)
        if (CodiceDi(m.Mani[i]) == CodiceDaSigla(sigla) && !m.Mani[i].giocata) return i;
    return 0;
}

} // namespace

using Prese = Fissaggio;

TEST_F(Prese, ChiGiocaPrimaEDopoIlGiocatore) {
    struct Esempio {
        int primo;
        int primaDelGiocatore; // computer cards before the human
        std::vector<int> dopo; // seats after the human, in order
    };
    const Esempio casi[] = {{1, 0, {2, 3, 4}}, {2, 3, {}}, {3, 2, {2}}, {4, 1, {2, 3}}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.primo);
        Modulo g = m;
        SchermoFinto sf(g);
        Prepara(g, {"4b 5b 6b", "7b Fb Cb", "Rb Ab 2b", "3b 4c 5c"});
        Inizia(g, sf, c.primo);
        EXPECT_EQ(sf.Solo("MuoviCarta").size(), static_cast<std::size_t>(c.primaDelGiocatore));
        EXPECT_EQ(g.Posizione, c.primaDelGiocatore + 1);
        EXPECT_EQ(g.DiTurno, 1);
        EXPECT_FALSE(g.Occupato);
        EXPECT_EQ(sf.stato, Testi::Istruzioni);
        EXPECT_TRUE(sf.ultimaMano); // a trick of this hand has been collected

        sf.righe.clear();
        const int k = IndiceDi(g, "4b");
        ASSERT_TRUE(PuoGiocare(g, k));
        ClickSinistro(g, sf, k);
        const auto mosse = sf.Solo("MuoviCarta");
        ASSERT_EQ(mosse.size(), 1 + c.dopo.size()) << sf.Storia();
        EXPECT_NE(mosse[0].find("DiTurno=1"), std::string::npos);
        for (std::size_t j = 0; j < c.dopo.size(); ++j)
            EXPECT_NE(mosse[j + 1].find("DiTurno=" + std::to_string(c.dopo[j])),
                      std::string::npos);
        EXPECT_EQ(g.Posizione, 4);
        EXPECT_EQ(g.PreseFatte, 8);
        EXPECT_TRUE(sf.timer[1]);
        EXPECT_TRUE(g.Occupato);
        EXPECT_FALSE(sf.ultimaMano);
        EXPECT_TRUE(g.ManoDaCompattare);
        EXPECT_EQ(g.DiTurno, g.Vincente);
        EXPECT_EQ(g.TerziInTavola, 0);

        // Clicks during the pause are ignored.
        const Modulo primaDelClick = g;
        ClickSinistro(g, sf, IndiceDi(g, "5b"));
        EXPECT_EQ(g.Mani, primaDelClick.Mani);

        // The pause ends: the trick flies to its taker, who leads the next one.
        const auto tavola = g.CarteInTavola;
        TickTimer1(g, sf);
        EXPECT_FALSE(sf.timer[1]);
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(g.UltimaPresa[n], tavola[n]);
        EXPECT_EQ(g.ChiApre, primaDelClick.Vincente);
        EXPECT_FALSE(g.Occupato);
    }
}

TEST_F(Prese, RifiutoNonCambiaNulla) {
    Prepara(m, {"4c 4b 5b", "Fb Cb Rb", "6b 7b Ab", "Rc 5d 6d"});
    // Seat 4 can only lead a coppe or a denari; give it the coppe to lead for sure.
    m.Mani[IndiceDi(m, "5d")].giocata = true;
    m.Mani[IndiceDi(m, "6d")].giocata = true;
    RicontaSemi(m);
    Inizia(m, s, 4);
    ASSERT_EQ(m.CartaVincente.seme, 1);
    const Modulo prima = m;
    s.righe.clear();
    s.suoni.clear();

    const int k = IndiceDi(m, "4b");
    EXPECT_FALSE(PuoGiocare(m, k));
    ClickSinistro(m, s, k);
    EXPECT_EQ(m.Mani, prima.Mani);
    EXPECT_EQ(m.ContaSemi, prima.ContaSemi);
    EXPECT_EQ(m.CarteInTavola, prima.CarteInTavola);
    EXPECT_EQ(m.Posizione, prima.Posizione);
    EXPECT_EQ(m.PreseFatte, prima.PreseFatte);
    EXPECT_EQ(m.CartaVincente, prima.CartaVincente);
    EXPECT_EQ(s.stato, " Occorre rispondere con una carte dello stesso seme. Giocare coppe.");
    EXPECT_EQ(s.suoni, std::vector<std::string>{"s2"});
    EXPECT_EQ(s.Solo("MostraRifiuto"), std::vector<std::string>{"MostraRifiuto " + std::to_string(k)});
    EXPECT_TRUE(s.timer[2]);
    EXPECT_TRUE(m.Occupato);

    // A click during the flash does nothing.
    ClickSinistro(m, s, IndiceDi(m, "4c"));
    EXPECT_EQ(m.Mani, prima.Mani);

    TickTimer2(m, s);
    EXPECT_EQ(s.Solo("FineRifiuto"), std::vector<std::string>{"FineRifiuto " + std::to_string(k)});
    EXPECT_FALSE(m.Occupato);
    EXPECT_FALSE(s.timer[2]);
    // The message stays until a card is played.
    EXPECT_NE(s.stato.find("coppe."), std::string::npos);

    ClickSinistro(m, s, IndiceDi(m, "4c"));
    EXPECT_TRUE(m.Mani[IndiceDi(prima, "4c")].giocata);
    EXPECT_EQ(s.stato, "");
}

TEST_F(Prese, SuggerimentoDellUnicaCartaGiocabile) {
    struct Esempio {
        std::array<std::string, 4> mani;
        int primo;
        bool suggerisce;
    };
    const Esempio casi[] = {
        // Seat 4 must lead coppe; the human holds exactly one coppe.
        {{"4b 5c 5b", "Fb Cb Rb", "6b 7b Ab", "Rc 6c 7c"}, 4, true},
        // Two coppe in the human's hand: no hint.
        {{"4c 5c 5b", "Fb Cb Rb", "6b 7b Ab", "Rc 6c 7c"}, 4, false},
        // The human leads: no hint.
        {{"4b 5c 5b", "Fb Cb Rb", "6b 7b Ab", "Rc 6c 7c"}, 1, false},
        // Tenth trick: no hint even with one card of the suit.
        {{"5c", "Fb", "6b", "Rc"}, 4, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.mani[0]);
        Modulo g = m;
        SchermoFinto sf(g);
        Prepara(g, c.mani);
        Inizia(g, sf, c.primo);
        EXPECT_EQ(sf.timer[3], c.suggerisce);
        if (c.suggerisce) {
            TickTimer3(g, sf);
            EXPECT_EQ(sf.Solo("SollevaCarta"),
                      std::vector<std::string>{"SollevaCarta " + std::to_string(IndiceDi(g, "5c"))});
        }
    }
}

TEST_F(Prese, SenzaSemeQualsiasiCartaENonPrende) {
    Prepara(m, {"3b 5d 6d", "Fb Cb Rb", "6b 7b Ab", "4c 6c 7c"});
    Inizia(m, s, 4);
    ASSERT_EQ(m.CartaVincente.seme, 1);
    const int vincente = m.Vincente;
    ClickSinistro(m, s, IndiceDi(m, "3b"));
    EXPECT_TRUE(m.Mani[1].giocata);
    // The tre of bastoni never takes a coppe trick; seats 2 and 3 hold no coppe either.
    EXPECT_EQ(m.Vincente, vincente);
}

TEST_F(Prese, SuonoDellAsso) {
    struct Esempio {
        std::array<std::string, 4> mani;
        int primo;
        const char* carta;
        bool suona;
    };
    const Esempio casi[] = {
        // The human throws an ace on another suit.
        {{"Ab 5d 6d", "Fd Cd Rd", "6c 7c Ac", "4c 5c 3c"}, 4, "Ab", true},
        // The human leads an ace.
        {{"Ab 5d 6d", "Fd Cd Rd", "6c 7c Ac", "4c 5c 3c"}, 1, "Ab", false},
        // The human's ace beats the led card (a computer tre may take it later).
        {{"Ac 5d 6d", "Fc 3c Rd", "6c 7c Cd", "4c 5c Cc"}, 4, "Ac", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.carta);
        Modulo g = m;
        SchermoFinto sf(g);
        Prepara(g, c.mani);
        Inizia(g, sf, c.primo);
        sf.righe.clear();
        ClickSinistro(g, sf, IndiceDi(g, c.carta));
        // Only the human's card counts here: a computer seat may unload its own ace.
        bool suonato = false;
        for (std::size_t j = 1; j < sf.righe.size(); ++j)
            if (sf.righe[j].rfind("MuoviCarta", 0) == 0 &&
                sf.righe[j].find("DiTurno=1 ") != std::string::npos)
                suonato = sf.righe[j - 1] == "Suona s3";
        EXPECT_EQ(suonato, c.suona) << sf.Storia();
    }
}

TEST_F(Prese, DecimaPresaContaIPunti) {
    Prepara(m, {"5c", "Fb", "6b", "Rc"});
    Inizia(m, s, 1);
    ClickSinistro(m, s, IndiceDi(m, "5c"));
    EXPECT_EQ(m.PreseFatte, 10);
    TickTimer1(m, s);
    EXPECT_TRUE(s.tabellaVisibile);
    EXPECT_EQ(m.NumeroMano, 1);
    EXPECT_TRUE(m.Occupato); // stays set through the scoring
}

TEST_F(Prese, PunteggioApertoDuranteLUltimaPausa) {
    // The sheet opened from the menu just to look while the tenth trick's pause runs: the
    // scoring takes it over, and its OK deals the next hand.
    Prepara(m, {"5c", "Fb", "6b", "Rc"});
    m.PrimoDiMano = 1;
    Inizia(m, s, 1);
    ClickSinistro(m, s, IndiceDi(m, "5c"));
    m.SoloVisione = true;
    TickTimer1(m, s);
    EXPECT_FALSE(m.SoloVisione);
    OkTabella(m, s);
    EXPECT_EQ(m.PrimoDiMano, 2);
    EXPECT_EQ(m.PreseFatte, 0);
    EXPECT_FALSE(m.Occupato);
}
