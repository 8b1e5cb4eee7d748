#pragma once
// One target cell of a list of life-skill targets (fishing spot, plot,
// hunt, building, building NPC, collection point, NPC, area search): it
// keeps the target's kind and uid and shows its name and a quest mark. It
// binds its children "Sprite_BtnBg", "Label_Name" and "Sprite_QuestBg" by
// name when it is created; a cell with an empty name hides itself.

#include <cstdint>
#include <string>

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class CollectInfoCtrl : public stage::CopyableComponent<CollectInfoCtrl> {
public:
    void OnCreated() override { Bind(); }
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void Bind();

    void InitData(std::uint64_t uId, bool bFish, bool bGrow, bool bHunt, bool bBuild, bool bBuildNpc);
    // An area-search cell: no kind flag, the building as uid, no quest mark.
    void InitData(const std::string& strName, std::int32_t nBuildID, bool bLayerSearch);

    std::uint64_t GetUId() const { return m_uId; }
    bool IsFish() const { return m_bFish; }
    bool IsGrow() const { return m_bGrow; }
    bool IsHunt() const { return m_bHunt; }
    bool IsBuild() const { return m_bBuild; }
    bool IsBuildNpc() const { return m_bBuildNpc; }
    bool IsCollect() const { return m_bCollect; }
    bool IsNpc() const { return m_bNpc; }
    bool IsAreaSearch() const { return m_bAreaSearch; }
    bool IsQuest() const { return m_bIsQuest; }

private:
    void ShowName(const std::string& strName);

    stage::NodeRef m_Sprite_BtnBg;
    stage::NodeRef m_Label_Name;
    stage::NodeRef m_Sprite_QuestBg;
    std::uint64_t m_uId = 0;
    bool m_bFish = false;
    bool m_bGrow = false;
    bool m_bHunt = false;
    bool m_bBuild = false;
    bool m_bBuildNpc = false;
    bool m_bNpc = false;
    bool m_bCollect = false;
    bool m_bIsQuest = false;
    bool m_bAreaSearch = false;
    bool m_bBound = false;
};
