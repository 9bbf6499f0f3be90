// SPDX-License-Identifier: MIT
// The settings file: its exact bytes, what a read keeps when it stops, the field rules, a
// write that fails without touching the old file, and the Windows-1252 conversion.
#include "cp1252.h"
#include "filesettings.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kCartella = "/opt/scansapunti";

// What the first write of a fresh install holds, byte for byte.
const std::string kFilePredefinito = "[Scansapunti'95]\r\n"
                                     "mio nome\r\n"
                                     "Ottavio\r\n"
                                     "Beppe\r\n"
                                     "Carmela\r\n"
                                     "7\r\n"
                                     "7\r\n"
                                     "True\r\n"
                                     "False\r\n"
                                     "False\r\n"
                                     "1\r\n"
                                     "0\r\n"
                                     "1\r\n"
                                     "32768,0,128,0\r\n"
                                     "-1,/opt/scansapunti,s_0__.wav\r\n"
                                     "-1,/opt/scansapunti,s_1__.wav\r\n"
                                     "-1,/opt/scansapunti,s_2__.wav\r\n"
                                     "-1,/opt/scansapunti,s_3__.wav\r\n"
                                     "-1,/opt/scansapunti,s_4__.wav\r\n"
                                     "-1,/opt/scansapunti,s_5__.wav\r\n"
                                     "-1,/opt/scansapunti,s_6__.wav\r\n"
                                     "Beppe,40,41-41-41\r\n"
                                     "Carmela,40,41-41-41\r\n"
                                     "Carmela,40,41-41-41\r\n"
                                     "Ottavio,40,41-41-41\r\n"
                                     "Beppe,40,41-41-41\r\n"
                                     "Beppe,40,41-41-41\r\n"
                                     "Carmela,40,41-41-41\r\n"
                                     "Ottavio,40,41-41-41\r\n"
                                     "Beppe,40,41-41-41\r\n"
                                     "Ottavio,40,41-41-41\r\n"
                                     "0,0,0,0\r\n";

// A failed read and a failed write each report one of these two messages, which the tests compare
// whole, title and icon included.
const Messaggio kErroreLettura{"Problemi di lettura del file \"scansapunti.ini\"",
                               "Scansapunti '95", Icona::Avviso};
const Messaggio kErroreScrittura{"Problemi di scrittura del file \"scansapunti.ini\"",
                                 "Scansapunti '95", Icona::Avviso};

// Defaults for kCartella: the starting point of every read in these tests and the expected result
// when a read keeps nothing.
Impostazioni Iniziali() {
    return ImpostazioniIniziali(kCartella);
}

// Every value away from its default, with awkward texts where a field allows them.
Impostazioni Diverse() {
    // Starts from the defaults and then changes the fields below, so a read that skipped one of
    // them would leave a default and fail the comparison.
    Impostazioni d = Iniziali();
    // A comma, spaces at both ends and quotation marks test quoting; the accented letters are in
    // Windows-1252 and reach the file as single bytes.
    d.Nome = {{"Niccolò", "Rossi, M.", " Anna ", "\"Zoë\""}};
    d.velocita = 13;
    d.pausa = 1;
    d.carte = {{false, false, true}};
    d.raggruppa = 0;
    d.val_cre = 1;
    d.val_dec = 0;
    d.ColoreTavolo = 255;
    d.red = 10;
    d.green = 20;
    d.blue = 30;
    for (int k = 0; k <= 6; ++k) {
        // Even sounds get flag 0 and odd ones -1, so both values appear in the file.
        d.SuonoAttivo[k] = k % 2 == 0 ? 0 : -1;
        d.FileSuoni[1][k] = "/home/gioco/suoni " + std::to_string(k);
        d.FileSuoni[2][k] = "effetto" + std::to_string(k) + ".wav";
    }
    // A flag that is neither 0 nor -1 must also come back as written.
    d.SuonoAttivo[3] = 5;
    // Folder and file texts with a comma, quotation marks, a leading space and an empty value
    // cover each quoting case.
    d.FileSuoni[1][1] = "C:\\Suoni, vecchi";
    d.FileSuoni[2][2] = "\"citato\".wav";
    d.FileSuoni[1][4] = " spazio davanti";
    d.FileSuoni[2][5] = "a\"b.wav";
    d.FileSuoni[1][6] = "";
    for (int i = 1; i <= 10; ++i)
        d.Top10[i] = {"Gioc" + std::to_string(i), std::to_string(10 + i),
                      "41-" + std::to_string(i) + "-44"};
    // A comma in a top-ten name forces quoting on a line whose fields are split at commas.
    d.Top10[3].nome = "Zoë, €";
    // 4294967295 is the largest 32-bit count, so writing and reading it must not wrap.
    d.PartiteVinte = {{3, 0, 4294967295u, 17}};
    return d;
}

