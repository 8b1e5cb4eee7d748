// The scene's light maps: the scene-wide map applied once at load, and the
// per-block sets by time of day, streamed with the blocks, assembled into
// the engine's table and handed to the block's transition component.

#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Resource/LightMapResource.h"
#include "HaldenEngine/Resource/LoadProcessInfo.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "HaldenEngine/Scene/EntityMonoInfo.h"
#include "HaldenEngine/Scene/PrefabLightMapData.h"
#include "HaldenEngine/Scene/Quadtree.h"
#include "HaldenEngine/Scene/Scene.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/core/FrameClock.h"
#include "Stage/render/LightMapTable.h"
#include "Stage/render/PixelImage.h"
#include "Stage/runtime/TextOps.h"
#include "Stage/scene/SceneNode.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as an empty one is found at every
// position.
std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// Searching backwards from position 0 can match just at the start, so this is a prefix test for
// both spellings.
bool IsBlockModel(const std::string& name) {
    return name.rfind("mdl_Scene_", 0) == 0 || name.rfind("mdl_Scene-", 0) == 0;
}

// Looked up anew on each call because the entity can lose its object while the set is still held;
// null if any link is missing.
stage::SceneNode* BlockObject(const SceneLightMapSetting& setting) {
    const Entity* e = setting.EntityInfo != nullptr ? setting.EntityInfo->GetEntity() : nullptr;
    return e != nullptr ? e->GetObject() : nullptr;
}

// Null for an index out of range, an empty slot or a resource without textures. The result points
// into the resource, so it must not be used after the slot is released.
const LightMapResource::Textures* SetTextures(const SceneLightMapSetting& s, int k) {
    if (k < 0 || k >= SceneLightMapSetting::kSuitCount) return nullptr;
    const auto& res = s.LightMapRes[static_cast<std::size_t>(k)];
    return res && res->HasTex() ? &res->GetTex() : nullptr;
}

}  // namespace

// Both spellings lead to one name, and the index is written from 1: "mdl_Scene_a" and
// "mdl_Scene-a" with k 0 both give "ltm_a_time1".
std::string Scene::LightMapName(const std::string& modelName, int k) {
    std::string n = ReplaceAll(ReplaceAll(modelName, "mdl_Scene_", "ltm_"), "mdl_Scene-", "ltm_");
    return n + "_time" + std::to_string(k + 1);
}

// The first replacement already takes the prefix of a dash name, so the second finds nothing:
// "mdl_Scene-a" with k 1 gives "ltm-a_time2", where LightMapName gives "ltm_a_time2". Underscore
// names come out the same in both.
std::string Scene::OldLightMapName(const std::string& modelName, int k) {
    std::string n = ReplaceAll(ReplaceAll(modelName, "mdl_Scene", "ltm"), "mdl_Scene-", "ltm_");
    return n + "_time" + std::to_string(k + 1);
}

void Scene::_CreateLightMap() {
    // Having no map counts as done: the flag is set before the check, or the scene's load would
    // keep waiting for this step.
    if (!m_sceneData || m_sceneData->iLightMapResID == -1) {
        m_bLightMapLoaded = true;
        CheckCallBackWhenSceneLoaded();
        return;
    }
    std::shared_ptr<ResInfo> info = StepInfo(m_sceneData->iLightMapResID);
    if (!info) DebugCustom::LogError("res == null ");
    if (GlobleConfig::m_bLogOtherInfo) DebugCustom::LogWarning("开始加载光照图!!!");
    SetStepText("加载光照图");
    if (!info) {
        m_bLightMapLoaded = true;
        CheckCallBackWhenSceneLoaded();
        return;
    }
    // The callback can arrive after the scene is gone, so it first checks through this weak
    // pointer that the flag still exists and is true before it touches the scene.
    std::weak_ptr<bool> alive = m_alive;
    m_resLightMap = ResourceManagerFactory::LoadResource(info, [this, alive](const std::shared_ptr<Resource>& r) {
        if (const auto a = alive.lock(); a && *a) OnLightmapLoaded(r);
    });
}

