#pragma once
// Easing by number, as tweens are asked for it. The table, 0 to 32:
//   0 in-quad   1 out-quad   2 in-out-quad   3 in-cubic  4 out-cubic
//   5 in-out-cubic  6 in-quart  7 out-quart  8 in-out-quart  9 in-quint
//  10 out-quint  11 in-out-quint  12 in-sine  13 out-sine  14 in-out-sine
//  15 in-expo  16 out-expo  17 in-out-expo  18 in-circ  19 out-circ
//  20 in-out-circ  21 linear  22 spring  23 in-bounce  24 out-bounce
//  25 in-out-bounce  26 in-back  27 out-back  28 in-out-back  29 in-elastic
//  30 out-elastic  31 in-out-elastic  32 punch
// The camera zoom asks for 13 and the hit freeze for 31; the rest follow the
// common ordering of these equations. Punch starts and ends at 0 (a shake
// about the start value); every other curve runs from 0 to 1.

namespace stage {

class EaseCurve {
public:
    static constexpr int kLinear = 21;
    static constexpr int kPunch = 32;
    static constexpr int kCount = 33;

    // The eased fraction of t in [0, 1]; an unknown number eases linearly
    // (logged once per number).
    static float Evaluate(int ease, float t);
};

}  // namespace stage
