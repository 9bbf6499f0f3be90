// SPDX-License-Identifier: MIT
#include "tavolo.h"

#include "partita.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <type_traits>

using Geometria::Punto;

namespace {
const QColor kRosso(255, 0, 0);
} // namespace

Tavolo::Tavolo(Modulo& m, Dialoghi& dialoghi, Ritmo& ritmo, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_(m), dialoghi_(dialoghi), ritmo_(ritmo) {
    setWindowTitle(QStringLiteral(" Scansapunti '95"));
    superficie_ = new Superficie(this);
    superficie_->setFixedSize(Geometria::Larghezza, Geometria::Altezza);
    setCentralWidget(superficie_);
    // One size only: the client area is 539 x 430 whatever the border is dragged to.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    frame1_ = new QFrame(superficie_);
    frame1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame1_->setGeometry(0, 405, 539, 25);
    // A frame keeps the dialogs' face colour; the status line inside it is transparent.
    finestre::setBackground(frame1_, QColor(192, 192, 192));
    panel1_ = new LineaStato(frame1_);
    panel1_->setGeometry(4, 8, 529, 15);
    finestre::makePlainText(panel1_);
    panel1_->setFont(finestre::sansFont(8.25));
    panel1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    {
        // The status line stays readable while a window covers the disabled table: it
        // says " Situazione partita." under the score sheet.
        QPalette p = panel1_->palette();
        p.setColor(QPalette::Disabled, QPalette::WindowText,
                   p.color(QPalette::Active, QPalette::WindowText));
        panel1_->setPalette(p);
    }

    continua_ = new QPushButton(QStringLiteral("&Continua"), superficie_);
    continua_->setGeometry(232, 232, 73, 29);
    continua_->setFont(finestre::sansFont(8.25));
    continua_->hide();
    continua_->installEventFilter(this);
    connect(continua_, &QPushButton::clicked, this, &Tavolo::comandoContinua);

    for (QTimer* t : {&timer1_, &timer2_, &timer3_}) t->setSingleShot(true);
    timer1_.setInterval(1000);
    // The pause is a length the player sees; a held pause resumes with what was left of it.
    timer1_.setTimerType(Qt::PreciseTimer);
    timer2_.setInterval(200);
    timer3_.setInterval(100);
    connect(&timer1_, &QTimer::timeout, this, [this] { TickTimer1(m_, *this); });
    connect(&timer2_, &QTimer::timeout, this, [this] { TickTimer2(m_, *this); });
    connect(&timer3_, &QTimer::timeout, this, [this] { TickTimer3(m_, *this); });

    costruisciElementi();
    costruisciMenu();
    connect(superficie_, &Superficie::premuto, this, &Tavolo::premuto);
    connect(superficie_, &Superficie::rilasciato, this, &Tavolo::rilasciato);
    connect(superficie_, &Superficie::doppioClickTavolo, this, &Tavolo::CompattaMano);
    connect(superficie_, &Superficie::tasto, this, &Tavolo::tasto);
    RiempiNomiSemi(m_);
    descrizione_ = std::make_unique<DescrizioneTavolo>(*this, m_);
    superficie_->setDescrizione(descrizione_.get());
}

Tavolo::~Tavolo() { superficie_->setDescrizione(nullptr); }

void Tavolo::costruisciElementi() {
    using Tipo = Superficie::Tipo;
    Superficie& s = *superficie_;
    const auto immagine = [&s](Punto p, int w, int h, bool abilitata = true) {
        Superficie::Elemento e;
        e.tipo = Tipo::Immagine;
        e.x = p.x;
        e.y = p.y;
        e.larghezza = w;
        e.altezza = h;
        e.abilitato = abilitata;
        return s.aggiungi(e);
    };
    const auto forma = [&s](Punto p) {
        Superficie::Elemento e;
        e.tipo = Tipo::Forma;
        e.x = p.x;
        e.y = p.y;
        e.larghezza = Geometria::LarghezzaCornice;
        e.altezza = Geometria::AltezzaCornice;
        return s.aggiungi(e);
    };
    // Added from back to front: the stacking order at load.
    lastcornice_[1] = forma(Geometria::PostoUltimaCornice(1));
    const struct {
        double x, y;
        Qt::Alignment al;
    } etichette[] = {{480, 383, Qt::AlignLeft}, {478, 38, Qt::AlignRight},
                     {411, 5, Qt::AlignLeft},   {0, 38, Qt::AlignLeft}};
    for (int n = 1; n <= 4; ++n) {
        Superficie::Elemento e;
        e.tipo = Tipo::Etichetta;
        e.x = etichette[n - 1].x;
        e.y = etichette[n - 1].y;
        e.larghezza = 59;
        e.altezza = 13;
        e.visibile = true;
        e.font = finestre::sansFont(8.25, true);
        e.allineamento = etichette[n - 1].al | Qt::AlignVCenter;
        // The top seat's name is in the system's own label colour, the others in black.
        if (n == 3)
            e.coloreTesto =
                QApplication::palette("QLabel").color(QPalette::Active, QPalette::WindowText);
        label_[n] = s.aggiungi(e);
    }
    for (int k = 11; k <= 40; ++k)
        carta_[k] = immagine(Geometria::PostoDorso(k), Geometria::LarghezzaDorso,
                             Geometria::AltezzaDorso, false);
    for (int k = 1; k <= 10; ++k) {
        cornice_[k] = forma({Geometria::CorniceManoX(k), Geometria::CorniceManoY});
        carta_[k] = immagine({Geometria::CartaManoX(k), Geometria::CartaManoY},
                             Geometria::LarghezzaFaccia, Geometria::AltezzaFaccia);
        s.elemento(carta_[k]).giocabile = true;
    }
    for (int n = 1; n <= 4; ++n) {
        corntavola_[n] = forma({0, 0});
        tavola_[n] = immagine({0, 0}, Geometria::LarghezzaFaccia, Geometria::AltezzaFaccia);
    }
    for (int n = 1; n <= 4; ++n) {
        if (n > 1) lastcornice_[n] = forma(Geometria::PostoUltimaCornice(n));
        last_[n] = immagine(Geometria::PostoUltima(n), Geometria::LarghezzaFaccia,
                            Geometria::AltezzaFaccia);
    }
    // The last-trick frames are outlined in the window-text colour.
    for (int n = 1; n <= 4; ++n)
        s.elemento(lastcornice_[n]).bordo = palette().color(QPalette::WindowText);
}

void Tavolo::costruisciMenu() {
    QMenu* partita = menuBar()->addMenu(QStringLiteral("&Partita"));
    // A disabled window's menu cannot be used: while a window is up over the table, none of
    // its commands runs, whichever way it is reached.
    const auto voce = [this](QMenu* menu, const QString& testo, auto azione) {
        QAction* a = menu->addAction(testo);
        connect(a, &QAction::triggered, this, [this, azione] {
            if (!isEnabled()) return;
            if constexpr (std::is_member_function_pointer_v<decltype(azione)>)
                (this->*azione)();
            else
                azione();
        });
        return a;
    };
    menuPartita_[1] = voce(partita, QStringLiteral("&Nuova partita"), &Tavolo::comandoNuovaPartita);
    menuPartita_[1]->setShortcut(QKeySequence(Qt::Key_Delete));
    menuPartita_[2] = voce(partita, QStringLiteral("&Punteggio"), &Tavolo::comandoPunteggio);
    menuPartita_[2]->setShortcut(QKeySequence(Qt::Key_F1));
    menuPartita_[3] = voce(partita, QStringLiteral("&Ultima mano"), &Tavolo::comandoUltimaMano);
    menuPartita_[3]->setShortcut(QKeySequence(Qt::Key_F5));
    menuPartita_[3]->setEnabled(false);
    // Item 4 was free: the suggestion takes it, so every other item keeps its place.
    menuPartita_[4] = voce(partita, QStringLiteral("&Suggerimento"), &Tavolo::comandoSuggerimento);
    menuPartita_[4]->setShortcut(QKeySequence(Qt::Key_H));
    menuPartita_[4]->setEnabled(false);
    menuPartita_[5] = partita->addSeparator();
    menuPartita_[6] = partita->addAction(QStringLiteral(" "));
    menuPartita_[6]->setEnabled(false);
    menuPartita_[7] = partita->addSeparator();
    menuPartita_[8] = voce(partita, QStringLiteral("&Esci"), [this] { close(); });

    QMenu* opzioni = menuBar()->addMenu(QStringLiteral("&Opzioni"));
    const char* pagine[] = {"&Carte", "&Nomi", "&Tavolo", "&Suoni"};
    for (int i = 1; i <= 4; ++i)
        menuOpzioni_[i] = voce(opzioni, QString::fromLatin1(pagine[i - 1]), [this, i] {
            if (collegamenti.apriOpzioni) collegamenti.apriOpzioni(i);
        });
    opzioni->addSeparator();
    menuEsperti_ = voce(opzioni, QStringLiteral("Avversari &esperti"), [this] {
        if (collegamenti.avversariEsperti) collegamenti.avversariEsperti(menuEsperti_->isChecked());
    });
    menuEsperti_->setCheckable(true);

    QMenu* info = menuBar()->addMenu(QStringLiteral("&Informazioni"));
    menuInfo_[1] = voce(info, QStringLiteral("&About..."), [this] {
        if (collegamenti.apriRegole) collegamenti.apriRegole();
    });
    menuInfo_[2] = voce(info, QStringLiteral("&Statistiche"), [this] {
        if (collegamenti.apriStatistiche) collegamenti.apriStatistiche();
    });
}

int Tavolo::stile() const {
    for (int i = 1; i <= 3; ++i)
        if (m_.TipoCarte[i]) return i;
    return StilePiacentine;
}

void Tavolo::impostaNomi(const Vettore<std::string, 1, 4>& nomi) {
    for (int s = 1; s <= 4; ++s) superficie_->elemento(label_[s]).testo = QString::fromStdString(nomi[s]);
    superficie_->update();
}

void Tavolo::setColoreTavolo(std::int32_t valore) {
    superficie_->setColoreTavolo(finestre::fromColourValue(valore));
}

void Tavolo::ridisegna() { superficie_->repaint(); }

void Tavolo::sposta(int id, double x, double y) {
    auto& e = superficie_->elemento(id);
    e.x = x;
    e.y = y;
}

// --- The hand ------------------------------------------------------------------------------

void Tavolo::MostraMano() {
    Superficie& s = *superficie_;
    suggerita_ = 0;
    const int st = stile();
    for (int k = 1; k <= 10; ++k) {
        auto& c = s.elemento(carta_[k]);
        c.faccia = Faccia(m_.Mani[k].valore, m_.Mani[k].seme, st);
        c.haFaccia = true;
    }
    for (int k = 1; k <= 10; ++k) {
        // Back in line: this also lowers a card the hint lifted in the previous hand.
        sposta(cornice_[k], Geometria::CorniceManoX(k), Geometria::CorniceManoY);
        sposta(carta_[k], Geometria::CartaManoX(k), Geometria::CartaManoY);
        s.portaDavanti(cornice_[k]);
        s.portaDavanti(carta_[k]);
        s.elemento(carta_[k]).visibile = true;
        s.elemento(cornice_[k]).visibile = true;
        s.elemento(cornice_[k]).riempimento = Qt::white;
    }
    for (int k = 11; k <= 40; ++k) {
        auto& c = s.elemento(carta_[k]);
        c.faccia = Dorso();
        c.haFaccia = true;
        c.visibile = true;
    }
    s.update();
}

void Tavolo::CompattaMano() {
    if (!m_.ManoDaCompattare) return;
    int n = 0;
    // Centred like the full hand: the cards left close up 39 pixels apart.
    const double meta = m_.PreseFatte / 2.0;
    for (int i = 1; i <= 10; ++i) {
        if (m_.Mani[i].giocata) continue;
        ++n;
        superficie_->elemento(cornice_[i]).x = Geometria::CorniceManoX(n + meta);
        superficie_->elemento(carta_[i]).x = Geometria::CartaManoX(n + meta);
    }
    m_.ManoDaCompattare = false;
    superficie_->update();
}

// --- A kept game ------------------------------------------------------------------------------

VistaTavolo Tavolo::vista() const {
    VistaTavolo v;
    for (int k = 1; k <= 10; ++k) {
        const auto& c = superficie_->elemento(carta_[k]);
        const double posto = (c.x - Geometria::CartaManoX(0.0)) / 39.0;
        v.mano.postoDoppio[k] = std::clamp(static_cast<int>(std::lround(posto * 2.0)), 2, 30);
        v.mano.sollevata[k] = c.visibile && c.y < Geometria::CartaManoY - 5.0;
    }
    v.suggerimentoInAttesa = timer3_.isActive();
    const QString stato = panel1_->text();
    if (stato == QLatin1String(Testi::Istruzioni))
        v.stato = RigaStato::Istruzioni;
    else if (stato.startsWith(QLatin1String(Testi::RispondiSeme)))
        v.stato = RigaStato::RispondiSeme;
    return v;
}

void Tavolo::ridisponi(const PartitaSalvata& p) {
    Superficie& s = *superficie_;
    comandoContinua();
    MostraMano();
    // The hand as it lay: closed up, with its gaps, one card perhaps lifted by the hint.
    for (int k = 1; k <= 10; ++k) {
        const double posto = p.mano.postoDoppio[k] / 2.0;
        const double su = p.mano.sollevata[k] ? 10.0 : 0.0;
        sposta(cornice_[k], Geometria::CorniceManoX(posto), Geometria::CorniceManoY - su);
        sposta(carta_[k], Geometria::CartaManoX(posto), Geometria::CartaManoY - su);
        s.elemento(carta_[k]).visibile = !m_.Mani[k].giocata;
        s.elemento(cornice_[k]).visibile = !m_.Mani[k].giocata;
    }
    for (int k = 11; k <= 40; ++k) s.elemento(carta_[k]).visibile = !m_.Mani[k].giocata;
    // The cards of the trick in progress in their places, the others collected.
    const int inTavola = p.punto == PuntoRipresa::Giocatore ? m_.Posizione - 1 : 0;
    const int st = stile();
    for (int n = 1; n <= 4; ++n) {
        auto& t = s.elemento(tavola_[n]);
        auto& c = s.elemento(corntavola_[n]);
        const int indice = m_.CarteInTavola[n];
        const bool qui = n <= inTavola;
        t.visibile = qui;
        c.visibile = qui;
        if (!qui) continue;
        const int seggio = SeggioDi(indice);
        t.faccia = Faccia(m_.Mani[indice].valore, m_.Mani[indice].seme, st);
        t.haFaccia = true;
        sposta(tavola_[n], Geometria::TavolaX[seggio], Geometria::TavolaY[seggio]);
        sposta(corntavola_[n], Geometria::CornTavolaX[seggio], Geometria::CornTavolaY[seggio]);
    }
    // The pictures of the last trick, for "Ultima mano".
    for (int n = 1; n <= 4; ++n) {
        const int indice = m_.UltimaPresa[n];
        if (indice < 1 || indice > 40) continue;
        auto& l = s.elemento(last_[n]);
        l.faccia = Faccia(m_.Mani[indice].valore, m_.Mani[indice].seme, st);
        l.haFaccia = true;
    }
    MostraEtichette(p.punto != PuntoRipresa::Tabella);
    s.update();
}

// --- Movements -------------------------------------------------------------------------------

void Tavolo::muovi(int id, Punto a, Punto b) {
    // Every position is painted before the next; nothing else runs meanwhile, input and
    // timer ticks wait in the queue until the card has arrived.
    for (const Punto& p : Geometria::PercorsoMovimento(a, b, m_.PassoAnimazione, m_.FineAnimazione)) {
        sposta(id, p.x, p.y);
        ridisegna();
        ritmo_.attendi();
    }
}

void Tavolo::MuoviCarta() {
    Superficie& s = *superficie_;
    const int n = m_.Posizione;
    const int seggio = m_.DiTurno;
    auto& t = s.elemento(tavola_[n]);
    t.faccia = Faccia(m_.Mani[m_.Indice].valore, m_.Mani[m_.Indice].seme, stile());
    t.haFaccia = true;
    const auto& c = s.elemento(carta_[m_.Indice]);
    const Punto partenza{c.x, c.y};
    sposta(tavola_[n], partenza.x, partenza.y);
    sposta(corntavola_[n], Geometria::CornTavolaX[seggio], Geometria::CornTavolaY[seggio]);
    s.elemento(corntavola_[n]).visibile = false;
    s.elemento(carta_[m_.Indice]).visibile = false;
    t.visibile = true;
    if (m_.Indice <= 10) s.elemento(cornice_[m_.Indice]).visibile = false;
    const Punto arrivo{static_cast<double>(Geometria::TavolaX[seggio]),
                       static_cast<double>(Geometria::TavolaY[seggio])};
    muovi(tavola_[n], partenza, arrivo);
    s.elemento(corntavola_[n]).visibile = true;
    sposta(tavola_[n], arrivo.x, arrivo.y);
    ridisegna();
}

void Tavolo::Raccogli() {
    Superficie& s = *superficie_;
    const Punto presa{static_cast<double>(Geometria::PresaX[m_.Vincente]),
                      static_cast<double>(Geometria::PresaY[m_.Vincente])};
    // The card played last leaves first.
    for (int n = 4; n >= 1; --n) {
        auto& t = s.elemento(tavola_[n]);
        auto& l = s.elemento(last_[n]);
        l.faccia = t.faccia;
        l.haFaccia = t.haFaccia;
        const Punto partenza{t.x, t.y};
        s.elemento(corntavola_[n]).visibile = false;
        muovi(tavola_[n], partenza, presa);
        sposta(tavola_[n], presa.x, presa.y);
        s.elemento(tavola_[n]).visibile = false;
    }
    ridisegna();
}

void Tavolo::MostraRifiuto(int indice) {
    superficie_->elemento(carta_[indice]).visibile = false;
    superficie_->elemento(cornice_[indice]).riempimento = kRosso;
    superficie_->update();
}

void Tavolo::FineRifiuto(int indice) {
    superficie_->elemento(cornice_[indice]).riempimento = Qt::white;
    superficie_->elemento(carta_[indice]).visibile = true;
    superficie_->update();
}

void Tavolo::SollevaCarta(int indice) {
    superficie_->elemento(cornice_[indice]).y -= 10.0;
    superficie_->elemento(carta_[indice]).y -= 10.0;
    superficie_->update();
}

// --- Texts, timers, sounds, windows ----------------------------------------------------------

void Tavolo::Stato(std::string_view testo) {
    // Screen readers announce the new status line.
    panel1_->scrivi(QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size())));
}

