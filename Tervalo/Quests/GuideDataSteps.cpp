// The guide's step commands: a step shown puts the overlay over its target,
// a step tapped carries itself out on that target by a simulated click or
// drop, so the screens run their own handlers.
#include <functional>
#include <optional>
#include <string_view>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Heroes/HeroDetailSkillPage.h"
#include "Tervalo/Heroes/HeroLogic.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/Items/StoreLogic.h"
#include "Tervalo/LifeSkills/LiveSkillExLogic.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Skills/LearnSkillLogic.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/Registry/AllUIRegistration.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/WorldMapLogic.h"
#include "TervaloUtil/Tables/CBuildTable.h"
#include "TervaloUtil/Tables/CGuideStepCfgTable.h"
#include "TervaloUtil/Tables/CGuideTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Ids below 1 mean "no step", and a table that is not loaded gives the same null, so callers have
// a single case to test before they use the row.
std::shared_ptr<const CGuideStepCfgPair> GuideStepRow(std::int32_t nStepID) {
    if (nStepID < 1) return nullptr;
    const std::shared_ptr<CGuideStepCfgTable>& table = CGuideStepCfgTable::Instance();
    return table ? table->GetGuideStepCfgPair(nStepID) : nullptr;
}

// What a command asks its screen for: S is the step's m_nSelIndex, Q the
// running guide's list.
struct CommandArgs {
    // Both references are borrowed: the row belongs to the caller and q to the running guide or to
    // an empty static list. The struct is built for one call and must not be kept beyond it.
    const CGuideStepCfgPair& step;
    const std::vector<std::int32_t>& q;
    bool bClick;
};
using Resolve = stage::SceneNode* (*)(const CommandArgs&);

// "getlearnskillbyid": the skill guide's entry of Q, else the first entry
// the player holds, else S.
std::int32_t LearnSkillID(const CommandArgs& a) {
    const std::int32_t s = a.step.m_nSelIndex;
    if (a.q.empty()) return s;
    const std::int32_t k = GameQuestMgr::GetInstance().GetQuestCount(CommonXML::Instance().m_nSkillGuideQuestID);
    if (k >= 1 && k <= static_cast<std::int32_t>(a.q.size())) return a.q[static_cast<std::size_t>(k - 1)];
    for (std::int32_t id : a.q) {
        if (id >= 1 && GuideData::HeldCount(id) > 0) return id;
    }
    return s;
}

// Takes the first positive id of Q that the main hero already has. S is the answer when the list
// is empty, when no entry matches or when there is no main hero.
std::int32_t StudySkillID(const CommandArgs& a) {
    const std::shared_ptr<CHero> hero = GameHeroMgr::GetInstance().GetMainHero();
    for (std::int32_t id : a.q) {
        if (id >= 1 && hero && hero->HaveThisSkill(id)) return id;
    }
    return a.step.m_nSelIndex;
}

// The text must be written in lower case, because it is compared exactly with a command that
// GuideLower has already folded. The resolvers are plain function pointers, so an entry's lambda
// cannot capture; whatever it needs has to come through CommandArgs.
struct Command {
    std::string_view text;
    Resolve resolve;
};