// Splits on CRLF only: text after the last CRLF is dropped and a bare LF stays inside its line, so
// "a", CRLF, "b" gives just {"a"}.
std::vector<std::string> RigheDi(const std::string& testo) {
    std::vector<std::string> righe;
    std::size_t pos = 0;
    for (std::size_t fine; (fine = testo.find("\r\n", pos)) != std::string::npos; pos = fine + 2)
        righe.push_back(testo.substr(pos, fine - pos));
    return righe;
}

std::string Unisci(const std::vector<std::string>& righe, std::size_t quante = 32,
                   const std::string& fine = "\r\n") {
    std::string testo;
    for (std::size_t i = 0; i < quante && i < righe.size(); ++i)
        testo += righe[i] + fine;
    return testo;
}

// The default file with line n (from 1) replaced.
std::string ConRiga(int n, const std::string& riga) {
    auto righe = RigheDi(kFilePredefinito);
    // at() throws for n outside 1 to 32, the line count of the default file.
    righe.at(static_cast<std::size_t>(n - 1)) = riga;
    return Unisci(righe);
}

std::string Contenuto(const fs::path& p) {
    // Binary mode keeps CR bytes unchanged; a file that cannot be opened reads as an empty string.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Metti(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

std::set<std::string> Elenco(const fs::path& cartella) {
    // Full paths of everything under the folder, recursively; comparing listings before and after
    // a write shows whether any extra file was left.
    std::set<std::string> nomi;
    for (const auto& e : fs::recursive_directory_iterator(cartella))
        nomi.insert(e.path().string());
    return nomi;
}

// Each test gets its own new folder under the system temp directory, so no test sees another's
// files.
class FileImpostazioni : public ::testing::Test {
  protected:
    fs::path cartella;
    fs::path ini;

    void SetUp() override {
        std::string modello = (fs::temp_directory_path() / "scansapunti-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in the buffer itself, so modello then names the created
        // folder.
        ASSERT_NE(::mkdtemp(modello.data()), nullptr);
        cartella = modello;
        ini = cartella / "scansapunti.ini";
    }
    // Some tests take write permission away; giving the owner full rights back first lets
    // remove_all delete everything, and the error_code overloads keep cleanup from throwing.
    void TearDown() override {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(cartella, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(cartella, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(cartella, ec);
    }
};

// ---------------------------------------------------------------------------------------
// Writing

TEST_F(FileImpostazioni, FirstWriteOfTheInitialValuesIsTheStandardFile) {
    const EsitoFile esito = ScriviFile(ini, Iniziali());
    EXPECT_EQ(esito.stato, EsitoFile::Stato::Riuscito) << esito.dettaglio;
    EXPECT_EQ(Contenuto(ini), kFilePredefinito);
    // Whatever file a write uses on the way must be gone afterwards, leaving only the ini file.
    EXPECT_EQ(Elenco(cartella), std::set<std::string>{ini.string()}) << "no file left behind";
}

TEST_F(FileImpostazioni, WriteReadWriteKeepsEveryValueAndEveryByte) {
    const Impostazioni d = Diverse();
    ASSERT_FALSE(ScriviFile(ini, d).fallito());
    const std::string prima = Contenuto(ini);

    // Reading into the defaults means every changed value of d must have come from the file.
    Impostazioni letto = Iniziali();
    const EsitoFile esito = LeggiFile(ini, letto);
    EXPECT_EQ(esito.stato, EsitoFile::Stato::Riuscito) << esito.dettaglio;
    EXPECT_EQ(letto, d);

    ASSERT_FALSE(ScriviFile(ini, letto).fallito());
    // Writing the values read gives the same bytes, so a read loses nothing the writer put in.
    EXPECT_EQ(Contenuto(ini), prima);

    // One byte per character in Windows-1252, as earlier versions wrote.
    const auto righe = RigheDi(prima);
    ASSERT_EQ(righe.size(), 32u);
    EXPECT_EQ(righe[1], "Niccol\xF2");
    EXPECT_EQ(righe[23], "\"Zo\xEB, \x80\",13,41-3-44");
}

TEST_F(FileImpostazioni, TextFieldsAreQuotedOnlyWhenBareTheyWouldNotReadBack) {
    struct Caso {
        std::string cartella, riga15;
    };
    // Per these cases, a folder is quoted when it contains a comma or starts with a space or a
    // quotation mark; a quotation mark elsewhere, a trailing space or an empty text stays bare.
    // Inside quotes each quotation mark is doubled.
    const Caso casi[] = {
        {"/suoni", "-1,/suoni,s_0__.wav"}, {"", "-1,,s_0__.wav"},
        {"a\"b", "-1,a\"b,s_0__.wav"},     {"a, b", "-1,\"a, b\",s_0__.wav"},
        {"\"x", "-1,\"\"\"x\",s_0__.wav"}, {" x", "-1,\" x\",s_0__.wav"},
        {"x ", "-1,x ,s_0__.wav"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cartella);
        Impostazioni imp = Iniziali();
        imp.FileSuoni[1][0] = c.cartella;
        const std::string testo = ComponiTesto(imp);
        EXPECT_EQ(RigheDi(testo).at(14), c.riga15);
        Impostazioni letto = Iniziali();
        ASSERT_FALSE(LeggiTesto(testo, letto).fallito());
        EXPECT_EQ(letto.FileSuoni[1][0], c.cartella);
    }
}

// A sound folder named in a script that Windows-1252 lacks (a localised Downloads folder)
// must come back whole, while every field the code page can hold keeps its usual form.
TEST_F(FileImpostazioni, TextsWindows1252CannotHoldReadBackWholeAfterAWrite) {
    struct Caso {
        std::string testo, campo; // the text and its field in the file, as bytes
    };
    // A text the code page cannot hold is written as a quoted field that opens with the three-byte
    // mark and then carries UTF-8, inner quotation marks doubled. A text it can hold, even one
    // whose bytes look like the mark, goes as code-page bytes. Once such a text needs quoting, as
    // with the comma, it takes the marked form too, since quoted bytes that open with the mark and
    // continue as valid UTF-8 would read back as other text.
    const Caso casi[] = {
        {"/home/ира/Загрузки", "\"\xEF\xBB\xBF/home/ира/Загрузки\""},
        {"Λήψεις, \"νέα\"", "\"\xEF\xBB\xBFΛήψεις, \"\"νέα\"\"\""},
        {"下载", "\"\xEF\xBB\xBF下载\""},
        // Texts the code page holds keep the usual form, even those that look like the mark.
        {"Città", "Citt\xE0"},
        {"ï»¿x", "\xEF\xBB\xBFx"},
        {"ï»¿a,b", "\"\xEF\xBB\xBFï»¿a,b\""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        Impostazioni imp = Iniziali();
        // Every sound folder, one sound file and one top-ten name carry the text, so the rule is
        // checked on more than one kind of field.
        for (int k = 0; k <= 6; ++k) imp.FileSuoni[1][k] = c.testo;
        imp.FileSuoni[2][3] = c.testo;
        imp.Top10[2].nome = c.testo;
        ASSERT_FALSE(ScriviFile(ini, imp).fallito());
        const std::string scritto = Contenuto(ini);
        EXPECT_EQ(RigheDi(scritto).at(14), "-1," + c.campo + ",s_0__.wav");

        Impostazioni letto = Iniziali();
        ASSERT_EQ(LeggiFile(ini, letto).stato, EsitoFile::Stato::Riuscito);
        // The read must give back every value, and writing them again must give the same bytes.
        EXPECT_EQ(letto, imp);
        ASSERT_FALSE(ScriviFile(ini, letto).fallito());
        EXPECT_EQ(Contenuto(ini), scritto);
    }
    // A quoted field that opens with the mark but is not UTF-8 after it is ordinary text.
    Impostazioni letto = Iniziali();
    // Here the mark is followed by a byte that is not valid UTF-8, so the field is read as
    // code-page text and the mark bytes become ordinary characters.
    ASSERT_FALSE(LeggiTesto(ConRiga(15, "-1,\"\xEF\xBB\xBF\xE0\",x.wav"), letto).fallito());
    EXPECT_EQ(letto.FileSuoni[1][0], "ï»¿à");
}

TEST_F(FileImpostazioni, WhatTheFileCannotHoldIsReplacedAndTheLinesStay32) {
    Impostazioni imp = Iniziali();
    imp.Nome[1] = "a\nb";
    imp.FileSuoni[1][0] = "c\r\nd";
    imp.Top10[1].nome = "日本";
    imp.Nome[2] = "Łukasz";
    imp.FileSuoni[2][1] = "\xFF" "bad";
    // Line breaks inside a value become spaces, one per CR or LF byte. A malformed byte becomes
    // '?', and so does a character outside the code page on a name line. A top-ten name outside it
    // survives in the marked form.
    const std::string testo = ComponiTesto(imp);
    EXPECT_EQ(RigheDi(testo).size(), 32u);
    // Exactly 32 LF bytes in the whole text: no value adds a line of its own.
    EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), 32);

    Impostazioni letto = Iniziali();
    ASSERT_EQ(LeggiTesto(testo, letto).stato, EsitoFile::Stato::Riuscito);
    EXPECT_EQ(letto.Nome[1], "a b");
    EXPECT_EQ(letto.FileSuoni[1][0], "c  d");
    EXPECT_EQ(letto.Top10[1].nome, "日本");
    EXPECT_EQ(letto.Nome[2], "?ukasz");
    EXPECT_EQ(letto.FileSuoni[2][1], "?bad");
}

TEST_F(FileImpostazioni, WriteReplacesTheOldFileKeepingItsPermissionsAndLinks) {
    Metti(ini, "vecchio");
    fs::permissions(ini, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_FALSE(ScriviFile(ini, Iniziali()).fallito());
    EXPECT_EQ(Contenuto(ini), kFilePredefinito);
    // The old file's mode, group read included, must survive the replacement.
    EXPECT_EQ(fs::status(ini).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    const fs::path vero = cartella / "vero.ini";
    fs::rename(ini, vero);
    // The ini path becomes a link to vero.ini; the write must land in the target and leave the
    // link in place.
    fs::create_symlink(vero, ini);
    ASSERT_FALSE(ScriviFile(ini, Diverse()).fallito());
    EXPECT_TRUE(fs::is_symlink(ini));
    EXPECT_EQ(Contenuto(vero), ComponiTesto(Diverse()));
    // Only the link and its target remain afterwards.
    EXPECT_EQ(Elenco(cartella), (std::set<std::string>{ini.string(), vero.string()}));
}

// Each way of failing leaves the folder exactly as it was: the old file, if any, byte for
// byte, and no half-written file beside it.
TEST_F(FileImpostazioni, FailedWriteLeavesEverythingAsItWas) {
    struct Caso {
        const char* nome;
        fs::path percorso;
    };
    Metti(cartella / "file", "un file qualsiasi");
    // scansapunti.ini is made a folder holding a file; the write must fail rather than remove it,
    // and the file inside shows its contents stayed.
    fs::create_directory(cartella / "scansapunti.ini");
    Metti(cartella / "scansapunti.ini" / "dentro", "x");
    const Caso casi[] = {
        {"missing folder", cartella / "manca" / "scansapunti.ini"},
        {"folder is a file", cartella / "file" / "scansapunti.ini"},
        {"the path is a folder", cartella / "scansapunti.ini"},
    };
    // Listing taken once, before any case; each failed write must leave it unchanged.
    const auto elenco = Elenco(cartella);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const EsitoFile esito = ScriviFile(c.percorso, Iniziali());
        EXPECT_TRUE(esito.fallito());
        EXPECT_EQ(esito.messaggio, kErroreScrittura);
        // dettaglio carries the cause, beside the fixed message.
        EXPECT_FALSE(esito.dettaglio.empty());
        EXPECT_EQ(Elenco(cartella), elenco);
        EXPECT_EQ(Contenuto(cartella / "file"), "un file qualsiasi");
        EXPECT_EQ(Contenuto(cartella / "scansapunti.ini" / "dentro"), "x");
    }
}

// A disk that fills up halfway: the file size limit stops the write even for root.
TEST_F(FileImpostazioni, DiskFullHalfwayLeavesTheOldFile) {
    Metti(ini, kFilePredefinito);
    rlimit prima{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &prima), 0);
    rlimit piccolo = prima;
    // 100 bytes is well below the size of the file being written.
    piccolo.rlim_cur = 100;
    // Past the limit the process would get SIGXFSZ; ignoring it turns the overflow into a failing
    // write that ScriviFile sees.
    const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &piccolo), 0);
    const EsitoFile esito = ScriviFile(ini, Diverse());
    ::setrlimit(RLIMIT_FSIZE, &prima);
    std::signal(SIGXFSZ, segnale);

    EXPECT_TRUE(esito.fallito());
    EXPECT_EQ(esito.messaggio, kErroreScrittura);
    EXPECT_EQ(Contenuto(ini), kFilePredefinito);
    // The old file keeps its bytes and no partial file stays beside it.
    EXPECT_EQ(Elenco(cartella), std::set<std::string>{ini.string()});
}

TEST_F(FileImpostazioni, ReadOnlyFileOrFolderIsLeftAlone) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes through read-only permissions";
    struct Caso {
        const char* nome;
        fs::path bloccato;
    };
    // Either the file or its folder loses all write bits; in both cases the write must fail and
    // change nothing.
    for (const auto& c : {Caso{"read-only file", ini}, Caso{"read-only folder", cartella}}) {
        SCOPED_TRACE(c.nome);
        // The file is rewritten each time, so both cases start from the default bytes.
        Metti(ini, kFilePredefinito);
        const auto permessi = fs::status(c.bloccato).permissions();
        fs::permissions(c.bloccato,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        const EsitoFile esito = ScriviFile(ini, Diverse());
        // Permissions come back before the checks, so the next case and TearDown can write.
        fs::permissions(c.bloccato, permessi);
        EXPECT_TRUE(esito.fallito());
        EXPECT_EQ(esito.messaggio, kErroreScrittura);
        EXPECT_EQ(Contenuto(ini), kFilePredefinito);
        EXPECT_EQ(Elenco(cartella), std::set<std::string>{ini.string()});
    }
}

// ---------------------------------------------------------------------------------------
// Reading: where it stops and what it keeps

TEST_F(FileImpostazioni, FirstLineNotExactlyTheSectionIgnoresTheFileSilently) {
    const std::string prime[] = {"[Scansapunti'95] ",
                                 " [Scansapunti'95]",
                                 "[scansapunti'95]",
                                 "[Scansapunti'96]",
                                 "\xEF\xBB\xBF[Scansapunti'95]",
                                 ""};
    for (const auto& prima : prime) {
        SCOPED_TRACE(prima);
        auto righe = RigheDi(ComponiTesto(Diverse()));
        righe[0] = prima;
        Metti(ini, Unisci(righe));
        Impostazioni imp = Iniziali();
        const EsitoFile esito = LeggiFile(ini, imp);
        EXPECT_EQ(esito.stato, EsitoFile::Stato::Ignorato);
        EXPECT_FALSE(esito.fallito());
        EXPECT_EQ(imp, Iniziali());
    }
}

TEST_F(FileImpostazioni, FileEndingAfterLine20KeepsLines2To20) {
    const Impostazioni d = Diverse();
    Metti(ini, Unisci(RigheDi(ComponiTesto(d)), 20));
    Impostazioni imp = Iniziali();
    const EsitoFile esito = LeggiFile(ini, imp);

    EXPECT_TRUE(esito.fallito());
    // riga is the line where reading stopped, counted from 1.
    EXPECT_EQ(esito.riga, 21);
    EXPECT_EQ(esito.messaggio, kErroreLettura);
    Impostazioni atteso = d;
    atteso.SuonoAttivo[6] = -1;
    atteso.FileSuoni[1][6] = kCartella;
    atteso.FileSuoni[2][6] = "s_6__.wav";
    atteso.Top10 = Iniziali().Top10;
    atteso.PartiteVinte = {};
    EXPECT_EQ(imp, atteso);
}

TEST_F(FileImpostazioni, SpeedOutOfRangeKeepsOnlyTheNames) {
    const Impostazioni d = Diverse();
    auto righe = RigheDi(ComponiTesto(d));
    righe[5] = "20";
    Metti(ini, Unisci(righe));
    Impostazioni imp = Iniziali();
    const EsitoFile esito = LeggiFile(ini, imp);

    EXPECT_TRUE(esito.fallito());
    EXPECT_EQ(esito.riga, 6);
    EXPECT_EQ(esito.messaggio, kErroreLettura);
    Impostazioni atteso = Iniziali();
    atteso.Nome = d.Nome;
    EXPECT_EQ(imp, atteso);
}

// Very long lines are read through in one pass. The line ends were once counted over the
// whole text again after every 4 KB block read, so a zero-filled file (what a crash can
// leave behind) or a name pasted many times over kept the game from starting for minutes.
TEST_F(FileImpostazioni, VeryLongLinesAreReadWhole) {
    // 16 MiB, on one line.
    constexpr std::size_t kLunga = std::size_t{16} << 20;
    {
        SCOPED_TRACE("zero bytes: one endless first line, so the file is ignored");
        // With no line end at all the first line never equals the section line, so the whole file
        // is ignored.
        Metti(ini, std::string(kLunga, '\0'));
        Impostazioni imp = Iniziali();
        const EsitoFile esito = LeggiFile(ini, imp);
        EXPECT_EQ(esito.stato, EsitoFile::Stato::Ignorato);
        EXPECT_EQ(imp, Iniziali());
    }
    {
        SCOPED_TRACE("a long name, then the other 30 lines");
        const Impostazioni d = Diverse();
        auto righe = RigheDi(ComponiTesto(d));
        righe[1] = std::string(kLunga, 'x');
        Metti(ini, Unisci(righe));
        Impostazioni imp = Iniziali();
        const EsitoFile esito = LeggiFile(ini, imp);
        EXPECT_EQ(esito.stato, EsitoFile::Stato::Riuscito) << esito.dettaglio;
        Impostazioni atteso = d;
        atteso.Nome[1] = righe[1];
        // EXPECT_TRUE reports only the outcome, not the two 16 MiB values.
        EXPECT_TRUE(imp == atteso);
    }
}

TEST_F(FileImpostazioni, FileThatCannotBeOpenedIsAReadError) {
    Impostazioni imp = Iniziali();
    // No file exists yet in the new folder; riga 0 means no line was reached.
    const EsitoFile esito = LeggiFile(ini, imp);
    EXPECT_TRUE(esito.fallito());
    EXPECT_EQ(esito.riga, 0);
    EXPECT_EQ(esito.messaggio, kErroreLettura);
    EXPECT_EQ(imp, Iniziali());
}

TEST(LetturaImpostazioni, ValuesThatDoNotConvertOrFitStopTheReading) {
    struct Caso {
        int riga;
        std::string testo;
        int campo;
    };
    const Caso casi[] = {
        {6, "0", 0},
        {6, "14", 0},
        {6, "7x", 0},
        {6, "", 0},
        {6, "7.0", 0},
        {7, "99999999999999999999999", 0},
        {8, "Vero", 0},
        {8, "", 0},
        {11, "2", 0},
        {12, "-1", 0},
        {13, "x", 0},
        {14, "32768,0,128", 4},
        {14, "2147483648,0,128,0", 1},
        {14, "-2147483649,0,128,0", 1},
        {14, "8.5,0,128,0", 1},
        {14, "32768,256,128,0", 2},
        {14, "32768,0,128,-1", 4},
        {15, "abc,/x,y.wav", 1},
        {15, "2147483648,/x,y.wav", 1},
        {15, "-1,/x", 3},
        {22, "Beppe,40", 3},
        {32, "1,2,3", 4},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE("line " + std::to_string(c.riga) + ": " + c.testo);
        Impostazioni imp = Iniziali();
        const EsitoFile esito = LeggiTesto(ConRiga(c.riga, c.testo), imp);
        EXPECT_TRUE(esito.fallito());
        EXPECT_EQ(esito.riga, c.riga);
        EXPECT_EQ(esito.campo, c.campo);
        EXPECT_EQ(esito.messaggio, kErroreLettura);
    }
    Impostazioni imp = Iniziali();
    const EsitoFile vuoto = LeggiTesto("", imp);
    EXPECT_TRUE(vuoto.fallito());
    EXPECT_EQ(vuoto.riga, 1);
}

TEST(LetturaImpostazioni, ACommaLineKeepsTheFieldsBeforeTheFailingOne) {
    Impostazioni imp = Iniziali();
    // Fields 1 and 2 are stored before field 3 fails and field 4 is never reached, so green and
    // blue keep their defaults 128 and 0.
    const EsitoFile esito = LeggiTesto(ConRiga(14, "255,10,xx,0"), imp);
    EXPECT_EQ(esito.riga, 14);
    EXPECT_EQ(esito.campo, 3);
    EXPECT_EQ(imp.ColoreTavolo, 255);
    EXPECT_EQ(imp.red, 10);
    EXPECT_EQ(imp.green, 128);
    EXPECT_EQ(imp.blue, 0);
    // With red 10, green 128 and blue 0 the packed colour is 10 + 128 × 256 = 32778.
    EXPECT_EQ(ColoreComposto(imp.red, imp.green, imp.blue), 10 + 128 * 256);
}

TEST(LetturaImpostazioni, GamesWonTakeTheNumberEachFieldBeginsWith) {
    struct Caso {
        std::string riga32;
        std::uint32_t a, b, c, d;
    };
    // Each field keeps the number it starts with, as these cases trace: "-3" gives 3, " 1 2" gives
    // 12, "2.9" gives 2. Both e and d act as exponents, so "1e3" gives 1000 and "1d2" gives 100,
    // and "0x10" stops at 0. Empty or non-numeric fields give 0, a fifth field is ignored, and
    // anything above 4294967295 stays at that value.
    const Caso casi[] = {
        {"-3,5x,,abc", 3, 5, 0, 0},
        {" 1 2,2.9,1e3,-.5", 12, 2, 1000, 0},
        {"4294967295,0.5e1,5e,+7", 4294967295u, 5, 5, 7},
        {"1e-400,0x10,1d2,--3", 0, 0, 100, 0},
        {"1,2,3,4,5", 1, 2, 3, 4},
        // Beyond the largest count: kept as that count, not a read error.
        {"5000000000,-4294967296.5,1e10,1e400", 4294967295u, 4294967295u, 4294967295u,
         4294967295u},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga32);
        Impostazioni imp = Iniziali();
        const EsitoFile esito = LeggiTesto(ConRiga(32, c.riga32), imp);
        EXPECT_EQ(esito.stato, EsitoFile::Stato::Riuscito) << esito.dettaglio;
        EXPECT_EQ(imp.PartiteVinte, (Vettore<std::uint32_t, 1, 4>{{c.a, c.b, c.c, c.d}}));
    }
}