void Scene::OnLightmapLoaded(const std::shared_ptr<Resource>& res) {
    // Set before the result is looked at, so a resource that failed or has no textures does not
    // hold up the load; the engine's table then keeps its entries.
    m_bLightMapLoaded = true;
    const auto lm = std::dynamic_pointer_cast<LightMapResource>(res);
    if (lm && lm->HasTex()) {
        const LightMapResource::Textures& t = lm->GetTex();
        std::vector<stage::LightMapEntry> entries;
        stage::LightMapMode mode = stage::LightMapMode::NonDirectional;
        // Four textures make two entries, the first half paired with the second: t[0] with t[2]
        // and t[1] with t[3]. Any other count gives one entry per texture, and a count other than
        // 2 is merely logged.
        if (t.size() == 4) {
            entries = {{t[0], t[2], nullptr}, {t[1], t[3], nullptr}};
            mode = stage::LightMapMode::CombinedDirectional;
        } else {
            for (const auto& tex : t) entries.push_back({tex, nullptr, nullptr});
            if (t.size() != 2 && GlobleConfig::m_bLogOtherInfo)
                DebugCustom::LogWarning("light map num" + std::to_string(t.size()));
        }
        if ((t.size() == 2 || t.size() == 4) && GlobleConfig::m_bLogOtherInfo) DebugCustom::LogWarning("完成加载光照图!!!");
        stage::LightMapTable& table = stage::LightMapTable::GetInstance();
        table.SetMode(mode);
        table.SetEntries(std::move(entries));
    }
    CheckCallBackWhenSceneLoaded();
}

// k indexes the slots unchecked, so both callers test its range first. A name without resource
// info returns with the setting untouched.
void Scene::RequestSet(Setting& setting, int k, const std::string& name) {
    std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(name, true);
    if (!info) return;
    std::weak_ptr<bool> alive = m_alive;
    auto res = ResourceManagerFactory::LoadResource(info, [this, alive](const std::shared_ptr<Resource>& r) {
        if (const auto a = alive.lock(); a && *a) OnLightmapLoadedByTime(r);
    });
    auto& slot = setting.LightMapRes[static_cast<std::size_t>(k)];
    // A filled slot keeps its resource and CurLightMapIdx stays as it was. The request above has
    // gone out all the same, and its callback leads to OnLightmapLoadedByTime.
    if (slot) {
        DebugCustom::Log("已经存在对应的光照:" + std::to_string(k));
        return;
    }
    slot = std::dynamic_pointer_cast<LightMapResource>(res);
    setting.CurLightMapIdx = k;
}

// Tells whether the last UpdateLightMaps pass would repeat itself, by comparing the load process,
// the stamp of the loaded sets and the stamp of the records with those remembered.
bool Scene::LightMapPassStands() const {
    const LightMapMemo& m = m_lightMapMemo;
    if (!m.valid || m.loadProcess != m_loadProcess.get() || m.loadedStamp != LoadedLightMap.Stamp()) return false;
    // If another step has since overwritten the progress text, the pass must run to write it
    // again. The load process is not null here: wroteInfo is set just when there is one, and the
    // pointer was found equal above.
    if (m.wroteInfo && m_loadProcess->strCurInfo != kLightMapLoadingText) return false;
    // Without light-mapped blocks the pass is what sets LightMapLoaded, so it must run again once
    // that flag has been reset.
    if (!m.anyBlock && !LightMapLoaded) return false;
    return m.records == RecordsNow();
}

