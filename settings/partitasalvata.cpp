// SPDX-License-Identifier: MIT
#include "partitasalvata.h"

#include "filesettings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The first line of every file ComponiPartita writes; LeggiTestoPartita compares the whole first
// line with it, so a single changed character rejects the file.
constexpr const char* kIntestazione = "[Scansapunti'95 partita]";
// Far more than any file the game writes (about 8 KB); a longer one is not ours.
constexpr std::size_t kMassimo = 64 * 1024;

// --- Writing -------------------------------------------------------------------------------

template <class V> std::string Numeri(const V& v) {
    // Puts a blank before each value, so the result joins straight onto a key with no blank of its
    // own: for {3, 12} it gives " 3 12", and "tavola" + that is "tavola 3 12".
    std::string out;
    for (const auto& x : v) {
        out += ' ';
        out += std::to_string(static_cast<long long>(x));
    }
    return out;
}

// One blank, then one digit per flag with nothing between them, the form Bit reads back: flags
// true, false, true give " 101".
std::string Cifre(const auto& v) {
    std::string out = " ";
    for (const bool b : v)
        out += b ? '1' : '0';
    return out;
}

// A cell as text,struck,colour with no blanks, so it stays one value when Righe splits the row on
// blanks. Empty text is written as "-" because Righe rejects empty values and LeggiCella reads "-"
// back as empty: an empty, unstruck cell of colour 0 gives "-,0,0".
std::string FormaCella(const ::Cella& c) {
    return (c.testo.empty() ? std::string("-") : c.testo) + "," + (c.barrata ? "1" : "0") + "," +
           std::to_string(c.colore);
}

// --- Reading -------------------------------------------------------------------------------

struct Errore {
    // The reason a read failed; the helpers below throw it and LeggiTestoPartita catches it and
    // copies it into the result's dettaglio.
    std::string perche;
};

// Walks the checked body one line at a time; pos_ is the start of the next unread line, and every
// line has to end in '\n'.
class Righe {
public:
    explicit Righe(std::string_view t) : testo_(t) {}
    // The next line's values after its key; fails when the key differs.
    std::vector<std::string_view> prossima(std::string_view chiave) {
        // Reaching the end here means a keyed line is missing, so the key is named in the reason.
        if (pos_ >= testo_.size())
            throw Errore{"the file ends before \"" + std::string(chiave) + "\""};
        const std::size_t fine = testo_.find('\n', pos_);
        if (fine == std::string_view::npos) throw Errore{"the last line has no end"};
        const std::string_view riga = testo_.substr(pos_, fine - pos_);
        pos_ = fine + 1;
        std::vector<std::string_view> parti;
        std::size_t i = 0;
        // Splits on each single blank and keeps empty pieces: "a  b" gives "a", "", "b", and "a "
        // gives "a", "". The test is i <= size so an empty line still yields one empty piece.
        while (i <= riga.size()) {
            const std::size_t j = std::min(riga.find(' ', i), riga.size());
            parti.push_back(riga.substr(i, j - i));
            i = j + 1;
        }
        if (parti.empty() || parti[0] != chiave)
            throw Errore{"expected \"" + std::string(chiave) + "\" at \"" +
                         std::string(riga.substr(0, 40)) + "\""};
        // Drops the key, so index 0 is the first value.
        parti.erase(parti.begin());
        // Empty pieces come only from doubled, leading or trailing blanks; rejecting them accepts
        // a line only in the single-blank form ComponiPartita writes.
        for (const auto p : parti)
            if (p.empty()) throw Errore{"a blank too many on \"" + std::string(chiave) + "\""};
        return parti;
    }
    // The next line as a whole.
    std::string_view intera() {
        const std::size_t fine = testo_.find('\n', pos_);
        if (fine == std::string_view::npos) throw Errore{"the file is empty"};
        const std::string_view riga = testo_.substr(pos_, fine - pos_);
        pos_ = fine + 1;
        return riga;
    }
    // True only once every byte of the body has been taken as a line, so LeggiTestoPartita can
    // reject text after the last expected line.
    bool finite() const { return pos_ == testo_.size(); }

private:
    std::string_view testo_;
    std::size_t pos_ = 0;
};

// Reads a whole decimal value and checks it against [minimo, massimo]. "07" fails on the leading
// zero while "0" passes; "12x" fails because from_chars must stop exactly at the end; an empty
// value or one starting with '+' fails in from_chars.
long long Intero(std::string_view t, long long minimo, long long massimo) {
    long long v = 0;
    const char* inizio = t.data();
    const char* fine = t.data() + t.size();
    // Rejecting leading zeros leaves each value one spelling, the one std::to_string writes.
    if (t.size() > 1 && t[0] == '0') throw Errore{"leading zero in \"" + std::string(t) + "\""};
    const auto r = std::from_chars(inizio, fine, v);
    if (r.ec != std::errc{} || r.ptr != fine)
        throw Errore{"not a number: \"" + std::string(t) + "\""};
    if (v < minimo || v > massimo) throw Errore{"out of range: \"" + std::string(t) + "\""};
    return v;
}

