// SPDX-License-Identifier: MIT
#include "statistiche.h"

#include "accessibilepunti.h"
#include "finestre.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPushButton>

#include <cmath>

namespace {

const QColor Grigio(192, 192, 192);
const QColor GrigioChiaro(224, 224, 224); // percentages and the highlighted row
const QColor GrigioTratteggio(128, 128, 128);

constexpr int XPercentuale[] = {180, 1020, 1560, 2100};
constexpr int LarghezzaPercentuale[] = {600, 495, 495, 495};
constexpr int YBarra = 945;

QLabel* NuovaEtichetta(QWidget* parent, const QFont& font, Qt::Alignment allineamento,
                       const QString& testo = {}) {
    auto* l = new QLabel(testo, parent);
    finestre::makePlainText(l);
    l->setFont(font);
    l->setAlignment(allineamento | Qt::AlignTop);
    return l;
}

// Sets a colour role for every state of the window, so that nothing greys out.
void ColoreRuolo(QLabel* l, QPalette::ColorRole ruolo, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(ruolo, c);
    l->setPalette(p);
}

QString Testo(const std::string& s) { return QString::fromUtf8(s); }

} // namespace

Barra::Barra(const QColor& riempimento, QWidget* parent)
    : QWidget(parent), riempimento_(riempimento) {}

void Barra::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), riempimento_);
    p.fillRect(rect(), QBrush(GrigioTratteggio, Qt::DiagCrossPattern));
}

