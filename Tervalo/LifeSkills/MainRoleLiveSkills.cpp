/*
 * Reads and raises the main role's life-skill levels and experience, which live in the
 * MasterDataInfo block that Master() gives. Experience counts from the start of the current level.
 * A local gain goes through Climb, which spends it against the cost column of the next level's
 * CExp_CollectTable row; Gain or AddBookExp then stores the result and shows the tips. SetBookExp
 * and AckZuiJiuData instead store the values they are given, without climbing. When the block is
 * missing, getters fall back to a default and adders do nothing.
 */
#include "Tervalo/LifeSkills/MainRoleLiveSkills.h"

#include <memory>

#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "TervaloUtil/Tables/CExp_CollectTable.h"
#include "TervaloUtil/Tables/CLiveSkillTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

const CExp_CollectTable* Table() { return CExp_CollectTable::Instance().get(); }

// Null when the table is not there, so callers test the row before they read a column.
std::shared_ptr<const CExp_CollectPair> Row(std::int32_t nLevel) {
    const CExp_CollectTable* table = Table();
    return table ? table->GetExp_CollectPair(nLevel) : nullptr;
}

// Without the table the maximum is 0, so Climb treats a skill of level 1 as finished and refuses
// the gain.
std::int32_t MaxOf(std::int32_t CExp_CollectTable::*max) {
    const CExp_CollectTable* table = Table();
    return table ? table->*max : 0;
}

void ShowTip(const std::string& text) {
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(text);
}

// A record and its curve: the maximum level and the experience column.
struct Curve {
    // Both members name a field and hold no value, so the maximum and the costs are read from the
    // table at the time of each call.
    std::int32_t CExp_CollectTable::*max;
    MainRoleLiveSkills::ExpColumn column;
};

constexpr Curve kCollect{&CExp_CollectTable::m_nMaxCollectLevel, &CExp_CollectPair::m_nCollectExp};
// Mining has no maximum of its own and climbs to the herb-collecting one.
constexpr Curve kCollectKuang{&CExp_CollectTable::m_nMaxCollectLevel, &CExp_CollectPair::m_nCollectKuangExp};
constexpr Curve kFish{&CExp_CollectTable::m_nMaxFishLevel, &CExp_CollectPair::m_nFishExp};
constexpr Curve kGrow{&CExp_CollectTable::m_nMaxGrowLevel, &CExp_CollectPair::m_nGrowExp};
constexpr Curve kHunt{&CExp_CollectTable::m_nMaxHuntLevel, &CExp_CollectPair::m_nHuntExp};
constexpr Curve kLianDan{&CExp_CollectTable::m_nDanYaoMaxLevel, &CExp_CollectPair::m_nLianDanExp};
constexpr Curve kDiaoZhuo{&CExp_CollectTable::m_nDiaoZhuoMaxLevel, &CExp_CollectPair::m_nDiaoZhuoExp};
// The curve of the drinking record m_pZuiJiuData; brewing has its own curve, kNiangJiu.
constexpr Curve kHeJiu{&CExp_CollectTable::m_nHeJiuMaxLevel, &CExp_CollectPair::m_nHeJiuExp};
constexpr Curve kCook{&CExp_CollectTable::m_nCookMaxLevel, &CExp_CollectPair::m_nCookExp};
constexpr Curve kNiangJiu{&CExp_CollectTable::m_nNiangJiuLevel, &CExp_CollectPair::m_nNiangJiuExp};
// The book kinds 1 to 5.
constexpr Curve kBooks[] = {
    {&CExp_CollectTable::m_nQinMaxLevel, &CExp_CollectPair::m_nQinExp},
    {&CExp_CollectTable::m_nQiMaxLevel, &CExp_CollectPair::m_nQiExp},
    {&CExp_CollectTable::m_nShuMaxLevel, &CExp_CollectPair::m_nShuExp},
    {&CExp_CollectTable::m_nHuaMaxLevel, &CExp_CollectPair::m_nHuaExp},
    {&CExp_CollectTable::m_nZhanBuMaxLevel, &CExp_CollectPair::m_nZhanBuExp},
};