// Both bounds are ints, so any value that passes Intero fits and the cast loses nothing.
int Int(std::string_view t, int minimo, int massimo) {
    return static_cast<int>(Intero(t, minimo, massimo));
}

// The count must be exact; the reason names the line and gives both counts.
void Quanti(const std::vector<std::string_view>& v, std::size_t n, const char* cosa) {
    if (v.size() != n)
        throw Errore{std::string(cosa) + ": " + std::to_string(v.size()) + " values instead of " +
                     std::to_string(n)};
}

// Exactly Hi-Lo+1 digits, the k-th (from 0) going to index Lo+k: Bit<1, 10>("0100000000") sets
// only index 2.
template <int Lo, int Hi> Vettore<bool, Lo, Hi> Bit(std::string_view t) {
    Vettore<bool, Lo, Hi> out{};
    if (t.size() != static_cast<std::size_t>(Hi - Lo + 1)) throw Errore{"wrong number of digits"};
    for (int i = Lo; i <= Hi; ++i) {
        const char c = t[static_cast<std::size_t>(i - Lo)];
        if (c != '0' && c != '1') throw Errore{"not a 0/1 digit"};
        out[i] = c == '1';
    }
    return out;
}

::Cella LeggiCella(std::string_view t) {
    // a is the first comma, b the second; with no first comma b stays npos and the cell fails. Any
    // later comma ends up in the colour part, where Intero fails on it.
    const std::size_t a = t.find(',');
    const std::size_t b = a == std::string_view::npos ? a : t.find(',', a + 1);
    if (b == std::string_view::npos) throw Errore{"a cell without its three parts"};
    ::Cella c;
    const std::string_view testo = t.substr(0, a);
    if (testo != "-") {
        // At most two characters, which is enough for any score the sheet can hold (0 to 40).
        if (testo.size() > 2) throw Errore{"a cell's text is too long"};
        c.testo = std::string(testo);
    }
    // The middle part must be exactly "0" or "1".
    c.barrata = Int(t.substr(a + 1, b - a - 1), 0, 1) == 1;
    // Any colour that fits in 24 bits.
    c.colore = static_cast<std::int32_t>(Intero(t.substr(b + 1), 0, 16777215));
    return c;
}

// The seat at place j of a trick led by seat `apre`.
int SeggioAlPosto(int apre, int j) {
    // Counts seats 1..4 round from the leader: with apre 3, places 1 to 4 give seats 3, 4, 1, 2.
    return (apre - 1 + j - 1) % 4 + 1;
}

// The index of the card that takes the trick so far among the first n cards.
int Vincitrice(const Modulo& k, const Vettore<int, 1, 4>& carte, int n) {
    // Starts from the first card; a later card takes over only when it has the same suit and a
    // higher valore, so a card of another suit never wins. Returns an index into Mani, not a seat.
    int migliore = carte[1];
    for (int j = 2; j <= n; ++j) {
        const DatiCarta& c = k.Mani[carte[j]];
        const DatiCarta& v = k.Mani[migliore];
        if (c.seme == v.seme && c.valore > v.valore) migliore = carte[j];
    }
    return migliore;
}

// The last collected trick: four played cards, one from each seat in the order of play,
// taken by `presa`.
std::string ControllaUltima(const Modulo& k, int presa) {
    // UltimaPresa holds indices into Mani, in the order the cards were played.
    Vettore<int, 1, 4> carte{};
    for (int n = 1; n <= 4; ++n) {
        carte[n] = k.UltimaPresa[n];
        if (carte[n] < 1 || carte[n] > 40 || !k.Mani[carte[n]].giocata)
            return "the last trick holds a card not played";
    }
    // The leader is taken to be the seat of the first card, and the other three must follow it
    // round the table.
    const int apre = SeggioDi(carte[1]);
    for (int n = 2; n <= 4; ++n)
        if (SeggioDi(carte[n]) != SeggioAlPosto(apre, n))
            return "the last trick's seats are out of turn";
    if (SeggioDi(Vincitrice(k, carte, 4)) != presa) return "the last trick went to the wrong seat";
    return {};
}

