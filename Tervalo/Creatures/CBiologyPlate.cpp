// Where a creature's name plate stands: the head point in the world, its
// place in the UI's world, and the plate's placement and visibility each
// frame.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Creatures/BiologyHUDLogic.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/UISceneCreatureNameCtrl.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"

namespace {

// The plate of a fighter keeps inside the fight screen's width.
constexpr float kFightPlateHalfWidth = 590.0f;

bool InExploration(std::int32_t state) {
    return state == GameState::eProbe || state == GameState::eTreasureHouse || state == GameState::ePetProbe;
}

// The game's two cameras, looked up once for all the conversions of one
// plate's placement.
struct PlateCameras {
    const stage::CameraView* main;
    const stage::CameraView* ui;

    static PlateCameras Current() {
        const GameData& data = GameData::GetInstance();
        return {data.GetGameMainCamera(), data.GetGameMainUICamera()};
    }
};

// The cameras of the plate being placed: the conversions made on the way
// (the head point, the UI's world, the companion's plate) read these rather
// than looking the cameras up again.
const PlateCameras* placingCameras = nullptr;

class PlacingWith {
public:
    explicit PlacingWith(const PlateCameras& cams) : previous_(placingCameras) { placingCameras = &cams; }
    ~PlacingWith() { placingCameras = previous_; }
    PlacingWith(const PlacingWith&) = delete;
    PlacingWith& operator=(const PlacingWith&) = delete;

private:
    const PlateCameras* previous_;
};

PlateCameras Cameras() { return placingCameras ? *placingCameras : PlateCameras::Current(); }

// The views of the cameras as a plate pass read them, for the same cameras;
// the cameras themselves and the name parts' height, looked up once a pass.
struct PassViews {
    int depth = 0;
    bool taken = false;
    const stage::CameraView* main = nullptr;
    const stage::CameraView* ui = nullptr;
    std::uint64_t mainView = 0;
    std::uint64_t uiView = 0;
    bool camerasTaken = false;
    PlateCameras cameras{nullptr, nullptr};
    bool heightTaken = false;
    std::int32_t heightState = 0;
    float height = 0.0f;
};
PassViews passViews;

void ForgetRest();

void ForgetPass() {
    passViews.taken = false;
    passViews.camerasTaken = false;
    passViews.heightTaken = false;
    ForgetRest();
}

// The game's cameras: within a plate pass looked up once for all its plates.
PlateCameras PassCameras() {
    PassViews& pass = passViews;
    if (pass.depth > 0 && pass.camerasTaken) return pass.cameras;
    const PlateCameras cams = PlateCameras::Current();
    if (pass.depth > 0) {
        pass.cameras = cams;
        pass.camerasTaken = true;
    }
    return cams;
}

// The height of the name parts over a plate's centre line: within a plate
// pass worked out once for the game state it was read in.
float PassShowHeight(std::int32_t state) {
    PassViews& pass = passViews;
    if (pass.depth > 0 && pass.heightTaken && pass.heightState == state) return pass.height;
    const float height = UISceneCreatureNameCtrl::ShowHeight();
    if (pass.depth > 0) {
        pass.heightTaken = true;
        pass.heightState = state;
        pass.height = height;
    }
    return height;
}

// Both cameras' views (0 for no main camera): within a plate pass read once.
std::pair<std::uint64_t, std::uint64_t> ViewsOf(const PlateCameras& cams) {
    PassViews& pass = passViews;
    if (pass.depth > 0 && pass.taken && pass.main == cams.main && pass.ui == cams.ui) {
        return {pass.mainView, pass.uiView};
    }
    const std::uint64_t mainView = cams.main ? cams.main->ViewSerial() : 0;
    const std::uint64_t uiView = cams.ui->ViewSerial();
    if (pass.depth > 0) pass = {pass.depth, true, cams.main, cams.ui, mainView, uiView};
    return {mainView, uiView};
}

// What every plate of a pass shares and a standing plate was placed from:
// the cameras, their views, the state the first plate read and the name
// height in it. One number stands for it while it is the same from pass to
// pass; a standing plate compares that number instead of each value.
struct PassRest {
    const stage::CameraView* main = nullptr;
    const stage::CameraView* ui = nullptr;
    std::uint64_t mainView = 0;
    std::uint64_t uiView = 0;
    std::int32_t state = 0;
    std::uint32_t height = 0;  // the float's bits
    bool operator==(const PassRest&) const = default;
};
struct PassRestKept {
    bool taken = false;    // within this pass (cleared with the pass's views)
    std::uint64_t epoch = 0;
    PassRest rest;
    std::uint64_t epochs = 0;  // the last number handed out
    // The game state's one instance, taken with the rest: its plates read
    // the state through it without the instance's look-up.
    const GameState* game = nullptr;
};
PassRestKept passRest;

void ForgetRest() { passRest.taken = false; }

std::uint64_t TakePassEpoch(std::int32_t state) {
    PassRestKept& kept = passRest;
    if (passViews.depth == 0) return 0;
    kept.taken = true;
    kept.game = &GameState::GetInstance();
    const PlateCameras cams = PassCameras();
    if (!cams.ui) {
        kept.epoch = 0;
        return 0;
    }
    const auto [mainView, uiView] = ViewsOf(cams);
    const PassRest now{cams.main, cams.ui, mainView, uiView, state,
                       std::bit_cast<std::uint32_t>(PassShowHeight(state))};
    if (kept.epoch == 0 || !(now == kept.rest)) {
        kept.rest = now;
        kept.epoch = ++kept.epochs;
    }
    return kept.epoch;
}

// The pass's number for the state the plate read: 0 outside a pass, without
// a UI camera or for another state than the pass's first plate read.
std::uint64_t PassEpoch(std::int32_t state) {
    const PassRestKept& kept = passRest;
    if (!kept.taken) return TakePassEpoch(state);
    return kept.rest.state == state ? kept.epoch : 0;
}

std::int32_t PlateGameState() {
    return (passRest.taken ? *passRest.game : GameState::GetInstance()).GetGameState();
}

stage::Vector3 ScreenPoint(const stage::CameraView* main, const stage::Vector3& world) {
    return main ? main->WorldToScreenPoint(world) : stage::Vector3{0.0f, 0.0f, 0.0f};
}

stage::Vector3 ToUIWorld(const PlateCameras& cams, const stage::Vector3& pos) {
    if (!cams.ui) return {0.0f, 0.0f, 0.0f};
    stage::Vector3 w = cams.ui->ScreenToWorldPoint(ScreenPoint(cams.main, pos));
    w.z = 0.0f;
    return w;
}

}  // namespace

