#pragma once
// The hero detail screen: one owned hero at a time on eight pages (base
// properties, skills, meridians, attribute points, star upgrade, genius,
// custom skill, pills) behind their opening levels. The screen keeps the
// page tabs, their red dots and the shared panels in step with the page,
// runs the per-frame timers (hold-to-repeat of the attribute buttons, the
// queued add-point effects, the custom-skill effect box), and owns the
// hero-level actions: lock, delete and close. The state it shares with the
// other hero screens is HeroData's, the requests HeroNet's; the pages drawn
// by their own parts are reached on the shown screen.
//
// Main thread only.

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Fight/enumFightingLV1.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/HeroDetailUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CHero;

class HeroDetailLogic : public Logic, public LogicInstance<HeroDetailLogic, eUI_HeroDetail> {
public:
    // The pages (HeroData.CurShowHeroDetalState).
    enum eHeroDetailShowState : std::int32_t {
        eShowType_BaseProperty = 0,
        eShowType_Skill = 1,
        eShowType_JingMai = 2,
        eShowType_AddPoint = 3,
        eShowType_HeroUpgrade = 4,
        eShowType_Genius = 5,
        eShowType_Custom = 6,
        eShowType_DanYao = 7,
        eShowType_Max = 8,
    };
    // HeroData.CurShowHeroDetalType.
    static constexpr std::int32_t eType_HeroHead = 0;
    static constexpr std::int32_t eType_HeroDetail = 1;
    // The pending hero operation with no button of its own and the value for none.
    static constexpr std::int32_t eOpe_Max = 14;
    static constexpr std::int32_t eType_WaiGong = 1;
    static constexpr std::int32_t eHS_Normal = 0;
    static constexpr std::int32_t eUI_FirstCh_Screen = 58;
    // String-table texts.
    static constexpr std::int32_t eEnumType_FightLV1Name = 166;  // 166 + attribute
    static constexpr std::int32_t eHS_Fight = 1;
    // At most this many upgrade materials; up to this quality a starless one is taken without asking.
    static constexpr std::size_t kMaxUpgradeMaterials = 300;
    static constexpr std::int32_t kPlainMaterialQuality = 5;
    // Resetting spent points is free up to this level.
    static constexpr std::int32_t kFreeResetLevel = 40;
    // Tip types.
    static constexpr std::int32_t eTips_Exp = 8;
    static constexpr std::int32_t eTips_CurPoint = 42;
    static constexpr std::int32_t eTips_ChildSkill = 44;
    static constexpr std::int32_t eTips_Max = 52;
    // The frame timers.
    static constexpr float kAddPointEffTotalTime = 0.3f;
    static constexpr float kCustomEffTotalTime = 3.0f;
    static constexpr float kHoldTotalTime = 0.1f;
    static constexpr std::size_t kGeniusCells = 3;
    // The local x of objFightingLV1 on the points page and on the pills page.
    static constexpr float kFightingLV1XAddPoint = 103.0f;
    static constexpr float kFightingLV1XDanYao = 44.0f;

    // How a widget of the view is bound: B click plus the generic press, T a
    // tab or filter toggle (the same), BH B plus a hold, P a press only.
    enum class BindKind { B, T, BH, P };
    // One row of the binding table: the widget, its kind and its handler
    // (the click handler, or for P the press handler).
    struct BindingRow {
        const char* widget;
        BindKind kind;
        const char* handler;
    };
    static const std::vector<BindingRow>& BindingTable();

    HeroDetailLogic() : Logic(eUI_HeroDetail) {}

    // ---- the frame (HeroDetailLogic.cpp): start-up, showing, the frame
    // timers, the page switches and the shared refresh, the tips, lock,
    // delete and close; each page of its own in HeroDetailLogic<Page>.cpp

    void InitLogic(const std::string& strRootName) override;
    void InitData();
    void SetVisible(bool bVisable) override;
    void UpdateUI(float fTime, float fDTime) override;

    HeroDetailUI* GetUI() const { return m_HeroDetailUI.Get(); }
    // The node of a widget of the view by its name (the object, or the node
    // of its button, toggle, sprite, label or slider); null when the view
    // lacks it.
    stage::SceneNode* Widget(const std::string& name) const;

    // ---- the spine
    void ShowHeroInfo(std::int64_t lOnlyID, bool bNew, bool bReset, bool bFirstReward);
    void SetCurShowType(std::int32_t eType);
    void Refresh(bool bReset);
    void RefreshBtnShow();
    void CheckAlert() { RefreshBtnShow(); }
    void CheckPos();
    void ClearAll();