// The hand's order of play: every card played once, four to a trick in the order of the
// seats, each trick led by the taker of the one before and the first by PrimoDiMano; the
// last complete trick is the one collected, and what follows it lies on the table.
std::string ControllaSequenza(const PartitaSalvata& p) {
    const Modulo& k = p.m;
    const int n = k.NumeroGiocate;
    int giocate = 0;
    for (int i = 1; i <= 40; ++i)
        giocate += k.Mani[i].giocata ? 1 : 0;
    // NumeroGiocate must equal the number of cards marked played, so together with the duplicate
    // test below Sequenza holds each played card exactly once.
    if (n != giocate) return "the order of play differs from the cards played";
    // Indexed by Mani position 1..40, hence 41 entries.
    bool visto[41] = {};
    for (int j = 1; j <= n; ++j) {
        const int i = k.Sequenza[j];
        if (i < 1 || i > 40 || !k.Mani[i].giocata || visto[i])
            return "the order of play holds a card twice or one not played";
        visto[i] = true;
    }
    int apre = k.PrimoDiMano;
    // Groups of four from the start; the last group may be short. The leader passes to the taker
    // only after a full trick, so a short group is checked against the current leader.
    for (int inizio = 1; inizio <= n; inizio += 4) {
        Vettore<int, 1, 4> carte{};
        const int quante = std::min(4, n - inizio + 1);
        for (int j = 1; j <= quante; ++j) {
            carte[j] = k.Sequenza[inizio + j - 1];
            if (SeggioDi(carte[j]) != SeggioAlPosto(apre, j))
                return "the order of play is out of turn";
        }
        if (quante == 4) apre = SeggioDi(Vincitrice(k, carte, 4));
    }
    // With n = 6, complete is 1 and resto 2: Sequenza[1..4] must equal UltimaPresa and
    // Sequenza[5..6] must equal CarteInTavola[1..2].
    const int complete = n / 4;
    const int resto = n % 4;
    if (complete > 0) {
        for (int j = 1; j <= 4; ++j)
            if (k.Sequenza[(complete - 1) * 4 + j] != k.UltimaPresa[j])
                return "the order of play ends on another trick than the last";
    }
    const bool aTurno = p.punto == PuntoRipresa::Giocatore;
    // Cards of an unfinished trick lie on the table only when the human is to play (resto is
    // Posizione-1); at the other points the last trick is complete and resto must be 0.
    if (complete != k.PreseFatte || resto != (aTurno ? k.Posizione - 1 : 0))
        return "the order of play and the tricks taken";
    for (int j = 1; j <= resto; ++j)
        if (k.Sequenza[complete * 4 + j] != k.CarteInTavola[j])
            return "the order of play and the cards on the table";
    return {};
}

