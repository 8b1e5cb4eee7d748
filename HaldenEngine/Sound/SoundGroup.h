#pragma once
// The sound groups, each with its own volume, mute switch and play limit.

enum SoundGroup {
    eSG_Effect = 0,
    eSG_Speak = 1,
    eSG_Env = 2,
    eSG_UI = 3,
    eSG_BG = 4,  // background music
    eSG_Max = 5,
};