// The record-backed skills of the full numbering (not drinking, not books).
CCollectDataInfo* RecordOf(MasterDataInfo& m, eLiveSkill_Type type, Curve& curve) {
    // The curve is written only together with a non-null result. Drinking and the books end in the
    // default case, so callers must deal with them before they come here.
    switch (type) {
        case eLiveSkill_Type::eType_CaiYao: curve = kCollect; return &m.m_pCollectData;
        case eLiveSkill_Type::eType_WaKuang: curve = kCollectKuang; return &m.m_pCollectKuangData;
        case eLiveSkill_Type::eType_DiaoYu: curve = kFish; return &m.m_pFishData;
        case eLiveSkill_Type::eType_ZhongZhi: curve = kGrow; return &m.m_pGrowData;
        case eLiveSkill_Type::eType_ShouLie: curve = kHunt; return &m.m_pHuntData;
        case eLiveSkill_Type::eType_LianDan: curve = kLianDan; return &m.m_pLianDanData;
        case eLiveSkill_Type::eType_DiaoZhuo: curve = kDiaoZhuo; return &m.m_pDiaoZhuoData;
        case eLiveSkill_Type::eType_PengRen: curve = kCook; return &m.m_pCookData;
        case eLiveSkill_Type::eType_NiangJiu: curve = kNiangJiu; return &m.m_pNiangJiuData;
        default: return nullptr;
    }
}

// Tests a range, so the five book skills must stay next to each other in the enum. Being kind + 9,
// they are 10 to 14.
bool IsBookSkill(eLiveSkill_Type type) {
    const auto n = static_cast<std::int32_t>(type);
    return n >= static_cast<std::int32_t>(eLiveSkill_Type::eType_TanQin) &&
           n <= static_cast<std::int32_t>(eLiveSkill_Type::eType_ZhanBu);
}

// The book kind of a book skill: skill k + 9 is kind k.
std::int32_t BookKind(eLiveSkill_Type type) { return static_cast<std::int32_t>(type) - 9; }

}  // namespace

// The tips and the debug line of one adder. A gain tip of 0 is none.
struct MainRoleLiveSkills::GainRow {
    std::int32_t nGainTip;
    std::int32_t nLevelUpTip;
    const char* strLog;
};

// The adders' rows: fishing, growing and hunting, then the making skills by
// eLiveSkillEx_Type 1 to 5.
static const MainRoleLiveSkills::GainRow kFishRow{0, eEnumType_FishLevelUpSucc, "Fish Level:"};
static const MainRoleLiveSkills::GainRow kGrowRow{0, eEnumType_GrowLevelUpSucc, "Grow Level:"};
static const MainRoleLiveSkills::GainRow kHuntRow{0, eEnumType_HuntLevelUpSucc, "Hunt Level:"};
static const MainRoleLiveSkills::GainRow kZuiJiuRow{eEnumType_GetliveSkillHejiuExp, eEnumType_NiangJiuLevelUpSucc,
                                                    "HeJiu Level:"};
static const MainRoleLiveSkills::GainRow kMakingRows[] = {
    {eEnumType_GetliveSkillDiaoZhuoExp, eEnumType_DiaoZhuoLevelUpSucc, "eType_DiaoZhuoLiveSkill Level:"},
    {eEnumType_GetliveSkillLianDanExp, eEnumType_LianDanLevelUpSucc, "eType_DanYaoLiveSkill Level:"},
    {eEnumType_GetliveSkillCookExp, eEnumType_CookLevelUpSucc, "eType_PengRenLiveSkill Level:"},
    {eEnumType_GetliveSkillGrowExp, eEnumType_GrowLevelUpSucc, "eType_ZhongZhiLiveSkill Level:"},
    {eEnumType_GetliveSkillNiangJiuExp, eEnumType_NiangJiuLevelUpSucc, "eType_NiangJiuLiveSkill Level:"},
};

