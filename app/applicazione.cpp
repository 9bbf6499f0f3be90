// SPDX-License-Identifier: MIT
#include "applicazione.h"

#include "esperto.h"
#include "giocatori.h"
#include "nomegioc.h"
#include "opzioni.h"
#include "partita.h"
#include "partitasalvata.h"
#include "regole.h"
#include "statistiche.h"
#include "suoni.h"
#include "tabella.h"
#include "tavolo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>

namespace {

Classifica DaRighe(const Vettore<RigaTop10, 1, 10>& righe) {
    Classifica c;
    for (int i = 1; i <= 10; ++i) c[i] = {righe[i].nome, righe[i].punteggio, righe[i].puntialtri};
    return c;
}

Vettore<RigaTop10, 1, 10> ARighe(const Classifica& c) {
    Vettore<RigaTop10, 1, 10> righe;
    for (int i = 1; i <= 10; ++i) righe[i] = {c[i].nome, c[i].punteggio, c[i].puntialtri};
    return righe;
}

} // namespace

Applicazione::Applicazione(const Luoghi& luoghi_, Dialoghi& dialoghi, Ritmo& ritmo)
    : imp(ImpostazioniIniziali(QDir::toNativeSeparators(luoghi_.dati).toStdString())),
      luoghi(luoghi_), dialoghi_(dialoghi), ritmo_(ritmo) {
    termina = [] { QCoreApplication::exit(0); };
    // Every deal of a real game is drawn from a generator reseeded from the clock; the
    // expert's deals of the unseen cards too.
    m.caso.daOrologio = true;
    classico_ = std::make_unique<GiocatoreClassico>();
    esperto_ = std::make_unique<GiocatoreEsperto>(
        static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    for (int s = 2; s <= 4; ++s) m.Giocatori[s] = classico_.get();
}

Applicazione::Applicazione(const QString& cartella, Dialoghi& dialoghi, Ritmo& ritmo)
    : Applicazione(LuoghiPortatili(cartella), dialoghi, ritmo) {}

Applicazione::~Applicazione() = default;

Regole* Applicazione::regole() const { return regole_.data(); }

QString Applicazione::fileImpostazioni() const {
    return QDir(luoghi.impostazioni).filePath(QStringLiteral("scansapunti.ini"));
}

QString Applicazione::filePartita() const {
    return QFileInfo(fileImpostazioni()).dir().filePath(QString::fromLatin1(NomeFilePartita));
}

QString Applicazione::fileAvversari() const {
    return QFileInfo(fileImpostazioni())
        .dir()
        .filePath(QStringLiteral("scansapunti-avversari.txt"));
}

void Applicazione::impostaEsperti(bool esperti) {
    esperti_ = esperti;
    Giocatore* g = esperti ? static_cast<Giocatore*>(esperto_.get()) : classico_.get();
    for (int s = 2; s <= 4; ++s) m.ProssimiGiocatori[s] = g;
    if (tavolo_ && tavolo_->menuEsperti()->isChecked() != esperti)
        tavolo_->menuEsperti()->setChecked(esperti);
}

namespace {

// The file holds one line: "esperti=1" or "esperti=0". Anything else reads as the classic
// opponents.
bool LeggiAvversari(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return f.readLine(64).trimmed() == "esperti=1";
}

void ScriviAvversari(const QString& percorso, bool esperti) {
    QSaveFile f(percorso);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(esperti ? "esperti=1\n" : "esperti=0\n");
    f.commit();
}

} // namespace

void Applicazione::mostraMessaggio(const Messaggio& msg) {
    dialoghi_.chiedi(tavolo_.get(), QString::fromStdString(msg.testo),
                     QString::fromStdString(msg.titolo), Dialoghi::Icona::Avviso, false,
                     Dialoghi::Risposta::Ok);
}

void Applicazione::avvia() {
    // The program's own folder is the current one: the settings file is found there by its
    // bare name.
    QDir::setCurrent(luoghi.programma);
    m.PartiteVinte.fill(0);

    suonatore_ = std::make_unique<SuonatoreQt>();
    tabella_ = std::make_unique<Tabella>();
    opzioni_ = std::make_unique<Opzioni>(imp, m, *suonatore_, dialoghi_, luoghi.dati);
    statistiche_ = std::make_unique<Statistiche>(m);
    tavolo_ = std::make_unique<Tavolo>(m, dialoghi_, ritmo_);
    nomegioc_ = std::make_unique<Nomegioc>();
    collega();
    finestre::centerOnScreen(tavolo_.get());
    tavolo_->show();
    // Again once shown, now that the window manager's border is known.
    finestre::centerOnScreen(tavolo_.get());

    EsitoFile lettura;
    if (QFileInfo::exists(fileImpostazioni()))
        lettura = LeggiFile(fileImpostazioni().toStdString(), imp);
    PreparaBoxNome(nomegioc_->nome1());
    MettiNome(nomegioc_->nome1(), QString::fromStdString(imp.Nome[1]));
    tavolo_->setColoreTavolo(imp.ColoreTavolo);
    statistiche_->impostaRighe(DaRighe(imp.Top10));
    // Before the first deal, so the first hand is already played by the chosen opponents.
    impostaEsperti(LeggiAvversari(fileAvversari()));
    m.PartiteVinte = imp.PartiteVinte;
    opzioni_->aggiorna(); // the controls show what was read; the sound flags reach the engine

    tavolo_->setEnabled(false);
    // What was read before a failure is already in place, the table's colour included, when
    // the box tells of it.
    if (lettura.fallito()) mostraMessaggio(lettura.messaggio);
    m.Tabella.nomi[1] = imp.Nome[1];
    tabella_->aggiorna(m.Tabella);
    statistiche_->impostaNomi(imp.Nome);
    statistiche_->AggiornaPercentuali();
    CostruisciSuono(m);
    SuonaSlot(m, *tavolo_, Slot::Avvio);

    finestre::centerOnScreen(nomegioc_.get());
    nomegioc_->show();
    finestre::centerOnScreen(nomegioc_.get());
    nomegioc_->raise();
    nomegioc_->activateWindow();
    nomegioc_->nome1()->setFocus();
}

void Applicazione::applicaOpzioni() {
    ImpostaVelocita(m, imp.velocita);
    ImpostaPausa(m, imp.pausa);
    m.TipoCarte = imp.carte;
    m.Raggruppa = imp.raggruppa;
    m.ValCre = imp.val_cre;
    m.ValDec = imp.val_dec;
    for (int s = 1; s <= 4; ++s) m.Tabella.nomi[s] = imp.Nome[s];
    tabella_->aggiorna(m.Tabella);
    statistiche_->impostaNomi(imp.Nome);
}

void Applicazione::confermaNome() {
    imp.Nome[1] = nomegioc_->nome1()->text().toStdString();
    applicaOpzioni();
    // Enabled, then the name entry goes, then the focus: given while the name entry is still
    // up, a window manager may lose it as the entry disappears.
    tavolo_->setEnabled(true);
    nomegioc_->hide();
    tavolo_->prendiFuoco();
    tavolo_->impostaNomi(imp.Nome);
    const bool ripresa = riprendiPartita();
    // Only now is there a game of this run to keep: while the question about the kept one is
    // up, the end of the session must leave that file alone.
    partitaIniziata_ = true;
    if (!ripresa) NuovaPartita(m, *tavolo_);
}

bool Applicazione::riprendiPartita() {
    const std::filesystem::path percorso = filePartita().toStdString();
    std::error_code ec;
    if (!std::filesystem::exists(percorso, ec)) return false;
    PartitaSalvata p;
    const EsitoPartita esito = LeggiPartita(percorso, p);
    if (!esito.riuscito) {
        // Never trusted: put aside, so that it is offered no more, and a new game.
        dialoghi_.chiedi(tavolo_.get(),
                         QStringLiteral("Impossibile riprendere la partita interrotta."),
                         QStringLiteral("Scansapunti '95"), Dialoghi::Icona::Avviso, false,
                         Dialoghi::Risposta::Ok);
        AccantonaPartita(percorso);
        return false;
    }
    const auto risposta = dialoghi_.chiedi(tavolo_.get(),
                                           QStringLiteral("Riprendere la partita interrotta?"),
                                           QStringLiteral(" Partita interrotta"),
                                           Dialoghi::Icona::Domanda, true, Dialoghi::Risposta::Si);
    if (risposta != Dialoghi::Risposta::Si) {
        CancellaPartita(percorso);
        return false;
    }
    CopiaPartita(p.m, m);
    // The opponents chosen in the menu play the game taken up at once: no deal comes first
    // to seat them.
    for (int s = 2; s <= 4; ++s)
        if (m.ProssimiGiocatori[s] != nullptr) m.Giocatori[s] = m.ProssimiGiocatori[s];
    // The names are this run's: the one typed at the entry and those of the settings.
    m.Tabella.caption = Testi::Punteggio;
    tabella_->aggiorna(m.Tabella);
    tavolo_->ridisponi(p);
    ProseguiPartita(m, *tavolo_, p);
    return true;
}

void Applicazione::salva() {
    imp.Top10 = ARighe(statistiche_->righe());
    imp.PartiteVinte = m.PartiteVinte;
    imp.SuonoAttivo = m.SuonoAttivo;
    imp.FileSuoni = m.FileSuoni;
    // An installed game makes its folder in the user's configuration on its first exit; if
    // that fails, the write below fails too and says so.
    QDir().mkpath(luoghi.impostazioni);
    const EsitoFile esito = ScriviFile(fileImpostazioni().toStdString(), imp);
    if (esito.fallito()) mostraMessaggio(esito.messaggio);
    salvaPartita();
}

void Applicazione::fineSessione() {
    if (!partitaIniziata_) return;
    salva();
}

void Applicazione::salvaPartita() {
    // Before the first deal there is no game of this run: a kept one stays as it is.
    if (!partitaIniziata_) return;
    const std::filesystem::path percorso = filePartita().toStdString();
    const std::optional<PartitaSalvata> p = FotografaPartita(m, tavolo_->vista());
    if (!p) {
        CancellaPartita(percorso);
        return;
    }
    if (ScriviPartita(percorso, *p).empty()) return;
    // The old file, if any, was left whole; it describes an older point of some game, so
    // it goes rather than be offered.
    CancellaPartita(percorso);
    const std::string nome = percorso.filename().string();
    mostraMessaggio({"Problemi di scrittura del file \"" + nome + "\"", "Scansapunti '95"});
}

void Applicazione::riabilitaTavolo() {
    // A window opened over the table may close after the hand was scored behind it: the
    // score sheet is up then, and it keeps the table disabled until its OK.
    if (statistiche_->isVisible()) return;
    if (tabella_->isVisible()) {
        tabella_->abilita(true);
        return;
    }
    tavolo_->AbilitaTavolo(true);
}

void Applicazione::collega() {
    Tavolo& t = *tavolo_;
    Collegamenti& c = t.collegamenti;
    c.aggiornaTabella = [this] { tabella_->aggiorna(m.Tabella); };
    c.mostraTabella = [this] { tabella_->mostra(m.Tabella); };
    c.nascondiTabella = [this] { tabella_->nascondi(); };
    c.abilitaTabella = [this](bool a) { tabella_->abilita(a); };
    c.aggiornaTop10 = [this] {
        m.PostoTop10 = static_cast<std::int16_t>(statistiche_->AggiornaTop10(imp.Nome[1]));
    };
    c.aggiornaPercentuali = [this] { statistiche_->AggiornaPercentuali(); };
    c.mostraStatistiche = [this] { statistiche_->mostra(); };
    c.suona = [this](std::string_view percorso) { suonatore_->Suona(percorso); };
    c.apriOpzioni = [this](int pagina) {
        tavolo_->AbilitaTavolo(false);
        opzioni_->mostraPagina(pagina);
    };
    opzioni_->coloraTavolo = [this](std::int32_t colore) { tavolo_->setColoreTavolo(colore); };
    opzioni_->onChiudi = [this] {
        applicaOpzioni();
        // New pictures for the cards in view only after TipoCarte has changed.
        if (opzioni_->stileCambiato()) tavolo_->ridisegnaCarte();
        tavolo_->impostaNomi(imp.Nome);
        riabilitaTavolo();
    };
    c.apriStatistiche = [this] {
        m.StatisticheDaMenu = true;
        tavolo_->AbilitaTavolo(false);
        statistiche_->mostra();
    };
    c.apriRegole = [this] {
        // The About box is made afresh at each opening and gone once closed.
        // It deletes itself once closed.
        tavolo_->AbilitaTavolo(false);
        regole_ = new Regole;
        regole_->mostraFileImpostazioni(fileImpostazioni());
        regole_->onChiudi = [this] { riabilitaTavolo(); };
        regole_->mostra();
    };
    c.avversariEsperti = [this](bool esperti) {
        impostaEsperti(esperti);
        // Kept at once: the choice is not part of the settings file written at the end.
        ScriviAvversari(fileAvversari(), esperti);
    };
    c.suggerimento = [this] { return esperto_->Consiglio(m); };
    c.esci = [this] {
        salva();
        termina();
    };
    tabella_->onOk = [this] { OkTabella(m, *tavolo_); };
    statistiche_->onTornaAlTavolo = [this] { riabilitaTavolo(); };
    statistiche_->onTornaAllaTabella = [this] { tabella_->abilita(true); };
    nomegioc_->onOk = [this] { confermaNome(); };
    // Closing the name entry ends the program at once, writing nothing.
    nomegioc_->onChiudi = [this] { termina(); };
}