Statistiche::Statistiche(Modulo& m, QWidget* parent) : QWidget(parent), m_(m) {
    InstallaAccessibilitaPunti();
    setObjectName(QStringLiteral("Statistiche"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral(" Statistiche"));
    // The same inside size as the score sheet: both frames keep a 120-twip margin on the
    // left and on the right.
    finestre::setClientSizeTwips(this, 5655, 3990);
    finestre::setBackground(this, Grigio);

    const QFont font = finestre::sansFont(8.25);
    setFont(font);

    // Named before the title is set: screen readers know the frames by their names.
    frame2_ = new QGroupBox(this);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    frame2_->setTitle(QStringLiteral("Top 10"));
    finestre::place(frame2_, 120, 120, 2535, 3735);
    for (int i = 1; i <= 10; ++i) {
        const int y = 500 + 300 * (i - 1);
        // The podium in orange-red, the rest in dark red.
        const QColor colore = i <= 3 ? QColor(192, 64, 0) : QColor(192, 0, 0);
        nome_[i] = NuovaEtichetta(frame2_, font, Qt::AlignLeft);
        nome_[i]->setObjectName(QStringLiteral("nome%1").arg(i));
        finestre::place(nome_[i], 225, y, 975, 210);
        ColoreRuolo(nome_[i], QPalette::WindowText, colore);
        punteggio_[i] = NuovaEtichetta(frame2_, font, Qt::AlignHCenter);
        punteggio_[i]->setObjectName(QStringLiteral("punteggio%1").arg(i));
        finestre::place(punteggio_[i], 1155, y, 405, 210);
        ColoreRuolo(punteggio_[i], QPalette::WindowText, colore);
        puntialtri_[i] = NuovaEtichetta(frame2_, font, Qt::AlignHCenter);
        puntialtri_[i]->setObjectName(QStringLiteral("puntialtri%1").arg(i));
        finestre::place(puntialtri_[i], 1545, y, 900, 210);
        ColoreRuolo(puntialtri_[i], QPalette::WindowText, Qt::black);
        for (QLabel* l : {nome_[i], punteggio_[i], puntialtri_[i]})
            ColoreRuolo(l, QPalette::Window, GrigioChiaro); // shown only while highlighted
    }

    frame1_ = new QGroupBox(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setTitle(QStringLiteral("Partite vinte:"));
    finestre::place(frame1_, 2760, 120, 2775, 3735);
    QLabel* label5 = NuovaEtichetta(frame1_, font, Qt::AlignHCenter, QStringLiteral("Umani"));
    label5->setObjectName(QStringLiteral("Label5"));
    finestre::place(label5, 180, 405, 600, 255);
    QLabel* label6 =
        NuovaEtichetta(frame1_, font, Qt::AlignHCenter, QStringLiteral("C o m p u t e r"));
    label6->setObjectName(QStringLiteral("Label6"));
    finestre::place(label6, 960, 405, 1455, 255);
    for (int s = 1; s <= 4; ++s) {
        const int x = XPercentuale[s - 1];
        const int w = LarghezzaPercentuale[s - 1];
        QLabel* l = NuovaEtichetta(frame1_, font, Qt::AlignHCenter, QStringLiteral("0 %"));
        l->setObjectName(QStringLiteral("Label%1").arg(s));
        finestre::place(l, x, 645, w, 225);
        ColoreRuolo(l, QPalette::Window, GrigioChiaro);
        l->setAutoFillBackground(true);
        percentuale_[s] = l;
        // The human's bar in orange, the computers' in teal.
        auto* b = new Barra(s == 1 ? QColor(255, 128, 0) : QColor(0, 192, 192), frame1_);
        b->setObjectName(QStringLiteral("Shape%1").arg(s));
        finestre::place(b, x, YBarra, w, 15);
        barra_[s] = b;
    }

    command1_ = new QPushButton(QStringLiteral("O&K"), frame1_);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setDefault(true);
    finestre::place(command1_, 1440, 3120, 1215, 495);
    connect(command1_, &QPushButton::clicked, this, [this] { chiudi(); });

    impostaRighe(ClassificaIniziale());
    finestre::centerOnScreen(this);
}

void Statistiche::mostraRiga(int i) {
    nome_[i]->setText(Testo(classifica_[i].nome));
    punteggio_[i]->setText(Testo(classifica_[i].punteggio));
    puntialtri_[i]->setText(Testo(classifica_[i].puntialtri));
}

void Statistiche::impostaRighe(const Classifica& righe) {
    classifica_ = righe;
    for (int i = 1; i <= 10; ++i) mostraRiga(i);
}

void Statistiche::evidenzia(int i, bool si) {
    for (QLabel* l : {nome_[i], punteggio_[i], puntialtri_[i]}) l->setAutoFillBackground(si);
}

bool Statistiche::evidenziata(int i) const { return nome_[i]->autoFillBackground(); }

int Statistiche::AggiornaTop10(const std::string& nome) {
    const int posto = ::AggiornaTop10(classifica_, nome, m_.Punti);
    m_.PostoTop10 = static_cast<std::int16_t>(posto);
    if (posto == 11) return posto;
    for (int i = posto; i <= 10; ++i) mostraRiga(i);
    evidenzia(posto, true);
    finestre::centerOnScreen(this);
    return posto;
}

void Statistiche::AggiornaPercentuali() {
    const auto p = ::AggiornaPercentuali(m_.PartiteVinte, QLocale().decimalPoint().toStdString());
    if (!p) return;
    for (int s = 1; s <= 4; ++s) {
        percentuale_[s]->setText(Testo(p->testi[s]));
        const QRect r = barra_[s]->geometry();
        const int altezza = finestre::twipToPixel(static_cast<int>(std::lround(p->altezze[s])));
        barra_[s]->setGeometry(r.x(), r.y(), r.width(), altezza);
    }
}

void Statistiche::mostra() {
    finestre::centerOnScreen(this);
    show();
    // The window's border is known only once it is shown; centring again takes it in.
    finestre::centerOnScreen(this);
    raise();
    activateWindow();
}

void Statistiche::chiudi() {
    const bool daMenu = m_.StatisticheDaMenu;
    if (daMenu) {
        m_.StatisticheDaMenu = false;
    } else {
        // Opened over the score sheet at the end of a game: the new row was shown
        // highlighted until now.
        for (int i = 1; i <= 10; ++i) evidenzia(i, false);
        m_.HaiVinto = false;
    }
    // Hidden before the window beneath is enabled, so that the focus handed to it stays.
    hide();
    const auto& torna = daMenu ? onTornaAlTavolo : onTornaAllaTabella;
    if (torna) torna();
}

void Statistiche::closeEvent(QCloseEvent* e) {
    // Loaded once for the whole run: the close box only closes as O&K does.
    e->ignore();
    if (isEnabled()) chiudi();
}

void Statistiche::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        command1_->click();
        return;
    }
    QWidget::keyPressEvent(e);
}
