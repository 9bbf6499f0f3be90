// SPDX-License-Identifier: MIT
// Runs the window tests inside a QApplication.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    // ctest lists the tests by running this program without the test's environment.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt wants a private runtime folder; without one it warns on every run.
    std::string runtime;
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        char modello[] = "/tmp/scansapunti-score-XXXXXX";
        if (mkdtemp(modello) != nullptr) {
            runtime = modello;
            setenv("XDG_RUNTIME_DIR", modello, 1);
        }
    }
    int risultato = 0;
    {
        QApplication app(argc, argv);
        testing::InitGoogleTest(&argc, argv);
        risultato = RUN_ALL_TESTS();
    }
    if (!runtime.empty()) rmdir(runtime.c_str());
    return risultato;
}
