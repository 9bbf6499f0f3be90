// SPDX-License-Identifier: MIT
#include "esperto.h"

#include "partita.h"
#include "sceglicarta.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

// ---- Random numbers of our own, the same with every standard library -----------------------

constexpr std::uint64_t Mescola(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27U)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31U);
}

class Caso64 {
  public:
    explicit Caso64(std::uint64_t seme) : stato_(seme) {}
    std::uint64_t Prossimo() {
        stato_ += 0x9E3779B97F4A7C15ULL;
        return Mescola(stato_);
    }
    // Uniform in [0, n).
    int Tra(int n) {
        return static_cast<int>(((Prossimo() >> 32U) * static_cast<std::uint64_t>(n)) >> 32U);
    }

  private:
    std::uint64_t stato_;
};

// ---- What the seat knows ------------------------------------------------------------------

struct Conoscenza {
    int seggio = 0;
    // The cards it may play, by increasing index.
    int legali[10] = {};
    int nLegali = 0;
    // The unplayed places of each other seat's hand (indices into Mani), and how many.
    int posti[5][10] = {};
    int nPosti[5] = {};
    // The cards nobody has shown: neither in its hand nor played. Increasing codes.
    int ignote[30] = {};
    int nIgnote = 0;
    // Bit x of vuoti[s]: seat s has shown it holds no card of suit x.
    unsigned vuoti[5] = {};
};

// Reads only the seat's own cards, the cards already played (their records and who played
// them), and the order of play.
Conoscenza Osserva(const Modulo& m, int modo) {
    Conoscenza k;
    const int s = m.DiTurno;
    k.seggio = s;
    const int base = BaseDi(s);
    bool nota[40] = {};
    for (int i = base + 1; i <= base + 10; ++i) {
        const DatiCarta& c = m.Mani[i];
        if (c.giocata) continue;
        nota[CodiceDi(c)] = true;
        if (modo != Risposta || c.seme == m.CartaVincente.seme) k.legali[k.nLegali++] = i;
    }
    // Every card played has been seen face up.
    for (int i = 1; i <= 40; ++i)
        if (m.Mani[i].giocata) nota[CodiceDi(m.Mani[i])] = true;
    for (int j = 1; j <= m.NumeroGiocate; ++j) {
        const int i = m.Sequenza[j];
        // The first card of each trick fixes the suit; a seat that did not follow is void.
        const int primo = m.Sequenza[j - (j - 1) % 4];
        const int led = m.Mani[primo].seme;
        if (m.Mani[i].seme != led) k.vuoti[SeggioDi(i)] |= 1U << led;
    }
    for (int altro = 1; altro <= 4; ++altro) {
        if (altro == s) continue;
        // Which of a hand's places are still full is plain to see: a card leaves it face up.
        for (int i = BaseDi(altro) + 1; i <= BaseDi(altro) + 10; ++i)
            if (!m.Mani[i].giocata) k.posti[altro][k.nPosti[altro]++] = i;
    }
    for (int c = 0; c < 40; ++c)
        if (!nota[c]) k.ignote[k.nIgnote++] = c;
    return k;
}

// A key of everything the seat knows, so that each decision draws its own deals.
std::uint64_t Impronta(const Modulo& m, const Conoscenza& k, std::uint64_t seme) {
    std::uint64_t h = Mescola(seme ^ static_cast<std::uint64_t>(k.seggio));
    const auto aggiungi = [&h](int x) { h = Mescola(h ^ static_cast<std::uint64_t>(x + 1)); };
    for (int i = BaseDi(k.seggio) + 1; i <= BaseDi(k.seggio) + 10; ++i)
        if (!m.Mani[i].giocata) aggiungi(CodiceDi(m.Mani[i]));
    aggiungi(100);
    for (int j = 1; j <= m.NumeroGiocate; ++j)
        aggiungi(m.Sequenza[j] * 64 + CodiceDi(m.Mani[m.Sequenza[j]]));
    for (int s = 1; s <= 4; ++s)
        aggiungi(m.Punti[s]);
    return h;
}

