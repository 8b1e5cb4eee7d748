// The HUD's floating buttons over the town's buildings and travel points:
// the volumes' registration, the two rebuilds, the placement through the UI
// camera, the queries, and what a building opens by its type.
#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/render/CameraView.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroCommonLogic.h"
#include "Tervalo/Items/EquipLogic.h"
#include "Tervalo/LifeSkills/LiveSkillExLogic.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "Tervalo/World/BuildColliderCtrl.h"
#include "Tervalo/World/ButtonBuildCtrl.h"
#include "Tervalo/World/FlyColliderCtrl.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/GrowColliderCtrl.h"
#include "Tervalo/World/GuildArrowCtrl.h"
#include "Tervalo/World/WorldMapNet.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CBuildTable.h"
#include "TervaloUtil/Tables/CWorldMapAreaCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

using BT = eBuild_BuildType;

// On this map UpdateBuildBtnPos drops a building's height to 0 before its button is placed; on
// other maps the volume's own height counts.
constexpr std::int32_t kMainTownMapID = 1;
// LiveSkillExLogic's pages, EquipLogic's strengthening page, the skill page
// of the ten-draw screen.
constexpr std::int32_t kLiveSkillDanYao = 2;
constexpr std::int32_t kLiveSkillPengRen = 3;
constexpr std::int32_t kLiveSkillNiangJiu = 5;
constexpr std::int32_t kEquipQiangHua = 1;
constexpr std::int32_t kTenConShowSkill = 1;
// The box centre RefreshFlyBoxShow gives a travel volume until the fly guide is finished. The
// collider's box moves down and the node stays, so the button, placed from the node's position,
// does not follow it.
const stage::Vector3 kFlyBoxHidden{0.0f, -100.0f, 0.0f};

std::int32_t CurMap() { return GameState::GetInstance().CurMapID(); }

// Null stands for two cases, no table and no such row. AddBuildNameOnce lets a volume without a
// row through, while OpeBuildUI and GetBuildObject give up on one.
std::shared_ptr<const CBuildPair> BuildRow(std::int32_t n) {
    const auto& builds = CBuildTable::Instance();
    return builds ? builds->GetBuildPair(n) : nullptr;
}

void Tip(std::int32_t nString) { LogicCommon::ShowTips(LogicCommon::TableString(nString)); }

// The string formatted with the needed level; with bOnlyNotEmpty an empty
// text shows nothing.
void LevelTip(std::int32_t nString, std::int32_t nLevel, bool bOnlyNotEmpty) {
    std::string text;
    // A text that fails to format shows nothing, whatever the flag says; the flag matters for a
    // text that formatted well but came out empty.
    if (!stage::TryFormat(text, LogicCommon::TableString(nString), nLevel)) return;
    if (bOnlyNotEmpty && text.empty()) return;
    LogicCommon::ShowTips(text);
}

void Show(eAllUIs ui) {
    if (Logic* screen = Logic::FindLogicModule(ui)) screen->SetVisible(true);
}

// Null covers an empty reference, a node that is gone and a node without the component, so callers
// need a single test.
ButtonBuildCtrl* CtrlOf(const stage::NodeRef& ref) {
    stage::SceneNode* node = ref.Get();
    return node ? node->GetComponent<ButtonBuildCtrl>() : nullptr;
}

// A growing field is numbered by its object's name; a name that is not a
// whole number opens nothing.
bool FieldNumber(const std::string& name, std::int32_t& out) {
    const char* first = name.data();
    const char* last = name.data() + name.size();
    const auto [end, ec] = std::from_chars(first, last, out);
    // The whole name has to be used up: "12" gives 12, "12a" stops at the letter and fails, an
    // empty name fails, and so does a number too large for 32 bits. A leading minus is accepted, a
    // leading plus or blank is not.
    return ec == std::errc() && end == last && first != last;
}

}  // namespace

// ---- registration of the volumes

void GameMainLogic::AddFlyName(FlyColliderCtrl& volume) {
    // Travel points count from 0, so only negative numbers are refused here; building numbers
    // start at 1.
    const std::int32_t n = volume.m_FlyMapID;
    if (n < 0) return;
    stage::ComponentRef<FlyColliderCtrl>* known = m_dicFlyObj.Find(n);
    if (known == nullptr) {
        m_dicFlyObj.Add(n, stage::ComponentRef<FlyColliderCtrl>(&volume));
        // The list is rebuilt only when the number is new or its old volume is gone. On other
        // calls the work comes down to the placement below, which has to follow the rebuild
        // because it looks up the button the rebuild makes.
        RereshFlyList();
    } else if (known->Get() == nullptr) {
        m_dicFlyObj.Set(n, stage::ComponentRef<FlyColliderCtrl>(&volume));
        RereshFlyList();
    }
    UpdateFlyBtnPos(volume);
}