void Tavolo::AvviaTimer(int n) {
    if (n == 1) {
        timer1_.setInterval(m_.IntervalloPausa > 0 ? m_.IntervalloPausa : 1000);
        if (coperto()) {
            pausaFerma_ = timer1_.interval();
            return;
        }
    }
    timer(n).start();
}

void Tavolo::FermaTimer(int n) {
    timer(n).stop();
    if (n == 1) pausaFerma_ = -1;
}

// --- The end-of-trick pause under another window -------------------------------------------
//
// While a window covers the table (the table is disabled under the score sheet, the options,
// the About box or the statistics, or the new-game question is up) the end-of-trick pause
// waits: no trick is collected and no card played behind it. It runs what was left of it once
// the table takes input again. The refused card's flash and the hint are not held: they only
// restore or lift a card of the hand, which takes no input while the table is covered.

bool Tavolo::coperto() const {
    return !isEnabled() || domandaAperta_;
}

int Tavolo::pausaRestante() const {
    if (pausaFerma_ >= 0) return pausaFerma_;
    return timer1_.isActive() ? std::max(0, timer1_.remainingTime()) : -1;
}

void Tavolo::aggiornaPausa() {
    if (coperto()) {
        if (!timer1_.isActive()) return;
        pausaFerma_ = std::max(0, timer1_.remainingTime());
        timer1_.stop();
    } else if (pausaFerma_ >= 0) {
        const int resto = pausaFerma_;
        pausaFerma_ = -1;
        timer1_.start(resto);
    }
}

