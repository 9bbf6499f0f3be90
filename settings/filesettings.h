// SPDX-License-Identifier: MIT
// The settings file "scansapunti.ini": the values it carries, `LeggiFile` and `ScriviFile`.
// Standard C++ only; the options window applies what is read through its own controls.
//
// The file is 32 lines of Windows-1252 text ended by CR LF:
//   1      [Scansapunti'95]
//   2..5   Nome1..Nome4, each the whole line
//   6, 7   velocita, pausa (1..13)
//   8..10  carte(1..3), "True" or "False"
//   11..13 raggruppa, val_cre, val_dec (0 or 1)
//   14     table colour,red,green,blue
//   15..21 sound slot k = line - 15: SuonoAttivo,folder,file
//   22..31 top-ten row i = line - 21: nome,punteggio,puntialtri
//   32     PartiteVinte 1..4
//
// Reading applies each value as soon as it is read, with the reactions of its control:
// choosing one deck style clears the other two and setting the chosen one to false leaves
// none; ticking val_cre clears val_dec and the other way round. The first failure stops the
// reading: what was read before it stays, the failing value and all later ones keep what
// the caller had put in (the defaults). A first line that is not exactly the section line
// makes the whole file be ignored, without a message.
//
// Choices made here, where the format left room:
// - A folder, file name or top-ten text that holds a comma, or begins with a double quote or
//   a blank (blanks at the start of a field are skipped when reading), is written between
//   double quotes, with each inner quote doubled. Every other field is written bare, so a
//   file without such characters is exactly the standard form. The reader unquotes a field only
//   when it is well formed (opening quote, closing quote, then only blanks up to the comma
//   or the end of the line); anything else is read bare, as earlier versions wrote it.
// - A folder, file name or top-ten text holding a character that Windows-1252 cannot hold
//   (a folder named in Cyrillic, Greek or Chinese) is written quoted as well, as the three
//   bytes EF BB BF (the UTF-8 byte order mark, "ï»¿" in Windows-1252) followed by the text
//   in UTF-8. Only such fields take this form, and a quoted field that opens with those
//   bytes and is well-formed UTF-8 after them reads back as that text. A quoted text that
//   itself begins with "ï»¿" is written the same way, so that it reads back whole.
// - A file that leaves no deck style chosen gives "Piacentine", the default.
// - Lines may end with LF alone as well as CR LF, and the last line may lack its ending. The
//   writer always writes CR LF.
// - A comma line with fewer fields than its format stops the reading at the first missing
//   field; fields beyond the format are ignored.
// - A whole number is an optional sign and decimal digits, with blanks around it allowed;
//   "7.0", "&H7" or "1e1" do not convert. Check boxes take 0 or 1. The table colour is any
//   32-bit number: it is kept and written back as read, and the table paints the colour of
//   its three low bytes (red, green, blue), so a value that is not a colour, such as a
//   Windows system colour, is no read error. A sound flag is any 32-bit number, and also
//   reads the words "True" and "False" as -1 and 0. Lines 8 to 10 read "True" and "False"
//   in any case of letters, or a decimal number ("0", "0.0" false; "-1", "1.5" true).
// - Games won are kept as whole numbers: the number that begins a field of line 32 ("."
//   decimal point, optional exponent, blanks ignored) loses its sign and its fraction, and
//   a number beyond 4294967295 is kept as 4294967295, the largest count; the count is
//   written back as that whole number and stops there when more games are won.
// - A line break inside a value would break the 32 lines, so the writer writes it as a
//   blank. In a name line, a character that Windows-1252 cannot hold is written as "?"
//   (the name boxes refuse such characters, so only a program fault could bring one).
// - Writing never truncates the old file first: the lines go to a new file in the same
//   folder, which replaces the old one only once it is complete and on disk. On failure
//   the old file stays byte for byte. An existing file that we may not write is a write
//   failure too, and is left alone.
#pragma once

#include "vettore.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// A row of the top ten in `Statistiche`: the captions of nome(i), punteggio(i), puntialtri(i).
struct RigaTop10 {
    std::string nome;
    std::string punteggio = "40";
    std::string puntialtri = "41-41-41";
    friend bool operator==(const RigaTop10&, const RigaTop10&) = default;
};

