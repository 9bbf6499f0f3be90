// SPDX-License-Identifier: MIT
#include "opzioni.h"

#include "cp1252.h"
#include "finestre.h"
#include "suoni.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStorageInfo>
#include <QStyle>
#include <QTimer>
#include <QValidator>

#include <algorithm>

namespace {

const QColor Grigio(192, 192, 192);

// The sixteen palette swatches: red, green, blue, then the column (1..8) of their row.
// Light grey sits in the last column of the first row, after olive.
struct VoceTavolozza {
    int r, g, b, colonna;
};
constexpr VoceTavolozza Tavolozza[16] = {
    {0, 0, 0, 1},       {0, 0, 128, 2},     {0, 128, 0, 3},     {0, 128, 128, 4},
    {128, 0, 0, 5},     {128, 0, 128, 6},   {192, 192, 192, 8}, {128, 128, 0, 7},
    {128, 128, 128, 1}, {0, 0, 255, 2},     {0, 255, 0, 3},     {0, 255, 255, 4},
    {255, 0, 0, 5},     {255, 0, 255, 6},   {255, 255, 0, 7},   {255, 255, 255, 8},
};
constexpr int SinistraTavolozza[8] = {340, 750, 1150, 1560, 1960, 2370, 2770, 3180};

const char* const RigheSuoni[7] = {"Avvio",    "Punteggio", "Gioco vietato", "Scarica asso",
                                   "Cappotto", "Sconfitta", "Vittoria"};

constexpr int LunghezzaNome = 8;

// A character that a name may hold: one the settings file can store (Windows-1252), and
// no control character, which could only break the line it is written on.
bool Ammesso(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
    return isCp1252Representable(QString::fromUcs4(&c, 1).toStdString());
}

qsizetype NonAmmessi(const QString& s) {
    const auto punti = s.toUcs4();
    return std::count_if(punti.begin(), punti.end(), [](char32_t c) { return !Ammesso(c); });
}

// The name boxes take at most eight typed characters, and none that Windows-1252 cannot
// hold. A longer name put there by the program (from the settings file) stays whole and can
// be shortened; it just cannot grow. Pasted text is cut to what still fits.
class ValidatoreNome : public QValidator {
public:
    explicit ValidatoreNome(QObject* parent) : QValidator(parent) {}

    QString precedente; // the text before the edit being checked

    State validate(QString& testo, int& pos) const override {
        if (NonAmmessi(testo) > NonAmmessi(precedente)) return Invalid;
        const qsizetype limite = std::max<qsizetype>(LunghezzaNome, precedente.size());
        if (testo.size() > limite) {
            // What was just typed or pasted ends at the cursor: drop its tail.
            const qsizetype eccesso = testo.size() - limite;
            if (pos < eccesso) return Invalid;
            testo.remove(pos - eccesso, eccesso);
            pos -= static_cast<int>(eccesso);
        }
        return Acceptable;
    }
};

// The sliders take the focus, and their keys go the way their "+" points: right and up
// raise the value (Qt's scroll bars turn the horizontal keys round by default).
void Tastiera(QScrollBar* barra) {
    barra->setFocusPolicy(Qt::StrongFocus);
    barra->setInvertedControls(false);
}

// A play, stop or "default" picture for the picture buttons, drawn here.
QIcon Figura(int tipo) {
    QPixmap px(16, 16);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    if (tipo == 0) {
        const QPointF punte[] = {{4, 2}, {13, 8}, {4, 14}};
        p.drawPolygon(punte, 3);
    } else if (tipo == 1) {
        p.drawRect(QRectF(3.5, 3.5, 9, 9));
    } else {
        // A quaver, the sound that comes with the game.
        p.drawEllipse(QRectF(2.5, 10, 6, 4.5));
        p.drawRect(QRectF(7.2, 2, 1.4, 10.5));
        QPainterPath coda;
        coda.moveTo(8.6, 2);
        coda.cubicTo(11, 4, 14, 5, 12.5, 9.5);
        coda.cubicTo(12.5, 7, 10.5, 6, 8.6, 5.5);
        p.drawPath(coda);
    }
    return QIcon(px);
}

} // namespace

