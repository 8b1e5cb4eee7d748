/*
 * Fills one target cell from a uid and its kind flags, or from a ready name for an area search.
 * Both InitData overloads bind the child nodes first, then set the kind flags, the name and the
 * quest mark. The kind decides what the uid means: a creature to look up in the world, an NPC
 * table row, or for fishing, plot and hunt cells only a test for zero.
 */
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/LifeSkills/CollectInfoCtrl.h"

#include <memory>

#include "Stage/scene/ReferenceVisitor.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "TervaloUtil/Tables/CNpcPair.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

void CollectInfoCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(m_Sprite_BtnBg);
    v.Visit(m_Label_Name);
    v.Visit(m_Sprite_QuestBg);
}

void CollectInfoCtrl::Bind() {
    // Without a node the cell stays unbound and a later call tries again. After one pass it is not
    // repeated, so a child missing then stays an empty reference, which the users check for.
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    for (const auto& child : Node()->Children()) {
        const std::string& name = child->Name();
        if (name == "Sprite_BtnBg") m_Sprite_BtnBg = child->Ref();
        else if (name == "Label_Name") m_Label_Name = child->Ref();
        else if (name == "Sprite_QuestBg") m_Sprite_QuestBg = child->Ref();
    }
}

void CollectInfoCtrl::InitData(std::uint64_t uId, bool bFish, bool bGrow, bool bHunt, bool bBuild, bool bBuildNpc) {
    Bind();
    m_uId = uId;
    m_bFish = bFish;
    m_bGrow = bGrow;
    m_bHunt = bHunt;
    m_bBuild = bBuild;
    m_bBuildNpc = bBuildNpc;
    // These flags have no parameter, so they are cleared here lest a reused cell keep those of its
    // last target.
    m_bAreaSearch = false;
    m_bNpc = false;
    m_bCollect = false;
    std::string strName;
    std::int32_t nQuestNpc = 0;
    if (bFish || bGrow || bHunt) {
        // Fish comes before grow, and grow before hunt, when several flags are set. A uid of 0
        // leaves the name empty, which hides the cell below.
        const std::int32_t nRow = bFish   ? eEnumType_FishTitle
                                  : bGrow ? eEnumType_GrowTitle
                                          : eEnumType_HuntTitle;
        if (uId != 0) strName = LogicCommon::TableString(nRow);
    } else if (!bBuildNpc) {
        if (const std::shared_ptr<CBiology> bio = CreatureWorld::FindBiology(uId)) {
            strName = bio->GetName();
            m_bNpc = bio->IsNpc();
            m_bCollect = bio->IsCollection();
            if (const auto* npc = dynamic_cast<const CNpc*>(bio.get()); npc != nullptr && m_bNpc && npc->NpcID() > 0)
                nQuestNpc = npc->NpcID();
        }
    } else if (uId != 0) {
        // For a building NPC the uid is the NPC table id itself, so the name comes from the table
        // and no creature has to exist.
        const auto& npcs = CNpcTable::Instance();
        if (const auto row = npcs ? npcs->GetNpcPair(static_cast<std::int32_t>(uId)) : nullptr) strName = row->m_strName;
        nQuestNpc = static_cast<std::int32_t>(uId);
    }
    ShowName(strName);
    if (stage::SceneNode* mark = m_Sprite_QuestBg.Get()) {
        m_bIsQuest = nQuestNpc != 0 && GameQuestMgr::GetInstance().IsQuestNpc(nQuestNpc);
        mark->SetActive(m_bIsQuest);
    }
    // This only hides. No line here shows the node again, so whoever refills a hidden cell has to
    // activate it.
    if (strName.empty() && Node() != nullptr) Node()->SetActive(false);
}

void CollectInfoCtrl::InitData(const std::string& strName, std::int32_t nBuildID, bool /*bLayerSearch*/) {
    Bind();
    m_bFish = m_bGrow = m_bHunt = m_bBuild = m_bBuildNpc = m_bNpc = m_bCollect = m_bIsQuest = false;
    // A negative id is sign-extended: -1 becomes the largest 64-bit value, and casting that back
    // to 32 bits gives -1 again.
    m_uId = static_cast<std::uint64_t>(static_cast<std::int64_t>(nBuildID));
    m_bAreaSearch = true;
    ShowName(strName);
    if (stage::SceneNode* mark = m_Sprite_QuestBg.Get()) mark->SetActive(false);
}

void CollectInfoCtrl::ShowName(const std::string& strName) {
    stage::SceneNode* node = m_Label_Name.Get();
    if (auto* label = node ? node->GetComponent<stage::TextLabel>() : nullptr) label->SetText(strName);
}
