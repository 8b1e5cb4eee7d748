// The reply handlers of HeroNet. Each answered request ends the same way:
// result 0 applies the change (for the ones marked "main role", only while
// the main role exists), any other result shows the text its table names
// (or its "other" text, or nothing), and the release (the pending operation,
// only the lock, or nothing) happens on every path.

#include <array>
#include <limits>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "Stage/runtime/NumberText.h"
#include "Stage/ui/Markup.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailJingMaiPage.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/Heroes/LearnJingMaiLogic.h"
#include "Tervalo/Heroes/ResultTips.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Routes/HeroNetRoutes.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Records/CompressedBlock.h"
#include "Tervalo/Records/S_Hero.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Shops/FirstChLogic.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Skills/LevelUpSkillQualityData.h"
#include "Tervalo/Skills/TuPoLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHero_JingMaiTable.h"
#include "TervaloUtil/Tables/CHero_XueWeiTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace heronetreplies {

using resulttips::ResultTip;
using resulttips::kNoTip;

// The result texts of each reply: code -> string-table text, kNoTip for a
// code that shows nothing.
constexpr std::array<ResultTip, 4> kDeleteHero{{{5, 265}, {31, 1231}, {32, 1201}, {33, 340}}};
// Code 34 shows text 60 here. A code missing from a table, such as 7, gets the fallback text the
// handler passes to Failed; for this table that is kNoTip, so nothing appears.
constexpr std::array<ResultTip, 4> kUpgradeHero{{{5, 265}, {31, 1231}, {32, 1201}, {34, 60}}};
constexpr std::array<ResultTip, 4> kAddHeroPoint{{{4, 293}, {5, 265}, {9, 351}, {10, 294}}};
constexpr std::array<ResultTip, 3> kResetHeroPoint{{{1, 222}, {4, 300}, {5, 265}}};
constexpr std::array<ResultTip, 6> kTrySetCurXueWei{{{1, 295}, {2, 296}, {3, 288}, {5, 265}, {12, 298}, {13, 297}}};
constexpr std::array<ResultTip, 9> kTryAddXueWei{
    {{1, 295}, {2, 296}, {3, 288}, {4, 289}, {5, 265}, {7, 301}, {12, 298}, {13, 297}, {21, 299}}};
// Code 2 has to stay listed although it shows nothing: without its entry the lookup would return
// the handler's fallback, eEnumType_DataError_ReLogin.
constexpr std::array<ResultTip, 6> kLevelUpSkill{{{1, 291}, {2, kNoTip}, {3, 288}, {5, 265}, {9, 816}, {13, 440}}};
constexpr std::array<ResultTip, 4> kSetHeroCurSkill{{{1, 291}, {5, 265}, {22, 910}, {27, 136}}};
// Codes 4 and 5 are silent failures. The state is not applied for them, and their entries keep the
// fallback text away.
constexpr std::array<ResultTip, 5> kChangeHeroState{{{1, 290}, {2, 228}, {3, 229}, {4, kNoTip}, {5, kNoTip}}};
constexpr std::array<ResultTip, 3> kTuPoStart{{{3, 288}, {11, 288}, {13, 297}}};
constexpr std::array<ResultTip, 3> kAddGrowPoint{{{7, 301}, {10, 294}, {20, 765}}};
constexpr std::array<ResultTip, 3> kResetGenius{{{3, 880}, {4, 289}, {7, 301}}};
constexpr std::array<ResultTip, 3> kCover{{{3, 288}, {4, 289}, {7, 301}}};
constexpr std::array<ResultTip, 8> kCoverEnd{
    {{1, 295}, {2, 296}, {3, 288}, {4, 300}, {5, 265}, {12, 298}, {13, 297}, {21, 299}}};
// The text for code 13 needs a level filled in, so it is listed by its enum name, which Failed
// compares with. Codes 8 and 9 share one text.
constexpr std::array<ResultTip, 4> kSkillLvUpStar{{{3, 915}, {8, 916}, {9, 916}, {13, eEnumType_NoLvOpenSkillStarlvUp}}};
constexpr std::array<ResultTip, 9> kSkillQualityLvUp{
    {{3, 675}, {8, 954}, {10, 952}, {11, 952}, {12, 953}, {13, 297}, {14, 10}, {15, 11}, {16, 123}}};