    // ---- the pending operation's button, the breakthrough speed-up
    void RefeshBtn(std::int32_t eOpeType, bool bIsLock);
    void HideTuPoSpeed();

    // ---- lock, delete, close
    void TryLockHero();
    void TryDeleteHero();
    void DeleteHeroCallBack(bool bPress);
    void DeleteHero(const std::shared_ptr<CHero>& pHero, bool bIsLocal);
    void Button_CloseAllOnButtonClick(stage::SceneNode* obj);
    void Button_CloseOnButtonClick(stage::SceneNode* obj);

    // ---- attribute points (HeroDetailLogicAddPoint.cpp): planning by click and hold
    bool IsMaxF1(enumFightingLV1 eType, bool bShowMessage);
    // Whether `hero` with `nPlan` more points in `eType` reaches its cap.
    static bool IsMaxF1Of(const CHero& hero, enumFightingLV1 eType, std::int32_t nPlan);
    void AddPointByType(enumFightingLV1 eType);
    void SubPointByType(enumFightingLV1 eType);
    void ClickAddPoint(enumFightingLV1 eType);
    void ClickSubPoint(enumFightingLV1 eType);
    void HoldAddPoint(enumFightingLV1 eType, bool bHold);
    void HoldSubPoint(enumFightingLV1 eType, bool bHold);
    bool CanAdd(enumFightingLV1 eType);
    // The hero has spent points: its free points are below those granted.
    bool IsHaveAddPoint();
    void RefreshAddPointBtnShow();
    void RefreshAddPointF1(CHero& hero);
    void RefreshAddPointF2(CHero& hero);
    // Confirming sends the plan; the reply raises the attributes, plays
    // their effects and drops the plan.
    void AddPoint();
    void AckAddHeroPoint(std::int64_t lHeroOnlyID, const std::vector<std::int32_t>& vBaseAttr, std::int32_t nCurPoint);
    // Adds the server's points to `hero`; `bShown`: the screen shows it, so
    // its plan and labels follow.
    void AddPropertyByFightLV1(CHero& hero, enumFightingLV1 eType, std::int32_t nAddPoint, bool bShown);
    void ResetAddPoint();
    // Free at level 40 and below, confirmed with its silver cost above.
    void ResetAllPoint();
    void ReturnResetAllPointCallBack(bool bPressYes);
    // Queues the add-point effects of the attributes, in increasing order.
    void QueueAddPointEff(const std::vector<enumFightingLV1>& lstTypes);
    void StartPlayAddPointEff();
    void ClearAddPointEff();
    // The custom-skill effect (re)starts: its timer from 0 with its life time.
    void StartCustomEff(float fLifeTime);
    // The creation effect still runs (its clock advances only while shown).
    bool IsShowCustomEff() const { return m_fCustomEffTime < m_fCustomEffTotalTime; }
    // A new custom skill waits for the effect's end to be shown.
    bool NeedShowCustom() const { return m_bNeedShowCustom; }
    void NeedShowCustom(bool b) { m_bNeedShowCustom = b; }

    // ---- the page refreshes of this screen's own pages: the base property
    // page (HeroDetailLogicBaseProperty.cpp, with RefreshXiuWei), the points
    // page (HeroDetailLogicAddPoint.cpp), the genius page
    // (HeroDetailLogicGenius.cpp)
    void RefreshBaseProperty(CHero& hero);
    void RefreshHeroInfo(CHero& hero);
    void RefreshF2(CHero& hero);
    void RefreshAddPoint(CHero& hero);
    void RefreshGenius(CHero& hero);
    void RefreshGeniusLv(CHero& hero);
    void RefreshGeniusOther(CHero& hero);
    void RegisterGeniusBtnOnClick(stage::SceneNode& cell, stage::SceneNode* obj);
    // The re-roll's material count with n locks: the genius row's count plus
    // entry n - 1 of the lock costs (an entry not configured counts as 0);
    // -1 without a genius row.
    static std::int32_t GeniusNeed(const CHero& hero, std::int32_t nLocks);
    // ---- the upgrade page's material hero cells (HeroDetailLogicUpgrade.cpp),
    // keyed by cell index in ShowHeroCells, each named by its hero's only id
    std::map<std::int32_t, stage::NodeRef>& ShowHeroCells() { return m_mapShowHero; }
    void RegisterHeroHeadBtnOnClick(stage::SceneNode* cell, stage::SceneNode* obj);
    void ClearAllHero();
    void RefreshSelectHero(bool bReset);
    void ClickHeroState(std::int64_t lHeroOnlyID);

