/*
 * Reads the skin's settings, keeps track of the created and the started skin, and decides when the
 * parts of the switch run. InitCreated leads to Init, which saves the music state, offers two sync
 * callbacks to the main screen and may switch at once. ChangeSkin runs the parts in a fixed order,
 * and ChangedSkin records which look is on. The sync methods and OnModelPairLoaded are called
 * between switches and read ChangedSkin, so that late models and visibility changes fit the
 * current look.
 */
#include "Tervalo/UI/Skin.h"

#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "Stage/math/Bounds.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/render/Material.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/SkinSettings.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// An absent key leaves the list as it is instead of emptying it.
template <class Entry>
void ReadEntries(const stage::SettingsReader& s, const char* key, std::vector<Entry>& out) {
    if (s.Has(key)) out = SkinSettings::ReadList<Entry>(s, key);
}

}  // namespace

void Skin::ReadSettings(const stage::SettingsReader& s) {
    if (s.Has("ScrollView")) ScrollView = s.GetComponentRef<stage::ScrollArea>("ScrollView");
    FakeUI = s.GetNodeRefs("FakeUI");
    if (s.Has("m_music")) m_music = SkinMusic::Read(s.Nested("m_music"));
    MainBg = s.GetString("MainBg", MainBg);
    MainBgGo = s.GetNodeRef("MainBgGo");
    FakeMainBgGo = s.GetNodeRef("FakeMainBgGo");
    UIColorTintOrig = s.GetColour("UIColorTintOrig", UIColorTintOrig);
    UIColorTint = s.GetColour("UIColorTint", UIColorTint);
    ReadEntries(s, "ModelPairs", ModelPairs);
    bShowModel = s.GetBool("bShowModel", bShowModel);
    bShowTitle = s.GetBool("bShowTitle", bShowTitle);
    ModelShader = s.GetString("ModelShader", ModelShader);
    ModelShaderColor = s.GetColour("ModelShaderColor", ModelShaderColor);
    ReadEntries(s, "UIAnimations", UIAnimations);
    ReadEntries(s, "HideMenus", HideMenus);
    ReadEntries(s, "MainMenus", MainMenus);
    if (s.Has("fonts")) fonts = SkinFontsRecord::Read(s.Nested("fonts"));
    ReadEntries(s, "Atlas", Atlas);
    RotateDegree = s.GetInt("RotateDegree", RotateDegree);
}

void Skin::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(ScrollView);
    for (stage::NodeRef& r : FakeUI) v.Visit(r);
    v.Visit(m_music.musicGo);
    v.Visit(MainBgGo);
    v.Visit(FakeMainBgGo);
    for (SkinModelPair& p : ModelPairs) {
        v.Visit(p.Parent);
        v.Visit(p.ParentTransform);
        v.Visit(p.NewGo);
    }
    for (SkinMenuHide& m : HideMenus) v.Visit(m.go);
    for (SkinMainMenu& m : MainMenus) v.Visit(m.go);
}

void Skin::OnCreated() { s_created = stage::ComponentRef<Skin>(this); }

void Skin::InitCreated() {
    if (Skin* skin = s_created.Get()) skin->Init();
}

void Skin::Init() {
    // Taken before any switch, because ChangeMusic(false) puts this value back.
    m_music.CloseMusicOrig = SoundManager::GetInstance().IsCloseBgMusic();
    s_started = stage::ComponentRef<Skin>(this);
    const SkinFollowers& followers = Followers();
    if (followers.mainScreen) followers.mainScreen(Guarded(&Skin::SyncObjectVisible), Guarded(&Skin::SyncModelTransform));
    OpenFakeUI(false);
    if (bAlwaysFake || CommonDefine::m_bComCore) {
        ChangeSkin(true);
    } else if (LogicCommon::m_bAlwaysSkinAtlas) {
        // Only background and atlases change here and ChangedSkin stays false, so a later
        // ChangeSkin(true) still runs in full.
        ChangeMainBg(true);
        ChangeAtlas(true);
    }
}

void Skin::ChangeSkin(bool bOn) {
    if (bIgnoreSkin) return;
    // Forced mode gives the parts that take ChangedSkin the alternate look even for
    // ChangeSkin(false), and it skips the early return below.
    if (bAlwaysFake) {
        ChangedSkin = true;
    } else {
        // Several parts save the present state when switching on, so repeating the same switch
        // would save the switched state as the original one.
        if (ChangedSkin == bOn) return;
        ChangedSkin = bOn;
    }
    OpenFakeUI(bOn);
    LogicCommon::Instance().Info(std::string("===") + (ChangedSkin ? "New" : "Old"));
    ChangeMainBg(ChangedSkin);
    ChangeAtlas(ChangedSkin);
    ChangeUIColor(ChangedSkin);
    ChangeMenu(ChangedSkin);
    ChangeUIAnimations(ChangedSkin);
    ChangeMainMenu(ChangedSkin);
    ChangeMusic(ChangedSkin);
    ChangeFont(ChangedSkin);
    ChangeUI(bOn);
}