// As in the star table, code 13 leads to a text that Failed completes with a level.
constexpr std::array<ResultTip, 7> kEventSpeItemMake{
    {{3, 675}, {11, 1010}, {12, 1011}, {13, eEnumType_NoLvOpenJuBaoPenMake}, {14, 10}, {15, 11}, {16, 49}}};

// Op frees the shared lock and refreshes the button of the stored operation; Lock frees the lock
// alone. None means there is nothing left to release.
enum class Release { None, Op, Lock };

// The release of a handler, when it leaves by whatever path.
class ReplyEnd {
public:
    explicit ReplyEnd(Release release) : m_release(release) {}
    // A copy would release a second time when destroyed, possibly freeing a lock that a newer
    // request has taken since.
    ReplyEnd(const ReplyEnd&) = delete;
    ReplyEnd& operator=(const ReplyEnd&) = delete;
    // Handlers declare their ReplyEnd first, so it is destroyed last: early returns release too,
    // and the lock is still held while the change is applied, unless Now() was called before.
    ~ReplyEnd() { Now(); }
    // Releases at once (and not again on leaving).
    void Now() {
        if (m_release == Release::Op) HeroNet::Instance().SetOpeTypeLock(false);
        else if (m_release == Release::Lock) LogicCommonNet::IsLock(false);
        // Turns the later destructor call into a no-op.
        m_release = Release::None;
    }

private:
    Release m_release;
};

template <class... Args>
void TipWith(std::int32_t nText, const Args&... args) {
    // Looks the text up by number and formats the arguments into it; when the result is empty, no
    // tip is shown.
    const std::string text = TableText::Format(nText, LogicCommon::TableString(nText), args...);
    if (!text.empty()) LogicCommon::ShowTips(text);
}

// The tip of a failed result; false (nothing shown) for result 0.
template <std::size_t N>
bool Failed(const std::array<ResultTip, N>& table, std::int32_t nOther, std::int32_t nResult) {
    // Handlers call this ahead of HasMainRole() in an || condition, so a failure is reported even
    // when there is no main role, and a success without one ends quietly.
    if (nResult == 0) return false;
    // Yields the text listed for the code, or nOther when the table has no entry for it. The two
    // level texts are then singled out because they need a number from CommonXML; other texts go
    // to resulttips::Show without arguments.
    const std::int32_t text = resulttips::Lookup(table, nResult, nOther);
    if (text == eEnumType_NoLvOpenSkillStarlvUp) TipWith(text, stage::IntegerToString(CommonXML::Instance().m_nSkillStarLvUpLevel));
    else if (text == eEnumType_NoLvOpenJuBaoPenMake) TipWith(text, stage::IntegerToString(CommonXML::Instance().m_nJuBaoPenMakeOpenLv));
    else resulttips::Show(text);
    return true;
}

bool HasMainRole() { return GamePlayerMgr::GetInstance().GetMaster() != nullptr; }

// Can be null when the roster does not have the hero, for instance if it left before the reply
// arrived; callers test the result.
std::shared_ptr<CHero> Hero(std::int64_t lOnlyID) { return GameHeroMgr::Instance().FindHero(lOnlyID, true); }

void Redraw() { UIUpdate::Instance().NeedUpdateUI(true); }

// The hero detail screen; null before it is made.
HeroDetailLogic* Detail() { return HeroDetailLogic::GetInstance(); }

void UpdateEarnings() { HeroDetailJingMaiPage::UpdateEarnings(Detail()); }

void HideTuPoSpeed() {
    if (HeroDetailLogic* detail = Detail()) detail->HideTuPoSpeed();
}

// The hero's row name; the main role's own name for the main hero.
std::string DisplayName(const CHero& hero) {
    // Without a table or a row the name is empty, even for the main hero, because the row is
    // looked up first.
    const auto& table = CHeroTable::Instance();
    const auto row = table ? table->GetHeroPair(hero.ID()) : nullptr;
    if (!row) return {};
    if (hero.IsMainHero()) {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        // The role's name is escaped because it ends up in markup text. An empty one falls through
        // to the row's name.
        if (role && !role->Name().empty()) return stage::Markup::Escape(role->Name());
    }
    return row->GetHeroName();
}

}  // namespace heronetreplies

namespace hnr = heronetreplies;

