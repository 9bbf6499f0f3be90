// SPDX-License-Identifier: MIT
// The pace of card movements: how long each position stays on screen. Movements block the
// handler that runs them, as the game wants; tests use a pacer that only counts.
#pragma once

class Ritmo {
public:
    virtual ~Ritmo() = default;
    // Called once the table has been repainted at a position of a movement.
    virtual void attendi() = 0;
};

// 16 ms a position: a card played at the initial speed glides in about 0.15 s, a whole
// trick is collected in about 0.6 s.
class RitmoVero : public Ritmo {
public:
    static constexpr int MillisecondiPerPosizione = 16;
    void attendi() override;
};
