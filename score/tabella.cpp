// SPDX-License-Identifier: MIT
#include "tabella.h"

#include "accessibilepunti.h"
#include "finestre.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {

constexpr int XNome[] = {120, 1200, 2280, 3360};
constexpr int XCella[] = {360, 1440, 2520, 3600};

QLabel* NuovaEtichetta(QWidget* parent, const QFont& font) {
    auto* l = new QLabel(parent);
    finestre::makePlainText(l);
    l->setFont(font);
    // Text at the top of the label, as the sheet's cells were drawn.
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

// The colour for every state of the window: a sheet disabled under the statistics still
// shows its scores in their colours, not greyed out.
void ColoreTesto(QLabel* l, std::int32_t colore) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, finestre::fromColourValue(colore));
    l->setPalette(p);
}

} // namespace

Tabella::Tabella(QWidget* parent) : QWidget(parent) {
    InstallaAccessibilitaPunti();
    setObjectName(QStringLiteral("Tabella"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QString::fromUtf8(Foglio{}.caption));
    // 5655 x 3990 twips is the room the frame and the button were laid out in: the frame
    // keeps the same 120-twip margin on its left and right, so it is the inside size.
    finestre::setClientSizeTwips(this, 5655, 3990);
    finestre::setBackground(this, QColor(192, 192, 192));

    const QFont font = finestre::sansFont(8.25);

    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("frame"));
    frame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    finestre::place(frame_, 120, 0, 5415, 3855);

    for (int s = 1; s <= 4; ++s) {
        QLabel* n = NuovaEtichetta(frame_, font);
        n->setObjectName(QStringLiteral("nome%1").arg(s));
        finestre::place(n, XNome[s - 1], 360, 855, 195);
        nome_[s] = n;
        for (int r = 1; r <= 16; ++r) {
            QLabel* c = NuovaEtichetta(frame_, font);
            c->setObjectName(QStringLiteral("gioc%1_%2").arg(s).arg(r));
            c->setAutoFillBackground(true); // the window's grey
            finestre::place(c, XCella[s - 1], 600 + 195 * (r - 1), 375, 195);
            gioc_[s][r] = c;
        }
    }

    command1_ = new QPushButton(QStringLiteral("O&K"), frame_);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setFont(font);
    command1_->setDefault(true);
    finestre::place(command1_, 4440, 220, 855, 615);
    connect(command1_, &QPushButton::clicked, this, [this] { ok(); });

    aggiorna(Foglio{});
    finestre::centerOnScreen(this);
}

void Tabella::aggiorna(const Foglio& foglio) {
    foglio_ = foglio;
    setWindowTitle(QString::fromUtf8(foglio.caption));
    for (int s = 1; s <= 4; ++s) {
        nome_[s]->setText(QString::fromUtf8(foglio.nomi[s]));
        ColoreTesto(nome_[s], foglio.coloreNomi[s]);
        for (int r = 1; r <= 16; ++r) {
            const Cella& cella = foglio.gioc[s][r];
            QLabel* l = gioc_[s][r];
            l->setText(QString::fromUtf8(cella.testo));
            QFont f = l->font();
            f.setStrikeOut(cella.barrata);
            l->setFont(f);
            ColoreTesto(l, cella.colore);
        }
    }
    AnnunciaFoglio(this);
}

void Tabella::mostra() {
    finestre::centerOnScreen(this);
    show();
    // The window's border is known only once it is shown; centring again takes it in.
    finestre::centerOnScreen(this);
    raise();
    activateWindow();
}

void Tabella::mostra(const Foglio& foglio) {
    aggiorna(foglio);
    mostra();
}

void Tabella::nascondi() { hide(); }

void Tabella::abilita(bool abilitata) {
    setEnabled(abilitata);
    if (abilitata && isVisible()) {
        raise();
        activateWindow();
        command1_->setFocus();
    }
}

void Tabella::ok() {
    if (onOk) onOk();
}

void Tabella::closeEvent(QCloseEvent* e) {
    // The sheet lives as long as the program: closing it is its OK. A disabled sheet (the
    // statistics are open over it) takes no input, its close box included.
    e->ignore();
    if (isEnabled()) ok();
}

void Tabella::keyPressEvent(QKeyEvent* e) {
    // "O&K" is the default button: Enter presses it wherever the focus is.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        command1_->click();
        return;
    }
    QWidget::keyPressEvent(e);
}
