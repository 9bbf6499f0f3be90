// SPDX-License-Identifier: MIT
#include "filesettings.h"

#include "cp1252.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <vector>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define SCANSAPUNTI_POSIX 1
#endif

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kIntestazione = "[Scansapunti'95]";
constexpr std::string_view kTitolo = "Scansapunti '95";
constexpr int kRighe = 32;

// ---------------------------------------------------------------------------------------
// The 32 lines, declared once. Each line, or run of lines of the same shape, lists its
// fields with their type and with how a value is taken from and put into Impostazioni.
// `indice` is the slot, the row or the seat that the line stands for.

enum class Tipo {
    Testo,
    Intero,   // whole number in [minimo, massimo]
    Booleano, // "True" / "False" or a whole number
    Segnale,  // a sound flag: 32-bit whole number, or "True" / "False" as -1 / 0
    Vinte,    // games won: the number the field begins with, sign and fraction dropped
};

struct Valore {
    std::string testo;
    std::int64_t numero = 0;
};

using Prendi = Valore (*)(const Impostazioni&, int indice);
using Metti = void (*)(Impostazioni&, int indice, const Valore&);

struct Campo {
    Tipo tipo;
    std::int64_t minimo;
    std::int64_t massimo;
    Prendi prendi;
    Metti metti;
};

struct Riga {
    int prima;
    int ultima;
    int primoIndice; // indice of line `prima`
    bool aCampi;     // fields separated by commas; otherwise the whole line is one value
    std::vector<Campo> campi;
};

Valore Numero(std::int64_t n) {
    return {{}, n};
}

Campo Testo(Prendi p, Metti m) {
    return {Tipo::Testo, 0, 0, p, m};
}
Campo Intero(std::int64_t minimo, std::int64_t massimo, Prendi p, Metti m) {
    return {Tipo::Intero, minimo, massimo, p, m};
}

template <int Seggio> Campo VinteDi() {
    return {Tipo::Vinte, 0, 0,
            [](const Impostazioni& s, int) { return Numero(s.PartiteVinte[Seggio]); },
            [](Impostazioni& s, int, const Valore& v) {
                s.PartiteVinte[Seggio] = static_cast<std::uint32_t>(v.numero);
            }};
}

