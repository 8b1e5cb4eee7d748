#pragma once
// What the load chain asks of the other parts of the game: the
// scene data, the necessary-resource, preload and diamond tables, the
// purchase object, the shared table rules and the managers that take the
// necessary resources. This base answers from the tables and the shared table rules (a
// table the pack has not made answers "none"); the game installs the purchase object's and
// the managers' answers (GameLaunch::SetHost), and tests install
// a recording double.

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
    virtual void ReadAllScenesData();
    // The necessary-resource table's names in table order; none without it.
    virtual std::optional<std::vector<std::string>> NecessaryResNames();
    // The preload table exists.
    virtual bool HasPreloadTable();
    // TableCommon.ParseData.
    virtual void ParseData();
    // TableCommon.CalcLoadPercent: the bar after `done` of `total`
    // necessary resources; it keeps its own count, and without preload
    // records it does nothing.
    virtual void CalcLoadPercent(int done, int total);
    // The diamond table's product identifiers, in table order; none without
    // its list.
    virtual std::optional<std::vector<std::string>> DiamondProducts();
    // Purchase.GetPurchaseObject exists; Purchase.AddProduct.
    virtual bool HasPurchaseObject();
    virtual void AddProduct(const std::string& productID);
    // The managers' and GameData's reactions to a loaded necessary resource
    // (materials, scene animations, cut scenes, animator, mesh-cook and
    // state-machine packs, light-map sets, the main light). The base hands
    // the animator and state-machine packs to their registries.
    virtual void OnNecessaryResource(eNecessaryAction action, const std::shared_ptr<Resource>& res);
};