// The commands whose target one screen gives; the move commands are the
// guide's own (ShowStepShow).
// Each asks the screen that exists for its target; null while the screen was
// not made.
constexpr Command kCommands[] = {
    {"getlearnskillbyid",
     [](const CommandArgs& a) -> stage::SceneNode* {
         LearnSkillLogic* screen = LearnSkillLogic::GetInstance();
         return screen != nullptr ? screen->GetLearnSkillByID(LearnSkillID(a)) : nullptr;
     }},
    {"getstudyskill",
     [](const CommandArgs& a) -> stage::SceneNode* {
         // The page comes as an optional value and not as a pointer to a screen, so an empty
         // optional plays the part of the null check here.
         std::optional<HeroDetailSkillPage> page = HeroDetailSkillPage::OfScreen();
         return page ? page->GetStudySkill(StudySkillID(a)) : nullptr;
     }},
    {"getgosearchfood",
     [](const CommandArgs& a) -> stage::SceneNode* {
         WorldMapLogic* screen = WorldMapLogic::GetInstance();
         return screen != nullptr ? screen->GetGoSearchFoodObj(a.step.m_nSelIndex) : nullptr;
     }},
    {"getworldmap",
     [](const CommandArgs& a) -> stage::SceneNode* {
         WorldMapLogic* screen = WorldMapLogic::GetInstance();
         return screen != nullptr ? screen->GetWorldMap(a.step.m_nSelIndex) : nullptr;
     }},
    {"enterbuild",
     [](const CommandArgs& a) -> stage::SceneNode* {
         GameMainLogic* screen = GameMainLogic::GetInstance();
         return screen != nullptr ? screen->GetEnterBuildObject(a.step.m_nSelIndex) : nullptr;
     }},
    {"showbuild",
     [](const CommandArgs& a) -> stage::SceneNode* {
         GameMainLogic* screen = GameMainLogic::GetInstance();
         return screen != nullptr ? screen->GetBuildObject(a.step.m_nSelIndex) : nullptr;
     }},
    {"getoneopebtn",
     [](const CommandArgs&) -> stage::SceneNode* {
         TenConSkillLogic* screen = TenConSkillLogic::GetInstance();
         return screen != nullptr ? screen->GetOneOpeBtn() : nullptr;
     }},
    {"getemptyheropos",
     [](const CommandArgs&) -> stage::SceneNode* {
         HeroBattleLogic* screen = HeroBattleLogic::GetInstance();
         return screen != nullptr ? screen->GetEmptyHeroPos() : nullptr;
     }},
    {"getcanfighthero",
     [](const CommandArgs& a) -> stage::SceneNode* {
         HeroBattleLogic* screen = HeroBattleLogic::GetInstance();
         return screen != nullptr ? screen->GetCanFightHero(a.step.m_nSelIndex) : nullptr;
     }},
    {"showheropos",
     [](const CommandArgs& a) -> stage::SceneNode* {
         HeroBattleLogic* screen = HeroBattleLogic::GetInstance();
         return screen != nullptr ? screen->GetHeroPosObjByIndex(a.step.m_nSelIndex) : nullptr;
     }},
    {"selectstoreitem",
     [](const CommandArgs& a) -> stage::SceneNode* {
         StoreLogic* screen = StoreLogic::GetInstance();
         return screen != nullptr ? screen->GetSelItem(a.step.m_nSelIndex) : nullptr;
     }},
    {"getgrowlist",
     [](const CommandArgs& a) -> stage::SceneNode* {
         LiveSkillLogic* screen = LiveSkillLogic::GetInstance();
         // The one entry that passes bClick on, so the screen can answer differently for a tap
         // than for showing the step.
         return screen != nullptr ? screen->GetFirstGrowOpeBtn(a.step.m_nSelIndex, a.bClick) : nullptr;
     }},
    {"shownpcoperation",
     [](const CommandArgs& a) -> stage::SceneNode* {
         NpcAskLogic* screen = NpcAskLogic::GetInstance();
         return screen != nullptr ? screen->GetNpcOperationObj(a.step.m_nSelIndex) : nullptr;
     }},
    {"getmainheroinfo",
     [](const CommandArgs&) -> stage::SceneNode* {
         HeroLogic* screen = HeroLogic::GetInstance();
         return screen != nullptr ? screen->GetMainHeroInfoObj() : nullptr;
     }},
    {"getaddpointhero",
     [](const CommandArgs& a) -> stage::SceneNode* {
         HeroLogic* screen = HeroLogic::GetInstance();
         return screen != nullptr ? screen->GetAddPointHeroObj(a.step.m_nSelIndex) : nullptr;
     }},
};