// Gathers what a building's pass reads into one value that can be compared with ==. A pass keeps
// it, and later frames build it again: equal values mean that none of these inputs changed. A new
// condition in AddBuildNameOnce or in the placement needs its input added here, or a kept result
// would outlive it.
BuildButtonMemo GameMainLogic::BuildPassInputs(const BuildColliderCtrl& volume, bool fresh) {
    const stage::SceneNode* node = volume.Node();
    const stage::World* world = node ? node->GetWorld() : nullptr;
    const std::int64_t frame = stage::FrameClock::GetInstance().FrameCount();
    const std::uint64_t moves = stage::Placement::ChangeCount();
    const std::uint64_t tree = world ? world->TreeVersion() : 0;
    BuildPassCameras& cams = m_buildCameras;
    // Within one frame a camera moves only with a placement and is replaced
    // only with a component: what else changes a view (its projection, the
    // screen) changes between frames.
    if (fresh || cams.frame != frame || cams.moves != moves || cams.tree != tree) {
        const GameData& data = GameData::GetInstance();
        const stage::CameraView* ui = data.GetGameMainUICamera();
        const stage::CameraView* main = data.GetGameMainCamera();
        // The values go in by position, so their order has to match the fields of
        // BuildPassCameras. A missing camera is noted with serial 0, and the table goes in as a
        // bare address, for comparison.
        cams = {frame, moves, tree, CBuildTable::Instance().get(), ui, main, ui ? ui->ViewSerial() : 0,
                main ? main->ViewSerial() : 0};
    }
    BuildButtonMemo in;
    in.hud = this;
    in.role = GamePlayerMgr::GetInstance().Master();
    in.table = cams.table;
    in.uiCamera = cams.ui;
    in.mainCamera = cams.main;
    in.uiView = cams.uiView;
    in.mainView = cams.mainView;
    in.tree = tree;
    // The registry counter goes up with each rebuild of either list and when the growing field is
    // found, so a memo taken before any of these no longer matches.
    in.registry = m_buildRegistry;
    in.state = static_cast<std::int32_t>(GameState::GetInstance().GetGameState());
    in.map = CurMap();
    in.wineMap = m_nWineHouseMapID;
    in.buildID = volume.m_nBuildID;
    in.shown = IsShow();
    in.clearWine = m_bClearWineHouse;
    return in;
}

// Tells whether the last pass over this volume would give the same result again. hudAt is 0 until
// AddBuildName has kept a pass, so a volume whose last pass changed something answers false and is
// worked through again.
bool GameMainLogic::BuildButtonStands(const BuildColliderCtrl& volume) {
    if (volume.hudAt == 0 || volume.Node() == nullptr) return false;
    // This has to come before hudButton is used. That is a bare pointer into a node, and the
    // memo's tree version is what shows that the node has not been removed since.
    if (!(BuildPassInputs(volume, false) == volume.hudMemo)) return false;
    // The tree stood, so the button kept is still the button's placement.
    if (volume.hudButton != nullptr && !volume.hudButton->StandsSince(volume.hudAt)) return false;
    return volume.Node()->GetPlacement().StandsSince(volume.hudAt);
}

// One check for all building volumes. Say volumes 4, 7 and 9 all stood in frame 10: in frame 11
// volume 4 comes first, finds nothing changed and turns skipping on, and 7 and 9 can rest. If a
// placement moves before frame 12, volume 4 finds the counts unequal, turns skipping off and wakes
// the others.
bool GameMainLogic::BuildSetStands(const BuildColliderCtrl& volume) {
    BuildSetPass& set = m_buildSet;
    const std::int64_t frame = stage::FrameClock::GetInstance().FrameCount();
    BuildButtonMemo inputs = BuildPassInputs(volume, false);
    // The inputs are compared for the whole set, so the one field that differs between volumes is
    // blanked, as NoteBuildVisit does when it stores them.
    inputs.buildID = 0;
    // Gates resting on a collider verdict depend on it too: once that verdict no longer stands,
    // the set counts as changed and they wake with the rest.
    const bool same = stage::Placement::ChangeCount() == set.moves && inputs == set.inputs &&
                      (!m_restingVerdict.kept || TableCommon::Instance().ColliderVerdictStands(m_restingVerdict));
    if (set.frame != frame) {
        // allStood still holds last frame's outcome here. It must be read before it is set back to
        // true for the new frame, or a frame with a changed volume would be followed by a skipped
        // one.
        set.skipping = set.allStood && same;
        set.frame = frame;
        set.allStood = true;
        // The volume that opens the frame is remembered: it has to stay awake to make this check
        // again, and StandsAfterSetCheck measures the others against it.
        set.first = volume.CreationIndex();
    } else if (!same) {
        // Something changed between two visits: each volume checks itself.
        set.skipping = false;
        set.allStood = false;
    }
    if (!set.skipping) WakeBuildVolumes();
    return set.skipping;
}

