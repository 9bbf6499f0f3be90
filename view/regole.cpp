// SPDX-License-Identifier: MIT
#include "regole.h"

#include "finestre.h"
#include "immaginicarte.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadialGradient>
#include <QStyle>
#include <QTextCursor>

#include <cmath>

const char* const VersioneRegole = "Versione 2.2  - 1998";
const char* const CreditoRegole = "gioco libero";
const char* const IndirizzoRegole = "vedi README.md";

namespace {

const QString InizioRigaIndirizzo = QStringLiteral("Scansapunti'95  home page:   ");

// Where the caret is put; the text is shorter, so it ends up at the end.
constexpr int PosizioneCursore = 10000;
// Text colour of the version line and of the credit, over the dark strip of the picture.
const QColor ColoreScritte(255, 255, 208);

// The largest of the dialogs' sizes, 8.25 points down to 6, at which every line of `testo`
// fits the width of `box` beside its scroll bar, so that the lines break where the text
// breaks them.
QFont caratterePerRighe(const QPlainTextEdit* box, const QString& testo) {
    const int margine = static_cast<int>(std::ceil(box->document()->documentMargin()));
    const int disponibile = box->width() - 2 * box->frameWidth() -
                            box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box) -
                            2 * margine - 2;
    const QStringList righe = testo.split(QStringLiteral("\r\n"));
    QFont f;
    for (double punti = 8.25; punti >= 6.0; punti -= 0.25) {
        f = finestre::sansFont(punti);
        const QFontMetrics fm(f);
        bool stanno = true;
        for (const QString& r : righe) stanno = stanno && fm.horizontalAdvance(r) <= disponibile;
        if (stanno) break;
    }
    return f;
}

} // namespace

QPixmap QuadroRegole(qreal dpr) {
    const QSize dimensione(236, 205);
    QPixmap out(dimensione * dpr);
    out.setDevicePixelRatio(dpr);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // The cloth: the table's green, lighter in the middle.
    QRadialGradient panno(QPointF(118, 80), 150);
    panno.setColorAt(0.0, QColor(0, 150, 0));
    panno.setColorAt(1.0, QColor(0, 100, 0));
    p.fillRect(QRectF(0, 0, 236, 205), panno);

    // Tre di spade, asso di bastoni, re di coppe, cavallo di denari, fante di spade,
    // fanned from a point below the middle.
    const int carte[][2] = {{9, 3}, {7, 0}, {6, 1}, {5, 2}, {4, 3}};
    const double angoli[] = {-28.0, -14.0, 0.0, 14.0, 28.0};
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(118.0, 178.0);
        p.rotate(angoli[i]);
        const QRectF r(-29.0, -166.0, 58.0, 110.0);
        // A soft shadow, then the white card with its face.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRoundedRect(r.adjusted(1, 2, 3, 4), 4, 4);
        p.setPen(QPen(Qt::black, 0.7));
        p.setBrush(Qt::white);
        p.drawRoundedRect(r.adjusted(-2, -2, 2, 2), 4, 4);
        p.drawPixmap(r, ImmagineCarta(carte[i][0], carte[i][1], StilePiacentine, dpr * 2),
                     QRectF(0, 0, LarghezzaFaccia * dpr * 2, AltezzaFaccia * dpr * 2));
        p.restore();
    }

    // The title under the fan.
    QFont titolo(QStringLiteral("DejaVu Serif"));
    titolo.setStyleHint(QFont::Serif);
    titolo.setPixelSize(20);
    titolo.setItalic(true);
    titolo.setBold(true);
    p.setFont(titolo);
    p.setPen(QColor(0, 60, 0));
    p.drawText(QRectF(1, 138, 236, 40), Qt::AlignCenter, QStringLiteral("Scansapunti"));
    p.setPen(QColor(255, 236, 150));
    p.drawText(QRectF(0, 137, 236, 40), Qt::AlignCenter, QStringLiteral("Scansapunti"));

    // The strip for the version line and the credit.
    QLinearGradient striscia(0, 180, 0, 205);
    striscia.setColorAt(0.0, QColor(0, 60, 0, 0));
    striscia.setColorAt(0.3, QColor(0, 50, 0));
    striscia.setColorAt(1.0, QColor(0, 40, 0));
    p.fillRect(QRectF(0, 180, 236, 25), striscia);
    return out;
}

