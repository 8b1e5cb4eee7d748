// The attribute points page: planning by click and hold, the add-point
// effects, confirming and resetting.

#include "Tervalo/Heroes/HeroDetailLogic.h"

#include <algorithm>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailLogicParts.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/MessageBoxButtons.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Hero/AttrAdd.h"
#include "TervaloUtil/Hero/HeroXML.h"
#include "TervaloUtil/Tables/CQualityPair.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The colour of a planned point's "+n".
constexpr std::int32_t kPlanColour = 20;

}  // namespace

// ---- attribute points: planning by click and hold

bool HeroDetailLogic::IsMaxF1Of(const CHero& hero, enumFightingLV1 eType, std::int32_t nPlan) {
    // A missing quality row counts as "at the cap", so no point can be planned for a hero whose
    // quality is not in the table.
    const auto& qualities = CQualityTable::Instance();
    const auto quality = qualities ? qualities->GetQualityPair(hero.GetQuality()) : nullptr;
    if (!quality) return true;
    // First limit: the points already put into the attribute plus the plan. With a base of 18, a
    // plan of 2 and a maximum of 20, the attribute is full.
    if (hero.GetBaseAttribute(eType) + nPlan >= hero.GetAddPointMax(eType)) return true;
    // Second limit, set by quality and measured on the whole first-level value instead of the base
    // points. A table value of 0 or below switches this limit off.
    return quality->m_nSingleProMaxPoint > 0 && nPlan + hero.GetFightLv1(eType) >= quality->m_nSingleProMaxPoint;
}

// Not a pure query: when the attribute is full and is the one being held, it also ends the hold,
// even with bShowMessage false. Refreshes that only ask about the cap can therefore stop a hold.
// Without a hero it answers true.
bool HeroDetailLogic::IsMaxF1(enumFightingLV1 eType, bool bShowMessage) {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    // The null test must stay first, because the right side dereferences the hero.
    const bool bMax = !hero || IsMaxF1Of(*hero, eType, state.GetCurPoint(eType));
    if (bMax && bShowMessage)
        herodetail::DetailTip(LogicCommon::TableFormat(eEnumType_MaxFightLV1Info, herodetail::DetailText(eEnumType_FightLV1Name + eType)));
    if (bMax && eType == m_eCurAttrType) {
        state.m_bIsAddPoint = false;
        state.m_bIsDecPoint = false;
    }
    return bMax;
}

// Plans one more point in HeroData; the hero itself does not change until the server's answer
// reaches AckAddHeroPoint. A click and the start of a hold both come through here. It switches off
// subtracting first, so the two directions do not run together.
void HeroDetailLogic::AddPointByType(enumFightingLV1 eType) {
    HeroData& state = HeroData::GetInstance();
    state.m_bIsDecPoint = false;
    // Tested before the plan grows, so a full attribute gives the tip and leaves the plan as it
    // was. IsMaxF1 ends the hold only for m_eCurAttrType, hence the unconditional clearing of the
    // flag below.
    if (IsMaxF1(eType, true)) {
        state.m_bIsAddPoint = false;
        if (const std::shared_ptr<CHero> hero = state.m_pHero) RefreshAddPoint(*hero);
        return;
    }
    state.AddCurPoint(eType, 1);
    const std::shared_ptr<CHero> hero = state.m_pHero;
    // Looks again after adding, so the tip comes with the point that reaches the base limit and
    // not one press later: base 18, maximum 20 and a plan going from 1 to 2 shows it now. The
    // quality limit is not looked at here; it gives its tip on the next attempt, through IsMaxF1.
    if (hero && hero->GetBaseAttribute(eType) + state.GetCurPoint(eType) >= hero->GetAddPointMax(eType))
        herodetail::DetailTip(LogicCommon::TableFormat(eEnumType_MaxFightLV1Info, herodetail::DetailText(eEnumType_FightLV1Name + eType)));
    if (hero) RefreshAddPoint(*hero);
}

// The counterpart of AddPointByType: takes one point off the plan and redraws the page. Points the
// hero already has are not touched.
void HeroDetailLogic::SubPointByType(enumFightingLV1 eType) {
    HeroData& state = HeroData::GetInstance();
    state.m_bIsAddPoint = false;
    // A true result from AddCurPoint ends the subtract hold.
    if (state.AddCurPoint(eType, -1)) state.m_bIsDecPoint = false;
    if (const std::shared_ptr<CHero> hero = state.m_pHero) RefreshAddPoint(*hero);
}

