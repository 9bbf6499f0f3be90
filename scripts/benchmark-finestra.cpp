// SPDX-License-Identifier: MIT
// A bare Qt 6 Widgets window: the floor that scripts/benchmark.sh sets beside the game's own
// start-up time and memory, measured in the same run on the same machine.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.setWindowTitle(QStringLiteral("Finestra vuota"));
    finestra.resize(320, 200);
    finestra.show();
    return QApplication::exec();
}