void GameMainLogic::RestBuildVolume(BuildColliderCtrl& volume) {
    // The first volume never rests, since its visit runs BuildSetStands, which wakes the others.
    // If it slept too, a later change would go unnoticed.
    if (volume.CreationIndex() != m_buildSet.first) RestVolume(volume);
}

// The set's answer holds for another component only in the same frame, for one created after the
// volume that made the check, and while no placement has moved since. If any of these fails, the
// caller has to do its own work.
bool GameMainLogic::StandsAfterSetCheck(const stage::NodeComponent& volume) const {
    const BuildSetPass& set = m_buildSet;
    return set.skipping && set.frame == stage::FrameClock::GetInstance().FrameCount() &&
           volume.CreationIndex() > set.first && stage::Placement::ChangeCount() == set.moves;
}

bool GameMainLogic::FlyVolumeStands(const FlyColliderCtrl& volume) const {
    if (!StandsAfterSetCheck(volume)) return false;
    const GuildArrowCtrl* arrow = m_GuildArrowCtrl.Get();
    // While the guide arrow has a target, UpdateFlyBtnPos also has to test the guide's progress,
    // so a travel volume may not be skipped even when its button would stay put.
    return arrow == nullptr || arrow->target.Get() == nullptr;
}

void GameMainLogic::RestFlyVolume(FlyColliderCtrl& volume) { RestVolume(volume); }

// Without a verdict the gate rests on the set check alone. With one, the gate stays awake unless
// the verdict was kept, because there would be nothing to test it against later.
void GameMainLogic::RestGate(stage::NodeComponent& gate, const ColliderVerdictMemo* verdict) {
    if (verdict != nullptr) {
        // Every verdict resting was found standing after this frame's check
        // with nothing changed since: they share the table, its index and the
        // clock's window, and a timed one is the stricter key.
        if (!verdict->kept) return;
        // One verdict is held for all resting gates. An untimed one gives way to a timed one and
        // never the reverse, so the test in BuildSetStands stays the stricter of the two.
        if (!m_restingVerdict.kept || (verdict->timed && !m_restingVerdict.timed)) m_restingVerdict = *verdict;
    }
    RestVolume(gate);
}

void GameMainLogic::RestVolume(stage::NodeComponent& volume) {
    // A component already without frame work is left alone. This keeps it from being listed twice,
    // and one that was switched off elsewhere is not switched on by the next wake.
    if (!volume.HasFrameWork()) return;
    volume.SetFrameWork(false);
    m_restingBuilds.emplace_back(&volume);
}

void GameMainLogic::WakeBuildVolumes() {
    if (m_restingBuilds.empty()) return;
    m_restingVerdict = ColliderVerdictMemo{};
    // A component may have been destroyed while it rested, so each reference is resolved again and
    // the dead ones are passed over before the list is emptied.
    for (const stage::ComponentRefBase& ref : m_restingBuilds)
        if (stage::NodeComponent* volume = ref.GetBase()) volume->SetFrameWork(true);
    m_restingBuilds.clear();
}

// Records the state after a volume did its own work, as the baseline the next BuildSetStands
// compares with. One volume that did not stand clears allStood, and the next frame is then not
// skipped.
void GameMainLogic::NoteBuildVisit(const BuildColliderCtrl& volume, bool bStood) {
    BuildSetPass& set = m_buildSet;
    set.skipping = false;
    if (!bStood) set.allStood = false;
    set.moves = stage::Placement::ChangeCount();
    set.inputs = BuildPassInputs(volume, false);
    set.inputs.buildID = 0;
}

// A pass that moved no placement, changed no node or component and left
// the registry as it was did nothing: what it read is kept with the volume,
// and the frames skip the pass until any of it changes.
void GameMainLogic::AddBuildName(BuildColliderCtrl& volume) {
    const stage::World* world = volume.Node() ? volume.Node()->GetWorld() : nullptr;
    const std::uint64_t moves = stage::Placement::ChangeCount();
    const std::uint64_t tree = world ? world->TreeVersion() : 0;
    const std::uint64_t registry = m_buildRegistry;
    // Cleared before the pass, so that leaving at the test below marks the volume as having
    // nothing kept. The three counters read above tell whether the pass itself changed anything.
    volume.hudAt = 0;
    AddBuildNameOnce(volume);
    if (world == nullptr || stage::Placement::ChangeCount() != moves || world->TreeVersion() != tree ||
        m_buildRegistry != registry)
        return;
    // The cameras are read afresh instead of taken from the frame's cache, so the memo holds their
    // state as of the end of this pass.
    volume.hudMemo = BuildPassInputs(volume, true);
    const stage::NodeRef* button = m_mapBuildBtnObj.Find(volume.m_nBuildID);
    const stage::SceneNode* node = button ? button->Get() : nullptr;
    volume.hudButton = node ? &node->GetPlacement() : nullptr;
    // The count from before the pass equals the count now, as the test above made sure. Later
    // StandsSince calls measure from this point.
    volume.hudAt = moves;
}

