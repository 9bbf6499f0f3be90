// SPDX-License-Identifier: MIT
// The table's painted surface: card images, frames and name labels in one stacking order,
// drawn back to front, with bring-to-front and hit-testing front to back.
#pragma once

#include "immaginicarte.h"

class DescrizioneAccessibile;

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

class Superficie : public QWidget {
    Q_OBJECT
public:
    enum class Tipo { Immagine, Forma, Etichetta };

    struct Elemento {
        Tipo tipo = Tipo::Immagine;
        double x = 0.0, y = 0.0; // fractional places are kept; painting rounds them
        int larghezza = 0, altezza = 0;
        bool visibile = false;
        bool abilitato = true;
        // A card of the human's hand, which a click or a key can play.
        bool giocabile = false;
        // Images.
        FacciaCarta faccia;
        bool haFaccia = false;
        // Shapes: a rounded rectangle with an opaque fill and a border drawn inside.
        QColor riempimento = Qt::white;
        QColor bordo = Qt::black;
        // Labels: transparent, the table colour shows through.
        QString testo;
        QFont font;
        QColor coloreTesto = Qt::black;
        Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignTop;
    };

    explicit Superficie(QWidget* parent = nullptr);

    // Adds an item in front of everything added before it; returns its id.
    int aggiungi(const Elemento& e);
    Elemento& elemento(int id) { return elementi_[static_cast<std::size_t>(id)]; }
    const Elemento& elemento(int id) const { return elementi_[static_cast<std::size_t>(id)]; }
    void portaDavanti(int id);
    // Ids from back to front.
    const std::vector<int>& ordine() const { return ordine_; }
    // Position in the stacking order; higher is nearer the front.
    int profondita(int id) const;

    // The frontmost visible, enabled image or label under p; -1 for the bare table. Shapes
    // take no mouse input and count as table.
    int elementoA(QPointF p) const;
    // The rectangle an item covers on screen, in logical pixels, as painted.
    QRect rettangolo(int id) const;

    // The keyboard's focus mark around one item; -1 for none.
    void setSegno(int id);
    int segno() const { return segno_; }

    // The press action of assistive technology on item `id`: exactly a left click on it
    // (press and release), when the mouse could click it.
    void clicca(int id);
    // What the surface means to a screen reader; null for its visible items as they are.
    void setDescrizione(const DescrizioneAccessibile* d) { descrizione_ = d; }
    const DescrizioneAccessibile* descrizione() const { return descrizione_; }

    void setColoreTavolo(const QColor& c);
    QColor coloreTavolo() const { return colore_; }

signals:
    // id -1 is the table itself. pulsante: 1 left, 2 right, 4 middle.
    void premuto(int id, int pulsante);
    void rilasciato(int id, int pulsante);
    void doppioClickTavolo();
    void tasto(int tasto, bool premuto, bool ripetuto);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    QRectF rettangoloEsatto(int id) const;
    void premi(QMouseEvent* e);

    std::vector<Elemento> elementi_;
    std::vector<int> ordine_;
    QColor colore_{0, 128, 0};
    int segno_ = -1;
    int premutoId_ = -1;
    bool premutoAttivo_ = false;
    const DescrizioneAccessibile* descrizione_ = nullptr;
    // The objects screen readers were last told about, by key and name.
    std::vector<std::pair<int, QString>> annunciati_;
    friend void AnnunciaCambiamenti(Superficie& s);
};

int PulsanteDi(Qt::MouseButton b);
