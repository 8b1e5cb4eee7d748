/*
 * Fills one task cell from a task record and its task-pool row. UpdateItemInfo drives the rest: it
 * looks up the row, lays out the item rewards and then the stamina reward, works out whether the
 * task is done and rewarded, and sets the button, texts and marks from these two results. Item ids
 * are kept as the names of the reward nodes and counts in m_dicRewardItem, so that a click on a
 * reward can be turned back into an item and its count. Bind has to find the children before they
 * are used, so the public methods that need them call it themselves.
 */
#include "Tervalo/Quests/TaskItemCtrl.h"

#include <memory>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/CTaskInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Quests/GameTaskMgr.h"
#include "Tervalo/Quests/TaskPoolData.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CTaskPoolExTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

std::shared_ptr<const CItemPair> TaskRewardItemRow(std::int32_t nItemID) {
    const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
    return items ? items->GetItemPair(nItemID) : nullptr;
}

// The map record comes back as a plain pointer while the role's shared pointer ends with this
// call, so use it at once and do not keep it.
CMapInfo* TaskMapInfo(std::int32_t nMapID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetMapInfoByID(nMapID) : nullptr;
}

std::string TaskMapName(std::int32_t nMapID) {
    const std::shared_ptr<CWorldMapCfgTable>& maps = CWorldMapCfgTable::Instance();
    const std::shared_ptr<const CWorldMapCfgPair> row = maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
    return row ? row->strMapName() : std::string();
}

// The task-pool rows have no text number of their own: a description that
// does not format is logged under the row's id.
std::string TaskRowText(const CTaskPoolExPair& row, const std::string& strArg) {
    return TableText::Format(row.m_nID, row.m_strdesc, strArg);
}

}  // namespace

void TaskItemCtrl::Bind() {
    // Without a node the flag stays false, so a later call tries again. A pointer can still be
    // null after binding, which is why its users test it.
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    using uicommoncell::Child;
    using uicommoncell::WidgetOf;
    stage::SceneNode& node = *Node();
    m_Label_Count = WidgetOf<stage::TextLabel>(Child(node, "Label_Count"));
    m_Label_Name = WidgetOf<stage::TextLabel>(Child(node, "Label_Name"));
    m_Label_TaskType = WidgetOf<stage::TextLabel>(Child(node, "Label_TaskType"));
    m_Button_Reward = WidgetOf<stage::PushButton>(Child(node, "Button_Reward"));
    m_Sprite_NoComplete = Child(node, "Sprite_NoComplete");
    m_Sprite_FinishBg = Child(node, "Sprite_FinishBg");
    m_Item_Bg = WidgetOf<stage::ImageSprite>(Child(node, "Item_Bg"));
    // These names hold only until the first fill: FillRewards and FillStamina rename the cells to
    // item ids, so a later lookup by these names would miss them.
    m_RewardItem[0] = Child(node, "RewardItem1");
    m_RewardItem[1] = Child(node, "RewardItem2");
    m_RewardItem[2] = Child(node, "RewardItem3");
}

void TaskItemCtrl::SetShown(stage::SceneNode* node, bool bShow) {
    if (node != nullptr) node->SetActive(bShow);
}

std::int32_t TaskItemCtrl::Percent(std::int32_t nCounter, std::int32_t nNeed) {
    // A need of 0 leaves here and never reaches the division. There is no upper limit: 15 of 10
    // gives 150.
    if (nCounter < 0 || nNeed < 1) return 0;
    // Single precision in the written order: the division, then the product.
    const float ratio = static_cast<float>(nCounter) / static_cast<float>(nNeed);
    // For 3 of 8 the ratio is 0.375 and the product 37.5, which is returned as 37.
    const float percent = ratio * 100.0f;
    return stage::FloatToInt32(percent);
}

void TaskItemCtrl::ShowReward(std::int32_t nCount) {
    Bind();
    // A count of 2 shows cells 0 and 1 and hides cell 2; 0 hides all three, and a count above 3
    // shows all three.
    for (std::int32_t i = 0; i < 3; ++i) SetShown(m_RewardItem[i], nCount > i);
}