std::string ControllaFoglio(const PartitaSalvata& p) {
    const Modulo& k = p.m;
    const Foglio& f = k.Tabella;
    // Compared exactly, leading blank included.
    if (f.caption != " Punteggio") return "the score sheet's caption";
    if (k.NumeroMano < 0 || k.NumeroMano > 15) return "NumeroMano out of range";
    Vettore<int, 1, 4> prima{};
    // Rows 0 to 16 for each seat; only rows 1..NumeroMano hold scores.
    for (int r = 0; r <= 16; ++r) {
        for (int s = 1; s <= 4; ++s) {
            const ::Cella& c = f.gioc[s][r];
            const bool scritta = r >= 1 && r <= k.NumeroMano;
            if (!scritta) {
                // Any cell outside the scored rows must be empty and black.
                if (!c.testo.empty() || c.colore != Colore::Nero)
                    return "a cell beyond the scored hands";
                if (r > k.NumeroMano && c.barrata) return "a struck cell beyond the scored hands";
                // Once a hand is scored, row 0 must be struck; rows past the scored ones never
                // are.
                if (r == 0 && k.NumeroMano >= 1 && !c.barrata) return "row 0 not struck";
                continue;
            }
            // Every scored row but the newest is struck: with NumeroMano 3, rows 1 and 2 are
            // struck and row 3 is not.
            if (c.barrata != (r < k.NumeroMano))
                return "strike-through of row " + std::to_string(r);
            int v = 0;
            try {
                // Int rejects text that is not a number, has a leading zero or is above 40.
                v = Int(c.testo, 0, 40);
            } catch (const Errore&) {
                return "a score above 40 or not a number in row " + std::to_string(r);
            }
            // The score written as the sheet writes it.
            if (std::to_string(v) != c.testo) return "a score written oddly";
            // Scores add up row by row, so a column never goes down; prima holds the seat's value
            // from the row before.
            if (v < prima[s]) return "a score going down";
            prima[s] = v;
        }
        if (r >= 1 && r <= k.NumeroMano) {
            // A hand gives 11 points in all, or 11 to each of three seats in a cappotto.
            int somma = 0, undici = 0, zero = 0;
            for (int s = 1; s <= 4; ++s) {
                // The row before was checked as a number in the previous pass, so stoi reads it;
                // row 1 is compared with 0.
                const int d = prima[s] - (r == 1 ? 0 : std::stoi(f.gioc[s][r - 1].testo));
                somma += d;
                undici += d == 11;
                zero += d == 0;
            }
            // For example, a row that adds 2, 4, 2 and 3 passes (sum 11), and so does 0, 11, 11,
            // 11 (sum 33, three 11s and one 0).
            if (somma != 11 && !(somma == 33 && undici == 3 && zero == 1))
                return "the points of hand " + std::to_string(r) + " do not add up";
        }
    }
    // The running scores must equal the newest row, or 0 for every seat when no hand is scored.
    for (int s = 1; s <= 4; ++s)
        if (k.Punti[s] != prima[s]) return "scores differ from the sheet";
    // The leaders' columns are blue.
    if (k.NumeroPrimi < 0 || k.NumeroPrimi > 4) return "NumeroPrimi out of range";
    for (int j = 1; j <= 4; ++j)
        if (k.Primi[j] < 0 || k.Primi[j] > 4) return "Primi out of range";
    // With no hand scored, names must be black and the leaders are not checked further.
    if (k.NumeroMano == 0) {
        for (int s = 1; s <= 4; ++s)
            if (f.coloreNomi[s] != Colore::Nero) return "a coloured name before the first hand";
        return {};
    }
    // Starts above any possible score (at most 40), so the first seat always lowers it.
    int minimo = 50;
    for (int s = 1; s <= 4; ++s)
        minimo = std::min(minimo, k.Punti[s]);
    int n = 0;
    for (int s = 1; s <= 4; ++s) {
        const bool primo = k.Punti[s] == minimo;
        // The lowest score leads, and the leaders must sit in Primi in seat order: scores 5, 3, 3,
        // 9 need NumeroPrimi 2, Primi[1] = 2 and Primi[2] = 3.
        if (primo && (++n > k.NumeroPrimi || k.Primi[n] != s)) return "Primi are not the leaders";
        // A leader's name and every scored cell of its column are blue; all others are black.
        const std::int32_t colore = primo ? Colore::Blu : Colore::Nero;
        if (f.coloreNomi[s] != colore) return "the colour of a name";
        for (int r = 1; r <= k.NumeroMano; ++r)
            if (f.gioc[s][r].colore != colore) return "the colour of a column";
    }
    if (n != k.NumeroPrimi) return "Primi are not the leaders";
    if (p.punto == PuntoRipresa::Tabella) {
        // The newest row is this hand's scoring.
        Vettore<int, 1, 4> atteso{};
        // Each seat but Vincente scores TerziPresi/3 (integer division) and Vincente takes what is
        // left of 11: thirds 7, 12 and 6 for seats 1, 3 and 4 give 2, 4 and 2, so seat 2 scores 3.
        // If those three score 0, each gets 11 and Vincente 0.
        int somma = 0;
        for (int s = 1; s <= 4; ++s) {
            if (s == k.Vincente) continue;
            atteso[s] = k.TerziPresi[s] / 3;
            somma += atteso[s];
        }
        for (int s = 1; s <= 4; ++s) {
            if (somma == 0)
                atteso[s] = s == k.Vincente ? 0 : 11;
            else if (s == k.Vincente)
                atteso[s] = 11 - somma;
            // The row before was already checked as a number, so stoi reads it; for the first hand
            // the earlier score is 0.
            const int prec = k.NumeroMano == 1 ? 0 : std::stoi(f.gioc[s][k.NumeroMano - 1].testo);
            if (k.Punti[s] - prec != atteso[s]) return "the last row is not this hand's score";
        }
    }
    return {};
}

} // namespace

// A table-driven CRC-32 that takes the low bit first; the register starts all ones and is inverted
// at the end. The table is built on the first call and kept in a function-local static.
std::uint32_t Crc32(std::string_view dati) {
    static const auto tavola = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int b = 0; b < 8; ++b)
                c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1U) : c >> 1U;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char ch : dati)
        crc = tavola[(crc ^ static_cast<unsigned char>(ch)) & 0xFFU] ^ (crc >> 8U);
    return crc ^ 0xFFFFFFFFU;
}

// Always eight lowercase hex digits, most significant first, with leading zeros kept: a CRC of
// 0x00AB12CD gives "controllo 00ab12cd\n". The fixed form lets LeggiTestoPartita compare the line
// as text.
std::string RigaControllo(std::string_view corpo) {
    static const char* hex = "0123456789abcdef";
    const std::uint32_t crc = Crc32(corpo);
    std::string out = "controllo ";
    for (int i = 7; i >= 0; --i)
        out += hex[(crc >> (4U * static_cast<unsigned>(i))) & 0xFU];
    return out + "\n";
}

