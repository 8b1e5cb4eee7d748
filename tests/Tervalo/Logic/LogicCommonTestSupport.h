#pragma once
// The shared helper's table-driven tests share: fixture tables installed from
// rows, a colour table whose colour n is the tag "[c<n>]", a recording
// stand-in for the other parts of the game and a server clock set by hand.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/DateTime.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace logiccommontest {

using tablefixture::Cells;
using tablefixture::Install;

struct RecordingHost : LogicCommonHost {
    bool HasMainRole() override { return hasRole; }
    std::string RoleName() override { return roleName; }
    std::optional<std::int64_t> GetTime(std::int32_t kind) override {
        auto it = stamps.find(kind);
        return it == stamps.end() ? std::nullopt : std::optional<std::int64_t>(it->second);
    }
    void SaveTime(std::int32_t kind) override { saved.push_back(kind); }
    std::int32_t GetMoney() override { return money; }
    std::int32_t GetSliver() override { return sliver; }
    std::int32_t GetBagCount() override { return bought; }
    std::int32_t GetGeniusBagCount() override { return genius; }
    std::optional<HeroView> FindHero(std::int64_t id) override {
        auto it = heroes.find(id);
        return it == heroes.end() ? std::nullopt : std::optional<HeroView>(it->second);
    }
    HeroKeys GetHeroKeys(const CHero& hero) override {
        auto it = heroKeys.find(&hero);
        return it == heroKeys.end() ? HeroKeys{} : it->second;
    }
    std::shared_ptr<CHero> GetMainHero() override { return mainHero; }
    bool IsActiveTuJian(std::int32_t type, std::int32_t id) override { return tuJian.contains({type, id}); }
    std::int32_t GetCustomSkillLv(std::int64_t id) override { return customLevels[id]; }
    std::int32_t GetTaskCount(std::int32_t) override { return taskCount; }
    std::int32_t GetQuestCount(std::int32_t quest) override { return quests[quest]; }
    void SetQuestCount(std::int32_t quest, std::int32_t value) override {
        quests[quest] = value;
        ++questSets;
    }
    std::int32_t GetSuitItemCount() override { return suitItems; }
    void VersionByServerControl() override { ++versionCalls; }
    void ShowTips(const std::string& text) override { tips.push_back(text); }

    bool hasRole = true;
    std::string roleName;
    std::map<std::int32_t, std::int64_t> stamps;
    std::vector<std::int32_t> saved;
    std::int32_t money = 0, sliver = 0, bought = 0, genius = 0, taskCount = 0, suitItems = 0;
    std::map<std::int64_t, HeroView> heroes;
    std::map<const CHero*, HeroKeys> heroKeys;
    std::set<std::pair<std::int32_t, std::int32_t>> tuJian;
    std::map<std::int64_t, std::int32_t> customLevels;
    std::shared_ptr<CHero> mainHero;
    std::map<std::int32_t, std::int32_t> quests;
    int questSets = 0, versionCalls = 0;
    std::vector<std::string> tips;
};

class LogicCommonFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        host = std::make_shared<RecordingHost>();
        LogicCommon::SetHost(host);
        for (int id = 0; id < 30; ++id)
            CColor_Configure::Instance().m_colorstring_configure.Set(id, "[c" + std::to_string(id) + "]");
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        LogicCommon::SetHost(nullptr);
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

    std::shared_ptr<RecordingHost> host;
};

}  // namespace logiccommontest
