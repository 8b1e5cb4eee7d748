#pragma once
// The money kinds of the money-change push; each is also the item number of
// its gain tip.

enum EMatType_Enum : int {
    eMatT_Money = 1,
    eMatT_Sliver = 2,
    eMatT_LiLian = 3,
    eMatT_Exp = 4,
    eMatT_max = 5,
};