constexpr std::string_view kMove = "guidemove";
constexpr std::string_view kMoveFly = "guidemovefly";
// This command has no entry in kCommands, so its target comes from the lookup by widget name.
// "showbuild" below does have one; its constant serves the extra rules for building steps.
constexpr std::string_view kStart = "startmove";
constexpr std::string_view kBuild = "showbuild";

// Null can mean an unknown command, a screen that does not exist or a screen with nothing to
// offer. Callers treat these alike and go on to look for a widget of that name, which is how a
// step whose control name is an ordinary node name gets resolved.
stage::SceneNode* ScreenTarget(const std::string& command, const CommandArgs& args) {
    for (const Command& c : kCommands) {
        if (c.text == command) return c.resolve(args);
    }
    return nullptr;
}

// The first active node of the tag with exactly that name, in the world's
// listing order.
stage::SceneNode* FirstTagged(const std::string& tag, const std::string& name) {
    for (stage::SceneNode* node : stage::World::GetInstance().FindAllWithTag(tag)) {
        // The comparison is case-sensitive, unlike that of the commands. Callers therefore pass
        // the control name as the table has it and not the lower-case copy.
        if (node->Name() == name) return node;
    }
    return nullptr;
}

// Without the overlay the time is dropped silently; nothing is queued for an overlay made later.
void SetShowTime(std::int32_t nSeconds) {
    if (GuideLogic* overlay = GuideLogic::GetInstance()) overlay->SetShowTime(nSeconds);
}

// After a drop: the making screen's drag root when it is shown, else the
// life-skill screen's.
void ShowDragRoot() {
    // Being made is not enough for the making screen: it must also be shown, otherwise the drag
    // root of a hidden screen would be chosen over the life-skill screen's.
    LiveSkillExLogic* making = LiveSkillExLogic::GetInstance();
    if (making != nullptr && making->IsShow()) {
        making->ShowDragRoot();
    } else if (LiveSkillLogic* page = LiveSkillLogic::GetInstance()) {
        page->ShowDragRoot();
    }
}

// The screen of a root name (the registry's rows); 0 for an unknown name.
std::int32_t ScreenType(const std::string& strLogic) {
    if (strLogic.empty()) return 0;
    for (const AllUIRegistration& row : AllUIRegistrations()) {
        if (strLogic == row.root) return static_cast<std::int32_t>(row.number);
    }
    return 0;
}

Logic* ScreenOf(std::int32_t nType) { return Logic::FindLogicModule(static_cast<eAllUIs>(nType)); }

// The tag of the screen controller's root object; false without it.
bool ScreenRootTag(std::int32_t nType, std::string& tag) {
    // The tag is written only on success, so a caller must not read it after false. A screen that
    // is registered but has no controller or no root object yet ends here.
    const Logic* logic = ScreenOf(nType);
    const stage::SceneNode* root = logic ? logic->GetRootObj() : nullptr;
    if (!root) return false;
    tag = root->Tag();
    return true;
}

}  // namespace

// For "showbuild" the step's m_nSelIndex is a building id, so the build table can tell whether it
// is a hero building. ShowStepShow keeps the guide running for such a step even when its target
// cannot be found.
bool GuideData::IsHeroBuildStep(const std::string& command, const CGuideStepCfgPair& step) const {
    if (command != kBuild || step.m_nSelIndex < 1) return false;
    const std::shared_ptr<CBuildTable>& table = CBuildTable::Instance();
    const auto build = table ? table->GetBuildPair(step.m_nSelIndex) : nullptr;
    return build && build->m_eBuildType == eBuild_BuildType::eBuildType_Hero;
}

