#pragma once
// The client's cache of the server's ranking lists: for each kind, the
// entries by ranking position (in the order received), the card of the
// player in first place and the player's own position (0: not ranked).
// A list is fetched the first time a screen needs it and kept until the
// client ends; replies only add rankings not yet held.
//
// Screen kind and cultivation type (or sect) name a list; one table maps
// them to the request kind, the list, the card, the own position and the
// reward quest. One object, made by GetInstance on first use. Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Rank/RankKinds.h"
#include "Tervalo/Records/STopCharData.h"
#include "Tervalo/Records/STop_Level.h"
#include "Tervalo/Records/STop_PaTa.h"
#include "Tervalo/Records/STop_WuLiang.h"
#include "Tervalo/Records/STop_XiuWei.h"

class CCharItem;
class Msg_S_C_AckTop_Sect;
class Msg_S_C_AckTop_XiuWei;

class RankData {
public:
    static constexpr int kXiuWeiKinds = 7;
    using LevelList = stage::OrderedMap<std::int32_t, STop_Level>;
    using XiuWeiList = stage::OrderedMap<std::int32_t, STop_XiuWei>;
    using FloorList = stage::OrderedMap<std::int32_t, STop_WuLiang>;
    using PaTaList = stage::OrderedMap<std::int32_t, STop_PaTa>;

    static RankData& GetInstance();
    // Tests only: a fresh cache.
    static void ResetInstance();

    // By screen kind: the list of that kind (for the sect, or the
    // cultivation type) is empty -> request 143 and true; else false.
    bool CheckTop(std::int32_t eType, std::int32_t eXiuWeiType, std::int32_t eSect);
    // By request kind 0..10: the same.
    bool CheckTop(std::int32_t eTopType, std::int32_t eSect);
    bool CheckTopPaTa();
    bool CheckTopLevel();

    // The request kind; 11 for a screen kind outside 1..5, 2 for a
    // cultivation type outside 1..7.
    std::int32_t GetTopRankType(std::int32_t eType, std::int32_t eXiuWeiType, std::int32_t eSect) const;
    // The request kind of a cultivation type (2 outside 1..7); true while
    // its list is empty (false outside 1..7).
    bool GetMsgTypeXiuwei(std::int32_t eType, std::int32_t& eReqType) const;
    std::int32_t GetMyRank(std::int32_t eType, std::int32_t eSkillType, std::int32_t eSectType) const;
    std::int32_t GetXiuWeiMyRank(std::int32_t eType) const;
    // The first card of the list; a cultivation type outside 1..7 gives the
    // first of its kinds, a screen kind other than 1, 2, 4, 5 the level card.
    const STopCharData* GetTopFirst(std::int32_t eType, std::int32_t eSkillType, std::int32_t eSectType) const;
    const XiuWeiList& GetXiuWeiTop(std::int32_t eType) const;
    const STopCharData* GetXiuWeiFirst(std::int32_t eType) const;
    const STop_Level* GetTop_LevelRank(std::int32_t nRank) const { return m_dicTopLevel.Find(nRank); }
    const STop_WuLiang* GetTop_FloorRank(std::int32_t nRank) const { return m_dicTopWuLiang.Find(nRank); }
    const STop_PaTa* GetTop_PaTaRank(std::int32_t nRank) const { return m_dicTopPaTa.Find(nRank); }
    const XiuWeiList* GetTop_SectRank(std::int32_t nSect) const { return m_dicTopSect.Find(nSect); }
    const LevelList& LevelTop() const { return m_dicTopLevel; }
    const FloorList& FloorTop() const { return m_dicTopWuLiang; }
    const PaTaList& PaTaTop() const { return m_dicTopPaTa; }
    // The reward quest id of the list from the common settings; 0 for
    // other kinds.
    std::int32_t GetMyRankQuest(std::int32_t eType, std::int32_t eSkillType, std::int32_t eSectType) const;
    std::int32_t GetXiuWeiMyRankQuest(std::int32_t eType) const;

    // Merges: missing entries, rankings of 0 or less and rankings already
    // held are skipped; nothing is replaced or removed.
    void SetLevel(const std::vector<STop_Level>& list);
    void SetFloor(const std::vector<STop_WuLiang>& list);
    void SetPaTa(const std::vector<STop_PaTa>& list);
    // Filed under the cultivation type the reply answers (nTopIndex 2..8);
    // only another nTopIndex falls back to the type selected on the screen.
    void SetXiuWei(const Msg_S_C_AckTop_XiuWei& reply);
    // The first reply that carries a sect's list, card or position sets it.
    void SetSect(const Msg_S_C_AckTop_Sect& reply);
    // The overwrites of the level, floor and tower replies.
    void SetLevelHead(const std::optional<STopCharData>& first, std::int32_t nMyRanking);
    void SetFloorHead(const std::optional<STopCharData>& first, std::int32_t nMyRanking);
    void SetPaTaHead(const std::optional<STopCharData>& first, std::int32_t nMyRanking);

    // The item tips for one equipment piece of a first card (show type 2).
    void ShowEquipInfo(const STopCharData* card, std::int32_t ePartID) const;
    // A display item carrying the piece's id, quality and intensify level;
    // none without a card or equipment list.
    std::unique_ptr<CCharItem> SetEquipInfo(const STopCharData* card, std::int32_t ePartID) const;

    void ResetData();
    // ResetData, then the check of the list the ranking screen shows.
    void Reset();

private:
    struct Head {
        std::optional<STopCharData> first;
        std::int32_t myRank = 0;
    };
    // The own-position and card slot of a request kind other than the sect.
    Head* HeadOf(std::int32_t eTopType);
    const Head* HeadOf(std::int32_t eTopType) const;
    bool ListEmpty(std::int32_t eTopType, std::int32_t eSect) const;
    std::int32_t MyRankOf(std::int32_t eTopType, std::int32_t eSect) const;
    const STopCharData* FirstOf(std::int32_t eTopType, std::int32_t eSect) const;

    stage::OrderedMap<std::int32_t, XiuWeiList> m_dicTopSect;
    LevelList m_dicTopLevel;
    std::array<XiuWeiList, kXiuWeiKinds> m_dicTopXiuWei;
    FloorList m_dicTopWuLiang;
    PaTaList m_dicTopPaTa;
    Head m_Level;
    std::array<Head, kXiuWeiKinds> m_XiuWei;
    Head m_WuLiang;
    Head m_PaTa;
    stage::OrderedMap<std::int32_t, STopCharData> m_dicFirstChar_Sect;
    stage::OrderedMap<std::int32_t, std::int32_t> m_dicMyRank_Sect;
};