bool HeroNet::ProcessMsg(MSG_S_C_AckDeleteHero& msg) {
    hnr::ReplyEnd end(hnr::Release::Op);
    // Taken and cleared before the result is looked at, so a failed answer uses up the request as
    // well. A second answer is then compared with 0 and cannot match a real hero id.
    const std::int64_t lAsked = m_lDeleteHeroOnlyID;
    m_lDeleteHeroOnlyID = 0;
    if (hnr::Failed(hnr::kDeleteHero, eEnumType_DataError_ReLogin, msg.m_nResult) || !hnr::HasMainRole()) return true;
    const auto hero = hnr::Hero(msg.m_lOnlyID);
    if (!hero) return true;
    // If 501 was asked for and the answer names 502, nothing is deleted and both ids are logged.
    // The main hero is refused even when the ids match.
    if (hero->IsMainHero() || msg.m_lOnlyID != lAsked) {
        DebugCustom::LogWarning("AckDeleteHero refused: it names hero " + std::to_string(msg.m_lOnlyID) +
                                (hero->IsMainHero() ? ", the main hero" : "") + "; the dismissal asked for " +
                                std::to_string(lAsked));
        return true;
    }
    if (HeroDetailLogic* detail = hnr::Detail()) detail->DeleteHero(hero, false);
    return true;
}

// Codes outside the table are silent here, since the fallback is kNoTip. The new star level and
// experience come from the server, together with the list of heroes used up.
bool HeroNet::ProcessMsg(MSG_S_C_AckHeroUpgrade& msg) {
    hnr::ReplyEnd end(hnr::Release::Op);
    if (hnr::Failed(hnr::kUpgradeHero, resulttips::kNoTip, msg.m_nResult) || !hnr::HasMainRole()) return true;
    HeroData::GetInstance().AckHeroUpgrade(msg.m_lHeroOnlyID, msg.m_lstDelHeroOnlyID, msg.m_nStarLevel, msg.m_nStarExp);
    return true;
}

bool HeroNet::ProcessMsg(MSG_S_C_AckAddHeroPoint& msg) {
    hnr::ReplyEnd end(hnr::Release::Op);
    if (hnr::Failed(hnr::kAddHeroPoint, eEnumType_DataError_ReLogin, msg.m_nResult) || !hnr::HasMainRole()) return true;
    // The message carries a fixed array while the screen takes a vector, hence the copy.
    if (HeroDetailLogic* detail = hnr::Detail())
        detail->AckAddHeroPoint(msg.m_lHeroOnlyID, std::vector<std::int32_t>(msg.m_vBaseAttr.begin(), msg.m_vBaseAttr.end()),
                                msg.m_nCurPoint);
    return true;
}

// The reply brings no point values to this call; HeroData is given just the hero id and works out
// the reset itself.
bool HeroNet::ProcessMsg(MSG_S_C_AckResetHeroPoint& msg) {
    hnr::ReplyEnd end(hnr::Release::Op);
    if (hnr::Failed(hnr::kResetHeroPoint, eEnumType_DataError_ReLogin, msg.m_nResult) || !hnr::HasMainRole()) return true;
    HeroData::GetInstance().AckResetHeroPoint(msg.m_lHeroOnlyID);
    return true;
}

bool HeroNet::ProcessMsg(MSG_S_C_AckTrySetCurXueWei& msg) {
    hnr::ReplyEnd end(hnr::Release::Op);
    if (hnr::Failed(hnr::kTrySetCurXueWei, eEnumType_DataError_ReLogin, msg.m_nResult) || !hnr::HasMainRole()) return true;
    // For an unknown hero the reply changes nothing and redraws nothing, but the operation is
    // still released through the ReplyEnd above.
    if (const auto hero = hnr::Hero(msg.m_lHeroOnlyID)) {
        hero->GetHeroInfo().SetLevelUpXueWei(msg.m_nXueWeiID, msg.m_lStartTime + 1);
        // The effect needs the meridian page to exist; the hero's data has been updated by then
        // either way.
        if (HeroDetailJingMaiPage* page = HeroDetailJingMaiPage::Current())
            page->PlayXueWeiEff(true, HeroData::GetInstance().m_nShowIDXueWei);
        hnr::UpdateEarnings();
        hnr::Redraw();
    }
    return true;
}