// Field 1 of line 14 is any 32-bit number, colour or not (a Windows system colour is
// 0x80000000 and up); it goes back to the file as it came.
TEST(LetturaImpostazioni, TableColourIsAny32BitNumberKeptAsRead) {
    // 16777216 is beyond 24 bits and the negative value fits only as a signed 32-bit number; each
    // line must be written back unchanged.
    for (const std::string riga : {"-2147483633,0,128,0", "2147483647,0,128,0", "16777216,0,128,0"}) {
        SCOPED_TRACE(riga);
        Impostazioni imp = Iniziali();
        ASSERT_EQ(LeggiTesto(ConRiga(14, riga), imp).stato, EsitoFile::Stato::Riuscito);
        EXPECT_EQ(ComponiTesto(imp), ConRiga(14, riga));
    }
}

TEST(LetturaImpostazioni, DeckStyleLinesActLikeOptionButtons) {
    struct Caso {
        std::string l8, l9, l10;
        int scelto;
        bool fallito;
    };
    // Each line is read as a boolean: True or False in any case, with spaces around, or a number,
    // nonzero meaning true. A later true clears the earlier ones, so True, False, True picks 3.
    // With none true, style 1 is chosen. A malformed number stops the read, leaving style 1.
    const Caso casi[] = {
        {"False", "True", "False", 2, false},
        {"True", "True", "False", 2, false},
        {"True", "False", "True", 3, false},
        {"0", "-1", "0", 2, false},
        {"0.0", "1.5", "-.0", 2, false},
        {"1e3", " 0.00 ", "0E5", 1, false},
        {"False", "False", "2.", 3, false},
        {"False", "False", "1..5", 1, true},
        {"False", "False", "1e", 1, true},
        {"False", "False", ".", 1, true},
        {"false", " TRUE ", "FALSE", 2, false},
        {"False", "False", "False", 1, false}, // none chosen: the default style
        {"False", "False", "rotto", 1, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.l8 + "," + c.l9 + "," + c.l10);
        auto righe = RigheDi(kFilePredefinito);
        righe[7] = c.l8, righe[8] = c.l9, righe[9] = c.l10;
        Impostazioni imp = Iniziali();
        // Starting from style 2 shows the reader sets all three flags itself.
        imp.carte = {{false, true, false}};
        EXPECT_EQ(LeggiTesto(Unisci(righe), imp).fallito(), c.fallito);
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(imp.carte[s], s == c.scelto) << s;
    }
}