// A bordered colour swatch. A click and a double click are told apart as the game wants
// them: the first press and release is a click, the second press a double click, and the
// release after a double click is nothing more.
class Campione : public QFrame {
public:
    explicit Campione(QWidget* parent) : QFrame(parent) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    }
    std::function<void()> onClick, onDoubleClick;

    std::int32_t colore() const { return colore_; }
    void setColore(std::int32_t c) {
        colore_ = c;
        finestre::setBackground(this, finestre::fromColourValue(c));
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) {
            premuto_ = true;
            doppio_ = false;
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        premuto_ = true;
        doppio_ = true;
        if (onDoubleClick) onDoubleClick();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        const bool click = premuto_ && !doppio_ && rect().contains(e->position().toPoint());
        premuto_ = doppio_ = false;
        if (click && onClick) onClick();
    }

private:
    std::int32_t colore_ = 0;
    bool premuto_ = false;
    bool doppio_ = false;
};

Opzioni::Opzioni(Impostazioni& imp, Modulo& m, Suonatore& suonatore, Dialoghi& dialoghi,
                 const QString& cartellaProgramma, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      imp_(imp), m_(m), suonatore_(suonatore), dialoghi_(dialoghi),
      cartellaProgramma_(QDir::toNativeSeparators(cartellaProgramma).toStdString()) {
    setWindowTitle(QStringLiteral(" Opzioni"));
    finestre::setBackground(this, Grigio);
    setFont(finestre::sansFont(8.25));
    // The outer 5295 x 3585 of the dialog less its border and caption would clip the pages,
    // so the client area is the pages with the same margin below them as above.
    finestre::setClientSizeTwips(this, 5295 - 90, 120 + 3255 + 120);

    pagine_ = new QStackedWidget(this);
    finestre::place(pagine_, 120, 120, 3975, 3255);

    auto* framecarte = new QWidget;
    auto* framenomi = new QGroupBox(QStringLiteral("Nomi dei giocatori"));
    auto* frametavolo = new QGroupBox(QStringLiteral("Colore del tavolo"));
    auto* framesuoni = new QGroupBox(QStringLiteral("Combinazione suoni"));
    for (QWidget* p : {framecarte, static_cast<QWidget*>(framenomi),
                       static_cast<QWidget*>(frametavolo), static_cast<QWidget*>(framesuoni)})
        pagine_->addWidget(p);
    costruisciCarte(framecarte);
    costruisciNomi(framenomi);
    costruisciTavolo(frametavolo);
    costruisciSuoni(framesuoni);

    command1_ = new QPushButton(QStringLiteral("O&K"), this);
    finestre::place(command1_, 4200, 240, 975, 615);
    command1_->setDefault(true);
    command1_->setAutoDefault(true);
    connect(command1_, &QPushButton::clicked, this, [this] { chiudi(); });

    // Dir1 starts in the program's folder, where the default sounds are. The folder lists are
    // filled when the window is first shown: reading folders and their icons is a good part
    // of the game's start-up otherwise, for a page most players never open.
    aggiorna();
    finestre::centerOnScreen(this);
}

Opzioni::~Opzioni() = default;

QFrame* Opzioni::custom() const { return custom_; }
QFrame* Opzioni::colore(int i) const { return colore_[i]; }

int Opzioni::pagina() const { return pagine_->currentIndex() + 1; }

// --- Page Carte ------------------------------------------------------------------------------

void Opzioni::costruisciCarte(QWidget* pagina) {
    auto* frame4 = new QGroupBox(QStringLiteral("Tipo di carte"), pagina);
    finestre::place(frame4, 0, 0, 1935, 2025);
    const QString stili[3] = {QStringLiteral("Piacentine"), QStringLiteral("Napoletane"),
                              QStringLiteral("Siciliane")};
    for (int i = 1; i <= 3; ++i) {
        carte_[i] = new QRadioButton(stili[i - 1], frame4);
        finestre::place(carte_[i], 360, 480 * i, 1150, 255);
        connect(carte_[i], &QRadioButton::toggled, this, [this, i](bool on) { imp_.carte[i] = on; });
    }

    auto* frame3 = new QGroupBox(QStringLiteral("Ordinamento carte"), pagina);
    finestre::place(frame3, 2040, 0, 1935, 2025);
    raggruppa_ = new QCheckBox(QStringLiteral("raggruppa per semi"), frame3);
    valCre_ = new QCheckBox(QStringLiteral("valori crescenti"), frame3);
    valDec_ = new QCheckBox(QStringLiteral("valori decrescenti"), frame3);
    // As wide as the frame allows: "raggruppa per semi" needs all of it.
    finestre::place(raggruppa_, 160, 480, 1775, 255);
    finestre::place(valCre_, 160, 960, 1775, 255);
    finestre::place(valDec_, 160, 1440, 1775, 255);
    connect(raggruppa_, &QCheckBox::toggled, this, [this](bool on) { imp_.raggruppa = on ? 1 : 0; });
    // Ascending and descending exclude each other, whoever ticks them (the user or the
    // settings file); both may be clear.
    connect(valCre_, &QCheckBox::toggled, this, [this](bool on) {
        imp_.val_cre = on ? 1 : 0;
        if (on && valDec_->isChecked()) valDec_->setChecked(false);
    });
    connect(valDec_, &QCheckBox::toggled, this, [this](bool on) {
        imp_.val_dec = on ? 1 : 0;
        if (on && valCre_->isChecked()) valCre_->setChecked(false);
    });

    const auto cursore = [this, pagina](const QString& titolo, int left, int* valore) {
        auto* frame = new QGroupBox(titolo, pagina);
        finestre::place(frame, left, 2250, 1935, 1005);
        auto* barra = new QScrollBar(Qt::Horizontal, frame);
        finestre::place(barra, 280, 480, 1395, 255);
        barra->setRange(1, 13);
        barra->setSingleStep(1);
        barra->setPageStep(3);
        Tastiera(barra);
        auto* meno = new QLabel(QStringLiteral("_"), frame);
        finestre::place(meno, 100, 400, 165, 255);
        auto* piu = new QLabel(QStringLiteral("+"), frame);
        finestre::place(piu, 1740, 480, 165, 255);
        connect(barra, &QScrollBar::valueChanged, this, [valore](int v) { *valore = v; });
        return barra;
    };
    velocita_ = cursore(QStringLiteral("Velocità animazione"), 0, &imp_.velocita);
    pausa_ = cursore(QStringLiteral("Pausa carte nel centro"), 2040, &imp_.pausa);
}

// --- Page Nomi -------------------------------------------------------------------------------

void Opzioni::costruisciNomi(QWidget* pagina) {
    const int top[5] = {0, 720, 1560, 1920, 2280};
    for (int s = 1; s <= 4; ++s) {
        auto* box = new QLineEdit(pagina);
        nome_[s] = box;
        finestre::place(box, 1560, top[s], 1365, 285);
        auto* validatore = new ValidatoreNome(box);
        validatori_[s] = validatore;
        box->setValidator(validatore);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, s, validatore](const QString& t) {
            validatore->precedente = t;
            imp_.Nome[s] = t.toStdString();
        });
    }
    auto* label8 = new QLabel(QStringLiteral("Computer:"), pagina);
    finestre::place(label8, 240, 1960, 1215, 255);
    label8->setAlignment(Qt::AlignRight | Qt::AlignTop);
}