stage::SceneNode* Skin::MainUIRoot() { return stage::World::GetInstance().Find(kMainUIRoot); }

// OpenOrig takes bVisible in both looks, while the node is touched only with the skin on. With
// Open false and bVisible true it then stays hidden, and switching back shows it from OpenOrig.
void Skin::SyncObjectVisible(stage::SceneNode* obj, bool bVisible) {
    auto sync = [&](SkinMenuFields& entry) {
        if (obj == nullptr || entry.go.Get() != obj) return;
        entry.OpenOrig = bVisible;
        if (ChangedSkin) obj->SetActive(entry.Open);
    };
    for (SkinMainMenu& m : MainMenus) sync(m);
    for (SkinMenuHide& m : HideMenus) sync(m);
}

// Moves loaded models to their anchors in world space. Scale is not touched, since
// OnModelPairLoaded has set it.
void Skin::SyncModelTransform() {
    if (!ChangedSkin) return;
    for (SkinModelPair& p : ModelPairs) {
        stage::SceneNode* go = p.NewGo.Get();
        stage::SceneNode* at = p.ParentTransform.Get();
        if (go == nullptr || at == nullptr) continue;
        go->GetPlacement().SetWorldPosition(at->GetPlacement().WorldPosition());
        go->GetPlacement().SetWorldRotation(at->GetPlacement().WorldRotation());
    }
}

void Skin::SyncAfterChangeLand() {
    if (!ChangedSkin) return;
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    const std::shared_ptr<const CWorldMapCfgPair> row =
        table ? table->GetWorldMapCfgPair(GameState::GetInstance().CurMapID()) : nullptr;
    stage::World& world = stage::World::GetInstance();
    stage::SceneNode* terrain = world.Find("terrain");
    if (!row || !row->IsFightMap() || terrain == nullptr) return;
    // The turn is made about the middle of the renderers' positions, not their extents. With the
    // terrain at (0, 0, 0) and renderers at (10, 0, 0) and (20, 0, 40), the centre is (10, 0, 20).
    stage::Bounds box(terrain->GetPlacement().WorldPosition(), stage::Vector3(0.0f));
    for (stage::SurfaceRenderer* r : terrain->GetComponentsInChildren<stage::SurfaceRenderer>(false)) {
        if (dynamic_cast<stage::SkinnedRenderer*>(r) == nullptr) box.Encapsulate(r->Node()->GetPlacement().WorldPosition());
    }
    if (stage::SceneNode* parent = terrain->Parent()) {
        parent->GetPlacement().RotateAround(box.center, stage::Vector3(0.0f, 1.0f, 0.0f),
                                            static_cast<float>(RotateDegree));
    } else {
        DebugCustom::LogError("Skin: the terrain has no parent to turn");
    }
    if (stage::SceneNode* mdl = world.Find("mdl_" + row->m_strSceneName)) {
        if (stage::SceneNode* fight = mdl->FindChild("zhandou")) fight->SetActive(false);
    }
}

// Gets the node of a bone entity that SwapModels asked for, or null when there is none. Part of
// the name is enough: "knight" matches "knight(Clone)". The loop goes on after a match, so with
// several matching pairs the last one places the model.
void Skin::OnModelPairLoaded(stage::SceneNode* obj) {
    if (obj == nullptr) return;
    for (SkinModelPair& p : ModelPairs) {
        // An empty name would claim every loaded model.
        if (p.NewModelName.empty() || obj->Name().find(p.NewModelName) == std::string::npos) continue;
        stage::SceneNode* at = p.ParentTransform.Get();
        obj->SetParent(p.Parent.Get(), true);
        if (at != nullptr) {
            stage::Placement& place = obj->GetPlacement();
            place.SetWorldPosition(at->GetPlacement().WorldPosition());
            place.SetWorldRotation(at->GetPlacement().WorldRotation());
            // An anchor scale of 2 with Scale 1.5 gives 2 * 0.5 * 1.5 = 1.5. It is set after
            // SetParent because a local scale counts from the parent.
            place.SetLocalScale(at->GetPlacement().LocalScale() * 0.5f * p.Scale);
            obj->SetLayer(at->Layer());
        }
        p.NewGo = obj->Ref();
        if (auto* walker = obj->GetComponent<stage::WalkerController>()) walker->SetEnabled(false);
        // Loading may end after the skin was switched back, so the model shows only if the skin is
        // still on.
        obj->SetActive(ChangedSkin);
    }
    auto* renderer = obj->GetComponent<stage::SkinnedRenderer>();
    if (renderer == nullptr || ModelShader.empty()) return;
    if (std::shared_ptr<stage::Material> material = renderer->GetMaterial()) {
        ModelShaderOrig = material->Shader();
        material->SetShader(ModelShader);
        // The property is asked for after the shader change, since it depends on the new shader.
        if (material->HasProperty("_TintColor")) material->SetColour("_TintColor", ModelShaderColor);
    }
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kSkinStandingReset = ResetRegistry::Standing(&Skin::ResetToDefaults);
