// SPDX-License-Identifier: MIT
// The interrupted game's file: kept at every kind of stable point and read back the same, a
// resumed game going on exactly as the uninterrupted one, and damaged files refused.
#include "fissaggio.h"
#include "partita.h"
#include "partitasalvata.h"
#include "ripresa.h"
#include "schermofinto.h"
#include "verifica.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include <unistd.h>

namespace {

// Every variable that a kept game carries, compared one by one so that a failure names it.
void StessoStato(const Modulo& a, const Modulo& b) {
    EXPECT_EQ(a.Mani, b.Mani);
    EXPECT_EQ(a.Sequenza, b.Sequenza);
    EXPECT_EQ(a.NumeroGiocate, b.NumeroGiocate);
    EXPECT_EQ(a.ContaSemi, b.ContaSemi);
    EXPECT_EQ(a.CartaVincente, b.CartaVincente);
    EXPECT_EQ(a.Vincente, b.Vincente);
    EXPECT_EQ(a.ChiApre, b.ChiApre);
    EXPECT_EQ(a.DiTurno, b.DiTurno);
    EXPECT_EQ(a.Posizione, b.Posizione);
    EXPECT_EQ(a.Indice, b.Indice);
    EXPECT_EQ(a.CarteInTavola, b.CarteInTavola);
    EXPECT_EQ(a.UltimaPresa, b.UltimaPresa);
    EXPECT_EQ(a.TerziInTavola, b.TerziInTavola);
    EXPECT_EQ(a.PreseFatte, b.PreseFatte);
    EXPECT_EQ(a.TerziPresi, b.TerziPresi);
    EXPECT_EQ(a.PrimoDiMano, b.PrimoDiMano);
    EXPECT_EQ(a.Esclusa, b.Esclusa);
    EXPECT_EQ(a.Distribuzione, b.Distribuzione);
    EXPECT_EQ(a.Punti, b.Punti);
    EXPECT_EQ(a.NumeroMano, b.NumeroMano);
    EXPECT_EQ(a.Primi, b.Primi);
    EXPECT_EQ(a.NumeroPrimi, b.NumeroPrimi);
    EXPECT_EQ(a.FinePartita, b.FinePartita);
    EXPECT_EQ(a.Occupato, b.Occupato);
    EXPECT_EQ(a.ManoDaCompattare, b.ManoDaCompattare);
    EXPECT_EQ(a.CartaRifiutata, b.CartaRifiutata);
    EXPECT_EQ(a.PresaDaRaccogliere, b.PresaDaRaccogliere);
    EXPECT_EQ(a.Tabella.gioc, b.Tabella.gioc);
    EXPECT_EQ(a.Tabella.coloreNomi, b.Tabella.coloreNomi);
    EXPECT_EQ(a.caso.daOrologio, b.caso.daOrologio);
    EXPECT_EQ(a.caso.Stato(), b.caso.Stato());
}

// The kinds of point a game can be kept at, as the driver below meets them.
enum class Tipo { Turno, Rifiuto, Suggerimento, Pausa, PausaDecima, Tabella };

// A game played to its end with the screen's timers fired by hand; the human plays the
// first card it may, and now and then first tries a card that must be refused.
class Giocata {
public:
    std::unique_ptr<Modulo> m = std::make_unique<Modulo>();
    std::unique_ptr<SchermoFinto> s = std::make_unique<SchermoFinto>(*m);
    std::set<Tipo> tipiInterrotti;
    int riletture = 0;

    explicit Giocata(std::uint32_t seme) {
        PreparaModulo(*m);
        m->caso.Semina(seme);
        NuovaPartita(*m, *s);
    }

    // Each step takes the game on by one event; `interrompi` says at which stable points
    // the program ends and starts again from the kept file.
    void Fino(const std::function<bool(int passo)>& interrompi) {
        bool appenaRifiutata = false;
        for (int passo = 0; !m->FinePartita; ++passo) {
            ASSERT_LT(passo, 5000) << "the game does not end";
            if (interrompi(passo)) {
                Riprendi();
                // Taking up the scoring of the last hand may end the game.
                if (m->FinePartita) break;
            }
            Modulo& g = *m;
            SchermoFinto& f = *s;
            if (f.timer[2]) {
                TickTimer2(g, f);
            } else if (f.timer[3]) {
                TickTimer3(g, f);
            } else if (f.timer[1]) {
                TickTimer1(g, f);
            } else if (f.tabellaVisibile) {
                OkTabella(g, f);
            } else {
                ASSERT_FALSE(g.Occupato) << passo;
                int primaInMano = 0, legale = 0;
                for (int k = 10; k >= 1; --k) {
                    if (!g.Mani[k].giocata) primaInMano = k;
                    if (PuoGiocare(g, k)) legale = k;
                }
                const bool rifiuta =
                    !appenaRifiutata && !PuoGiocare(g, primaInMano) && passo % 3 == 0;
                appenaRifiutata = rifiuta;
                ClickSinistro(g, f, rifiuta ? primaInMano : legale);
            }
            ASSERT_EQ(ControllaStato(g), "") << passo;
        }
    }

