#pragma once
// What the background downloader asks of the layers above the engine: whether
// the game logic is set up and the player's main role exists, whether the
// device reaches the internet through a local area network, and the scene
// name of a world map. The game installs its own answers at start-up
// (BackDownLoadMgr::SetHost); until then this base answers: the game is not
// running (so nothing is fetched), the reachability is the application's
// setting (stage::AppInfo), and no map has a row.

#include <cstdint>

#include "Stage/runtime/NullableString.h"

class BackDownLoadHost {
public:
    virtual ~BackDownLoadHost();

    // GameLogicManager.IsInited.
    virtual bool IsGameLogicInited();
    // The player's main role exists.
    virtual bool HasMainRole();
    // LogicCommon.InWifi: the internet is reached through a local area
    // network (not through mobile data, and not unreachable).
    virtual bool InWifi();
    // The scene name (m_strSceneName) of the map's row of the world-map
    // table; null when the table has no row for the map.
    virtual stage::NullableString WorldMapSceneName(std::int32_t mapId);
};