float CBiology::GetHeadNameHeight() {
    for (const auto* m : {m_rideEnt.get(), m_revEnt.get(), m_ent.get()}) {
        if (m) return m->GetBoxBound().Max().y + 0.2f;
    }
    return 0.0f;
}

stage::Vector3 CBiology::GetSceneCreaturePos() {
    m_plateHeadRead.model = nullptr;
    if (!m_ent) return {0.0f, 0.0f, 0.0f};
    // Taken before the read: a change of the node made later has a later number.
    const std::uint64_t at = stage::Placement::ChangeCount();
    stage::Vector3 p = m_ent->GetPos();
    const float height = GetHeadNameHeight();
    p.y += height;
    m_plateHeadRead = {m_ent.get(), at, height};
    const PlateCameras cams = Cameras();
    if (!cams.ui || !cams.ui->Orthographic()) return p;
    PlateSpot& spot = m_plateSpot;
    const auto [mainView, uiView] = ViewsOf(cams);
    if (spot.uiView != uiView || spot.mainView != mainView || spot.head != p) {
        spot = {mainView, uiView, p, ToUIWorld(cams, p)};
    }
    return spot.at;
}

CBiology::PlatePass::PlatePass() {
    if (passViews.depth++ == 0) ForgetPass();
}

CBiology::PlatePass::~PlatePass() {
    if (--passViews.depth == 0) ForgetPass();
}

void CBiology::PlatePass::Forget() { ForgetPass(); }