// Returns the number of levels gained, or -1 with level and experience untouched when no climb is
// possible. The row of level L + 1 holds the cost of leaving level L. Example: level 3 with 80
// gains 150, and levels 4 and 5 cost 100 and 200. The total of 230 pays 100, which leaves level 4
// with 130 and returns 1.
std::int32_t MainRoleLiveSkills::Climb(std::int32_t& nLevel, std::int32_t& nExp, std::int32_t nMaxLevel,
                                       ExpColumn column, std::int32_t nGain) {
    std::int32_t level = nLevel;
    // -1 is not the same as 0: a gain too small for a level returns 0 and is still stored, while
    // -1 makes the callers drop it without a tip.
    if (level >= nMaxLevel) return -1;
    std::shared_ptr<const CExp_CollectPair> next = Row(level + 1);
    if (next == nullptr) return -1;
    // The total in 64 bits; the record keeps its low 32 bits.
    std::int64_t total = static_cast<std::int64_t>(nExp) + nGain;
    std::int64_t need = (*next).*column;
    std::int32_t gained = 0;
    // A total equal to the cost is enough and leaves 0. Each round raises the level and the
    // maximum breaks out, so the loop ends even if a row's cost is 0.
    while (total >= need) {
        ++level;
        ++gained;
        next = level < nMaxLevel ? Row(level + 1) : nullptr;
        if (next == nullptr) {
            // At the top the surplus is dropped: with a maximum of 10, level 9 holding 90 of 100
            // and gaining 500 ends at level 10 with 0. A missing row below the maximum ends the
            // climb in the same way.
            total = 0;
            break;
        }
        // The level just reached is paid for before need moves on to the next row; the other order
        // would charge the wrong cost.
        total -= need;
        need = (*next).*column;
    }
    nLevel = level;
    nExp = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(total)));
    return gained;
}

// Climb works on copies, so a refused gain leaves the record, the tips and the log alone. True
// means at least one level was gained; false covers both a refused gain and one that was stored
// without a level-up. Record can be any type with getters and setters for level and experience,
// which is how the drinking record shares this with the others.
template <class Record>
bool MainRoleLiveSkills::Gain(Record& record, std::int32_t nMaxLevel, ExpColumn column, std::int32_t nExp,
                              const GainRow& row) {
    std::int32_t level = record.GetLevel();
    std::int32_t exp = record.GetExp();
    const std::int32_t gained = Climb(level, exp, nMaxLevel, column, nExp);
    if (gained < 0) return false;
    record.SetLevel(level);
    record.SetExp(exp);
    // The row's text is a format that takes the gain. A text that fails to format or comes out
    // empty shows no tip, but the gain is already stored by then.
    if (row.nGainTip != 0) {
        std::string text;
        if (stage::TryFormat(text, LogicCommon::TableString(row.nGainTip), nExp) && !text.empty()) ShowTip(text);
    }
    // One tip, however many levels the gain climbed.
    if (gained > 0) ShowTip(LogicCommon::TableString(row.nLevelUpTip));
    DebugCustom::Log(std::string(row.strLog) + std::to_string(level));
    return gained > 0;
}

// ---- getters

std::int32_t MainRoleLiveSkills::GetCollectLevel() const {
    const MasterDataInfo* m = Master();
    return m ? m->GetCollectLevel() : 1;
}

std::int32_t MainRoleLiveSkills::GetCollectKuangLevel() const {
    const MasterDataInfo* m = Master();
    return m ? m->GetCollectKuangLevel() : 1;
}

// Points into the master block, which keeps ownership; null without the block.
CFishDataInfo* MainRoleLiveSkills::GetFishData() const {
    MasterDataInfo* m = Master();
    return m ? &m->m_pFishData : nullptr;
}

std::int32_t MainRoleLiveSkills::GetFishLevel() const {
    const MasterDataInfo* m = Master();
    return m ? m->GetFishLevel() : 1;
}

std::int32_t MainRoleLiveSkills::GetFishExp() const {
    const MasterDataInfo* m = Master();
    return m ? m->GetFishExp() : 0;
}

std::int32_t MainRoleLiveSkills::GetGrowLevel() const {
    const MasterDataInfo* m = Master();
    return m ? m->GetGrowLevel() : 1;
}

std::int32_t MainRoleLiveSkills::GetGrowExp() const {
    const MasterDataInfo* m = Master();
    return m ? m->GetGrowExp() : 0;
}

std::int32_t MainRoleLiveSkills::GetHuntLevel() const {
    const MasterDataInfo* m = Master();
    return m ? m->GetHuntLevel() : 1;
}