// A click ends a running add hold and restarts the hold clock before planning its single point.
// AddPointByType clears the subtract flag, so after a click neither direction is still held.
void HeroDetailLogic::ClickAddPoint(enumFightingLV1 eType) {
    HeroData::GetInstance().m_bIsAddPoint = false;
    m_fHoldTime = 0.0f;
    AddPointByType(eType);
}

void HeroDetailLogic::ClickSubPoint(enumFightingLV1 eType) {
    HeroData::GetInstance().m_bIsDecPoint = false;
    m_fHoldTime = 0.0f;
    SubPointByType(eType);
}

// Called with true on press and false on release. The press plans its first point at once; the
// release only drops the flag and the clock, and leaves the plan alone.
void HeroDetailLogic::HoldAddPoint(enumFightingLV1 eType, bool bHold) {
    HeroData& state = HeroData::GetInstance();
    m_fHoldTime = 0.0f;
    // Set before AddPointByType runs, so that a refusal in there can clear it again. Setting it
    // afterwards would bring back a hold that had just been stopped at the cap.
    state.m_bIsAddPoint = bHold;
    if (!bHold) return;
    // Must be set before the point is planned: IsMaxF1 and StopHoldOf compare against it to decide
    // whether the running hold is the one to end.
    m_eCurAttrType = eType;
    AddPointByType(eType);
}

// Mirrors HoldAddPoint, with the same order: flag, then attribute, then the first step, so that
// the refresh can end the hold as soon as the plan for this attribute is empty.
void HeroDetailLogic::HoldSubPoint(enumFightingLV1 eType, bool bHold) {
    HeroData& state = HeroData::GetInstance();
    m_fHoldTime = 0.0f;
    state.m_bIsDecPoint = bHold;
    if (!bHold) return;
    m_eCurAttrType = eType;
    SubPointByType(eType);
}

// ---- the add-point effects

stage::SceneNode* HeroDetailLogic::AddPointEffSprite(enumFightingLV1 eType) const {
    // A linear search of the button table. A type without a button there gives null, which
    // StartPlayAddPointEff handles.
    for (const herodetail::PointButton& p : herodetail::kPointButtons)
        if (p.type == eType) return Widget(std::string(p.effect));
    return nullptr;
}

// Replaces the waiting effects with the given types, in enum order whatever order the caller used,
// and starts the first. An empty list clears the queue but leaves the sprites as they are.
void HeroDetailLogic::QueueAddPointEff(const std::vector<enumFightingLV1>& lstTypes) {
    m_lstAddPointEff.clear();
    std::vector<enumFightingLV1> sorted = lstTypes;
    std::sort(sorted.begin(), sorted.end());
    m_lstAddPointEff.assign(sorted.begin(), sorted.end());
    if (m_lstAddPointEff.empty()) return;
    ClearAddPointEff();
    StartPlayAddPointEff();
}

// Takes one type off the queue and starts its effect; the rest stay queued for later calls. Does
// nothing when the queue is empty.
void HeroDetailLogic::StartPlayAddPointEff() {
    if (m_lstAddPointEff.empty()) return;
    const enumFightingLV1 eType = m_lstAddPointEff.front();
    m_lstAddPointEff.pop_front();
    stage::SceneNode* sprite = AddPointEffSprite(eType);
    if (sprite == nullptr) {
        // With no sprite to play, the entry is marked as having run its full time instead of
        // starting from zero.
        m_fAddPointEffTime = m_fAddPointEffTotalTime;
        return;
    }
    // Switching the sprite off and on restarts its effect controller.
    sprite->SetActive(false);
    sprite->SetActive(true);
    m_fAddPointEffTime = 0.0f;
}

// Hides the effect sprites only; the queue and the effect clock keep their values.
void HeroDetailLogic::ClearAddPointEff() {
    for (const herodetail::PointButton& p : herodetail::kPointButtons) herodetail::ShowDetailNode(Widget(std::string(p.effect)), false);
}

// ---- the attribute points page

bool HeroDetailLogic::CanAdd(enumFightingLV1 eType) {
    HeroData& state = HeroData::GetInstance();
    if (!state.m_pHero || state.GetCurCanAddPoint() < 1) return false;
    // Reached only with a hero and at least one unplanned point left. The cap test brings its side
    // effect along: a hold on this attribute ends if it is full.
    return !IsMaxF1(eType, false);
}

// True when the hero has spent at least one point, because GetAddPoint is what is still free. 7
// free out of 10 gives true and 10 out of 10 gives false, which ResetAllPoint takes as nothing to
// reset.
bool HeroDetailLogic::IsHaveAddPoint() {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    return hero && hero->GetAddPoint() < hero->GetAddPointSum();
}

