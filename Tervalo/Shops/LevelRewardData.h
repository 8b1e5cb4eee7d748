#pragma once
// The current level gift: the offer the server opened (1268) until it
// withdraws it (1269) or the player logs out. It answers whether a gift is
// on offer, its product, its reward items and its countdown. The gift's
// number, start time and skill type are also kept on the main role, whose
// start time the countdown reads.
//
// One object, made by GetInstance() on first use. Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "Tervalo/Shops/CLevelGiftInfo.h"

class S_LevelGiftInfo;
class Msg_S_C_AckLevelGift;
class Msg_S_C_AckDeleteLevelGift;

class LevelRewardData {
public:
    static LevelRewardData& GetInstance();
    static void ResetInstance();  // tests only

    // Enters the gift's replies in the routing table (start-up).
    static void InstallReplies();
    // 1268: the offer opened (false without a record); the screens refresh.
    static bool AckActiveLevelGift(Msg_S_C_AckLevelGift& msg);
    // 1269: results 0 and 3 clear a gift the role has on offer as granted (3
    // with the too-late tip), 16 shows the full-bag tip and clears it as not
    // granted; every result toggles the gift screen.
    static bool AckDeleteLevelGift(Msg_S_C_AckDeleteLevelGift& msg);

    // The current record; null before the first gift.
    const CLevelGiftInfo* GetLevelGiftInfo() const { return m_levelGift ? &*m_levelGift : nullptr; }
    // Fills the record and stores number, start and skill type on the role.
    void InitGiftData(const S_LevelGiftInfo& info);
    // Clears the record; bSuccAdd also zeroes what the role keeps. Raises the
    // screens' refresh flag in every case.
    void ClearGiftData(bool bSuccAdd);
    // The gift's quest counter is exactly 1 (on offer).
    bool IsActiveLevelGift() const;
    // The gift's quest counter is set to anything but 1.
    bool IsDoneLevelGift() const;
    bool IsLevelGiftID(std::int32_t nID) const;
    // 0 without a gift; a negative number reads 0.
    std::int32_t GetLevelGiftDiamondID() const;
    // The rewards of a gift on offer (m_nID above 0), else null.
    const CLevelGiftInfo::RewardMap* GetLevelGiftItem() const;
    // "hh:mm:ss" left on the server clock (whole days not shown); empty with
    // no gift, no start or length, or once the offer is over.
    std::string GetLevelRewardTime() const;

private:
    std::optional<CLevelGiftInfo> m_levelGift;
};