void GameMainLogic::AddBuildNameOnce(BuildColliderCtrl& volume) {
    if (GameState::GetInstance().GetGameState() != GameState::eGame || !IsShow()) return;
    stage::SceneNode* gameUI = GameData::GetInstance().GetGameMainUI();
    if (!gameUI || !gameUI->ActiveInHierarchy()) return;
    const bool wineHouse = IsWineHouseMap();
    // With the flag set, nothing registers while the role is on a wine-house map. The first pass
    // on any other map that gets this far lifts the flag, so registration works again on the next
    // visit.
    if (m_bClearWineHouse && wineHouse) return;
    if (!wineHouse) m_bClearWineHouse = false;
    const std::int32_t n = volume.m_nBuildID;
    if (n < 1) return;
    // A row belonging to another map stops the volume here; a number without a row goes on and is
    // registered.
    if (const auto row = BuildRow(n); row && row->m_nMapID != CurMap()) return;
    stage::ComponentRef<BuildColliderCtrl>* known = m_dicBuildObj.Find(n);
    if (known == nullptr) {
        m_dicBuildObj.Add(n, stage::ComponentRef<BuildColliderCtrl>(&volume));
        RefreshBuildList(n);
    } else if (known->Get() == nullptr) {
        // The number is known but its volume is gone, for example after a map was loaded again:
        // the new volume takes over the entry and the button is set up again. A live volume keeps
        // its entry.
        m_dicBuildObj.Set(n, stage::ComponentRef<BuildColliderCtrl>(&volume));
        RefreshBuildList(n);
    }
    if (!m_pGrowObj) {
        stage::SceneNode* node = volume.Node();
        // The volume whose node also carries a GrowColliderCtrl becomes the field whose name
        // OpeBuildUI reads. The counter goes up so that AddBuildName does not keep this pass as
        // one that changed nothing.
        if (node && node->GetComponent<GrowColliderCtrl>()) {
            m_pGrowObj = stage::NodeRef(node);
            ++m_buildRegistry;
        }
    }
    UpdateBuildBtnPos(volume);
}

// ---- the rebuilds

stage::SceneNode* GameMainLogic::BuildPanelTemplate(stage::SceneNode*& templ) const {
    templ = nullptr;
    GameMainUI* ui = GetUI();
    if (!ui) return nullptr;
    stage::SceneNode* panel = ui->GetPanel_BuildBtnObject();
    stage::PushButton* button = ui->GetButton_BuildObject();
    if (!panel || !panel->ActiveInHierarchy() || !button || !button->Node()) return nullptr;
    templ = button->Node();
    templ->SetActive(false);
    return panel;
}

// A button that is still alive is switched on and used again. If its node is gone or has lost its
// control, a new copy is made and takes over the number.
ButtonBuildCtrl* GameMainLogic::GetOrMakeButton(stage::OrderedMap<std::int32_t, stage::NodeRef>& buttons,
                                                std::int32_t n, const char* prefix) {
    if (const stage::NodeRef* known = buttons.Find(n)) {
        if (stage::SceneNode* node = known->Get()) {
            node->SetActive(true);
            if (ButtonBuildCtrl* ctrl = node->GetComponent<ButtonBuildCtrl>()) return ctrl;
        }
    }
    stage::SceneNode* templ = nullptr;
    stage::SceneNode* panel = BuildPanelTemplate(templ);
    if (!panel || !panel->GetWorld()) return nullptr;
    stage::SceneNode* copy = panel->GetWorld()->AddChild(panel, *templ);
    if (!copy) return nullptr;
    // The prefix and the number make the node's name: "build" and 12 give "build12", "fly" and 3
    // give "fly3".
    copy->SetName(prefix + std::to_string(n));
    copy->SetActive(true);
    ButtonBuildCtrl* ctrl = copy->AddComponent<ButtonBuildCtrl>();
    // The control is bound to its children before its click is registered and before the map makes
    // it visible to the other methods.
    ctrl->BindChildren();
    RegisterBuildButtonOnClick(*ctrl);
    buttons.Set(n, stage::NodeRef(copy));
    return ctrl;
}

void GameMainLogic::RereshFlyList() {
    // The counter and the spots are dealt with before the panel test, so kept passes lose their
    // validity even when the panel is hidden and no button can be made.
    ++m_buildRegistry;
    m_buttonSpots.clear();  // the buttons made again are placed afresh
    stage::SceneNode* templ = nullptr;
    if (!BuildPanelTemplate(templ)) return;
    for (const auto& [n, volume] : m_dicFlyObj) {
        (void)volume;
        if (ButtonBuildCtrl* ctrl = GetOrMakeButton(m_mapFlyBtnObj, n, "fly")) ctrl->InitFlyData(n);
    }
    if (!m_mapFlyBtnObj.Empty()) m_bInitFly = true;
}