void Tavolo::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) aggiornaPausa();
}

void Tavolo::Suona(std::string_view percorso) {
    if (collegamenti.suona) collegamenti.suona(percorso);
}

void Tavolo::AbilitaUltimaMano(bool abilitata) { menuPartita_[3]->setEnabled(abilitata); }

void Tavolo::TurnoUmano(bool attesa) {
    menuPartita_[4]->setEnabled(attesa);
    if (attesa || suggerita_ == 0) return;
    // The suggested card goes back in line; if it was the one played it has left the hand.
    superficie_->elemento(cornice_[suggerita_]).y = Geometria::CorniceManoY;
    superficie_->elemento(carta_[suggerita_]).y = Geometria::CartaManoY;
    suggerita_ = 0;
    superficie_->update();
}

void Tavolo::AbilitaTavolo(bool abilitato) {
    setEnabled(abilitato);
    if (abilitato) prendiFuoco();
}

void Tavolo::prendiFuoco() {
    activateWindow();
    // With the last trick in view the focus is on "Continua", so the keyboard closes it.
    if (vistaUltima_)
        continua_->setFocus();
    else
        superficie_->setFocus();
}

void Tavolo::MostraEtichette(bool visibili) {
    for (int s = 1; s <= 4; ++s) superficie_->elemento(label_[s]).visibile = visibili;
    superficie_->update();
}

