// SPDX-License-Identifier: MIT
#include "accessibilepunti.h"

#include "modulo.h"
#include "statistiche.h"
#include "tabella.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <tuple>

namespace {

// An object without a QObject of its own, the same interface every time it is asked for.
template <class T, class... A> QAccessibleInterface* Registrato(QWidget* w, int chiave, A... a) {
    // Maps a widget and a key to the registered interface's Id, so each request returns the same
    // pointer; the indexOfChild loops below compare pointers and depend on this.
    static QHash<QPair<const void*, int>, QAccessible::Id> registro;
    const auto k = qMakePair(static_cast<const void*>(w), chiave);
    auto it = registro.find(k);
    if (it != registro.end()) {
        // The Id may no longer name an interface, or its widget may be gone; either way a new
        // interface is made and insert replaces the old entry.
        if (QAccessibleInterface* iface = QAccessible::accessibleInterface(*it))
            if (iface->isValid()) return iface;
    }
    // The extra arguments follow the widget in T's constructor, e.g. a row and a column.
    auto* iface = new T(w, a...);
    // Once registered, the interface belongs to Qt's accessibility cache, which deletes it.
    registro.insert(k, QAccessible::registerAccessibleInterface(iface));
    return iface;
}

// The widget's rectangle in screen coordinates, which is what accessibility rects report.
QRect Globale(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// The common part of an object that only shows text and has no children.
class Foglia : public QAccessibleInterface {
public:
    explicit Foglia(QWidget* finestra) : finestra_(finestra) {}
    // The QPointer turns null when the widget is destroyed, so the interface goes invalid with it.
    bool isValid() const override { return !finestra_.isNull(); }
    // These objects have no QObject of their own; they are reached only through their parent's
    // child() or the helpers below.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return finestra_ ? finestra_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State st;
        st.invalid = finestra_.isNull();
        st.readOnly = true;
        return st;
    }

protected:
    QPointer<QWidget> finestra_;
};

// --- The score sheet ---------------------------------------------------------------------

Tabella* ComeTabella(QWidget* w) { return static_cast<Tabella*>(w); }

// The rows written so far: the sheet shows no empty row.
int RigheScritte(const Foglio& f) {
    // Returns the last row that any seat has written, so an earlier row left empty still counts.
    // If row 3 holds text only for seat 2, the result is 3.
    int righe = 0;
    for (int r = 1; r <= 16; ++r)
        for (int s = 1; s <= 4; ++s)
            if (!f.gioc[s][r].testo.empty()) righe = r;
    return righe;
}

QAccessibleInterface* Griglia(QWidget* t);
QAccessibleInterface* CellaDi(QWidget* t, int riga, int colonna);

// Row -1 is the names (the column headers); rows 0.. are the hands.
class CellaFoglio : public Foglia, public QAccessibleTableCellInterface {
public:
    // riga is -1 for the name headers and 0-based for hands; colonna 0..3 stands for seats 1..4.
    CellaFoglio(QWidget* t, int riga, int colonna) : Foglia(t), riga_(riga), colonna_(colonna) {}