std::int32_t MainRoleLiveSkills::GetHuntExp() const {
    const MasterDataInfo* m = Master();
    return m ? m->GetHuntExp() : 1;
}

// Takes the making numbering 1 to 5 that also orders kMakingRows. The overload for eLiveSkill_Type
// takes the full numbering 1 to 15.
std::int32_t MainRoleLiveSkills::GetLiveSkillLevel(eLiveSkillEx_Type type) const {
    MasterDataInfo* m = Master();
    return m ? m->GetLiveSkillExLevel(static_cast<std::int32_t>(type)) : 1;
}

std::int32_t MainRoleLiveSkills::GetLiveSkillExp(eLiveSkillEx_Type type) const {
    MasterDataInfo* m = Master();
    return m ? m->GetLiveSkillExExp(static_cast<std::int32_t>(type)) : 0;
}

// Not const, because asking for a book skill can create that book's record through GetBookExpInfo.
std::int32_t MainRoleLiveSkills::GetLiveSkillLevel(eLiveSkill_Type type) {
    // Drinking and the books have to be answered first: RecordOf returns null for them, and they
    // would read as level 1 whatever their real level.
    if (type == eLiveSkill_Type::eType_HeJiu) return GetZuiJiuLevel();
    if (IsBookSkill(type)) return GetBookLevel(BookKind(type));
    // The record-backed kinds are what remains of 1 to 15: level 1 without
    // the master block; none and the bound give 0.
    const auto n = static_cast<std::int32_t>(type);
    if (n < 1 || n > 15) return 0;
    MasterDataInfo* m = Master();
    Curve curve{};
    const CCollectDataInfo* record = m ? RecordOf(*m, type, curve) : nullptr;
    return record ? record->GetLevel() : 1;
}

// Leaves all three outputs untouched when the master block is missing or the type has no record,
// so the caller should set them beforehand. nMaxExp becomes the cost of the next level, or -1 when
// there is no row for it.
void MainRoleLiveSkills::GetLiveSkillExp(eLiveSkill_Type type, std::int32_t& nLevel, std::int32_t& nExp,
                                         std::int32_t& nMaxExp) {
    MasterDataInfo* m = Master();
    if (m == nullptr) return;
    Curve curve{};
    std::int32_t level = 0;
    std::int32_t exp = 0;
    if (type == eLiveSkill_Type::eType_HeJiu) {
        curve = kHeJiu;
        level = m->m_pZuiJiuData.GetLevel();
        exp = m->m_pZuiJiuData.GetExp();
    } else if (IsBookSkill(type)) {
        const CBookExpInfo* book = GetBookExpInfo(BookKind(type));
        if (book == nullptr) return;
        // The kind is 1 to 5 here, since IsBookSkill has passed, so the index stays within kBooks.
        curve = kBooks[BookKind(type) - 1];
        level = book->GetLevel();
        exp = book->GetExp();
    } else if (const CCollectDataInfo* record = RecordOf(*m, type, curve)) {
        level = record->GetLevel();
        exp = record->GetExp();
    } else {
        return;
    }
    nLevel = level;
    nExp = exp;
    const std::int32_t max = MaxOf(curve.max);
    // Below the maximum this is the same row that Climb charges. From the maximum on it stays on
    // the last row: with a maximum of 10, level 4 reads row 5 and level 10 reads row 10.
    const std::shared_ptr<const CExp_CollectPair> row = Row(level < max ? level + 1 : max);
    nMaxExp = row ? (*row).*curve.column : -1;
}

// Tool levels are stored in an order that differs from the making numbering: eType_DiaoZhuo is
// skill 1 but slot 3, and eType_PengRen is skill 3 but slot 1. Passing the skill number straight
// on would read another skill's tool. An unknown type reads slot 1.
std::int32_t MainRoleLiveSkills::ToolSlot(eLiveSkillEx_Type type) {
    switch (type) {
        case eLiveSkillEx_Type::eType_DiaoZhuo: return 3;
        case eLiveSkillEx_Type::eType_DanYao: return 2;
        case eLiveSkillEx_Type::eType_PengRen: return 1;
        case eLiveSkillEx_Type::eType_ZhongZhi: return 5;
        case eLiveSkillEx_Type::eType_NiangJiu: return 4;
        default: return 1;
    }
}