bool HeroNet::ProcessMsg(MSG_S_C_AckTryAddXueWei& msg) {
    hnr::ReplyEnd end(hnr::Release::Op);
    if (hnr::Failed(hnr::kTryAddXueWei, eEnumType_DataError_ReLogin, msg.m_nResult) || !hnr::HasMainRole()) return true;
    const auto hero = hnr::Hero(msg.m_lHeroOnlyID);
    if (!hero) return true;
    const auto& table = CHero_XueWeiTable::Instance();
    // An id without a table row is not added to the hero.
    if (table && table->GetHero_XueWeiPair(msg.m_nXueWeiID)) {
        hero->GetHeroInfo().AddXueWei(msg.m_nJingMaiID, msg.m_nXueWeiID);
        hero->ShowFinishSucc(msg.m_nXueWeiID);
        hero->Update();
        // Asked after the new point has been added and the hero updated, so the answer takes that
        // point into account. AckTrySetCurXueWei plays its effect on the id stored here.
        HeroData::GetInstance().m_nShowIDXueWei = hero->GetCanLearnXueWeiID(msg.m_nJingMaiID);
        hnr::Redraw();
    }
    // Outside the table check, so that an id without a row also ends the hero's wait for the
    // server.
    hero->m_bWaitServerMsg = false;
    return true;
}

bool HeroNet::ProcessMsg(MSG_S_C_AckLevelUpSkill& msg) {
    hnr::ReplyEnd end(hnr::Release::Op);
    if (hnr::Failed(hnr::kLevelUpSkill, eEnumType_DataError_ReLogin, msg.m_nResult) || !hnr::HasMainRole()) return true;
    HeroData::GetInstance().AckLevelUpSkill(msg.m_lHeroOnlyID, msg.m_nSkillID, msg.m_nSkillLv, msg.nLearnTrickID);
    return true;
}

bool HeroNet::ProcessMsg(MSG_S_C_AckSetHeroCurSkill& msg) {
    hnr::ReplyEnd end(hnr::Release::Op);
    if (hnr::Failed(hnr::kSetHeroCurSkill, eEnumType_DataError_ReLogin, msg.m_nResult) || !hnr::HasMainRole()) return true;
    // The slot reaches the hero's bounded slot setter (0 to 5).
    if (msg.bCancel) HeroData::GetInstance().AckCancelHeroCurSkill(msg.m_lHeroOnlyID, msg.m_eSelType);
    else HeroData::GetInstance().AckSetHeroCurSkill(msg.m_lHeroOnlyID, msg.m_nSkillID, msg.m_eSelType);
    return true;
}

bool HeroNet::ProcessMsg(MSG_S_C_AckChangeHeroState& msg) {
    hnr::ReplyEnd end(hnr::Release::Op);
    if (hnr::Failed(hnr::kChangeHeroState, eEnumType_DataError_ReLogin, msg.m_nResult) || !hnr::HasMainRole()) return true;
    const auto hero = hnr::Hero(msg.m_lOnlyID);
    if (!hero) return true;
    // The state arrives as a plain number, so it is checked before it reaches the hero. The range
    // is half open: eHS_Normal is accepted, eHS_max itself is logged and dropped.
    if (msg.m_eHeroState < eHS_Normal || msg.m_eHeroState >= eHS_max) {
        DebugCustom::LogError("AckChangeHeroState: no hero state " + std::to_string(msg.m_eHeroState));
        return true;
    }
    hero->State(msg.m_eHeroState);
    hnr::Redraw();
    return true;
}

// A push rather than an answer, so there is no lock to release. A record that cannot be read ends
// the handler before the roster or the screen is touched.
bool HeroNet::ProcessMsg(MSG_S_C_AckAddHero& msg) {
    std::optional<S_Hero> record = CompressedBlock::ReadRecord<S_Hero>(msg.sData, "MSG_S_C_AckAddHero");
    if (!record) return true;
    if (hnr::HasMainRole()) {
        GameHeroMgr& roster = GameHeroMgr::Instance();
        const std::int64_t id = record->dwOnlyID;
        // A hero already in the roster is updated in place, so a repeated push does not add it
        // twice.
        if (roster.FindHero(id, false)) {
            roster.UpdateHero(&*record, record->bState);
        } else {
            roster.AddHero(&*record, record->bState);
            // Reached for newly added heroes only. Their details open when the FirstChLogic screen
            // is showing and the detail screen exists; the call passes the id, so it comes after
            // AddHero.
            FirstChLogic* firstCh = FirstChLogic::GetInstance();
            HeroDetailLogic* detail = hnr::Detail();
            if (firstCh != nullptr && firstCh->IsShow() && detail != nullptr) detail->ShowHeroInfo(id, true, true, false);
        }
    }
    hnr::Redraw();
    return true;
}

