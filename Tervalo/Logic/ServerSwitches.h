#pragma once
// The server's feature switches. They may arrive before the main role is
// made, so they are kept here; while a holder (the main role as the master)
// holds some of them, those are its fields, read and written through it, and
// the others stay here. When the holder lets go the switches start again
// off, as they do for a new session. Main thread only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "Tervalo/Logic/ServerControlText.h"

class ServerSwitches {
public:
    // The switches, by the name their holder gives them.
    enum class Flag : int {
        IsCanShowForget, IsOpenBoss, IsOpenDuBoNPC, IsOpenAltar, IsOpenAds, IsOpenAdventure,
        IsOpenSpeWeapon, IsOpenCustomSkll, IsOpenPaTa, IsOpenArena, IsOpenAdsBuff, IsOpenServerFight,
        IsOpenRank, IsOpenRolePosLog, UseServerMonster, IsOpenAreaSearch, OpenEquipGem, IsOpenBindAcc,
        IsOpenSoloArena, IsOpenBowl, IsOpenBowlEventItem, IsOpenFirstCh, IsOpenNpcVisit, IsOpenVisitItem,
        IsOpenExportMap, IsOpenCart, IsOpenPeachMap, IsOpenPL, OpenAdver, IsOpenSkillSecret,
        IsOpenSeasonMap, IsOpenTHouse, IsOpenTourn, IsOpenPet, IsOpenCDKeyReward, IsOpenFirst,
        IsOpenSecond, kCount,
    };

    // The store stays until the process ends: the main role lets go in its
    // destructor, which may run while statics are being destroyed.
    static ServerSwitches& GetInstance();
    // Tests only: every switch off and no holder.
    static void ResetInstance();

    // What a holder answers for the switches it holds.
    struct Holder {
        std::function<bool(Flag)> holds;
        std::function<bool(Flag)> get;
        // Through the holder's property, with its side effects.
        std::function<void(Flag, bool)> set;
    };

    void Set(Flag flag, bool bOn);
    bool Get(Flag flag) const;

    // owner takes the switches its holder holds (a later holder replaces an
    // earlier one); the values kept here are its to take first.
    void Hold(const void* owner, Holder holder);
    // Only the owner of the moment lets go; any other call is ignored.
    void Release(const void* owner);
    bool IsHeldBy(const void* owner) const { return owner != nullptr && m_owner == owner; }

    // ---- the server's two switch lists (control texts 1101 and 1111)
    // Both lists add to one map, where an index keeps its first value. The
    // first list sets the switches' version (index 0, in the shared game
    // state) and every switch of its table; false for an empty text, which
    // changes nothing. The second sets the first and second open flags from
    // 21 and 22 and marks the screens for a refresh.
    bool ParseVersionByServerContorl(std::string_view text);
    void ParseVersionByServerContorlEx(std::string_view text);
    // Before any list every switch but 0 reads 999 (on); after one, a
    // switch the server left out reads 0.
    std::int32_t GetVersionInfo(std::int32_t index) const;

private:
    bool Held(Flag flag) const;

    std::array<bool, static_cast<std::size_t>(Flag::kCount)> m_flags{};
    const void* m_owner = nullptr;
    Holder m_holder;
    ServerControlText::VersionMap m_dicVersionByServerContorl;
};