stage::Vector3 CBiology::WorldToUI(const stage::Vector3& pos) { return ToUIWorld(Cameras(), pos); }

stage::Vector3 CBiology::GetHeadNamePos() {
    if (!m_ent) return {0.0f, 0.0f, 0.0f};
    return ScreenPoint(Cameras().main, m_ent->GetPos());
}

void CBiology::UpdatePlayerUIInfo() {
    BiologyHUDLogic* plate = m_NameModule.get();
    stage::SceneNode* root = plate ? plate->GetRootObj() : nullptr;
    if (!root || !m_ent) return;
    stage::SceneNode* node = m_ent->GetObject();
    if (!node) return;
    if (IsBrokenObject()) {
        plate->SetNameVisible(false);
        return;
    }
    const std::int32_t state = PlateGameState();
    const PlateRestVerdict rest = PlateRestsStill(*plate, *root, *node, state);
    if (rest == PlateRestVerdict::Stands) return;
    const PlateCameras cams = PassCameras();
    const PlacingWith placing(cams);
    const stage::CameraView* ui = cams.ui;
    const stage::CameraView* main = cams.main;
    // Only the shown flags moved: the head point is the kept one, as its
    // reading would give, and the flags were read once, as the whole check
    // reads them before the pass.
    stage::Vector3 p = m_plateStands.head;
    if (rest == PlateRestVerdict::Unknown) {
        p = GetSceneCreaturePos();
        if (PlateStandsStill(*plate, *root, p, main, ui, state)) {
            KeepPlateRest(*node, state);
            return;
        }
    }
    float fDepth = p.z;
    m_plateRest.epoch = 0;
    m_plateStands.plate = nullptr;

    const bool bPerspective = ui && !ui->Orthographic() && main;
    if (bPerspective) {
        const stage::Vector3 camPos = main->Node()->GetPlacement().WorldPosition();
        if (m_Fomat == 0.0f) {
            if (const auto role = GamePlayerMgr::GetInstance().GetMaster()) {
                m_Fomat = stage::vec::Distance(role->GetPos(), camPos);
            }
        }
        root->SetParent(m_ent->GetObject());
        root->GetPlacement().SetWorldRotation(main->Node()->GetPlacement().WorldRotation());
        newFomat = m_Fomat / stage::vec::Distance(p, camPos);
        // A plate at the camera itself, or before a reference distance, keeps its scale.
        if (newFomat != 1.0f && newFomat > 0.0f && std::isfinite(newFomat)) plate->SetScale(newFomat);
    }

    // The plate's local position is worked out whole and stored once, so a
    // plate that did not move does not change.
    stage::Placement& placement = root->GetPlacement();
    bool bPlaced = true;
    stage::Vector3 local{0.0f, 0.0f, 0.0f};
    if (IsMainRole()) {
        bPlaced = plate->IsFirstSetting();
        if (bPlaced) {
            local = placement.LocalPositionFor(p);
            plate->IsFirstSetting(false);
        }
        plate->IsShowName(true);
    } else {
        const bool bFight = state == GameState::eFight;
        const float uiSize = ui ? ui->OrthographicSize() : 0.0f;
        const PlatePlaced& kept = m_platePlaced;
        // A plate whose creature and camera stood still keeps its place:
        // nothing it was worked out from changed (the perspective plate is
        // turned and scaled each frame, so it is always worked out).
        if (!bPerspective && kept.root == root && kept.head == p && kept.fight == bFight && kept.uiSize == uiSize &&
            (kept.at == stage::Placement::ChangeCount() || placement.StandsSince(kept.at))) {
            bPlaced = false;
            if (bFight) fDepth = kept.depth;
        } else {
            local = placement.LocalPositionFor(p);
            if (bFight) {
                local.x = std::clamp(local.x, -kFightPlateHalfWidth, kFightPlateHalfWidth);
                fDepth = local.z;
            }
        }
        plate->UpdateShowPos(PassShowHeight(state));
        if (bPlaced) m_platePlaced = {bPerspective ? nullptr : root, p, bFight, uiSize, fDepth, 0};
    }
    if (bPlaced) {
        // Divided once per placement: the main role's plate, placed once,
        // would otherwise shrink toward its parent every frame.
        if (ui && ui->OrthographicSize() > 1.0f) local = local / ui->OrthographicSize();
        placement.SetLocalPosition(local);
        // Taken after the store: only a later change of the root or a
        // parent makes the kept place stale.
        m_platePlaced.at = stage::Placement::ChangeCount();
    }

    const bool bHidden = fDepth < 0.0f || !m_bActive || IsDied() || m_bNeedHide;
    const bool bMaster = !bHidden && IsPlayer() && GamePlayerMgr::GetInstance().Master() != nullptr;
    const CNpc* npc = nullptr;
    if (bHidden) {
        plate->SetNameVisible(false);
    } else if (bMaster) {
        // a player keeps what its own code shows
    } else if (IsDropItem() || IsNpc()) {
        npc = dynamic_cast<const CNpc*>(this);
        plate->SetNameVisible(true);
        plate->IsShowName(PlateNameShown(npc));
        plate->ShowState(false);
    } else if (InExploration(state)) {
        plate->SetNameVisible(true);
        plate->IsShowName(m_bShowHUD);
    } else if (state == GameState::eFight) {
        plate->SetNameVisible(true);
        plate->IsShowName(true);
        plate->ShowState(true);
    }

    UpdateCompanionPlate();
    if (!bPerspective && state != GameState::eFight && !m_GodNameModule) {
        KeepPlateStands(*plate, *root, p, cams.main, cams.ui, state, fDepth, bHidden, bMaster, npc);
    }
}