std::int32_t MainRoleLiveSkills::GetLiveSkillToolLevel(eLiveSkillEx_Type type) const {
    const MasterDataInfo* m = Master();
    const std::int32_t level = m ? m->GetLiveSkillToolLv(ToolSlot(type)) : 0;
    // A missing block or a stored level below 1 counts as tool level 1.
    return level > 1 ? level : 1;
}

// ---- local gains

void MainRoleLiveSkills::AddFishExp(std::int32_t nExp) {
    // kFishRow has no gain tip, so a gain without a level-up shows the player nothing and only
    // reaches the debug log. Growing and hunting behave the same.
    if (MasterDataInfo* m = Master()) Gain(m->m_pFishData, MaxOf(kFish.max), kFish.column, nExp, kFishRow);
}

void MainRoleLiveSkills::AddGrowExp(std::int32_t nExp) {
    if (MasterDataInfo* m = Master()) Gain(m->m_pGrowData, MaxOf(kGrow.max), kGrow.column, nExp, kGrowRow);
}

void MainRoleLiveSkills::AddHuntExp(std::int32_t nExp) {
    if (MasterDataInfo* m = Master()) Gain(m->m_pHuntData, MaxOf(kHunt.max), kHunt.column, nExp, kHuntRow);
}

// True only when the gain raised the level, so false does not mean that the experience was lost.
bool MainRoleLiveSkills::AddLiveSkillExExp(eLiveSkillEx_Type eType, std::int32_t nExp) {
    MasterDataInfo* m = Master();
    const auto n = static_cast<std::int32_t>(eType);
    // The range test also keeps the index into kMakingRows at the end within its five rows.
    if (m == nullptr || n < 1 || n > 5) return false;
    CCollectDataInfo* record = m->GetLiveSkillExData(n);
    if (record == nullptr) return false;
    Curve curve{};
    switch (eType) {
        case eLiveSkillEx_Type::eType_DiaoZhuo: curve = kDiaoZhuo; break;
        case eLiveSkillEx_Type::eType_DanYao: curve = kLianDan; break;
        case eLiveSkillEx_Type::eType_PengRen: curve = kCook; break;
        default: curve = kNiangJiu; break;
    }
    return Gain(*record, MaxOf(curve.max), curve.column, nExp, kMakingRows[n - 1]);
}

// Sets the skills back to level 1. The book records are not touched here; InitBookExpInfo resets
// those.
void MainRoleLiveSkills::InitLiveInfo() {
    MasterDataInfo* m = Master();
    if (m == nullptr) return;
    for (std::int32_t n = 1; n <= 5; ++n) {
        if (CCollectDataInfo* record = m->GetLiveSkillExData(n)) record->SetData(1, 0);
    }
    m->m_pCollectKuangData.SetData(1, 0);
    m->m_pCollectData.SetData(1, 0);
    m->m_pFishData.SetData(1, 0, 0);
    m->m_pGrowData.SetData(1, 0);
    m->m_pHuntData.SetData(1, 0);
    m->m_pZuiJiuData.SetLevel(1);
}

// ---- book kinds and drinking

CBookExpInfo* MainRoleLiveSkills::GetBookExpInfo(std::int32_t nType) {
    MasterDataInfo* m = Master();
    if (m == nullptr) return nullptr;
    // A kind asked for the first time is entered at level 1 with no experience, so null means only
    // that the master block is missing. The number is entered as given, without a range test, so
    // callers should keep to 1 to 5.
    if (CBookExpInfo* entry = m->m_dicBookInfo.Find(nType)) return entry;
    return &m->AddBookExpInfo(1, 0, nType);
}

std::int32_t MainRoleLiveSkills::GetBookLevel(std::int32_t eType) {
    const CBookExpInfo* entry = GetBookExpInfo(eType);
    return entry ? entry->GetLevel() : 0;
}

// Falls back to 0 without the master block, where the record-backed skills fall back to 1.
std::int32_t MainRoleLiveSkills::GetZuiJiuLevel() const {
    const MasterDataInfo* m = Master();
    return m ? m->m_pZuiJiuData.GetLevel() : 0;
}

