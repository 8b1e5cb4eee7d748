#pragma once
// What the load chain asks of the parts of the game that come later: the
// scene data, the necessary-resource, preload and diamond tables, the
// purchase object, the shared table rules and the managers that take the
// necessary resources. The game installs its own answers
// (GameLaunch::SetHost); tests install a recording double. This base stands
// in until then: no tables, no purchase object, the bar moves by the stage
// table, and the managers take nothing.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HaldenEngine/Resource/ResourceLoadedCallBack.h"
#include "Tervalo/GameFlow/NecessaryResDispatch.h"

class Resource;
class ResInfo;

class GameLaunchHost {
public:
    virtual ~GameLaunchHost() = default;

    // ResourceManagerFactory.LoadResource, for the chain's files.
    virtual void Load(const std::shared_ptr<ResInfo>& info, const ResourceLoadedCallBack& callback);
    // Load, completing in GameLaunch::OnFirstResLoadCallBack.
    virtual void LoadNecessary(const std::shared_ptr<ResInfo>& info);
    // GameData.ReadAllScenesData: the scene table into SceneManager.
    virtual void ReadAllScenesData() {}
    // The necessary-resource table's names in table order; none without it.
    virtual std::optional<std::vector<std::string>> NecessaryResNames() { return std::nullopt; }
    // The preload table exists.
    virtual bool HasPreloadTable() { return false; }
    // TableCommon.ParseData.
    virtual void ParseData() {}
    // TableCommon.CalcLoadPercent: the bar after `done` of `total`
    // necessary resources.
    virtual void CalcLoadPercent(int done, int total);
    // The diamond table's product identifiers, in table order; none without
    // its list.
    virtual std::optional<std::vector<std::string>> DiamondProducts() { return std::nullopt; }
    // Purchase.GetPurchaseObject exists; Purchase.AddProduct.
    virtual bool HasPurchaseObject() { return false; }
    virtual void AddProduct(const std::string&) {}
    // The managers' and GameData's reactions to a loaded necessary resource
    // (materials, scene animations, cut scenes, animator, mesh-cook and
    // state-machine packs, light-map sets, the main light).
    virtual void OnNecessaryResource(eNecessaryAction, const std::shared_ptr<Resource>&) {}
};