// --- Page Tavolo -----------------------------------------------------------------------------

void Opzioni::costruisciTavolo(QWidget* pagina) {
    custom_ = new Campione(pagina);
    finestre::place(custom_, 360, 720, 975, 975);
    // A click on the composed colour puts it on the table at once.
    custom_->onClick = [this] { applicaAlTavolo(custom_->colore()); };

    const QString nomi[3] = {QStringLiteral("Rosso"), QStringLiteral("Verde"), QStringLiteral("Blu")};
    QScrollBar** barre[3] = {&red_, &green_, &blue_};
    QLabel** numeri[3] = {&redNum_, &greenNum_, &blueNum_};
    int* valori[3] = {&imp_.red, &imp_.green, &imp_.blue};
    for (int c = 0; c < 3; ++c) {
        const int top = 720 + 360 * c;
        auto* etichetta = new QLabel(nomi[c], pagina);
        finestre::place(etichetta, 1515, top, 615, 255);
        etichetta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

        auto* barra = new QScrollBar(Qt::Horizontal, pagina);
        *barre[c] = barra;
        finestre::place(barra, 2190, top, 975, 255);
        barra->setRange(0, 255);
        barra->setSingleStep(1);
        barra->setPageStep(10);
        Tastiera(barra);

        auto* numero = new QLabel(pagina);
        *numeri[c] = numero;
        finestre::place(numero, 3210, top, 375, 255);
        numero->setAlignment(Qt::AlignCenter);
        finestre::setBackground(numero, Grigio);
        finestre::makePlainText(numero);

        int* valore = valori[c];
        connect(barra, &QScrollBar::valueChanged, this, [this, valore, numero](int v) {
            *valore = v;
            numero->setText(QString::number(v));
            coloreCambiato();
        });
    }
    // The values themselves come from the settings (aggiorna); until then the sliders rest
    // at 0 and their labels say so.
    for (QLabel* n : {redNum_, greenNum_, blueNum_}) n->setText(QStringLiteral("0"));
    coloreCambiato();

    for (int i = 0; i <= 15; ++i) {
        const VoceTavolozza& v = Tavolozza[i];
        auto* c = new Campione(pagina);
        colore_[i] = c;
        finestre::place(c, SinistraTavolozza[v.colonna - 1], i < 8 ? 2070 : 2470, 375, 375);
        c->setColore(ColoreComposto(v.r, v.g, v.b));
        c->onClick = [this, i] { cliccaCampione(i); };
        // The click before it has already moved `custom` and the sliders.
        c->onDoubleClick = [this, i] { applicaAlTavolo(colore_[i]->colore()); };
    }
}

