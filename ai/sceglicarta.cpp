// SPDX-License-Identifier: MIT
// The computer player. One way of choosing for each place a seat can have in a trick:
// leading it, following the led suit, discarding when void. The seat sees every hand and
// tries to take as few points as it can; it draws no random numbers and allocates nothing.
//
// It runs for every card of every computer seat, so it reads each hand record once, into a
// table by card, and then answers its questions ("the highest card of this suit outside",
// "the lowest card I hold", "do I hold the ace") with bit operations on the suits instead of
// scanning the hands again; the scans are free of branches, which the hands' random order
// would keep the processor from guessing.
#include "sceglicarta.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int Asso = 7;
constexpr int Due = 8;
constexpr int Tre = 9;

// Start values of the running searches. A minimum starts above every valore and count, a
// maximum below them all.
constexpr int InizioMinimo = 20;
constexpr int InizioMassimo = -1;
constexpr int Nessuna = 50;          // no card, no seat
constexpr int NessunaCandidata = 41; // the lead search found no beatable card

// ---- Suits as bits -----------------------------------------------------------------------

// The valori held in a suit, bit v for valore v: a higher bit is a stronger card.
constexpr unsigned Valori = 0x3FFU;

constexpr unsigned Bit(int valore) {
    return 1U << valore;
}

// The highest valore in a suit's bits, -1 when there is none.
constexpr int Alto(unsigned valori) {
    return static_cast<int>(std::bit_width(valori)) - 1;
}

// The lowest valore in a suit's bits (there must be one).
constexpr int Basso(unsigned valori) {
    return std::countr_zero(valori);
}

// Four suits side by side, one lane of 16 bits each (suit s in bits 16 s .. 16 s + 9).
using Carte = std::uint64_t;

// The valori held in one suit, bit v for valore v.
constexpr unsigned DelSeme(Carte carte, int seme) {
    return static_cast<unsigned>(carte >> (16 * seme)) & Valori;
}

// In every suit, the bits below its highest one; none in a suit without any.
constexpr Carte SottoIlPiuAlto(Carte carte) {
    // Each step spreads every bit down by 1, 2, 4, 8 places within its lane (the mask drops
    // what a shift carries over from the lane above); at 10 bits the highest bit has then
    // reached every bit below it.
    Carte x = carte;
    x |= (x >> 1) & 0x7FFF7FFF7FFF7FFFULL;
    x |= (x >> 2) & 0x3FFF3FFF3FFF3FFFULL;
    x |= (x >> 4) & 0x0FFF0FFF0FFF0FFFULL;
    x |= (x >> 8) & 0x00FF00FF00FF00FFULL;
    return (x >> 1) & 0x7FFF7FFF7FFF7FFFULL;
}

// a when the condition holds, else b, chosen without a jump. The conditions here depend on
// the cards, which come in no order the processor could learn to guess, and a wrong guess
// costs more than working out both values; compilers turn a plain ?: into a jump whenever one
// value takes a load, so on x86-64 the conditional move is written out.
template <class T> inline T Se(bool condizione, T a, T b) {
    static_assert(sizeof(T) == 4 || sizeof(T) == 8);
#if defined(__x86_64__) && defined(__GNUC__)
    if constexpr (sizeof(T) == 4)
        asm("testb %b1, %b1\n\tcmovnel %2, %0" : "+r"(b) : "q"(condizione), "rm"(a) : "cc");
    else
        asm("testb %b1, %b1\n\tcmovneq %2, %0" : "+r"(b) : "q"(condizione), "rm"(a) : "cc");
    return b;
#else
    return condizione ? a : b;
#endif
}

// True when every condition holds. All of them are evaluated, with no jump between them.
template <class... Condizioni> constexpr bool Tutte(Condizioni... condizioni) {
    return (static_cast<unsigned>(condizioni) & ...) != 0;
}

// x when the condition holds, else 0.
constexpr unsigned SoloSe(bool condizione, unsigned x) {
    return x & (0U - static_cast<unsigned>(condizione));
}

// ---- Reading the hands ---------------------------------------------------------------------

