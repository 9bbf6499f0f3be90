// SPDX-License-Identifier: MIT
// Runs GoogleTest inside a QApplication, on the offscreen platform unless told otherwise,
// with a private runtime folder and no sound server within reach: window tests never make
// a noise.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("PULSE_SERVER", "unix:/nonexistent/scansapunti-test/native", 1);
    std::string runtime;
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        char modello[] = "/tmp/scansapunti-test-XXXXXX";
        if (mkdtemp(modello) != nullptr) {
            runtime = modello;
            setenv("XDG_RUNTIME_DIR", modello, 1);
        }
    }
    int esito = 0;
    {
        QApplication app(argc, argv);
        testing::InitGoogleTest(&argc, argv);
        esito = RUN_ALL_TESTS();
    }
    if (!runtime.empty()) rmdir(runtime.c_str());
    return esito;
}