    QAccessibleInterface* parent() const override {
        return finestra_ ? Griglia(finestra_) : nullptr;
    }
    QAccessible::Role role() const override {
        return riga_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QString text(QAccessible::Text t) const override {
        if (!finestra_) return {};
        const Foglio& f = ComeTabella(finestra_)->foglio();
        // The sheet's arrays are 1-based, hence seat colonna_+1 and row riga_+1.
        const int seggio = colonna_ + 1;
        if (riga_ < 0) {
            // A header gives the seat's name as Name and the name's colour, in words, as
            // Description.
            if (t == QAccessible::Name) return QString::fromUtf8(f.nomi[seggio]);
            if (t == QAccessible::Description) return DescriviColore(f.coloreNomi[seggio]);
            return {};
        }
        // A score cell answers only Name, with its score, strike-through and colour read out
        // together.
        if (t != QAccessible::Name) return {};
        return DescriviCella(f.gioc[seggio][riga_ + 1]);
    }
    QRect rect() const override {
        if (!finestra_) return {};
        const Tabella* t = ComeTabella(finestra_);
        const int seggio = colonna_ + 1;
        // The rect comes from the label that draws the name or the cell.
        return Globale(riga_ < 0 ? t->nome(seggio) : t->gioc(seggio, riga_ + 1));
    }
    // Exposes only the table-cell interface; every other type gets null.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    // A score cell points at its column's header; a header has none.
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        if (riga_ < 0 || !finestra_) return {};
        return {CellaDi(finestra_, -1, colonna_)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return colonna_; }
    int rowIndex() const override { return riga_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The table is the same grid as the parent.
    QAccessibleInterface* table() const override { return parent(); }

private:
    int riga_, colonna_;
};

class GrigliaFoglio : public Foglia, public QAccessibleTableInterface {
public:
    explicit GrigliaFoglio(QWidget* t) : Foglia(t) {}

    QAccessibleInterface* parent() const override {
        // The grid's parent is whichever widget holds the OK button.
        if (!finestra_) return nullptr;
        return QAccessible::queryAccessibleInterface(
            ComeTabella(finestra_)->command1()->parentWidget());
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return {};
        return QStringLiteral("Punteggio");
    }
    QRect rect() const override {
        if (!finestra_) return {};
        const Tabella* t = ComeTabella(finestra_);
        // Spans the name of seat 1 to the cell of seat 4, row 16, so it covers the whole sheet
        // even when fewer rows are written.
        return Globale(t->nome(1)).united(Globale(t->gioc(4, 16)));
    }
    // The column headers first, then the cells row by row.
    int childCount() const override { return 4 * (rowCount() + 1); }
    // Four headers come first: i 0..3 give row -1; i 5 gives row 0, column 1, i.e. hand 1 of seat
    // 2.
    QAccessibleInterface* child(int i) const override {
        if (i < 0 || i >= childCount() || !finestra_) return nullptr;
        return CellaDi(finestra_, i / 4 - 1, i % 4);
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        // Pointer equality works because CellaDi returns the same interface for the same cell.
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == c) return i;
        return -1;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Rows here are hands only; headers are reached through columnHeaderCells, not cellAt.
    QAccessibleInterface* cellAt(int riga, int colonna) const override {
        if (riga < 0 || riga >= rowCount() || colonna < 0 || colonna >= 4 || !finestra_)
            return nullptr;
        return CellaDi(finestra_, riga, colonna);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int colonna) const override {
        if (colonna < 0 || colonna >= 4 || !finestra_) return {};
        return QString::fromUtf8(ComeTabella(finestra_)->foglio().nomi[colonna + 1]);
    }
    QString rowDescription(int riga) const override {
        // Hands are numbered from 1 for the listener: row 0 reads as "mano 1".
        return QStringLiteral("mano %1").arg(riga + 1);
    }
    int columnCount() const override { return 4; }
    int rowCount() const override {
        // Tracks the written rows, so the table grows as hands are scored; AnnunciaFoglio tells
        // readers to read it again.
        return finestra_ ? RigheScritte(ComeTabella(finestra_)->foglio()) : 0;
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

// The grid takes key -1; cells take (riga+1)*4+colonna, so headers use 0..3 and hand 1 starts at
// 4; row 2, column 3 gives 15.
QAccessibleInterface* Griglia(QWidget* t) { return Registrato<GrigliaFoglio>(t, -1); }
QAccessibleInterface* CellaDi(QWidget* t, int riga, int colonna) {
    return Registrato<CellaFoglio>(t, (riga + 1) * 4 + colonna, riga, colonna);
}

// The sheet's frame, named by the window's caption: the table of scores and the OK button,
// nothing else (the labels that draw the cells stay out).
class FoglioAccessibile : public QAccessibleWidget {
public:
    explicit FoglioAccessibile(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}
    // Fabbrica creates this only for a frame whose parent is a Tabella, so the cast holds.
    Tabella* tabella() const { return static_cast<Tabella*>(widget()->parentWidget()); }
    QString text(QAccessible::Text t) const override {
        // The frame takes its name from the sheet's caption, with surrounding spaces trimmed.
        if (t == QAccessible::Name) return tabella()->windowTitle().trimmed();
        return QAccessibleWidget::text(t);
    }
    // Just two children, which keeps the cell labels inside the frame out of the tree.
    int childCount() const override { return 2; }
    QAccessibleInterface* child(int i) const override {
        if (i == 0) return Griglia(tabella());
        if (i == 1) return QAccessible::queryAccessibleInterface(tabella()->command1());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (int i = 0; i < 2; ++i)
            if (child(i) == c) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Compares screen coordinates, as the children's rects are global.
        for (int i = 0; i < 2; ++i)
            if (child(i)->rect().contains(x, y)) return child(i);
        return nullptr;
    }
};

// --- The statistics ----------------------------------------------------------------------

Statistiche* ComeStatistiche(QWidget* w) { return static_cast<Statistiche*>(w); }

QAccessibleInterface* Voce(QWidget* s, int quale, int i);

// The frame that holds the top ten (0) or the games won (1).
QWidget* Riquadro(QWidget* s, int quale) {
    // Only direct children are searched; these names match those given to the frames in
    // Statistiche's constructor.
    return s->findChild<QWidget*>(quale == 0 ? QStringLiteral("Frame2") : QStringLiteral("Frame1"),
                                  Qt::FindDirectChildrenOnly);
}

// Elenco 0 is the top ten (rows 1..10), elenco 1 the games won (seats 1..4).
class VoceStatistiche : public Foglia {
public:
    VoceStatistiche(QWidget* s, int quale, int i) : Foglia(s), quale_(quale), i_(i) {}
    QAccessibleInterface* parent() const override {
        if (!finestra_) return nullptr;
        return QAccessible::queryAccessibleInterface(Riquadro(finestra_, quale_));
    }
    QAccessible::Role role() const override {
        return quale_ == 0 ? QAccessible::ListItem : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !finestra_) return {};
        const Statistiche* s = ComeStatistiche(finestra_);
        if (quale_ == 0) {
            // For example "1. name, score, other scores", taken from that row's three labels.
            QString riga = QStringLiteral("%1. %2, %3, %4")
                               .arg(i_)
                               .arg(s->nome(i_)->text(), s->punteggio(i_)->text(),
                                    s->puntialtri(i_)->text());
            // A highlighted row, shown by its filled background, is read with ", nuovo".
            if (s->evidenziata(i_)) riga += QStringLiteral(", nuovo");
            return riga;
        }
        // A share reads as the seat's name, a colon and the percentage label's text.
        return QString::fromUtf8(s->nomeSeggio(i_)) + QStringLiteral(": ") +
               s->percentuale(i_)->text();
    }
    QRect rect() const override {
        if (!finestra_) return {};
        const Statistiche* s = ComeStatistiche(finestra_);
        // A top-ten row spans its name label to its other-scores label; a share spans its
        // percentage label to its bar.
        if (quale_ == 0) return Globale(s->nome(i_)).united(Globale(s->puntialtri(i_)));
        return Globale(s->percentuale(i_)).united(Globale(s->barra(i_)));
    }
    QAccessible::State state() const override {
        QAccessible::State st = Foglia::state();
        // Selected mirrors the highlight, and only in the top ten.
        st.selected = quale_ == 0 && finestra_ && ComeStatistiche(finestra_)->evidenziata(i_);
        return st;
    }

private:
    int quale_, i_;
};

QAccessibleInterface* Voce(QWidget* s, int quale, int i) {
    // Keys 101..110 are the top-ten rows and 201..204 the shares, both 1-based.
    return Registrato<VoceStatistiche>(s, 100 * (quale + 1) + i, quale, i);
}

// The frames of the statistics: "Top 10" is the list of its ten rows; "Partite vinte:"
// holds the four shares, each with its seat's name, and the OK button.
class RiquadroStatistiche : public QAccessibleWidget {
public:
    RiquadroStatistiche(QWidget* frame, int quale)
        : QAccessibleWidget(frame, quale == 0 ? QAccessible::List : QAccessible::Grouping),
          quale_(quale) {}
    QWidget* statistiche() const { return widget()->parentWidget(); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return quale_ == 0 ? QStringLiteral("Top 10") : QStringLiteral("Partite vinte:");
        return QAccessibleWidget::text(t);
    }
    // Ten rows in the top ten; four shares plus the OK button in the games-won frame.
    int childCount() const override { return quale_ == 0 ? 10 : 5; }
    QAccessibleInterface* child(int i) const override {
        if (i < 0 || i >= childCount()) return nullptr;
        // Child 4 of the games-won frame is the OK button, which sits in that frame.
        if (quale_ == 1 && i == 4)
            return QAccessible::queryAccessibleInterface(
                static_cast<Statistiche*>(statistiche())->command1());
        // Children are 0-based, while rows and seats count from 1.
        return Voce(statistiche(), quale_, i + 1);
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == c) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y)) return child(i);
        return nullptr;
    }

private:
    int quale_;
};

// Qt offers each object with its class name; returning null leaves every other object to the
// default interfaces.
QAccessibleInterface* Fabbrica(const QString& classe, QObject* o) {
    if (!o || !o->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(o);
    QObject* finestra = o->parent();
    // The sheet's frame is matched by class, parent type and object name together.
    if (classe == QLatin1String("QFrame") && qobject_cast<Tabella*>(finestra) &&
        o->objectName() == QLatin1String("frame"))
        return new FoglioAccessibile(w);
    if (classe == QLatin1String("QGroupBox") && qobject_cast<Statistiche*>(finestra)) {
        if (o->objectName() == QLatin1String("Frame2")) return new RiquadroStatistiche(w, 0);
        if (o->objectName() == QLatin1String("Frame1")) return new RiquadroStatistiche(w, 1);
    }
    return nullptr;
}

} // namespace

// Sent as a model reset, since a scored hand may add rows and rewrite cells.
void AnnunciaFoglio(QWidget* tabella) {
    QAccessibleTableModelChangeEvent e(Griglia(tabella),
                                       QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&e);
}

QString DescriviColore(int colore) {
    if (colore == Colore::Blu) return QStringLiteral("in testa");
    if (colore == Colore::RossoScuro) return QStringLiteral("vincitore");
    return {};
}

// A struck-through blue cell reads, e.g., "12, barrato, in testa".
QString DescriviCella(const Cella& c) {
    QString t = QString::fromUtf8(c.testo);
    if (c.barrata) t += QStringLiteral(", barrato");
    const QString colore = DescriviColore(c.colore);
    if (!colore.isEmpty()) t += QStringLiteral(", ") + colore;
    return t;
}

void InstallaAccessibilitaPunti() {
    // Every Statistiche constructor calls this; the flag installs the factory only on the first
    // call.
    static bool fatto = false;
    if (fatto) return;
    fatto = true;
    QAccessible::installFactory(Fabbrica);
}