// clang-format off
const std::vector<Riga>& Righe() {
    using I = const Impostazioni&;
    using V = const Valore&;
    static const std::vector<Riga> righe = {
        {2, 5, 1, false, {
            Testo([](I s, int i) { return Valore{s.Nome[i]}; },
                  [](Impostazioni& s, int i, V v) { s.Nome[i] = v.testo; })}},
        {6, 6, 0, false, {
            Intero(1, 13, [](I s, int) { return Numero(s.velocita); },
                   [](Impostazioni& s, int, V v) { s.velocita = static_cast<int>(v.numero); })}},
        {7, 7, 0, false, {
            Intero(1, 13, [](I s, int) { return Numero(s.pausa); },
                   [](Impostazioni& s, int, V v) { s.pausa = static_cast<int>(v.numero); })}},
        // Option buttons: choosing one clears the others; clearing the chosen one leaves none.
        {8, 10, 1, false, {
            {Tipo::Booleano, 0, 0, [](I s, int i) { return Numero(s.carte[i]); },
             [](Impostazioni& s, int i, V v) {
                 if (v.numero != 0) s.carte.fill(false);
                 s.carte[i] = v.numero != 0;
             }}}},
        {11, 11, 0, false, {
            Intero(0, 1, [](I s, int) { return Numero(s.raggruppa); },
                   [](Impostazioni& s, int, V v) { s.raggruppa = static_cast<int>(v.numero); })}},
        // The two value orders exclude each other, as when the user ticks them: a file with
        // both at 1 ends with only val_dec ticked.
        {12, 12, 0, false, {
            Intero(0, 1, [](I s, int) { return Numero(s.val_cre); },
                   [](Impostazioni& s, int, V v) {
                       s.val_cre = static_cast<int>(v.numero);
                       if (s.val_cre != 0 && s.val_dec != 0) s.val_dec = 0;
                   })}},
        {13, 13, 0, false, {
            Intero(0, 1, [](I s, int) { return Numero(s.val_dec); },
                   [](Impostazioni& s, int, V v) {
                       s.val_dec = static_cast<int>(v.numero);
                       if (s.val_cre != 0 && s.val_dec != 0) s.val_cre = 0;
                   })}},
        // The sliders only set their values; the swatch is always the colour they compose.
        {14, 14, 0, true, {
            // Any 32-bit number is kept and written back as it was; the table paints the colour
            // of its three low bytes.
            Intero(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                   [](I s, int) { return Numero(s.ColoreTavolo); },
                   [](Impostazioni& s, int, V v) { s.ColoreTavolo = static_cast<std::int32_t>(v.numero); }),
            Intero(0, 255, [](I s, int) { return Numero(s.red); },
                   [](Impostazioni& s, int, V v) { s.red = static_cast<int>(v.numero); }),
            Intero(0, 255, [](I s, int) { return Numero(s.green); },
                   [](Impostazioni& s, int, V v) { s.green = static_cast<int>(v.numero); }),
            Intero(0, 255, [](I s, int) { return Numero(s.blue); },
                   [](Impostazioni& s, int, V v) { s.blue = static_cast<int>(v.numero); })}},
        // No check that the folder or the file exists: a missing file only stays silent.
        {15, 21, 0, true, {
            {Tipo::Segnale, 0, 0, [](I s, int k) { return Numero(s.SuonoAttivo[k]); },
             [](Impostazioni& s, int k, V v) { s.SuonoAttivo[k] = static_cast<std::int32_t>(v.numero); }},
            Testo([](I s, int k) { return Valore{s.FileSuoni[1][k]}; },
                  [](Impostazioni& s, int k, V v) { s.FileSuoni[1][k] = v.testo; }),
            Testo([](I s, int k) { return Valore{s.FileSuoni[2][k]}; },
                  [](Impostazioni& s, int k, V v) { s.FileSuoni[2][k] = v.testo; })}},
        {22, 31, 1, true, {
            Testo([](I s, int i) { return Valore{s.Top10[i].nome}; },
                  [](Impostazioni& s, int i, V v) { s.Top10[i].nome = v.testo; }),
            Testo([](I s, int i) { return Valore{s.Top10[i].punteggio}; },
                  [](Impostazioni& s, int i, V v) { s.Top10[i].punteggio = v.testo; }),
            Testo([](I s, int i) { return Valore{s.Top10[i].puntialtri}; },
                  [](Impostazioni& s, int i, V v) { s.Top10[i].puntialtri = v.testo; })}},
        {32, 32, 1, true, {VinteDi<1>(), VinteDi<2>(), VinteDi<3>(), VinteDi<4>()}},
    };
    return righe;
}
// clang-format on

// ---------------------------------------------------------------------------------------
// Conversions of a field's text.

bool Bianco(char c) {
    return c == ' ' || c == '\t';
}

