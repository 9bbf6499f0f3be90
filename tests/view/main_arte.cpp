// SPDX-License-Identifier: MIT
// GoogleTest inside a QGuiApplication: the card art needs QtGui only. Offscreen unless a
// platform was chosen or a display is there, so test discovery also runs headless.
#include "senzaschermo.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ScegliPiattaformaSenzaSchermo();
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
