#pragma once
// One row of the tournament's red, blue and challenge lists: rank, name and
// prestige of a member, the top-three picture, and on a challenge row the
// challenge button with the "no fight" and "next fight" notes that the
// member's state (byCamp) selects. The widgets are the row's direct
// children, found by name when the row is made; a missing one is skipped.

#include <array>
#include <cstdint>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

class STournMemberInfo;

namespace stage {
class ImageSprite;
class PushButton;
class SceneNode;
class TextLabel;
}  // namespace stage

class TournMemberInfoCtrl : public stage::CopyableComponent<TournMemberInfoCtrl> {
public:
    // What a challenge row shows and what its button does, by byCamp; the
    // last entry stands for every value from 6 on.
    enum class ChallPress : std::uint8_t { Nothing, Challenge, Tip };
    struct ChallState {
        bool bButton;
        bool bEnabled;
        bool bNoFight;
        bool bNextFight;
        ChallPress ePress;
        std::int32_t nTip;
    };
    static constexpr std::array<ChallState, 7> kChallStates{{
        {true, true, false, false, ChallPress::Challenge, 0},
        {true, false, false, false, ChallPress::Tip, 1264},  // eEnumType_TournTip13
        {false, false, true, false, ChallPress::Tip, 1265},  // eEnumType_TournTip14
        {false, false, true, false, ChallPress::Tip, 1265},
        {false, false, false, true, ChallPress::Tip, 1266},  // eEnumType_TournTip15
        {true, false, false, false, ChallPress::Nothing, 0},
        {false, false, false, false, ChallPress::Nothing, 0},
    }};
    static constexpr const ChallState& StateOf(std::uint8_t byCamp) {
        return kChallStates[byCamp < kChallStates.size() ? byCamp : kChallStates.size() - 1];
    }

    void OnCreated() override { Bind(); }
    void VisitReferences(stage::ReferenceVisitor& v) override;

    // Nothing for a none member.
    void UpdateTournRankInfo(const STournMemberInfo* pInfo, std::int32_t nRank, bool bRankPic);
    void UpdateTournChallInfo(const STournMemberInfo* pInfo, std::int32_t nRank);
    stage::SceneNode* GetButton_ChallObject() const;
    std::int64_t GetDBID() const { return m_lDBID; }
    void Click_ChallOnClick(stage::SceneNode* obj);

    stage::ComponentRef<stage::TextLabel> m_Label_Rank;
    stage::ComponentRef<stage::TextLabel> m_Label_Name;
    stage::ComponentRef<stage::TextLabel> m_Label_Value;
    stage::ComponentRef<stage::TextLabel> m_Label_NextFight;
    stage::ComponentRef<stage::TextLabel> m_Label_NoFight;
    stage::ComponentRef<stage::PushButton> m_Button_Chall;
    stage::ComponentRef<stage::ImageSprite> m_Sprite_TopBg;

private:
    void Bind();

    std::int64_t m_lDBID = 0;
    bool m_bBound = false;
};
