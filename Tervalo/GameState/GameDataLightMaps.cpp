// The light-map sets of the login and role-select scenes: built from the
// load chain's light-map bundles and put into the engine on demand.

#include <string>
#include <utility>

#include "HaldenEngine/Resource/LightMapResource.h"
#include "Stage/render/LightMapTable.h"
#include "Stage/render/PixelImage.h"
#include "Tervalo/GameState/GameData.h"
#include "Utilites/Logging/DebugCustom.h"

GameData::LightMapSet GameData::MakeLightMapSet(const std::shared_ptr<Resource>& res) {
    LightMapSet set;
    const auto lightMaps = std::dynamic_pointer_cast<LightMapResource>(res);
    if (!lightMaps || lightMaps->IsFailed()) return set;
    for (const auto& tex : lightMaps->GetTex()) {
        if (tex) set.push_back({tex, nullptr, nullptr});
    }
    return set;
}

void GameData::OpenLightMap(const LightMapSet& set, const char* scene) {
    if (set.empty()) {
        DebugCustom::LogWarning(std::string("GameData: no light maps of the ") + scene +
                                " scene are kept; the scene keeps its own");
        return;
    }
    stage::LightMapTable& table = stage::LightMapTable::GetInstance();
    table.SetMode(stage::LightMapMode::NonDirectional);
    table.SetEntries(set);
}