// Deals the unseen cards to the other seats' places, each to a seat not known to be void in
// its suit. Returns false when that fails (the caller tries again or drops the voids).
bool Distribuisci(const Conoscenza& k, Caso64& caso, bool conVuoti, int (&carta)[41]) {
    int ordine[30];
    const int n = k.nIgnote;
    for (int j = 0; j < n; ++j)
        ordine[j] = k.ignote[j];
    for (int j = n - 1; j > 0; --j)
        std::swap(ordine[j], ordine[caso.Tra(j + 1)]);
    // The cards that fewer seats can take go first.
    const auto ammessi = [&](int codice, int s) {
        return s != k.seggio && !(conVuoti && (k.vuoti[s] >> SemeDi(codice) & 1U) != 0);
    };
    int quanti[30];
    for (int j = 0; j < n; ++j) {
        quanti[j] = 0;
        for (int s = 1; s <= 4; ++s)
            quanti[j] += ammessi(ordine[j], s) ? 1 : 0;
    }
    int indici[30];
    for (int j = 0; j < n; ++j)
        indici[j] = j;
    std::stable_sort(indici, indici + n, [&](int a, int b) { return quanti[a] < quanti[b]; });
    int liberi[5] = {};
    int messe[5] = {};
    for (int s = 1; s <= 4; ++s)
        liberi[s] = k.nPosti[s];
    for (int j = 0; j < n; ++j) {
        const int codice = ordine[indici[j]];
        int totale = 0;
        for (int s = 1; s <= 4; ++s)
            if (ammessi(codice, s)) totale += liberi[s];
        if (totale == 0) return false;
        int r = caso.Tra(totale);
        int s = 1;
        for (; s <= 4; ++s) {
            if (!ammessi(codice, s)) continue;
            if (r < liberi[s]) break;
            r -= liberi[s];
        }
        carta[k.posti[s][messe[s]++]] = codice;
        --liberi[s];
    }
    return true;
}

// ---- Playing a deal forward -----------------------------------------------------------------

// The part of the table the classic player reads, saved before the playouts of a deal.
struct Fotografia {
    Vettore<DatiCarta, 1, 40> Mani{};
    Vettore<Vettore<std::int16_t, 1, 4>, 0, 3> ContaSemi{};
    DatiCarta CartaVincente{};
    int Vincente = 0, DiTurno = 0, Posizione = 0, TerziInTavola = 0;
    std::int16_t PreseFatte = 0;
    Vettore<int, 1, 4> TerziPresi{};
};

void Ripristina(Modulo& t, const Fotografia& f) {
    t.Mani = f.Mani;
    t.ContaSemi = f.ContaSemi;
    t.CartaVincente = f.CartaVincente;
    t.Vincente = f.Vincente;
    t.DiTurno = f.DiTurno;
    t.Posizione = f.Posizione;
    t.TerziInTavola = f.TerziInTavola;
    t.PreseFatte = f.PreseFatte;
    t.TerziPresi = f.TerziPresi;
    // The classic player's flags only ever mark cards that cannot be beaten any more; with
    // all of them clear it finds the same cards again and chooses the same.
    t.Esclusa.fill(false);
}

void Metti(Modulo& t) {
    DatiCarta& c = t.Mani[t.Indice];
    c.giocata = true;
    --t.ContaSemi[c.seme][t.DiTurno];
    t.TerziInTavola += c.terzi;
}