// A card's code in the table: 16 * seme + valore, one lane of 16 entries per suit.
constexpr int Corsia = 16;

constexpr int Codice(int seme, int valore) {
    return seme * Corsia + valore;
}

// The key of a hand record: its code in bits 0..5 and its giocata flag in bit 6, so that the
// records drop into a table of 128 entries with the unplayed cards in the first 64. With the
// record's usual layout (valore, seme, terzi, giocata at bytes 0, 2, 4, 6 of 8, low byte
// first) the key comes from one load and one multiply.
constexpr bool RecordCompatto = std::endian::native == std::endian::little &&
                                sizeof(DatiCarta) == 8 && offsetof(DatiCarta, valore) == 0 &&
                                offsetof(DatiCarta, seme) == 2 && offsetof(DatiCarta, terzi) == 4 &&
                                offsetof(DatiCarta, giocata) == 6 && sizeof(bool) == 1;

inline unsigned Chiave(const DatiCarta& c) {
    if constexpr (RecordCompatto) {
        std::uint64_t x = 0;
        std::memcpy(&x, &c, sizeof x);
        // valore (bits 0..3) times 2^57 lands in bits 57..60, seme (bits 16..17) times 2^45 in
        // bits 61..62 and giocata (bit 48) times 2^15 in bit 63. Every other product falls
        // below bit 50, too low to carry into bit 57, or past bit 63 (the padding byte too).
        constexpr std::uint64_t Mescola = (1ULL << 57) + (1ULL << 45) + (1ULL << 15);
        return static_cast<unsigned>((x * Mescola) >> 57);
    } else {
        return static_cast<unsigned>(Codice(c.seme, c.valore) & 63) | (c.giocata ? 64U : 0U);
    }
}

// The card of a key as a set of one, or the empty set for a played record (keys from 64 up).
constexpr Carte Viva(unsigned chiave) {
    return (Carte{1} << (chiave % 64)) & (Carte{chiave / 64} - 1);
}

// One byte per key. The entries of the unplayed cards (the first 64) are cleared before the
// records go in; those of the played records are written and never read. The unplayed cards
// of a deal are different cards, so no two of them share an entry. An own card enters as its
// index in Mani (never 0), plus Segnata when its Esclusa flag is set; a card of another hand
// as Altrui.
struct alignas(16) Tabella {
    std::uint8_t byte[128];
};
constexpr std::uint8_t Altrui = 64;
constexpr std::uint8_t Segnata = 128;

void Azzera(Tabella& t) {
    std::memset(t.byte, 0, 64);
}

// The own cards into the table, with their Esclusa flags.
void MettiProprie(const Modulo& m, Tabella& t) {
    const int base = BaseDi(m.DiTurno);
    for (int i = base + 1; i <= base + 10; ++i)
        t.byte[Chiave(m.Mani[i])] = static_cast<std::uint8_t>(i | (m.Esclusa[i] ? Segnata : 0));
}

// The index in Mani of an own card in the table.
int IndiceDi(const Tabella& t, int seme, int valore) {
    return t.byte[Codice(seme, valore)] & (Altrui - 1);
}

// One suit's lane of the table, bit v for valore v: the entries that are not zero, and those
// with bit 6 (another hand's cards) and bit 7 (flagged own cards) set.
struct VociDelSeme {
    unsigned piene;
    unsigned bit6;
    unsigned bit7;
};

VociDelSeme LeggiSeme(const Tabella& t, int seme) {
#if defined(__SSE2__)
    const __m128i v = _mm_load_si128(reinterpret_cast<const __m128i*>(t.byte + Corsia * seme));
    const auto zeri =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())));
    return {~zeri & Valori, static_cast<unsigned>(_mm_movemask_epi8(_mm_add_epi8(v, v))) & Valori,
            static_cast<unsigned>(_mm_movemask_epi8(v)) & Valori};
