// SPDX-License-Identifier: MIT
// A storm of seeded random input on the real windows at the fastest speed: after every
// event the game state must hold together and some window must still take input.
#include "applicazione.h"
#include "nomegioc.h"
#include "opzioni.h"
#include "partita.h"
#include "regole.h"
#include "statistiche.h"
#include "supporto_qt.h"
#include "tabella.h"
#include "tavolo.h"
#include "verifica.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// Drives one Applicazione through a long run of random events drawn from its own generator and
// checks the game after each one, so the whole run depends only on the seed and on how the windows
// respond.
class Tempesta {
public:
    // The game's random source is seeded with the same seed and cut off from the clock, so a
    // failing run repeats exactly when rerun with that seed. termina becomes a no-op before avvia,
    // so nothing the storm triggers can end the process.
    explicit Tempesta(std::uint32_t seme) : caso_(seme) {
        app_ = std::make_unique<Applicazione>(cartella_.path(), dialoghi_, ritmo_);
        app_->termina = [] {};
        app_->m.caso.daOrologio = false;
        app_->m.caso.Semina(seme);
        app_->imp.velocita = 13;
        app_->imp.pausa = 1;
        app_->avvia();
        // Presses command1 of the window nomegioc returns, once, before any random event is sent.
        QTest::mouseClick(app_->nomegioc()->command1(), Qt::LeftButton);
        // The flash and the hint as short as the pause: the storm is about order, not time.
        app_->tavolo()->timer(2).setInterval(1);
        app_->tavolo()->timer(3).setInterval(1);
    }

    // Maps a 32-bit draw onto 0..n-1 by multiplying and keeping the high 32 bits, with no modulo.
    // For example, n = 100 and a draw of 2^31 give (2^31 × 100) >> 32 = 50, and the largest draw
    // 2^32-1 gives 99.
    int intero(int n) { return static_cast<int>((static_cast<std::uint64_t>(caso_()) * static_cast<std::uint64_t>(n)) >> 32U); }

    // One random event; returns what it was, for the failure message.
    std::string evento() {
        Tavolo& t = *app_->tavolo();
        Superficie* s = t.superficie();
        // scelta in 0..99 picks the kind of event by bands. Per 100 draws: card clicks 50, table
        // clicks 8, keys 10, Partita menu 5, Continua 3, closing a window 14, options pages 5,
        // About 2, statistics 3.
        const int scelta = intero(100);
        // Answers for any question the event may ask: mostly carry on with the game.
        dialoghi_.risposte = {intero(4) == 0 ? Dialoghi::Risposta::Si : Dialoghi::Risposta::No};
        if (scelta < 50) {
            // Card keys 1 to 10. The click lands 4 to 33 pixels right of and 4 to 113 pixels below
            // the card's top-left corner, with the right button one time in five.
            const int k = 1 + intero(10);
            const QRect r = s->rettangolo(t.carta(k));
            const Qt::MouseButton b = intero(5) == 0 ? Qt::RightButton : Qt::LeftButton;
            QTest::mouseClick(s, b, {}, QPoint(r.left() + 4 + intero(30), r.top() + 4 + intero(110)));
            return "click on card " + std::to_string(k);
        }
        if (scelta < 58) {
            // A point in 0..538 by 0..404 of the surface. It gets a double click one time in
            // three; otherwise a single click, left or right with equal odds.
            const QPoint p(intero(539), intero(405));
            if (intero(3) == 0) {
                QTest::mouseDClick(s, Qt::LeftButton, {}, p);
                return "double click";
            }
            QTest::mouseClick(s, intero(2) ? Qt::RightButton : Qt::LeftButton, {}, p);
            return "click on the table";
        }
        if (scelta < 68) {
            const int tasti[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Return, Qt::Key_Space,
                                 Qt::Key_Home, Qt::Key_End, Qt::Key_V, Qt::Key_3};
            const int tasto = tasti[intero(8)];
            QTest::keyClick(s, static_cast<Qt::Key>(tasto));
            return "key " + std::to_string(tasto);
        }
        if (scelta < 73) {
            const int i = 1 + intero(3);
            t.menuPartita(i)->trigger();
            return "menu Partita " + std::to_string(i);
        }
        if (scelta < 76) {
            // Pressed only while the button is visible; otherwise the event does nothing.
            if (t.continua()->isVisible()) QTest::mouseClick(t.continua(), Qt::LeftButton);
            return "Continua";
        }
        if (scelta < 90) {
            // Close whatever window is up, the way its user would.
            if (app_->regole()) {
                QTest::keyClick(app_->regole(), Qt::Key_Return);
                return "About closed";
            }
            if (app_->opzioni()->isVisible()) {
                QTest::mouseClick(app_->opzioni()->Command1(), Qt::LeftButton);
                return "options closed";
            }
            if (app_->statistiche()->isVisible()) {
                QTest::mouseClick(app_->statistiche()->command1(), Qt::LeftButton);
                return "statistics closed";
            }
            if (app_->tabella()->isVisible()) {
                QTest::mouseClick(app_->tabella()->command1(), Qt::LeftButton);
                return "score sheet OK";
            }
            return "nothing to close";
        }
        if (scelta < 95) {
            const int pagina = 1 + intero(4);
            t.menuOpzioni(pagina)->trigger();
            return "options page " + std::to_string(pagina);
        }
        if (scelta < 97) {
            t.menuInfo(1)->trigger();
            return "About";
        }
        t.menuInfo(2)->trigger();
        return "statistics";
    }

