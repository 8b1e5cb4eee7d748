/*
 * Drives the screen that raises the selected hero's eFightingLV1_WuXin attribute one point at a
 * time. That raw value is the key of the table rows, which give the material cost, skill count and
 * quality for both the current and the next column. Refresh fills the two columns when the screen
 * is shown and on the registered redraw call, reading the hero from HeroData each time rather than
 * keeping one. OpeHeroWuXing checks the cost and sends the request; the attribute itself is not
 * changed here.
 */
#include "Tervalo/Heroes/HeroWuXingLogic.h"

#include "Fight/enumFightingLV1.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroHeadCtrl.h"
#include "Tervalo/Heroes/HeroWuXingNet.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CHero_WuXingTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "Utilites/Config/GlobleConfig.h"

// The screen's helpers (a named namespace: the folder compiles in batches).
namespace wuxingscreen {

std::shared_ptr<const CHero_WuXingPair> Row(std::int32_t nValue) {
    const std::shared_ptr<CHero_WuXingTable>& table = CHero_WuXingTable::Instance();
    return table ? table->GetHero_WuXingPair(nValue) : nullptr;
}

std::int32_t MaxValue() {
    const std::shared_ptr<CHero_WuXingTable>& table = CHero_WuXingTable::Instance();
    return table ? table->m_nMaxWuXingValue : 1;
}

// The raw value at which a quality starts. The slider takes the starts of two neighbouring
// qualities as its ends.
std::int32_t MinValue(std::int32_t nQuality) {
    const std::shared_ptr<CHero_WuXingTable>& table = CHero_WuXingTable::Instance();
    return table ? table->GetMinWuXingValueByQuality(nQuality) : 0;
}

// A missing role or bag counts as holding none, so the request is refused as short of material.
std::int32_t Held(std::int32_t nItemID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    CPack* bag = role ? role->GetBag() : nullptr;
    return bag ? bag->GetItemCount(nItemID) : 0;
}

void ShowHead(stage::SceneNode* obj, std::int32_t nHeroID, std::int32_t nQuality) {
    if (obj == nullptr) return;
    HeroHeadCtrl* head = obj->GetComponent<HeroHeadCtrl>();
    if (head == nullptr) head = obj->AddComponent<HeroHeadCtrl>();
    head->InitHeroHead(nHeroID, nQuality);
}

std::shared_ptr<CHero> SelectedHero() {
    HeroData& data = HeroData::GetInstance();
    return data.m_pHero;
}

}  // namespace wuxingscreen


// The cast comes before the division, so the fraction isn't lost to integer arithmetic.
float HeroWuXingLogic::ShowValue(std::int32_t nRaw) {
    return static_cast<float>(nRaw) / GlobleConfig::RatePer_100();
}

// Each 0.1 above 1 is worth 1.25 per cent, and the sign is flipped before formatting: w 1.2 gives
// 2.5 and passes -2.5, while w 1 gives 0. With bRound, 1.3875 (w 1.111) becomes 1.39.
std::string HeroWuXingLogic::SkillExpText(float w, bool bRound) {
    float x = (w - 1.0f) * 0.125f * 100.0f;
    if (bRound) x = static_cast<float>(stage::Round(static_cast<double>(x), 2));
    return LogicCommon::GET_SHOW_FLOATPER(-x);
}

void HeroWuXingLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // The callback captures nothing and gets the screen as its argument; the cast ignores a logic
    // of another type. It is registered before the root check, which is harmless because Refresh
    // returns when there is no UI.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<HeroWuXingLogic*>(logic)) screen->Refresh();
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_HeroWuXingUI = stage::ComponentRef<HeroWuXingUI>(HeroWuXingUI::Attach(*root));
    HeroWuXingUI* ui = GetUI();
    if (ui == nullptr) return;
    RegisterButtons({
        {NodeOf(ui->GetButton_PeiYangObject()), [this](stage::SceneNode*) { OpeHeroWuXing(); }},
        {NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode*) { PlayAnim(false); }},
    });
    for (stage::SceneNode* head : {ui->GetCurHeroHeadObject(), ui->GetNextHeroHeadObject()}) {
        if (head != nullptr && head->GetComponent<HeroHeadCtrl>() == nullptr) head->AddComponent<HeroHeadCtrl>();
    }
}

