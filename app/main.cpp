// SPDX-License-Identifier: MIT
// Scansapunti: a four-seat Tressette where the fewest points win.
#include "applicazione.h"
#include "icona.h"
#include "luoghi.h"
#include "rigacomando.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Qt aborts with a long complaint when there is no display; say it in one line instead.
bool DisplayPresente() {
    const auto vuota = [](const char* nome) {
        const char* v = std::getenv(nome);
        return v == nullptr || *v == '\0';
    };
    return !vuota("QT_QPA_PLATFORM") || !vuota("DISPLAY") || !vuota("WAYLAND_DISPLAY");
}

// SIGTERM and SIGHUP (the session ending, the system shutting down) reach the event loop
// through this pipe, so the game is kept there, outside the signal handler.
int tuboSegnali[2] = {-1, -1};

void SegnaleDiFine(int) {
    const char c = 1;
    [[maybe_unused]] const auto scritti = ::write(tuboSegnali[1], &c, 1);
}

// The folder of our own binary, known before any Qt application object exists.
QString CartellaProgramma() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

} // namespace

int main(int argc, char** argv) {
    switch (const RigaComando riga = LeggiRigaComando(argc, argv); riga.azione) {
    case RigaComando::Azione::Aiuto: {
        const Luoghi luoghi = TrovaLuoghi(CartellaProgramma());
        const QString file =
            QDir::toNativeSeparators(QDir(luoghi.impostazioni).filePath("scansapunti.ini"));
        std::fputs(TestoAiuto(file.toStdString()).c_str(), stdout);
        return 0;
    }
    case RigaComando::Azione::Versione:
        std::printf("scansapunti %s\n", SCANSAPUNTI_VERSIONE);
        return 0;
    case RigaComando::Azione::Errore:
        std::fprintf(stderr, "scansapunti: %s\n", riga.errore.c_str());
        return 2;
    case RigaComando::Azione::Gioca:
        break;
    }
    if (!DisplayPresente()) {
        std::fprintf(stderr,
                     "scansapunti: no graphical display (DISPLAY is not set); to play "
                     "without one, run it under Xvfb: xvfb-run -a %s\n",
                     argv[0]);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Scansapunti"));
    // Standard buttons and pickers read as on an Italian desktop ("Sì", "No"); without
    // Qt's translations installed they stay in English.
    finestre::loadQtTranslations();
    QApplication::setApplicationVersion(QStringLiteral(SCANSAPUNTI_VERSIONE));
    // The launcher matches the running window to our menu entry and shows its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(SCANSAPUNTI_ID));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(IconaGioco(64))));
    DialoghiVeri dialoghi;
    RitmoVero ritmo;
    Applicazione gioco(TrovaLuoghi(CartellaProgramma()), dialoghi, ritmo);
    // Logging out keeps the game as "Esci" would: the session manager asks us first, and a
    // program still running when the session closes gets SIGTERM or SIGHUP.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [&gioco](QSessionManager&) { gioco.fineSessione(); });
    if (::pipe2(tuboSegnali, O_CLOEXEC | O_NONBLOCK) == 0) {
        auto* notifica = new QSocketNotifier(tuboSegnali[0], QSocketNotifier::Read, &app);
        QObject::connect(notifica, &QSocketNotifier::activated, &app, [&gioco] {
            char c = 0;
            while (::read(tuboSegnali[0], &c, 1) > 0) {
            }
            gioco.fineSessione();
            QCoreApplication::exit(0);
        });
        std::signal(SIGTERM, SegnaleDiFine);
        std::signal(SIGHUP, SegnaleDiFine);
    }
    gioco.avvia();
    return QApplication::exec();
}
