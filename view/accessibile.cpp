// SPDX-License-Identifier: MIT
#include "accessibile.h"

#include "carte.h"
#include "superficie.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace {

// A back gives the fixed text. Otherwise the cell's row is read as the value and its column as the
// suit, and both are turned into a card code for NomeCarta.
QString NomeFaccia(const FacciaCarta& f) {
    if (f.dorso()) return QStringLiteral("carta coperta");
    const int valore = RigaCella(f.cella);
    const int seme = ColonnaCella(f.cella);
    return QString::fromStdString(NomeCarta(CodiceDi(seme, valore)));
}

// Linear search by key; returns the first match, or v.end() when the key is absent.
std::vector<OggettoAccessibile>::const_iterator Trova(const std::vector<OggettoAccessibile>& v,
                                                      int chiave) {
    return std::find_if(v.begin(), v.end(),
                        [chiave](const OggettoAccessibile& o) { return o.chiave == chiave; });
}

// One object of the surface: it has no QObject of its own, so it answers for itself, each
// time from what the surface describes now.
class ElementoAccessibile : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // s_ is a QPointer, so it turns null when the surface is deleted and every query below sees
    // that.
    ElementoAccessibile(Superficie* s, int chiave) : s_(s), chiave_(chiave) {}

    // Valid as long as the surface lives, even after its object is gone; in that case state
    // reports the object as invisible instead.
    bool isValid() const override { return !s_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return s_ && s_->window() ? s_->window()->windowHandle() : nullptr;
    }
    // The surface's own interface, through the factory installed below.
    QAccessibleInterface* parent() const override {
        return s_ ? QAccessible::queryAccessibleInterface(s_.data()) : nullptr;
    }
    // A leaf: surface objects have no children.
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    // Only the Name is answered, and it is read from the surface anew on each call.
    QString text(QAccessible::Text t) const override {
        OggettoAccessibile o;
        if (t != QAccessible::Name || !oggetto(o)) return {};
        return o.nome;
    }
    // Ignored: names come only from the surface.
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        OggettoAccessibile o;
        if (!oggetto(o)) return {};
        // The object's rectangle is local to the surface and is mapped to screen coordinates. For
        // example, a local (10,20) on a surface whose corner sits at screen (100,200) gives
        // (110,220), with the same size.
        return QRect(s_->mapToGlobal(o.rettangolo.topLeft()), o.rettangolo.size());
    }
    QAccessible::Role role() const override {
        OggettoAccessibile o;
        return oggetto(o) ? o.ruolo : QAccessible::NoRole;
    }
    // Three cases: the surface is deleted (invalid), the object is absent (invisible), or the
    // flags are read from the object.
    QAccessible::State state() const override {
        QAccessible::State st;
        OggettoAccessibile o;
        if (!s_) {
            st.invalid = true;
            return st;
        }
        if (!oggetto(o)) {
            // Gone from the table (a card played): no longer shown.
            st.invisible = true;
            return st;
        }
        // Disabled when either the object or the whole surface is disabled.
        st.disabled = !o.abilitato || !s_->isEnabled();
        st.focusable = o.premibile;
        // Focused only when the surface's mark is on this key and the surface holds keyboard
        // focus.
        st.focused = s_->segno() == chiave_ && s_->hasFocus();
        return st;
    }
    // The only extra interface offered is the action interface.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override {
        OggettoAccessibile o;
        if (!oggetto(o) || !o.premibile) return {};
        return {pressAction()};
    }
    // All conditions are checked again at the time of the call, because the object may have become
    // disabled or left the table since actionNames was read. The press goes to the surface's
    // clicca with this key.
    void doAction(const QString& azione) override {
        OggettoAccessibile o;
        if (azione != pressAction() || !oggetto(o) || !o.premibile || !o.abilitato) return;
        s_->clicca(chiave_);
    }
    QStringList keyBindingsForAction(const QString& azione) const override {
        // Enter or Space on the marked card plays it, as a click does.
        if (azione == pressAction()) return {QStringLiteral("Return"), QStringLiteral("space")};
        return {};
    }

