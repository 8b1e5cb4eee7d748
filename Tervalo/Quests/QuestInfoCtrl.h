#pragma once
// One quest entry: the type label, the quest name, the current state's
// description with its finish requirements and the remaining time, the
// tracked mark and the show button that flips it. The entry finds its
// direct children by name once, when it is created. Main thread only.

#include <string>

#include "Stage/scene/NodeComponent.h"

class CQuestInfo;
class CQuestPair;
namespace stage {
class PushButton;
class TextLabel;
}  // namespace stage

class QuestInfoCtrl : public stage::CopyableComponent<QuestInfoCtrl> {
public:
    static constexpr int kQuestTypeText = 446;

    QuestInfoCtrl() = default;
    // A copy (an entry a screen makes of its template) binds its own node's
    // labels when it is first used, never the template's it was copied from.
    QuestInfoCtrl(const QuestInfoCtrl& other) : CopyableComponent(other) {}

    void OnCreated() override { Bind(); }
    void Bind();

    void InitData(CQuestInfo* pInfo);
    void InitQuestData(CQuestInfo* pInfo);
    void UpdateTime(const CQuestInfo* pInfo, const std::string& strTime);
    stage::SceneNode* GetButton_ShowObj();
    void Button_ShowOnBtnClick(stage::SceneNode* obj);

    const CQuestInfo* Info() const { return m_pInfo; }
    // The string of quest type t: text 446 + t.
    static std::string QuestTypeLabel(const CQuestPair& row);

private:
    stage::TextLabel* m_Label_Name = nullptr;
    stage::TextLabel* m_Label_Description = nullptr;
    stage::PushButton* m_Button_Show = nullptr;
    stage::TextLabel* m_Label_TaskType = nullptr;
    stage::TextLabel* m_Label_Count = nullptr;
    stage::SceneNode* m_Sprite_Select = nullptr;
    CQuestInfo* m_pInfo = nullptr;
    bool m_bBound = false;
};