#else
    VociDelSeme l{0, 0, 0};
    for (int valore = 0; valore < 10; ++valore) {
        const unsigned voce = t.byte[Codice(seme, valore)];
        if (voce != 0) l.piene |= Bit(valore);
        if ((voce & Altrui) != 0) l.bit6 |= Bit(valore);
        if ((voce & Segnata) != 0) l.bit7 |= Bit(valore);
    }
    return l;
#endif
}

// The whole table, the four suits side by side.
struct Corsie {
    Carte piene;
    Carte bit6;
    Carte bit7;
};

Corsie LeggiTabella(const Tabella& t) {
    Corsie c{0, 0, 0};
    for (int s = 0; s < 4; ++s) {
        const VociDelSeme l = LeggiSeme(t, s);
        c.piene |= Carte{l.piene} << (Corsia * s);
        c.bit6 |= Carte{l.bit6} << (Corsia * s);
        c.bit7 |= Carte{l.bit7} << (Corsia * s);
    }
    return c;
}

// ---- Terms shared by the three ways of choosing ----------------------------------------

// Unplayed cards of the suit in the choosing seat's own hand, flagged or not.
int ContaProprie(const Modulo& m, int seme) {
    return m.ContaSemi[seme][m.DiTurno];
}

// Unplayed cards of the suit in the other three hands.
int ContaAltrui(const Modulo& m, int seme) {
    const auto& conta = m.ContaSemi[seme];
    return conta[1] + conta[2] + conta[3] + conta[4] - ContaProprie(m, seme);
}

// The seat's unplayed card with the lowest valore; on equal valore the first one stays.
int CartaPiuBassa(const Tabella& t, Carte mie) {
    // The lowest valore held in any suit, then among the suits holding it the card earlier
    // in the hand, whatever its suit.
    const int valore =
        Basso(DelSeme(mie, 0) | DelSeme(mie, 1) | DelSeme(mie, 2) | DelSeme(mie, 3) | Bit(15));
    int scelta = Nessuna;
    for (int s = 0; s < 4; ++s)
        scelta = std::min(
            scelta, Se((DelSeme(mie, s) & Bit(valore)) != 0, IndiceDi(t, s, valore), Nessuna));
    return scelta;
}

// ---- Leading -------------------------------------------------------------------------

// The sixteen tests of a lead for one suit, by the suit's own count and others' count (3
// standing for 3 or more, which no test tells apart) and the valore of its top card: bit
// 4 * (group - 1) set when that group's test holds.
constexpr unsigned ProveDelSeme(int proprie, int altre, int v) {
    unsigned prove = 0;
    // Group 1: a doubleton topped by the cavallo at most (below 6, strictly).
    if (proprie == 2 && v < 6) prove |= 1U;
    // Group 2: a singleton, the fante at most (below 5, strictly).
    if (proprie == 1 && v < 5) prove |= 1U << 4;
    // Group 3: two cards of the suit out, and the top card is not the due.
    if (altre == 2 && v != Due) prove |= 1U << 8;
    // Group 4: one card out, higher than all of ours: it must fall under our lead.
    if (altre == 1) prove |= 1U << 12;
    return prove;
}

constexpr int ContiDistinti = 4; // 0, 1, 2, 3 or more

constexpr std::size_t VoceProve(unsigned proprie, unsigned altre, int v) {
    return (std::min(proprie, 3U) * ContiDistinti + std::min(altre, 3U)) * Corsia +
           static_cast<unsigned>(v);
}

// All of them worked out once, so that a lead looks them up.
constexpr auto Prove = [] {
    std::array<std::uint16_t, ContiDistinti * ContiDistinti * Corsia> t{};
    for (int p = 0; p < ContiDistinti; ++p)
        for (int a = 0; a < ContiDistinti; ++a)
            for (int v = 0; v < Corsia; ++v)
                t[VoceProve(static_cast<unsigned>(p), static_cast<unsigned>(a), v)] =
                    static_cast<std::uint16_t>(ProveDelSeme(p, a, v));
    return t;
}();

