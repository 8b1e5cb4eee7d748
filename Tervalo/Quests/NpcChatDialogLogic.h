#pragma once
// The NPC dialogue screen: plays a talk, a numbered chain of task-table
// lines, one line at a time, typed out under the speaker's name and
// picture ("role" the player on the right, anyone else on the left). A line
// may end in quest options (the quest is asked of the server) or operation
// options (carried out by the NPC manager, and required before the talk
// goes on). When the chain runs out the screen closes and runs the end
// callback, then the quest callback, then lets the guide check itself; a
// gamble talk asks the map plots' question instead.
//
// The clear flag: the NPC manager switches it off to keep a quest row and
// its callback for the talk its callback opens. The keep lasts for one
// quest callback: it is switched on again when the next talk that holds the
// row ends and whenever a quest talk installs a new row, so a later talk
// never runs an old quest callback twice. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/NpcChatDialogUI.h"

class CQuestPair;
class CTaskPair;
class HeroAnim;

namespace stage {
class TypewriterText;
}

class NpcChatDialogLogic : public Logic, public LogicInstance<NpcChatDialogLogic, eUI_NpcChatDialog> {
public:
    // The talk's quest callback, and its end callback (the row the talk
    // ended on, the quest row or none).
    using CALLBackQuest = std::function<void(const std::shared_ptr<const CQuestPair>&)>;
    using CALLBackOver =
        std::function<void(const std::shared_ptr<const CTaskPair>&, const std::shared_ptr<const CQuestPair>&)>;

    // The name of the player's own lines.
    static constexpr const char* kNameFormat = "[D0CC11]{0}[-]";

    NpcChatDialogLogic() : Logic(eUI_NpcChatDialog) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;
    void UpdateUI(float fTime, float fDTime) override;

    void ShowQuestTalk(std::int32_t nTaskID, std::shared_ptr<const CQuestPair> pQuest, CALLBackQuest pCallQuest,
                       CALLBackOver pCall);
    void ShowMapPlot(std::int32_t nTaskID, CALLBackOver pCall, bool bIsDuBoTask, bool bIsTrickTask);
    void ShowTask(std::int32_t nTaskID, std::int32_t nIndex, bool bIsDuBoTask, bool bIsTrickTask);
    void ShowLeaveTask(std::int32_t nLeaveTaskID);
    void ShowDialog(const std::string& name, const std::string& dialogString);
    void Close();
    void OnWriterEnd() { m_bTalkEnd = true; }
    void DuBoTaskCallBack(bool bPressYes);
    void CallTaskLua(std::int32_t nTaskID);

    void Button_NextOnButtonClick(stage::SceneNode* obj);
    void AskInfoOnButtonClick(stage::SceneNode* obj);

    // The NPC manager's keep of the quest row (see above).
    void SetClear(bool bClear) { m_bIsClear = bClear; }
    bool IsClear() const { return m_bIsClear; }

    NpcChatDialogUI* GetNpcChatDialogUI() const { return m_NpcChatDialogUI.Get(); }
    std::int32_t CurTaskID() const { return m_nCurTaskID; }
    std::int32_t CurIndex() const { return m_nCurIndex; }
    bool IsTalkEnd() const { return m_bTalkEnd; }
    bool IsShowEnd() const { return m_bShowEnd; }
    bool IsNeedOpe() const { return m_bNeedOpe; }
    bool HoldsScreen() const { return bInit; }
    const std::shared_ptr<const CQuestPair>& Quest() const { return m_pQuest; }
    bool HasQuestCallBack() const { return static_cast<bool>(m_pCallQuest); }
    bool HasOverCallBack() const { return static_cast<bool>(m_pCall); }
    // The option buttons made so far, in order.
    const std::vector<stage::NodeRef>& Options() const { return m_lstObj; }

private:
    void InitData();
    void RereshShowInfo(const CTaskPair& pPair);
    void RefreshShowPos(const CTaskPair& pPair, bool bSmallHead, const std::string& strIcon);
    void RefreshOperate(const CTaskPair& pPair);
    stage::SceneNode* OptionButton(std::size_t i);
    stage::TypewriterText* Writer() const;
    void FinishWriter();
    void RestartWriter();
    void HideScreen();
    static void StopRoleMove();

    stage::ComponentRef<NpcChatDialogUI> m_NpcChatDialogUI;
    stage::ComponentRef<HeroAnim> m_HeroAnim;
    std::int32_t m_nCurTaskID = 0;
    std::int32_t m_nCurIndex = 0;
    CALLBackOver m_pCall;
    std::shared_ptr<const CQuestPair> m_pQuest;
    CALLBackQuest m_pCallQuest;
    bool m_bIsClear = true;
    // The quest callback ran while the clear flag was off: the next end of a
    // talk that holds the row switches the flag on again.
    bool m_bKeepSpent = false;
    std::shared_ptr<const CTaskPair> m_pLastTaskPair;
    stage::Vector3 m_vecPicRightPos{0.0f};
    stage::Vector3 m_vecDescRightPos{0.0f};
    bool m_bIsDuBoTask = false;
    std::vector<stage::NodeRef> m_lstObj;
    bool bInit = false;
    bool m_bTalkEnd = false;
    bool m_bShowEnd = false;
    bool m_bNeedOpe = false;
    bool m_bIsRefShow = false;
    bool m_bIsTrickTask = false;
};
