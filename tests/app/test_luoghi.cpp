// SPDX-License-Identifier: MIT
// Where the game finds its sounds and keeps its settings: beside the program when its folder
// can be written, in the user's configuration folder when it cannot.
#include "luoghi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Sets or clears an environment variable for one test and puts it back afterwards.
class Ambiente {
public:
    Ambiente(const char* nome, std::optional<QByteArray> valore) : nome_(nome) {
        if (qEnvironmentVariableIsSet(nome)) prima_ = qgetenv(nome);
        if (valore)
            qputenv(nome, *valore);
        else
            qunsetenv(nome);
    }
    ~Ambiente() {
        if (prima_)
            qputenv(nome_, *prima_);
        else
            qunsetenv(nome_);
    }

private:
    const char* nome_;
    std::optional<QByteArray> prima_;
};

class Luoghi_ : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString casa() const { return tmp.filePath("casa"); }
    Ambiente home{"HOME", QFile::encodeName(tmp.filePath("casa"))};
    Ambiente xdg{"XDG_CONFIG_HOME", std::nullopt};

    // The installed layout under a prefix: <prefix>/games/scansapunti and its data.
    QString installato(bool conDati) {
        const QString bin = tmp.filePath("usr/games");
        QDir().mkpath(bin);
        if (conDati) QDir().mkpath(tmp.filePath("usr/share/scansapunti"));
        return bin;
    }
    static void SoloLettura(const QString& cartella) {
        QFile::setPermissions(cartella, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }
    static void Scrivibile(const QString& cartella) {
        QFile::setPermissions(cartella, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

TEST_F(Luoghi_, CartellaUtenteSegueXdgConfigHome) {
    EXPECT_EQ(CartellaUtente(), casa() + "/.config/scansapunti");
    {
        Ambiente a("XDG_CONFIG_HOME", QByteArray("/altrove/conf/"));
        EXPECT_EQ(CartellaUtente(), "/altrove/conf/scansapunti");
    }
    {
        Ambiente a("XDG_CONFIG_HOME", QByteArray(""));
        EXPECT_EQ(CartellaUtente(), casa() + "/.config/scansapunti");
    }
    {
        // A relative path is not a configuration folder: it is ignored.
        Ambiente a("XDG_CONFIG_HOME", QByteArray("conf"));
        EXPECT_EQ(CartellaUtente(), casa() + "/.config/scansapunti");
    }
}

TEST_F(Luoghi_, UnaCartellaScrivibileTieneTuttoAccanto) {
    const Luoghi l = TrovaLuoghi(tmp.path());
    EXPECT_EQ(l.programma, tmp.path());
    EXPECT_EQ(l.dati, tmp.path());
    EXPECT_EQ(l.impostazioni, tmp.path());
}

TEST_F(Luoghi_, UnaCopiaScompattataScrivibileTieneLeImpostazioniAccanto) {
    const QString bin = installato(true);
    const Luoghi l = TrovaLuoghi(bin);
    EXPECT_EQ(l.dati, tmp.filePath("usr/share/scansapunti"));
    EXPECT_EQ(l.impostazioni, bin);
}

TEST_F(Luoghi_, UnGiocoInstallatoScriveNellaCartellaDellUtente) {
    const QString bin = installato(true);
    SoloLettura(bin);
    const Luoghi l = TrovaLuoghi(bin + "/");
    Scrivibile(bin);
    EXPECT_EQ(l.programma, bin);
    EXPECT_EQ(l.dati, tmp.filePath("usr/share/scansapunti"));
    EXPECT_EQ(l.impostazioni, casa() + "/.config/scansapunti");
}

TEST_F(Luoghi_, SenzaCartellaDeiDatiISuoniStannoAccantoAlProgramma) {
    const QString bin = installato(false);
    SoloLettura(bin);
    const Luoghi l = TrovaLuoghi(bin);
    Scrivibile(bin);
    EXPECT_EQ(l.dati, bin);
    EXPECT_EQ(l.impostazioni, casa() + "/.config/scansapunti");
}

TEST_F(Luoghi_, CheCosaSiPuoScrivere) {
    EXPECT_TRUE(CartellaScrivibile(tmp.path()));
    EXPECT_FALSE(CartellaScrivibile(tmp.filePath("manca")));
    // The system's program folders never, whoever runs the game (root included).
    EXPECT_FALSE(CartellaScrivibile("/usr/bin"));
    EXPECT_FALSE(CartellaScrivibile("/usr/games"));
    const QString chiusa = tmp.filePath("chiusa");
    QDir().mkpath(chiusa);
    SoloLettura(chiusa);
    EXPECT_FALSE(CartellaScrivibile(chiusa));
    Scrivibile(chiusa);
    EXPECT_TRUE(CartellaScrivibile(chiusa));
}

} // namespace