std::int32_t MainRoleLiveSkills::GetZuiJiuExp() const {
    const MasterDataInfo* m = Master();
    return m ? m->m_pZuiJiuData.GetExp() : 0;
}

std::int32_t MainRoleLiveSkills::GetZuiJiuValue() const {
    const MasterDataInfo* m = Master();
    return m ? m->m_pZuiJiuData.GetValue() : 0;
}

// The state is read from the stored buff id: AddZuiJiuValue sets one when the value reaches its
// limit, and AckZuiJiuData stores the one it is given, so a reply with 0 ends it.
bool MainRoleLiveSkills::IsZuiJiu() const {
    const MasterDataInfo* m = Master();
    return m != nullptr && m->m_pZuiJiuData.GetBuffID() > 0;
}

void MainRoleLiveSkills::InitBookExpInfo() {
    MasterDataInfo* m = Master();
    if (m == nullptr) return;
    // The old entries go away here, so a pointer from GetBookExpInfo must not be kept across this
    // call.
    m->m_dicBookInfo.Clear();
    for (std::int32_t kind = 1; kind <= 5; ++kind) m->AddBookExpInfo(1, 0, kind);
}

std::string MainRoleLiveSkills::BookSkillName(std::int32_t eType) {
    // A kind outside 1 to 5 borrows the name of kind 3. The table is searched by skill number, so
    // kind 1 looks up type 10. The name is empty when the table or the row is missing.
    const std::int32_t kind = eType >= 1 && eType <= 5 ? eType : 3;
    const std::shared_ptr<CLiveSkillTable>& table = CLiveSkillTable::Instance();
    const std::shared_ptr<const CLiveSkillPair> row = table ? table->GetLiveSkillPairByType(kind + 9) : nullptr;
    return row ? row->m_strName : std::string();
}

namespace {

// Row 444 with the gain and the skill's name, when the text is not empty.
void ShowBookGain(std::int32_t nExp, const std::string& strName) {
    std::string text;
    if (stage::TryFormat(text, LogicCommon::TableString(eEnumType_GetBookExp), nExp, strName) && !text.empty())
        ShowTip(text);
}

void ShowBookLevelUp(const std::string& strName) {
    std::string text;
    if (stage::TryFormat(text, LogicCommon::TableString(eEnumType_BookLevelUpSucc), strName)) ShowTip(text);
}

// The names of the book kinds 1 to 5 as the debug line gives them.
constexpr const char* kBookNames[] = {"eBookType_Qin", "eBookType_Qi", "eBookType_Shu", "eBookType_Hua",
                                      "eBookType_ZhanBu"};

}  // namespace

// Takes the same steps as Gain, but with tips that also carry the skill's name. True only when a
// level was gained.
bool MainRoleLiveSkills::AddBookExp(std::int32_t eType, std::int32_t nExp) {
    // Has to come before GetBookExpInfo, which would enter a record for an odd kind, and it keeps
    // the indexes into kBooks and kBookNames in range.
    if (eType < 1 || eType > 5) return false;
    CBookExpInfo* book = GetBookExpInfo(eType);
    if (book == nullptr) return false;
    std::int32_t level = book->GetLevel();
    std::int32_t exp = book->GetExp();
    const Curve& curve = kBooks[eType - 1];
    const std::int32_t gained = Climb(level, exp, MaxOf(curve.max), curve.column, nExp);
    if (gained < 0) return false;
    book->SetLevel(level);
    book->SetExp(exp);
    const std::string name = BookSkillName(eType);
    ShowBookGain(nExp, name);
    const std::shared_ptr<CLiveSkillTable>& table = CLiveSkillTable::Instance();
    // Without the skill's table row the name is empty, so the level-up tip is left out; the gain
    // tip does not depend on the row.
    if (gained > 0 && table && table->GetLiveSkillPairByType(eType + 9)) ShowBookLevelUp(name);
    DebugCustom::Log(std::string(kBookNames[eType - 1]) + "Book Level:" + std::to_string(level));
    return gained > 0;
}