// Everything the file carries, named after the control or variable that holds it in the
// game, with the values those hold before any file is read. Texts are UTF-8.
struct Impostazioni {
    // Nome[1] is the human: written from the options window, read into the name entry.
    Vettore<std::string, 1, 4> Nome{{"mio nome", "Ottavio", "Beppe", "Carmela"}};
    int velocita = 7;
    int pausa = 7;
    Vettore<bool, 1, 3> carte{{true, false, false}}; // Piacentine, Napoletane, Siciliane
    int raggruppa = 1;
    int val_cre = 0;
    int val_dec = 1;
    // The colour the table shows, which need not be the one the sliders compose.
    std::int32_t ColoreTavolo = 32768;
    int red = 0;
    int green = 128;
    int blue = 0;
    // 0 off, any other value on; the row of slot k is ticked when SuonoAttivo[k] != 0.
    Vettore<std::int32_t, 0, 6> SuonoAttivo{{-1, -1, -1, -1, -1, -1, -1}};
    // FileSuoni[1][k] the folder, FileSuoni[2][k] the file name of slot k. The folders are
    // the program's folder, which only ImpostazioniIniziali knows.
    Vettore<Vettore<std::string, 0, 6>, 1, 2> FileSuoni{{
        Vettore<std::string, 0, 6>{},
        Vettore<std::string, 0, 6>{{"s_0__.wav", "s_1__.wav", "s_2__.wav", "s_3__.wav", "s_4__.wav",
                                    "s_5__.wav", "s_6__.wav"}},
    }};
    Vettore<RigaTop10, 1, 10> Top10{{{
        {"Beppe"},
        {"Carmela"},
        {"Carmela"},
        {"Ottavio"},
        {"Beppe"},
        {"Beppe"},
        {"Carmela"},
        {"Ottavio"},
        {"Beppe"},
        {"Ottavio"},
    }}};
    Vettore<std::uint32_t, 1, 4> PartiteVinte{};

    friend bool operator==(const Impostazioni&, const Impostazioni&) = default;
};

// The values in force when there is no file, the sound folders being cartellaProgramma.
Impostazioni ImpostazioniIniziali(const std::string& cartellaProgramma);

// "s_" + k + "__.wav".
std::string FileSuonoPredefinito(int k);

// red + 256 * green + 65536 * blue: the colour of the swatch `custom`.
std::int32_t ColoreComposto(int red, int green, int blue);

enum class Icona { Avviso }; // the exclamation mark

// A message box with a single OK button.
struct Messaggio {
    std::string testo;
    std::string titolo;
    Icona icona = Icona::Avviso;
    friend bool operator==(const Messaggio&, const Messaggio&) = default;
};

struct EsitoFile {
    enum class Stato {
        Riuscito,
        Ignorato, // reading only: the first line was not the section line
        Fallito,
    };
    Stato stato = Stato::Riuscito;
    // Reading: the line at which it stopped (0 when the file could not be opened). Writing: 0.
    int riga = 0;
    // Reading: the field of a comma line at which it stopped, from 1; otherwise 0.
    int campo = 0;
    std::string dettaglio; // what went wrong, for a developer; never shown to the user
    Messaggio messaggio;   // what the user is shown when stato is Fallito

    bool fallito() const { return stato == Stato::Fallito; }
};

// Reads the file at `percorso` into `imp`, value by value (see above).
EsitoFile LeggiFile(const std::filesystem::path& percorso, Impostazioni& imp);

// Writes the 32 lines, replacing the file at `percorso` only when they are all on disk.
EsitoFile ScriviFile(const std::filesystem::path& percorso, const Impostazioni& imp);

// The same two on the file's bytes. nomeFile is the name that the read-error message quotes.
EsitoFile LeggiTesto(std::string_view contenuto, Impostazioni& imp,
                     std::string_view nomeFile = "scansapunti.ini");
std::string ComponiTesto(const Impostazioni& imp);

// Puts `dati` in place of the file at `percorso` through a new file in the same folder,
// synced before the rename, so that the old file is either left whole or replaced whole.
// Returns what failed, or "".
std::string SostituisciFile(const std::filesystem::path& percorso, std::string_view dati);
