#pragma once
// The game's answers to the background downloader: the hub's set-up flag,
// the state machine's main role, the shared logic's network answer and the
// world-map table's scene names.

#include "HaldenEngine/Download/BackDownLoadHost.h"

class GameBackDownLoadHost : public BackDownLoadHost {
public:
    bool IsGameLogicInited() override;
    bool HasMainRole() override;
    bool InWifi() override;
    stage::NullableString WorldMapSceneName(std::int32_t mapId) override;
};
