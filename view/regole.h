// SPDX-License-Identifier: MIT
// The About box `Regole`: the rules of the game, a picture of our cards, the version line
// with the credit, and the home-page line. Built afresh at every opening and deleted when it
// closes.
#pragma once

#include "testoregole.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class Regole : public QWidget {
    Q_OBJECT
public:
    // Loads the box: the rules with the caret at their end, centred on the screen, the
    // credit written. Not shown yet; call mostra(). The box deletes itself when it closes,
    // so create it with new. Give it no parent that is disabled while it is up.
    explicit Regole(QWidget* parent = nullptr);

    // Shows the box, centred with its border taken in, and gives it the focus.
    void mostra();

    // The home-page line names where the settings file is (the home folder written as "~",
    // shortened in the middle when the line is too narrow); the whole path is its tool tip.
    void mostraFileImpostazioni(const QString& percorso);

    QPlainTextEdit* text1() const { return text1_; }
    QLabel* image1() const { return image1_; }
    QLabel* label8() const { return label8_; }
    QLabel* label9() const { return label9_; }
    QFrame* frame1() const { return frame1_; }
    QLineEdit* text2() const { return text2_; }
    QPushButton* command1() const { return command1_; }

    // Called once when the box closes, by OK, Enter or the close box: the table enables
    // itself again and takes the focus.
    std::function<void()> onChiudi;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QPlainTextEdit* text1_ = nullptr;
    QLabel* image1_ = nullptr;
    QLabel* label8_ = nullptr;
    QLabel* label9_ = nullptr;
    QFrame* frame1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QPushButton* command1_ = nullptr;
    bool chiusa_ = false;
};

// The version line, the credit and the home page that the box shows.
extern const char* const VersioneRegole;
extern const char* const CreditoRegole;
extern const char* const IndirizzoRegole;

// The picture of the box: a fan of five of our cards on the green cloth, 236 x 205 logical
// pixels at the given device pixel ratio, with a darker strip at the bottom for the version
// line and the credit.
QPixmap QuadroRegole(qreal dpr);