TEST(LetturaImpostazioni, ValueOrdersExcludeEachOtherAsTheyAreRead) {
    struct Caso {
        std::string l11, l12, l13;
        int raggruppa, cre, dec;
        bool fallito;
    };
    // A 1 in val_cre or val_dec clears the other, so the later line wins: 1 and 1 give cre 0 and
    // dec 1. raggruppa is independent of both.
    const Caso casi[] = {
        {"1", "1", "1", 1, 0, 1, false},
        {"0", "1", "0", 0, 1, 0, false},
        {"1", "0", "0", 1, 0, 0, false},
        {"0", "0", "1", 0, 0, 1, false},
        // val_cre has already cleared val_dec when line 13 fails.
        {"1", "1", "x", 1, 1, 0, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.l11 + "," + c.l12 + "," + c.l13);
        auto righe = RigheDi(kFilePredefinito);
        righe[10] = c.l11, righe[11] = c.l12, righe[12] = c.l13;
        Impostazioni imp = Iniziali();
        EXPECT_EQ(LeggiTesto(Unisci(righe), imp).fallito(), c.fallito);
        EXPECT_EQ(imp.raggruppa, c.raggruppa);
        EXPECT_EQ(imp.val_cre, c.cre);
        EXPECT_EQ(imp.val_dec, c.dec);
    }
}

