// The guide's step commands: a step shown puts the overlay over its target,
// a step tapped carries itself out on that target by a simulated click or
// drop, so the screens run their own handlers.
#include <functional>
#include <string_view>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Quests/GuideHost.h"
#include "TervaloUtil/Tables/CBuildTable.h"
#include "TervaloUtil/Tables/CGuideStepCfgTable.h"
#include "TervaloUtil/Tables/CGuideTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

std::shared_ptr<const CGuideStepCfgPair> GuideStepRow(std::int32_t nStepID) {
    if (nStepID < 1) return nullptr;
    const std::shared_ptr<CGuideStepCfgTable>& table = CGuideStepCfgTable::Instance();
    return table ? table->GetGuideStepCfgPair(nStepID) : nullptr;
}

// What a command asks its screen for: S is the step's m_nSelIndex, Q the
// running guide's list.
struct CommandArgs {
    GuideHost& host;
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
        if (id >= 1 && a.host.ItemCount(id) > 0) return id;
    }
    return s;
}

std::int32_t StudySkillID(const CommandArgs& a) {
    for (std::int32_t id : a.q) {
        if (id >= 1 && a.host.MainHeroHasSkill(id)) return id;
    }
    return a.step.m_nSelIndex;
}

struct Command {
    std::string_view text;
    Resolve resolve;
};

// The commands whose target one screen gives; the move commands are the
// guide's own (ShowStepShow).
constexpr Command kCommands[] = {
    {"getlearnskillbyid", [](const CommandArgs& a) { return a.host.GetLearnSkillByID(LearnSkillID(a)); }},
    {"getstudyskill", [](const CommandArgs& a) { return a.host.GetStudySkill(StudySkillID(a)); }},
    {"getgosearchfood", [](const CommandArgs& a) { return a.host.GetGoSearchFoodObj(a.step.m_nSelIndex); }},
    {"getworldmap", [](const CommandArgs& a) { return a.host.GetWorldMap(a.step.m_nSelIndex); }},
    {"enterbuild", [](const CommandArgs& a) { return a.host.GetEnterBuildObject(a.step.m_nSelIndex); }},
    {"showbuild", [](const CommandArgs& a) { return a.host.GetBuildObject(a.step.m_nSelIndex); }},
    {"getoneopebtn", [](const CommandArgs& a) { return a.host.GetOneOpeBtn(); }},
    {"getemptyheropos", [](const CommandArgs& a) { return a.host.GetEmptyHeroPos(); }},
    {"getcanfighthero", [](const CommandArgs& a) { return a.host.GetCanFightHero(a.step.m_nSelIndex); }},
    {"showheropos", [](const CommandArgs& a) { return a.host.GetHeroPosObjByIndex(a.step.m_nSelIndex); }},
    {"selectstoreitem", [](const CommandArgs& a) { return a.host.GetSelItem(a.step.m_nSelIndex); }},
    {"getgrowlist", [](const CommandArgs& a) { return a.host.GetFirstGrowOpeBtn(a.step.m_nSelIndex, a.bClick); }},
    {"shownpcoperation", [](const CommandArgs& a) { return a.host.GetNpcOperationObj(a.step.m_nSelIndex); }},
    {"getmainheroinfo", [](const CommandArgs& a) { return a.host.GetMainHeroInfoObj(); }},
    {"getaddpointhero", [](const CommandArgs& a) { return a.host.GetAddPointHeroObj(a.step.m_nSelIndex); }},
};

constexpr std::string_view kMove = "guidemove";
constexpr std::string_view kMoveFly = "guidemovefly";
constexpr std::string_view kStart = "startmove";
constexpr std::string_view kBuild = "showbuild";

stage::SceneNode* ScreenTarget(const std::string& command, const CommandArgs& args) {
    for (const Command& c : kCommands) {
        if (c.text == command) return c.resolve(args);
    }
    return nullptr;
}

bool IsMove(const std::string& command) { return command == kMove || command == kMoveFly; }

// The first active node of the tag with exactly that name, in the world's
// listing order.
stage::SceneNode* FirstTagged(const std::string& tag, const std::string& name) {
    for (stage::SceneNode* node : stage::World::GetInstance().FindAllWithTag(tag)) {
        if (node->Name() == name) return node;
    }
    return nullptr;
}

}  // namespace