void Tavolo::AggiornaTabella() {
    if (collegamenti.aggiornaTabella) collegamenti.aggiornaTabella();
}
void Tavolo::MostraTabella() {
    if (collegamenti.mostraTabella) collegamenti.mostraTabella();
}
void Tavolo::NascondiTabella() {
    if (collegamenti.nascondiTabella) collegamenti.nascondiTabella();
}
void Tavolo::AbilitaTabella(bool abilitata) {
    if (collegamenti.abilitaTabella) collegamenti.abilitaTabella(abilitata);
}
void Tavolo::AggiornaTop10() {
    if (collegamenti.aggiornaTop10) collegamenti.aggiornaTop10();
}
void Tavolo::AggiornaPercentuali() {
    if (collegamenti.aggiornaPercentuali) collegamenti.aggiornaPercentuali();
}
void Tavolo::MostraStatistiche() {
    if (collegamenti.mostraStatistiche) collegamenti.mostraStatistiche();
}

void Tavolo::ridisegnaCarte() {
    Superficie& s = *superficie_;
    const int st = stile();
    const auto faccia = [&](int id, int indiceMani) {
        if (indiceMani < 1 || indiceMani > 40) return;
        auto& e = s.elemento(id);
        e.faccia = Faccia(m_.Mani[indiceMani].valore, m_.Mani[indiceMani].seme, st);
        e.haFaccia = true;
    };
    if (m_.PreseFatte != 0)
        for (int n = 1; n <= 4; ++n) faccia(last_[n], m_.UltimaPresa[n]);
    for (int n = 1; n <= m_.Posizione - 1 && n <= 4; ++n) faccia(tavola_[n], m_.CarteInTavola[n]);
    for (int k = 1; k <= 10; ++k) faccia(carta_[k], k);
    s.update();
}