int ScegliApertura(Modulo& m) {
    Tabella t;
    Azzera(t);
    // The other three hands, in any order: no two unplayed cards share an entry.
    for (int dopo = 1; dopo <= 3; ++dopo) {
        const int base = BaseDi(((m.DiTurno - 1 + dopo) & 3) + 1);
        for (int i = base + 1; i <= base + 10; ++i)
            t.byte[Chiave(m.Mani[i])] = Altrui;
    }
    MettiProprie(m, t);

    // The four suits side by side, one lane of 16 bits each.
    const Corsie c = LeggiTabella(t);
    const Carte fuori = c.bit6;
    const Carte mie = c.piene & ~fuori;
    const Carte libere = mie & ~c.bit7;
    // Beatable only by a strictly higher card of the suit in another hand: the bits below
    // the highest one outside, none when nothing is outside.
    const Carte battibili = SottoIlPiuAlto(fuori);
    const Carte imbattibili = libere & ~battibili; // unflagged own cards nobody can beat
    const Carte candidabili = libere & battibili;

    // One pass over the suits gathers the candidate's rank and the sixteen tests.
    //
    // The candidate: the lowest card of the longest suit that some other hand can still
    // beat. The search goes through the unflagged cards from the best to the worst; each
    // unbeatable card it meets is flagged for the rest of the hand (the other hands only lose
    // cards, so an unbeatable card never becomes beatable again) and it stops at the first
    // beatable one. The best of a suit is its lowest valore, so per suit only the lowest
    // beatable unflagged card can be the candidate, and the suits are ranked by one number.
    //
    // The sixteen tests, group by group and suit by suit within a group; each one that holds
    // overrides the choice, so the last that holds decides. None can pick a card that wins the
    // trick: the holder of its suit is always someone else.
    unsigned migliore = 0; // the candidate's rank, below 1 << 24 for none
    unsigned regge = 0;    // bit 4 * (group - 1) + s when the group's test holds for suit s
    int cima[4];
    for (int s = 0; s < 4; ++s) {
        // The length counts every own card of the suit, flagged ones too.
        const int proprie = ContaProprie(m, s);
        const unsigned candidate = DelSeme(candidabili, s);
        // A suit with a candidate ranks above every suit without (whose lookup falls on the
        // lane's empty entry 15).
        const int valore = Basso(candidate | Bit(15));
        const auto i = static_cast<unsigned>(IndiceDi(t, s, valore));
        // A strictly longer suit wins; at equal length only a strictly lower valore replaces,
        // so on equal valore the first card in the hand stays, whatever its suit.
        const unsigned rango = static_cast<unsigned>(candidate != 0) << 24 |
                               static_cast<unsigned>(proprie) << 16 |
                               static_cast<unsigned>(15 - valore) << 8 | (255U - i);
        migliore = std::max(migliore, rango);

        // The holder of a suit is the seat with its highest unplayed card: this seat when its
        // own highest is above everything outside (the two sets have no card in common, so
        // the one with the higher top bit is the greater number).
        const unsigned mieDelSeme = DelSeme(mie, s);
        const bool altroPadrone = Tutte(proprie != 0, mieDelSeme <= DelSeme(fuori, s));
        // The top card is the one worth unloading: the most thirds, and on equal thirds the
        // higher valore. Only the ace is worth 3 and every card worth 1 is above every card
        // worth 0, so it is the ace whenever the seat holds it, else its highest card.
        const int v = Se((mieDelSeme & Bit(Asso)) != 0, Asso, Alto(mieDelSeme | 1U));
        cima[s] = IndiceDi(t, s, v);
        // The sixteen tests for this suit.
        const unsigned prove = Prove[VoceProve(static_cast<unsigned>(proprie),
                                               static_cast<unsigned>(ContaAltrui(m, s)), v)];
        regge |= SoloSe(altroPadrone, prove) << s;
    }
    const int candidata =
        Se(migliore >= 1U << 24, static_cast<int>(255 - (migliore & 255)), NessunaCandidata);

    // The unbeatable unflagged cards the search meets before it stops: all of them when no
    // candidate is left, else those ahead of the candidate in its order.
    if (imbattibili != 0) {
        Carte daSegnare = imbattibili;
        if (candidata != NessunaCandidata) {
            const int contaCandidata = static_cast<int>((migliore >> 16) & 255);
            const int valoreCandidata = 15 - static_cast<int>((migliore >> 8) & 255);
            Carte davanti = 0;
            for (int s = 0; s < 4; ++s) {
                const int conta = ContaProprie(m, s);
                // A strictly longer suit comes first, whole.
                unsigned prima = SoloSe(conta > contaCandidata, Valori);
                // At equal length a strictly lower valore comes first, and on equal valore the
                // card earlier in the hand (a card not held here is dropped by the mask below).
                const unsigned pari =
                    (Bit(valoreCandidata) - 1U) |
                    SoloSe(IndiceDi(t, s, valoreCandidata) < candidata, Bit(valoreCandidata));
                prima |= SoloSe(conta == contaCandidata, pari);
                davanti |= Carte{prima} << (Corsia * s);
            }
            daSegnare &= davanti;
        }
        for (; daSegnare != 0; daSegnare &= daSegnare - 1)
            m.Esclusa[t.byte[std::countr_zero(daSegnare)] & (Altrui - 1)] = true;
    }

    // Every card takes the trick whatever happens: lead the cheapest by valore, points and
    // suit notwithstanding. Else the last test that holds is the highest bit: its group is
    // the latest, and within the group its suit.
    const int scelta = candidata == NessunaCandidata
                           ? CartaPiuBassa(t, mie)
                           : Se(regge != 0, cima[Alto(regge | 1U) % 4], candidata);

    assert(scelta != Nessuna); // the seat holds at least one card
    m.CartaVincente = m.Mani[scelta];
    m.Vincente = m.DiTurno;
    return scelta;
}

