// SPDX-License-Identifier: MIT
// Scansapunti: a four-seat Tressette where the fewest points win.
#include "applicazione.h"
#include "immaginicarte.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts with a long complaint when there is no display; say it in one line instead.
bool DisplayPresente() {
    const auto vuota = [](const char* nome) {
        const char* v = std::getenv(nome);
        return v == nullptr || *v == '\0';
    };
    return !vuota("QT_QPA_PLATFORM") || !vuota("DISPLAY") || !vuota("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv) {
    if (!DisplayPresente()) {
        std::fprintf(stderr, "scansapunti: no graphical display (DISPLAY is not set); to play "
                             "without one, run it under Xvfb: xvfb-run -a %s\n",
                     argv[0]);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Scansapunti"));
    // Standard buttons and pickers read as on an Italian desktop ("Sì", "No"); without
    // Qt's translations installed they stay in English.
    finestre::loadQtTranslations();
    // The asso di denari of our own deck as the windows' icon.
    QApplication::setWindowIcon(QIcon(ImmagineCarta(7, 2, StilePiacentine, 2.0)));
    DialoghiVeri dialoghi;
    RitmoVero ritmo;
    Applicazione gioco(QCoreApplication::applicationDirPath(), dialoghi, ritmo);
    gioco.avvia();
    return QApplication::exec();
}
