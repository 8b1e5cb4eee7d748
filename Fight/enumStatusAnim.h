#pragma once
// The animation a status forces on a fighter; anything but None means the
// fighter is out of control.

enum enumStatusAnim : int {
    eStatusAnim_None = 0,
    eStatusAnim_Stun = 1,
    eStatusAnim_FallOver = 2,
    eStatusAnim_Freeze = 3,
    eStatusAnim_Max = 4,
};