// --- Mouse -----------------------------------------------------------------------------------

void Tavolo::mostraIntera(int k) {
    // The whole card shows above its right neighbours while the button is down. The tenth
    // card is never covered.
    if (k < 1 || k > 9 || m_.Occupato) return;
    superficie_->portaDavanti(cornice_[k]);
    superficie_->portaDavanti(carta_[k]);
    superficie_->update();
}

void Tavolo::ricomponi(int k) {
    if (k < 1 || k > 9) return;
    for (int i = k + 1; i <= 10; ++i) {
        superficie_->portaDavanti(cornice_[i]);
        superficie_->portaDavanti(carta_[i]);
    }
    superficie_->update();
}

void Tavolo::premuto(int id, int pulsante) {
    // The mouse is in use: the keyboard's mark goes until the next key.
    superficie_->setSegno(-1);
    for (int k = 1; k <= 10; ++k) {
        if (id != carta_[k]) continue;
        if (pulsante == 1)
            ClickSinistro(m_, *this, k);
        else if (pulsante == 2)
            mostraIntera(k);
        return;
    }
    if (pulsante != 2 || !collegamenti.apriOpzioni) return;
    for (int n = 1; n <= 4; ++n) {
        if (id == label_[n]) return collegamenti.apriOpzioni(2);
        if (id == tavola_[n]) return collegamenti.apriOpzioni(1);
    }
    // The table itself (frames take no mouse input and count as table).
    if (id < 0) collegamenti.apriOpzioni(3);
}