void HeroWuXingLogic::SetVisible(bool bShow) {
    // The base shows the screen first, then the values are filled in, so the opening animation
    // already plays with the current hero's data.
    Logic::SetVisible(bShow);
    if (!bShow) return;
    Refresh();
    PlayAnim(true);
}

void HeroWuXingLogic::PlayAnim(bool bForward) {
    // While the request lock is held, neither direction plays: the close button does nothing, and
    // a screen shown meanwhile appears without its animation.
    if (LogicCommonNet::IsLock()) return;
    HeroWuXingUI* ui = GetUI();
    stage::SceneNode* root = ui ? ui->GetHeroWuXingObject() : nullptr;
    if (root == nullptr) return;
    auto* trigger = root->GetComponent<stage::PlayAnimationTrigger>();
    auto* animation = root->GetComponent<stage::WidgetAnimation>();
    // Closing normally waits for the animation's end. Without the components that end never comes,
    // so the screen is hidden at once; opening needs nothing more.
    if (trigger == nullptr || animation == nullptr) {
        if (!bForward) SetVisible(false);
        return;
    }
    // The same fallback when the animation doesn't start.
    if (!trigger->Play(bForward)) {
        if (!bForward) SetVisible(false);
        return;
    }
    // The end of the backward animation hides the screen.
    if (!bForward) {
        trigger->onFinished.Add(
            [this] {
                // Something else may have hidden the screen while the animation ran; the test
                // avoids hiding it twice.
                if (IsShow()) SetVisible(false);
            },
            true);
    }
}

void HeroWuXingLogic::Refresh() {
    const std::shared_ptr<CHero> hero = wuxingscreen::SelectedHero();
    if (!hero || GetUI() == nullptr) return;
    RefreshCurHeroWuXing(*hero);
    RefreshNextHeroWuXIng(*hero);
}

// Expects the UI to exist; Refresh checks that before calling either column.
void HeroWuXingLogic::RefreshCurHeroWuXing(const CHero& hero) {
    HeroWuXingUI* ui = GetUI();
    const std::int32_t W = hero.GetBaseAttribute(eFightingLV1_WuXin);
    const std::int32_t M = wuxingscreen::MaxValue();
    const std::int32_t Q = hero.GetQuality();
    const std::shared_ptr<const CHero_WuXingPair> R = wuxingscreen::Row(W);
    wuxingscreen::ShowHead(ui->GetCurHeroHeadObject(), hero.ID(), Q);
    herocell::SetText(ui->GetLabel_CurSkillCntMaxObject(), R ? std::to_string(R->m_nSkillCntMax) : "0");
    herocell::SetText(ui->GetLabel_CurWuXingValueObject(), stage::FloatToString(ShowValue(W)));
    herocell::SetText(ui->GetLabel_SkillExpObject(), SkillExpText(ShowValue(W), true));
    // The slider runs from the start of this quality to the start of the next. With lo 100, hi 120
    // and W 105 it stands at 5/20, or 0.25. At the table's maximum it is simply full and no
    // division takes place.
    const std::int32_t lo = wuxingscreen::MinValue(Q);
    const std::int32_t hi = wuxingscreen::MinValue(Q + 1);
    const bool bBelowMax = W < M;
    if (stage::ValueSlider* slider = ui->GetSlider_PeiYangObject()) {
        // A quality without rows gives hi 0; the division is the screen's own.
        slider->SetValue(bBelowMax ? static_cast<float>(W - lo) / static_cast<float>(hi - lo) : 1.0f);
    }
    herocell::SetText(ui->GetLabel_PeiYangValueObject(),
            bBelowMax ? stage::Format("{0}/{1}", stage::FloatToString(ShowValue(W)), stage::FloatToString(ShowValue(hi)))
                      : LogicCommon::TableString(eEnumType_MaxWuXingDesc));
    // Only the held count is coloured, because the [-] closes the colour before the slash. Without
    // a row the label keeps its previous text.
    if (R) {
        const std::int32_t held = wuxingscreen::Held(R->m_nMaterialID);
        const std::string colour =
            CColor_Configure::Instance().getColorString(held >= R->m_nMaterialCnt ? CC_Meet_Color : CC_NotMeet_Color);
        herocell::SetText(ui->GetLabel_NeedMaterialObject(), stage::Format("{0}{1}[-]/{2}", colour, held, R->m_nMaterialCnt));
    }
    // Depends on the maximum alone, not on the material: a click with too little material is still
    // possible and brings up the tip in OpeHeroWuXing.
    if (stage::PushButton* button = ui->GetButton_PeiYangObject()) button->SetEnabledState(bBelowMax);
}