// Null means the step has no drag, either because its text names no known source or because the
// screen cannot give one. ShowStepClick then does a click in place of a drop, and ShowStepShow
// hands the overlay no drag node.
stage::SceneNode* GuideData::DragSource(const CGuideStepCfgPair& step) {
    const std::string drag = GuideLower(step.m_strDragCtrl);
    if (drag == "getfirstgrowitem") {
        const LiveSkillLogic* page = LiveSkillLogic::GetInstance();
        return page != nullptr ? page->GetFirstGrowItem() : nullptr;
    }
    if (drag == "getcookmat") {
        const LiveSkillExLogic* making = LiveSkillExLogic::GetInstance();
        return making != nullptr ? making->GetCookMat() : nullptr;
    }
    return nullptr;
}

stage::SceneNode* GuideData::ArrowCheck(bool& bStop) {
    stage::SceneNode* arrow = GuideArrow();
    // An arrow that exists but is hidden leaves nothing to follow, so the guide moves on. The
    // collider is cleared first, so that one set by the next step would not be wiped. bStop tells
    // the caller that the guide has already advanced and its own step is out of date. With no
    // arrow node at all, null comes back without bStop and the caller tries the widget lookup.
    if (arrow && !arrow->ActiveInHierarchy()) {
        ClearGuideCollider();
        ShowNextStepGuide();
        bStop = true;
        return nullptr;
    }
    return arrow;
}

// Where the arrow points for a move step on the zone: the waypoint leading
// ahead of it, else the zone.
stage::SceneNode* GuideData::LeadingTo(stage::SceneNode* zone) const {
    stage::SceneNode* waypoint = GuideWaypoint();
    return waypoint ? waypoint : zone;
}

// A move step's trigger zone becomes the guide's collider; without it the
// guide is dropped and the step stops.
bool GuideData::FollowZone(stage::SceneNode* zone, bool& bStop) {
    if (!zone) {
        // Both the guide and its collider go, so no zone stays behind for a guide that no longer
        // runs.
        m_pCurGuildPair.reset();
        ClearGuideCollider();
        bStop = true;
        return false;
    }
    m_pGuideColliderObj = stage::NodeRef(zone);
    return true;
}

// bStop is only ever raised here, so the caller must start it at false. Null with bStop false
// means "no target from the command, try the widget name"; null with bStop true means the step has
// been dealt with and the caller must leave. The move commands are handled only when a step is
// shown, so a tap cannot raise bStop.
stage::SceneNode* GuideData::CommandTarget(const std::string& command, const CGuideStepCfgPair& step, bool bClick,
                                           bool& bStop) {
    GameMainLogic* town = GameMainLogic::GetInstance();
    // Static, so that q has a list to refer to when no guide is running.
    static const std::vector<std::int32_t> kNone;
    const std::vector<std::int32_t>& q = m_pCurGuildPair ? m_pCurGuildPair->m_lstQuestIDs : kNone;
    if (!bClick && command == kMove) {
        const std::int32_t s = step.m_nSelIndex;
        const std::shared_ptr<CBuildTable>& table = CBuildTable::Instance();
        const auto build = (s >= 0 && table) ? table->GetBuildPair(s) : nullptr;
        const std::int32_t map = GameState::GetInstance().CurMapID();
        // Without a building row or a current map there is no zone to follow, so the arrow's
        // present state alone decides between stopping and going on.
        if (!build || map < 1) return ArrowCheck(bStop);
        const bool bSameMap = build->m_nMapID == map;
        // A building on another map ends the guide here, yet the zone is still followed and the
        // arrow still set below. For example, with the building on map 3 and the role on map 5,
        // the guide pointer is emptied, the arrow points at the zone and bStop keeps the overlay
        // away. q may refer into the row just released, so this branch must not read it from here
        // on.
        if (!bSameMap) m_pCurGuildPair.reset();
        stage::SceneNode* zone = town ? town->GetBuildColliderObj(s) : nullptr;
        if (!FollowZone(zone, bStop)) return nullptr;
        // The call has to stand first: with the operands swapped, a building on another map would
        // short-circuit the test and the arrow would never be set. A true result means that the
        // role already stands within the radius, so no overlay is needed.
        if (ShowArrowAt(LeadingTo(zone)) || !bSameMap) {
            bStop = true;
            return nullptr;
        }
        return ArrowCheck(bStop);
    }
    if (!bClick && command == kMoveFly) {
        stage::SceneNode* zone = town ? town->GetFlyColliderObj(step.m_nSelIndex) : nullptr;
        if (!FollowZone(zone, bStop)) return nullptr;
        // The result is ignored here, so standing within the radius does not stop a fly step, and
        // there is no comparison of maps either. Only a missing zone or a hidden arrow stops it.
        ShowArrowAt(LeadingTo(zone));
        return ArrowCheck(bStop);
    }
    return ScreenTarget(command, CommandArgs{step, q, bClick});
}