bool GuideData::IsHeroBuildStep(const std::string& command, const CGuideStepCfgPair& step) const {
    if (command != kBuild || step.m_nSelIndex < 1) return false;
    const std::shared_ptr<CBuildTable>& table = CBuildTable::Instance();
    const auto build = table ? table->GetBuildPair(step.m_nSelIndex) : nullptr;
    return build && build->m_eBuildType == eBuild_BuildType::eBuildType_Hero;
}

stage::SceneNode* GuideData::DragSource(const CGuideStepCfgPair& step) {
    const std::string drag = GuideLower(step.m_strDragCtrl);
    if (drag == "getfirstgrowitem") return Host().GetFirstGrowItem();
    if (drag == "getcookmat") return Host().GetCookMat();
    return nullptr;
}

stage::SceneNode* GuideData::ArrowCheck(bool& bStop) {
    GuideHost& host = Host();
    stage::SceneNode* arrow = host.GetGuideArrowObject();
    if (arrow && !arrow->ActiveInHierarchy()) {
        ClearGuideCollider();
        ShowNextStepGuide();
        bStop = true;
        return nullptr;
    }
    return arrow;
}

// A move step's trigger zone becomes the guide's collider; without it the
// guide is dropped and the step stops.
bool GuideData::FollowZone(stage::SceneNode* zone, bool& bStop) {
    if (!zone) {
        m_pCurGuildPair.reset();
        ClearGuideCollider();
        bStop = true;
        return false;
    }
    m_pGuideColliderObj = stage::NodeRef(zone);
    return true;
}

stage::SceneNode* GuideData::CommandTarget(const std::string& command, const CGuideStepCfgPair& step, bool bClick,
                                           bool& bStop) {
    GuideHost& host = Host();
    static const std::vector<std::int32_t> kNone;
    const std::vector<std::int32_t>& q = m_pCurGuildPair ? m_pCurGuildPair->m_lstQuestIDs : kNone;
    if (!bClick && command == kMove) {
        const std::int32_t s = step.m_nSelIndex;
        const std::shared_ptr<CBuildTable>& table = CBuildTable::Instance();
        const auto build = (s >= 0 && table) ? table->GetBuildPair(s) : nullptr;
        const std::int32_t map = host.CurMapID();
        if (!build || map < 1) return ArrowCheck(bStop);
        const bool bSameMap = build->m_nMapID == map;
        if (!bSameMap) m_pCurGuildPair.reset();
        stage::SceneNode* zone = host.GetBuildColliderObj(s);
        if (!FollowZone(zone, bStop)) return nullptr;
        if (host.ShowGuildArrowObj(zone) || !bSameMap) {
            bStop = true;
            return nullptr;
        }
        return ArrowCheck(bStop);
    }
    if (!bClick && command == kMoveFly) {
        stage::SceneNode* zone = host.GetFlyColliderObj(step.m_nSelIndex);
        if (!FollowZone(zone, bStop)) return nullptr;
        host.ShowGuildArrowObj(zone);
        return ArrowCheck(bStop);
    }
    return ScreenTarget(command, CommandArgs{host, step, q, bClick});
}

void GuideData::ShowGuideStep(bool bClick, bool bCheckShow) {
    if (!m_pCurGuildPair) return;
    if (bCheckShow && Host().IsGuideShown()) return;
    const std::int32_t stepId = CurStepID();
    if (stepId < 1) return;
    if (bClick) {
        const auto step = GuideStepRow(stepId);
        if (!step || !ShowStepClick(*step)) return;
    }
    ShowStepShow();
}