    // ---- the equipment slots and the pet slot (HeroDetailLogicEquip.cpp)
    void RefreshEquip(CHero& hero);
    void RefreshSingleEquip(CHero& hero, stage::SceneNode& button, std::int32_t ePartID);
    void SetCanEquip(stage::SceneNode& button, bool bCanEquip, bool bShowPart, bool bHasEquip);
    bool IsCanEquip(std::int32_t eEquipType, std::int32_t nLevel);
    void ClickHeroEquipShow(std::int32_t eEquipType);
    void ClickHeroEquipPet();
    void RefreshXiuWei(CHero& hero);
    bool CanEquip(std::int32_t ePart) const { return m_lstCanEquip.at(static_cast<std::size_t>(ePart)); }

    // ---- the pills page (HeroDetailLogicDanYao.cpp)
    void RefreshDanYao(CHero& hero);
    void RefreshDanYaoBtnShow();
    void RefreshDanYaoF1(CHero& hero);
    void TryUseDanYao(std::int32_t lvPro1);
    // The pills a hero of that quality may take of one pill item; 0 without a row.
    static std::int32_t DanYaoLimit(const CHero* hero);

    // ---- the tips of the attribute widgets, shown while pressed
    void ShowTips(bool bShow, std::int32_t eType, stage::SceneNode* obj);
    static bool GetIsShowLeft(std::int32_t eType);
    // The tip type of a tip widget; -1 for another widget.
    static std::int32_t TipTypeOf(std::string_view widget);
    bool IsShowTips() const { return m_bShowTips; }

    // ---- the cells of the skills page (HeroDetailSkillPage) and the
    // genius effects, made on demand and kept for the screen's life
    std::vector<stage::NodeRef>& SkillCells() { return m_lstSkillObj; }
    const std::vector<stage::NodeRef>& GeniusCells() const { return m_lstGeniusObj; }
    std::vector<stage::NodeRef>& GeniusEffCells() { return m_lstGeniusEffObj; }

    // ---- read by tests
    // The handler that the last widget event reached (the binding table's name).
    const std::string& LastHandler() const { return m_strLastHandler; }
    enumFightingLV1 CurAttrType() const { return m_eCurAttrType; }
    const std::deque<enumFightingLV1>& PendingAddPointEff() const { return m_lstAddPointEff; }

private:
    void Bind(const BindingRow& row, stage::SceneNode* obj);
    // The handler of a row's event; the widgets of the pages drawn
    // elsewhere go to those pages by the handler's name.
    enum class Event { Click, Press, Hold };
    void Dispatch(const BindingRow& row, Event ev, stage::SceneNode* obj, bool b);
    void OnTab(std::int32_t ePage);
    stage::SceneNode* AddPointEffSprite(enumFightingLV1 eType) const;
    // The active material cell named by the only id, or null.
    stage::SceneNode* ActiveHeroCell(std::int64_t lOnlyID) const;
    // Both hold flags are cleared when the attribute is the held one.
    void StopHoldOf(enumFightingLV1 eType);

    stage::ComponentRef<HeroDetailUI> m_HeroDetailUI;
    std::string m_strAddEquipName = "Sprite_AddEquip";
    std::string m_strItemPart = "Item_Part";
    std::array<bool, 6> m_lstCanEquip{};
    float m_fAddPointEffTime = 0.0f;
    float m_fAddPointEffTotalTime = kAddPointEffTotalTime;
    float m_fCustomEffTime = 0.0f;
    float m_fCustomEffTotalTime = kCustomEffTotalTime;
    bool m_bNeedShowCustom = false;
    enumFightingLV1 m_eCurAttrType = eFightingLV1_None;
    std::vector<stage::NodeRef> m_lstSkillObj;
    std::vector<stage::NodeRef> m_lstGeniusObj;
    std::vector<stage::NodeRef> m_lstGeniusEffObj;
    std::map<std::int32_t, stage::NodeRef> m_mapShowHero;
    std::deque<enumFightingLV1> m_lstAddPointEff;
    bool m_bShowTips = false;
    float m_fHoldTime = 0.0f;
    float m_fHoldTotalTime = kHoldTotalTime;
    std::string m_strLastHandler;
    // The operation whose button the last lock disabled; eOpe_Max for none.
    std::int32_t m_nLockedOpe = eOpe_Max;
};