void Opzioni::coloreCambiato() {
    custom_->setColore(ColoreComposto(red_->value(), green_->value(), blue_->value()));
}

void Opzioni::cliccaCampione(int i) {
    const VoceTavolozza& v = Tavolozza[i];
    custom_->setColore(colore_[i]->colore());
    red_->setValue(v.r);
    green_->setValue(v.g);
    blue_->setValue(v.b);
}

void Opzioni::applicaAlTavolo(std::int32_t c) {
    imp_.ColoreTavolo = c;
    if (coloraTavolo) coloraTavolo(c);
}

// --- Page Suoni ------------------------------------------------------------------------------

void Opzioni::costruisciSuoni(QWidget* pagina) {
    list1_ = new QListWidget(pagina);
    finestre::place(list1_, 180, 360, 1575, 1860);
    for (int k = 0; k <= 6; ++k) {
        auto* riga = new QListWidgetItem(QString::fromUtf8(RigheSuoni[k]), list1_);
        riga->setFlags(riga->flags() | Qt::ItemIsUserCheckable);
        riga->setCheckState(Qt::Unchecked);
    }
    connect(list1_, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { spuntaCambiata(i); });
    connect(list1_, &QListWidget::currentRowChanged, this, [this](int k) { rigaScelta(k); });
    connect(list1_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { rigaScelta(list1_->row(i)); });

    drive1_ = new QComboBox(pagina);
    finestre::place(drive1_, 1950, 360, 1815, 315);
    connect(drive1_, &QComboBox::activated, this, [this](int i) { unitaScelta(i); });

    dir1_ = new QListWidget(pagina);
    finestre::place(dir1_, 1950, 660, 1815, 765);
    // Three rows are all it has room for: no horizontal scroll bar, long names are elided.
    dir1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dir1_->setTextElideMode(Qt::ElideRight);
    dir1_->installEventFilter(this);
    // The list is rebuilt on the way, so the move waits until the double click is over.
    connect(dir1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) {
        const QString dove = i->data(Qt::UserRole).toString();
        QTimer::singleShot(0, this, [this, dove] {
            if (dove != cartella_) vaiACartella(dove);
        });
    });

    file1_ = new QListWidget(pagina);
    finestre::place(file1_, 1940, 1370, 1845, 870);
    // A file is chosen by clicking it or by moving onto it with the keys; the focus alone
    // chooses nothing.
    connect(file1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { fileScelto(i); });
    connect(file1_, &QListWidget::itemSelectionChanged, this, [this] {
        if (sistema_) return;
        const auto scelti = file1_->selectedItems();
        if (!scelti.isEmpty()) fileScelto(scelti.first());
    });

    auto* nome = new QLabel(QStringLiteral("Nome:"), pagina);
    finestre::place(nome, 180, 2400, 855, 255);
    text1_ = new QLineEdit(pagina);
    finestre::place(text1_, 1080, 2355, 2680, 285);
    text1_->setReadOnly(true);

    auto* anteprima = new QLabel(QStringLiteral("Anteprima:"), pagina);
    finestre::place(anteprima, 180, 2850, 855, 255);
    const auto bottone = [pagina](int left, int figura) {
        auto* b = new QPushButton(pagina);
        finestre::place(b, left, 2760, 375, 375);
        b->setIcon(Figura(figura));
        b->setAutoDefault(true);
        return b;
    };
    command2_ = bottone(1080, 0);
    command2_->setAccessibleName(QStringLiteral("Anteprima"));
    command3_ = bottone(1470, 1);
    command3_->setAccessibleName(QStringLiteral("Stop"));
    auto* predefinita = new QLabel(QStringLiteral("Predefinita"), pagina);
    finestre::place(predefinita, 2520, 2850, 855, 255);
    command5_ = bottone(3400, 2);
    command5_->setToolTip(QStringLiteral("Combinazione predefinita"));

    // The preview plays the current row's file whether or not the row is ticked.
    connect(command2_, &QPushButton::clicked, this, [this] {
        const int k = list1_->currentRow();
        if (k < 0) return;
        suonatore_.Suona(PercorsoSuono(imp_.FileSuoni[1][k], imp_.FileSuoni[2][k]));
    });
    connect(command3_, &QPushButton::clicked, this, [this] { suonatore_.Suona({}); });
    connect(command5_, &QPushButton::clicked, this, [this] { combinazionePredefinita(); });
}

