// SPDX-License-Identifier: MIT
// The expert computer player: positions where one card is plainly right, and the proof that
// it plays on what its seat can see only.
#include "esperto.h"
#include "fissaggio.h"
#include "giocatori.h"
#include "notazione.h"
#include "partita.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

using Mani4 = std::array<const char*, 4>; // unplayed cards of seats 1..4

// A position late in a hand. Each seat holds the listed cards; the trick in progress was led
// by seat `chiApre` with the cards of `tavola` in order; every other card of the deck was
// played in earlier tricks (with no void shown). `presi` are the thirds each seat has taken.
Modulo Posizione(const Mani4& mani, int chiApre, const std::string& tavola,
                 const std::array<int, 4>& presi, int preseFatte,
                 const std::array<int, 4>& punti = {}) {
    Modulo m;
    bool usata[40] = {};
    std::vector<std::vector<int>> proprie(5);
    for (int s = 1; s <= 4; ++s)
        for (int c : Codici(mani[static_cast<std::size_t>(s - 1)])) {
            proprie[static_cast<std::size_t>(s)].push_back(c);
            usata[c] = true;
        }
    const auto sulTavolo = Codici(tavola);
    for (int c : sulTavolo)
        usata[c] = true;
    std::vector<int> altre;
    for (int c = 0; c < 40; ++c)
        if (!usata[c]) altre.push_back(c);
    std::size_t prossima = 0;
    int seggio = chiApre;
    std::vector<int> giocataDa(5, -1);
    for (int c : sulTavolo) {
        giocataDa[static_cast<std::size_t>(seggio)] = c;
        seggio = Prossimo(seggio);
    }
    for (int s = 1; s <= 4; ++s) {
        int i = BaseDi(s) + 1;
        for (int c : proprie[static_cast<std::size_t>(s)])
            m.Mani[i++] = CartaDi(c);
        if (giocataDa[static_cast<std::size_t>(s)] >= 0) {
            m.Mani[i] = CartaDi(giocataDa[static_cast<std::size_t>(s)]);
            m.Mani[i].giocata = true;
            ++i;
        }
        for (; i <= BaseDi(s) + 10; ++i) {
            EXPECT_LT(prossima, altre.size()) << "seat " << s << " needs more cards";
            m.Mani[i] = CartaDi(altre.at(prossima++));
            m.Mani[i].giocata = true;
        }
    }
    EXPECT_EQ(prossima, altre.size()) << "cards left over";
    RicontaSemi(m);
    m.ChiApre = chiApre;
    m.DiTurno = chiApre;
    m.Posizione = 1;
    for (int c : sulTavolo) {
        const int i = [&] {
            for (int k = BaseDi(m.DiTurno) + 1; k <= BaseDi(m.DiTurno) + 10; ++k)
                if (CodiceDi(m.Mani[k]) == c) return k;
            return 0;
        }();
        m.Mani[i].giocata = false;
        ++m.ContaSemi[m.Mani[i].seme][m.DiTurno];
        RegistraGiocata(m, i);
        ++m.Posizione;
        m.DiTurno = Prossimo(m.DiTurno);
    }
    for (int s = 1; s <= 4; ++s) {
        m.TerziPresi[s] = presi[static_cast<std::size_t>(s - 1)];
        m.Punti[s] = punti[static_cast<std::size_t>(s - 1)];
    }
    m.PreseFatte = static_cast<std::int16_t>(preseFatte);
    m.Indice = BaseDi(m.DiTurno);
    return m;
}

std::string SceltaEsperta(Modulo m, std::uint64_t seme = 1) {
    GiocatoreEsperto esperto(seme);
    esperto.Scegli(m, ModoPer(m));
    return Sigla(CodiceDi(m.Mani[m.Indice]));
}

std::string SceltaClassica(Modulo m) {
    GiocatoreClassico classico;
    classico.Scegli(m, ModoPer(m));
    return Sigla(CodiceDi(m.Mani[m.Indice]));
}

} // namespace