    // Empty when all is well.
    std::string controlla() {
        const Modulo& m = app_->m;
        std::string err = ControllaStato(m);
        Tavolo& t = *app_->tavolo();
        // sopra is true when any window that can sit over the table is up. The disabled-table
        // check fails only when none is.
        const bool sopra = app_->tabella()->isVisible() || app_->statistiche()->isVisible() ||
                           app_->opzioni()->isVisible() || app_->regole() != nullptr;
        if (!t.isEnabled() && !sopra) err += "the table is disabled with no window over it; ";
        // Going by the messages, timer(1) is the end-of-trick pause. It must not run while the
        // table is covered, and it must not be held while the table is uncovered.
        if (t.coperto() && t.timer(1).isActive())
            err += "the end-of-trick pause runs behind a window; ";
        if (!t.coperto() && t.pausaTrattenuta())
            err += "the end-of-trick pause is held with no window over the table; ";
        // With the table enabled and Occupato set, something must be pending: timer 1 or 2
        // running, or the score sheet up. Otherwise nothing moves the game on.
        if (t.isEnabled() && m.Occupato && !t.timer(1).isActive() && !t.timer(2).isActive() &&
            !app_->tabella()->isVisible())
            err += "the table waits for nothing and takes no card; ";
        // The score sheet may be disabled only while the statistics window is up.
        if (app_->tabella()->isVisible() && !app_->tabella()->isEnabled() &&
            !app_->statistiche()->isVisible())
            err += "the score sheet is up and takes no input; ";
        if (app_->statistiche()->isVisible() && !app_->statistiche()->isEnabled())
            err += "the statistics window takes no input; ";
        return err;
    }

    Applicazione& app() { return *app_; }

private:
    // Declared before app_, so the folder and both fakes exist when the constructor builds app_,
    // and they are destroyed after it.
    QTemporaryDir cartella_;
    DialoghiFinti dialoghi_;
    RitmoContato ritmo_;
    std::unique_ptr<Applicazione> app_;
    std::mt19937 caso_;
};

} // namespace

TEST(Tempesta, MigliaiaDiEventiCasuali) {
    std::uint32_t seme = 20261215;
    // Text that strtoul cannot read gives seed 0.
    if (const char* s = std::getenv("SCANSAPUNTI_SEME")) seme = static_cast<std::uint32_t>(std::strtoul(s, nullptr, 10));
    const int eventi = 3000;
    // Attaches the seed to every failure reported below it.
    SCOPED_TRACE(testing::Message() << "seed " << seme << " (rerun with SCANSAPUNTI_SEME=" << seme << ")");
    Tempesta tempesta(seme);
    int mani = 0;
    int ultimaMano = 0;
    for (int i = 0; i < eventi; ++i) {
        const std::string cosa = tempesta.evento();
        // The shortest pause there is, whatever the options say, and time for the timers of
        // the trick flow to tick now and then.
        tempesta.app().m.IntervalloPausa = 1;
        // Events 0, 3, 6 and so on wait 2 ms so the 1 ms timers can fire; the others wait 0.
        QTest::qWait(i % 3 == 0 ? 2 : 0);
        const std::string err = tempesta.controlla();
        // ASSERT stops the run at the first broken event and reports its index, its description
        // and the state.
        ASSERT_EQ(err, "") << "after event " << i << ": " << cosa << "\n" << Descrivi(tempesta.app().m);
        // Counts changes of NumeroMano, so a jump of several hands counts as one.
        if (tempesta.app().m.NumeroMano != ultimaMano) {
            ultimaMano = tempesta.app().m.NumeroMano;
            ++mani;
        }
    }
    std::printf("%d hands scored during the storm\n", mani);
    // The storm really played: hands were scored along the way.
    EXPECT_GT(mani, 0);
}
