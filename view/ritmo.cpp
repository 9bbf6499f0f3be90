// SPDX-License-Identifier: MIT
#include "ritmo.h"

#include <QThread>

// Sleeps the calling thread for 16 ms, so queued events wait meanwhile.
void RitmoVero::attendi() { QThread::msleep(MillisecondiPerPosizione); }
