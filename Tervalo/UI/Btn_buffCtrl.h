#pragma once
// One icon of the row of active effects: an altar status counting down, a
// special event, or an advert reward with a fixed end time. The screens
// clone a template icon per effect, add this component and route the
// clone's click to Button_BufferOnClick.

#include <cstdint>
#include <string>

#include "Stage/scene/NodeComponent.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Core/HubRow.h"

class CMainRoleStatusInfo;

namespace stage {
class ImageSprite;
class TextLabel;
}  // namespace stage

class Btn_buffCtrl : public stage::CopyableComponent<Btn_buffCtrl> {
public:
    // What an icon asks of the main role above this folder: whether a status
    // counts as a diamond effect. The main role fills it at start-up; empty,
    // none counts.
    struct MainRoleAnswers {
        HubRow<bool(std::int32_t nStatusID)> isDiamondBuff{"Btn_buffCtrl::MainRoleAnswers.isDiamondBuff"};
    };
    static MainRoleAnswers& MainRole();

    void OnCreated() override;

    stage::SceneNode* GetBufferObject() const { return m_BufferObj.Get(); }
    void InitBufferData(const CMainRoleStatusInfo* info);
    void UpdateTime(const CMainRoleStatusInfo* info);
    void InitSpeBufferData(std::int32_t nID);
    void InitAdsBufferData(const std::string& strIconName, std::int64_t lEndTime);
    void UpdateAdsBuffTime(std::int64_t lEndTime);
    void Button_BufferOnClick(stage::SceneNode* widget);

    std::int32_t BufferID() const { return m_nBufferID; }
    stage::ImageSprite* ItemBg() const { return m_Item_Bg; }
    bool IsSpeEvent() const { return m_bIsSpeEvent; }

    // "{0:d2}:{1:d2}" of remaining seconds, or whole hours and the hour text
    // from an hour on; the colour turns to the not-met colour at 59 s.
    static std::string TimeText(std::int32_t nRemaining, bool bHours);

private:
    void SetIcon(const std::string& strIconName, bool bButton);
    void ShowTime(std::int32_t nRemaining, bool bHours);

    stage::ImageSprite* m_Item_Bg = nullptr;
    stage::ImageSprite* m_Item_Icon = nullptr;
    stage::TextLabel* m_Label_Time = nullptr;
    stage::NodeRef m_BufferObj;
    std::int32_t m_nBufferID = 0;
    bool m_bIsSpeEvent = false;
};
