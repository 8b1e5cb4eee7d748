#pragma once
// The working state of the hero search screen and the material picker: the
// five bait slots (bag item only ids by eSearchSelMatType), the slot the
// picker edits and its chosen item, the NPC event and NPC the picker serves,
// and the screen's mode with its exploration map. The slots are a local
// copy of the player's: they are reloaded when search mode opens and never
// written back (only the server's data updates change the player's).
//
// One object, made on first use; it outlives the screens. Main thread only.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

enum eHeroSearchType : std::int32_t {
    eHeroSearch_Search = 0,
    eHeroSearch_Expore = 1,
    eHeroSearch_Max = 2,
};

enum eSearchSelMatType : std::int32_t {
    eSearchSel_Food = 0,
    eSearchSel_Jiu = 1,
    eSearchSel_Item1 = 2,
    eSearchSel_Item2 = 3,
    eSearchSel_NpcGive = 4,
    eSearchSel_Max = 5,
};

class HeroSearchData {
public:
    static constexpr std::size_t kSlots = eSearchSel_Max;

    static HeroSearchData& GetInstance();
    // Tests only: a fresh object.
    static void ResetInstance();

    eSearchSelMatType CurSelSearchSelType() const { return m_eCurSelSearchType; }
    void CurSelSearchSelType(eSearchSelMatType e) { m_eCurSelSearchType = e; }
    eHeroSearchType CurSelType() const { return m_eCurSelType; }
    void CurSelType(eHeroSearchType e) { m_eCurSelType = e; }
    std::int64_t CurItemOnlyID() const { return m_lCurItemOnlyID; }
    void CurItemOnlyID(std::int64_t v) { m_lCurItemOnlyID = v; }
    std::int32_t SelEventID() const { return m_nSelEventID; }
    void SelEventID(std::int32_t v) { m_nSelEventID = v; }
    std::uint64_t CurNpcOnlyID() const { return m_lCurNpcOnlyID; }
    void CurNpcOnlyID(std::uint64_t v) { m_lCurNpcOnlyID = v; }
    std::int32_t ExporeMapID() const { return m_nExporeMapID; }
    void ExporeMapID(std::int32_t v) { m_nExporeMapID = v; }

    // The slot's only id; 0 outside 0..4.
    std::int64_t GetOnlyIDByType(std::int32_t eType) const;
    // Writes into the edited slot (ignored outside 0..4).
    void SetOnlyID(std::int64_t lOnlyID);
    void RemoveOnlyID();
    void UpdateOnlyID();
    // The edited slot holds exactly this id, and it is above 0.
    bool IsSearchItem(std::int64_t lOnlyID) const;
    // The five slot values in slot order, zeros included.
    std::vector<std::int64_t> GetSearchItem() const;
    // Only id to the number of slots holding it (slots above 0).
    std::map<std::int64_t, std::int32_t> GetSelSearchItemCount() const;
    // The slots from the main role's list (all empty without a role).
    void UpdateData();
    void ClearSearchItem();

    // Opens search mode, with the first bag stack of the food preselected.
    void ShowSearch(std::int32_t nFoodID);
    // Opens explore mode for the map; an already shown screen is not redrawn.
    void ShowExporeMapID(std::int32_t nMapID);

private:
    static bool IsSlot(std::int32_t e) { return e >= 0 && e < static_cast<std::int32_t>(kSlots); }

    eSearchSelMatType m_eCurSelSearchType = eSearchSel_Food;
    std::int64_t m_lCurItemOnlyID = 0;
    std::array<std::int64_t, kSlots> m_lstSearchItem{};
    std::int32_t m_nSelEventID = 0;
    std::uint64_t m_lCurNpcOnlyID = 0;
    eHeroSearchType m_eCurSelType = eHeroSearch_Search;
    std::int32_t m_nExporeMapID = 0;
};