// The entries reuse CUpdateHeroHP, and here m_nHP carries the age. One tip covers the whole
// message: if the main hero is second of three, the main hero's text appears once and the general
// one not at all.
bool HeroNet::ProcessMsg(Msg_S_C_SendHeroAge& msg) {
    bool mainFound = false;
    for (const CUpdateHeroHP& entry : msg.lstAge) {
        const auto hero = hnr::Hero(entry.m_lOnlyID);
        // Heroes not found are skipped and do not stop the rest of the batch.
        if (!hero) continue;
        hero->SetAge(entry.m_nHP);
        // Once true it stays true, whatever heroes follow.
        mainFound = mainFound || hero->IsMainHero();
    }
    resulttips::Show(mainFound ? eEnumType_AgeMainHero : eEnumType_AgeHero);
    hnr::Redraw();
    return true;
}

// Here m_nHP carries the hunger value. Each hero found is updated inside the loop, while the
// screen is asked to redraw once at the end.
bool HeroNet::ProcessMsg(Msg_S_C_SendHeroHungry& msg) {
    for (const CUpdateHeroHP& entry : msg.lstHungry) {
        const auto hero = hnr::Hero(entry.m_lOnlyID);
        if (!hero) continue;
        hero->SetHungry(entry.m_nHP, true);
        hero->Update();
    }
    hnr::Redraw();
    return true;
}

bool HeroNet::ProcessMsg(Msg_S_C_SendHeroInjury& msg) {
    if (const auto hero = hnr::Hero(msg.lOnlyID)) {
        hero->SetInjury(msg.nInjury);
        // The time is written straight into the hero's info, next to the value set above; the two
        // arrive together and should stay in step.
        hero->GetHeroInfo().m_lInjuryTime = msg.nInjuryTime;
    }
    hnr::Redraw();
    return true;
}

bool HeroNet::ProcessMsg(Msg_S_C_Ack_ActiveJingMai& msg) {
    if (const auto hero = hnr::Hero(msg.lHeroOnlyID)) {
        // What AddLearnJingMai returns is ignored here, unlike in the AckLearnJingMai handler,
        // which shows its tip only on success. The hero is updated once, after the whole list.
        for (const std::int32_t id : msg.lstActive) hero->AddLearnJingMai(id);
        hero->Update();
    }
    hnr::Redraw();
    return true;
}

bool HeroNet::ProcessMsg(Msg_S_C_Ack_TuPoSkillStart& msg) {
    hnr::ReplyEnd end(hnr::Release::Op);
    if (hnr::Failed(hnr::kTuPoStart, eEnumType_DataError_ReLogin, msg.nResult)) return true;
    if (const auto hero = hnr::Hero(msg.lHeroOnlyID)) {
        // Skill id and time belong together: both are set here, and both go back to 0 in the
        // AckTuPoSkillOver handler below.
        hero->GetHeroInfo().m_nTuPoSkillID = msg.nSkillID;
        hero->GetHeroInfo().m_lTuPoTime = msg.lTuPoTime;
        // The chosen materials are dropped and the selection screen hidden only after success, so
        // a failed start leaves the player's choice in place.
        HeroData::GetInstance().lstTuPoMat.clear();
        if (TuPoLogic* screen = TuPoLogic::GetInstance()) screen->SetVisible(false);
        hnr::Redraw();
    }
    return true;
}