// The lines must come in exactly the order in which LeggiTestoPartita asks for them, and with the
// same counts, so any change here needs the same change there.
std::string ComponiPartita(const PartitaSalvata& p) {
    const Modulo& k = p.m;
    std::string t = std::string(kIntestazione) + "\n";
    t += "versione " + std::to_string(VersionePartita) + "\n";
    t += "punto " + std::to_string(static_cast<int>(p.punto)) + "\n";
    t += "stato " + std::to_string(static_cast<int>(p.stato)) + "\n";
    for (int s = 1; s <= 4; ++s) {
        // Seat s's cards are Mani[BaseDi(s)+1 .. BaseDi(s)+10]; a trailing "*" marks a played
        // card, as in "17*".
        t += "mano" + std::to_string(s);
        for (int i = BaseDi(s) + 1; i <= BaseDi(s) + 10; ++i)
            t += " " + std::to_string(CodiceDi(k.Mani[i])) + (k.Mani[i].giocata ? "*" : "");
        t += "\n";
    }
    t += "distribuzione" + Numeri(k.Distribuzione) + "\n";
    t += "esclusa" + Cifre(k.Esclusa) + "\n";
    t += "presa" +
         Numeri(std::array<int, 6>{k.ChiApre, k.DiTurno, k.Posizione, k.Vincente,
                                   CodiceDi(k.CartaVincente), k.Indice}) +
         "\n";
    t += "tavola" + Numeri(k.CarteInTavola) + "\n";
    t += "ultima" + Numeri(k.UltimaPresa) + "\n";
    // The count comes first and LeggiTestoPartita uses it to decide how many values follow.
    t += "giocate " + std::to_string(k.NumeroGiocate);
    for (int j = 1; j <= k.NumeroGiocate; ++j)
        t += " " + std::to_string(k.Sequenza[j]);
    t += "\n";
    // The thirds on the table, then one value per seat.
    t += "terzi " + std::to_string(k.TerziInTavola) + Numeri(k.TerziPresi) + "\n";
    t += "turno" +
         Numeri(std::array<int, 3>{k.PreseFatte, k.PrimoDiMano, k.ManoDaCompattare ? 1 : 0}) + "\n";
    t += "punti " + std::to_string(k.NumeroMano) + Numeri(k.Punti) + "\n";
    t += "primi " + std::to_string(k.NumeroPrimi) + Numeri(k.Primi) + "\n";
    t += "posti" + Numeri(p.mano.postoDoppio) + "\n";
    t += "sollevate" + Cifre(p.mano.sollevata) + "\n";
    for (int r = 0; r <= 16; ++r) {
        t += "riga" + std::to_string(r);
        for (int s = 1; s <= 4; ++s)
            t += " " + FormaCella(k.Tabella.gioc[s][r]);
        t += "\n";
    }
    t += "nomi" + Numeri(k.Tabella.coloreNomi) + "\n";
    // The generator's state text comes last on the line; the reader takes everything after the
    // flag as that state.
    t += std::string("caso ") + (k.caso.daOrologio ? "1 " : "0 ") + k.caso.Stato() + "\n";
    // The check covers every line before it, the header included.
    return t + RigaControllo(t);
}

