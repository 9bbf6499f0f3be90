// SPDX-License-Identifier: MIT
#include "simulatore.h"

#include "esperto.h"
#include "giocatori.h"
#include "partita.h"
#include "sceglicarta.h"
#include "verifica.h"

#include <stdexcept>

bool NomeGiocatoreValido(const std::string& nome, int seggio) {
    return nome == "classic" || nome == "expert" || nome == "random" || nome == "noisy" ||
           (seggio == 1 && nome == "first");
}

namespace {

// Each seat's own stream: seat 1's random player draws exactly as --player1 random does.
std::unique_ptr<Giocatore> NuovoGiocatore(const std::string& nome, std::uint32_t seme, int seggio) {
    // For seat 1 this is seme ^ 0x9E3779B9U, the value the constructor seeds casoGiocatore_ with,
    // which is what makes the two random modes draw alike.
    const std::uint32_t proprio = seme ^ (0x9E3779B9U * static_cast<std::uint32_t>(seggio));
    if (nome == "classic") return std::make_unique<GiocatoreClassico>();
    if (nome == "expert")
        return std::make_unique<GiocatoreEsperto>((std::uint64_t{seme} << 8U) |
                                                  static_cast<std::uint64_t>(seggio));
    if (nome == "random") return std::make_unique<GiocatoreCasuale>(proprio);
    if (nome == "noisy") return std::make_unique<GiocatoreRumoroso>(proprio);
    // A null player at seat 1 makes ScegliGiocatore1 take the first legal card.
    return nullptr; // "first"
}

// One instance is shared by every seat of every Simulatore that is not given --seats.
GiocatoreClassico classico;

} // namespace

Simulatore::~Simulatore() = default;

Simulatore::Simulatore(std::uint32_t seme, OpzioniSim opzioni)
    : opz_(opzioni), casoGiocatore_(seme ^ 0x9E3779B9U) {
    for (int s = 1; s <= 4; ++s) m_.Giocatori[s] = &classico;
    // main fills all four names or none, so an empty first name means --seats was not given.
    if (!opz_.posti[0].empty()) {
        for (int s = 1; s <= 4; ++s) {
            const auto& nome = opz_.posti[static_cast<std::size_t>(s - 1)];
            // Checked again here because the constructor can be reached without main's own check;
            // an unknown name throws before any game starts.
            if (!NomeGiocatoreValido(nome, s))
                throw std::invalid_argument("unknown player " + nome);
            giocatori_[static_cast<std::size_t>(s)] = NuovoGiocatore(nome, seme, s);
            m_.Giocatori[s] = giocatori_[static_cast<std::size_t>(s)].get();
        }
        corrente_.posti = opz_.posti;
    }
    // With daOrologio false every deal comes from the seeded generator, so a seed replays the same
    // games.
    m_.caso.Semina(seme);
    m_.caso.daOrologio = false;
    RiempiNomiSemi(m_);
    m_.Raggruppa = opz_.raggruppa;
    m_.ValCre = opz_.valCre;
    m_.ValDec = opz_.valDec;
    ImpostaVelocita(m_, 7);
    ImpostaPausa(m_, 7);
    m_.TipoCarte[1] = true;
    // Sounds are off: the simulator has nothing to play them on.
    m_.SuonoAttivo.fill(0);
}

// Runs only with --check; the thrown message carries Descrivi's dump of the game state.
void Simulatore::Controlla(const char* dove) {
    if (!opz_.controlla) return;
    const std::string err = ControllaStato(m_);
    if (!err.empty()) throw std::logic_error(std::string(dove) + ": " + err + "\n" + Descrivi(m_));
}

// Records each card played, as seat and code, in the hand's record; giocateInMano_ has one bit per
// code 0..39, so a second play of code 5 finds bit 5 already set.
void Simulatore::MuoviCarta() {
    const int codice = CodiceDi(m_.Mani[m_.Indice]);
    corrente_.giocate.emplace_back(m_.DiTurno, codice);
    if (opz_.controlla) {
        std::string err = ControllaGiocata(m_);
        if (giocateInMano_ & (std::uint64_t{1} << codice)) err += "card played twice; ";
        if (!err.empty()) throw std::logic_error("play: " + err + "\n" + Descrivi(m_));
    }
    giocateInMano_ |= std::uint64_t{1} << codice;
}

