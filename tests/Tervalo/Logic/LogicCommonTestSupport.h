#pragma once
// The shared helper's table-driven tests share: fixture tables installed from
// rows, a colour table whose colour n is the tag "[c<n>]", the main role and
// the tips screen the helpers read, and a server clock set by hand.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/DateTime.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace logiccommontest {

using tablefixture::Cells;
using tablefixture::Install;

// The floating tips the player is shown: the texts the tips screen has
// queued, read and cleared as a list. An empty text is never shown, so it
// is not in the list.
class ShownTips {
public:
    explicit ShownTips(MessageTipsLogic& screen) : m_screen(screen) {}
    std::vector<std::string> Texts() const {
        std::vector<std::string> shown;
        for (const std::string& text : m_screen.Queue())
            if (!text.empty()) shown.push_back(text);
        return shown;
    }
    operator std::vector<std::string>() const { return Texts(); }
    void clear() { m_screen.ClearlstTipsInfo(); }
    std::size_t size() const { return Texts().size(); }
    bool empty() const { return Texts().empty(); }
    // "" when nothing is shown, so a missing tip fails the comparison.
    std::string back() const {
        const std::vector<std::string> shown = Texts();
        return shown.empty() ? std::string() : shown.back();
    }
    std::string operator[](std::size_t i) const { return Texts().at(i); }
    friend bool operator==(const ShownTips& shown, const std::vector<std::string>& texts) {
        return shown.Texts() == texts;
    }
    friend void PrintTo(const ShownTips& shown, std::ostream* os) { *os << ::testing::PrintToString(shown.Texts()); }

private:
    MessageTipsLogic& m_screen;
};

// A tips screen, lent to the registry the test has made the game's, or to a
// registry of its own; a fixture that installs its registry later
// registers the screen there (RegisterIn).
struct TipsScreen {
    TipsScreen() {
        if (AllUIDefines* registry = AllUIDefines::Current()) {
            registry->Lend(eUI_MessageTips, &tipsScreen);
            LogicInstanceCaches::ResetCaches();
            return;
        }
        RegisterIn(*screens);
        logictest::Install(screens);
    }
    void RegisterIn(logictest::ScreenRows& registry) {
        registry.registry[eUI_MessageTips] = &tipsScreen;
        LogicInstanceCaches::ResetCaches();
    }
    // The tips shown since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> shown = tips.Texts();
        tips.clear();
        return shown;
    }

    std::shared_ptr<logictest::ScreenRows> screens = std::make_shared<logictest::ScreenRows>();
    MessageTipsLogic tipsScreen;
    ShownTips tips{tipsScreen};
};

// A bag with no free cell: the rules cap the capacity at the cells the bag
// fills (a filler item in an empty bag); RoomyBag lifts the cap.
inline void FullBag(CMainRole& role) {
    CPack* bag = role.GetBag();
    if (bag == nullptr) return;
    if (bag->m_dicPackItem.Count() == 0) {
        auto filler = std::make_shared<CCharItem>();
        filler->m_nItemID = 1;
        filler->nOnlyInt = 999999;
        filler->m_nItemCount = 1;
        bag->AddItem(filler);
    }
    CommonXML::Instance().m_nBagMaxCount = static_cast<std::int32_t>(bag->m_dicPackItem.Count());
}
inline void RoomyBag() { CommonXML::Instance().m_nBagMaxCount = 0; }

// The parts of the game the shared helpers read: the main role the player
// manager holds (made at the start; DropRole leaves the game without one),
// and the tips screen.
struct GameParts : TipsScreen {
    GameParts() {
        // The role's data blocks (its time stamps, counters, bags and records).
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(kRoleUid);
    }
    void DropRole() {
        GamePlayerMgr::ResetInstance();
        role = nullptr;
    }

    static constexpr std::uint64_t kRoleUid = 1001;
    std::shared_ptr<CMainRole> role;
};

class LogicCommonFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        host = std::make_unique<GameParts>();
        for (int id = 0; id < 30; ++id)
            CColor_Configure::Instance().m_colorstring_configure.Set(id, "[c" + std::to_string(id) + "]");
    }
    void TearDown() override {
        Reset();
        host.reset();
    }
    static void Reset() {
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        GamePlayerMgr::ResetInstance();
        CColor_Configure::ResetInstance();
        CommonXML::ResetInstance();
        CServerTime::ResetInstance();
        UIUpdate::ResetInstance();
        CItemTable::m_instance = nullptr;
        CStringTable::m_instance = nullptr;
        CHeroTable::m_instance = nullptr;
    }
    // The server clock at a server civil time.
    static void SetNow(const stage::DateTime& serverCivil) {
        CServerTime& clock = CServerTime::Instance();
        clock.m_NowRealServerTime = serverCivil;
        clock.m_NowServerTime = serverCivil;
        clock.m_bInit = true;
    }
    // The Unix stamp of a server civil time (UTC+8).
    static std::int64_t Stamp(const stage::DateTime& serverCivil) {
        return stage::DateTime::FromServerTime(serverCivil).ToUnixTimeSeconds();
    }
    static void Strings(const std::vector<std::pair<const char*, const char*>>& rows) {
        std::vector<Cells> cells;
        for (const auto& [id, text] : rows) cells.push_back({{"m_nID", id}, {"m_strInfo", text}});
        Install<CStringTable, CStringTableFixture>(cells);
    }

    // Named for what the tests read of the game; the parts are the real ones.
    std::unique_ptr<GameParts> host;
};

}  // namespace logiccommontest
