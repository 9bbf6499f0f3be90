// SPDX-License-Identifier: MIT
// Drives the real sound player from the command line, for the recording check:
//   suona_wav STEP...   where a step is a wave file to play, "stop" (an empty path), or
//                       "+MS" (let MS milliseconds of the event loop run).
// Exits 3 when there is no audio output at all, so that a silent recording is never
// mistaken for a player fault.
#include "suoni.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (QMediaDevices::audioOutputs().isEmpty()) {
        std::fprintf(stderr, "suona_wav: no audio output\n");
        return 3;
    }
    SuonatoreQt suonatore;
    std::vector<std::string> passi(argv + 1, argv + argc);
    std::size_t i = 0;
    std::function<void()> avanti = [&] {
        while (i < passi.size()) {
            const std::string passo = passi[i++];
            if (!passo.empty() && passo[0] == '+') {
                QTimer::singleShot(std::stoi(passo.substr(1)), &app, avanti);
                return;
            }
            suonatore.Suona(passo == "stop" ? std::string() : passo);
        }
        QCoreApplication::quit();
    };
    QTimer::singleShot(0, &app, avanti);
    return QCoreApplication::exec();
}
