/*
 * Turns the server's switch texts into numbers in one map and then into on/off flags. Each flag
 * goes through Set, which writes to the holder if it claims that flag and to the local array
 * otherwise; Get chooses the same way. The map and the flags are separate state: releasing a
 * holder clears the flags but not the map.
 */
#include "Tervalo/Logic/ServerSwitches.h"

#include <utility>

#include "Tervalo/GameState/GameState.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

using Flag = ServerSwitches::Flag;

// Ties an index of the first list to the flag it drives.
struct SwitchRow {
    std::int32_t index;
    Flag target;
};

// The switches the first list sets, in its order; with index 0, which is the
// version number itself, these are its 36 entries. Indexes 1, 6, 8, 38 and
// those above 39 are kept in the map and set nothing.
constexpr std::array<SwitchRow, 35> kSwitchRows{{
    {2, Flag::IsCanShowForget},   {3, Flag::IsOpenBoss},          {4, Flag::IsOpenDuBoNPC},
    {5, Flag::IsOpenAltar},       {7, Flag::IsOpenAds},           {9, Flag::IsOpenAdventure},
    {10, Flag::IsOpenSpeWeapon},  {11, Flag::IsOpenCustomSkll},   {12, Flag::IsOpenPaTa},
    {13, Flag::IsOpenArena},      {14, Flag::IsOpenAdsBuff},      {15, Flag::IsOpenServerFight},
    {16, Flag::IsOpenRank},       {17, Flag::IsOpenRolePosLog},   {18, Flag::UseServerMonster},
    {19, Flag::IsOpenAreaSearch}, {20, Flag::OpenEquipGem},       {21, Flag::IsOpenBindAcc},
    {22, Flag::IsOpenSoloArena},  {23, Flag::IsOpenBowl},         {24, Flag::IsOpenBowlEventItem},
    {25, Flag::IsOpenFirstCh},    {26, Flag::IsOpenNpcVisit},     {27, Flag::IsOpenVisitItem},
    {28, Flag::IsOpenExportMap},  {29, Flag::IsOpenCart},         {30, Flag::IsOpenPeachMap},
    {31, Flag::IsOpenPL},         {32, Flag::OpenAdver},          {33, Flag::IsOpenSkillSecret},
    {34, Flag::IsOpenSeasonMap},  {35, Flag::IsOpenTHouse},       {36, Flag::IsOpenTourn},
    {37, Flag::IsOpenPet},        {39, Flag::IsOpenCDKeyReward},
}};

// A plain pointer has no destructor to run at exit.
ServerSwitches*& Slot() {
    static ServerSwitches* slot = nullptr;
    return slot;
}

}  // namespace

ServerSwitches& ServerSwitches::GetInstance() {
    ServerSwitches*& slot = Slot();
    if (slot == nullptr) {
        slot = new ServerSwitches();
        // Registered with each new instance, so a reset deletes it and the next GetInstance call
        // builds and registers a fresh one.
        ResetRegistry::Register(&ServerSwitches::ResetInstance);
    }
    return *slot;
}

void ServerSwitches::ResetInstance() {
    delete Slot();
    Slot() = nullptr;
}

// An empty holds function counts as holding nothing. The get and set functions are not tested, so
// a holder must supply both for the flags it claims.
bool ServerSwitches::Held(Flag flag) const { return m_owner != nullptr && m_holder.holds && m_holder.holds(flag); }

void ServerSwitches::Set(Flag flag, bool bOn) {
    if (Held(flag)) {
        // The local copy is not updated while the flag is held.
        m_holder.set(flag, bOn);
    } else {
        m_flags.at(static_cast<std::size_t>(flag)) = bOn;
    }
}

bool ServerSwitches::Get(Flag flag) const {
    return Held(flag) ? m_holder.get(flag) : m_flags.at(static_cast<std::size_t>(flag));
}

// Nothing is copied to the new holder. Once it is in place Get asks it for its flags, so the kept
// values must be read before this call.
void ServerSwitches::Hold(const void* owner, Holder holder) {
    if (owner == nullptr) return;
    m_owner = owner;
    m_holder = std::move(holder);
}

void ServerSwitches::Release(const void* owner) {
    // A former owner that lets go late does not disturb its successor.
    if (!IsHeldBy(owner)) return;
    m_owner = nullptr;
    m_holder = Holder{};
    m_flags.fill(false);
}

bool ServerSwitches::ParseVersionByServerContorl(std::string_view text) {
    if (text.empty()) return false;
    ServerControlText::AddVersionPairs(text, m_dicVersionByServerContorl);
    // Kept as the server expects: without a valid pair every switch reads on.
    if (m_dicVersionByServerContorl.empty())
        DebugCustom::LogWarning("ParseVersionByServerContorl: no valid pair in the feature-switch text; every switch reads on");
    GameState::GetInstance().VersionByServerContorl(GetVersionInfo(0));
    // A non-zero number means on. With an empty map, "0*3|5*1" sets the version to 3, turns
    // IsOpenAltar on and turns the table's other switches off, because a missing index reads 0.
    for (const SwitchRow& row : kSwitchRows) Set(row.target, GetVersionInfo(row.index) != 0);
    return true;
}

void ServerSwitches::ParseVersionByServerContorlEx(std::string_view text) {
    if (text.empty()) return;
    // Numbers that the first list has already given keep their value, 21 and 22 included.
    ServerControlText::AddVersionPairs(text, m_dicVersionByServerContorl);
    Set(Flag::IsOpenFirst, GetVersionInfo(21) != 0);
    Set(Flag::IsOpenSecond, GetVersionInfo(22) != 0);
    UIUpdate::Instance().NeedUpdateUI(true);
}

std::int32_t ServerSwitches::GetVersionInfo(std::int32_t index) const {
    // Index 0 is excepted because it is a version number, not a switch.
    if (m_dicVersionByServerContorl.empty()) return index == 0 ? 0 : 999;
    auto it = m_dicVersionByServerContorl.find(index);
    return it == m_dicVersionByServerContorl.end() ? 0 : it->second;
}