void Tavolo::rilasciato(int id, int pulsante) {
    if (pulsante != 2) return;
    for (int k = 1; k <= 9; ++k)
        if (id == carta_[k]) return ricomponi(k);
}

// --- Keyboard --------------------------------------------------------------------------------

void Tavolo::mettiSegno(int k) {
    fuoco_ = k;
    superficie_->setSegno(k >= 1 ? carta_[k] : -1);
}

void Tavolo::tasto(int tasto, bool premuto, bool ripetuto) {
    if (tasto == Qt::Key_V && !premuto && !ripetuto) {
        // Like the right button's release, whatever the state.
        ricomponi(interaDaTastiera_);
        interaDaTastiera_ = 0;
        return;
    }
    if (!premuto || m_.Occupato || !isEnabled() || vistaUltima_) return;
    // The cards still in the hand, left to right.
    int inMano[10];
    int n = 0;
    for (int k = 1; k <= 10; ++k)
        if (!m_.Mani[k].giocata && superficie_->elemento(carta_[k]).visibile) inMano[n++] = k;
    if (n == 0) return;
    // The first card at or right of the mark, and whether the mark is on a card in hand.
    int dopo = 0;
    while (dopo < n && inMano[dopo] < fuoco_) ++dopo;
    const bool sopra = dopo < n && inMano[dopo] == fuoco_;
    const int qui = std::min(dopo, n - 1);
    // The first key only shows the mark where it is.
    const bool mostrato = superficie_->segno() >= 0 && fuoco_ >= 1;

    switch (tasto) {
    case Qt::Key_Left:
        return mettiSegno(inMano[mostrato ? std::max(dopo - 1, 0) : qui]);
    case Qt::Key_Right:
        return mettiSegno(inMano[mostrato && sopra ? std::min(dopo + 1, n - 1) : qui]);
    case Qt::Key_Home:
        return mettiSegno(inMano[0]);
    case Qt::Key_End:
        return mettiSegno(inMano[n - 1]);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!mostrato || !sopra) return mettiSegno(inMano[qui]);
        if (ripetuto) return;
        // Exactly the path of a left click.
        ClickSinistro(m_, *this, fuoco_);
        return;
    case Qt::Key_V:
        if (mostrato && sopra && !ripetuto && fuoco_ != 10) {
            interaDaTastiera_ = fuoco_;
            mostraIntera(fuoco_);
        }
        return;
    default:
        break;
    }
    if (tasto >= Qt::Key_0 && tasto <= Qt::Key_9) {
        // 1..9 and 0 (the tenth) pick the n-th card still in the hand.
        const int scelta = tasto == Qt::Key_0 ? 10 : tasto - Qt::Key_0;
        if (scelta <= n) mettiSegno(inMano[scelta - 1]);
    }
}