// Ends the hold in both directions, but only for the attribute being held. The refresh loops call
// it for other rows too, and those must not interrupt the player.
void HeroDetailLogic::StopHoldOf(enumFightingLV1 eType) {
    if (eType != m_eCurAttrType) return;
    HeroData::GetInstance().m_bIsAddPoint = false;
    HeroData::GetInstance().m_bIsDecPoint = false;
}

// Redraws the page after a change to the plan or the hero. The button pass reads the hero from
// HeroData while the other two use the argument, so callers must pass the hero that is shown.
void HeroDetailLogic::RefreshAddPoint(CHero& hero) {
    RefreshAddPointBtnShow();
    RefreshAddPointF1(hero);
    RefreshAddPointF2(hero);
}

void HeroDetailLogic::RefreshAddPointBtnShow() {
    HeroData& state = HeroData::GetInstance();
    if (GetUI() == nullptr) return;
    std::int32_t nSum = 0;
    for (const herodetail::PointButton& p : herodetail::kPointButtons) {
        const bool bMax = IsMaxF1(p.type, false);
        const bool bCan = CanAdd(p.type);
        if (stage::SceneNode* add = Widget("Button_Add_" + std::string(p.suffix))) {
            // At the cap the add button disappears; when only the free points have run out it
            // stays visible but disabled.
            add->SetActive(!bMax);
            herodetail::SetDetailEnabled(add, bCan);
            UICommon::ShowAlert(add, bCan);
        }
        // A hold cannot go on once its attribute is full or no free point is left.
        if (bMax || !bCan) StopHoldOf(p.type);
        const std::int32_t nPlan = state.GetCurPoint(p.type);
        nSum += nPlan;
        herodetail::SetDetailEnabled(Widget("Button_Sub_" + std::string(p.suffix)), nPlan > 0);
        if (nPlan < 1) StopHoldOf(p.type);
    }
    // Enabled under the same condition AddPoint checks before it sends anything: a plan total
    // above zero.
    herodetail::SetDetailEnabled(Widget("Button_Add"), nSum > 0);
    const std::shared_ptr<CHero> hero = state.m_pHero;
    if (HeroDetailUI* ui = GetUI(); ui != nullptr && ui->GetLabel_ResetPointObject() != nullptr) {
        stage::TextLabel* reset = ui->GetLabel_ResetPointObject();
        // The same level bound lets ResetAllPoint skip the price question, so the label and the
        // behaviour must change together.
        const bool bFree = hero && hero->GetLevel() <= kFreeResetLevel;
        reset->Node()->SetActive(bFree);
        if (bFree) reset->SetText(LogicCommon::TableFormat(eEnumType_ResetPointLvInfo, kFreeResetLevel));
    }
}

void HeroDetailLogic::RefreshAddPointF1(CHero& hero) {
    HeroData& state = HeroData::GetInstance();
    HeroDetailUI* ui = GetUI();
    if (ui == nullptr) return;
    const bool bShowPlan = state.IsShowCurAdd();
    for (const herodetail::PointButton& p : herodetail::kPointButtons) {
        const std::int32_t nPlan = state.GetCurPoint(p.type);
        std::string text = stage::IntegerToString(hero.GetFightLv1(p.type));
        // A planned attribute shows its present value and then the plan in colour: 35 with 3
        // planned becomes "35 ", the colour code and "+3[-]", where "[-]" closes the colour.
        if (bShowPlan && nPlan >= 1)
            text = stage::Format("{0} {1}+{2}[-]", text, CColor_Configure::Instance().getColorString(kPlanColour), nPlan);
        if (stage::SceneNode* label = Widget(std::string(p.label)))
            if (auto* l = label->GetComponent<stage::TextLabel>()) l->SetText(text);
        if (IsMaxF1(p.type, false)) {
            herodetail::SetDetailEnabled(Widget("Button_Add_" + std::string(p.suffix)), false);
            StopHoldOf(p.type);
        }
        herodetail::SetDetailEnabled(Widget("Button_Sub_" + std::string(p.suffix)), nPlan > 0);
        if (nPlan < 1) StopHoldOf(p.type);
    }
    // The points left after the plan, not the hero's own count.
    herodetail::SetDetailText(ui->GetLabel_CurPointObject(), stage::IntegerToString(state.GetCurCanAddPoint()));
}

