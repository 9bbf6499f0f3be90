// SPDX-License-Identifier: MIT
// The card tools run on machines without a display: pick the offscreen platform unless the
// caller chose one or a display is there.
#pragma once

#include <QByteArray>
#include <QtGlobal>

inline void ScegliPiattaformaSenzaSchermo() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
}