// Plays card `indice` of seat DiTurno, then the rest of the hand with the classic player at
// every seat. Returns the seat that took the last trick; TerziPresi holds the hand.
int Prosegui(Modulo& t, int indice, int modo) {
    t.Indice = indice;
    PrendiComando(t, modo);
    Metti(t);
    for (;;) {
        if (t.Posizione == 4) {
            t.TerziPresi[t.Vincente] += t.TerziInTavola;
            t.TerziInTavola = 0;
            if (++t.PreseFatte == 10) return t.Vincente;
            t.DiTurno = t.Vincente;
            t.Posizione = 1;
        } else {
            t.DiTurno = Prossimo(t.DiTurno);
            ++t.Posizione;
        }
        const int m = ModoPer(t);
        t.Indice = BaseDi(t.DiTurno);
        ScegliCarta(t, m);
        Metti(t);
    }
}

// ---- Judging the end of a hand ----------------------------------------------------------------

// What is left of the game is pictured as a walk: each seat's score moves by a few points a
// hand, independently, for about as many hands as the highest score needs to pass 40. The
// seat wins when it ends at or below every other seat. With its own walk fixed at z the
// others are independent, so the chance is an average over z of a product.
constexpr double PuntiPerMano = 3.2;    // spread of one seat's points in one hand
constexpr double CrescitaMassimo = 3.7; // how fast the highest score climbs, a hand

