#pragma once
// One offer button of the NPC ask screen, and one option button of the NPC
// dialogue: it binds its direct children "Sprite_BtnBg", "Label_Title" and
// "Sprite_Quest" when its object is created. An offer is titled by its kind
// (a quest's option text, an operation's or an event's name); an operation
// whose show conditions fail hides the button. A row that is missing gives
// an empty title.

#include <cstdint>
#include <optional>

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "TervaloUtil/Records/CNpcEventInfo.h"

class AskInfoCtrl : public stage::CopyableComponent<AskInfoCtrl> {
public:
    void OnCreated() override { Bind(); }
    void Bind();

    // An ask-screen offer.
    void UpdateData(const CNpcEventInfo& pInfo);
    // A dialogue quest option: the id becomes the quest row's id.
    void UpdateData(std::int32_t nQuestID);
    // A dialogue operation option.
    void UpdateTaskOpe(std::int32_t nOpeID);

    const std::optional<CNpcEventInfo>& GetNpcEvent() const { return _pNpcEvent; }
    std::int32_t GetNpcEventID() const { return _pNpcEvent ? _pNpcEvent->m_nID : 0; }
    std::int32_t OpeID() const { return _nID; }
    bool IsTaskOpe() const { return m_bIsNpcOpe; }

    stage::SceneNode* Title() const { return m_Label_Title.Get(); }
    stage::SceneNode* QuestMark() const { return m_Sprite_Quest.Get(); }

private:
    void SetTitle(const std::string& text);
    void ShowQuestMark(bool bShow);

    stage::NodeRef m_Sprite_BtnBg;
    stage::NodeRef m_Label_Title;
    stage::NodeRef m_Sprite_Quest;
    std::optional<CNpcEventInfo> _pNpcEvent;
    std::int32_t _nID = 0;
    bool m_bIsNpcOpe = false;
};
