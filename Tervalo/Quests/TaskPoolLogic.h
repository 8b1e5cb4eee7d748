#pragma once
// The task pool screen: the player's task slots as cells in the sorted
// order (main task, round task, waiting reward, in progress, rewarded), each
// with its progress, rewards and reward button, and the countdown to the
// daily reset. Cells are copied from the template on demand and kept; a
// refresh with fewer tasks hides the rest. Closing releases the shared
// request lock and returns to the main screen. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/TaskPoolUI.h"

class CQuestInfo;
class HeroAnim;
class QuestInfoCtrl;
class TaskItemCtrl;

class TaskPoolLogic : public Logic, public LogicInstance<TaskPoolLogic, eUI_TaskPool> {
public:
    // The rows of the timed and the dirty-screen refresh.
    static constexpr std::size_t kClockRow = 8;
    static constexpr std::size_t kRedrawRow = 17;
    // The reset countdown: kind eRT_ResetTime_22 over a day.
    static constexpr std::int32_t kResetKind = 40;
    static constexpr std::int32_t kResetSeconds = 86400;

    TaskPoolLogic() : Logic(eUI_TaskPool) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;

    void InitData();
    void Refresh() { RefreshQuest(); }
    void UpDateTime();
    void ShowTime(const std::string& strNextTime);
    void RefreshQuest();
    void UpDateQuestTime(const CQuestInfo* pInfo, const std::string& strTime);
    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void RegisterRewardBtnClick(TaskItemCtrl& item, stage::SceneNode* obj);
    void RegisterRewardObjClick(TaskItemCtrl& item);
    void RegisterShowBtnClick(QuestInfoCtrl& item, stage::SceneNode* obj);
    void InitHeroAnim();
    void PlayTaskPoolAnim(bool bForward);
    void CheckPos() {}

    TaskPoolUI* GetTaskPoolUI() const { return m_TaskPoolUI.Get(); }
    const std::vector<stage::NodeRef>& Cells() const { return m_lstQuestObj; }

private:
    stage::ComponentRef<TaskPoolUI> m_TaskPoolUI;
    // Kept from the layout's design; nothing reads it.
    stage::OrderedMap<std::int32_t, stage::NodeRef> m_mapAchieveInfo;
    stage::ComponentRef<HeroAnim> m_pHeroAnim;
    std::vector<stage::NodeRef> m_lstQuestObj;
};
