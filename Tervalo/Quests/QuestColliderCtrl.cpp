/*
 * Turns contacts between bodies and zone nodes into quest and dialogue calls. Each handler first
 * drops all bodies but the main role's, then logs the pass, and only then acts. GameQuestMgr is
 * reached from the quest zone's enter handler alone, while the leave handlers of both zones share
 * CloseShownDialog.
 */
#include "Tervalo/Quests/QuestColliderCtrl.h"

#include <memory>
#include <string>

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/NetworkUtility.h"

namespace {

// Leaving a quest or area zone ends the talk the player walked away from.
void CloseShownDialog() {
    NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance();
    if (dialog != nullptr && dialog->IsShow()) dialog->Close();
}

}  // namespace

// The tag is compared first, so other bodies cost no role lookup. Without a master the answer is
// false even for a tagged body.
bool IsMainRoleBody(const stage::SceneNode& other) {
    if (!other.CompareTag("Player")) return false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role != nullptr && role->IsMainRoleObj(&other);
}

void LogZonePass(const stage::SceneNode& other, const char* text, const stage::NodeComponent& zone) {
    const stage::SceneNode* node = zone.Node();
    DebugCustom::Log(other.Name() + text + (node ? node->Name() : std::string()));
}

void QuestColliderCtrl::OnTriggerEnter(stage::SceneNode& other) {
    if (!IsMainRoleBody(other)) return;
    LogZonePass(other, QuestZoneText::kEnterQuest, *this);
    // An entry made offline is not stored for later; the role has to enter the zone again for it
    // to be reported.
    if (!LogicCommon::NetIsOk() || !NetworkUtility::IsConnected(0)) {
        LogicCommon::ShowTips(LogicCommon::TableString(eEnumType_NoNetConnected));
        return;
    }
    GameQuestMgr& quests = GameQuestMgr::GetInstance();
    // The answer is taken before CheckRequire runs, so whatever that call changes has no influence
    // on hiding the guide.
    const bool bDone = quests.CheckQuest(eRequirement_Type::eType_Area, 0, 1, true, false, 0);
    quests.CheckRequire(eRequirement_Type::eType_Area, 0, 1);
    if (bDone) {
        if (GuideLogic* guide = GuideLogic::GetInstance()) guide->SetVisible(false);
    }
}

void QuestColliderCtrl::OnTriggerLeave(stage::SceneNode& other) {
    if (!IsMainRoleBody(other)) return;
    LogZonePass(other, QuestZoneText::kLeaveQuest, *this);
    CloseShownDialog();
}

void AreaColliderCtrl::ReadSettings(const stage::SettingsReader& s) {
    // The present value is handed in as the fallback for a missing setting.
    AreaEventID = s.GetInt("AreaEventID", AreaEventID);
}

void AreaColliderCtrl::OnTriggerEnter(stage::SceneNode& other) {
    if (!IsMainRoleBody(other)) return;
    LogZonePass(other, QuestZoneText::kEnterQuest, *this);
}

void AreaColliderCtrl::OnTriggerLeave(stage::SceneNode& other) {
    if (!IsMainRoleBody(other)) return;
    LogZonePass(other, QuestZoneText::kLeaveQuest, *this);
    CloseShownDialog();
}