// nExp and nLevel replace what the record holds, while nAddExp only fills the tip and is not added
// again: with nAddExp 30 and nExp 120 the record ends at 120. Returns whether the level differs
// from the one stored before.
bool MainRoleLiveSkills::SetBookExp(std::int32_t eType, std::int32_t nAddExp, std::int32_t nExp,
                                    std::int32_t nLevel) {
    CBookExpInfo* book = GetBookExpInfo(eType);
    if (book == nullptr) {
        DebugCustom::LogError("the reading result arrived before the player data");
        return false;
    }
    // Must be read before SetLevel, or the comparison below would find no change.
    const std::int32_t old = book->GetLevel();
    book->SetExp(nExp);
    book->SetLevel(nLevel);
    const std::string name = BookSkillName(eType);
    ShowBookGain(nAddExp, name);
    if (nLevel == old) return false;
    ShowBookLevelUp(name);
    return true;
}

void MainRoleLiveSkills::AddZuiJiuExp(std::int32_t nExp) {
    if (MasterDataInfo* m = Master()) Gain(m->m_pZuiJiuData, MaxOf(kHeJiu.max), kHeJiu.column, nExp, kZuiJiuRow);
}

// Returns the id of the buff that the drink brings on, or -1 when the limit is not reached or the
// block or row is missing. With a limit of 100 and a value of 70, adding 20 stores 90 and returns
// -1; adding 40 makes 110, which sets the value to 0, drops the surplus 10 and returns the buff.
std::int32_t MainRoleLiveSkills::AddZuiJiuValue(std::int32_t nAddValue) {
    MasterDataInfo* m = Master();
    if (m == nullptr) return -1;
    CZuiJiuDataInfo& drink = m->m_pZuiJiuData;
    // The limit and the buff come from the row of the current level, not of the next one as in
    // Climb.
    const std::shared_ptr<const CExp_CollectPair> row = Row(drink.GetLevel());
    if (row == nullptr) return -1;
    // Added in 64 bits, so a large value cannot overflow before it is compared with the limit.
    const std::int64_t sum = static_cast<std::int64_t>(drink.GetValue()) + nAddValue;
    if (sum < row->m_nZuiJiuExp) {
        drink.SetZuiJiuValue(static_cast<std::int32_t>(sum));
        return -1;
    }
    drink.SetZuiJiuValue(0);
    drink.SetBuffID(row->m_nBuffID);
    return row->m_nBuffID;
}

// Overwrites the drinking record's experience, level, value and buff with the reply's numbers.
// nAddExp only fills the gain tip, as nExp's counterpart in SetBookExp already includes it there.
// False only when the master block is missing.
bool MainRoleLiveSkills::AckZuiJiuData(std::int32_t nAddExp, std::int32_t nZuiJiuExp, std::int32_t nZuiJiuLv,
                                       std::int32_t nZuiJiuValue, std::int32_t nBuffID) {
    MasterDataInfo* m = Master();
    if (m == nullptr) {
        DebugCustom::LogError("the drink reply arrived before the player data");
        return false;
    }
    CZuiJiuDataInfo& drink = m->m_pZuiJiuData;
    // Kept from before the setters, so that the level-up tip below can tell a rise from an
    // unchanged level.
    const std::int32_t old = drink.GetLevel();
    drink.SetExp(nZuiJiuExp);
    drink.SetLevel(nZuiJiuLv);
    drink.SetZuiJiuValue(nZuiJiuValue);
    drink.SetBuffID(nBuffID);
    std::string text;
    if (stage::TryFormat(text, LogicCommon::TableString(eEnumType_GetliveSkillHejiuExp), nAddExp) && !text.empty())
        ShowTip(text);
    if (old < nZuiJiuLv) ShowTip(LogicCommon::TableString(eEnumType_NiangJiuLevelUpSucc));
    return true;
}

// The buff follows the cooking level, read from the row of that level itself. Without the master
// block level 1 is used, and without a row the result is 0.
std::int32_t MainRoleLiveSkills::GetHungryBuff() const {
    const MasterDataInfo* m = Master();
    const std::int32_t level = m ? m->m_pCookData.GetLevel() : 1;
    const std::shared_ptr<const CExp_CollectPair> row = Row(level);
    return row ? row->m_nHungryBuffID : 0;
}
