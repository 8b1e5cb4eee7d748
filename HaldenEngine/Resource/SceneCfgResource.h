#pragma once
// One of the scene configurations, downloaded with high priority: the bytes
// of its bundle's one text asset (or, in raw-file mode, of the project's
// ".bytes" file), parsed into a SceneCfg once downloaded.

#include <memory>
#include <utility>

#include "HaldenEngine/Resource/Resource.h"

class SceneCfg;

class SceneCfgResource : public Resource {
public:
    explicit SceneCfgResource(std::shared_ptr<ResInfo> descriptor);
    ~SceneCfgResource() override;

    void ReadSetResourceLocalRaw() override;
    void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) override;
    // True at once when parsed; false without bytes; otherwise parses them
    // (a file of another type keeps the defaults), drops them and is true.
    bool LoadResourceWhenDownloaded() override;

    SceneCfg* GetSceneCfg() const { return m_scenecfg.get(); }
    // The heights block's interpolation; 0, logged, without one.
    float InterpolTerrainHeight(float x, float z) const;

private:
    std::unique_ptr<SceneCfg> m_scenecfg;
};