std::string_view SenzaBianchi(std::string_view t) {
    while (!t.empty() && Bianco(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && Bianco(t.back()))
        t.remove_suffix(1);
    return t;
}

bool UgualeSenzaMaiuscole(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// An optional sign and decimal digits, blanks around them allowed.
std::optional<std::int64_t> InteroDa(std::string_view t) {
    t = SenzaBianchi(t);
    bool negativo = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negativo = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t n = 0;
    const auto [fine, errore] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (errore != std::errc{} || fine != t.data() + t.size()) return std::nullopt;
    constexpr auto kMassimo = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (n > kMassimo) return std::nullopt;
    const auto valore = static_cast<std::int64_t>(n);
    return negativo ? -valore : valore;
}

// A decimal number as a deck-style line may hold it ("0.0", "1.5", "-2", "1e3"): an optional
// sign, digits with an optional "." and fraction, an optional exponent, blanks around. Only
// whether it is zero matters: true when any digit before the exponent is not 0.
std::optional<bool> DecimaleNonNullo(std::string_view t) {
    t = SenzaBianchi(t);
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) t.remove_prefix(1);
    std::size_t i = 0;
    int cifre = 0;
    bool nonNullo = false;
    bool punto = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            ++cifre;
            nonNullo = nonNullo || c != '0';
        } else if (c == '.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    if (cifre == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        const std::size_t inizio = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        if (i == inizio) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    return nonNullo;
}

std::optional<std::int64_t> ParolaBooleana(std::string_view t) {
    t = SenzaBianchi(t);
    if (UgualeSenzaMaiuscole(t, "True")) return -1;
    if (UgualeSenzaMaiuscole(t, "False")) return 0;
    return std::nullopt;
}

// The number a field of line 32 begins with: blanks anywhere are ignored, "." is the decimal
// point whatever the language, an exponent may follow, and reading stops at the first
// character that cannot continue the number. No number at all counts as 0. The sign and the
// fraction go, since a count of games is a whole number and never negative; a number beyond
// the largest count, 4294967295, is kept as that count.
std::uint32_t VinteDa(std::string_view t) {
    std::string s;
    for (char c : t)
        if (!Bianco(c)) s += c;
    const auto cifra = [&s](std::size_t i) {
        return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) != 0;
    };
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t inizio = i;
    while (cifra(i))
        ++i;
    std::string intera = s.substr(inizio, i - inizio);
    std::string decimali;
    if (i < s.size() && s[i] == '.') {
        const std::size_t dopoPunto = ++i;
        while (cifra(i))
            ++i;
        decimali = s.substr(dopoPunto, i - dopoPunto);
    }
    if (intera.empty() && decimali.empty()) return 0;
    std::int64_t esponente = 0;
    if (i < s.size() && std::string_view("eEdD").find(s[i]) != std::string_view::npos) {
        std::size_t j = i + 1;
        const bool negativo = j < s.size() && s[j] == '-';
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        for (; cifra(j); ++j)
            esponente = std::min<std::int64_t>(esponente * 10 + (s[j] - '0'), 1'000'000'000);
        if (negativo) esponente = -esponente;
    }
    // The value lies in [10^(grandezza-1), 10^grandezza); judging by that first keeps huge and
    // tiny exponents away from the conversion.
    intera.erase(0, std::min(intera.find_first_not_of('0'), intera.size()));
    std::int64_t grandezza = 0;
    if (!intera.empty()) {
        grandezza = static_cast<std::int64_t>(intera.size()) + esponente;
    } else {
        const std::size_t zeri = std::min(decimali.find_first_not_of('0'), decimali.size());
        if (zeri == decimali.size()) return 0;
        grandezza = esponente - static_cast<std::int64_t>(zeri);
    }
    constexpr std::uint32_t kMassimo = std::numeric_limits<std::uint32_t>::max();
    if (grandezza <= 0) return 0;
    if (grandezza > 10) return kMassimo;
    const std::string numero =
        (intera.empty() ? "0" : intera) + "." + decimali + "e" + std::to_string(esponente);
    double valore = 0;
    std::from_chars(numero.data(), numero.data() + numero.size(), valore);
    valore = std::trunc(valore);
    if (valore >= static_cast<double>(kMassimo)) return kMassimo;
    return static_cast<std::uint32_t>(valore);
}

// Converts a field for its type; nullopt with a reason when it does not convert.
std::optional<Valore> Converti(const Campo& c, const std::string& testo, std::string& perche) {
    switch (c.tipo) {
    case Tipo::Testo:
        return Valore{testo};
    case Tipo::Intero: {
        const auto n = InteroDa(testo);
        if (!n) {
            perche = "not a whole number";
            return std::nullopt;
        }
        if (*n < c.minimo || *n > c.massimo) {
            perche = "outside " + std::to_string(c.minimo) + ".." + std::to_string(c.massimo);
            return std::nullopt;
        }
        return Numero(*n);
    }
    case Tipo::Booleano: {
        auto n = ParolaBooleana(testo);
        if (!n) {
            if (const auto d = DecimaleNonNullo(testo)) n = *d ? -1 : 0;
        }
        if (!n) {
            perche = "neither True, False nor a number";
            return std::nullopt;
        }
        return Numero(*n != 0 ? -1 : 0);
    }
    case Tipo::Segnale: {
        auto n = ParolaBooleana(testo);
        if (!n) n = InteroDa(testo);
        if (!n || *n < std::numeric_limits<std::int32_t>::min() ||
            *n > std::numeric_limits<std::int32_t>::max()) {
            perche = "not a 32-bit whole number";
            return std::nullopt;
        }
        return Numero(*n);
    }
    case Tipo::Vinte:
        return Numero(VinteDa(testo));
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------
// Splitting and joining the fields of a comma line.

struct CampoLetto {
    std::string testo;
    bool citato = false; // it stood between double quotes
};

// A field runs to the next comma; blanks at its start are skipped. A field that is well
// quoted ("...", inner quotes doubled, only blanks after the closing quote) gives the text
// between the quotes; any other field is taken as it stands.
std::vector<CampoLetto> DividiCampi(std::string_view riga) {
    std::vector<CampoLetto> campi;
    std::size_t pos = 0;
    for (;;) {
        while (pos < riga.size() && Bianco(riga[pos]))
            ++pos;
        std::optional<std::string> citato;
        if (pos < riga.size() && riga[pos] == '"') {
            std::string testo;
            std::size_t j = pos + 1;
            bool chiuso = false;
            while (j < riga.size()) {
                if (riga[j] == '"') {
                    if (j + 1 < riga.size() && riga[j + 1] == '"') {
                        testo += '"';
                        j += 2;
                        continue;
                    }
                    chiuso = true;
                    ++j;
                    break;
                }
                testo += riga[j++];
            }
            while (chiuso && j < riga.size() && Bianco(riga[j]))
                ++j;
            if (chiuso && (j == riga.size() || riga[j] == ',')) {
                citato = std::move(testo);
                pos = j;
            }
        }
        if (citato) {
            campi.push_back({std::move(*citato), true});
        } else {
            const std::size_t virgola = std::min(riga.find(',', pos), riga.size());
            campi.push_back({std::string(riga.substr(pos, virgola - pos)), false});
            pos = virgola;
        }
        if (pos >= riga.size()) return campi;
        ++pos; // the comma
    }
}

// A line break inside a value would split its line in two.
std::string SenzaACapo(std::string t) {
    std::replace(t.begin(), t.end(), '\r', ' ');
    std::replace(t.begin(), t.end(), '\n', ' ');
    return t;
}

// The mark that opens a quoted field written in UTF-8: the three bytes of the UTF-8 byte
// order mark, which as Windows-1252 text read "ï»¿".
constexpr std::string_view kSegnoUtf8 = "\xEF\xBB\xBF";

std::string TraVirgolette(std::string_view t) {
    std::string out = "\"";
    for (char c : t) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

// A text field of a comma line, as the file's bytes. Bare when bare it reads back whole;
// quoted when it holds a comma or begins with a double quote or a blank. A text that
// Windows-1252 cannot hold (a folder named in Cyrillic, Greek, Chinese...) is written quoted
// in UTF-8 behind kSegnoUtf8, and so is a quoted text that itself begins with those three
// characters, so that it is not taken for the mark.
std::string CampoDiTesto(const std::string& t) {
    if (isWellFormedUtf8(t) && !isCp1252Representable(t))
        return TraVirgolette(std::string(kSegnoUtf8) + t);
    const std::string byte = utf8ToCp1252(t);
    const bool serve = byte.find(',') != std::string::npos ||
                       (!byte.empty() && (byte.front() == '"' || Bianco(byte.front())));
    if (!serve) return byte;
    if (byte.starts_with(kSegnoUtf8)) return TraVirgolette(std::string(kSegnoUtf8) + t);
    return TraVirgolette(byte);
}

// A quoted text field that opens with kSegnoUtf8 and is well-formed UTF-8 after it holds
// that text; any other field is Windows-1252 text, already turned into UTF-8.
std::string TestoLetto(const CampoLetto& campo) {
    if (!campo.citato) return campo.testo;
    const std::string byte = utf8ToCp1252(campo.testo);
    if (!byte.starts_with(kSegnoUtf8)) return campo.testo;
    const std::string_view utf8 = std::string_view(byte).substr(kSegnoUtf8.size());
    return isWellFormedUtf8(utf8) ? std::string(utf8) : campo.testo;
}

// A field as the file's bytes.
std::string FormaCampo(const Campo& c, const Valore& v, bool aCampi) {
    switch (c.tipo) {
    case Tipo::Testo: {
        std::string t = SenzaACapo(v.testo);
        return aCampi ? CampoDiTesto(t) : utf8ToCp1252(t);
    }
    case Tipo::Booleano:
        return v.numero != 0 ? "True" : "False";
    case Tipo::Intero:
    case Tipo::Segnale:
    case Tipo::Vinte:
        return std::to_string(v.numero);
    }
    return {};
}

// ---------------------------------------------------------------------------------------

// The lines of the file's bytes, each without its LF and the CR before it.
class Lettore {
  public:
    explicit Lettore(std::string_view testo) : testo_(testo) {}
    std::optional<std::string_view> prossima() {
        if (pos_ >= testo_.size()) return std::nullopt;
        const std::size_t fine = std::min(testo_.find('\n', pos_), testo_.size());
        std::string_view riga = testo_.substr(pos_, fine - pos_);
        pos_ = fine + 1;
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        return riga;
    }

  private:
    std::string_view testo_;
    std::size_t pos_ = 0;
};

Messaggio MessaggioDi(std::string_view problemi, std::string_view nomeFile) {
    return {"Problemi di " + std::string(problemi) + " del file \"" + std::string(nomeFile) + "\"",
            std::string(kTitolo), Icona::Avviso};
}

EsitoFile ErroreLettura(int riga, int campo, std::string dettaglio, std::string_view nomeFile) {
    EsitoFile e;
    e.stato = EsitoFile::Stato::Fallito;
    e.riga = riga;
    e.campo = campo;
    e.dettaglio = std::move(dettaglio);
    e.messaggio = MessaggioDi("lettura", nomeFile);
    return e;
}

EsitoFile ErroreScrittura(std::string dettaglio, std::string_view nomeFile) {
    EsitoFile e;
    e.stato = EsitoFile::Stato::Fallito;
    e.dettaglio = std::move(dettaglio);
    e.messaggio = MessaggioDi("scrittura", nomeFile);
    return e;
}

EsitoFile LeggiRighe(Lettore& righe, Impostazioni& imp, std::string_view nomeFile) {
    for (const Riga& r : Righe()) {
        for (int n = r.prima; n <= r.ultima; ++n) {
            const int indice = r.primoIndice + (n - r.prima);
            const auto grezza = righe.prossima();
            if (!grezza) return ErroreLettura(n, 0, "the file ends before this line", nomeFile);
            std::string riga = cp1252ToUtf8(*grezza);
            std::vector<CampoLetto> campi =
                r.aCampi ? DividiCampi(riga) : std::vector<CampoLetto>{{std::move(riga)}};
            for (std::size_t f = 0; f < r.campi.size(); ++f) {
                const int numeroCampo = r.aCampi ? static_cast<int>(f) + 1 : 0;
                if (f >= campi.size())
                    return ErroreLettura(n, numeroCampo, "the line ends before this field",
                                         nomeFile);
                const std::string testo = r.campi[f].tipo == Tipo::Testo
                                              ? TestoLetto(campi[f])
                                              : std::move(campi[f].testo);
                std::string perche;
                const auto valore = Converti(r.campi[f], testo, perche);
                if (!valore)
                    return ErroreLettura(n, numeroCampo, "\"" + testo + "\": " + perche,
                                         nomeFile);
                r.campi[f].metti(imp, indice, *valore);
            }
        }
    }
    return {};
}

#ifdef SCANSAPUNTI_POSIX
std::string ErroreDi(const std::string& cosa) {
    return cosa + ": " + std::strerror(errno);
}

bool ScriviTutto(int fd, std::string_view dati) {
    while (!dati.empty()) {
        const ssize_t scritti = ::write(fd, dati.data(), dati.size());
        if (scritti < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        dati.remove_prefix(static_cast<std::size_t>(scritti));
    }
    return true;
}
#endif

} // namespace

std::string SostituisciFile(const fs::path& percorso, std::string_view dati) {
    std::error_code ec;
    fs::path bersaglio = percorso;
    // A link to the settings keeps being a link: the file it points at is replaced.
    if (fs::is_symlink(percorso, ec)) {
        const fs::path reale = fs::weakly_canonical(percorso, ec);
        if (!ec) bersaglio = reale;
    }
    if (fs::is_directory(bersaglio, ec)) return bersaglio.string() + " is a folder";
    fs::path cartella = bersaglio.parent_path();
    if (cartella.empty()) cartella = ".";

#ifdef SCANSAPUNTI_POSIX
    // A read-only file stays as it is: replacing it through its folder would overrule the
    // user who protected it.
    struct stat info {};
    const bool esiste = ::stat(bersaglio.c_str(), &info) == 0;
    if (esiste && ::access(bersaglio.c_str(), W_OK) != 0) return ErroreDi(bersaglio.string());

    fs::path provvisorio;
    int fd = -1;
    for (int tentativo = 0; tentativo < 100 && fd < 0; ++tentativo) {
        provvisorio = cartella / ("." + bersaglio.filename().string() + "." +
                                  std::to_string(::getpid()) + "-" + std::to_string(tentativo));
        fd = ::open(provvisorio.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return ErroreDi("cannot create a file in " + cartella.string());

    std::string errore;
    if (esiste) ::fchmod(fd, info.st_mode & 07777); // keep the old file's permissions
    if (!ScriviTutto(fd, dati))
        errore = ErroreDi("writing " + provvisorio.string());
    else if (::fsync(fd) != 0)
        errore = ErroreDi("syncing " + provvisorio.string());
    if (::close(fd) != 0 && errore.empty()) errore = ErroreDi("closing " + provvisorio.string());
    if (errore.empty() && ::rename(provvisorio.c_str(), bersaglio.c_str()) != 0)
        errore = ErroreDi("replacing " + bersaglio.string());
    if (!errore.empty()) {
        ::unlink(provvisorio.c_str());
        return errore;
    }
    // The rename itself reaches the disk with the folder.
    const int fdCartella = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdCartella >= 0) {
        ::fsync(fdCartella);
        ::close(fdCartella);
    }
    return {};
#else
    const fs::path provvisorio = cartella / ("." + bersaglio.filename().string() + ".nuovo");
    {
        std::ofstream out(provvisorio, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot create " + provvisorio.string();
        out.write(dati.data(), static_cast<std::streamsize>(dati.size()));
        out.close();
        if (!out) {
            fs::remove(provvisorio, ec);
            return "cannot write " + provvisorio.string();
        }
    }
    fs::rename(provvisorio, bersaglio, ec);
    if (ec) {
        fs::remove(provvisorio, ec);
        return "cannot replace " + bersaglio.string();
    }
    return {};
#endif
}

Impostazioni ImpostazioniIniziali(const std::string& cartellaProgramma) {
    Impostazioni imp;
    for (int k = 0; k <= 6; ++k)
        imp.FileSuoni[1][k] = cartellaProgramma;
    return imp;
}

std::string FileSuonoPredefinito(int k) {
    return "s_" + std::to_string(k) + "__.wav";
}

std::int32_t ColoreComposto(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

EsitoFile LeggiTesto(std::string_view contenuto, Impostazioni& imp, std::string_view nomeFile) {
    Lettore righe(contenuto);
    const auto prima = righe.prossima();
    if (!prima) return ErroreLettura(1, 0, "the file is empty", nomeFile);
    if (*prima != kIntestazione) {
        EsitoFile e;
        e.stato = EsitoFile::Stato::Ignorato;
        e.riga = 1;
        e.dettaglio = "the first line is not " + std::string(kIntestazione);
        return e;
    }
    EsitoFile esito = LeggiRighe(righe, imp, nomeFile);
    // The table needs a deck to draw; the program itself never writes a file without one.
    if (std::none_of(imp.carte.begin(), imp.carte.end(), [](bool b) { return b; }))
        imp.carte[1] = true;
    return esito;
}

std::string ComponiTesto(const Impostazioni& imp) {
    std::string testo(kIntestazione);
    testo += "\r\n";
    for (const Riga& r : Righe()) {
        for (int n = r.prima; n <= r.ultima; ++n) {
            const int indice = r.primoIndice + (n - r.prima);
            std::string riga;
            for (std::size_t f = 0; f < r.campi.size(); ++f) {
                if (f > 0) riga += ',';
                riga += FormaCampo(r.campi[f], r.campi[f].prendi(imp, indice), r.aCampi);
            }
            testo += riga;
            testo += "\r\n";
        }
    }
    return testo;
}

EsitoFile LeggiFile(const fs::path& percorso, Impostazioni& imp) {
    const std::string nomeFile = percorso.filename().string();
    std::error_code ec;
    std::ifstream in;
    if (!fs::is_directory(percorso, ec)) in.open(percorso, std::ios::binary);
    if (!in.is_open()) return ErroreLettura(0, 0, "cannot open " + percorso.string(), nomeFile);
    // Anything after line 32 is ignored, so there is no need to read a long file to its end.
    // Only the new block's line ends are counted: counting the whole text again after every
    // block made a long file without line ends (one full of zero bytes) take minutes.
    std::string contenuto;
    char blocco[4096];
    std::ptrdiff_t righe = 0;
    while (righe < kRighe) {
        in.read(blocco, sizeof blocco);
        const auto letti = static_cast<std::size_t>(in.gcount());
        righe += std::count(blocco, blocco + letti, '\n');
        contenuto.append(blocco, letti);
        if (in.bad()) return ErroreLettura(0, 0, "cannot read " + percorso.string(), nomeFile);
        if (!in) break;
    }
    return LeggiTesto(contenuto, imp, nomeFile);
}

EsitoFile ScriviFile(const fs::path& percorso, const Impostazioni& imp) {
    const std::string errore = SostituisciFile(percorso, ComponiTesto(imp));
    if (!errore.empty()) return ErroreScrittura(errore, percorso.filename().string());
    return {};
}