TEST(LetturaImpostazioni, SoundLineTakesFlagFolderAndFileUnchecked) {
    struct Caso {
        std::string riga;
        std::int32_t segnale;
        std::string cartella, file;
    };
    const Caso casi[] = {
        {"0,/non/esiste,manca.wav", 0, "/non/esiste", "manca.wav"},
        {"5,a,b", 5, "a", "b"},
        {" -1,  a b , c ", -1, "a b ", "c "},
        {"True,a,b", -1, "a", "b"},
        {"false,a,b", 0, "a", "b"},
        {"-2147483648,,", -2147483647 - 1, "", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        Impostazioni imp = Iniziali();
        EXPECT_EQ(LeggiTesto(ConRiga(17, c.riga), imp).stato, EsitoFile::Stato::Riuscito);
        EXPECT_EQ(imp.SuonoAttivo[2], c.segnale);
        EXPECT_EQ(imp.FileSuoni[1][2], c.cartella);
        EXPECT_EQ(imp.FileSuoni[2][2], c.file);
    }
}

TEST(LetturaImpostazioni, NameLinesAreReadWhole) {
    Impostazioni imp = Iniziali();
    auto righe = RigheDi(kFilePredefinito);
    // Name lines are taken whole, commas, quotation marks and outer spaces included, and a
    // code-page byte becomes its character.
    righe[1] = "Rossi, M.";
    righe[2] = "  Anna, \"B\"  ";
    righe[3] = "Citt\xE0";
    ASSERT_EQ(LeggiTesto(Unisci(righe), imp).stato, EsitoFile::Stato::Riuscito);
    EXPECT_EQ(imp.Nome[1], "Rossi, M.");
    EXPECT_EQ(imp.Nome[2], "  Anna, \"B\"  ");
    EXPECT_EQ(imp.Nome[3], "Città");
}

TEST(LetturaImpostazioni, QuotedFieldsUnquoteOnlyWhenWellFormed) {
    struct Caso {
        std::string campo, cartella;
    };
    // Spaces around a quoted field are dropped and doubled quotation marks collapse; an unclosed
    // quote or text after the closing quote leaves the field exactly as written.
    const Caso casi[] = {
        {"\"a,b\"", "a,b"}, {"\"a\"\"b\"", "a\"b"}, {"  \"x\"  ", "x"},   {"\"\"", ""},
        {"\"abc", "\"abc"}, {"\"ab\"c", "\"ab\"c"}, {"a\"b\"", "a\"b\""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.campo);
        Impostazioni imp = Iniziali();
        ASSERT_EQ(LeggiTesto(ConRiga(15, "-1," + c.campo + ",f.wav"), imp).stato,
                  EsitoFile::Stato::Riuscito);
        EXPECT_EQ(imp.FileSuoni[1][0], c.cartella);
        EXPECT_EQ(imp.FileSuoni[2][0], "f.wav");
    }
}

TEST(LetturaImpostazioni, LineEndingsAndWhatFollowsLine32) {
    const auto righe = RigheDi(ComponiTesto(Diverse()));
    const std::string forme[] = {
        Unisci(righe, 32, "\n"),
        Unisci(righe).substr(0, Unisci(righe).size() - 2), // no ending on line 32
        Unisci(righe) + "riga 33\r\nrotta,,,\r\n",         // ignored
    };
    for (const auto& testo : forme) {
        Impostazioni imp = Iniziali();
        const EsitoFile esito = LeggiTesto(testo, imp);
        EXPECT_EQ(esito.stato, EsitoFile::Stato::Riuscito) << esito.dettaglio;
        EXPECT_EQ(imp, Diverse());
    }
}

// ---------------------------------------------------------------------------------------
// Windows-1252

TEST(Cp1252, BytesAndTheirCharacters) {
    struct Caso {
        std::string byte, utf8;
    };
    // Each case is checked both ways and must count as representable; the loop then checks that
    // all 256 byte values, NUL included, survive the trip to UTF-8 and back.
    const Caso casi[] = {
        {"A", "A"},           {std::string(1, '\0'), std::string(1, '\0')},
        {"\x7F", "\x7F"},     {"\x80", "€"},
        {"\x81", "\xC2\x81"}, {"\x8A", "Š"},
        {"\x92", "’"},        {"\x9D", "\xC2\x9D"},
        {"\x9F", "Ÿ"},        {"\xA0", "\xC2\xA0"},
        {"\xE8", "è"},        {"\xFF", "ÿ"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(cp1252ToUtf8(c.byte), c.utf8);
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.byte);
        EXPECT_TRUE(isCp1252Representable(c.utf8));
    }
    std::string tutti;
    for (int b = 0; b < 256; ++b)
        tutti += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(tutti)), tutti);
}

TEST(Cp1252, WhatHasNoByteBecomesAQuestionMark) {
    struct Caso {
        std::string utf8, byte;
    };
    // A valid character outside the code page becomes one '?', while each byte of a malformed
    // sequence gets its own, and a valid byte after it is kept, as in "?(".
    const Caso casi[] = {
        {"日本", "??"},
        {"Łódź", "?\xF3"
                 "d?"},
        {"😀", "?"},
        {"a\xC3", "a?"},              // cut sequence
        {"\xC3\x28", "?("},           // continuation missing
        {"\xC0\xAF", "??"},           // overlong
        {"\xED\xA0\x80", "???"},      // surrogate
        {"\xF4\x90\x80\x80", "????"}, // past U+10FFFF
        {"\x80", "?"},                // stray continuation
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.byte);
        EXPECT_FALSE(isCp1252Representable(c.utf8));
    }
    // Empty text counts as representable.
    EXPECT_TRUE(isCp1252Representable(""));
    EXPECT_TRUE(isCp1252Representable("Niccolò Zoë €"));
}

} // namespace