void HeroWuXingLogic::RefreshNextHeroWuXIng(const CHero& hero) {
    HeroWuXingUI* ui = GetUI();
    const std::int32_t W = hero.GetBaseAttribute(eFightingLV1_WuXin);
    const std::int32_t M = wuxingscreen::MaxValue();
    const std::shared_ptr<const CHero_WuXingPair> R = wuxingscreen::Row(W);
    // The row's own quality is preferred to the hero's, which serves only when the row is missing.
    std::int32_t q = R ? R->m_nQualityMax : hero.GetQuality();
    std::shared_ptr<const CHero_WuXingPair> N = R;
    const bool bBelowMax = W < M;
    if (bBelowMax) {
        N = wuxingscreen::Row(W + 1);
        // Below the maximum, the preview head is always at least one quality up. With q 3, a next
        // row of 5 gives 5, while a next row of 3, or none, gives 4. At the maximum, N and q stay
        // those of the current row.
        q = N && N->m_nQualityMax > q ? N->m_nQualityMax : q + 1;
    }
    wuxingscreen::ShowHead(ui->GetNextHeroHeadObject(), hero.ID(), q);
    herocell::SetText(ui->GetLabel_NextSkillCntMaxObject(), N ? std::to_string(N->m_nSkillCntMax) : "0");
    const float next = ShowValue(bBelowMax ? W + 1 : W);
    herocell::SetText(ui->GetLabel_NextWuXingValueObject(), stage::FloatToString(next));
    herocell::SetText(ui->GetLabel_NextSkillExpObject(), SkillExpText(next, bBelowMax));
}

void HeroWuXingLogic::OpeHeroWuXing() {
    const std::shared_ptr<CHero> hero = wuxingscreen::SelectedHero();
    if (!hero) return;
    const std::int32_t W = hero->GetBaseAttribute(eFightingLV1_WuXin);
    const std::shared_ptr<const CHero_WuXingPair> R = wuxingscreen::Row(W);
    if (!R) return;
    const std::int32_t held = wuxingscreen::Held(R->m_nMaterialID);
    // The tip names the shortfall, not the full cost: needing 5 and holding 3 reports 2. The
    // return stands outside the item check, so the request is held back even when the item has no
    // row to name it.
    if (held < R->m_nMaterialCnt) {
        const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
        const auto item = items ? items->GetItemPair(R->m_nMaterialID) : nullptr;
        if (item) {
            const std::string text =
                LogicCommon::TableFormat(eEnumType_NoPackItem, item->m_strName, R->m_nMaterialCnt - held);
            if (!text.empty()) LogicCommon::ShowTips(text);
        }
        return;
    }
    // Tests the maximum again independently of the button's state; at the maximum nothing is sent.
    if (W + 1 <= wuxingscreen::MaxValue()) HeroWuXingNet::Instance().ReqOpeHeroWuXing(hero->OnlyID());
}

void HeroWuXingLogic::RefreshBtn(bool bIsLock) {
    HeroWuXingUI* ui = GetUI();
    // Tolerates a call before the UI is attached, when there is no button to set.
    if (stage::PushButton* button = ui ? ui->GetButton_PeiYangObject() : nullptr) button->SetEnabledState(!bIsLock);
}