// Brings the loaded sets in line with the blocks present: the set of a block whose object is gone
// is released, and a block that has appeared gets the set for the current time of day.
void Scene::UpdateLightMaps() {
    if (m_quadtree == nullptr) return;
    if (LightMapPassStands()) return;
    const RecordsStamp records = RecordsNow();
    // Taken before the loop, so that comparing it afterwards shows whether this pass added or
    // removed a set.
    const std::uint32_t loadedBefore = LoadedLightMap.Stamp();
    bool wroteInfo = false;
    // A scene without light-mapped blocks has no set whose arrival would
    // mark the maps in place; without this its load would never finish.
    bool anyBlock = false;
    for (const EntityMonoInfo& record : m_quadtree->GetmScenEntitiesObjs()) {
        const std::string& name = record.info->m_strName.Value();
        if (!IsBlockModel(name)) continue;
        anyBlock = true;
        const Entity* e = record.GetEntity();
        if (e == nullptr || e->GetObject() == nullptr) {
            if (const std::shared_ptr<Setting>* s = LoadedLightMap.Find(name)) {
                // The set is released before its entry is removed, because s points into the
                // container. The table is rebuilt afterwards, since its size and slots follow the
                // sets still held.
                UnLoadLightMaps(**s);
                LoadedLightMap.Remove(name);
                ChangeLightMap();
            }
            continue;
        }
        if (m_loadProcess) {
            m_loadProcess->strCurInfo = kLightMapLoadingText;
            wroteInfo = true;
        }
        // Sets are kept by model name, so two records with the same name share one set, tied to
        // the record that came first.
        if (LoadedLightMap.Find(name) != nullptr) continue;
        const std::string setName = LightMapName(name, CurTimeLightMapIdx);
        const bool found = static_cast<bool>(ResInfosResource::GetResInfo(setName, true));
        InstallChangeCallback();
        auto setting = std::make_shared<Setting>();
        // The address of the quadtree's record is kept, so the record has to stay in place as long
        // as the setting is used.
        setting->EntityInfo = &record;
        if (CurTimeLightMapIdx >= 0 && CurTimeLightMapIdx < LightMapSuitCount) {
            RequestSet(*setting, CurTimeLightMapIdx, setName);
            setting->CurLightMapIdx = CurTimeLightMapIdx;
        }
        // Added even when no resource was found, with its slots empty, so that later passes do not
        // ask for it again.
        LoadedLightMap.Add(name, std::move(setting));
        // With no resource on its way, no arrival would start the transition of the current block,
        // so it is started here.
        if (!found && name == CurSceneBlockName) {
            DebugCustom::LogError(setName + " must be found!!!");
            DoTranslateLightMap(false);
        }
        if (stage::SceneNode* lights = e->GetObject()->FindChild(GlobleConfig::LightMapLights)) lights->SetActive(false);
    }
    if (!anyBlock) LightMapLoaded = true;
    // A pass that loaded and let go of no set does the same again while the
    // records, their entities and the loaded sets stand.
    m_lightMapMemo = LightMapMemo{LoadedLightMap.Stamp() == loadedBefore, records, loadedBefore, m_loadProcess.get(),
                                  wroteInfo, anyBlock};
}

// Looks just at the slot of the current time of day. An empty slot does not count as pending, so a
// block without a set cannot hold back the others.
bool Scene::AllLightMapLoaded() const {
    for (const auto& [name, setting] : LoadedLightMap) {
        if (CurTimeLightMapIdx < 0 || CurTimeLightMapIdx >= LightMapSuitCount) continue;
        const auto& res = setting->LightMapRes[static_cast<std::size_t>(CurTimeLightMapIdx)];
        if (res && !res->IsLoaded()) return false;
    }
    return true;
}

// Arrivals return early while another block's current set is still loading. With three blocks that
// finish one after another, the first two stop here and the third starts the transition.
void Scene::OnLightmapLoadedByTime(const std::shared_ptr<Resource>& res) {
    const auto lm = std::dynamic_pointer_cast<LightMapResource>(res);
    if (!lm || !lm->HasTex() || !AllLightMapLoaded()) return;
    InstallChangeCallback();
    DoTranslateLightMap(false);
    LightMapLoaded = true;
}