bool CBiology::PlateNameShown(const CNpc* npc) const { return IsDropItem() || npc == nullptr || npc->IsShowName(); }

void CBiology::KeepPlateStands(const BiologyHUDLogic& plate, const stage::SceneNode& root, const stage::Vector3& head,
                               const stage::CameraView* main, const stage::CameraView* ui, std::int32_t state,
                               float fDepth, bool bHidden, bool bMaster, const CNpc* npc) {
    m_plateStands = {.plate = &plate,
                     .rootNode = root.CreationIndex(),
                     .npc = npc,
                     .depth = fDepth,
                     .hidden = bHidden,
                     .showHUD = m_bShowHUD,
                     .hasMaster = bMaster,
                     .nameShown = (IsDropItem() || IsNpc()) && PlateNameShown(npc),
                     .at = stage::Placement::ChangeCount(),
                     .plateWrites = BiologyHUDLogic::Writes(),
                     .main = main,
                     .ui = ui,
                     .head = head,
                     .uiSize = ui ? ui->OrthographicSize() : 0.0f,
                     .showHeight = IsMainRole() ? 0.0f : PassShowHeight(state),
                     .state = state};
}

// Reads what the rest of the pass reads, in its order where a read can act
// (a player's death check heals it in a safe state), and says whether the
// pass would come to what the plate already holds.
bool CBiology::PlateStandsStill(const BiologyHUDLogic& plate, const stage::SceneNode& root, const stage::Vector3& head,
                                const stage::CameraView* main, const stage::CameraView* ui, std::int32_t state) {
    const PlateStands& kept = m_plateStands;
    if (kept.plate != &plate || kept.plateWrites != BiologyHUDLogic::Writes()) return false;
    if (kept.main != main || kept.ui != ui || kept.state != state || kept.head != head) return false;
    if (ui && !ui->Orthographic() && main) return false;
    if ((ui ? ui->OrthographicSize() : 0.0f) != kept.uiSize) return false;
    // Nothing placed anywhere since, or at least not the root or a parent.
    if (root.CreationIndex() != kept.rootNode) return false;
    const std::uint64_t placedNow = stage::Placement::ChangeCount();
    if (placedNow != kept.at) {
        if (!root.GetPlacement().StandsSince(kept.at)) return false;
        // The root stands now as well: a later frame with nothing placed
        // since needs no walk up its parents.
        m_plateStands.at = placedNow;
    }
    if (!IsMainRole() && PassShowHeight(state) != kept.showHeight) return false;
    return PlateFlagsStand();
}

