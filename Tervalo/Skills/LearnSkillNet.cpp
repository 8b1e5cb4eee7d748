/*
 * Sends a hero's learn request and applies the replies. A request takes the shared lock, so
 * another is refused while it is held, and the handler of the learn reply gives it back. A
 * successful reply goes on to LearnSkillData, and the other results become tips. The trick reply
 * changes the hero directly and leaves the lock alone. Install() has to run before replies can
 * reach these handlers, and again after ResetInstance().
 */
#include "Tervalo/Skills/LearnSkillNet.h"

#include <memory>
#include <string>
#include <utility>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqLearnSkill.h"
#include "Tervalo/Messages/Routes/LearnSkillNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Skills/LearnSkillData.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<LearnSkillNet>& LearnNetHolder() {
    static std::unique_ptr<LearnSkillNet> holder;
    return holder;
}

// The lock is released when the reply handler leaves, by whatever path.
struct LearnLockRelease {
    LearnLockRelease() = default;
    LearnLockRelease(const LearnLockRelease&) = delete;
    LearnLockRelease& operator=(const LearnLockRelease&) = delete;
    ~LearnLockRelease() { LogicCommonNet::IsLock(false); }
};

// The display name of a learnt skill's row: for a custom skill, its icon
// skill's row; empty without one.
std::string LearnedSkillShowName(std::int64_t nSkillID) {
    const auto& skills = CSkillTable::Instance();
    if (!skills) return {};
    std::int64_t rowID = nSkillID;
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    if (custom.IsCustomSkill(nSkillID)) {
        const CCustomSkill* skill = custom.GetCustomSkill(nSkillID);
        if (skill == nullptr) return {};
        rowID = skill->nSkillIcon;
    }
    // The narrowing comes after the swap to the icon skill, so the 64-bit only id of a custom
    // skill is not cut down to a table id here.
    const auto row = skills->GetSkillPair(static_cast<std::int32_t>(rowID));
    return row ? row->strSkillShow() : std::string();
}

// arg fills the placeholder of the table text, and a text that comes out empty shows no tip.
void LearnNetTip(std::int32_t nText, const std::string& arg = {}) {
    const std::string text = TableText::Format(nText, LogicCommon::TableString(nText), arg);
    if (!text.empty()) LogicCommon::ShowTips(text);
}

}  // namespace

LearnSkillNet& LearnSkillNet::Instance() {
    auto& holder = LearnNetHolder();
    if (!holder) {
        holder = std::make_unique<LearnSkillNet>();
        ResetRegistry::Register(&LearnSkillNet::ResetInstance);
    }
    return *holder;
}

// The routes go first: they were registered with this object, so none may be left in the router
// once it is destroyed.
void LearnSkillNet::ResetInstance() {
    LearnSkillNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    LearnNetHolder().reset();
}

void LearnSkillNet::Install() { LearnSkillNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

bool LearnSkillNet::ReqLearnSkill(std::int64_t lOnlyID, std::int64_t nSkillID) {
    // Without an argument IsLock() reads the lock, with one it sets it. The lock is taken before
    // the message is built, so a second click meets it at once.
    if (LogicCommonNet::IsLock()) return false;
    LogicCommonNet::IsLock(true);
    auto msg = worldnet::NewRequest<Msg_C_S_ReqLearnSkill>();
    if (!msg) return false;
    msg->m_lHeroOnlyID = lOnlyID;
    msg->m_nSkillID = nSkillID;
    worldnet::Send(std::move(msg));
    return true;
}

bool LearnSkillNet::ProcessMsg(MSG_S_C_AckLearnSkill& msg) {
    LearnLockRelease release;
    switch (msg.m_nResult) {
        case 0:
            // Without a main role, or when the hero is no longer found, the reply changes nothing,
            // but the lock is still released on return.
            if (GamePlayerMgr::GetInstance().GetMaster() == nullptr) break;
            if (const auto hero = GameHeroMgr::Instance().FindHero(msg.m_lHeroOnlyID, true))
                LearnSkillData::GetInstance().AckLearnSkill(hero, msg.m_nSkillID, msg.m_nSkillMaxLv);
            break;
        case 1: LearnNetTip(eEnumType_NoSkill); break;
        case 5: LearnNetTip(eEnumType_ExpNoCanOperation); break;
        case 8:
            // This tip needs the skill's name, so no tip is shown when the name cannot be found.
            if (const std::string name = LearnedSkillShowName(msg.m_nSkillID); !name.empty())
                LearnNetTip(eEnumType_MaxLearnSkillCnt, name);
            break;
        default: LearnNetTip(eEnumType_DataError_ReLogin); break;
    }
    return true;
}

bool LearnSkillNet::ProcessMsg(Msg_S_C_LearnTrick& msg) {
    if (const auto hero = GameHeroMgr::Instance().FindHero(msg.lHeroOnlyID, true)) {
        // The trick is entered before Update(), so the hero's update already sees it.
        hero->LearnTrick(msg.nSkillID);
        hero->Update();
    }
    return true;
}
