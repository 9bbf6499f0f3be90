// SPDX-License-Identifier: MIT
// Helpers shared by the window tests: the ways a user closes a window, and waiting for
// the window system without sleeping.
#pragma once

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>

namespace aiuto {

enum class Via { Pulsante, Invio, AltK, Chiusura };

inline std::string Nome(Via v) {
    switch (v) {
    case Via::Pulsante: return "O&K clicked";
    case Via::Invio: return "Enter";
    case Via::AltK: return "Alt+K";
    case Via::Chiusura: return "close box";
    }
    return {};
}

// Polls the event loop until `cond` holds (at most 3 s).
inline bool Attendi(const std::function<bool()>& cond) { return QTest::qWaitFor(cond, 3000); }

inline bool Attiva(QWidget* w) {
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w);
}

// Acts on the window `w` whose OK button is `ok`, as the user would.
inline void Usa(QWidget* w, QPushButton* ok, Via v) {
    switch (v) {
    case Via::Pulsante:
        QTest::mouseClick(ok, Qt::LeftButton);
        break;
    case Via::Invio: {
        QWidget* fuoco = QApplication::focusWidget();
        QTest::keyClick(fuoco && fuoco->window() == w ? fuoco : w, Qt::Key_Return);
        break;
    }
    case Via::AltK:
        QTest::keyClick(w, Qt::Key_K, Qt::AltModifier);
        break;
    case Via::Chiusura:
        // Through the window system, as the title bar's close box does.
        w->windowHandle()->close();
        break;
    }
}

} // namespace aiuto
