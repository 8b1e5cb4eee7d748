#pragma once
// The hero equipment screen: one slot of one hero. It shows the piece worn
// there with its properties and a take-off button, lists the bag's pieces
// that fit (weapons ordered by the kind the hero's selected outer skill
// needs), and puts the chosen piece on. Both steps are requests of
// HeroEquipNet; a successful reply moves the piece and closes the screen
// through the backward run of its animation (HeroAnim.CloseHeroEquip).
// HeroEquipItemCtrl is one cell of the list. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/HeroEquipUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CCharItem;
class CHero;
class HeroAnim;
class MSG_S_C_AckAddHeroEquip;
class MSG_S_C_AckRemoveHeroEquip;
class MsgBase;

namespace stage {
class ImageSprite;
class PushButton;
class TextLabel;
}  // namespace stage

class HeroEquipItemCtrl : public stage::CopyableComponent<HeroEquipItemCtrl> {
public:
    void OnCreated() override { Bind(); }
    void Bind();
    void UpdateHeroEquipInfo(const std::shared_ptr<CCharItem>& pItem);
    void ShowEquipGem();
    // A chosen cell is marked and cannot be chosen again.
    void SetCurSelEnable(bool bEnable);
    void SetCurSelSprite(bool bShow);
    stage::SceneNode* GetHeroEquipBtn() const;
    const std::shared_ptr<CCharItem>& GetEquipItem() const { return m_pCurCharItem; }

private:
    stage::PushButton* m_HeroEquipItem = nullptr;
    stage::TextLabel* m_Label_Count = nullptr;
    stage::SceneNode* m_item_gem1 = nullptr;
    stage::SceneNode* m_item_gem2 = nullptr;
    stage::SceneNode* m_item_gem3 = nullptr;
    stage::TextLabel* m_Item_Intensify = nullptr;
    stage::ImageSprite* m_Item_Quality = nullptr;
    stage::ImageSprite* m_Sprite_BetterPic = nullptr;
    stage::ImageSprite* m_Sprite_SelItem = nullptr;
    stage::ImageSprite* m_Item_Icon = nullptr;
    const stage::SceneNode* m_pBoundTo = nullptr;
    std::shared_ptr<CCharItem> m_pCurCharItem;
    std::vector<std::int32_t> m_lstHole;
};

class HeroEquipLogic : public Logic, public LogicInstance<HeroEquipLogic, eUI_HeroEquip> {
public:
    static constexpr std::size_t kRedrawRow = 8;
    static constexpr std::int32_t eMaxPart = 6;
    static constexpr std::int32_t eWeaponItemPart = 2;
    static constexpr std::int32_t eChildType_YiLiao = 8;
    static constexpr std::int32_t kEquipSound = 17;
    static constexpr std::int32_t kUnEquipSound = 13;

    HeroEquipLogic() : Logic(eUI_HeroEquip) {}

    void InitLogic(const std::string& strRootName) override;
    void InitData();
    void InitHeroEquipAnim();
    void SetVisible(bool bVisable) override;
    void ClearEquipInfo();
    void Refeash();
    void RefeashEquipShow(const std::shared_ptr<CHero>& pHero, std::int32_t eEquipType, bool bShowUI, bool bReset);
    void RefeashCanEquipItem(const std::vector<std::shared_ptr<CCharItem>>& lstItem, bool bReset);
    void HeroEquipItemOnBtnClick(stage::SceneNode* obj);
    void Button_EquipOnButtonClick();
    void Button_RemoveEquipOnButtonClick();
    void AddHeroEquip(CHero& hero, std::int32_t nPartId, std::int64_t lItemOnlyID);
    void RemoveHeroEquip(CHero& hero, std::int32_t ePartId);
    void PlayEquipIntensifyAnim(bool bForward);

    // The bag's pieces in the order the list shows them: for the weapon
    // slot the kind the outer skill needs first (each part sorted); a
    // healing skill, or another slot, sorts the whole list.
    static std::vector<std::shared_ptr<CCharItem>> OrderForSlot(const CHero& hero, std::int32_t eEquipType,
                                                                std::vector<std::shared_ptr<CCharItem>> lstItem);

    HeroEquipUI* GetUI() const { return m_HeroEquipUI.Get(); }
    const std::shared_ptr<CHero>& CurHero() const { return m_pCurSelHero; }
    std::int32_t CurEquipType() const { return m_eCurEquipType; }
    const std::map<std::int32_t, stage::NodeRef>& Cells() const { return m_mapHeroEquipInfo; }
    HeroEquipItemCtrl* LastSel() const { return m_pLastSelHeroEquip.Get(); }

private:
    void RegisterHeroEqipItemBtnOnClick(stage::SceneNode* obj);

    stage::ComponentRef<HeroEquipUI> m_HeroEquipUI;
    std::shared_ptr<CHero> m_pCurSelHero;
    std::int32_t m_eCurEquipType = eMaxPart;
    std::map<std::int32_t, stage::NodeRef> m_mapHeroEquipInfo;
    stage::ComponentRef<HeroEquipItemCtrl> m_pLastSelHeroEquip;
    std::int32_t m_nItemNullHeight = 330;
    std::int32_t m_nCanEquipHeight = 604;
    stage::ComponentRef<HeroAnim> m_pHeroAnim;
};

// The put-on and take-off requests (under the shared request lock) and
// their replies, each releasing the lock.
class HeroEquipNet {
public:
    static HeroEquipNet& Instance();
    // Tests only.
    static void ResetInstance();
    // Registers the replies' handlers.
    static void Install();

    bool ReqAddHeroEquip(std::int64_t lOnlyID, std::int32_t nPartId, std::int64_t lItemOnlyID);
    bool ReqRemoveHeroEquip(std::int64_t lOnlyID, std::int32_t nPartId);
    bool ProcessMsg(MSG_S_C_AckAddHeroEquip& msg);
    bool ProcessMsg(MSG_S_C_AckRemoveHeroEquip& msg);
};