int Simulatore::ScegliGiocatore1() {
    if (!opz_.posti[0].empty()) {
        if (giocatori_[1] == nullptr) {
            for (int k = 1; k <= 10; ++k)
                if (PuoGiocare(m_, k)) return k;
            throw std::logic_error("seat 1 has no card to play\n" + Descrivi(m_));
        }
        // Only the choice is kept: the click updates the trick as for a person.
        const DatiCarta vincente = m_.CartaVincente;
        const int chi = m_.Vincente;
        m_.Indice = 0;
        giocatori_[1]->Scegli(m_, ModoPer(m_));
        const int k = m_.Indice;
        m_.CartaVincente = vincente;
        m_.Vincente = chi;
        return k;
    }
    switch (opz_.giocatore1) {
    case Giocatore1::Ai: {
        // The computer player run for seat 1; only its choice is kept, the trick's state is
        // updated by the click as for a person.
        const DatiCarta vincente = m_.CartaVincente;
        const int chi = m_.Vincente;
        m_.Indice = 0;
        ScegliCarta(m_, ModoPer(m_));
        const int k = m_.Indice;
        m_.CartaVincente = vincente;
        m_.Vincente = chi;
        return k;
    }
    case Giocatore1::Primo:
        for (int k = 1; k <= 10; ++k)
            if (PuoGiocare(m_, k)) return k;
        break;
    case Giocatore1::Caso: {
        int legali[10];
        int n = 0;
        for (int k = 1; k <= 10; ++k)
            if (PuoGiocare(m_, k)) legali[n++] = k;
        if (n == 0) break;
        // Our own mapping to [0, n), the same on every standard library.
        const auto r = static_cast<std::uint64_t>(casoGiocatore_());
        return legali[(r * static_cast<std::uint64_t>(n)) >> 32U];
    }
    }
    // Reached only by the first and random modes when seat 1 has no legal card.
    throw std::logic_error("seat 1 has no card to play\n" + Descrivi(m_));
}

void Simulatore::FinisciMano() {
    corrente_.primo = m_.PrimoDiMano;
    for (int i = 1; i <= 40; ++i) corrente_.distribuzione[static_cast<std::size_t>(i - 1)] = m_.Distribuzione[i];
    // Each pass plays seat 1's card by a click, then TickTimer1 lets the computer seats move,
    // until segnata_ turns true.
    while (!segnata_) {
        Controlla("before seat 1");
        const int k = ScegliGiocatore1();
        // The check covers every chooser, the computer player included.
        if (!PuoGiocare(m_, k)) throw std::logic_error("seat 1 chose an illegal card\n" + Descrivi(m_));
        ClickSinistro(m_, *this, k);
        Controlla("trick closed");
        TickTimer1(m_, *this);
    }
    ++mani_;
    corrente_.mano = m_.NumeroMano;
    corrente_.ultima = m_.Vincente;
    int altri = 0;
    for (int s = 1; s <= 4; ++s) {
        corrente_.terzi[static_cast<std::size_t>(s - 1)] = m_.TerziPresi[s];
        corrente_.totali[static_cast<std::size_t>(s - 1)] = m_.Punti[s];
        // Whole points taken by the seats other than the last trick's winner: 2 thirds each for
        // the other three seats count 0, which marks a cappotto.
        if (s != m_.Vincente) altri += m_.TerziPresi[s] / 3;
    }
    corrente_.cappotto = altri == 0;
    if (corrente_.cappotto) ++cappotti_;
    corrente_.finita = m_.FinePartita;
    corrente_.vincitori.clear();
    if (m_.FinePartita)
        for (int j = 1; j <= m_.NumeroPrimi; ++j) corrente_.vincitori.push_back(m_.Primi[j]);
}

// Called before every deal: the computer seats before seat 1 play as soon as the cards are
// dealt, and their cards belong to the new hand's record.
void Simulatore::NuovaMano() {
    segnata_ = false;
    giocateInMano_ = 0;
    corrente_.giocate.clear();
}

void Simulatore::GiocaPartita(const std::function<void(const Mano&)>& perMano) {
    // Only whole games add to sommaFinali_, so the summary's means are taken over those.
    ++partite_;
    corrente_.partita = partite_;
    // Scores before each hand, so --check can measure what the hand handed out.
    std::array<int, 4> prima{};
    NuovaMano();
    NuovaPartita(m_, *this);
    for (;;) {
        FinisciMano();
        if (opz_.controlla) {
            int dati = 0;
            bool zero = false;
            for (int s = 1; s <= 4; ++s) {
                const int d = m_.Punti[s] - prima[static_cast<std::size_t>(s - 1)];
                dati += d;
                zero = zero || d == 0;
            }
            // A hand hands out 11 points, or 33 in a cappotto.
            if (dati != 11 && !(dati == 33 && corrente_.cappotto && zero))
                throw std::logic_error("hand handed out " + std::to_string(dati) + " points");
        }
        for (int s = 1; s <= 4; ++s) prima[static_cast<std::size_t>(s - 1)] = m_.Punti[s];
        if (perMano) perMano(corrente_);
        // The loop stops before NuovaMano so the last record stays whole; NuovaMano comes before
        // OkTabella because the next deal starts there and its early computer plays belong to the
        // new record.
        if (m_.FinePartita) break;
        NuovaMano();
        OkTabella(m_, *this);
    }
    for (int s = 1; s <= 4; ++s) sommaFinali_[static_cast<std::size_t>(s - 1)] += m_.Punti[s];
}

// Plays one hand from a given deal and first player and returns a copy of its record; the deal
// file mode builds a new simulator for each of these.
Mano Simulatore::GiocaMano(const std::array<int, 40>& distribuzione, int primo) {
    ++partite_;
    corrente_.partita = partite_;
    NuovaMano();
    NuovaPartitaConMazzo(m_, *this, distribuzione, primo);
    FinisciMano();
    segnata_ = false;
    return corrente_;
}
