#pragma once
// The codex state the codex screen shares with the main screen: the kind
// shown, the selected hero and item entries, the refresh flags, the red-dot
// test and the ordered entry lists of a kind. The rules themselves (the
// records, the claim test, the activation) are the main role's. One shared
// object for the program's life; main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "TervaloUtil/Tables/eTuJian_Type.h"

class CHeroPair;
class CItemPair;

class TuJianData {
public:
    using ItemRows = std::vector<std::shared_ptr<const CItemPair>>;
    using HeroRows = std::vector<std::shared_ptr<const CHeroPair>>;

    static TuJianData& GetInstance();
    // Tests only: a fresh shared object.
    static void ResetInstance();

    eTuJian_Type CurShowTuJianType() const { return m_eCurShowTuJianType; }
    void CurShowTuJianType(eTuJian_Type eType) { m_eCurShowTuJianType = eType; }
    bool IsNeedRefresh() const { return m_bIsNeedRefresh; }
    // A redraw asked for brings the codex screen into the frame pass.
    void IsNeedRefresh(bool b);
    bool IsNeedReset() const { return m_bIsNeedReset; }
    void IsNeedReset(bool b) { m_bIsNeedReset = b; }
    std::int32_t SelHeroID() const { return m_nSelHeroID; }
    void SelHeroID(std::int32_t n) { m_nSelHeroID = n; }
    std::int32_t SelItemID() const { return m_nSelItemID; }
    void SelItemID(std::int32_t n) { m_nSelItemID = n; }

    // Opens the codex from the main screen on the hero kind: the screen
    // opens itself on its next update.
    void ShowTuJian();
    // The kind shown; both selections cleared and both flags set.
    void SetCurShowType(std::int32_t eType);
    // False without a main role; for eType_Max whether any kind 1 to 7 has
    // a claimable reward; otherwise the main role's answer for the kind.
    bool IsHaveReward(std::int32_t eType) const;
    // The item rows of a kind's codex entries (entries below 1 or naming no
    // item left out), activated first, then the higher quality, then the
    // lower id; empty for a kind without entries.
    ItemRows GetTuJianItem(std::int32_t eType) const;
    // The hero rows of the hero entries, in the same order of keys.
    HeroRows GetTuJianHero() const;
    // Claims the next reward of the kind shown: a tip when entries are
    // missing or the reward finds no room in the bag, else the request.
    void TryGetReward();

private:
    eTuJian_Type m_eCurShowTuJianType = eTuJian_Type::eType_Hero;
    bool m_bIsNeedRefresh = false;
    bool m_bIsNeedReset = false;
    std::int32_t m_nSelHeroID = 0;
    std::int32_t m_nSelItemID = 0;
};