// ---- Following suit --------------------------------------------------------------------

// The cheapest non-ace winner is a card with points: fante, cavallo, re, due or tre.
bool VincenteDiPunti(int valore) {
    return valore >= 4 && valore <= 9 && valore != Asso;
}

// The other seat that still holds the ace of the suit, scanning the other hands by
// increasing index; none when the ace has been played or is in this hand.
int PadroneAssoFuori(const Modulo& m, int seme) {
    for (int seggio = 1; seggio <= 4; ++seggio) {
        if (seggio == m.DiTurno) continue;
        for (int i = BaseDi(seggio) + 1; i <= BaseDi(seggio) + 10; ++i) {
            const DatiCarta& c = m.Mani[i];
            // There is one ace per suit: the first found is the only one.
            if (c.valore == Asso && c.seme == seme && !c.giocata) return seggio;
        }
    }
    return Nessuna;
}

int ScegliRisposta(Modulo& m) {
    const int seme = m.CartaVincente.seme;
    const int daBattere = m.CartaVincente.valore;

    // The seat's unplayed cards of the led suit. The table gives each card's index; the set
    // itself is gathered in a register as the records go by, since reading the table back
    // right after writing it would wait for the writes to land. Every value below is worked
    // out whether or not it is needed, without jumps; a lookup in an empty set falls on the
    // lane's entry 15, cleared here, or on a card that is then not used.
    Tabella t;
    Carte vive = 0;
    const int base = BaseDi(m.DiTurno);
    for (int i = base + 1; i <= base + 10; ++i) {
        const unsigned chiave = Chiave(m.Mani[i]);
        t.byte[chiave] = static_cast<std::uint8_t>(i);
        vive |= Viva(chiave);
    }
    t.byte[Codice(seme, 15)] = 0;
    const unsigned carte = DelSeme(vive, seme);
    const auto indice = [&](int valore) { return IndiceDi(t, seme, valore); };

    // Losers stay below the card to beat (strictly); every other card of the suit takes over.
    const unsigned perdenti = carte & (Bit(daBattere) - 1U);
    const unsigned vincenti = carte & ~perdenti;
    const unsigned vincentiNonAsso = vincenti & ~Bit(Asso);
    const bool haVincentiNonAsso = vincentiNonAsso != 0;

    const int minPerdente = indice(Basso(perdenti | Bit(15)));
    // The ace is the loser to get rid of first; no other loser replaces it, not even the due.
    const bool cimaEAsso = (perdenti & Bit(Asso)) != 0;
    const int cimaPerdente = indice(Se(cimaEAsso, Asso, Alto(perdenti | 1U)));
    // The ace takes over only as a last resort: it stands in as the cheapest winner without
    // giving its valore, and only when no non-ace winner is held.
    const int valMinVincente =
        Se(haVincentiNonAsso, Basso(vincentiNonAsso | Bit(15)), InizioMinimo);
    const int minVincente = indice(Se(haVincentiNonAsso, valMinVincente, Asso));
    const int valMaxVincente = Alto(vincentiNonAsso);
    const int maxVincente = indice(Alto(vincentiNonAsso | 1U));

    const bool quarto = m.Posizione == 4;
    const bool diPunti = VincenteDiPunti(valMinVincente);

    // Every card takes over: the cheapest non-ace winner, the ace only if it is alone.
    // Last to play with a point card anyway: the trick is ours, so spend the strongest.
    const int senzaPerdenti = Se(Tutte(quarto, diPunti), maxVincente, minVincente);

    int conPerdenti = cimaPerdente;
    // Last to play, few thirds on the table (fewer than 4, strictly), fewer than 4 own cards
    // of the suit (strictly) and others still holding it: the trick is cheap, so take it and
    // spend the strongest non-ace winner, unless the ace can go instead.
    conPerdenti = Se(Tutte(quarto, diPunti, ContaAltrui(m, seme) != 0, ContaProprie(m, seme) < 4,
                           m.TerziInTavola < 4, !cimaEAsso),
                     maxVincente, conPerdenti);
    // Third, with only the due or the tre able to take over, and fewer than 3 thirds on the
    // table (strictly).
    const bool terzoConDueOTre =
        Tutte(perdenti != 0, m.Posizione == 3, (valMinVincente == Due) || (valMinVincente == Tre));
    if (terzoConDueOTre) {
        // Looked up only here, the one place where it matters.
        const int padroneAsso = PadroneAssoFuori(m, seme);
        if (padroneAsso != Nessuna) {
            // The human holds the ace and has already played: the ace cannot fall on this
            // trick, so it is a cheap one to take.
            if (m.DiTurno != 4 && padroneAsso == 1 && m.TerziInTavola < 3)
                conPerdenti = maxVincente;
        } else {
            // The ace is gone or in this hand: take it while the suit is short here (fewer
            // than 3 cards, strictly) and still held elsewhere, unless the ace can be unloaded
            // instead.
            if (ContaAltrui(m, seme) != 0 && ContaProprie(m, seme) < 3 && m.TerziInTavola < 3 &&
                !cimaEAsso)
                conPerdenti = maxVincente;
        }
    }
    // Late in a hand where the points may be gathering on one player: take the trick if
    // possible, else play the cheapest loser so as not to feed that player.
    conPerdenti = Se(RegolaFineMano(m),
                     Se(valMaxVincente != InizioMassimo, maxVincente, minPerdente), conPerdenti);

    const int scelta = Se(perdenti != 0, conPerdenti, senzaPerdenti);
    assert(scelta >= 1 && scelta <= 40); // the seat holds the led suit
    // Only a card that takes over becomes the winning card.
    const DatiCarta& giocata = m.Mani[scelta];
    const bool prende = giocata.valore > daBattere;
    static_assert(sizeof(DatiCarta) == sizeof(std::uint64_t));
    m.CartaVincente = std::bit_cast<DatiCarta>(Se(prende, std::bit_cast<std::uint64_t>(giocata),
                                                  std::bit_cast<std::uint64_t>(m.CartaVincente)));
    m.Vincente = Se(prende, m.DiTurno, m.Vincente);
    return scelta;
}