Regole::Regole(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About..."));
    finestre::setBackground(this, QColor(192, 192, 192));
    finestre::setClientSizeTwips(this, 6960, 4020);
    setFont(finestre::sansFont(8.25));

    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    finestre::place(text1_, 120, 120, 3015, 3135);
    text1_->setPlainText(TestoRegole());
    text1_->setFont(caratterePerRighe(text1_, TestoRegole()));
    text1_->setReadOnly(true);
    // Read-only but with a caret that the keys move, like a locked text box.
    text1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text1_->setTabChangesFocus(true);
    {
        QPalette pal = text1_->palette();
        pal.setColor(QPalette::Base, QColor(224, 224, 224));
        pal.setColor(QPalette::Text, Qt::black);
        text1_->setPalette(pal);
    }

    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    finestre::place(image1_, 3240, 120, 3600, 3135);
    image1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    image1_->setLineWidth(1);
    image1_->setAlignment(Qt::AlignCenter);
    image1_->setPixmap(QuadroRegole(devicePixelRatioF()));

    // The version line and the credit stand on the picture, so they come after it.
    const auto scritta = [this](const char* nome, int x, int larghezza) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nome));
        finestre::place(l, x, 2930, larghezza, 255);
        finestre::makePlainText(l);
        l->setAutoFillBackground(false);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, ColoreScritte);
        l->setPalette(pal);
        return l;
    };
    label8_ = scritta("Label8", 3360, 2055);
    label8_->setText(QString::fromUtf8(VersioneRegole));
    label9_ = scritta("Label9", 5500, 1365);
    label9_->setWordWrap(true);

    frame1_ = new QFrame(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    finestre::place(frame1_, 120, 3280, 5415, 615);

    text2_ = new QLineEdit(frame1_);
    text2_->setObjectName(QStringLiteral("Text2"));
    finestre::place(text2_, 120, 240, 5175, 220);
    text2_->setFrame(false);
    text2_->setAlignment(Qt::AlignCenter);
    text2_->setReadOnly(true);
    text2_->setTextMargins(0, 0, 0, 0);
    {
        QPalette pal = text2_->palette();
        pal.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
        text2_->setPalette(pal);
    }
    text2_->setText(InizioRigaIndirizzo + QString::fromUtf8(IndirizzoRegole));
    text2_->setCursorPosition(0);

    command1_ = new QPushButton(QStringLiteral("O&K"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    finestre::place(command1_, 5640, 3390, 1215, 495);
    command1_->setDefault(true);
    command1_->setAutoDefault(true);
    connect(command1_, &QPushButton::clicked, this, &QWidget::close);

    setTabOrder(text1_, text2_);
    setTabOrder(text2_, command1_);
    text1_->setFocus();

    // The load handler: caret, centring, credit.
    QTextCursor cursore = text1_->textCursor();
    cursore.setPosition(qMin(PosizioneCursore, text1_->document()->characterCount() - 1));
    text1_->setTextCursor(cursore);
    finestre::centerOnScreen(this);
    label9_->setText(QString::fromUtf8(CreditoRegole));
}

void Regole::mostraFileImpostazioni(const QString& percorso) {
    QString dove = QDir::cleanPath(QFileInfo(percorso).absoluteFilePath());
    const QString casa = QDir::cleanPath(QDir::homePath());
    if (casa != QStringLiteral("/") && dove.startsWith(casa + QLatin1Char('/')))
        dove = QLatin1Char('~') + dove.mid(casa.size());
    dove = QDir::toNativeSeparators(dove);
    const QFontMetrics fm = text2_->fontMetrics();
    // QLineEdit keeps a couple of pixels on each side of its text.
    const int spazio = text2_->width() - fm.horizontalAdvance(InizioRigaIndirizzo) - 6;
    text2_->setText(InizioRigaIndirizzo + fm.elidedText(dove, Qt::ElideMiddle, spazio));
    text2_->setCursorPosition(0);
    text2_->setToolTip(QStringLiteral("File delle impostazioni: ") +
                       QDir::toNativeSeparators(QFileInfo(percorso).absoluteFilePath()));
}

void Regole::mostra() {
    show();
    // The window's border is known only once it is shown; centring again takes it in.
    finestre::centerOnScreen(this);
    raise();
    activateWindow();
}

// The read-only text boxes leave Enter to the window.
void Regole::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        command1_->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Regole::closeEvent(QCloseEvent* e) {
    e->accept();
    if (chiusa_) return;
    chiusa_ = true;
    // Out of the way before the table takes the focus back.
    hide();
    if (onChiudi) onChiudi();
}