// A number below 1 rebuilds the button of every registered building, any other number just its
// own; an unregistered number leaves the list empty and sets up nothing.
void GameMainLogic::RefreshBuildList(std::int32_t nBuildID) {
    ++m_buildRegistry;
    m_buttonSpots.clear();  // the buttons made again are placed afresh
    const std::int32_t map = CurMap();
    // From here IsNeedRefreshBuildBtn answers false until the current map differs again.
    m_nOldMapID = map;
    // The frame pass's map check and the guide's check read what this sets.
    SetFrameWork(true);
    stage::SceneNode* templ = nullptr;
    if (!BuildPanelTemplate(templ)) return;
    // The numbers first: a button's set-up may register wine-house slots and
    // models, and the walk must not see the registry change under it.
    std::vector<std::int32_t> numbers;
    if (nBuildID < 1) {
        numbers.reserve(static_cast<std::size_t>(m_dicBuildObj.Count()));
        for (const auto& entry : m_dicBuildObj) numbers.push_back(entry.first);
    } else if (m_dicBuildObj.ContainsKey(nBuildID)) {
        numbers.push_back(nBuildID);
    }
    // The walk only notes which kinds were seen. The model refreshes follow it, so several buttons
    // of one kind cost one refresh.
    bool npcVisit = false;
    bool visitItem = false;
    bool cart = false;
    bool petMap = false;
    for (const std::int32_t n : numbers) {
        ButtonBuildCtrl* ctrl = GetOrMakeButton(m_mapBuildBtnObj, n, "build");
        if (!ctrl) continue;
        ctrl->InitBuildData(n);
        // A button that its set-up switched off does not call for models.
        if (!ctrl->Node() || !ctrl->Node()->ActiveSelf()) continue;
        npcVisit = npcVisit || ctrl->IsNpcVisit();
        visitItem = visitItem || ctrl->IsVisitItem();
        cart = cart || ctrl->IsCart();
        petMap = petMap || ctrl->IsPetMap();
    }
    if (!m_mapBuildBtnObj.Empty() && !m_bInitBuild) {
        const auto& builds = CBuildTable::Instance();
        // The first build counts as done once there are as many buttons as the table has buildings
        // for this map. With 12 rows, 11 buttons leave the flag down and the twelfth raises it; a
        // running guide is then cleared and checked again, with the buttons in place.
        if (builds && m_mapBuildBtnObj.Count() == builds->GetBuildCountByMap(map)) {
            m_bInitBuild = true;
            GuideData& guide = GuideData::GetInstance();
            if (guide.IsGuiding()) {
                guide.ClearGuild();
                guide.CheckGuide(eGuide_GuideType::eGuideType_GameMain);
            }
        }
    }
    if (npcVisit) RefreshNpcVisitModel();
    if (visitItem) RefreshVisitItemModel();
    if (cart) RefreshCartNpcModel();
    if (petMap) RefreshPetNpcModel();
}

void GameMainLogic::RefreshBuildBtn() {
    RereshFlyList();
    RefreshBuildList(0);
}

void GameMainLogic::RefreshNpcVisit() {
    const ButtonBuildCtrl* visit = GetNpcCtrlByType(BT::eBuildType_NpcVisit);
    // With no visitor button yet, the 0 turns this into a rebuild of all buildings.
    RefreshBuildList(visit ? visit->GetID() : 0);
}

bool GameMainLogic::IsNeedRefreshBuildBtn() {
    GameMainUI* ui = GetUI();
    if (!GamePlayerMgr::GetInstance().GetMaster() || !ui) return false;
    stage::SceneNode* panel = ui->GetPanel_BuildBtnObject();
    const std::int32_t map = CurMap();
    return panel && panel->ActiveInHierarchy() && map > 0 && map != m_nOldMapID;
}

void GameMainLogic::RegisterBuildButtonOnClick(ButtonBuildCtrl& ctrl) {
    // The click handler holds a reference and not the control itself, so a click that arrives
    // after the button was destroyed does nothing.
    stage::ComponentRef<ButtonBuildCtrl> ref(&ctrl);
    RegisterButtons({{ctrl.Node(),
                      [ref](stage::SceneNode* obj) {
                          if (ButtonBuildCtrl* c = ref.Get()) c->OnBuildButtonClick(obj);
                      },
                      PressSlot::OnBtnPress}});
}

// ---- placement

void GameMainLogic::UpdateFlyBtnPos(FlyColliderCtrl& volume) {
    const stage::NodeRef* button = m_mapFlyBtnObj.Find(volume.m_FlyMapID);
    stage::SceneNode* node = button ? button->Get() : nullptr;
    if (node && node->ActiveSelf() && volume.Node()) {
        const stage::Vector3 p = volume.Node()->GetPlacement().WorldPosition();
        // Travel buttons are placed at height 0 on every map; buildings are flattened in the main
        // town alone.
        UpdateObjPos(node, p.x, 0.0f, p.z);
    }
    const GuildArrowCtrl* arrow = m_GuildArrowCtrl.Get();
    stage::SceneNode* target = arrow ? arrow->target.Get() : nullptr;
    if (!target) return;
    // Without the dialogue screen nothing is showing, so it counts as ended.
    const NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance();
    if (GuideData::GetInstance().IsGuideMove(target, false) && (dialog == nullptr || dialog->IsShowEnd())) {
        CheckDistance(false);
    }
}