bool HeroNet::ProcessMsg(Msg_S_C_Ack_TuPoSkillOver& msg) {
    hnr::ReplyEnd end(hnr::Release::Op);
    // Releases before anything is applied, unlike the other handlers, so the tip and updates below
    // run with the lock already free. A failed result then returns without a tip.
    end.Now();
    if (msg.nResult != 0) return true;
    if (const auto hero = hnr::Hero(msg.lHeroOnlyID)) {
        // Cleared before the skill is looked up, so the breakthrough ends even if the hero does
        // not have that skill.
        hero->GetHeroInfo().m_nTuPoSkillID = 0;
        hero->GetHeroInfo().m_lTuPoTime = 0;
        if (CCharSkill* skill = hero->GetSkillByID(msg.nSkillID)) {
            skill->SetSkillLv(msg.nSkillLv);
            // Set when the skill's data is found. The name and child type are valid only then.
            bool known = false;
            std::int32_t childType = 0;
            std::string name;
            if (skill->bCustomSkill) {
                // Custom skills are kept by their own manager rather than in the skill table.
                // Their names are escaped before going into markup; the table's names are used as
                // they are.
                if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(msg.nSkillID)) {
                    known = true;
                    childType = custom->nChildType;
                    name = stage::Markup::Escape(custom->strSkillName.Value());
                }
            } else if (const auto& table = CSkillTable::Instance(); table && msg.nSkillID > 0 &&
                                                                      msg.nSkillID <= std::numeric_limits<std::int32_t>::max()) {
                // The cast cannot cut the id short, because the condition above limits it to 1
                // through 2147483647. An id such as 3000000000 is skipped instead of wrapping
                // round to a different number.
                if (const auto row = table->GetSkillPair(static_cast<std::int32_t>(msg.nSkillID))) {
                    known = true;
                    childType = static_cast<std::int32_t>(CSkillTable::GetChildType(row->m_strChildType));
                    name = row->GetSkillName();
                }
            }
            // If the data was not found, the new level stays set, but the tip, the hero's update
            // and the hiding of the speed-up panel are left out.
            if (known) {
                // The cultivation slot setter writes nothing outside its range.
                if (msg.nAddXiuWei > 0) hero->GetHeroInfo().SetXiuWei(childType, msg.nTotalXiuWei);
                // The tip names the hero, the skill and the level as converted by GetBigLv, not
                // the raw level from the message.
                hnr::TipWith(eEnumType_SuccTuPo, hnr::DisplayName(*hero), name,
                                        stage::IntegerToString(GameHeroMgr::GetBigLv(msg.nSkillLv)));
                hero->Update();
                hnr::HideTuPoSpeed();
            }
        }
    }
    hnr::Redraw();
    return true;
}

bool HeroNet::ProcessMsg(Msg_S_C_AckAddGrowPoint& msg) {
    hnr::ReplyEnd end(hnr::Release::Op);
    if (hnr::Failed(hnr::kAddGrowPoint, eEnumType_DataError_ReLogin, msg.nResult) || !hnr::HasMainRole()) return true;
    HeroData::GetInstance().AckAddGrowPoint(msg.lHeroOnlyID, msg.nType, msg.nTotalPoint, msg.bGrow, msg.nGeniusExp,
                                            msg.nGeniusLv);
    return true;
}

// Carries no result code and releases nothing; the list goes straight to HeroData.
bool HeroNet::ProcessMsg(Msg_S_C_AckActiveGenius& msg) {
    HeroData::GetInstance().AckActiveGenius(msg.lHeroOnlyID, msg.lstActiveGenius);
    return true;
}

// Needs no main role: the answer is applied whenever the result is 0.
bool HeroNet::ProcessMsg(Msg_S_C_AckResetGenius& msg) {
    hnr::ReplyEnd end(hnr::Release::Op);
    if (hnr::Failed(hnr::kResetGenius, eEnumType_DataError_ReLogin, msg.nResult)) return true;
    HeroData::GetInstance().AckResetGenius(msg.lHeroOnlyID, msg.lstGenius);
    return true;
}

// Current points and their sum are both set before the guide is told, so it sees the new values.
// No redraw is requested here.
bool HeroNet::ProcessMsg(Msg_S_C_SendPoint& msg) {
    if (const auto hero = hnr::Hero(msg.lHeroOnlyID)) {
        hero->SetAddPoint(msg.nCurPoint);
        hero->SetAddPointSum(msg.nPointSum);
        GuideData::GetInstance().HeroLvUp(true);
    }
    return true;
}

bool HeroNet::ProcessMsg(Msg_S_C_AckCover& msg) {
    hnr::ReplyEnd end(hnr::Release::Op);
    if (hnr::Failed(hnr::kCover, eEnumType_DataError_ReLogin, msg.nResult)) return true;
    // An unknown hero leaves the earnings and the screen alone; the lock is released all the same.
    if (const auto hero = hnr::Hero(msg.lHeroOnlyID)) {
        hero->GetHeroInfo().SetLevelUpXueWei(msg.nJingMaiID, msg.lStartTime + 1);
        hnr::UpdateEarnings();
        hnr::Redraw();
    }
    return true;
}