// out is replaced only on success; on failure it is left as it was and esito carries the reason.
EsitoPartita LeggiTestoPartita(std::string_view testo, PartitaSalvata& out) {
    EsitoPartita esito;
    const auto fallito = [&esito](std::string perche) {
        esito.riuscito = false;
        esito.dettaglio = std::move(perche);
        return esito;
    };
    if (testo.size() > kMassimo) return fallito("too long");
    // The check line ends the file; everything before it is what it checks.
    if (testo.empty() || testo.back() != '\n') return fallito("the file does not end a line");
    // Searching from size-2 skips the file's final '\n' and finds the end of the line before it.
    // With only one line there is no such newline, the body is empty and reading the header fails.
    const std::size_t ultima = testo.rfind('\n', testo.size() - 2);
    const std::size_t inizioControllo = ultima == std::string_view::npos ? 0 : ultima + 1;
    const std::string_view corpo = testo.substr(0, inizioControllo);
    try {
        Righe righe(corpo);
        if (righe.intera() != kIntestazione) throw Errore{"the first line"};
        const auto versione = righe.prossima("versione");
        Quanti(versione, 1, "versione");
        const long long v = Intero(versione[0], 0, 1'000'000'000);
        // nuovaVersione is set only for a version above VersionePartita; any other unknown version
        // fails without it.
        if (v > VersionePartita) {
            esito.nuovaVersione = true;
            throw Errore{"written by version " + std::to_string(v)};
        }
        if (v != VersionePartita) throw Errore{"unknown version"};
        // The check comes after the version: a later version may check otherwise.
        if (testo.substr(inizioControllo) != RigaControllo(corpo))
            throw Errore{"the check differs"};

        // Parsed into a fresh PartitaSalvata, so a failure partway through leaves out untouched.
        PartitaSalvata p;
        Modulo& k = p.m;
        auto l = righe.prossima("punto");
        Quanti(l, 1, "punto");
        p.punto = static_cast<PuntoRipresa>(Int(l[0], 0, 2));
        l = righe.prossima("stato");
        Quanti(l, 1, "stato");
        p.stato = static_cast<RigaStato>(Int(l[0], 0, 2));
        for (int s = 1; s <= 4; ++s) {
            l = righe.prossima("mano" + std::to_string(s));
            Quanti(l, 10, "a hand");
            for (int j = 0; j < 10; ++j) {
                std::string_view c = l[static_cast<std::size_t>(j)];
                // Values are never empty (Righe rejects them), so back() is always valid.
                const bool giocata = c.back() == '*';
                if (giocata) c.remove_suffix(1);
                DatiCarta carta = CartaDi(Int(c, 0, 39));
                carta.giocata = giocata;
                k.Mani[BaseDi(s) + 1 + j] = carta;
            }
        }
        l = righe.prossima("distribuzione");
        Quanti(l, 40, "distribuzione");
        for (int i = 1; i <= 40; ++i)
            k.Distribuzione[i] =
                static_cast<std::int8_t>(Int(l[static_cast<std::size_t>(i - 1)], 0, 39));
        l = righe.prossima("esclusa");
        Quanti(l, 1, "esclusa");
        // Forty-one digits, indices 1 to 41.
        k.Esclusa = Bit<1, 41>(l[0]);
        l = righe.prossima("presa");
        Quanti(l, 6, "presa");
        k.ChiApre = Int(l[0], 1, 4);
        k.DiTurno = Int(l[1], 1, 4);
        k.Posizione = Int(l[2], 1, 4);
        k.Vincente = Int(l[3], 1, 4);
        k.CartaVincente = CartaDi(Int(l[4], 0, 39));
        k.Indice = Int(l[5], 0, 40);
        l = righe.prossima("tavola");
        Quanti(l, 4, "tavola");
        for (int n = 1; n <= 4; ++n)
            k.CarteInTavola[n] = Int(l[static_cast<std::size_t>(n - 1)], 0, 40);
        l = righe.prossima("ultima");
        Quanti(l, 4, "ultima");
        for (int n = 1; n <= 4; ++n)
            k.UltimaPresa[n] =
                static_cast<std::int16_t>(Int(l[static_cast<std::size_t>(n - 1)], 0, 40));
        l = righe.prossima("giocate");
        if (l.empty()) throw Errore{"giocate: no count"};
        // The count is read first so that the exact length of the line can be checked against it.
        k.NumeroGiocate = Int(l[0], 0, 40);
        Quanti(l, static_cast<std::size_t>(k.NumeroGiocate) + 1, "giocate");
        for (int j = 1; j <= k.NumeroGiocate; ++j)
            k.Sequenza[j] = static_cast<std::int8_t>(Int(l[static_cast<std::size_t>(j)], 1, 40));
        l = righe.prossima("terzi");
        Quanti(l, 5, "terzi");
        k.TerziInTavola = Int(l[0], 0, 32);
        for (int s = 1; s <= 4; ++s)
            k.TerziPresi[s] = Int(l[static_cast<std::size_t>(s)], 0, 32);
        l = righe.prossima("turno");
        Quanti(l, 3, "turno");
        k.PreseFatte = static_cast<std::int16_t>(Int(l[0], 0, 10));
        k.PrimoDiMano = Int(l[1], 1, 4);
        k.ManoDaCompattare = Int(l[2], 0, 1) == 1;
        l = righe.prossima("punti");
        Quanti(l, 5, "punti");
        k.NumeroMano = Int(l[0], 0, 15);
        for (int s = 1; s <= 4; ++s)
            k.Punti[s] = Int(l[static_cast<std::size_t>(s)], 0, 40);
        l = righe.prossima("primi");
        Quanti(l, 5, "primi");
        k.NumeroPrimi = Int(l[0], 0, 4);
        for (int j = 1; j <= 4; ++j)
            k.Primi[j] = Int(l[static_cast<std::size_t>(j)], 0, 4);
        l = righe.prossima("posti");
        Quanti(l, 10, "posti");
        for (int i = 1; i <= 10; ++i)
            p.mano.postoDoppio[i] = Int(l[static_cast<std::size_t>(i - 1)], 2, 30);
        l = righe.prossima("sollevate");
        Quanti(l, 1, "sollevate");
        p.mano.sollevata = Bit<1, 10>(l[0]);
        for (int r = 0; r <= 16; ++r) {
            l = righe.prossima("riga" + std::to_string(r));
            Quanti(l, 4, "a row of the score sheet");
            for (int s = 1; s <= 4; ++s)
                k.Tabella.gioc[s][r] = LeggiCella(l[static_cast<std::size_t>(s - 1)]);
        }
        l = righe.prossima("nomi");
        Quanti(l, 4, "nomi");
        for (int s = 1; s <= 4; ++s)
            k.Tabella.coloreNomi[s] =
                static_cast<std::int32_t>(Intero(l[static_cast<std::size_t>(s - 1)], 0, 16777215));
        l = righe.prossima("caso");
        // The flag and at least one value of the state.
        if (l.size() < 2) throw Errore{"caso: no state"};
        k.caso.daOrologio = Int(l[0], 0, 1) == 1;
        // The values lie one after the other in the text, a blank apart.
        const std::string_view stato(
            l[1].data(), static_cast<std::size_t>(l.back().data() + l.back().size() - l[1].data()));
        if (!k.caso.ImpostaStato(stato)) throw Errore{"caso: not a generator's state"};
        // Nothing may follow the caso line but the check line, which lies outside the body.
        if (!righe.finite()) throw Errore{"lines after caso"};

        // What the file does not carry: derived, or set afresh.
        for (int i = 1; i <= 40; ++i)
            if (!k.Mani[i].giocata) ++k.ContaSemi[k.Mani[i].seme][SeggioDi(i)];
        k.PostoTop10 = 11;
        // Occupato is set at the two points other than the human's turn.
        k.Occupato = p.punto != PuntoRipresa::Giocatore;
        // The parsed values must also agree with one another, not only lie in range.
        const std::string errore = ControllaPartita(p);
        if (!errore.empty()) throw Errore{errore};
        out = std::move(p);
        return esito;
    } catch (const Errore& e) {
        return fallito(e.perche);
    }
}

// Returns an empty string when the game is consistent, otherwise the first problem found. Cards,
// deal and thirds are checked first, then what each resume point needs, then the order of play and
// the score sheet.
std::string ControllaPartita(const PartitaSalvata& p) {
    const Modulo& k = p.m;
    // Indexed by card code 0..39; forty cards with no repeated code make up the whole deck.
    bool visto[40] = {};
    Vettore<int, 1, 4> giocate{};
    int terziGiocati = 0;
    for (int i = 1; i <= 40; ++i) {
        const DatiCarta& c = k.Mani[i];
        // Each card's terzi must be the one TerziDi gives for its valore.
        if (c.seme < 0 || c.seme > 3 || c.valore < 0 || c.valore > 9 ||
            c.terzi != TerziDi(c.valore))
            return "a card out of range";
        if (visto[CodiceDi(c)]) return "a card in two places";
        visto[CodiceDi(c)] = true;
        if (c.giocata) {
            ++giocate[SeggioDi(i)];
            terziGiocati += c.terzi;
        }
    }
    // Seats 2 to 4 keep the dealt order; seat 1's cards were only sorted.
    int dati[40] = {};
    // Seats 2 to 4 (positions 11..40) must match Distribuzione place by place; for seat 1 each of
    // its ten codes must appear exactly once anywhere in Distribuzione.
    for (int i = 1; i <= 40; ++i) {
        const int d = k.Distribuzione[i];
        if (d < 0 || d > 39) return "the deal out of range";
        if (i > 10 && d != CodiceDi(k.Mani[i])) return "the deal differs from the hands";
        ++dati[d];
    }
    for (int i = 1; i <= 10; ++i)
        if (dati[CodiceDi(k.Mani[i])] != 1) return "the deal differs from seat 1's hand";

    int terzi = k.TerziInTavola;
    for (int s = 1; s <= 4; ++s)
        terzi += k.TerziPresi[s];
    // The thirds on the table plus those taken must equal the thirds of all played cards.
    if (terzi != terziGiocati) return "thirds taken differ from the cards played";
    if (k.FinePartita || k.HaiVinto) return "a game that is over";
    if (k.PreseFatte < 0 || k.PreseFatte > 10) return "PreseFatte out of range";
    for (int i = 1; i <= 10; ++i) {
        if (p.mano.postoDoppio[i] < 2 || p.mano.postoDoppio[i] > 30)
            return "a hand card off its slots";
        // A card may be lifted only while the human is to play, and only if it is still in the
        // hand.
        if (p.mano.sollevata[i] && (k.Mani[i].giocata || p.punto != PuntoRipresa::Giocatore))
            return "a lifted card that is not in the hand";
    }
    if (std::count(p.mano.sollevata.begin(), p.mano.sollevata.end(), true) > 1)
        return "more than one lifted card";
    // The status line may be non-empty only at the human's turn.
    if (p.punto != PuntoRipresa::Giocatore && p.stato != RigaStato::Vuota) return "the status line";

    switch (p.punto) {
    case PuntoRipresa::Giocatore: {
        if (k.PreseFatte > 9) return "the human's turn after the tenth trick";
        // The human's place in the trick follows from the leader: ChiApre 1 gives place 1, 2 gives
        // 4, 3 gives 3, and 4 gives 2, which agrees with SeggioAlPosto.
        if (k.DiTurno != 1 || k.Posizione != (5 - k.ChiApre) % 4 + 1)
            return "the human's turn at the wrong place";
        if (k.Occupato || k.CartaRifiutata != 0 || k.PresaDaRaccogliere) return "a busy table";
        int terziInTavola = 0;
        Vettore<int, 1, 4> atteso;
        // Every seat has played one card per trick made, plus one for each seat that has already
        // played to this trick.
        atteso.fill(k.PreseFatte);
        for (int j = 1; j < k.Posizione; ++j) {
            const int idx = k.CarteInTavola[j];
            if (idx < 1 || idx > 40 || !k.Mani[idx].giocata)
                return "a card on the table not played";
            if (SeggioDi(idx) != SeggioAlPosto(k.ChiApre, j))
                return "a card on the table out of turn";
            ++atteso[SeggioDi(idx)];
            terziInTavola += k.Mani[idx].terzi;
        }
        for (int s = 1; s <= 4; ++s)
            if (giocate[s] != atteso[s]) return "a hand of the wrong size";
        if (terziInTavola != k.TerziInTavola) return "the thirds on the table";
        // With cards down, CartaVincente and Vincente must name the best card so far; with none
        // down, no suit has been led, so a must-follow message cannot stand.
        if (k.Posizione > 1) {
            const int v = Vincitrice(k, k.CarteInTavola, k.Posizione - 1);
            if (CodiceDi(k.CartaVincente) != CodiceDi(k.Mani[v]) || k.Vincente != SeggioDi(v))
                return "the card taking the trick";
        } else if (p.stato == RigaStato::RispondiSeme) {
            return "a must-follow message with no suit led";
        }
        // The first trick is led by PrimoDiMano; each later one by the taker of the last, so
        // ChiApre is checked as that taker.
        if (k.PreseFatte == 0 && k.ChiApre != k.PrimoDiMano) return "the first trick's leader";
        if (k.PreseFatte > 0) {
            const std::string e = ControllaUltima(k, k.ChiApre);
            if (!e.empty()) return e;
        }
        break;
    }
    case PuntoRipresa::Computer:
    case PuntoRipresa::Tabella: {
        // Computer needs at least one trick made, Tabella all ten.
        if (p.punto == PuntoRipresa::Computer ? k.PreseFatte < 1 : k.PreseFatte != 10)
            return "PreseFatte at this point";
        for (int s = 1; s <= 4; ++s)
            if (giocate[s] != k.PreseFatte) return "a hand of the wrong size";
        if (k.TerziInTavola != 0) return "thirds left on the table";
        if (k.ChiApre != k.Vincente || k.DiTurno != k.Vincente) return "the next leader";
        // At these points CarteInTavola still holds the trick just collected.
        for (int n = 1; n <= 4; ++n)
            if (k.CarteInTavola[n] != k.UltimaPresa[n]) return "the trick collected differs";
        const std::string e = ControllaUltima(k, k.Vincente);
        if (!e.empty()) return e;
        if (p.punto == PuntoRipresa::Tabella && k.NumeroMano < 1)
            return "a score sheet with no hand";
        break;
    }
    }
    // Run after the checks above, on values already known to be in range.
    const std::string sequenza = ControllaSequenza(p);
    if (!sequenza.empty()) return sequenza;
    return ControllaFoglio(p);
}

std::string ScriviPartita(const fs::path& percorso, const PartitaSalvata& p) {
    return SostituisciFile(percorso, ComponiPartita(p));
}

// Reads in 4 KB blocks and stops once more than kMassimo bytes are in, enough for
// LeggiTestoPartita to reject the file as too long without reading all of it. A directory is never
// opened, so it fails as "cannot open".
EsitoPartita LeggiPartita(const fs::path& percorso, PartitaSalvata& p) {
    std::error_code ec;
    std::ifstream in;
    if (!fs::is_directory(percorso, ec)) in.open(percorso, std::ios::binary);
    if (!in.is_open()) return {false, false, "cannot open " + percorso.string()};
    std::string testo;
    char blocco[4096];
    while (in && testo.size() <= kMassimo) {
        in.read(blocco, sizeof blocco);
        testo.append(blocco, static_cast<std::size_t>(in.gcount()));
    }
    // Only a hard read error fails here; the end of the file also stops the loop and is normal.
    if (in.bad()) return {false, false, "cannot read " + percorso.string()};
    return LeggiTestoPartita(testo, p);
}

// Moves the file aside under the same name plus ".bak"; if the rename fails, the file is deleted
// instead.
void AccantonaPartita(const fs::path& percorso) {
    std::error_code ec;
    fs::path bak = percorso;
    bak += ".bak";
    fs::rename(percorso, bak, ec);
    // Whatever happens, the file must not be offered again.
    if (ec) fs::remove(percorso, ec);
}

// Errors go into ec and are ignored, so a missing file is not an error.
void CancellaPartita(const fs::path& percorso) {
    std::error_code ec;
    fs::remove(percorso, ec);
}