private:
    // Rebuilds the whole object list on each call, so each query costs a scan of the surface.
    bool oggetto(OggettoAccessibile& o) const {
        if (!s_) return false;
        const auto tutti = OggettiDi(*s_);
        const auto it = Trova(tutti, chiave_);
        if (it == tutti.end()) return false;
        o = *it;
        return true;
    }

    QPointer<Superficie> s_;
    int chiave_;
};

// The interface of object `chiave` of the surface, the same one each time it is asked for,
// so that screen readers keep one path for it.
QAccessibleInterface* Interfaccia(Superficie* s, int chiave) {
    // Maps the surface address and key to Qt's id for the interface; it lives for the whole
    // program. An entry is reused only if Qt still has that interface and it is valid. Otherwise a
    // new interface is registered and insert replaces the entry. This also covers a new surface
    // that reuses a deleted one's address, since the old interface is no longer valid.
    static QHash<QPair<const void*, int>, QAccessible::Id> registro;
    const auto k = qMakePair(static_cast<const void*>(s), chiave);
    auto it = registro.find(k);
    if (it != registro.end()) {
        if (QAccessibleInterface* iface = QAccessible::accessibleInterface(*it)) {
            if (iface->isValid()) return iface;
        }
    }
    auto* iface = new ElementoAccessibile(s, chiave);
    registro.insert(k, QAccessible::registerAccessibleInterface(iface));
    return iface;
}

// The surface: its child widgets first (the status line's frame, the button), then its
// objects in reading order.
class SuperficieAccessibile : public QAccessibleWidget {
public:
    explicit SuperficieAccessibile(Superficie* s)
        : QAccessibleWidget(s, QAccessible::Pane, QStringLiteral("Tavolo")) {}

    Superficie* superficie() const { return static_cast<Superficie*>(widget()); }

    // Child widgets plus objects; for example, 2 widgets and 5 objects give 7 children.
    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(OggettiDi(*superficie()).size());
    }

    // Indices below the widget count go to the widgets; the rest index the objects. With 2
    // widgets, i = 4 is object 2.
    QAccessibleInterface* child(int i) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (i < widgets) return QAccessibleWidget::child(i);
        const auto oggetti = OggettiDi(*superficie());
        const auto k = static_cast<std::size_t>(i - widgets);
        if (i < 0 || k >= oggetti.size()) return nullptr;
        return Interfaccia(superficie(), oggetti[k].chiave);
    }

    // Matching by pointer works because Interfaccia hands back the same interface for the same key
    // while it stays valid.
    int indexOfChild(const QAccessibleInterface* c) const override {
        const int widgets = QAccessibleWidget::childCount();
        const int i = QAccessibleWidget::indexOfChild(c);
        if (i >= 0 && i < widgets) return i;
        const auto oggetti = OggettiDi(*superficie());
        for (std::size_t k = 0; k < oggetti.size(); ++k)
            if (Interfaccia(superficie(), oggetti[k].chiave) == c)
                return widgets + static_cast<int>(k);
        return -1;
    }

    // x and y are screen coordinates. Child widgets win over objects at the same point.
    QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* w = QAccessibleWidget::childAt(x, y)) return w;
        const QPoint p = superficie()->mapFromGlobal(QPoint(x, y));
        // The last object listed that covers the point: in the hand, the card on top.
        const auto oggetti = OggettiDi(*superficie());
        for (auto it = oggetti.rbegin(); it != oggetti.rend(); ++it)
            if (it->rettangolo.contains(p)) return Interfaccia(superficie(), it->chiave);
        return nullptr;
    }

    // The marked object when it is on the table, otherwise the default answer for the widget.
    QAccessibleInterface* focusChild() const override {
        const Superficie* s = superficie();
        const auto oggetti = OggettiDi(*s);
        if (s->segno() >= 0 && Trova(oggetti, s->segno()) != oggetti.end())
            return Interfaccia(superficie(), s->segno());
        return QAccessibleWidget::focusChild();
    }
};