// Picks direct setting or blending, then hands the textures to the current block's component.
// Inside a room the maps are set directly and set 0 is the target, whatever the time of day.
void Scene::DoTranslateLightMap(bool TransLight) {
    SceneManager& mgr = SceneManager::GetInstance();
    int kind = PrefabLightMapData::eTransType_DirectSetLightMap;
    if (mgr.InRoom) {
        bLastInRoom = true;
    } else {
        const float now = stage::FrameClock::GetInstance().RealtimeSinceStartup();
        // A LightTransTime of -1 means no running transition. With a start of 100 and a length of
        // 10, a call at 104 is still inside it and blends; one at 110 is not.
        const bool timed = mgr.LightTransTime != -1 && now - mgr.LightTransStartTime < static_cast<float>(mgr.LightTransTime);
        // The first call after leaving a room sets the maps directly unless a timed transition is
        // running. The flag is then cleared, so the next call with TransLight blends.
        if (timed || (!bLastInRoom && TransLight)) kind = PrefabLightMapData::eTransType_TransLight;
        bLastInRoom = false;
    }
    CurTransType = kind;
    const int target = mgr.InRoom ? 0 : CurTimeLightMapIdx;
    for (const auto& [name, setting] : LoadedLightMap) {
        stage::SceneNode* obj = BlockObject(*setting);
        PrefabLightMapData* data = obj != nullptr ? obj->GetComponent<PrefabLightMapData>() : nullptr;
        if (data == nullptr) continue;
        // Components are switched off first and just the current block's is switched on again, so
        // a block that was current before stops its transition.
        data->SetEnabled(false);
        if (name != CurSceneBlockName) continue;
        data->SetEnabled(true);
        const LerpTextures t = GetLerpLightMap(*setting, FromTimeLightMapIdx, target);
        data->TranslateLightMap(target, SceneManager::FindBakeDirLight(), kind, t.src, t.dest, t.shadowMask,
                                mgr.LightTransTime, mgr.LightTransStartTime);
    }
}

// Blends from the first texture of one set to the first of the other, with the shadow mask taken
// from the target set. If either set is not there, all three results stay null.
Scene::LerpTextures Scene::GetLerpLightMap(const Setting& setting, int iFrom, int iTo) const {
    LerpTextures out;
    if (iFrom < 0 || iFrom >= LightMapSuitCount || iTo < 0 || iTo >= LightMapSuitCount) {
        DebugCustom::LogError("out bound blend lightmap");
        return out;
    }
    const LightMapResource::Textures* from = SetTextures(setting, iFrom);
    const LightMapResource::Textures* to = SetTextures(setting, iTo);
    if (from == nullptr || to == nullptr || from->empty() || to->size() < 2) return out;
    out.src = from->front();
    out.dest = to->front();
    out.shadowMask = (*to)[1];
    return out;
}

// Rebuilds the engine's table from the current sets and tells each block's component its slot. The
// current block takes slot 0 and the rest count up from 1: for sets A, B and C with B current, B
// gets 0, A gets 1 and C gets 2.
void Scene::ChangeLightMap() {
    std::vector<stage::LightMapEntry> table(static_cast<std::size_t>(LoadedLightMap.Count()));
    std::size_t counter = 1;
    bool filled = false;
    for (const auto& [name, setting] : LoadedLightMap) {
        const std::size_t slot = name == CurSceneBlockName ? 0 : counter++;
        const LightMapResource::Textures* t = SetTextures(*setting, CurTimeLightMapIdx);
        // One incomplete set cancels the change and the engine keeps its old table. The maps still
        // count as loaded, so the scene's load can finish.
        if (t == nullptr || t->size() != static_cast<std::size_t>(lightmapCount)) {
            DebugCustom::LogWarning("failed to change lightmap");
            LightMapLoaded = true;
            return;
        }
        // Reached when no set belongs to the current block: three sets then get slots 1, 2 and 3
        // in a table of three, and the last one is left out.
        if (slot >= table.size()) {
            DebugCustom::LogError("iIdx > lmDataSet.Length");
        } else {
            table[slot] = {(*t)[0], nullptr, (*t)[1]};
            filled = true;
            stage::SceneNode* obj = BlockObject(*setting);
            if (PrefabLightMapData* data = obj != nullptr ? obj->GetComponent<PrefabLightMapData>() : nullptr)
                data->SetMeshLightmapInfo(static_cast<int>(slot));
        }
        // Comes after the current set is in the table, so the sets of other times stay available
        // until the change to this one is made.
        UnLoadOtherLayerMapRes(*setting);
    }
    LightMapLoaded = true;
    // With no sets held the loop does nothing, and the engine's table is left as it was, not
    // emptied.
    if (!filled) {
        DebugCustom::LogWarning("failed to change lightmap");
        return;
    }
    stage::LightMapTable& engine = stage::LightMapTable::GetInstance();
    engine.SetMode(stage::LightMapMode::NonDirectional);
    if (table.size() > 1 && !table[1].colour) DebugCustom::LogError("element 2 == null ");
    engine.SetEntries(std::move(table));
}

