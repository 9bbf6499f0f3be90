// SPDX-License-Identifier: MIT
// The name-entry window shown at start-up: the challenger types a name and presses OK.
#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;

class Nomegioc : public QWidget {
    Q_OBJECT
public:
    explicit Nomegioc(QWidget* parent = nullptr);

    QLineEdit* nome1() const { return nome1_; }
    QPushButton* command1() const { return command1_; }

    // OK (the button or Enter), and the close box, which can only come before OK.
    std::function<void()> onOk;
    std::function<void()> onChiudi;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QLineEdit* nome1_ = nullptr;
    QPushButton* command1_ = nullptr;
    bool confermato_ = false;
};

// A fan of four of our own cards, 89 x 70 pixels, at the given device pixel ratio.
QPixmap VentaglioCarte(qreal dpr);