// ---- Discarding ------------------------------------------------------------------------

// The lengths at which an honour is let go, for each mix of honours held.
template <class T> constexpr T TabellaA(T asso, int lAsso, T due, int lDue, T tre, int lTre) {
    if (lAsso == 1) return asso;
    if (lAsso == 2) {
        if (lDue == 1) return lTre == 1 ? tre : lTre == 2 ? due : asso;
        if (lDue == 2) return lTre == 1 ? tre : asso;
        return asso;
    }
    if (lDue == 1) return lTre == 1 ? tre : due;
    if (lDue == 2) return lTre <= 2 ? tre : due;
    return lTre <= 2 ? tre : asso;
}

// Ace and one other honour, due or tre: the other goes when the ace's suit is long enough.
template <class T> constexpr T TabellaBC(T asso, int lAsso, T altro, int lAltro) {
    if ((lAsso == 2 && lAltro == 1) || (lAsso >= 3 && lAltro <= 2)) return altro;
    return asso;
}

template <class T> constexpr T TabellaD(T due, int lDue, T tre, int lTre) {
    if ((lDue == 1 && lTre == 1) || (lDue == 2 && lTre <= 2)) return tre;
    return due;
}

// What a discard lets go.
enum class Getta : std::uint8_t { LAsso, IlDue, IlTre, Liscia, Bassa };