// Refreshes the table during a transition: a block that is blending supplies its mixed colour
// texture, and the others use their current one. If any set is incomplete, nothing is written.
void Scene::LightMapLerping() {
    std::vector<stage::LightMapEntry> table;
    for (const auto& [name, setting] : LoadedLightMap) {
        const LightMapResource::Textures* t = SetTextures(*setting, CurTimeLightMapIdx);
        if (t == nullptr || t->size() != static_cast<std::size_t>(lightmapCount)) return;
        stage::SceneNode* obj = BlockObject(*setting);
        const PrefabLightMapData* data = obj != nullptr ? obj->GetComponent<PrefabLightMapData>() : nullptr;
        std::shared_ptr<stage::Texture> colour = (*t)[0];
        if (data != nullptr && data->isLerpingLightMap()) colour = data->GetMixedLightMapTex();
        table.push_back({std::move(colour), nullptr, (*t)[1]});
    }
    stage::LightMapTable::GetInstance().SetEntries(std::move(table));
}

// Requests the target time's set for the loaded blocks; the transition itself starts later, from
// OnLightmapLoadedByTime. iFrom is not checked here: GetLerpLightMap gives no textures when it is
// out of range.
void Scene::TranslateLightMap(int iFrom, int iTransToLightMapIdx, int transType) {
    InstallChangeCallback();
    if (iTransToLightMapIdx == CurTimeLightMapIdx || iTransToLightMapIdx >= LightMapSuitCount ||
        iTransToLightMapIdx < 0)
        return;
    // Set before the requests go out, because the arrival callback and AllLightMapLoaded read the
    // current index to decide which sets count.
    CurTimeLightMapIdx = iTransToLightMapIdx;
    CurTransType = transType;
    FromTimeLightMapIdx = iFrom;
    for (const auto& [name, setting] : LoadedLightMap) {
        if (setting->EntityInfo == nullptr) continue;
        // The streaming rule's name first; the old change-path name of a
        // dash-named block stays a fallback so no catalogued set is lost.
        std::string setName = LightMapName(name, iTransToLightMapIdx);
        if (!ResInfosResource::GetResInfo(setName, true)) setName = OldLightMapName(name, iTransToLightMapIdx);
        if (!ResInfosResource::GetResInfo(setName, true)) continue;
        RequestSet(*setting, iTransToLightMapIdx, setName);
    }
}

// The callback is held by the component class, not by one component, so installing it replaces the
// one before. The weak flag keeps a late call from reaching a scene that is gone.
void Scene::InstallChangeCallback() {
    std::weak_ptr<bool> alive = m_alive;
    PrefabLightMapData::SetChangeLightMapCallBack([this, alive] {
        if (const auto a = alive.lock(); a && *a) ChangeLightMap();
    });
}

void Scene::UnLoadLightMaps(Setting& setting) {
    for (auto& res : setting.LightMapRes) {
        if (res) ResourceManagerFactory::UnLoadResource(res);
        res.reset();
    }
}

void Scene::UnLoadAllLightMaps() {
    // Released one by one before the container is cleared; clearing alone would drop the pointers
    // without telling the resource manager.
    for (const auto& [name, setting] : LoadedLightMap) UnLoadLightMaps(*setting);
    LoadedLightMap.Clear();
}

void Scene::UnLoadOtherLayerMapRes(Setting& setting) {
    // While the current set has no textures the others are kept, so the block does not end up
    // without a usable set.
    if (SetTextures(setting, CurTimeLightMapIdx) == nullptr) return;
    for (int k = 0; k < LightMapSuitCount; ++k) {
        // A slot without textures yet is passed over too. With index 1 current and slots 0 and 1
        // filled, slot 0 is released and emptied.
        if (k == CurTimeLightMapIdx || SetTextures(setting, k) == nullptr) continue;
        auto& res = setting.LightMapRes[static_cast<std::size_t>(k)];
        ResourceManagerFactory::UnLoadResource(res);
        res.reset();
    }
}
