// SPDX-License-Identifier: MIT
// What a screen reader learns of the painted table: the objects it finds there (cards named
// in Italian, "re di coppe"), the press action of the hand's cards, the focus that follows
// the keyboard's mark, and the events that tell it what changed. Also the status line.
#pragma once

#include <QAccessible>
#include <QLabel>
#include <QRect>
#include <QString>

#include <vector>

class Superficie;

// One object a screen reader finds on the surface.
struct OggettoAccessibile {
    // Stable while the object is there: an item id, or a key of the description's own.
    int chiave = -1;
    QString nome;
    QAccessible::Role ruolo = QAccessible::Graphic;
    // In the surface's coordinates.
    QRect rettangolo;
    // A card of the hand: the press action plays it as a left click does.
    bool premibile = false;
    bool abilitato = true;
};

// What the surface shows, told as objects in reading order. Without one of its own the
// surface describes its visible items as they are (OggettiVisibili).
class DescrizioneAccessibile {
public:
    virtual ~DescrizioneAccessibile() = default;
    virtual std::vector<OggettoAccessibile> oggetti() const = 0;
};

// Every visible image with a picture and every label with a text, back to front.
std::vector<OggettoAccessibile> OggettiVisibili(const Superficie& s);
// The objects of the surface as a screen reader sees them now.
std::vector<OggettoAccessibile> OggettiDi(const Superficie& s);
// The name a screen reader speaks for a card's picture ("re di coppe", "carta coperta").
QString NomeAccessibile(const Superficie& s, int id);

// Installs, once, the factories that describe every Superficie and LineaStato.
void InstallaAccessibilitaSuperficie();

// Tells screen readers what changed on the surface since the last call: objects that came
// (a card on the table, a new hand) or went (a card played), and names that changed (the
// backs of a seat counting down).
void AnnunciaCambiamenti(Superficie& s);
// The keyboard's mark moved: the focus goes to the marked object (or back to the surface).
void AnnunciaFuoco(Superficie& s);

// Sends an event of the table to assistive technology. An observer, when one is set, sees
// each event first (the tests listen there: without a screen reader Qt drops them).
void Annuncia(QAccessibleEvent* e);
using OsservatoreEventi = void (*)(QAccessibleEvent*);
OsservatoreEventi ImpostaOsservatoreEventi(OsservatoreEventi o);

// The status line: a status bar whose text screen readers can read and whose every new
// text is announced.
class LineaStato : public QLabel {
    Q_OBJECT
public:
    explicit LineaStato(QWidget* parent = nullptr);
    // Shows the text and announces it, even when it is the same text again (a second
    // refused card is worth hearing).
    void scrivi(const QString& testo);
};