// The discard by the own counts of the suits of the ace, due and tre picks (0 when that honour
// is not held; every rule below tells 4 from 3 at most, so 4 stands for 4 or more) and by the
// late-hand rule.
constexpr Getta Decidi(int lAsso, int lDue, int lTre, bool tardi) {
    if (lAsso != 0) {
        if (lDue != 0 && lTre != 0)
            return TabellaA(Getta::LAsso, lAsso, Getta::IlDue, lDue, Getta::IlTre, lTre);
        if (lDue != 0) return TabellaBC(Getta::LAsso, lAsso, Getta::IlDue, lDue);
        if (lTre != 0) return TabellaBC(Getta::LAsso, lAsso, Getta::IlTre, lTre);
        return Getta::LAsso;
    }
    if (lDue != 0 && lTre != 0) return TabellaD(Getta::IlDue, lDue, Getta::IlTre, lTre);
    if (lDue != 0) {
        // A due in a suit of more than two cards (strictly) is still covered: keep it.
        if (lDue > 2) return Getta::Liscia;
        return tardi ? Getta::Bassa : Getta::IlDue;
    }
    if (lTre != 0) {
        // A tre in a suit of more than three cards (strictly) is still covered: keep it.
        if (lTre > 3) return Getta::Liscia;
        return tardi ? Getta::Bassa : Getta::IlTre;
    }
    return Getta::Liscia;
}

constexpr int LunghezzeDistinte = 5; // 0 (not held), 1, 2, 3, 4 or more

constexpr int VoceDecisione(int lAsso, int lDue, int lTre, bool tardi) {
    return ((lAsso * LunghezzeDistinte + lDue) * LunghezzeDistinte + lTre) * 2 + (tardi ? 1 : 0);
}

// Every discard decision worked out once, so that a discard looks it up instead of going
// through the tables' branches.
constexpr auto Decisioni = [] {
    std::array<Getta, LunghezzeDistinte * LunghezzeDistinte * LunghezzeDistinte * 2> d{};
    for (int a = 0; a < LunghezzeDistinte; ++a)
        for (int du = 0; du < LunghezzeDistinte; ++du)
            for (int tr = 0; tr < LunghezzeDistinte; ++tr)
                for (bool tardi : {false, true})
                    d[static_cast<std::size_t>(VoceDecisione(a, du, tr, tardi))] =
                        Decidi(a, du, tr, tardi);
    return d;
}();

// The seat's honours of one kind (ace, due or tre): the one to discard and its suit's own
// count, that count 0 when the seat holds none.
struct Onore {
    int carta;
    int lunghezza;
};

