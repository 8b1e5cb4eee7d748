// The forging screen's intensify tab: the selected piece's current and next
// intensify level with its properties, the needed item and money, and the
// press that checks the forge cap, the caps of the piece's quality, the
// needed item and the money before the intensify request goes out.

#include <memory>
#include <string>

#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Items/EquipLogic.h"
#include "Tervalo/Items/ItemInfoNet.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Items/ItemInfoTipsParts.h"
#include "Tervalo/Items/ItemTipsText.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CIntensifyTable.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// Draws the intensify page for one piece and asks the server to raise that piece by one level. The
// redraw makes its item the screen's selection and the press works from that selection, so a press
// with nothing selected ends at once. Both take the cost from the table row of the level after the
// current one and both hold the level against the same cap. The press changes neither money nor
// items itself; it only sends the request once its checks pass.
std::shared_ptr<const CIntensifyPair> ForgeIntensifyRow(std::int32_t nLevel) {
    const auto& table = CIntensifyTable::Instance();
    return table ? table->GetIntensifyPair(nLevel) : nullptr;
}

// "{0}{1}/{2}": the colour of short (16) or enough (20), what is held, what is needed.
std::string ForgeHeldNeed(bool bEnough, const std::string& held, const std::string& need) {
    // The colour stands in front, so it covers both numbers. With 3 held and 5 needed the text is
    // the short colour followed by "3/5".
    return stage::Format("{0}{1}/{2}", itemtipsparts::Colour(bEnough ? CC_CHATCHN_HYPER_QUALITY_2 : CC_NotMeet_Color),
                         held, need);
}

std::string ForgeLevelText(std::int32_t nLevel) {
    return stage::Format("{0} +{1}", LogicCommon::TableString(eEnumType_IntensifyOP), nLevel);
}

}  // namespace

void EquipLogic::RefeashQiangHua(std::shared_ptr<CCharItem> pItem) {
    using itemtipsparts::SetText;
    using uicommoncell::SetShown;
    EquipUI* ui = GetEquipUI();
    // A missing screen is passed on as a null cell and comes back as null, so ui can be used
    // without a check from here on.
    if (ShowDetailItem(std::move(pItem), ui ? NodeOf(ui->GetItemEquipInfoObject()) : nullptr) == nullptr) return;
    // pItem has been moved away, so the piece is read back from the selection. It may be null,
    // which blanks the texts below.
    const CCharItem* item = m_pSelItem.get();

    // The cap of the piece's quality, as the request checks it.
    const std::int32_t q = item ? item->m_nQiangHuaLevel : 0;
    const std::int32_t C = item ? ItemInfoTipsLogic::IntensifyCap(*item) : 0;
    const auto row = item ? uicommoncell::ItemRow(item->m_nItemID) : nullptr;
    // With a cap of 10, level 9 shows +9 beside +10, while level 10 shows the maximum text on both
    // sides.
    const bool bMax = row && row->IsEquip() && q >= C;
    const std::string maxText = LogicCommon::TableString(eEnumType_MaxIntensifyLevel);

    SetText(ui->GetItem_IntensifyLevelObject(), bMax ? maxText : item ? ForgeLevelText(q) : "");
    SetText(ui->GetItem_IntensifyDecObject(), GetItemProText(item, false, false, false));
    SetText(ui->GetLabel_EquipIntensifyDetailInfoLevelObject(), bMax ? maxText : item ? ForgeLevelText(q + 1) : "");
    // At the cap the next flag is off, so this side repeats the current properties instead of
    // promising a level that cannot be reached.
    SetText(ui->GetLabel_EquipIntensifyDetailInfoObject(), GetItemProText(item, !bMax, false, false));
    SetShown(NodeOf(ui->GetSprite_NextBgObject()), !bMax);

    // There are two separate ends: no row for the next level, or a row that exists although the
    // quality cap is reached. The first puts the maximum text in the money label, the second puts
    // "0" there.
    const auto next = item ? ForgeIntensifyRow(q + 1) : nullptr;
    const auto needRow = next ? uicommoncell::ItemRow(next->m_nNeedItem) : nullptr;
    stage::TextLabel* money = ui->GetItem_IntensifyNeedItemDecObject();
    if (next) {
        const std::shared_ptr<CMainRole> role = itemtipsparts::Role();
        const std::int32_t nMoney = role ? role->GetMoney() : 0;
        SetShown(NodeOf(money), true);
        SetText(money, q < C ? ForgeHeldNeed(nMoney >= next->m_nNeedMoney, LogicCommon::GetAbbrNumber(nMoney),
                                             LogicCommon::GetAbbrNumber(next->m_nNeedMoney))
                             : "0");
    } else {
        SetText(money, maxText);
    }
    stage::TextLabel* needItem = ui->GetLabel_EquipDetailInfoObject();
    if (!needRow) {
        SetText(needItem, "");
    } else if (q < C) {
        const std::int32_t nHeld = itemtipsparts::BagCount(static_cast<std::uint16_t>(next->m_nNeedItem));
        SetText(needItem, ForgeHeldNeed(nHeld >= next->m_nNeedItemCnt, std::to_string(nHeld),
                                        std::to_string(next->m_nNeedItemCnt)));
    } else {
        SetText(needItem, maxText);
    }
}

void EquipLogic::ReqIntensifyEquip() {
    // The local handle keeps the piece alive through the tips and the request, even if the
    // selection changes meanwhile.
    const std::shared_ptr<CCharItem> item = m_pSelItem;
    if (!item || !GetToolPair()) return;
    if (!ToolAllows(item->m_nLevel, eCap_Intensify)) {
        itemtipstext::Tip(eEnumType_DuanZaoLvInfo1);
        return;
    }
    // This runs as soon as the tool check passes, so a press refused further down for level, item
    // or money has already reached it.
    GameQuestMgr::GetInstance().CheckQuest(eRequirement_Type::eType_Intensify, 0, 1, false, false, 0);
    const std::int32_t q = item->m_nQiangHuaLevel;
    const auto next = ForgeIntensifyRow(q + 1);
    if (!next || q >= ItemInfoTipsLogic::IntensifyCap(*item)) {
        itemtipstext::Tip(eEnumType_MaxIntensifyLevel);
        return;
    }
    const std::int32_t nNeedItem = static_cast<std::uint16_t>(next->m_nNeedItem);
    const std::int32_t nHeld = itemtipsparts::BagCount(nNeedItem);
    // A shortfall refuses the press even when the item has no table row to name it. With 5 needed
    // and 3 held the tip says 2.
    if (nHeld < next->m_nNeedItemCnt) {
        if (const auto row = uicommoncell::ItemRow(nNeedItem))
            itemtipstext::Tip(eEnumType_NoPackItem, row->GetItemName(),
                              std::to_string(std::int64_t{next->m_nNeedItemCnt} - nHeld));
        return;
    }
    const std::shared_ptr<CMainRole> role = itemtipsparts::Role();
    const std::int32_t nMoney = role ? role->GetMoney() : 0;
    // Without a role the money counts as 0. With a price of 1000 and 400 held the tip ends in
    // "X600".
    if (nMoney < next->m_nNeedMoney) {
        LogicCommon::ShowTips(stage::Format("{0}X{1}", LogicCommon::TableString(eEnumType_notmoney),
                                                   next->m_nNeedMoney - nMoney));
        return;
    }
    ItemInfoNet::ReqIntrensifyItem(GetHeroIDByEquip(item->nOnlyInt), item->nOnlyInt);
}
