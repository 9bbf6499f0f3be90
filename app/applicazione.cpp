// SPDX-License-Identifier: MIT
#include "applicazione.h"

#include "esperto.h"
#include "giocatori.h"
#include "nomegioc.h"
#include "opzioni.h"
#include "partita.h"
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

Applicazione::Applicazione(const QString& cartella_, Dialoghi& dialoghi, Ritmo& ritmo)
    : imp(ImpostazioniIniziali(QDir::toNativeSeparators(cartella_).toStdString())),
      cartella(cartella_), dialoghi_(dialoghi), ritmo_(ritmo) {
    termina = [] { QCoreApplication::exit(0); };
    // Every deal of a real game is drawn from a generator reseeded from the clock; the
    // expert's deals of the unseen cards too.
    m.caso.daOrologio = true;
    classico_ = std::make_unique<GiocatoreClassico>();
    esperto_ = std::make_unique<GiocatoreEsperto>(
        static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    for (int s = 2; s <= 4; ++s) m.Giocatori[s] = classico_.get();
}

Applicazione::~Applicazione() = default;

Regole* Applicazione::regole() const { return regole_.data(); }

QString Applicazione::fileImpostazioni() const {
    return QDir(cartella).filePath(QStringLiteral("scansapunti.ini"));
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
    QDir::setCurrent(cartella);
    m.PartiteVinte.fill(0);

    suonatore_ = std::make_unique<SuonatoreQt>();
    tabella_ = std::make_unique<Tabella>();
    opzioni_ = std::make_unique<Opzioni>(imp, m, *suonatore_, dialoghi_, cartella);
    statistiche_ = std::make_unique<Statistiche>(m);
    tavolo_ = std::make_unique<Tavolo>(m, dialoghi_, ritmo_);
    nomegioc_ = std::make_unique<Nomegioc>();
    collega();
    finestre::centerOnScreen(tavolo_.get());
    tavolo_->show();

    if (QFileInfo::exists(fileImpostazioni())) {
        const EsitoFile esito = LeggiFile(fileImpostazioni().toStdString(), imp);
        if (esito.fallito()) mostraMessaggio(esito.messaggio);
    }
    nomegioc_->nome1()->setValidator(NuovoValidatoreNome(nomegioc_.get()));
    nomegioc_->nome1()->setText(QString::fromStdString(imp.Nome[1]));
    tavolo_->setColoreTavolo(imp.ColoreTavolo);
    statistiche_->impostaRighe(DaRighe(imp.Top10));
    // Before the first deal, so the first hand is already played by the chosen opponents.
    impostaEsperti(LeggiAvversari(fileAvversari()));
    m.PartiteVinte = imp.PartiteVinte;
    opzioni_->aggiorna(); // the controls show what was read; the sound flags reach the engine

    tavolo_->setEnabled(false);
    m.Tabella.nomi[1] = imp.Nome[1];
    tabella_->aggiorna(m.Tabella);
    statistiche_->AggiornaPercentuali();
    CostruisciSuono(m);
    SuonaSlot(m, *tavolo_, Slot::Avvio);

    finestre::centerOnScreen(nomegioc_.get());
    nomegioc_->show();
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
}

void Applicazione::confermaNome() {
    imp.Nome[1] = nomegioc_->nome1()->text().toStdString();
    applicaOpzioni();
    tavolo_->AbilitaTavolo(true);
    nomegioc_->hide();
    tavolo_->impostaNomi(imp.Nome);
    NuovaPartita(m, *tavolo_);
}

void Applicazione::salva() {
    imp.Top10 = ARighe(statistiche_->righe());
    imp.PartiteVinte = m.PartiteVinte;
    imp.SuonoAttivo = m.SuonoAttivo;
    imp.FileSuoni = m.FileSuoni;
    const EsitoFile esito = ScriviFile(fileImpostazioni().toStdString(), imp);
    if (esito.fallito()) mostraMessaggio(esito.messaggio);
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
