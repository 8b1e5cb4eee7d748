#pragma once
// The main role's life-skill progress over the records of its master block:
// level and experience of each skill by type, the experience bar, the making
// tools' levels, and the one level-up rule every local gain goes through.
// CMainRole owns one and forwards to it; without the master block every
// getter gives its fallback and every change does nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "TervaloUtil/Tables/eLiveSkillEx_Type.h"
#include "TervaloUtil/Tables/eLiveSkill_Type.h"

class CCollectDataInfo;
class CExp_CollectPair;
class CFishDataInfo;
class CBookExpInfo;
class MasterDataInfo;

class MainRoleLiveSkills {
public:
    using MasterSource = std::function<MasterDataInfo*()>;
    // The row of the experience table a skill's curve reads.
    using ExpColumn = std::int32_t CExp_CollectPair::*;
    // One row of the adders' table: the tips and the debug line's name.
    struct GainRow;

    explicit MainRoleLiveSkills(MasterSource master) : m_master(std::move(master)) {}

    // ---- getters (1 for a level, 0 for an experience without data; the
    // hunting experience falls back to 1)
    std::int32_t GetCollectLevel() const;
    std::int32_t GetCollectKuangLevel() const;
    CFishDataInfo* GetFishData() const;
    std::int32_t GetFishLevel() const;
    std::int32_t GetFishExp() const;
    std::int32_t GetGrowLevel() const;
    std::int32_t GetGrowExp() const;
    std::int32_t GetHuntLevel() const;
    std::int32_t GetHuntExp() const;
    // Carving, alchemy, cooking and brewing; 1 and 0 for any other kind.
    std::int32_t GetLiveSkillLevel(eLiveSkillEx_Type type) const;
    std::int32_t GetLiveSkillExp(eLiveSkillEx_Type type) const;
    // Any skill: the record's level, the drinking level for drinking, the
    // book level for the five book kinds; 0 for none and the bound.
    std::int32_t GetLiveSkillLevel(eLiveSkill_Type type);
    // Level, experience and what the bar runs to (the next level's need, or
    // the maximum row's at the maximum; -1 without that row). The outputs
    // stay as they were for an unknown type or a missing record.
    void GetLiveSkillExp(eLiveSkill_Type type, std::int32_t& nLevel, std::int32_t& nExp, std::int32_t& nMaxExp);
    // The level of a making skill's tool, at least 1.
    std::int32_t GetLiveSkillToolLevel(eLiveSkillEx_Type type) const;
    // The tool slot of a making skill: slot 1 for a kind without a tool.
    static std::int32_t ToolSlot(eLiveSkillEx_Type type);

    // ---- local gains, by the level-up rule
    void AddFishExp(std::int32_t nExp);
    void AddGrowExp(std::int32_t nExp);
    void AddHuntExp(std::int32_t nExp);
    // Types 1 to 5; growing has no record in this numbering. True when the
    // skill rose, so that the caller can re-apply what the level feeds.
    bool AddLiveSkillExExp(eLiveSkillEx_Type eType, std::int32_t nExp);
    // Every skill back to level 1 and experience 0 (rod uses 0; plots,
    // traps and the drink's value and buff stay).
    void InitLiveInfo();

    // ---- book kinds and drinking, as the level getters need them
    // The entry of a book kind, made at level 1 when missing; null without
    // the master block.
    CBookExpInfo* GetBookExpInfo(std::int32_t nType);
    std::int32_t GetBookLevel(std::int32_t eType);
    std::int32_t GetZuiJiuLevel() const;
    std::int32_t GetZuiJiuExp() const;
    std::int32_t GetZuiJiuValue() const;
    bool IsZuiJiu() const;
    // Kinds 1 to 5 at level 1 again, and no other.
    void InitBookExpInfo();
    // A local gain of a book kind (1 to 5) by the level-up rule, with the
    // gain tip and, on a level-up, the kind's tip. True on a level-up.
    bool AddBookExp(std::int32_t eType, std::int32_t nExp);
    // The server's reading result. True when the level changed. Nothing,
    // logged, before the player data.
    bool SetBookExp(std::int32_t eType, std::int32_t nAddExp, std::int32_t nExp, std::int32_t nLevel);
    // A local gain of drinking experience by the level-up rule.
    void AddZuiJiuExp(std::int32_t nExp);
    // Raises the drunkenness value; at the level's threshold the value goes
    // back to 0 and the record takes the level's buff, which is returned
    // for the role to apply. -1 below the threshold and without data.
    std::int32_t AddZuiJiuValue(std::int32_t nAddValue);
    // The drink reply's result stored whole; the tips of the gain and of a
    // higher level. Nothing, logged, before the player data; false then.
    bool AckZuiJiuData(std::int32_t nAddExp, std::int32_t nZuiJiuExp, std::int32_t nZuiJiuLv,
                       std::int32_t nZuiJiuValue, std::int32_t nBuffID);
    // The hunger buff of the cooking level (row 1 without the cooking
    // record); 0 without that row.
    std::int32_t GetHungryBuff() const;
    // The life-skill name of a book kind (a kind outside 1 to 5 reads as
    // reading); empty without the row.
    static std::string BookSkillName(std::int32_t eType);

    // The level-up rule: climbs while the total reaches the next row's need,
    // carrying the surplus; at the maximum or a missing row the surplus
    // goes. Nothing changes at or above the maximum or without the next
    // row. Gives the number of levels gained, or -1 when nothing changed.
    static std::int32_t Climb(std::int32_t& nLevel, std::int32_t& nExp, std::int32_t nMaxLevel, ExpColumn column,
                              std::int32_t nGain);

private:
    MasterDataInfo* Master() const { return m_master ? m_master() : nullptr; }
    // The rule on a record, then the row's tips and debug line; true on a
    // level-up.
    template <class Record>
    static bool Gain(Record& record, std::int32_t nMaxLevel, ExpColumn column, std::int32_t nExp,
                     const GainRow& row);

    MasterSource m_master;
};