// The standard normal distribution function.
double Phi(double x) {
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

class Vittorie {
  public:
    Vittorie() {
        double somma = 0.0;
        for (int j = 0; j < Nodi; ++j) {
            z_[j] = -4.0 + 8.0 * j / (Nodi - 1);
            peso_[j] = std::exp(-0.5 * z_[j] * z_[j]);
            somma += peso_[j];
        }
        for (double& p : peso_)
            p /= somma;
    }

    // The seat's chance of winning the game with these scores after the hand; the same
    // scores come back often within a decision, so they are kept.
    double operator()(const std::array<int, 5>& punti, int s) {
        std::uint32_t chiave = 1;
        for (int x = 1; x <= 4; ++x)
            chiave =
                chiave * 64U + static_cast<std::uint32_t>(punti[static_cast<std::size_t>(x)] & 63);
        std::uint32_t h = (chiave * 2654435761U) >> 23U;
        for (;; h = (h + 1) & (Posti - 1)) {
            if (chiavi_[h] == chiave) return valori_[h];
            if (chiavi_[h] == 0) break;
        }
        const double v = Calcola(punti, s);
        if (usati_ < Posti / 2) {
            chiavi_[h] = chiave;
            valori_[h] = v;
            ++usati_;
        }
        return v;
    }

  private:
    static constexpr int Nodi = 33;
    static constexpr std::uint32_t Posti = 512;

    double Calcola(const std::array<int, 5>& punti, int s) const {
        int massimo = 0, minimo = 100;
        for (int x = 1; x <= 4; ++x) {
            massimo = std::max(massimo, punti[static_cast<std::size_t>(x)]);
            minimo = std::min(minimo, punti[static_cast<std::size_t>(x)]);
        }
        const int mio = punti[static_cast<std::size_t>(s)];
        if (massimo > 40) return mio == minimo ? 1.0 : 0.0;
        const double mani = std::max(0.5, static_cast<double>(41 - massimo) / CrescitaMassimo);
        const double sigma = PuntiPerMano * std::sqrt(mani);
        double p = 0.0;
        for (int j = 0; j < Nodi; ++j) {
            double q = peso_[j];
            for (int x = 1; x <= 4; ++x) {
                if (x == s) continue;
                // A tie wins too: half a point of room.
                const double scarto = punti[static_cast<std::size_t>(x)] - mio + 0.5;
                q *= Phi(scarto / sigma + z_[j]);
            }
            p += q;
        }
        return p;
    }

    double z_[Nodi] = {};
    double peso_[Nodi] = {};
    std::array<std::uint32_t, Posti> chiavi_{};
    std::array<double, Posti> valori_{};
    std::uint32_t usati_ = 0;
};

// The scores after the hand, by the game's scoring: whole points, the last trick's odd
// thirds and point, or the cappotto.
std::array<int, 5> Punteggi(const Modulo& t, const Modulo& m, int ultima) {
    std::array<int, 5> punti{};
    int somma = 0;
    for (int s = 1; s <= 4; ++s) {
        punti[static_cast<std::size_t>(s)] = m.Punti[s];
        if (s == ultima) continue;
        const int p = t.TerziPresi[s] / 3;
        punti[static_cast<std::size_t>(s)] += p;
        somma += p;
    }
    if (somma == 0) {
        for (int s = 1; s <= 4; ++s)
            if (s != ultima) punti[static_cast<std::size_t>(s)] += 11;
    } else {
        punti[static_cast<std::size_t>(ultima)] += 11 - somma;
    }
    return punti;
}

// Two cards of the same suit and points lead to the same hand when no card anybody else
// could hold lies between them: keep the first of each such run.
int Distinte(const Conoscenza& k, const Modulo& m, int (&scelte)[10]) {
    bool ignota[40] = {};
    for (int j = 0; j < k.nIgnote; ++j)
        ignota[k.ignote[j]] = true;
    int n = 0;
    for (int a = 0; a < k.nLegali; ++a) {
        const DatiCarta& c = m.Mani[k.legali[a]];
        bool doppia = false;
        for (int b = 0; b < n && !doppia; ++b) {
            const DatiCarta& d = m.Mani[scelte[b]];
            if (d.seme != c.seme || d.terzi != c.terzi) continue;
            const int lo = std::min(c.valore, d.valore), hi = std::max(c.valore, d.valore);
            bool vuoto = true;
            for (int v = lo + 1; v < hi; ++v)
                vuoto = vuoto && !ignota[CodiceDi(c.seme, v)];
            doppia = vuoto;
        }
        if (!doppia) scelte[n++] = k.legali[a];
    }
    return n;
}

// How many deals are tried for each one kept, at most; how much a card the classic player
// would not have played weighs on a deal; below what weight the replay gives up on a deal.
constexpr int Prove = 8;
constexpr double Stonata = 0.25;
constexpr double PesoMinimo = 0.01;

// Plays the hand so far again on a deal (`mani`: the cards as they are now, the hidden ones
// from the deal) and asks the classic player at every other seat's turn whether it would
// have played the card that was played. Each card it would not have played divides the
// weight by four; it stops once the deal is dropped.
double Verosimiglianza(Modulo& t, const Modulo& m, const Vettore<DatiCarta, 1, 40>& mani,
                       int seggio) {
    for (int i = 1; i <= 40; ++i) {
        t.Mani[i] = mani[i];
        t.Mani[i].giocata = false;
    }
    for (int x = 0; x < 4; ++x)
        for (int s = 1; s <= 4; ++s)
            t.ContaSemi[x][s] = 0;
    for (int i = 1; i <= 40; ++i)
        ++t.ContaSemi[t.Mani[i].seme][SeggioDi(i)];
    t.TerziPresi.fill(0);
    t.TerziInTavola = 0;
    t.PreseFatte = 0;
    t.Esclusa.fill(false);
    double peso = 1.0;
    for (int j = 1; j <= m.NumeroGiocate; ++j) {
        const int indice = m.Sequenza[j];
        t.DiTurno = SeggioDi(indice);
        t.Posizione = (j - 1) % 4 + 1;
        const int modo = ModoPer(t);
        if (t.DiTurno != seggio) {
            const DatiCarta vincente = t.CartaVincente;
            const int chi = t.Vincente;
            t.Indice = BaseDi(t.DiTurno);
            ScegliCarta(t, modo);
            if (t.Indice != indice) {
                peso *= Stonata;
                if (peso < PesoMinimo) return peso;
            }
            t.CartaVincente = vincente;
            t.Vincente = chi;
        }
        t.Indice = indice;
        PrendiComando(t, modo);
        Metti(t);
        if (t.Posizione == 4) {
            t.TerziPresi[t.Vincente] += t.TerziInTavola;
            t.TerziInTavola = 0;
            ++t.PreseFatte;
        }
    }
    return peso;
}

} // namespace