void Opzioni::spuntaDiSistema(int k, std::int32_t flag) {
    sistema_ = true;
    QListWidgetItem* riga = list1_->item(k);
    riga->setCheckState(flag != 0 ? Qt::Checked : Qt::Unchecked);
    riga->setData(Qt::UserRole, flag);
    sistema_ = false;
    spuntato_[k] = flag != 0;
    imp_.SuonoAttivo[k] = flag;
    m_.SuonoAttivo[k] = flag;
}

void Opzioni::spuntaCambiata(QListWidgetItem* riga) {
    if (sistema_) return;
    const int k = list1_->row(riga);
    const bool ora = riga->checkState() == Qt::Checked;
    if (k < 0 || ora == spuntato_[k]) return; // some other change of the row
    spuntato_[k] = ora;
    // The user's tick turns the flag into its complement: -1 and 0 swap. A flag that was
    // neither (only a hand-edited settings file holds one) follows the tick instead, so
    // that a cleared row never sounds.
    const auto vecchio = static_cast<std::int32_t>(riga->data(Qt::UserRole).toInt());
    std::int32_t nuovo = ~vecchio;
    if ((nuovo != 0) != ora) nuovo = ora ? -1 : 0;
    sistema_ = true;
    riga->setData(Qt::UserRole, nuovo);
    sistema_ = false;
    // The game reads the flag at every trigger, so this takes effect at once.
    imp_.SuonoAttivo[k] = nuovo;
    m_.SuonoAttivo[k] = nuovo;
}

void Opzioni::rigaScelta(int k) {
    if (k < 0) return;
    const std::string percorso = PercorsoSuono(imp_.FileSuoni[1][k], imp_.FileSuoni[2][k]);
    const bool esiste = QFileInfo(QString::fromStdString(percorso)).isFile();
    text1_->setText(esiste ? QString::fromStdString(imp_.FileSuoni[2][k]) : QString());
}

void Opzioni::fileScelto(QListWidgetItem* item) {
    const int k = list1_->currentRow();
    if (k < 0 || item == nullptr) return;
    const std::string cartella = QDir::toNativeSeparators(cartella_).toStdString();
    const std::string file = item->text().toStdString();
    imp_.FileSuoni[1][k] = m_.FileSuoni[1][k] = cartella;
    imp_.FileSuoni[2][k] = m_.FileSuoni[2][k] = file;
    text1_->setText(item->text());
}

