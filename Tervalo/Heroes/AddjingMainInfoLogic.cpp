/*
 * Builds the two text columns of the meridian bonus screen from the hero that HeroData holds at
 * that moment. Showing the screen or a call of its UIUpdate redraw row leads to Refresh, which
 * fills each column by reading the hero's attribute map in a fixed attribute order. The hero is
 * fetched anew each time, so no copy is held between redraws, and the screen hides itself when
 * there is none.
 */
#include "Tervalo/Heroes/AddjingMainInfoLogic.h"

#include <array>
#include <memory>

#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/UIUpdate.h"

namespace {

// The attributes of each column; a line's text is string id = attribute
// plus the column's offset.
constexpr std::array<std::int32_t, 5> kSummaryLv1Attrs{3, 4, 5, 6, 7};
// Attribute 3 of the first column takes string 3 + 166 = 169, and attribute 14 of the second takes
// 14 + 14 = 28.
constexpr std::int32_t kSummaryLv1Text = 166;
constexpr std::array<std::int32_t, 10> kSummaryLv2Attrs{1, 3, 4, 5, 6, 7, 8, 9, 10, 14};
constexpr std::int32_t kSummaryLv2Text = 14;

template <std::size_t N>
std::string SummaryColumn(const CHero::AttrMap& values, const std::array<std::int32_t, N>& attrs, std::int32_t nOffset) {
    std::string text;
    for (const std::int32_t attr : attrs) {
        // An attribute missing from the map keeps this 0, so its line still appears, as "+0".
        std::int32_t value = 0;
        values.TryGetValue(attr, value);
        text += LogicCommon::TableString(attr + nOffset) + " +" + std::to_string(value) + "\n";
    }
    return text;
}

}  // namespace

void AddjingMainInfoLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // The callback captures nothing and works on the screen it is handed; the cast skips a null or
    // a screen of another type.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<AddjingMainInfoLogic*>(logic)) screen->Refresh();
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_AddjingMainInfoUI = stage::ComponentRef<AddjingMainInfoUI>(AddjingMainInfoUI::Attach(*root));
    if (AddjingMainInfoUI* ui = GetUI())
        RegisterButtons({{stage::NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode*) { SetVisible(false); }}});
}

void AddjingMainInfoLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (bVisable) Refresh();
}

void AddjingMainInfoLogic::Refresh() {
    RefreshLv1();
    RefreshLv2();
}

void AddjingMainInfoLogic::RefreshLv1() {
    const std::shared_ptr<CHero> hero = HeroData::GetInstance().m_pHero;
    if (!hero) {
        // Hiding from inside a refresh cannot loop, because SetVisible calls Refresh only when it
        // shows the screen.
        if (IsShow()) SetVisible(false);
        return;
    }
    stage::TextLabel* label = GetUI() != nullptr ? GetUI()->GetLabel_AddJingMaiInfoObject() : nullptr;
    if (label != nullptr) label->SetText(SummaryColumn(hero->GetAddJingMaiLv1(), kSummaryLv1Attrs, kSummaryLv1Text));
}

void AddjingMainInfoLogic::RefreshLv2() {
    const std::shared_ptr<CHero> hero = HeroData::GetInstance().m_pHero;
    if (!hero) {
        if (IsShow()) SetVisible(false);
        return;
    }
    stage::TextLabel* label = GetUI() != nullptr ? GetUI()->GetLabel_AddJingMaiInfo1Object() : nullptr;
    if (label != nullptr) label->SetText(SummaryColumn(hero->GetAddJingMaiPro(), kSummaryLv2Attrs, kSummaryLv2Text));
}