// The status line: a status bar with the text interface, read-only and without a caret.
class StatoAccessibile : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit StatoAccessibile(QLabel* l) : QAccessibleWidget(l, QAccessible::StatusBar) {}

    // The label's current text, read on each call, so every text query follows the latest scrivi.
    QString testo() const { return static_cast<QLabel*>(widget())->text(); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return testo();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Read-only: no selection, and the caret sits at 0.
    void selection(int, int* inizio, int* fine) const override { *inizio = *fine = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // fine < 0 means the end. Both bounds are clamped and fine is never below inizio. For example,
    // on "Tocca a te" (10 characters), (3,-1) gives "ca a te", and (8,4) gives an empty string.
    QString text(int inizio, int fine) const override {
        const QString t = testo();
        inizio = std::clamp(inizio, 0, static_cast<int>(t.size()));
        fine = std::clamp(fine < 0 ? static_cast<int>(t.size()) : fine, inizio,
                          static_cast<int>(t.size()));
        return t.mid(inizio, fine - inizio);
    }
    int characterCount() const override { return static_cast<int>(testo().size()); }
    // No per-character geometry: every character reports the whole label's rectangle.
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // No attributes anywhere: an empty range at offset.
    QString attributes(int offset, int* inizio, int* fine) const override {
        *inizio = *fine = offset;
        return {};
    }
};

// Picks by class name and refuses non-widgets. Any other class gets nullptr, leaving it to Qt's
// other factories or its default.
QAccessibleInterface* Fabbrica(const QString& classe, QObject* o) {
    if (!o || !o->isWidgetType()) return nullptr;
    if (classe == QLatin1String("Superficie"))
        return new SuperficieAccessibile(static_cast<Superficie*>(o));
    if (classe == QLatin1String("LineaStato"))
        return new StatoAccessibile(static_cast<QLabel*>(o));
    return nullptr;
}

// Goes through Annuncia, so the observer sees it too.
void Invia(QAccessibleInterface* iface, QAccessible::Event tipo) {
    QAccessibleEvent e(iface, tipo);
    Annuncia(&e);
}

// One observer at a time, shared by every surface and status line.
OsservatoreEventi osservatore = nullptr;

} // namespace

// The observer sees the event before Qt sends it on.
void Annuncia(QAccessibleEvent* e) {
    if (osservatore) osservatore(e);
    QAccessible::updateAccessibility(e);
}

// Returns the previous observer so a caller can put it back; nullptr removes it.
OsservatoreEventi ImpostaOsservatoreEventi(OsservatoreEventi o) {
    return std::exchange(osservatore, o);
}

// Label text for labels, the card name for images with a face, and empty for anything else.
QString NomeAccessibile(const Superficie& s, int id) {
    const auto& e = s.elemento(id);
    if (e.tipo == Superficie::Tipo::Etichetta) return e.testo;
    if (e.tipo == Superficie::Tipo::Immagine && e.haFaccia) return NomeFaccia(e.faccia);
    return {};
}

// Follows s.ordine(). It skips hidden elements, shapes, images without a face and empty labels.
// Labels become StaticText; images become Button when playable and Graphic otherwise.
std::vector<OggettoAccessibile> OggettiVisibili(const Superficie& s) {
    std::vector<OggettoAccessibile> v;
    for (int id : s.ordine()) {
        const auto& e = s.elemento(id);
        if (!e.visibile || e.tipo == Superficie::Tipo::Forma) continue;
        if (e.tipo == Superficie::Tipo::Immagine && !e.haFaccia) continue;
        if (e.tipo == Superficie::Tipo::Etichetta && e.testo.isEmpty()) continue;
        OggettoAccessibile o;
        o.chiave = id;
        o.nome = NomeAccessibile(s, id);
        o.rettangolo = s.rettangolo(id);
        o.abilitato = e.abilitato;
        o.premibile = e.giocabile;
        if (e.tipo == Superficie::Tipo::Etichetta)
            o.ruolo = QAccessible::StaticText;
        else
            o.ruolo = e.giocabile ? QAccessible::Button : QAccessible::Graphic;
        v.push_back(o);
    }
    return v;
}