// --- Menu commands ---------------------------------------------------------------------------

void Tavolo::comandoNuovaPartita() {
    if (!isEnabled() || domandaAperta_) return;
    // The question covers the table: the hand waits until it is answered.
    domandaAperta_ = true;
    aggiornaPausa();
    const auto r = dialoghi_.chiedi(this, QStringLiteral("Abbandonare la partita in corso?"),
                                    QStringLiteral(" Nuova partita"), Dialoghi::Icona::Avviso,
                                    true, Dialoghi::Risposta::No);
    domandaAperta_ = false;
    if (r != Dialoghi::Risposta::Si) {
        aggiornaPausa();
        return;
    }
    comandoContinua();
    NuovaPartitaDaMenu(m_, *this);
}

void Tavolo::comandoPunteggio() {
    if (!isEnabled()) return;
    m_.SoloVisione = true;
    AbilitaTavolo(false);
    MostraTabella();
    SuonaSlot(m_, *this, Slot::Punteggio);
}

void Tavolo::comandoUltimaMano() {
    if (!isEnabled() || !menuPartita_[3]->isEnabled()) return;
    vistaUltima(true);
}

void Tavolo::comandoSuggerimento() {
    if (!isEnabled() || !menuPartita_[4]->isEnabled() || m_.Occupato || vistaUltima_) return;
    if (!collegamenti.suggerimento) return;
    const int k = collegamenti.suggerimento();
    if (k < 1 || k > 10 || m_.Mani[k].giocata) return;
    // Lifted once only, whether by an earlier suggestion or by the single-card hint.
    if (superficie_->elemento(carta_[k]).y >= Geometria::CartaManoY) SollevaCarta(k);
    suggerita_ = k;
    Stato(" Suggerimento: " + NomeCarta(CodiceDi(m_.Mani[k])));
}

