#pragma once
// Block type numbers of data-block files. Inside the program a block type is
// this number; in a file it is the short name of strDBType at the same index.

enum eDBType : int {
    eDB_Error = -1,  // the number of a name that is not registered
    eDB_Lights = 0,
    eDB_Shadow = 1,
    eDB_CameraData = 2,
    eDB_EntityList = 3,
    eDB_RenderSetting = 4,
    eDB_Heights = 5,
    eDB_Block = 6,
    eDB_PhysicsData = 7,
    eDB_MapPoint = 8,
    eDB_Base = 9,
    eDB_Item = 10,
    eDB_Hero = 11,
    eDB_Other = 12,
    eDB_FogOfWar = 13,
    eDB_FightLV1 = 14,
    eDB_FightLV2 = 15,
    eDB_CharItem = 16,
    eDB_AutoScene = 17,
    eDB_Master = 18,
    eDB_MaxData = 19,  // bound of the numbers
};
