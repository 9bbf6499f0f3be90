// SPDX-License-Identifier: MIT
// The program as a whole: the state, the settings, the windows, and the road from
// start-up through the name entry to the first game and, at the end, the settings file.
#pragma once

#include "filesettings.h"
#include "finestre.h"
#include "luoghi.h"
#include "modulo.h"
#include "ritmo.h"

#include <QPointer>
#include <QString>

#include <memory>

class GiocatoreClassico;
class GiocatoreEsperto;
class Nomegioc;
class Opzioni;
class Suonatore;
class Regole;
class Statistiche;
class Tabella;
class Tavolo;

class Applicazione {
public:
    // luoghi: the program's own folder, the default sounds' folder and the settings' folder.
    Applicazione(const Luoghi& luoghi, Dialoghi& dialoghi, Ritmo& ritmo);
    // A game kept all in one folder: the program, the sounds and the settings file.
    Applicazione(const QString& cartella, Dialoghi& dialoghi, Ritmo& ritmo);
    ~Applicazione();

    // Loads everything and shows the name entry over the disabled table.
    void avvia();
    // The name entry's OK: options into the game, names on the table, first game.
    void confermaNome();
    // The options in force go to the engine (at the name's OK, and whenever the options
    // window closes).
    void applicaOpzioni();
    // Saves the settings file and, beside it, the game in progress (a game that is over
    // leaves none); failures are reported and lose nothing.
    void salva();
    // The game in progress as it would be kept now, written to its file; or the file
    // removed when there is nothing to keep.
    void salvaPartita();
    // The desktop session ends (the user logs out, or the system stops the program): what
    // "Esci" would keep is kept, the settings and the game in progress, but only once the
    // name has been confirmed, as closing the name entry writes nothing.
    void fineSessione();

    Modulo m;
    Impostazioni imp;
    Luoghi luoghi;
    // The settings file; every other file the game saves lives in the same folder.
    QString fileImpostazioni() const;
    // The interrupted game's file, in the settings file's folder.
    QString filePartita() const;
    // The small file beside the settings file that keeps "Avversari esperti".
    QString fileAvversari() const;
    // The computer seats play as experts (true) or the classic way from the next deal.
    void impostaEsperti(bool esperti);
    bool esperti() const { return esperti_; }

    Tavolo* tavolo() const { return tavolo_.get(); }
    Tabella* tabella() const { return tabella_.get(); }
    Statistiche* statistiche() const { return statistiche_.get(); }
    Nomegioc* nomegioc() const { return nomegioc_.get(); }
    Opzioni* opzioni() const { return opzioni_.get(); }
    Regole* regole() const;

    // Where the program ends: the real one quits the event loop; tests override it.
    std::function<void()> termina;

private:
    void collega();
    void riabilitaTavolo();
    void mostraMessaggio(const Messaggio& msg);
    // At the name's OK: offers the interrupted game when there is one, and takes it up.
    // False when a new game is to be dealt.
    bool riprendiPartita();

    Dialoghi& dialoghi_;
    Ritmo& ritmo_;
    std::unique_ptr<Suonatore> suonatore_;
    std::unique_ptr<Tabella> tabella_;
    std::unique_ptr<Opzioni> opzioni_;
    std::unique_ptr<Statistiche> statistiche_;
    std::unique_ptr<Tavolo> tavolo_;
    std::unique_ptr<Nomegioc> nomegioc_;
    QPointer<Regole> regole_;
    // A game has been dealt or taken up in this run: only then is there one to keep.
    bool partitaIniziata_ = false;
    std::unique_ptr<GiocatoreClassico> classico_;
    // One expert serves the three seats and the human's suggestion: it keeps nothing from one
    // decision to the next.
    std::unique_ptr<GiocatoreEsperto> esperto_;
    bool esperti_ = false;
};