void GameMainLogic::UpdateBuildBtnPos(BuildColliderCtrl& volume) {
    const stage::NodeRef* button = m_mapBuildBtnObj.Find(volume.m_nBuildID);
    stage::SceneNode* node = button ? button->Get() : nullptr;
    if (!node || !node->ActiveSelf() || !volume.Node()) return;
    stage::Vector3 p = volume.Node()->GetPlacement().WorldPosition();
    if (CurMap() == kMainTownMapID) p.y = 0.0f;
    // The water mark follows the water's button (nothing else places it): a
    // button that stood leaves it where it is.
    if (!UpdateObjPos(node, p.x, p.y, p.z)) return;
    const ButtonBuildCtrl* ctrl = node->GetComponent<ButtonBuildCtrl>();
    if (ctrl == nullptr || !ctrl->IsWater()) return;
    // Read back after the placement, so the water mark gets the button's final local position with
    // any offset included.
    const stage::Vector3 local = node->GetPlacement().LocalPosition();
    UpdateWaterPos(local.x, local.y, local.z);
}

// The offset goes on only after the button was placed: without the UI
// camera the button keeps its position instead of creeping by the offset
// each frame. A button whose target, cameras and placement chain stand
// keeps what it was given, checked before anything else is looked up.
bool GameMainLogic::UpdateObjPos(stage::SceneNode*& button, float x, float y, float z) {
    if (!button) return true;
    const GameData& data = GameData::GetInstance();
    const stage::CameraView* camera = data.GetGameMainUICamera();
    if (!camera || !camera->Orthographic()) return true;
    // The role is held by its manager through the call: no owner is taken.
    CMainRole* role = GamePlayerMgr::GetInstance().Master();
    if (role == nullptr) return true;
    // Spots are kept by the node's creation index. A button seen for the first time gets a blank
    // entry, whose "at" of 0 forces a placement below.
    ButtonSpot& spot = m_buttonSpots[button->CreationIndex()];
    const std::uint64_t tree = button->GetWorld() ? button->GetWorld()->TreeVersion() : 0;
    // The control is looked up again only when the tree has changed, since its pointer may then be
    // stale. A button outside a world has version 0 and is looked up on each call.
    if (tree == 0 || spot.ctrlTree != tree) {
        spot.ctrl = button->GetComponent<ButtonBuildCtrl>();
        spot.ctrlTree = tree;
    }
    const ButtonBuildCtrl* ctrl = spot.ctrl;
    const CommonXML& xml = CommonXML::Instance();
    const stage::Vector3* offset = nullptr;
    // The order decides for buttons that meet both tests: on a wine-house map a cart button takes
    // the name offset, not the cart offset.
    if ((ctrl && (ctrl->IsNpcVisit() || ctrl->IsVisitItem())) || IsWineHouseMap()) {
        offset = &xml.m_vecModelNamePos;
    } else if (ctrl && ctrl->IsCart()) {
        offset = &xml.m_vecModelCartPos;
    }
    const stage::CameraView* main = data.GetGameMainCamera();
    ButtonSpot now{0, {x, y, z}, main ? main->ViewSerial() : 0, camera->ViewSerial(), offset, spot.ctrl, spot.ctrlTree};
    stage::Placement& place = button->GetPlacement();
    if (spot.at != 0 && spot.SamePlace(now) && place.StandsSince(spot.at)) return false;
    // Worked out whole and stored once.
    stage::Vector3 local = place.LocalPositionFor(role->WorldToUI({x, y, z}));
    if (offset) local += *offset;
    place.SetLocalPosition(local);
    // Taken after the button was moved, so its own move does not count as a change at the next
    // check. Read earlier, it would make the button look moved on each pass.
    now.at = stage::Placement::ChangeCount();
    spot = now;
    return true;
}

// Locks or opens a travel point by the fly guide: the volume's box and the button's enabled state
// change together. Nothing changes while the role is inside a building, which is an entered number
// of 1 or more.
void GameMainLogic::RefreshFlyBoxShow(FlyColliderCtrl* volume) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!volume || !role || role->GetEnterBuildID() >= 1) return;
    const std::int32_t guide = CommonXML::Instance().m_nFlyGuideID;
    // A guide number below 1 means no guide is asked for, so the travel point counts as open.
    const bool done = guide < 1 || GuideData::GetInstance().IsFinishGuildByID(guide);
    if (stage::SceneNode* node = volume->Node()) {
        if (auto* box = node->GetComponent<stage::BoxCollider>()) box->SetCenter(done ? stage::Vector3(0.0f) : kFlyBoxHidden);
    }
    if (stage::SceneNode* button = GetEnterBuildObject(volume->m_FlyMapID)) {
        if (auto* push = button->GetComponent<stage::PushButton>()) push->SetEnabledState(done);
    }
}

