#pragma once
// The cell of one reward band of the tower's weekly reward: the ranking
// range (or the band's icon), and up to four reward items. Used for every
// row of the band list and for the band of the own position.

#include <cstdint>
#include <memory>
#include <string>

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class CRankRewardPair;

class PaTaRewardDetailCtrl : public stage::CopyableComponent<PaTaRewardDetailCtrl> {
public:
    static constexpr std::int32_t kRewardCells = 4;

    void OnCreated() override;
    void VisitReferences(stage::ReferenceVisitor& v) override;

    // Shows the band; none hides the cell.
    void UpdateData(std::shared_ptr<const CRankRewardPair> band);
    // "RewardItem1" to "RewardItem4" for 0 to 3; null otherwise or missing.
    stage::SceneNode* GetRewardItemByIndex(std::int32_t nIndex) const;
    const std::shared_ptr<const CRankRewardPair>& RewardPair() const { return m_pRewardPair; }

    // The range text of a band: "min-max", "min--" for an open top, the
    // minimum alone; empty for a band with an icon or below ranking 1.
    static std::string RangeText(const CRankRewardPair& band);

private:
    void Bind();

    stage::NodeRef m_obj;
    stage::NodeRef m_Label_Level, m_Sprite_LvBg;
    stage::NodeRef m_RewardItem[kRewardCells];
    std::shared_ptr<const CRankRewardPair> m_pRewardPair;
};