bool CBiology::PlateFlagsStand() {
    const PlateStands& kept = m_plateStands;
    const bool bHidden = kept.depth < 0.0f || !m_bActive || IsDied() || m_bNeedHide;
    if (bHidden != kept.hidden) return false;
    const bool bMaster = !bHidden && IsPlayer() && GamePlayerMgr::GetInstance().Master() != nullptr;
    if (bMaster != kept.hasMaster || m_bShowHUD != kept.showHUD) return false;
    // A shown NPC's name follows its row and its hidden map's entry.
    return bHidden || bMaster || !(IsDropItem() || IsNpc()) || PlateNameShown(kept.npc) == kept.nameShown;
}

// Kept once the whole check found the plate standing, from the head point's
// reading just before it, for the same pass's cameras.
void CBiology::KeepPlateRest(const stage::SceneNode& node, std::int32_t state) {
    m_plateRest.epoch = 0;
    const PlateHeadRead& read = m_plateHeadRead;
    if (read.model == nullptr || read.model != m_ent.get()) return;
    const std::uint64_t epoch = PassEpoch(state);
    if (epoch == 0 || passRest.rest.main != m_plateStands.main || passRest.rest.ui != m_plateStands.ui) return;
    m_plateRest = {epoch,
                   read.at,
                   BiologyHUDLogic::Writes(),
                   stage::CameraView::SettingsCount(),
                   read.model,
                   node.CreationIndex(),
                   std::bit_cast<std::uint32_t>(read.height)};
}

// Each value the head point and the whole check read, or one that moves
// with it, in the order of today's reads where a read can act; the first
// that differs sends the plate down the whole pass.
CBiology::PlateRestVerdict CBiology::PlateRestsStill(const BiologyHUDLogic& plate, const stage::SceneNode& root,
                                                     const stage::SceneNode& node, std::int32_t state) {
    const PlateRest& kept = m_plateRest;
    if (kept.epoch == 0 || kept.epoch != PassEpoch(state)) return PlateRestVerdict::Unknown;
    if (kept.writes != BiologyHUDLogic::Writes() || kept.settings != stage::CameraView::SettingsCount()) {
        return PlateRestVerdict::Unknown;
    }
    const PlateStands& stands = m_plateStands;
    if (stands.plate != &plate || root.CreationIndex() != stands.rootNode) {
        return PlateRestVerdict::Unknown;
    }
    if (kept.model != m_ent.get() || node.CreationIndex() != kept.nodeIndex) {
        return PlateRestVerdict::Unknown;
    }
    if (std::bit_cast<std::uint32_t>(GetHeadNameHeight()) != kept.headHeight) return PlateRestVerdict::Unknown;
    const std::uint64_t placedNow = stage::Placement::ChangeCount();
    if (placedNow != kept.at) {
        if (!node.GetPlacement().StandsSince(kept.at) || !root.GetPlacement().StandsSince(kept.at)) {
            return PlateRestVerdict::Unknown;
        }
        m_plateRest.at = placedNow;
    }
    return PlateFlagsStand() ? PlateRestVerdict::Stands : PlateRestVerdict::FlagsMoved;
}

void CBiology::UpdateCompanionPlate() {
    BiologyHUDLogic* plate = m_GodNameModule.get();
    stage::SceneNode* root = plate ? plate->GetRootObj() : nullptr;
    if (!root) return;
    stage::Vector3 screen{0.0f, 0.0f, 0.0f};
    stage::Vector3 local{0.0f, 0.0f, 0.0f};
    if (m_godEnt) {
        stage::Vector3 head = m_godEnt->GetPos();
        head.y += GetGodHeadNameHeight();
        screen = ScreenPoint(Cameras().main, head);
        const stage::ScreenInfo& info = stage::ScreenInfo::GetInstance();
        local = screen - stage::Vector3{info.Width() * 0.5f, info.Height() * 0.5f, 0.0f};
    }
    root->GetPlacement().SetLocalPosition(local);
    plate->SetNameVisible(screen.z >= 0.0f && m_bActive && !IsDied() && !m_bNeedHide);
}
