// The pills page.

#include "Tervalo/Heroes/HeroDetailLogic.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailLogicParts.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/UI/UICommon.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CQualityPair.h"
#include "TervaloUtil/Tables/CQualityTable.h"

namespace {

// A bar's share: count over limit in single precision, 0 when the limit is
// below 1.
float BarShare(std::int64_t nCount, std::int64_t nLimit) {
    // 3 of 12 gives 0.25. The limit test also prevents a division by zero, since DanYaoLimit
    // returns 0 without a hero or a quality table. The share is not capped: 15 of 12 gives 1.25.
    return nLimit < 1 ? 0.0f : static_cast<float>(nCount) / static_cast<float>(nLimit);
}

}  // namespace

// ---- the pills page

void HeroDetailLogic::RefreshDanYao(CHero& hero) {
    // The pill list must be rebuilt first, because RefreshDanYaoBtnShow picks each row's pill from
    // it.
    HeroData::GetInstance().UpdateDanYaoProList();
    RefreshDanYaoBtnShow();
    RefreshDanYaoF1(hero);
    RefreshAddPointF2(hero);
}

// The number of pills of one kind a hero may use, taken from its quality. The fallback of 0 hides
// the use buttons, as no count is below it, and leaves the bars empty.
std::int32_t HeroDetailLogic::DanYaoLimit(const CHero* hero) {
    const auto& qualities = CQualityTable::Instance();
    return hero != nullptr && qualities ? qualities->GetMaxCount(hero->GetQuality()) : 0;
}

// Shows a row's use button, with its alert mark, only while there is a pill to use and room to use
// it.
void HeroDetailLogic::RefreshDanYaoBtnShow() {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    const std::int32_t nMax = DanYaoLimit(hero.get());
    const auto& items = CItemTable::Instance();
    for (const herodetail::PillRow& p : herodetail::kPillRows) {
        stage::SceneNode* button = Widget(std::string(p.button));
        if (button == nullptr) continue;
        const std::shared_ptr<CCharItem> pill = state.GetDanYaoProItem(p.type);
        // Stays null when there is no pill, no positive item id or no item table, and a null row
        // hides the button.
        const auto row = pill && pill->m_nItemID >= 1 && items ? items->GetItemPair(pill->m_nItemID) : nullptr;
        // The limit itself is already too many: with a limit of 10 the button shows at 9 used and
        // is gone at 10.
        const bool bShow = row && hero && hero->GetDanYaoUseCount(*row) < nMax;
        button->SetActive(bShow);
        UICommon::ShowAlert(button, bShow);
    }
}

// Fills value, count and bar for each pill row. Every widget is looked up by itself, so one absent
// from the layout does not stop the others.
void HeroDetailLogic::RefreshDanYaoF1(CHero& hero) {
    const std::int32_t nMax = DanYaoLimit(&hero);
    for (const herodetail::PillRow& p : herodetail::kPillRows) {
        if (stage::SceneNode* value = Widget(std::string(p.value)))
            if (auto* label = value->GetComponent<stage::TextLabel>())
                label->SetText(stage::IntegerToString(hero.GetFightLv1(p.type)));
        const std::int64_t nCount = hero.GetDanYaoUseCountByType(p.type);
        if (stage::SceneNode* count = Widget(std::string(p.count)))
            if (auto* label = count->GetComponent<stage::TextLabel>())
                label->SetText(stage::Format("({0}/{1})", nCount, nMax));
        if (stage::SceneNode* bar = Widget(std::string(p.bar)))
            if (auto* slider = bar->GetComponent<stage::ValueSlider>()) slider->SetValue(BarShare(nCount, nMax));
    }
}

// Only gathers the hero, the pill and its table row and hands them to the item tips. Any of them
// may be null, and the use limit is not tested here.
void HeroDetailLogic::TryUseDanYao(std::int32_t lvPro1) {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    const std::shared_ptr<CCharItem> pill = state.GetDanYaoProItem(lvPro1);
    const auto& items = CItemTable::Instance();
    const auto row = pill && pill->m_nItemID > 0 && items ? items->GetItemPair(pill->m_nItemID) : nullptr;
    // The local row keeps the table entry alive while the call works with the raw pointer.
    if (ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance()) tips->TryUseDanYaoPro(hero, pill, row.get());
}