    // The program ends here and starts again: keep, write, read, take up.
    void Riprendi() {
        VistaTavolo v;
        v.suggerimentoInAttesa = s->timer[3];
        v.stato = s->stato == Testi::Istruzioni                 ? RigaStato::Istruzioni
                  : s->stato.rfind(Testi::RispondiSeme, 0) == 0 ? RigaStato::RispondiSeme
                                                                : RigaStato::Vuota;
        const auto p = FotografaPartita(*m, v);
        ASSERT_TRUE(p.has_value());
        tipiInterrotti.insert(TipoDi(*p));
        const std::string testo = ComponiPartita(*p);
        PartitaSalvata letta;
        const EsitoPartita esito = LeggiTestoPartita(testo, letta);
        ASSERT_TRUE(esito.riuscito) << esito.dettaglio << "\n" << Descrivi(p->m);
        ++riletture;
        StessoStato(p->m, letta.m);
        EXPECT_EQ(letta.punto, p->punto);
        EXPECT_EQ(letta.stato, p->stato);
        EXPECT_EQ(letta.mano, p->mano);
        EXPECT_EQ(ComponiPartita(letta), testo);

        auto nuovo = std::make_unique<Modulo>();
        PreparaModulo(*nuovo);
        auto schermo = std::make_unique<SchermoFinto>(*nuovo);
        CopiaPartita(letta.m, *nuovo);
        m = std::move(nuovo);
        s = std::move(schermo);
        ProseguiPartita(*m, *s, letta);
    }