// The plain discard: a running pick over the seat's plain cards (four to re) in hand order.
// `chiavi` are the keys of its ten records, in hand order.
int ScartoLiscio(const Modulo& m, const unsigned (&chiavi)[10]) {
    // The own count of each suit by the key's upper bits; the keys of played records find a
    // count above every start value, and honours a valore below every start value, so
    // neither ever replaces.
    int conta[8];
    for (int s = 0; s < 4; ++s) {
        conta[s] = ContaProprie(m, s);
        conta[s + 4] = 2 * InizioMinimo;
    }
    static constexpr int Liscio[Corsia] = {0, 1, 2, 3, 4, 5, 6, -Nessuna, -Nessuna, -Nessuna};
    const int base = BaseDi(m.DiTurno);
    int liscia = Nessuna, contaLiscia = InizioMinimo, valLiscia = InizioMassimo;
    for (int k = 0; k < 10; ++k) {
        const unsigned chiave = chiavi[k];
        const int valore = Liscio[chiave % Corsia];
        const int c = conta[chiave / Corsia];
        // A plain card replaces only when its suit is no longer (equal is enough) and
        // its valore strictly higher, both at once: the pick depends on the scan order. Both
        // differences are then at least 0, and so is their bitwise or.
        const bool prende = ((contaLiscia - c) | (valore - valLiscia - 1)) >= 0;
        liscia = Se(prende, base + 1 + k, liscia);
        contaLiscia = Se(prende, c, contaLiscia);
        valLiscia = Se(prende, valore, valLiscia);
    }
    return liscia;
}

int ScegliScarto(const Modulo& m) {
    Tabella t;
    Azzera(t);
    unsigned chiavi[10];
    const int base = BaseDi(m.DiTurno);
    for (int k = 0; k < 10; ++k) {
        chiavi[k] = Chiave(m.Mani[base + 1 + k]);
        t.byte[chiavi[k]] = static_cast<std::uint8_t>(base + 1 + k);
    }

    // Among several of the same honour, the one in the shortest suit (strictly shorter
    // replaces, so on equal length the first in the hand stays): the least of length and
    // index taken together. A suit without the honour has index 0 here and sorts last.
    unsigned minimo[3] = {~0U, ~0U, ~0U}; // ace, due, tre
    for (int s = 0; s < 4; ++s) {
        const unsigned lunghezza = static_cast<unsigned>(ContaProprie(m, s)) << 8;
        for (int h = 0; h < 3; ++h) {
            const unsigned i = t.byte[Codice(s, Asso + h)];
            minimo[h] = std::min(minimo[h], lunghezza | i | ((i - 1U) >> 16));
        }
    }
    Onore onori[3];
    for (int h = 0; h < 3; ++h) {
        const auto lunghezza = static_cast<int>(minimo[h] >> 8);
        onori[h] = {static_cast<int>(minimo[h] & 255),
                    Se(minimo[h] < 0xFFFFU, std::min(lunghezza, LunghezzeDistinte - 1), 0)};
    }
    const Onore& asso = onori[0];
    const Onore& due = onori[1];
    const Onore& tre = onori[2];

    switch (Decisioni[static_cast<std::size_t>(
        VoceDecisione(asso.lunghezza, due.lunghezza, tre.lunghezza, RegolaFineMano(m)))]) {
    case Getta::LAsso:
        return asso.carta;
    case Getta::IlDue:
        return due.carta;
    case Getta::IlTre:
        return tre.carta;
    case Getta::Liscia:
        return ScartoLiscio(m, chiavi);
    case Getta::Bassa:
        break;
    }
    return CartaPiuBassa(t, LeggiTabella(t).piene);
}

} // namespace

bool RegolaFineMano(const Modulo& m) {
    // From the sixth trick on (more than 4 completed, strictly), while every computer seat
    // is still below a whole point (3 thirds, strictly). All four comparisons are made, with
    // no jump between them.
    return Tutte(m.PreseFatte > 4, m.TerziPresi[2] < 3, m.TerziPresi[3] < 3, m.TerziPresi[4] < 3);
}

void ScegliCarta(Modulo& m, int modo) {
    switch (modo) {
    case Apertura:
        m.Indice = ScegliApertura(m);
        break;
    case Risposta:
        m.Indice = ScegliRisposta(m);
        break;
    case Scarto:
        m.Indice = ScegliScarto(m);
        break;
    default:
        break; // not a mode: nothing is chosen and nothing changes
    }
}
