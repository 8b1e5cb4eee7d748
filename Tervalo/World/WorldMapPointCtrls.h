#pragma once
// The behaviours of the world map's copies: an area button on the picture
// (its name, sprite, lock and passed mark) and a city entry of the area
// panel (the city's name, the food its hero search needs with the held
// count, its level, the passed and recommended marks and the go-search
// button).

#include <cstdint>

#include "Stage/scene/NodeComponent.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

struct CMapAreaInfo;
class CWorldMapAreaCfgPair;

namespace stage {
class ImageSprite;
class PushButton;
class TextLabel;
}  // namespace stage

class MapPointCtrl : public stage::CopyableComponent<MapPointCtrl> {
public:
    // The name label's width in a narrow column and in a line.
    static constexpr int kLineNameWidth = 30;
    static constexpr int kNameWidth = 160;

    void OnCreated() override { Bind(); }
    // Finds the children once; before the node is first active too.
    void Bind();

    // True when the area is unlocked; a null row changes nothing.
    bool UpdateItemInfo(const CWorldMapAreaCfgPair* row);
    std::int32_t GetMapID() const { return _nStation; }
    stage::SceneNode* GetButton_CityObj();
    void Button_CityOnBtnClick(stage::SceneNode* obj);

private:
    stage::TextLabel* m_Label_Name = nullptr;
    stage::ImageSprite* m_Sprite_City = nullptr;
    stage::PushButton* m_Button_City = nullptr;
    stage::ImageSprite* m_Sprite_CityLock = nullptr;
    stage::TextLabel* m_Label_Pass = nullptr;
    std::int32_t _nStation = 0;
    bool m_bBound = false;
};

class CityListInfoCtrl : public stage::CopyableComponent<CityListInfoCtrl> {
public:
    // The colour table's rows of a held and a missing food.
    static constexpr int CC_Meet_Color = 15;
    static constexpr int CC_NotMeet_Color = 16;

    void OnCreated() override { Bind(); }
    // Finds the children once; before the node is first active too.
    void Bind();

    void UpdateCityInfo(const CMapAreaInfo* info, std::int32_t nRecommendID);
    void ClearCityInfo();
    std::int32_t GetFoodItemID() const { return m_nFoodID; }
    stage::SceneNode* GetButton_GoSearchObj();
    void Button_GoSearchOnButtonClick(stage::SceneNode* obj);

    // "[000000]{name}[-]{colour}({count})": the count as "99+" from 100 on.
    static std::string FoodText(const std::string& strName, std::int32_t nHeld);

private:
    stage::TextLabel* m_Label_CityName = nullptr;
    stage::TextLabel* m_Label_CityFood = nullptr;
    stage::TextLabel* m_Label_CityLevel = nullptr;
    stage::PushButton* m_Button_GoSearch = nullptr;
    stage::TextLabel* m_Label_Pass = nullptr;
    stage::TextLabel* m_Label_Recommend = nullptr;
    std::int32_t m_nFoodID = 0;
    bool m_bBound = false;
};
