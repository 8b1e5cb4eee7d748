#pragma once
// The draw screen: one and ten draws of skill books (page 1) and of skill
// secrets (page 2) for silver, a material item or free, the box every draw
// fills with its reward panel, the reveal of the server's results and the
// countdown to the free draws' reset. The rules check the costs and send;
// the server draws and sets the player's counters, which are only read here.
//
// Main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/TenConSkillUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class TenConSkillLogic : public Logic, public LogicInstance<TenConSkillLogic, eUI_TenConSkill> {
public:
    // The pages.
    static constexpr std::int32_t eTenConShowType_Skill = 1;
    static constexpr std::int32_t eTenConShowType_Secret = 2;
    // The kinds of draw sent to the server.
    static constexpr std::int32_t eTenConType_Free = 0;
    static constexpr std::int32_t eTenConType_One = 1;
    static constexpr std::int32_t eTenConType_Ten = 2;
    static constexpr std::int32_t eTenConType_Sliver = 3;
    static constexpr std::int32_t eTenConType_OneSecret = 4;
    static constexpr std::int32_t eTenConType_TenSecret = 5;
    static constexpr std::int32_t eTenConType_SliverSecret = 6;
    static constexpr std::int32_t eTenConType_FreeSecret = 7;
    // The stored reference time of the free draws' reset and its period.
    static constexpr std::int32_t eRT_ResetTime_22 = 40;
    static constexpr std::int32_t kResetSeconds = 86400;
    static constexpr std::int32_t eShelfType_Secret = 3;

    using Results = std::array<std::int32_t, 10>;

    TenConSkillLogic();

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;
    void Refresh(bool bReset);

    // ---- rules
    void ReqTenConSkill(std::int32_t type);
    void ReqSecretTenConSkill(std::int32_t type);
    void StartGetSkillBox();
    void StartGetSkillSecretBox();
    static bool IsFinishFree();
    static bool IsFinishSecretFree();
    // The red dot of the draw building.
    static bool IsHaveAlert();
    void UpDateTime();
    // The tutorial's target: Button_One when active, else Button_Free when
    // active, else null.
    stage::SceneNode* GetOneOpeBtn() const;

    std::int32_t CurShowType() const { return m_eCurShowType; }
    void CurShowType(std::int32_t e) { m_eCurShowType = e; }
    bool IsGuideOneOpe() const { return m_bGuideOneOpe; }
    void IsGuideOneOpe(bool b) { m_bGuideOneOpe = b; }
    bool IsReqTenConSkill() const { return m_bReqTenConSkill; }
    void IsReqTenConSkill(bool b) { m_bReqTenConSkill = b; }

    // ---- display
    void ShowEff(bool bShow);
    void ShowSkillTenBox(bool bShow);
    void AckTenConSkill(std::int32_t nOpeType, const Results& lstSkill);
    void AckSecretTenConSkill(std::int32_t nOpeType, const Results& lstSkill);
    void ShowTime(const std::string& strTime);
    stage::SceneNode* GetIconItemObject(std::int32_t nIndex) const;
    bool IsPlayingEff() const;
    void FinishAnim();
    void ShowItemDetailInfo(std::int32_t nIndex);
    bool IsPlayAnim() const;

    void Button_CloseOnButtonClick();
    void Button_CloseSecretOnButtonClick();
    void Button_CloseEffOnButtonClick();
    void Button_SkillBoxOnButtonClick();
    void Button_CloseBoxOnButtonClick() { ShowSkillTenBox(false); }
    void Button_TenConSkillHelpOnButtonClick();
    void Button_TenConSecretHelpOnButtonClick();
    // Bound to no widget: the shop on its secret shelf.
    void Button_SecretShopOnButtonClick();

    TenConSkillUI* GetUI() const { return m_TenConSkillUI.Get(); }
    const std::vector<std::int32_t>& AckSkillIDs() const { return m_lstAckSkillID; }
    const std::vector<stage::NodeRef>& RewardCells() const { return m_lstRewardObj; }

private:
    void InitData();
    void RefreshBtn(bool bReset);
    void RefreshSkillInfo();
    void RefreshSecretInfo();
    void RefreshSkillTenBox();
    void RefreshSkillTenBoxSecret();
    void RefreshBoxProgress(bool bSecret);
    void RefreshBoxList(bool bSecret, bool bReset);
    void ShowResults(std::int32_t nOneA, std::int32_t nOneB, std::int32_t nOpeType, const Results& lstSkill,
                     bool bSecret);
    void SetResultIcon(stage::SceneNode* icon, std::int32_t nID, bool bSecret);
    void StartGetBox(bool bSecret);
    void ShowOneEff();
    void ShowTenEff();

    stage::ComponentRef<TenConSkillUI> m_TenConSkillUI;
    std::int32_t m_eCurShowType = eTenConShowType_Skill;
    bool m_bGuideOneOpe = false;
    bool m_bReqTenConSkill = false;
    bool m_bBAnim = false;
    bool m_bWarnedFreeSecret = false;
    // The positions of the last successful draw: its results in draw order
    // (zeros where the server sent none).
    Results m_lstResults{};
    std::vector<std::int32_t> m_lstAckSkillID;
    std::vector<stage::NodeRef> m_lstRewardObj;
};