void GuideData::ShowGuideStep(bool bClick, bool bCheckShow) {
    if (!m_pCurGuildPair) return;
    // Leaves a step that is already on screen undisturbed when the caller asks for that.
    if (bCheckShow && IsOverlayShown()) return;
    const std::int32_t stepId = CurStepID();
    if (stepId < 1) return;
    if (bClick) {
        const auto step = GuideStepRow(stepId);
        // A true result means that the step index has already moved on, so the ShowStepShow below
        // shows the following step. Without a click the same call shows the current one.
        if (!step || !ShowStepClick(*step)) return;
    }
    ShowStepShow();
}

// The tapped step; true when the next step is to be shown at once.
bool GuideData::ShowStepClick(const CGuideStepCfgPair& step) {
    const std::string command = GuideLower(step.m_strCtrlName);
    if (IsGuideMoveCommand(command) || command == kStart) {
        // The tap is passed on as a left button press, so the world gets the input that the
        // overlay took. The two guide moves end there, without touching the step index;
        // "startmove" goes on and also clicks its widget.
        GamePointMgr::GetInstance().OnLeftButtonDown();
        SetShowTime(step.m_nShowTime);
        if (command != kStart) return false;
    }
    bool bStop = false;
    stage::SceneNode* target = CommandTarget(command, step, true, bStop);
    if (!target) {
        std::int32_t type = 0;
        target = GetObjByTypeAndName(step.m_strUIName, step.m_strCtrlName, type, step.m_nSelIndex,
                                     step.m_nSelListIndex);
    }
    // Nothing has been changed up to this point, so a tap on a step whose target is not there
    // leaves the guide on the same step.
    if (!target) return false;
    // This copy keeps the row alive after m_pCurGuildPair is emptied below; the finish test, the
    // step total and the click all come after a point where the member may change.
    const std::shared_ptr<const CGuidePair> guide = m_pCurGuildPair;
    // Must run before the reset below, because it marks the running guide and would find none
    // afterwards.
    if (step.m_bIsFinish) StoreCurFinished();
    if (CGuideTable::GetFinishType(guide->m_strFinishType) == eGuide_FinishType::eFinishType_ZhaoMu &&
        guide->m_nFinishCount >= 1) {
        // Held only while the drop or click below runs, and cleared right after it, so it is
        // visible to the handlers started by that input and to nothing later.
        m_pGuideHeroPair = guide;
    }
    // With three steps, index 2 gives 3 >= 3 and is the last; index 1 gives 2 and is not. The
    // guide is dropped before the click, so a handler run by the click finds no running guide, and
    // one that it starts is not wiped afterwards.
    const bool bLast = m_nCurStepIndex + 1 >= guide->GetTotalSteps();
    if (bLast) {
        m_pCurGuildPair.reset();
        ClearGuideCollider();
    }
    // A "showbuild" step with a list index of 0 or less only points at the building: the tap goes
    // to the next step without clicking anything. With a list index of 1 the building is really
    // clicked, as is the target of every other command.
    const bool bAct = !(command == kBuild && step.m_nSelListIndex <= 0);
    if (bAct) {
        if (stage::SceneNode* drag = DragSource(step)) {
            UIMessageManager::GetInstance().OnDropEnd(drag, target);
            ShowDragRoot();
        } else {
            if (command == "getoneopebtn") {
                // Set before the click, since the button's handler runs inside OnClick and would
                // otherwise start without it.
                if (TenConSkillLogic* screen = TenConSkillLogic::GetInstance()) screen->IsGuideOneOpe(true);
            }
            // Also set ahead of the click for the handlers to read. The drop branch does not touch
            // this flag.
            GameState::GetInstance().IsCheckGuide(bLast);
            UIMessageManager::GetInstance().OnClick(target);
        }
    }
    m_pGuideHeroPair.reset();
    if (bLast) return false;
    if (!bAct) {
        // ShowNextStepGuide advances the index and shows the step itself. Returning false keeps
        // ShowGuideStep from showing it a second time.
        ShowNextStepGuide();
        return false;
    }
    ++m_nCurStepIndex;
    // With a show time of 2 the overlay is given the 2 and the next step is not shown at once,
    // though the index already points at it. With 0 the caller shows it immediately.
    if (step.m_nShowTime >= 1) {
        SetShowTime(step.m_nShowTime);
        return false;
    }
    return true;
}

