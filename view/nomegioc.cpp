// SPDX-License-Identifier: MIT
#include "nomegioc.h"

#include "finestre.h"
#include "immaginicarte.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

QPixmap VentaglioCarte(qreal dpr) {
    QPixmap out(QSize(89, 70) * dpr);
    out.setDevicePixelRatio(dpr);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Re di denari, asso di coppe, cavallo di spade, tre di bastoni, fanned from the
    // bottom centre.
    const int carte[][2] = {{6, 2}, {7, 1}, {5, 3}, {9, 0}};
    const double angoli[] = {-30.0, -10.0, 10.0, 30.0};
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(44.5, 74.0);
        p.rotate(angoli[i]);
        const QRectF r(-15.0, -64.0, 30.0, 57.0);
        p.setPen(QPen(Qt::black, 0.6));
        p.setBrush(Qt::white);
        p.drawRoundedRect(r.adjusted(-1, -1, 1, 1), 3, 3);
        // Drawn smaller than the card's own size, so the card's own resolution is plenty.
        p.drawPixmap(r, ImmagineCarta(carte[i][0], carte[i][1], StilePiacentine, dpr),
                     QRectF(0, 0, 65 * dpr, 123 * dpr));
        p.restore();
    }
    return out;
}

Nomegioc::Nomegioc(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral(" Scansapunti '95"));
    finestre::setBackground(this, QColor(192, 192, 192));
    finestre::setClientSizeTwips(this, 4110, 2970 - 375);
    setFont(finestre::sansFont(8.25));

    auto* frame2 = new QFrame(this);
    frame2->setFrameStyle(QFrame::Box | QFrame::Sunken);
    finestre::place(frame2, 120, 0, 3855, 2480);

    auto* label1 = new QLabel(QStringLiteral("Nome sfidante:"), frame2);
    finestre::place(label1, 240, 435, 1095, 195);

    nome1_ = new QLineEdit(QStringLiteral("mio nome"), frame2);
    finestre::place(nome1_, 1440, 375, 970, 285);
    nome1_->installEventFilter(this);
    // The label names the field to screen readers. Its text has no "&", so it adds no key.
    label1->setBuddy(nome1_);

    command1_ = new QPushButton(QStringLiteral("O&K"), frame2);
    finestre::place(command1_, 2650, 360, 1000, 480);
    command1_->setDefault(true);
    command1_->setAutoDefault(true);
    connect(command1_, &QPushButton::clicked, this, [this] {
        confermato_ = true;
        if (onOk) onOk();
    });
    setTabOrder(nome1_, command1_);

    auto* image1 = new QLabel(frame2);
    finestre::place(image1, 600, 960, 1335, 1050);
    image1->setPixmap(VentaglioCarte(devicePixelRatioF()));

    auto* label8 = new QLabel(QStringLiteral("Versione 2.2  - 1998"), frame2);
    finestre::place(label8, 480, 2040, 1605, 195);
    label8->setAlignment(Qt::AlignCenter);
    finestre::makePlainText(label8);
    nome1_->setFocus();
}

bool Nomegioc::eventFilter(QObject* o, QEvent* e) {
    if (o == nome1_ && e->type() == QEvent::FocusIn) {
        // Typing replaces the whole name. Deferred, so that a click's own cursor placement
        // does not undo the selection.
        QTimer::singleShot(0, nome1_, [this] { nome1_->setSelection(0, 8); });
    }
    return QWidget::eventFilter(o, e);
}

void Nomegioc::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        command1_->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Nomegioc::closeEvent(QCloseEvent* e) {
    e->accept();
    if (!confermato_ && onChiudi) onChiudi();
}