void Opzioni::combinazionePredefinita() {
    for (int k = 6; k >= 0; --k) {
        imp_.FileSuoni[1][k] = m_.FileSuoni[1][k] = cartellaProgramma_;
        imp_.FileSuoni[2][k] = m_.FileSuoni[2][k] = FileSuonoPredefinito(k);
        spuntaDiSistema(k, -1);
    }
}

// Drive1 lists the mounted volumes; choosing one takes Dir1 to the folder it last showed
// there, or to the volume's root.
void Opzioni::riempiUnita() {
    QStringList radici;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && QFileInfo(v.rootPath()).isDir()) radici << v.rootPath();
    radici.removeDuplicates();
    radici.sort();
    sistema_ = true;
    drive1_->clear();
    for (const QString& r : radici) drive1_->addItem(r, r);
    sistema_ = false;
    selezionaUnitaDi(cartella_);
}

void Opzioni::selezionaUnitaDi(const QString& cartella) {
    const QString radice = QStorageInfo(cartella).rootPath();
    if (radice.isEmpty()) return;
    int i = drive1_->findData(radice);
    if (i < 0) {
        drive1_->addItem(radice, radice);
        i = drive1_->count() - 1;
    }
    drive1_->setCurrentIndex(i);
}

void Opzioni::unitaScelta(int indice) {
    const QString radice = drive1_->itemData(indice).toString();
    const QString dove = cartellaDiUnita_.value(radice, radice);
    if (vaiACartella(dove) || vaiACartella(radice)) return;
    dialoghi_.chiedi(this, QStringLiteral("Unità non pronta"), QStringLiteral(" Errore"),
                     Dialoghi::Icona::Errore, false, Dialoghi::Risposta::Ok);
    selezionaUnitaDi(cartella_);
}

