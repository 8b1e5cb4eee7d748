#pragma once
// The ground kinds of a terrain cell; eTT_None where nothing is known.

enum eTerrainType : int {
    eTT_Grass = 1,
    eTT_Dirt = 2,
    eTT_Stone = 3,
    eTT_Metal = 4,
    eTT_Wood = 5,
    eTT_Snow = 6,
    eTT_Sand = 7,
    eTT_Carpet = 8,
    eTT_Water = 9,
    eTT_Leaf = 10,
    eTT_None = 11,
};
