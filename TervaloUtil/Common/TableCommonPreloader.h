#pragma once
// The entity and pool services and the loading bar the start-up preloading
// uses. Installed at start-up; this base creates nothing and draws nothing.

#include <cstdint>
#include <functional>

#include "HaldenEngine/Resource/ResType.h"

class ResInfo;

class TableCommonPreloader {
public:
    // The persistent parent a pool is built under.
    enum class Parent { Static, Bone, Effect };
    // The kind of preload entity made for a resource.
    enum class Kind { Static, Bone, Effect };

    virtual ~TableCommonPreloader() = default;

    virtual void BuildCacheInfo(ResInfo& /*info*/, Parent /*parent*/, bool /*bLog*/) {}
    // A non-static, game-persistent preload entity; onReady runs once it is
    // loaded (after the entity is hidden).
    virtual void CreatePreloadEntity(Kind /*kind*/, std::uint32_t /*nResID*/, ResType /*resType*/,
                                     std::int32_t /*nLayer*/, std::function<void()> /*onReady*/) {}
    virtual bool IsInstantiateLog() const { return false; }
    virtual std::int32_t GetTotalNecessaryFileCount() const { return 0; }
    virtual void DrawResLoadeInfo(float /*fPercent*/) {}
};