stage::SceneNode* TaskItemCtrl::GetRewardObj(std::int32_t nIndex) {
    Bind();
    return nIndex >= 0 && nIndex < 3 ? m_RewardItem[nIndex] : nullptr;
}

std::int32_t TaskItemCtrl::GetRewardCount(std::int32_t nItemID) const {
    const std::int32_t* count = m_dicRewardItem.Find(nItemID);
    return count ? *count : 0;
}

stage::SceneNode* TaskItemCtrl::GetButton_RewardObj() {
    Bind();
    return m_Button_Reward != nullptr ? m_Button_Reward->Node() : nullptr;
}

// Takes the item pairs in their stored order, one cell each. The result is the index of the next
// free cell for FillStamina: two pairs give 2, while four pairs give 3, meaning no cell is left.
std::int32_t TaskItemCtrl::FillRewards(const CTaskPoolExPair& row) {
    ShowReward(row.m_dicReward.Count());
    std::int32_t used = 0;
    for (const auto& [nItemID, nCount] : row.m_dicReward) {
        if (used >= 3) break;
        // The place is used up before any test, so a missing node or an unknown item does not
        // shift the pairs after it.
        stage::SceneNode* cell = m_RewardItem[used++];
        m_dicRewardItem.Set(nItemID, nCount);
        if (cell == nullptr) continue;
        const std::shared_ptr<const CItemPair> item = TaskRewardItemRow(nItemID);
        // ShowReward has already switched this cell on by count alone, so an item without a table
        // row must hide it again.
        if (!item) {
            cell->SetActive(false);
            continue;
        }
        cell->SetActive(true);
        UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(nItemID), item->GetFirstQuality(), nCount,
                                  false, false, false, true, false, false, false, false);
        // RewardObjOnButtonClick parses this name back into the item id, so the node must keep it.
        cell->SetName(stage::IntegerToString(nItemID));
    }
    return used;
}

void TaskItemCtrl::FillStamina(const CTaskPoolExPair& row, std::int32_t nUsed) {
    // Three item pairs leave no cell, and the stamina reward is then not drawn.
    if (nUsed >= 3) return;
    stage::SceneNode* cell = m_RewardItem[nUsed];
    if (cell == nullptr) return;
    const std::int32_t nItemID = CommonXML::Instance().m_nTPItemID;
    // A reward of 0 or less skips the lookup, so the null test below covers both no stamina reward
    // and an unknown item.
    const std::shared_ptr<const CItemPair> item = row.m_nRewardTiLi > 0 ? TaskRewardItemRow(nItemID) : nullptr;
    if (!item) {
        cell->SetActive(false);
        return;
    }
    // ShowReward counted the item pairs only, so this cell is still hidden and has to be switched
    // on here.
    cell->SetActive(true);
    UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(nItemID), item->GetFirstQuality(),
                              row.m_nRewardTiLi, false, false, false, true, false, false, false, false);
    cell->SetName(stage::IntegerToString(nItemID));
}