void GuideData::ShowStepShow() {
    // Keeps the row alive for the whole method, since CommandTarget may drop the running guide.
    // The range test that follows also covers an index that has run past the last step.
    const std::shared_ptr<const CGuidePair> guide = m_pCurGuildPair;
    if (!guide || m_nCurStepIndex < 0 || m_nCurStepIndex >= guide->GetTotalSteps()) return;
    const auto step = GuideStepRow(guide->GetGuideStep(m_nCurStepIndex));
    if (!step) return;
    // A stored -1 marks a finished guide. It must not be overwritten by the remaining steps, which
    // still run after a step with m_bIsFinish has stored it, or the guide would count as
    // unfinished again.
    if (GetGuideStepIndex(guide->m_nID) != -1) SetGuideStepIndex(guide->m_nID, m_nCurStepIndex);

    const eGuideStepCfg_FinishType finish = CGuideStepCfgTable::GetFinishType(step->m_strFinishType);
    const std::int32_t fighters = GameHeroMgr::GetInstance().GetHeroListCount(eHS_Fight);
    // One fighting hero is enough to skip a Hero step, while HeroEx needs two. A step with any
    // entry in its quest list is skipped whatever the heroes are.
    const bool bSkip = (finish == eGuideStepCfg_FinishType::eFinishType_Hero && fighters >= 1) ||
                       (finish == eGuideStepCfg_FinishType::eFinishType_HeroEx && fighters > 1) ||
                       !step->m_lstQuestID.empty();
    if (bSkip) {
        std::int32_t jump = step->m_nStepIndex;
        // A step that opens no dialogue of its own would land on itself again.
        if (jump < 1 && step->GetQuestID(0) < 1) {
            DebugCustom::LogWarning("GuideData: guide step " + std::to_string(step->m_nIndex) +
                                    " is skipped with jump count " + std::to_string(jump) + "; one step is taken");
            jump = 1;
        }
        // ShowNextStepGuide adds one itself, hence the minus one. A jump of 3 from index 4 sets 6
        // and lands on 7, while a jump of 1 leaves 4 and lands on 5.
        m_nCurStepIndex += jump - 1;
        ShowNextStepGuide();
        return;
    }

    const std::int32_t type = ScreenType(step->m_strUIName);
    const std::string command = GuideLower(step->m_strCtrlName);
    bool bStop = false;
    stage::SceneNode* target = CommandTarget(command, *step, false, bStop);
    // By now the guide may have been dropped or moved to another step, so going on would cover
    // that with the overlay of this older one.
    if (bStop) return;
    // An NPC step without a known screen gets no overlay, but the guide keeps running. The test
    // comes after CommandTarget, so a move command has already set its collider and arrow.
    if (type == 0 && step->m_nNpcID >= 1) return;
    const bool bHeroBuild = IsHeroBuildStep(command, *step);
    if (!target) {
        std::int32_t found = 0;
        target = GetObjByTypeAndName(step->m_strUIName, step->m_strCtrlName, found, step->m_nSelIndex,
                                     step->m_nSelListIndex);
    }
    if (!target) {
        if (step->GetQuestID(0) >= 1) ShowTask(step->GetQuestID(0));
        // A missing hero building does not end the guide: its id is kept and the guide stays on
        // this step. For any other step a missing target drops the guide, so it does not stay
        // stuck on something that cannot be shown.
        if (bHeroBuild) {
            m_nGuideBuildHeroID = step->m_nSelIndex;
        } else {
            m_pCurGuildPair.reset();
        }
        return;
    }
    if (bHeroBuild) m_nGuideBuildHeroID = step->m_nSelIndex;
    GuideShowArgs args;
    args.target = target;
    args.nGuideID = step->m_nGuideID;
    args.strEffName = step->m_strGuideEffName;
    args.nShowGuild = step->m_nShowGuild;
    args.strTips = step->m_strTips;
    args.vecSize = step->m_vecSize;
    args.vecPos = step->m_vecPos;
    args.vecPosEx = step->m_vecPosEx;
    args.fEffScale = step->m_fEffScale;
    args.fRadius = step->m_fRadius;
    args.bShowBg = step->m_bShowBg;
    args.drag = DragSource(*step);
    args.vecDragSize = step->m_vecDragSize;
    args.fDragRadius = step->m_fDragRadius;
    // Without the overlay nothing appears, but the step's progress has already been stored above.
    if (GuideLogic* overlay = GuideLogic::GetInstance()) overlay->ShowGroup(args);
}

