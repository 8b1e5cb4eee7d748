/*
 * Binds a list row to its widgets and fills them from a member record. Binding happens once and
 * keeps component references; both update methods go through it, and the challenge update builds
 * on the rank update before applying the state table. The row remembers only the member's id, so a
 * press looks the member up again in TournData and sends its request or tip through TournNet.
 */
#include "Tervalo/Tourn/TournMemberInfoCtrl.h"

#include <string>

#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Records/STournMemberInfo.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/Tourn/TournNet.h"
#include "Tervalo/Tourn/TournamentLogic.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// Ranks 1 to 3 get a picture instead of a number when the caller asks for pictures; it must match
// the number of entries in kPictures.
constexpr std::int32_t kPictureRanks = 3;

template <class C>
void BindChild(stage::SceneNode& row, const char* name, stage::ComponentRef<C>& ref) {
    for (const auto& child : row.Children()) {
        // The first child with the name ends the search, even if it lacks the component; the
        // reference is then empty and users of it must test for null.
        if (child->Name() != name) continue;
        ref = stage::ComponentRef<C>(child->GetComponent<C>());
        return;
    }
}

void ShowWidget(const stage::NodeComponent* widget, bool bShow) {
    if (widget != nullptr && widget->Node() != nullptr) widget->Node()->SetActive(bShow);
}

void SetRowText(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

}  // namespace

void TournMemberInfoCtrl::Bind() {
    stage::SceneNode* row = Node();
    if (row == nullptr || m_bBound) return;
    // Set before the lookups, so a widget that was not found is not searched for again on later
    // updates.
    m_bBound = true;
    BindChild(*row, "Label_Rank", m_Label_Rank);
    BindChild(*row, "Label_Name", m_Label_Name);
    BindChild(*row, "Label_Value", m_Label_Value);
    BindChild(*row, "Button_Chall", m_Button_Chall);
    BindChild(*row, "Label_NextFight", m_Label_NextFight);
    BindChild(*row, "Label_NoFight", m_Label_NoFight);
    BindChild(*row, "Sprite_TopBg", m_Sprite_TopBg);
}

void TournMemberInfoCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(m_Label_Rank);
    v.Visit(m_Label_Name);
    v.Visit(m_Label_Value);
    v.Visit(m_Label_NextFight);
    v.Visit(m_Label_NoFight);
    v.Visit(m_Button_Chall);
    v.Visit(m_Sprite_TopBg);
}

void TournMemberInfoCtrl::UpdateTournRankInfo(const STournMemberInfo* pInfo, std::int32_t nRank, bool bRankPic) {
    Bind();
    // The row keeps its earlier texts and id when there is no member.
    if (pInfo == nullptr) return;
    m_lDBID = pInfo->nDBID;
    stage::TextLabel* rank = m_Label_Rank.Get();
    if (bRankPic) {
        // With pictures on, rank 3 hides the number and shows kPictures[2], while rank 4 shows the
        // formatted number and hides the picture.
        const bool bNumber = nRank > kPictureRanks;
        ShowWidget(rank, bNumber);
        std::string text;
        if (bNumber && stage::TryFormat(text, LogicCommon::TableString(eEnumType_ArenaRanking), nRank)) SetRowText(rank, text);
    } else {
        ShowWidget(rank, true);
        SetRowText(rank, std::to_string(nRank));
    }
    if (stage::ImageSprite* top = m_Sprite_TopBg.Get()) {
        const bool bPicture = bRankPic && nRank <= kPictureRanks;
        ShowWidget(top, bPicture);
        static constexpr const char* kPictures[] = {"bzf_1first", "bzf_2second", "bzf_3third"};
        // The lower bound keeps nRank - 1 from going below index 0.
        if (bPicture && nRank >= 1) top->SetSpriteName(kPictures[nRank - 1]);
    }
    // Player names may hold markup characters; escaping makes the label show them as plain text.
    SetRowText(m_Label_Name.Get(), stage::Markup::Escape(pInfo->szCharName.Value()));
    SetRowText(m_Label_Value.Get(), std::to_string(pInfo->nSumPrestige));
}

void TournMemberInfoCtrl::UpdateTournChallInfo(const STournMemberInfo* pInfo, std::int32_t nRank) {
    // Must run first: it binds the widgets read below and stores the id that a press uses.
    UpdateTournRankInfo(pInfo, nRank, true);
    if (pInfo == nullptr) return;
    const ChallState& state = StateOf(pInfo->byCamp);
    ShowWidget(m_Label_NoFight.Get(), state.bNoFight);
    ShowWidget(m_Label_NextFight.Get(), state.bNextFight);
    stage::PushButton* button = m_Button_Chall.Get();
    ShowWidget(button, state.bButton);
    if (button != nullptr && state.bButton) button->SetEnabledState(state.bEnabled);
}

stage::SceneNode* TournMemberInfoCtrl::GetButton_ChallObject() const {
    const stage::PushButton* button = m_Button_Chall.Get();
    return button != nullptr ? button->Node() : nullptr;
}

void TournMemberInfoCtrl::Click_ChallOnClick(stage::SceneNode*) {
    // Looked up afresh, so the press follows the member's current state and not the one last
    // drawn. A member no longer in the list ends the press without a tip.
    const TournData::Member target = TournData::Instance().GetChallTargetData(m_lDBID);
    if (!target) return;
    const ChallState& state = StateOf(target->byCamp);
    switch (state.ePress) {
        case ChallPress::Challenge:
            // With 5 challenges allowed, the fifth still goes out at a count of 4; at a count of 5
            // the tip appears instead.
            if (TournamentLogic::TodayChallCount() < TournamentLogic::FreeChallCount())
                TournNet::ReqTournOpe(eTOT_Chall, target->nDBID);
            else
                TournNet::ShowTip(eEnumType_TournTip17);
            break;
        case ChallPress::Tip: TournNet::ShowTip(state.nTip); break;
        case ChallPress::Nothing: break;
    }
}
