// SPDX-License-Identifier: MIT
#include "superficie.h"

#include "accessibile.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

int PulsanteDi(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

Superficie::Superficie(QWidget* parent) : QWidget(parent) {
    InstallaAccessibilitaSuperficie();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

int Superficie::aggiungi(const Elemento& e) {
    elementi_.push_back(e);
    const int id = static_cast<int>(elementi_.size()) - 1;
    ordine_.push_back(id);
    return id;
}

void Superficie::portaDavanti(int id) {
    auto it = std::find(ordine_.begin(), ordine_.end(), id);
    if (it != ordine_.end()) std::rotate(it, it + 1, ordine_.end());
}

int Superficie::profondita(int id) const {
    auto it = std::find(ordine_.begin(), ordine_.end(), id);
    return static_cast<int>(it - ordine_.begin());
}

void Superficie::setSegno(int id) {
    if (id == segno_) return;
    segno_ = id;
    update();
    AnnunciaFuoco(*this);
}

void Superficie::clicca(int id) {
    if (id < 0 || id >= static_cast<int>(elementi_.size()) || !isEnabled()) return;
    const Elemento& e = elemento(id);
    if (!e.visibile || !e.abilitato || e.tipo == Tipo::Forma) return;
    premutoId_ = id;
    premutoAttivo_ = true;
    emit premuto(id, 1);
    premutoAttivo_ = false;
    emit rilasciato(id, 1);
}

void Superficie::setColoreTavolo(const QColor& c) {
    colore_ = c;
    update();
}

QRectF Superficie::rettangoloEsatto(int id) const {
    const Elemento& e = elemento(id);
    // Places are rounded to whole device pixels so that the art, already drawn at the
    // screen's ratio, lands on the pixel grid and stays sharp.
    const qreal dpr = devicePixelRatioF();
    const qreal x = std::round(e.x * dpr) / dpr;
    const qreal y = std::round(e.y * dpr) / dpr;
    return {x, y, static_cast<qreal>(e.larghezza), static_cast<qreal>(e.altezza)};
}

QRect Superficie::rettangolo(int id) const { return rettangoloEsatto(id).toAlignedRect(); }

int Superficie::elementoA(QPointF p) const {
    for (auto it = ordine_.rbegin(); it != ordine_.rend(); ++it) {
        const Elemento& e = elemento(*it);
        if (!e.visibile || !e.abilitato || e.tipo == Tipo::Forma) continue;
        // The item's own pixels only: a rectangle's right and bottom edges lie just past
        // its last column and row.
        const QRectF r = rettangoloEsatto(*it);
        if (p.x() >= r.left() && p.x() < r.right() && p.y() >= r.top() && p.y() < r.bottom())
            return *it;
    }
    return -1;
}

void Superficie::paintEvent(QPaintEvent* ev) {
    QPainter p(this);
    p.fillRect(rect(), colore_);
    const qreal dpr = devicePixelRatioF();
    for (int id : ordine_) {
        const Elemento& e = elemento(id);
        if (!e.visibile) continue;
        const QRectF r = rettangoloEsatto(id);
        if (!ev->region().intersects(r.toAlignedRect())) continue;
        switch (e.tipo) {
        case Tipo::Immagine:
            if (e.haFaccia) p.drawPixmap(r.topLeft(), e.faccia.immagine(dpr));
            break;
        case Tipo::Forma: {
            p.save();
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(e.bordo);
            p.drawRoundedRect(r, 7.0, 7.0);
            p.setBrush(e.riempimento);
            p.drawRoundedRect(r.adjusted(1.0, 1.0, -1.0, -1.0), 6.0, 6.0);
            p.restore();
            break;
        }
        case Tipo::Etichetta:
            p.setFont(e.font);
            p.setPen(e.coloreTesto);
            p.drawText(r, static_cast<int>(e.allineamento | Qt::TextSingleLine), e.testo);
            break;
        }
    }
    if (segno_ >= 0 && elemento(segno_).visibile) {
        // The keyboard's focus mark: a bright outline drawn over everything, so it shows
        // even on a card half covered by its neighbour.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 200, 0), 3.0));
        p.drawRoundedRect(rettangoloEsatto(segno_).adjusted(-2.5, -2.5, 2.5, 2.5), 7.0, 7.0);
    }
    // Whatever changed is painted now: screen readers hear of it at the same moment.
    AnnunciaCambiamenti(*this);
}

void Superficie::premi(QMouseEvent* e) {
    const int id = elementoA(e->position());
    premutoId_ = id;
    premutoAttivo_ = true;
    emit premuto(id, PulsanteDi(e->button()));
}

void Superficie::mousePressEvent(QMouseEvent* e) { premi(e); }

void Superficie::keyPressEvent(QKeyEvent* e) {
    emit tasto(e->key(), true, e->isAutoRepeat());
    e->accept();
}

void Superficie::keyReleaseEvent(QKeyEvent* e) {
    emit tasto(e->key(), false, e->isAutoRepeat());
    e->accept();
}

void Superficie::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // Back on the table (a window over it has closed): once the table itself has been
    // announced, the card under the mark is.
    if (segno_ >= 0)
        QTimer::singleShot(0, this, [this] {
            if (segno_ >= 0) AnnunciaFuoco(*this);
        });
}

void Superficie::mouseReleaseEvent(QMouseEvent* e) {
    // The release belongs to the item where the press began.
    if (!premutoAttivo_) return;
    premutoAttivo_ = false;
    emit rilasciato(premutoId_, PulsanteDi(e->button()));
}

void Superficie::mouseDoubleClickEvent(QMouseEvent* e) {
    // Only the bare table takes a double click; on an item the second press of a quick
    // pair is a press like any other (the first one may have uncovered the card below).
    if (elementoA(e->position()) < 0 && e->button() == Qt::LeftButton) {
        premutoId_ = -1;
        premutoAttivo_ = true;
        emit doppioClickTavolo();
        return;
    }
    premi(e);
}