void TaskItemCtrl::UpdateItemInfo(const CTaskInfo* pTaskinfo, bool bShowFinish) {
    Bind();
    // Cells are reused for other tasks; counts left from the last one would answer for items no
    // longer shown.
    m_dicRewardItem.Clear();
    const std::shared_ptr<CTaskPoolExTable>& table = CTaskPoolExTable::Instance();
    const std::shared_ptr<const CTaskPoolExPair> row =
        pTaskinfo != nullptr && pTaskinfo->nTaskID > 0 && table ? table->GetTaskPoolExPair(pTaskinfo->nTaskID) : nullptr;
    // A null task, an id below 1, a missing table and a missing row all end here with the cell
    // reset and hidden. Only a positive id is logged.
    if (!row) {
        if (pTaskinfo != nullptr && pTaskinfo->nTaskID > 0)
            DebugCustom::LogError("task pool row missing, id = " + std::to_string(pTaskinfo->nTaskID));
        m_nTaskID = 0;
        m_nIndex = -1;
        if (Node() != nullptr) Node()->SetActive(false);
        return;
    }
    // The reward button passes this index to DoneTask. It is looked up from the task, because the
    // cell's place in a sorted list could name another slot.
    m_nIndex = GameTaskMgr::GetInstance().GetTaskIndex(pTaskinfo);
    m_nTaskID = pTaskinfo->nTaskID;
    if (m_Label_TaskType != nullptr) m_Label_TaskType->SetText(row->m_strTypeName);
    FillStamina(*row, FillRewards(*row));

    bool bDone = false;
    std::int32_t nRewarded = 0;
    const bool bMain = row->IsMainTask();
    if (bMain) {
        const CMapInfo* map = TaskMapInfo(row->m_nMapID);
        // Either sign is enough for a main task, so a missing map record alone does not make it
        // undone.
        bDone = (map != nullptr && map->bDoneFirstFullExplore()) ||
                GameQuestMgr::GetInstance().GetQuestCount(row->m_nTaskValue) > 0;
        nRewarded = GameQuestMgr::GetInstance().GetQuestCount(row->m_nRewardValue);
    } else {
        bDone = TaskPoolData::GetInstance().IsDoneTask(m_nTaskID);
        nRewarded = GameTaskCountMgr::GetInstance().GetTaskCount(row->m_nRewardValue);
    }
    // Exactly one of three nodes shows. Done with nRewarded 0 shows the button, nRewarded 1 shows
    // the finish background whatever bDone is, and not done with 0 shows the not-complete mark.
    if (m_Button_Reward != nullptr) SetShown(m_Button_Reward->Node(), bDone && nRewarded < 1);

    if (m_Label_Name != nullptr) {
        // A main task's description takes the map name as its argument, any other task's the
        // needed count.
        std::string text = pTaskinfo->nTaskType == eTask_Main ? TaskRowText(*row, TaskMapName(row->m_nMapID))
                                                              : TaskRowText(*row, stage::IntegerToString(row->m_nNeedCount));
        if (bShowFinish) {
            // The description is complete by now and becomes the argument of the wrap text, so it
            // has to be formatted first.
            const int nWrap = bDone ? eEnumType_TaskFinish : eEnumType_TaskNoFinish;
            text = TableText::Format(nWrap, LogicCommon::TableString(nWrap), text);
        }
        m_Label_Name->SetText(text);
    }

    if (m_Label_Count != nullptr) {
        // A done task keeps this 100 without a look at its counter, so 15 of 10 reads 100% and not
        // 150%.
        std::int32_t nPercent = 100;
        if (!bDone) {
            if (bMain) {
                const CMapInfo* map = row->m_nMapID >= 1 ? TaskMapInfo(row->m_nMapID) : nullptr;
                nPercent = map != nullptr ? map->GetExplorePercent() : 0;
            } else {
                nPercent = Percent(GameTaskCountMgr::GetInstance().GetTaskCount(row->m_nTaskValue), row->m_nNeedCount);
            }
        }
        m_Label_Count->SetText(stage::IntegerToString(nPercent) + "%");
    }
    SetShown(m_Sprite_FinishBg, nRewarded > 0);
    SetShown(m_Sprite_NoComplete, nRewarded < 1 && !bDone);
}

void TaskItemCtrl::Button_RewardOnBtnClick(stage::SceneNode* /*obj*/) { GameTaskMgr::GetInstance().DoneTask(m_nIndex); }

void TaskItemCtrl::RewardObjOnButtonClick(stage::SceneNode* obj) {
    if (obj == nullptr) return;
    std::int32_t nItemID = 0;
    // A cell that was never filled still has its layout name, such as RewardItem1, which does not
    // parse and ends here.
    if (!stage::TryParseInt32(obj->Name(), nItemID)) {
        DebugCustom::LogError("task reward cell name is no item id: " + obj->Name());
        return;
    }
    ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance();
    if (tips == nullptr) return;
    const std::int32_t nCount = nItemID < 1 ? 0 : GetRewardCount(nItemID);
    // An id that does not fit 16 bits becomes 0 instead of wrapping to another item: 70000 would
    // otherwise turn into 4464.
    const std::uint16_t ustItemID = nItemID >= 1 && nItemID <= 0xFFFF ? static_cast<std::uint16_t>(nItemID) : 0;
    tips->RefeashItemInfo(ustItemID, nCount, ItemShowType::eType_StorePack, nullptr, true,
                          true, false, false, false);
}