// The tapped step; true when the next step is to be shown at once.
bool GuideData::ShowStepClick(const CGuideStepCfgPair& step) {
    GuideHost& host = Host();
    const std::string command = GuideLower(step.m_strCtrlName);
    if (IsMove(command) || command == kStart) {
        host.PointerPress();
        host.SetShowTime(step.m_nShowTime);
        if (command != kStart) return false;
    }
    bool bStop = false;
    stage::SceneNode* target = CommandTarget(command, step, true, bStop);
    if (!target) {
        std::int32_t type = 0;
        target = GetObjByTypeAndName(step.m_strUIName, step.m_strCtrlName, type, step.m_nSelIndex,
                                     step.m_nSelListIndex);
    }
    if (!target) return false;
    const std::shared_ptr<const CGuidePair> guide = m_pCurGuildPair;
    if (step.m_bIsFinish) StoreCurFinished();
    if (CGuideTable::GetFinishType(guide->m_strFinishType) == eGuide_FinishType::eFinishType_ZhaoMu &&
        guide->m_nFinishCount >= 1) {
        m_pGuideHeroPair = guide;
    }
    const bool bLast = m_nCurStepIndex + 1 >= guide->GetTotalSteps();
    if (bLast) {
        m_pCurGuildPair.reset();
        ClearGuideCollider();
    }
    const bool bAct = !(command == kBuild && step.m_nSelListIndex <= 0);
    if (bAct) {
        if (stage::SceneNode* drag = DragSource(step)) {
            host.SimulateDrop(drag, target);
            host.ShowDragRoot();
        } else {
            if (command == "getoneopebtn") host.SetGuideOneOpe();
            GameState::GetInstance().IsCheckGuide(bLast);
            host.SimulateClick(target);
        }
    }
    m_pGuideHeroPair.reset();
    if (bLast) return false;
    if (!bAct) {
        ShowNextStepGuide();
        return false;
    }
    ++m_nCurStepIndex;
    if (step.m_nShowTime >= 1) {
        host.SetShowTime(step.m_nShowTime);
        return false;
    }
    return true;
}

void GuideData::ShowStepShow() {
    GuideHost& host = Host();
    const std::shared_ptr<const CGuidePair> guide = m_pCurGuildPair;
    if (!guide || m_nCurStepIndex < 0 || m_nCurStepIndex >= guide->GetTotalSteps()) return;
    const auto step = GuideStepRow(guide->GetGuideStep(m_nCurStepIndex));
    if (!step) return;
    if (GetGuideStepIndex(guide->m_nID) != -1) SetGuideStepIndex(guide->m_nID, m_nCurStepIndex);

    const eGuideStepCfg_FinishType finish = CGuideStepCfgTable::GetFinishType(step->m_strFinishType);
    const std::int32_t fighters = host.FightHeroCount();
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
        m_nCurStepIndex += jump - 1;
        ShowNextStepGuide();
        return;
    }

    const std::int32_t type = host.ScreenType(step->m_strUIName);
    const std::string command = GuideLower(step->m_strCtrlName);
    bool bStop = false;
    stage::SceneNode* target = CommandTarget(command, *step, false, bStop);
    if (bStop) return;
    if (type == 0 && step->m_nNpcID >= 1) return;
    const bool bHeroBuild = IsHeroBuildStep(command, *step);
    if (!target) {
        std::int32_t found = 0;
        target = GetObjByTypeAndName(step->m_strUIName, step->m_strCtrlName, found, step->m_nSelIndex,
                                     step->m_nSelListIndex);
    }
    if (!target) {
        if (step->GetQuestID(0) >= 1) host.ShowTask(step->GetQuestID(0));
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
    host.ShowGroup(args);
}

// ---- widget lookup

stage::SceneNode* GuideData::GetObjByTypeAndName(const std::string& strLogic, const std::string& strCtrlName,
                                                 std::int32_t& eLogicType, std::int32_t nChildIndex,
                                                 std::int32_t nChildIndexEx) {
    GuideHost& host = Host();
    eLogicType = host.ScreenType(strLogic);
    std::string tag;
    if (eLogicType == 0 || !host.ScreenRootTag(eLogicType, tag)) return nullptr;
    stage::SceneNode* obj = FirstTagged(tag, strCtrlName);
    if (!obj) return nullptr;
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
    GuideHost& host = Host();
    const std::int32_t type = host.ScreenType(strLogic);
    std::string tag;
    if (type == 0 || !host.ScreenRootTag(type, tag)) return false;
    host.ShowScreen(type);
    obj = FirstTagged(tag, strCtrlName);
    return obj != nullptr;
}