GiocatoreEsperto::GiocatoreEsperto(std::uint64_t seme, int campioni)
    : seme_(seme), campioni_(campioni), lavoro_(std::make_unique<Modulo>()) {}

GiocatoreEsperto::~GiocatoreEsperto() = default;

void GiocatoreEsperto::Scegli(Modulo& m, int modo) {
    m.Indice = ScegliIndice(m, modo);
    PrendiComando(m, modo);
}

int GiocatoreEsperto::Consiglio(const Modulo& m) {
    return ScegliIndice(m, ModoPer(m));
}

int GiocatoreEsperto::ScegliIndice(const Modulo& m, int modo) {
    const Conoscenza k = Osserva(m, modo);
    if (k.nLegali == 1) return k.legali[0];
    int scelte[10];
    const int n = Distinte(k, m, scelte);
    if (n == 1) return scelte[0];

    Caso64 caso(Impronta(m, k, seme_));
    Modulo& t = *lavoro_;
    Fotografia f;
    f.CartaVincente = m.CartaVincente;
    f.Vincente = m.Vincente;
    f.DiTurno = m.DiTurno;
    f.Posizione = m.Posizione;
    f.TerziInTavola = m.TerziInTavola;
    f.PreseFatte = m.PreseFatte;
    f.TerziPresi = m.TerziPresi;

    Vittorie vittoria;
    double vittorie[10] = {};
    double punti[10] = {};
    int carta[41] = {};
    // Deals are drawn until campioni_ of them fit the cards the others have played, as the
    // classic player would have played them; a deal that fits less well is kept less often.
    // When few deals fit (the others do not play that way), the rest are taken as they come.
    const int prove = campioni_ * Prove;
    int prese = 0;
    for (int c = 0; c < prove && prese < campioni_; ++c) {
        bool fatto = false;
        for (int prova = 0; prova < 20 && !fatto; ++prova)
            fatto = Distribuisci(k, caso, true, carta);
        if (!fatto) Distribuisci(k, caso, false, carta);
        // The seat's own cards and the played ones as they are; the rest from this deal.
        for (int i = 1; i <= 40; ++i) {
            if (m.Mani[i].giocata || SeggioDi(i) == k.seggio)
                f.Mani[i] = m.Mani[i];
            else
                f.Mani[i] = CartaDi(carta[i]);
        }
        // Kept with the chance its weight gives, so that every deal kept counts the same.
        const bool ultimeProve = c >= prove - (campioni_ - prese);
        if (!ultimeProve) {
            const double peso = Verosimiglianza(t, m, f.Mani, k.seggio);
            if (peso < 1.0 && static_cast<double>(caso.Prossimo() >> 11U) * 0x1.0p-53 >= peso)
                continue;
        }
        ++prese;
        for (int x = 0; x < 4; ++x)
            for (int s = 1; s <= 4; ++s)
                f.ContaSemi[x][s] = 0;
        for (int i = 1; i <= 40; ++i)
            if (!f.Mani[i].giocata) ++f.ContaSemi[f.Mani[i].seme][SeggioDi(i)];
        for (int j = 0; j < n; ++j) {
            Ripristina(t, f);
            const int ultima = Prosegui(t, scelte[j], modo);
            const auto dopo = Punteggi(t, m, ultima);
            vittorie[j] += vittoria(dopo, k.seggio);
            punti[j] += dopo[static_cast<std::size_t>(k.seggio)] - m.Punti[k.seggio];
        }
    }
    int migliore = 0;
    for (int j = 1; j < n; ++j) {
        const double d = vittorie[j] - vittorie[migliore];
        if (d > 1e-9 || (d > -1e-9 && punti[j] < punti[migliore])) migliore = j;
    }
    return scelte[migliore];
}
