// SPDX-License-Identifier: MIT
#include "accessibile.h"

#include "carte.h"
#include "superficie.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

QString NomeFaccia(const FacciaCarta& f) {
    if (f.dorso()) return QStringLiteral("carta coperta");
    const int valore = RigaCella(f.cella);
    const int seme = ColonnaCella(f.cella);
    return QString::fromStdString(NomeCarta(CodiceDi(seme, valore)));
}

// One item of the surface: it has no QObject of its own, so it answers for itself.
class ElementoAccessibile : public QAccessibleInterface {
public:
    ElementoAccessibile(Superficie* s, int id) : s_(s), id_(id) {}

    bool isValid() const override { return !s_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return s_ && s_->window() ? s_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return s_ ? QAccessible::queryAccessibleInterface(s_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!s_ || t != QAccessible::Name) return {};
        return NomeAccessibile(*s_, id_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!s_) return {};
        const QRect r = s_->rettangolo(id_);
        return QRect(s_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        if (!s_) return QAccessible::NoRole;
        const auto& e = s_->elemento(id_);
        if (e.tipo == Superficie::Tipo::Etichetta) return QAccessible::StaticText;
        return e.giocabile ? QAccessible::Button : QAccessible::Graphic;
    }
    QAccessible::State state() const override {
        QAccessible::State st;
        if (!s_) {
            st.invalid = true;
            return st;
        }
        const auto& e = s_->elemento(id_);
        st.invisible = !e.visibile;
        st.disabled = !e.abilitato;
        st.focusable = e.tipo == Superficie::Tipo::Immagine && e.abilitato;
        st.focused = s_->segno() == id_;
        return st;
    }

private:
    QPointer<Superficie> s_;
    int id_;
};

// The surface: its child widgets first (the status line frame, the button), then the
// visible items from back to front.
class SuperficieAccessibile : public QAccessibleWidget {
public:
    explicit SuperficieAccessibile(Superficie* s)
        : QAccessibleWidget(s, QAccessible::Pane, QStringLiteral("Tavolo")) {}

    Superficie* superficie() const { return static_cast<Superficie*>(widget()); }

    QList<int> elementi() const {
        QList<int> ids;
        const Superficie* s = superficie();
        for (int id : s->ordine()) {
            const auto& e = s->elemento(id);
            if (!e.visibile || e.tipo == Superficie::Tipo::Forma) continue;
            if (e.tipo == Superficie::Tipo::Immagine && !e.haFaccia) continue;
            if (e.tipo == Superficie::Tipo::Etichetta && e.testo.isEmpty()) continue;
            ids.append(id);
        }
        return ids;
    }

    int childCount() const override { return QAccessibleWidget::childCount() + static_cast<int>(elementi().size()); }

    QAccessibleInterface* child(int i) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (i < widgets) return QAccessibleWidget::child(i);
        const QList<int> ids = elementi();
        const int k = i - widgets;
        if (k < 0 || k >= ids.size()) return nullptr;
        return interfaccia(ids[k]);
    }

    int indexOfChild(const QAccessibleInterface* c) const override {
        const int widgets = QAccessibleWidget::childCount();
        const int i = QAccessibleWidget::indexOfChild(c);
        if (i >= 0 && i < widgets) return i;
        const QList<int> ids = elementi();
        for (int k = 0; k < ids.size(); ++k)
            if (interfaccia(ids[k]) == c) return widgets + k;
        return -1;
    }

private:
    QAccessibleInterface* interfaccia(int id) const {
        static QHash<QPair<const void*, int>, QAccessible::Id> registro;
        const auto chiave = qMakePair(static_cast<const void*>(superficie()), id);
        auto it = registro.find(chiave);
        if (it != registro.end()) {
            if (QAccessibleInterface* iface = QAccessible::accessibleInterface(*it)) {
                if (iface->isValid()) return iface;
            }
        }
        auto* iface = new ElementoAccessibile(superficie(), id);
        registro.insert(chiave, QAccessible::registerAccessibleInterface(iface));
        return iface;
    }
};

QAccessibleInterface* Fabbrica(const QString& classe, QObject* o) {
    if (classe == QLatin1String("Superficie") && o && o->isWidgetType())
        return new SuperficieAccessibile(static_cast<Superficie*>(o));
    return nullptr;
}

} // namespace

QString NomeAccessibile(const Superficie& s, int id) {
    const auto& e = s.elemento(id);
    if (e.tipo == Superficie::Tipo::Etichetta) return e.testo;
    if (e.tipo == Superficie::Tipo::Immagine && e.haFaccia) return NomeFaccia(e.faccia);
    return {};
}

void InstallaAccessibilitaSuperficie() {
    static bool fatto = false;
    if (fatto) return;
    fatto = true;
    QAccessible::installFactory(Fabbrica);
}