// A description set on the surface overrides the list built from its elements.
std::vector<OggettoAccessibile> OggettiDi(const Superficie& s) {
    return s.descrizione() ? s.descrizione()->oggetti() : OggettiVisibili(s);
}

void AnnunciaCambiamenti(Superficie& s) {
    // Without a screen reader the events go nowhere; the comparison costs little beside
    // the painting that calls it.
    std::vector<std::pair<int, QString>> ora;
    for (const auto& o : OggettiDi(s)) ora.emplace_back(o.chiave, o.nome);
    // The comparison is order-sensitive, so a reorder alone runs the passes below but sends no
    // event.
    if (ora == s.annunciati_) return;
    // annunciati_ is updated before any event is sent.
    const auto prima = std::exchange(s.annunciati_, ora);
    const auto cerca = [](const std::vector<std::pair<int, QString>>& v, int chiave) {
        return std::find_if(v.begin(), v.end(),
                            [chiave](const auto& p) { return p.first == chiave; });
    };
    // First pass: keys no longer present get Hide, then Destroyed.
    for (const auto& [chiave, nome] : prima) {
        if (cerca(ora, chiave) != ora.end()) continue;
        QAccessibleInterface* iface = Interfaccia(&s, chiave);
        Invia(iface, QAccessible::ObjectHide);
        Invia(iface, QAccessible::ObjectDestroyed);
    }
    // Second pass: new keys get Created and Show, kept keys whose name changed get NameChanged.
    // For example, with before {(1,"a"),(2,"b")} and now {(2,"c"),(3,"d")}: 1 is hidden, 2
    // renamed, 3 created. Each search is linear, so both passes are quadratic in the number of
    // objects.
    for (const auto& [chiave, nome] : ora) {
        const auto it = cerca(prima, chiave);
        QAccessibleInterface* iface = Interfaccia(&s, chiave);
        if (it == prima.end()) {
            // A new object: a card that lands on the table is heard as it comes.
            Invia(iface, QAccessible::ObjectCreated);
            Invia(iface, QAccessible::ObjectShow);
        } else if (it->second != nome) {
            Invia(iface, QAccessible::NameChanged);
        }
    }
}

// Nothing is sent unless the surface holds keyboard focus. The marked object gets focus if it is
// on the table; otherwise the surface itself does.
void AnnunciaFuoco(Superficie& s) {
    if (!s.hasFocus()) return;
    const auto oggetti = OggettiDi(s);
    if (s.segno() >= 0 && Trova(oggetti, s.segno()) != oggetti.end()) {
        Invia(Interfaccia(&s, s.segno()), QAccessible::Focus);
        return;
    }
    QAccessibleEvent e(&s, QAccessible::Focus);
    Annuncia(&e);
}

void InstallaAccessibilitaSuperficie() {
    // The static flag installs the factory once per process, however many status lines are built.
    static bool fatto = false;
    if (fatto) return;
    fatto = true;
    QAccessible::installFactory(Fabbrica);
}

// Building any status line installs the factory.
LineaStato::LineaStato(QWidget* parent) : QLabel(parent) { InstallaAccessibilitaSuperficie(); }

void LineaStato::scrivi(const QString& testo) {
    // The old text is kept so the update event can carry both old and new text, starting at
    // position 0.
    const QString prima = text();
    setText(testo);
    QAccessibleTextUpdateEvent e(this, 0, prima, testo);
    Annuncia(&e);
}