// Small positions where one card is plainly right, whatever the cards it cannot see.
TEST(Esperto, PosizioniChiare) {
    struct Esempio {
        const char* nome;
        Modulo m;
        const char* attesa;
    };
    const Esempio casi[] = {
        // Void in coppe, seat 2 throws the ace of denari, the highest denari left: kept, it
        // would come back to it.
        {"scarta l'asso", Posizione({"4s", "Ad 6s", "7c 5d", "Rc 4d"}, 1, "Cc", {10, 8, 6, 3}, 8),
         "Ad"},
        // Last to play under the cavallo: the re would take this trick and leave it the four
        // of coppe to lead into three seats without coppe, the last trick and its point.
        {"sta sotto", Posizione({"As", "7d", "2s", "Rc 4c"}, 1, "5c 6c Cc", {6, 6, 6, 8}, 8), "4c"},
        // Seat 3 has taken every point so far and holds the tre of spade for the last trick:
        // the due takes the ace's trick, a point or so, and stops a cappotto that would cost
        // eleven.
        {"ferma il cappotto",
         Posizione({"7s", "2c 5c", "3s", "4d"}, 3, "Ac 6c Rc", {0, 0, 26, 0}, 8), "2c"},
        // Seat 4 has taken every point and the three cards left outside are no coppe: the re
        // takes this trick and the four of coppe the last one, a cappotto of its own.
        {"fa cappotto", Posizione({"As", "7d", "2s", "Rc 4c"}, 1, "5c 6c Cc", {0, 0, 0, 26}, 8),
         "Rc"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        for (std::uint64_t seme : {1U, 2U, 3U})
            EXPECT_EQ(SceltaEsperta(c.m, seme), c.attesa);
    }
}

// The classic player takes the cappotto's eleven points where the expert does not.
TEST(Esperto, IlClassicoLasciaIlCappotto) {
    const Modulo m = Posizione({"7s", "2c 5c", "3s", "4d"}, 3, "Ac 6c Rc", {0, 0, 26, 0}, 8);
    EXPECT_EQ(SceltaClassica(m), "5c");
    EXPECT_EQ(SceltaEsperta(m), "2c");
}

namespace {

// Whole hands played by the engine, the expert at seat `seggio` and the classic player
// elsewhere; `aOgniScelta` sees the state each time the expert is about to choose.
class SuOgniScelta : public Giocatore {
  public:
    SuOgniScelta(GiocatoreEsperto& e, std::function<void(const Modulo&)> f)
        : esperto_(e), f_(std::move(f)) {}
    void Scegli(Modulo& m, int modo) override {
        f_(m);
        esperto_.Scegli(m, modo);
    }

  private:
    GiocatoreEsperto& esperto_;
    std::function<void(const Modulo&)> f_;
};

// The other seats' unplayed cards dealt again among their places, each seat keeping its
// number of cards and no card going to a seat that has shown a void in its suit.
bool Ridistribuisci(Modulo& m, int seggio, std::mt19937& gen) {
    unsigned vuoti[5] = {};
    for (int j = 1; j <= m.NumeroGiocate; ++j) {
        const int i = m.Sequenza[j];
        const int led = m.Mani[m.Sequenza[j - (j - 1) % 4]].seme;
        if (m.Mani[i].seme != led) vuoti[SeggioDi(i)] |= 1U << led;
    }
    std::vector<int> posti;
    std::vector<DatiCarta> carte;
    for (int i = 1; i <= 40; ++i)
        if (SeggioDi(i) != seggio && !m.Mani[i].giocata) {
            posti.push_back(i);
            carte.push_back(m.Mani[i]);
        }
    for (int prova = 0; prova < 200; ++prova) {
        std::shuffle(carte.begin(), carte.end(), gen);
        bool ok = true;
        for (std::size_t j = 0; j < posti.size() && ok; ++j)
            ok = (vuoti[SeggioDi(posti[j])] >> carte[j].seme & 1U) == 0;
        if (!ok) continue;
        for (std::size_t j = 0; j < posti.size(); ++j)
            m.Mani[posti[j]] = carte[j];
        RicontaSemi(m);
        return true;
    }
    return false;
}

} // namespace

// The choice depends on what the seat can know only: the other hands dealt again in any
// way that fits what has been seen never change it, for a fixed seed.
TEST(Esperto, NonGuardaLeCarteAltrui) {
    GiocatoreEsperto esperto(77);
    std::mt19937 gen(3);
    int provate = 0, cambiate = 0;
    for (int seggio = 2; seggio <= 4; ++seggio) {
        SuOgniScelta spia(esperto, [&](const Modulo& m) {
            Modulo altra = m;
            if (!Ridistribuisci(altra, seggio, gen)) return;
            ++provate;
            bool diverse = false;
            for (int i = 1; i <= 40; ++i)
                diverse = diverse || !(altra.Mani[i] == m.Mani[i]);
            cambiate += diverse ? 1 : 0;
            Modulo prima = m;
            GiocatoreEsperto a(5), b(5);
            a.Scegli(prima, ModoPer(prima));
            b.Scegli(altra, ModoPer(altra));
            ASSERT_EQ(prima.Indice, altra.Indice)
                << "seat " << seggio << " changed its card after the deal was changed\n"
                << Descrivi(m) << "\n"
                << Descrivi(altra);
        });
        Modulo m;
        SchermoMuto s;
        GiocatoreClassico classico;
        for (int k = 1; k <= 4; ++k)
            m.Giocatori[k] = &classico;
        m.Giocatori[seggio] = &spia;
        RiempiNomiSemi(m);
        m.caso.Semina(static_cast<std::uint32_t>(seggio));
        NuovaPartita(m, s);
        // Seat 1 plays the classic card too, through the click.
        for (int mano = 0; mano < 6; ++mano) {
            while (m.PreseFatte < 10) {
                Modulo copia = m;
                copia.Indice = 0;
                classico.Scegli(copia, ModoPer(copia));
                ClickSinistro(m, s, copia.Indice);
                TickTimer1(m, s);
            }
            if (m.FinePartita) break;
            OkTabella(m, s);
        }
    }
    EXPECT_GT(provate, 150);
    EXPECT_GT(cambiate, provate / 2);
}

// The same seed and the same position give the same card; the seed is what varies the deals.
TEST(Esperto, StessoSemeStessaCarta) {
    Modulo m;
    std::mt19937 gen(11);
    DaiMazzo(m, MazzoMescolato(gen));
    m.DiTurno = 2;
    m.Posizione = 1;
    m.Indice = BaseDi(2);
    for (std::uint64_t seme : {1U, 9U, 1234U})
        EXPECT_EQ(SceltaEsperta(m, seme), SceltaEsperta(m, seme));
}