// Shows the second-level attributes and, beside them, what the plan would add. The pills page
// calls this as well, so a change here shows on both pages.
void HeroDetailLogic::RefreshAddPointF2(CHero& hero) {
    HeroData& state = HeroData::GetInstance();
    HeroDetailUI* ui = GetUI();
    if (ui == nullptr) return;
    struct F2Preview {
        std::int32_t attr;
        stage::TextLabel* (HeroDetailUI::*value)() const;
        stage::TextLabel* (HeroDetailUI::*preview)() const;
    };
    using U = HeroDetailUI;
    // Each row ties an attribute number to its value label and its preview label. The number is
    // also the key for the AttrAdd lookup, so the three entries of a row belong together.
    static constexpr std::array<F2Preview, 9> kRows{{
        {1, &U::GetLabel_AddPoint_HPObject, &U::GetLabel_AddHpObject},
        {3, &U::GetLabel_AddPoint_AttackObject, &U::GetLabel_AddAttackObject},
        {4, &U::GetLabel_AddPoint_DefObject, &U::GetLabel_AddDefObject},
        {6, &U::GetLabel_AddPoint_HitObject, &U::GetLabel_AddHitObject},
        {5, &U::GetLabel_AddPoint_DodgeObject, &U::GetLabel_AddDodgeObject},
        {9, &U::GetLabel_AddPoint_DamDeepenObject, &U::GetLabel_AddDamDeepenObject},
        {10, &U::GetLabel_AddPoint_DamCutObject, &U::GetLabel_AddDamCutObject},
        {7, &U::GetLabel_AddPoint_CritObject, &U::GetLabel_AddCritObject},
        {8, &U::GetLabel_AddPoint_CritDefObject, &U::GetLabel_AddCritDefObject},
    }};
    const bool bShowPlan = state.IsShowCurAdd();
    for (const F2Preview& row : kRows) {
        herodetail::SetDetailText((ui->*row.value)(), LogicCommon::GetAbbrNumber(hero.GetAttribute(row.attr)));
        // The AttrAdd row names the one first-level attribute whose planned points feed this
        // value. Without a row the plan counts as 0 and the preview stays empty.
        const AttrAdd* add = HeroXML::Instance().GetAttrAddByFightLV2(row.attr);
        const std::int32_t nPlan = add != nullptr ? state.GetCurPoint(add->nFightingLV1Index) : 0;
        std::string preview;
        if (bShowPlan && nPlan > 0) {
            // The whole part of the float product, as the runtime truncates it.
            const float fAdd = add->fAddValue * static_cast<float>(nPlan);
            // With 2.5 per point and 3 points planned the product is 7.5 and the label shows "+7".
            preview = "+" + stage::IntegerToString(stage::FloatToInt32(fAdd));
        }
        // Written even when empty, so that a preview from an earlier plan disappears.
        herodetail::SetDetailText((ui->*row.preview)(), preview);
    }
}

// Sends the plan to the server and changes neither the hero nor the plan; both wait for
// AckAddHeroPoint.
void HeroDetailLogic::AddPoint() {
    HeroData& state = HeroData::GetInstance();
    // Indexed by the enum value itself, so the types in the loop must stay within 0 to 8. Slots
    // the loop does not reach are sent as 0.
    std::array<std::int32_t, 9> vBaseAttr{};
    std::int32_t nSum = 0;
    for (std::int32_t t = eFightingLV1_ZiZhi; t <= eFightingLV1_DanShi; ++t) {
        vBaseAttr[static_cast<std::size_t>(t)] = state.GetCurPoint(t);
        nSum += vBaseAttr[static_cast<std::size_t>(t)];
    }
    if (nSum <= 0) return;
    m_lstAddPointEff.clear();
    HeroNet::Instance().ReqAddHeroPoint(state.SelOnlyID(), vBaseAttr);
    UIUpdate::Instance().NowUpdateAlert(true);
}