bool HeroNet::ProcessMsg(Msg_S_C_AckCoverEnd& msg) {
    hnr::ReplyEnd end(hnr::Release::Op);
    if (hnr::Failed(hnr::kCoverEnd, eEnumType_DataError_ReLogin, msg.nResult) || !hnr::HasMainRole()) return true;
    if (const auto hero = hnr::Hero(msg.lHeroOnlyID)) {
        // The meridian is covered first, and only then is the hero's wait for the server ended.
        hero->CoverJingMai(msg.nJingMaiID);
        hero->m_bWaitServerMsg = false;
    }
    return true;
}

// ReqLearnJingMai takes no lock, so nothing is released here, and a failed result passes without a
// tip.
bool HeroNet::ProcessMsg(Msg_S_C_AckLearnJingMai& msg) {
    if (msg.nResult != 0) return true;
    const auto hero = hnr::Hero(msg.lHeroOnlyID);
    const auto& table = CHero_JingMaiTable::Instance();
    // The condition covers the hero as well as the table, so a non-null row implies a hero. The
    // next line relies on this when it uses the hero without a check of its own.
    const auto row = hero && table ? table->GetHero_JingMaiPair(msg.nJingMaiID) : nullptr;
    // When AddLearnJingMai answers false, the tip, the clearing of the learn screen and the redraw
    // are all skipped.
    if (!row || !hero->AddLearnJingMai(msg.nJingMaiID)) return true;
    hnr::TipWith(eEnumType_ActiveJingMai, hnr::DisplayName(*hero), row->m_strName);
    if (LearnJingMaiLogic* learn = LearnJingMaiLogic::GetInstance()) learn->Clear();
    hnr::Redraw();
    return true;
}

// The request took no lock, so the panel is simply hidden on success; a failure leaves it open and
// shows nothing.
bool HeroNet::ProcessMsg(MSG_S_C_AckHeroTuPoSpeed& msg) {
    if (msg.m_nResult == 0) hnr::HideTuPoSpeed();
    return true;
}

bool HeroNet::ProcessMsg(Msg_S_C_Ack_SkillLvUpStar& msg) {
    hnr::ReplyEnd end(hnr::Release::Lock);
    if (hnr::Failed(hnr::kSkillLvUpStar, resulttips::kNoTip, msg.nResult)) return true;
    HeroData::GetInstance().AckSkillLvUpStar(msg.lHeroOnlyID, msg.lSkillID, msg.nSkillStar);
    return true;
}

bool HeroNet::ProcessMsg(Msg_S_C_Ack_HeroLock& msg) {
    hnr::ReplyEnd end(hnr::Release::Op);
    // Returns after the ReplyEnd is made, so an answer without a valid hero id still frees the
    // operation.
    if (msg.lHeroOnlyID <= 0) return true;
    if (const auto hero = hnr::Hero(msg.lHeroOnlyID)) {
        hero->IsLock(msg.bLock);
        // Follows the change of the hero's flag, so the buttons are refreshed against the new
        // state.
        if (HeroDetailLogic* detail = hnr::Detail()) detail->RefreshBtnShow();
    }
    return true;
}

// ReqSkillQualityLvUp set the lock without an operation kind, so just the lock is released and no
// button is refreshed. Codes outside the table stay silent.
bool HeroNet::ProcessMsg(Msg_S_C_Ack_SkillQualityLvUp& msg) {
    hnr::ReplyEnd end(hnr::Release::Lock);
    if (hnr::Failed(hnr::kSkillQualityLvUp, resulttips::kNoTip, msg.nResult)) return true;
    LevelUpSkillQualityData::GetInstance().AckSkillQualityLvUp(msg.lSkillOnlyID);
    return true;
}

// The counterpart of ReqEventSpeItemMake, with the same lock-only release. On success the id of
// the added item is handed to LevelUpSkillQualityData.
bool HeroNet::ProcessMsg(Msg_S_C_Ack_EventSpeItemMake& msg) {
    hnr::ReplyEnd end(hnr::Release::Lock);
    if (hnr::Failed(hnr::kEventSpeItemMake, resulttips::kNoTip, msg.nResult)) return true;
    LevelUpSkillQualityData::GetInstance().AckEventSpeItemMake(msg.lAddOnlyID);
    return true;
}