void Tavolo::comandoContinua() {
    if (vistaUltima_) vistaUltima(false);
}

// Opening the last-trick view puts the trick in progress aside and makes the hand take no
// click; closing it does the reverse.
void Tavolo::vistaUltima(bool aperta) {
    Superficie& s = *superficie_;
    for (int k = 1; k <= 10; ++k)
        if (s.elemento(carta_[k]).visibile) s.elemento(carta_[k]).abilitato = !aperta;
    for (int n = 1; n <= m_.Posizione - 1 && n <= 4; ++n) {
        s.elemento(corntavola_[n]).visibile = !aperta;
        s.elemento(tavola_[n]).visibile = !aperta;
    }
    for (int n = 1; n <= 4; ++n) {
        s.elemento(lastcornice_[n]).visibile = aperta;
        s.elemento(last_[n]).visibile = aperta;
    }
    vistaUltima_ = aperta;
    continua_->setVisible(aperta);
    if (aperta)
        continua_->setFocus();
    else
        superficie_->setFocus();
    s.update();
}

bool Tavolo::eventFilter(QObject* o, QEvent* e) {
    // "Continua" has the focus while the last trick is in view: Enter closes the view as
    // Space does.
    if (o == continua_ && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (!k->isAutoRepeat()) continua_->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void Tavolo::closeEvent(QCloseEvent* e) {
    // A table under another window takes no input, its close box included: the close would
    // save and quit behind the window (behind the name entry, before the settings are even
    // confirmed).
    if (coperto()) {
        e->ignore();
        return;
    }
    e->accept();
    if (collegamenti.esci) collegamenti.esci();
}