bool Opzioni::vaiACartella(const QString& cartella) {
    const QFileInfo info(cartella);
    if (cartella.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;
    cartella_ = QDir::cleanPath(info.absoluteFilePath());
    const QString radice = QStorageInfo(cartella_).rootPath();
    if (!radice.isEmpty()) cartellaDiUnita_[radice] = cartella_;
    riempiDir1();
    riempiFile1();
    selezionaUnitaDi(cartella_);
    return true;
}

// Dir1 shows the way down from the root to the folder, one level of indent each, then the
// folder's own subfolders one level further in.
void Opzioni::riempiDir1() {
    sistema_ = true;
    dir1_->clear();
    const QIcon aperta = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon chiusa = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const auto voce = [this](const QIcon& icona, const QString& nome, const QString& percorso, int livello) {
        auto* v = new QListWidgetItem(icona, QString(livello * 2, u' ') + nome, dir1_);
        v->setData(Qt::UserRole, percorso);
    };
    voce(aperta, QDir::rootPath(), QDir::rootPath(), 0);
    QString percorso;
    int livello = 0;
    for (const QString& parte : cartella_.split(u'/', Qt::SkipEmptyParts)) {
        percorso += u'/' + parte;
        voce(aperta, parte, percorso, ++livello);
    }
    dir1_->setCurrentRow(dir1_->count() - 1);
    const QDir qui(cartella_);
    for (const QFileInfo& sotto :
         qui.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        voce(chiusa, sotto.fileName(), sotto.absoluteFilePath(), livello + 1);
    sistema_ = false;
}

void Opzioni::riempiFile1() {
    sistema_ = true;
    file1_->clear();
    // Without QDir::CaseSensitive the pattern also takes "X.WAV".
    const QDir qui(cartella_);
    for (const QString& f : qui.entryList({QStringLiteral("*.wav")}, QDir::Files,
                                          QDir::Name | QDir::IgnoreCase))
        file1_->addItem(f);
    sistema_ = false;
}

// --- Showing and closing ---------------------------------------------------------------------

void Opzioni::aggiorna() {
    // Taken first: setting one control may change another value (the sort boxes).
    const Impostazioni v = imp_;
    for (int s = 1; s <= 4; ++s) {
        // A name the program puts there is taken whole, however long.
        const QString nome = QString::fromStdString(v.Nome[s]);
        static_cast<ValidatoreNome*>(validatori_[s])->precedente = nome;
        nome_[s]->setText(nome);
    }
    velocita_->setValue(v.velocita);
    pausa_->setValue(v.pausa);
    // Choosing one style clears the others; none is chosen only when no value says so.
    for (int i = 1; i <= 3; ++i) carte_[i]->setAutoExclusive(false);
    for (int i = 1; i <= 3; ++i) carte_[i]->setChecked(false);
    for (int i = 1; i <= 3; ++i) carte_[i]->setAutoExclusive(true);
    for (int i = 1; i <= 3; ++i)
        if (v.carte[i]) carte_[i]->setChecked(true);
    raggruppa_->setChecked(v.raggruppa != 0);
    valCre_->setChecked(v.val_cre != 0);
    valDec_->setChecked(v.val_dec != 0);
    red_->setValue(v.red);
    green_->setValue(v.green);
    blue_->setValue(v.blue);
    for (int k = 0; k <= 6; ++k) spuntaDiSistema(k, v.SuonoAttivo[k]);
    m_.FileSuoni = imp_.FileSuoni;
}

void Opzioni::mostraPagina(int pagina) {
    if (cartella_.isEmpty() && !vaiACartella(QString::fromStdString(cartellaProgramma_)) && !vaiACartella(QDir::homePath()))
        vaiACartella(QDir::rootPath());
    aggiorna();
    riempiUnita();
    // Before the user picks a row, the first one is current: the file list and the preview
    // always have a row to work on.
    if (list1_->currentRow() < 0) list1_->setCurrentRow(0);
    pagine_->setCurrentIndex(std::clamp(pagina, 1, 4) - 1);
    finestre::centerOnScreen(this);
    show();
    // Again once shown, now that the window manager's border is known.
    finestre::centerOnScreen(this);
    raise();
    activateWindow();
    QWidget* primo = nullptr;
    switch (pagina) {
    case 1:
        for (int i = 1; i <= 3; ++i)
            if (carte_[i]->isChecked()) primo = carte_[i];
        if (primo == nullptr) primo = carte_[1];
        break;
    case 2: primo = nome_[1]; break;
    case 3: primo = red_; break;
    default: primo = list1_; break;
    }
    primo->setFocus();
}

void Opzioni::chiudi() {
    applicaAlTavolo(custom_->colore());
    stileCambiato_ = false;
    for (int s = 1; s <= 3; ++s)
        for (int altro = 1; altro <= 3; ++altro)
            if (imp_.carte[s] && altro != s && m_.TipoCarte[altro]) stileCambiato_ = true;
    CostruisciSuono(m_);
    hide();
    if (onChiudi) onChiudi();
}

void Opzioni::closeEvent(QCloseEvent* e) {
    // The window is never destroyed: closing it hides it, applying every setting.
    e->ignore();
    chiudi();
}

void Opzioni::keyPressEvent(QKeyEvent* e) {
    // "O&K" is the default button: Enter wherever the focus is, unless a button has it.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        command1_->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool Opzioni::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        for (int s = 1; s <= 4; ++s)
            if (o == nome_[s]) {
                // Typing replaces the whole name. Deferred, so that a click's own cursor
                // placement does not undo the selection.
                QLineEdit* box = nome_[s];
                QTimer::singleShot(0, box, [box] { box->setSelection(0, LunghezzaNome); });
            }
    }
    if (o == dir1_ && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // In the folder list Enter opens the highlighted folder.
            if (QListWidgetItem* v = dir1_->currentItem()) {
                const QString dove = v->data(Qt::UserRole).toString();
                if (dove != cartella_) vaiACartella(dove);
            }
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void PreparaBoxNome(QLineEdit* box) {
    auto* validatore = new ValidatoreNome(box);
    validatore->precedente = box->text();
    box->setValidator(validatore);
    QObject::connect(box, &QLineEdit::textChanged, validatore,
                     [validatore](const QString& t) { validatore->precedente = t; });
}

void MettiNome(QLineEdit* box, const QString& nome) {
    if (auto* v = dynamic_cast<const ValidatoreNome*>(box->validator()))
        const_cast<ValidatoreNome*>(v)->precedente = nome;
    box->setText(nome);
}
