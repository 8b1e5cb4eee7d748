#pragma once
// The services the shared table rules' preloading uses: the game-persistent
// preload entities (models as static entities, bone models as bone
// entities, effects as effect entities, each hidden once loaded), the load
// chain's bar with its count of necessary resources, and the instance pools
// of the preload resources under the persistent entity folders.

#include "TervaloUtil/Common/TableCommonPreloader.h"

class GameTableCommonPreloader : public TableCommonPreloader {
public:
    void BuildCacheInfo(ResInfo& info, Parent parent, bool bLog) override;
    bool IsInstantiateLog() const override;
    void CreatePreloadEntity(Kind kind, std::uint32_t nResID, ResType resType, std::int32_t nLayer,
                             std::function<void()> onReady) override;
    std::int32_t GetTotalNecessaryFileCount() const override;
    void DrawResLoadeInfo(float fPercent) override;
};