// Applies the points the server accepted. The position in vBaseAttr is the attribute type,
// matching the array AddPoint sends, and nCurPoint is the number of free points left.
void HeroDetailLogic::AckAddHeroPoint(std::int64_t lHeroOnlyID, const std::vector<std::int32_t>& vBaseAttr,
                                      std::int32_t nCurPoint) {
    // The hero the answer names, whichever hero the screen shows now: a
    // player who switched heroes before it came keeps the new hero's plan.
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(lHeroOnlyID, false);
    if (!hero) {
        DebugCustom::LogWarning("AckAddHeroPoint: no hero " + std::to_string(lHeroOnlyID) + " in the roster");
        return;
    }
    // Decides how much of the screen may change: the plan, the effects and the labels are touched
    // only if the answer is for the shown hero.
    const bool bShown = HeroData::GetInstance().m_pHero == hero;
    if (bShown) m_lstAddPointEff.clear();
    for (std::size_t t = 0; t < vBaseAttr.size(); ++t) {
        if (vBaseAttr[t] <= 0) continue;
        AddPropertyByFightLV1(*hero, static_cast<enumFightingLV1>(t), vBaseAttr[t], bShown);
        if (bShown) m_lstAddPointEff.push_back(static_cast<enumFightingLV1>(t));
    }
    // Has to follow the loop, because AddPropertyByFightLV1 checks each amount against the old
    // free count. With 5 free points spent as 3 and 2 the answer carries 0; storing that first
    // would make both additions fail.
    hero->SetAddPoint(nCurPoint);
    if (!bShown) {
        UIUpdate::Instance().NeedUpdateUI(true);
        return;
    }
    if (!m_lstAddPointEff.empty()) {
        ClearAddPointEff();
        StartPlayAddPointEff();
    }
    // Comes after the new free count is stored, so the redraw inside it shows the final numbers.
    ResetAddPoint();
    UIUpdate::Instance().NeedUpdateUI(true);
}

void HeroDetailLogic::AddPropertyByFightLV1(CHero& hero, enumFightingLV1 eType, std::int32_t nAddPoint, bool bShown) {
    HeroData& state = HeroData::GetInstance();
    // The plan entry goes first, whatever the checks below decide; otherwise the refresh would
    // show the same points both in the value and as a plan.
    if (bShown) state.RemoveCurPoint(eType);
    // Plan 0 asks whether the attribute is full as it stands now.
    if (IsMaxF1Of(hero, eType, 0)) return;
    if (hero.GetAddPoint() < 1) {
        UIUpdate::Instance().NowUpdateAlert(true);
        return;
    }
    // An amount above the free points is dropped whole, not cut down to fit.
    if (hero.GetAddPoint() < nAddPoint) return;
    hero.SetBaseAttribute(eType, hero.GetBaseAttribute(eType) + nAddPoint);
    // Runs between the new base value and the refresh, so the labels are read after the update.
    hero.Update();
    if (bShown) RefreshAddPoint(hero);
}

// Discards only the local plan and sends nothing; giving back points already spent is the work of
// ResetAllPoint.
void HeroDetailLogic::ResetAddPoint() {
    HeroData& state = HeroData::GetInstance();
    state.ResetAddPoint();
    if (const std::shared_ptr<CHero> hero = state.m_pHero) RefreshAddPoint(*hero);
}

void HeroDetailLogic::ResetAllPoint() {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    if (!hero) return;
    if (!IsHaveAddPoint()) {
        herodetail::DetailTip(herodetail::DetailText(eEnumType_NoNeedResetAllPoint));
        return;
    }
    // Low-level heroes reset without a question or a price. The bound is inclusive.
    if (hero->GetLevel() <= kFreeResetLevel) {
        HeroNet::Instance().ReqResetHeroPoint(hero->OnlyID());
        return;
    }
    // The callback holds a plain pointer to this screen, so the screen has to outlive the open
    // box.
    if (MessageBoxLogic* box = MessageBoxLogic::GetInstance())
        box->Show(herodetail::DetailText(eEnumType_WarmAlarm),
                  LogicCommon::TableFormat(eEnumType_ResetAllPoint, CommonXML::Instance().m_nResetPointNeedSliver),
                  [this](bool bYes) { ReturnResetAllPointCallBack(bYes); }, eTypeYesNo);
}

void HeroDetailLogic::ReturnResetAllPointCallBack(bool bPressYes) {
    HeroData& state = HeroData::GetInstance();
    if (!bPressYes) return;
    // Hero, cost and silver are read again here, since they may have changed while the box was
    // open. The reset goes to the hero shown at the moment of the answer.
    const std::shared_ptr<CHero> hero = state.m_pHero;
    if (!hero) return;
    const std::int32_t nCost = CommonXML::Instance().m_nResetPointNeedSliver;
    const CMainRole* role = herodetail::DetailRole();
    const std::int32_t nSliver = role != nullptr ? role->GetSliver() : 0;
    if (hero->GetLevel() > kFreeResetLevel && nSliver < nCost) {
        // The tip names the missing amount: a cost of 5000 with 3200 in hand shows 1800. Widening
        // before the subtraction keeps it out of 32-bit overflow.
        herodetail::DetailTip(herodetail::DetailText(eEnumType_notsliver) + stage::IntegerToString(std::int64_t{nCost} - nSliver));
        return;
    }
    HeroNet::Instance().ReqResetHeroPoint(hero->OnlyID());
}