// ---- queries

stage::SceneNode* GameMainLogic::GetEnterBuildObject(std::int32_t nFlyMapID) const {
    const stage::NodeRef* button = m_mapFlyBtnObj.Find(nFlyMapID);
    return button ? button->Get() : nullptr;
}

stage::SceneNode* GameMainLogic::GetBuildObject(std::int32_t nBuildID) const {
    const stage::NodeRef* button = m_mapBuildBtnObj.Find(nBuildID);
    const auto row = button ? BuildRow(nBuildID) : nullptr;
    // Buttons made for another map can still be in the list, so the row's map has to match the
    // current one. A row is looked up only when a button was found, which makes the use of button
    // here valid.
    return row && row->m_nMapID == CurMap() ? button->Get() : nullptr;
}

FlyColliderCtrl* GameMainLogic::GetFlyColliderCtrl(std::int32_t nFlyMapID) const {
    if (nFlyMapID < 0) return nullptr;
    const auto* volume = m_dicFlyObj.Find(nFlyMapID);
    return volume ? volume->Get() : nullptr;
}

BuildColliderCtrl* GameMainLogic::GetBuildColliderCtrl(std::int32_t nBuildID) const {
    if (nBuildID <= 0) return nullptr;
    const auto* volume = m_dicBuildObj.Find(nBuildID);
    return volume ? volume->Get() : nullptr;
}

stage::SceneNode* GameMainLogic::GetFlyColliderObj(std::int32_t nFlyMapID) const {
    const FlyColliderCtrl* volume = GetFlyColliderCtrl(nFlyMapID);
    return volume ? volume->Node() : nullptr;
}

stage::SceneNode* GameMainLogic::GetBuildColliderObj(std::int32_t nBuildID) const {
    const BuildColliderCtrl* volume = GetBuildColliderCtrl(nBuildID);
    return volume ? volume->Node() : nullptr;
}

// Walks the buttons in the map's order and returns the first whose control has this type; entries
// whose node is gone are passed over.
ButtonBuildCtrl* GameMainLogic::GetNpcCtrlByType(eBuild_BuildType eType) const {
    for (const auto& entry : m_mapBuildBtnObj) {
        ButtonBuildCtrl* ctrl = CtrlOf(entry.second);
        if (ctrl && ctrl->GetBuildType() == eType) return ctrl;
    }
    return nullptr;
}

// ---- what a building opens

