// SPDX-License-Identifier: MIT
#include "finestre.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QTranslator>
#include <QWidget>

#include <cmath>

namespace finestre {

int twipToPixel(int twip) {
    return static_cast<int>(std::lround(static_cast<double>(twip) / TwipPerPixel));
}

QRect twipRect(int left, int top, int width, int height) {
    return {twipToPixel(left), twipToPixel(top), twipToPixel(width), twipToPixel(height)};
}

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twipRect(left, top, width, height));
}

void setClientSizeTwips(QWidget* w, int width, int height) {
    w->setFixedSize(twipToPixel(width), twipToPixel(height));
}

QColor fromColourValue(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<int>(u & 0xFFU), static_cast<int>((u >> 8U) & 0xFFU),
            static_cast<int>((u >> 16U) & 0xFFU)};
}

std::int32_t toColourValue(const QColor& c) {
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

void centerOnScreen(QWidget* w) {
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    // A window not shown yet has its default size until its layout has run: run it now, so
    // that the size is the one the window will open with.
    if (!w->isVisible()) {
        w->ensurePolished();
        if (QLayout* l = w->layout()) l->activate();
    }
    // The outer frame as far as it is known: the border the window manager adds is known
    // once the window has been shown, and kept while it is hidden.
    QSize outer = w->frameGeometry().size();
    if (outer.isEmpty()) outer = w->size();
    w->move(area.left() + (area.width() - outer.width()) / 2,
            area.top() + (area.height() - outer.height()) / 2);
}

QFont sansFont(double points, bool bold) {
    // Liberation Sans keeps the narrow metrics the fixed-size controls were laid out for;
    // DejaVu Sans is the fallback everywhere.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    return f;
}

void makePlainText(QLabel* label) {
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
}

void setBackground(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

bool loadQtTranslations(const QString& folder) {
    auto* traduttore = new QTranslator(QCoreApplication::instance());
    const QString cartella =
        folder.isNull() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    if (!traduttore->load(QStringLiteral("qtbase_it"), cartella)) {
        delete traduttore;
        return false;
    }
    QCoreApplication::installTranslator(traduttore);
    return true;
}

} // namespace finestre

Dialoghi::Risposta DialoghiVeri::chiedi(QWidget* parent, const QString& testo,
                                        const QString& titolo, Icona icona, bool siNo,
                                        Risposta predefinita) {
    QMessageBox box(parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(testo);
    box.setWindowTitle(titolo);
    box.setIcon(icona == Icona::Informazione ? QMessageBox::Information
                : icona == Icona::Avviso     ? QMessageBox::Warning
                : icona == Icona::Domanda    ? QMessageBox::Question
                                             : QMessageBox::Critical);
    if (siNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(predefinita == Risposta::Si ? QMessageBox::Yes : QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? Risposta::Si : Risposta::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Risposta::Ok;
}