// ---- widget lookup

stage::SceneNode* GuideData::GetObjByTypeAndName(const std::string& strLogic, const std::string& strCtrlName,
                                                 std::int32_t& eLogicType, std::int32_t nChildIndex,
                                                 std::int32_t nChildIndexEx) {
    // Written on failure too: 0 for an unknown root name, otherwise the screen's number even when
    // the screen or the widget is not there. A non-zero value is therefore no sign of success.
    eLogicType = ScreenType(strLogic);
    std::string tag;
    if (eLogicType == 0 || !ScreenRootTag(eLogicType, tag)) return nullptr;
    // The search covers every active node with the root's tag and not just the children of that
    // root, so two widgets sharing tag and name are told apart only by listing order.
    stage::SceneNode* obj = FirstTagged(tag, strCtrlName);
    if (!obj) return nullptr;
    // Indexes 2 and 0 give the third child and then its first child. An index that is negative or
    // too large keeps the node reached so far, and the second index counts only when the first
    // found a child. Index 0 already means the first child, so a step that wants the widget itself
    // needs a negative value or a widget without children.
    if (nChildIndex >= 0 && static_cast<std::size_t>(nChildIndex) < obj->ChildCount()) {
        if (stage::SceneNode* child = obj->Child(static_cast<std::size_t>(nChildIndex))) {
            obj = child;
            if (nChildIndexEx >= 0 && static_cast<std::size_t>(nChildIndexEx) < obj->ChildCount()) {
                if (stage::SceneNode* grand = obj->Child(static_cast<std::size_t>(nChildIndexEx))) obj = grand;
            }
        }
    }
    return obj;
}

bool GuideData::ShowUIByName(const std::string& strLogic, const std::string& strCtrlName, stage::SceneNode*& obj) {
    obj = nullptr;
    const std::int32_t type = ScreenType(strLogic);
    std::string tag;
    if (type == 0 || !ScreenRootTag(type, tag)) return false;
    // The screen is made visible before the search because FirstTagged finds active nodes only;
    // the other way round, a widget on a hidden screen would be missed. The screen stays visible
    // even when the widget is not found and the result is false.
    if (Logic* screen = ScreenOf(type)) screen->SetVisible(true);
    obj = FirstTagged(tag, strCtrlName);
    return obj != nullptr;
}