    Tipo TipoDi(const PartitaSalvata& p) const {
        if (p.punto == PuntoRipresa::Tabella) return Tipo::Tabella;
        if (p.punto == PuntoRipresa::Computer)
            return p.m.PreseFatte == 10 ? Tipo::PausaDecima : Tipo::Pausa;
        if (m->CartaRifiutata != 0) return Tipo::Rifiuto;
        if (s->timer[3]) return Tipo::Suggerimento;
        return Tipo::Turno;
    }
};

TEST(PartitaSalvata, UnaPartitaRipresaAOgniPuntoFinisceComeQuellaMaiInterrotta) {
    std::set<Tipo> tipi;
    for (const std::uint32_t seme : {1U, 7U, 2024U}) {
        Giocata intera(seme);
        intera.Fino([](int) { return false; });
        // The program ends and starts again at every step, or at every other one (so that
        // the points which a restart passes through at once are also met in play).
        for (const int ogni : {1, 2}) {
            Giocata interrotta(seme);
            interrotta.Fino([ogni](int passo) { return passo % ogni == 0; });
            ASSERT_GT(interrotta.riletture, 30);
            tipi.insert(interrotta.tipiInterrotti.begin(), interrotta.tipiInterrotti.end());
            const std::string caso =
                "seed " + std::to_string(seme) + " every " + std::to_string(ogni);
            EXPECT_EQ(interrotta.m->Punti, intera.m->Punti) << caso;
            EXPECT_EQ(interrotta.m->NumeroMano, intera.m->NumeroMano) << caso;
            EXPECT_EQ(interrotta.m->Tabella.gioc, intera.m->Tabella.gioc) << caso;
            EXPECT_EQ(interrotta.m->Tabella.caption, intera.m->Tabella.caption) << caso;
            EXPECT_EQ(interrotta.m->PartiteVinte, intera.m->PartiteVinte) << caso;
            EXPECT_EQ(interrotta.m->caso.Stato(), intera.m->caso.Stato()) << caso;
        }
    }
    EXPECT_EQ(tipi, (std::set<Tipo>{Tipo::Turno, Tipo::Rifiuto, Tipo::Suggerimento, Tipo::Pausa,
                                    Tipo::PausaDecima, Tipo::Tabella}));
}

TEST(PartitaSalvata, LaPausaSiSalvaConLaPresaRaccolta) {
    Giocata g(3);
    // Up to the first pause of the game.
    Modulo& m = *g.m;
    while (!g.s->timer[1]) {
        for (int k = 1; k <= 10; ++k)
            if (PuoGiocare(m, k)) {
                ClickSinistro(m, *g.s, k);
                break;
            }
    }
    ASSERT_TRUE(m.PresaDaRaccogliere);
    const auto p = FotografaPartita(m, {});
    ASSERT_TRUE(p);
    EXPECT_EQ(p->punto, PuntoRipresa::Computer);
    // As the pause's tick leaves it, before the next trick's cards.
    Modulo dopo = m;
    dopo.PresaDaRaccogliere = false;
    for (int n = 1; n <= 4; ++n)
        dopo.UltimaPresa[n] = static_cast<std::int16_t>(dopo.CarteInTavola[n]);
    dopo.ChiApre = dopo.Vincente;
    StessoStato(p->m, dopo);
    // No card is lost or played twice: every seat has played exactly one.
    for (int s = 1; s <= 4; ++s) {
        int giocate = 0;
        for (int i = BaseDi(s) + 1; i <= BaseDi(s) + 10; ++i)
            giocate += p->m.Mani[i].giocata;
        EXPECT_EQ(giocate, 1);
    }
}

TEST(PartitaSalvata, UnaPartitaFinitaNonSiTiene) {
    Giocata g(5);
    g.Fino([](int) { return false; });
    ASSERT_TRUE(g.m->FinePartita);
    EXPECT_FALSE(FotografaPartita(*g.m, {}).has_value());
}

// --- Damaged files ------------------------------------------------------------------------

// The text with its check line made again, as a careful forger would.
std::string Ricontrolla(std::string t) {
    const auto controllo = t.rfind("controllo ");
    if (controllo != std::string::npos) t.erase(controllo);
    return t + RigaControllo(t);
}

std::string Sostituisci(std::string t, const std::string& da, const std::string& a) {
    const auto i = t.find(da);
    EXPECT_NE(i, std::string::npos) << da;
    if (i != std::string::npos) t.replace(i, da.size(), a);
    return t;
}

// The line that starts with `chiave`, without its end.
std::string Riga(const std::string& t, const std::string& chiave) {
    const auto i = t.find("\n" + chiave + " ") + 1;
    return t.substr(i, t.find('\n', i) - i);
}

std::string TestoDaUnaPartita() {
    Giocata g(11);
    std::string testo;
    try {
        g.Fino([&](int passo) {
            if (passo > 80 && !g.m->Occupato && g.m->Posizione > 2 && g.m->NumeroMano >= 2 &&
                !g.s->timer[2] && !g.s->timer[3]) {
                VistaTavolo v;
                v.stato = RigaStato::Istruzioni;
                testo = ComponiPartita(*FotografaPartita(*g.m, v));
                throw 0;
            }
            return false;
        });
    } catch (int) {
    }
    return testo;
}

TEST(PartitaSalvata, FileDanneggiatiNonSonoCreduti) {
    const std::string buono = TestoDaUnaPartita();
    ASSERT_FALSE(buono.empty());
    PartitaSalvata p;
    ASSERT_TRUE(LeggiTestoPartita(buono, p).riuscito);

    const std::string mano1 = Riga(buono, "mano1");
    const std::string mano2 = Riga(buono, "mano2");
    const std::string mano3 = Riga(buono, "mano3");
    const std::string punti = Riga(buono, "punti");
    // A card of seat 1 also in seat 2's hand, in place of one of its own.
    const std::string primaDi1 = mano1.substr(6, mano1.find(' ', 6) - 6);
    const std::string primaDi2 = mano2.substr(6, mano2.find(' ', 6) - 6);
    std::string doppia = mano2;
    doppia.replace(6, primaDi2.size(), primaDi1);
    // Seat 3 with a card less.
    const std::string corta = mano3.substr(0, mano3.rfind(' '));
    // Seat 2's score one point higher than the sheet says.
    std::istringstream in(punti.substr(6));
    int numero = 0, p1 = 0, p2 = 0;
    in >> numero >> p1 >> p2;
    const std::string puntiFalsi =
        Sostituisci(punti, " " + std::to_string(p1) + " " + std::to_string(p2),
                    " " + std::to_string(p1) + " " + std::to_string(p2 + 1));

    // The card taking the trick named as another card of the same seat.
    std::string presa = Riga(buono, "presa");
    std::istringstream valori(presa.substr(6));
    int apre = 0, diTurno = 0, posizione = 0, vincente = 0, carta = 0;
    valori >> apre >> diTurno >> posizione >> vincente >> carta;
    const std::string altraCarta = presa.substr(0, presa.rfind(' ', presa.rfind(' ') - 1)) + " " +
                                   std::to_string((carta + 1) % 40) +
                                   presa.substr(presa.rfind(' '));

    // The order of play with its first two cards swapped: the same cards, out of turn.
    const std::string giocate = Riga(buono, "giocate");
    std::istringstream ordine(giocate.substr(8));
    int quanteGiocate = 0, prima = 0, seconda = 0;
    ordine >> quanteGiocate >> prima >> seconda;
    const std::string scambiate =
        Sostituisci(giocate, " " + std::to_string(prima) + " " + std::to_string(seconda) + " ",
                    " " + std::to_string(seconda) + " " + std::to_string(prima) + " ");
    const std::string ripetuta =
        Sostituisci(giocate, " " + std::to_string(prima) + " " + std::to_string(seconda) + " ",
                    " " + std::to_string(prima) + " " + std::to_string(prima) + " ");

    const struct {
        const char* nome;
        std::string testo;
        const char* perche; // part of the reason given
        bool nuovaVersione = false;
    } casi[] = {
        {"empty", "", "end"},
        {"truncated", buono.substr(0, buono.size() / 2), "end"},
        {"truncated at a line", Ricontrolla(buono.substr(0, buono.find("\nturno ") + 1)),
         "ends before"},
        {"one byte altered", Sostituisci(buono, "\nturno ", "\nturnO "), "check"},
        {"a score altered, check kept", Sostituisci(buono, punti, puntiFalsi), "check"},
        {"from a newer version", Ricontrolla(Sostituisci(buono, "versione 1\n", "versione 2\n")),
         "version 2", true},
        {"another first line",
         Ricontrolla(Sostituisci(buono, "[Scansapunti'95 partita]", "[Scansapunti]")),
         "first line"},
        {"a card in two places", Ricontrolla(Sostituisci(buono, mano2, doppia)), "two places"},
        {"a hand of the wrong size", Ricontrolla(Sostituisci(buono, mano3, corta)), "9 values"},
        {"scores that do not add up with the sheet",
         Ricontrolla(Sostituisci(buono, punti, puntiFalsi)), "sheet"},
        {"the wrong card taking the trick", Ricontrolla(Sostituisci(buono, presa, altraCarta)),
         "taking the trick"},
        {"a generator state out of range",
         Ricontrolla(Sostituisci(buono, "\ncaso 0 ", "\ncaso 0 99999999999 ")), "generator"},
        {"the order of play out of turn", Ricontrolla(Sostituisci(buono, giocate, scambiate)),
         "order of play"},
        {"a card played twice in the order of play",
         Ricontrolla(Sostituisci(buono, giocate, ripetuta)), "order of play"},
        {"a line too many", Ricontrolla(Sostituisci(buono, "\ncontrollo", "\naltro 1\ncontrollo")),
         "after"},
        {"a blank too many", Ricontrolla(Sostituisci(buono, "\nturno ", "\nturno  ")), "blank"},
        {"a sheet with more rows than hands",
         Ricontrolla(Sostituisci(buono, punti, "punti 0 0 0 0 0")), "beyond"},
    };
    const Modulo vuoto;
    for (const auto& c : casi) {
        PartitaSalvata letta;
        const EsitoPartita e = LeggiTestoPartita(c.testo, letta);
        EXPECT_FALSE(e.riuscito) << c.nome;
        EXPECT_EQ(e.nuovaVersione, c.nuovaVersione) << c.nome;
        EXPECT_NE(e.dettaglio.find(c.perche), std::string::npos) << c.nome << ": " << e.dettaglio;
        // A refused file leaves nothing behind.
        EXPECT_EQ(letta.m.PreseFatte, 0) << c.nome;
        EXPECT_EQ(letta.m.Mani, vuoto.Mani) << c.nome;
    }
}

TEST(PartitaSalvata, IlFileSiScriveSiLeggeESiAccantona) {
    const auto cartella = std::filesystem::temp_directory_path() /
                          ("scansapunti-partita-" + std::to_string(::getpid()));
    std::filesystem::create_directories(cartella);
    const auto file = cartella / NomeFilePartita;
    const std::string testo = TestoDaUnaPartita();
    PartitaSalvata p;
    ASSERT_TRUE(LeggiTestoPartita(testo, p).riuscito);
    ASSERT_EQ(ScriviPartita(file, p), "");
    PartitaSalvata letta;
    ASSERT_TRUE(LeggiPartita(file, letta).riuscito);
    EXPECT_EQ(ComponiPartita(letta), testo);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cartella),
                            std::filesystem::directory_iterator()),
              1);

    AccantonaPartita(file);
    EXPECT_FALSE(std::filesystem::exists(file));
    auto bak = file;
    bak += ".bak";
    EXPECT_TRUE(std::filesystem::exists(bak));
    EXPECT_FALSE(LeggiPartita(file, letta).riuscito);
    std::filesystem::remove_all(cartella);
}

} // namespace
