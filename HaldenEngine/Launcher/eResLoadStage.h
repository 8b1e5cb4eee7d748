#pragma once
// The load stages the launcher and the start-up chain show.

#include <cstdint>

enum eResLoadStage : std::int32_t {
    eResLoadStage_Version = 0,
    eResLoadStage_Patch = 1,
    eResLoadStage_ResInfo = 2,
    eResLoadStage_Csv = 3,
    eResLoadStage_Ini = 4,
    eResLoadStage_XML = 5,
    eResLoadStage_Quest = 6,
    eResLoadStage_Cfg = 7,
    eResLoadStage_UI = 8,
    eResLoadStage_Other = 9,
    eResLoadStage_Start_Other = 10,
    eResLoadStage_Other_Objects = 11,
    eResLoadStage_Succeed = 12,
};