void GameMainLogic::OpeBuildUI(std::int32_t nBuildID) {
    if (nBuildID < 1) return;
    const auto row = BuildRow(nBuildID);
    if (!row) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    const CommonXML& xml = CommonXML::Instance();
    const BT type = row->m_eBuildType;
    const bool bound = row->m_nBingNpcID >= 1;
    // The main hero's level for the gates that need it; nothing without one.
    auto level = [](std::int32_t& out) {
        const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().GetMainHero();
        if (hero) out = hero->GetLevel();
        return hero != nullptr;
    };
    // The making screen switches to itself on the kind it is given.
    auto making = [](std::int32_t eKind) {
        if (LiveSkillExLogic* screen = LiveSkillExLogic::GetInstance()) screen->SetCurLiveSkillType(eKind);
    };
    std::int32_t lv = 0;
    switch (type) {
        case BT::eBuildType_Chuang:
            if (bound)
                if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance())
                    dialog->ShowTask(row->m_nBingNpcID, 1, false, false);
            return;
        case BT::eBuildType_ZhuoZi:
            if (!role->IsOpenSkillSecret()) return Tip(eEnumType_NoOpenFunction);
            if (!level(lv)) return;
            if (lv < xml.m_nOpenSecretTenConLv) return LevelTip(eEnumType_NoSecretOpenLevel, xml.m_nOpenSecretTenConLv, false);
            SwitchTo(eUI_Secret);
            return;
        case BT::eBuildType_PetMap:
            if (role->IsOpenPet()) {
                Show(eUI_PetMapAsk);
            } else {
                Tip(eEnumType_NoOpenFunction);
            }
            return;
        default:
            break;
    }
    if (bound) {
        // The question screen gets the building's number, not the NPC's.
        if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) ask->ShowBuildInfo(nBuildID);
        return;
    }
    switch (type) {
        case BT::eBuildType_Kitchen:
            making(kLiveSkillPengRen);
            SetGameMainVisable(false);
            return;
        case BT::eBuildType_Intensify:
            if (EquipLogic* forge = EquipLogic::GetInstance()) forge->ShowEquip(kEquipQiangHua);
            return;
        case BT::eBuildType_Grow: {
            stage::SceneNode* field = m_pGrowObj.Get();
            if (!field || !field->GetComponent<GrowColliderCtrl>()) return;
            std::int32_t g = 0;
            // The field's number comes from its node's name and not from the building's row, so
            // renaming the node changes which list opens. A name that is not a number is logged
            // and nothing opens.
            if (!FieldNumber(field->Name(), g)) {
                stage::LogSink::Write(stage::LogLevel::Error,
                                      "growing field \"" + field->Name() + "\" is not numbered: nothing opened");
                return;
            }
            if (LiveSkillLogic* page = LiveSkillLogic::GetInstance()) page->ShowGrowList(g, g, field);
            return;
        }
        case BT::eBuildType_LiveRoom:
            if (!level(lv)) return;
            if (lv < xml.m_nOpenWineHouseLv) return LevelTip(eEnumType_NoLvOpenWineHouse, xml.m_nOpenWineHouseLv, true);
            if (row->m_nFlyMapID >= 1) EnterWineHouseMap(row->m_nFlyMapID);
            return;
        case BT::eBuildType_LianDan: return making(kLiveSkillDanYao);
        case BT::eBuildType_NiangJiu: return making(kLiveSkillNiangJiu);
        case BT::eBuildType_Mail: return role->ClickGMail();
        case BT::eBuildType_ShuJia: return Tip(eEnumType_NoOpenFunction);
        case BT::eBuildType_CangKu: SwitchTo(eUI_CangKu); return;
        case BT::eBuildType_Water: return ReqStartGetWater();
        case BT::eBuildType_ShenMiShop:
            if (!level(lv)) return;
            if (lv < xml.m_nMarketOpenLv) return LevelTip(eEnumType_NoMarketLevel, xml.m_nMarketOpenLv, false);
            return Show(eUI_Market);
        case BT::eBuildType_CangShuGe:
            if (!level(lv)) return;
            if (lv < xml.m_nOpenTenConLv) return LevelTip(eEnumType_NoLvOpenTenCon, xml.m_nOpenTenConLv, true);
            // The page is chosen before the switch, so the screen already has it when it opens.
            if (TenConSkillLogic* draw = TenConSkillLogic::GetInstance()) draw->CurShowType(kTenConShowSkill);
            SwitchTo(eUI_TenConSkill);
            return;
        case BT::eBuildType_Room:
            if (row->m_nFlyMapID >= 1) EnterWineHouseMap(row->m_nFlyMapID);
            return;
        case BT::eBuildType_Hero:
            // Here 0 is a valid number and only negative ones stop, unlike the travel map numbers
            // above, which start at 1.
            if (row->m_nEnterBuildID < 0) return;
            if (HeroCommonLogic* panel = HeroCommonLogic::GetInstance()) panel->ShowWineHouse(row->m_nEnterBuildID);
            return;
        case BT::eBuildType_NpcVisit:
            if (!role->IsOpenNpcVisit()) return Tip(eEnumType_NoOpenFunction);
            SwitchTo(eUI_NpcVisit);
            return;
        case BT::eBuildType_VisitItem:
            if (!role->IsOpenVisitItem()) return Tip(eEnumType_NoOpenFunction);
            SwitchTo(eUI_NpcVisitItem);
            return;
        case BT::eBuildType_Cart:
            if (!role->IsOpenCart()) Tip(eEnumType_NoOpenFunction);
            return;
        case BT::eBuildType_PaTa: {
            if (!role->IsOpenPaTa()) return Tip(eEnumType_NoOpenFunction);
            if (!level(lv)) return;
            if (lv < xml.m_nOpenPaTaLv) return LevelTip(eEnumType_OpenExpLevelInfo, xml.m_nOpenPaTaLv, true);
            const std::int32_t area = xml.m_nPaTaMapArenaID;
            if (area < 1) return;
            // The tower needs the function open, the hero's level and this area passed, tested in
            // that order, so the tip names the first condition that fails. For an area not yet
            // passed the tip carries the area's name, and without its row nothing is shown.
            if (TableCommon::Instance().IsPassMapArena(area)) {
                SwitchTo(eUI_PaTa);
                return;
            }
            const auto& areas = CWorldMapAreaCfgTable::Instance();
            const auto areaRow = areas ? areas->GetWorldMapAreaCfgPair(area) : nullptr;
            std::string text;
            if (areaRow && stage::TryFormat(text, LogicCommon::TableString(eEnumType_NoPreExporeMapPass), areaRow->m_strName) &&
                !text.empty())
                LogicCommon::ShowTips(text);
            return;
        }
        default: return;
    }
}

void GameMainLogic::EnterWineHouseMap(std::int32_t nMapID) {
    GameData::GetInstance().ChangeFogOfWar(false, false);
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    // The travel request goes out only for a map that has a row in the world map table; an unknown
    // number sends nothing.
    if (table && table->GetWorldMapCfgPair(nMapID)) WorldMapNet::ReqFlyToMap(nMapID, true);
}
