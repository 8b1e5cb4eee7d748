/*
 * Runs a game clock whose day lasts from 1 to 7200 and checks what depends on the time: the hour,
 * the light maps, the hero's light, the time texts and the weather. The clock reaches the role and
 * the HUD through function rows, which the fixture fills with a recorder, so most tests set a
 * stored time, make a call and compare log lines. Light-map changes are read from the current
 * scene instead, and weather arrives through callbacks into a separate log. The clock, scene
 * manager, tables and random source are shared statics, so they are put back both before and after
 * each test.
 */
#include "Tervalo/Environment/GameTime.h"
#include "Tervalo/GameState/GameState.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "MapGenerator/WeatherInstance.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/runtime/NullableString.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/AllTableDefines.h"
#include "TervaloUtil/Tables/CStationTableFixture.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "tests/Tervalo/Creatures/SceneStandSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace {

using Log = std::vector<std::string>;

// std::to_string prints a float with six decimals, which is why the expected log lines read
// 3.000000 and not 3.
std::string F(float v) { return std::to_string(v); }

// The main role and the HUD as the clock's rows read them, their changes
// logged.
struct RecordingClockRows {
    bool hasRole = true;
    bool dataLoaded = true;
    float buffView = 0.0f;
    int genius = 0;
    bool mainShown = false;
    // Read with operator[], so a slot that was never written gives 0; that is how a test gets a
    // player without a stored time.
    std::map<int, std::int64_t> times;
    Log log;

    // The rows capture this recorder by raw pointer, so it must outlive them. TearDown replaces
    // the clock's rows while host still exists.
    void Fill(GameTimeSources& rows) {
        GameState::Rows().hasMainRole = [this] { return hasRole; };
        rows.isDataLoaded = [this] { return dataLoaded; };
        rows.roleTime = [this](int slot) { return times[slot]; };
        rows.setRoleTime = [this](int slot, std::int64_t v) { times[slot] = v; };
        rows.bufferView = [this] { return buffView; };
        rows.setCharAttr = [this](int attr, float v) { log.push_back("attr " + std::to_string(attr) + " " + F(v)); };
        rows.heroLight = [this](float r, float i, float t, bool lerp) { return Light("hero", r, i, t, lerp); };
        rows.heroExploreLight = [this](float r, float i, float t, bool lerp) { return Light("explore", r, i, t, lerp); };
        rows.geniusViewRange = [this] { return genius; };
        // The HUD's clock takes the tick while it is shown.
        rows.mainScreenUpDateTime = [this](bool init) {
            if (mainShown) log.push_back(init ? "clock init" : "clock");
        };
    }

private:
    // Reports success after logging. The suffix " lerp" appears only for a smooth change, so an
    // expected line without it also checks that the flag was false.
    bool Light(const std::string& name, float r, float i, float t, bool lerp) {
        log.push_back(name + " " + F(r) + " " + F(i) + " " + F(t) + (lerp ? " lerp" : ""));
        return true;
    }
};

class GameTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears whatever an earlier test left in the statics before the new rows go in. The scene
        // has to stand before Unlit, which dereferences the current scene.
        Forget();
        host->Fill(GameTime::Sources());
        scenestand::Stand(9001);
        Unlit();
        // Supplies the numbers the light tests expect: a base view of 3 with a cap of 8, and a
        // hero light of intensity 2 and time 0.5.
        CommonXML::Instance().LoadXML(stage::NullableString(
            R"(<Common><BaseAttr firstmap="1"><Element Type="8" Value1="3" Value2="8"/></BaseAttr>)"
            R"(<HeroLight Intensity="2" Time="0.5"/></Common>)"));
        WeatherInstance& w = WeatherInstance::GetInstance();
        w.SetCallbackRain([this](float level, float secs) { weather.push_back("rain " + F(level) + " " + F(secs)); });
        w.SetCallbacLighting([this](float l) { weather.push_back("lighting " + F(l)); });
    }
    void TearDown() override { Forget(); }
    static void Forget() {
        GameTime::ResetInstance();
        GameTime::Sources() = GameTimeSources{};
        GameState::ResetInstance();
        SceneManager::GetInstance().SetIsInRoom(false);
        scenestand::Leave();
        UIUpdate::ResetInstance();
        WeatherInstance::ResetInstance();
        CommonXML::ResetInstance();
        AllTableDefines::ResetStatics();
        stage::ChanceSource::ResetInstance();
    }
    GameTime& Clock() { return GameTime::Instance(); }
    // Starts the clock at t with the start-up log dropped.
    void StartAt(std::int64_t t) {
        // The time goes into the role's slot first because InitGameTime reads it from there.
        // Starting up logs hero light lines of its own, so the log is cleared afterwards. The
        // weather log is left as it is.
        host->times[GameTime::kRefTimeSlot] = t;
        Clock().InitGameTime();
        Clock().InitedFirstLight = true;
        host->log.clear();
        Unlit();
    }
    // The scene's light-map change since the last look, as "lightmap
    // from>to kind k seconds"; "none" without one.
    static std::string LightMap() {
        Scene& scene = *SceneManager::GetInstance().GetCurScene();
        if (scene.CurTimeLightMapIdx < 0) return "none";
        const std::string change = "lightmap " + std::to_string(scene.FromTimeLightMapIdx) + ">" +
                                   std::to_string(scene.CurTimeLightMapIdx) + " kind " +
                                   std::to_string(scene.CurTransType) + " " +
                                   std::to_string(SceneManager::GetInstance().LightTransTime) + "s";
        Unlit();
        return change;
    }
    // Only the current index is reset; the from index, the kind and the seconds keep their old
    // values, so they mean something only while the current index is 0 or more.
    static void Unlit() { SceneManager::GetInstance().GetCurScene()->CurTimeLightMapIdx = -1; }
    // Station 7 of the current scene's block.
    static void Stations(const std::string& weatherCell, const std::string& switchCell) {
        tablefixture::Install<CStationTable, CStationTableFixture>({{{"m_nID", "7"},
                                                                     {"m_strBlockName", "Block7"},
                                                                     {"m_strWeather", weatherCell},
                                                                     {"m_strWeatherSwitch", switchCell}}});
        SceneManager::GetInstance().GetCurScene()->CurSceneBlockName = "Block7";
    }
    // The current map is map 5 of the kind (its m_nFightBack: 1 exploration,
    // -1 building, 0 the main town).
    static void OnMap(std::int32_t nFightBack) {
        auto maps = std::make_shared<CWorldMapCfgTable>();
        auto row = std::make_shared<CWorldMapCfgPair>();
        row->m_nMapId = 5;
        row->m_nFightBack = nFightBack;
        row->m_strMapType = "TanSuo";
        // The same row goes into both the dictionary and the list, so a lookup by id and a walk
        // over the rows agree.
        maps->m_dic.Set(5, row);
        maps->m_lst.push_back(row);
        CWorldMapCfgTable::m_instance = maps;
        GameState::GetInstance().SetCurMapID(5);
    }
    static void InBuilding(bool bInside) { SceneManager::GetInstance().SetIsInRoom(bInside); }

    std::shared_ptr<RecordingClockRows> host = std::make_shared<RecordingClockRows>();
    Log weather;
};

TEST_F(GameTimeTest, HoursWrapAndCountAsNightBelow300) {
    // From 300 on the hour is t / 300 - 1 in whole numbers: 2400 / 300 - 1 = 7 and 7199 / 300 - 1
    // = 22. Below 300 that would give -1, and the hour is 24 instead.
    const std::vector<std::pair<std::int64_t, int>> cases = {
        {1, 24}, {299, 24}, {300, 0}, {599, 0}, {1800, 5}, {2400, 7}, {6900, 22}, {7199, 22}, {7200, 23}};
    for (const auto& [t, hour] : cases) EXPECT_EQ(GameTime::ToHour(t), hour) << t;
    Clock().m_lGameTime = 1;
    // Index 1 is the night light map and 0 the day one; the changes written "1>0" and "0>1" below
    // use the same numbers.
    EXPECT_EQ(Clock().GetCurLightMapIndex(), 1);
    Clock().m_lGameTime = 2400;
    EXPECT_EQ(Clock().GetCurLightMapIndex(), 0);
}

TEST_F(GameTimeTest, ANewPlayerStartsAtHourSevenAndAStartAfterDawnShortensTheChange) {
    // Nothing is stored yet, so the slot reads 0 and the start writes 2400 back to it.
    Clock().InitGameTime();
    EXPECT_EQ(host->times[GameTime::kRefTimeSlot], 2400);
    EXPECT_EQ(LightMap(), "lightmap 1>0 kind 1 -1s");
    EXPECT_EQ(host->log[0], "hero 3.000000 0.000000 0.500000");  // day outdoors: the base view, dark

    host->log.clear();
    // The 400 is 1900 - 1500, and the 300 further down is 6000 - 5700: both count from 300 before
    // the change at 1800 or 6000. The later the start, the less of the 16 seconds is left, and
    // 5.33 is kept as a whole 5.
    host->times[GameTime::kRefTimeSlot] = 1900;  // 16 - (400 / 300) * 8 = 5.33
    Clock().InitGameTime();
    EXPECT_EQ(LightMap(), "lightmap 1>0 kind 1 5s");
    host->log.clear();
    host->times[GameTime::kRefTimeSlot] = 6000;  // 16 - (300 / 300) * 8
    Clock().InitGameTime();
    EXPECT_EQ(LightMap(), "lightmap 0>1 kind 1 8s");
    host->log.clear();
    host->times[GameTime::kRefTimeSlot] = 100;  // late night
    Clock().InitGameTime();
    EXPECT_EQ(LightMap(), "lightmap 0>1 kind 1 -1s");
}

TEST_F(GameTimeTest, TicksAdvanceByWholeSecondsOnlyOnceTheDataIsLoaded) {
    StartAt(2400);
    host->dataLoaded = false;
    Clock().AddTime(1.9f, false);
    EXPECT_EQ(Clock().m_lGameTime, 2400);
    host->dataLoaded = true;
    host->mainShown = true;
    Clock().AddTime(1.9f, true);
    Clock().AddTime(1.9f, false);
    // Each call drops its own fraction: 1.9 counts as 1 twice, giving 2402. Carrying the fractions
    // over would give 3.8 and so 2403.
    EXPECT_EQ(Clock().m_lGameTime, 2402);
    EXPECT_EQ(host->times[GameTime::kRefTimeSlot], 2402);
    EXPECT_EQ(host->log, (Log{"clock init", "clock"}));

    Clock().ClearAll();
    EXPECT_EQ(Clock().m_lGameTime, 0);
    // After ClearAll the clock stands still although the data still counts as loaded.
    Clock().AddTime(5.0f, false);
    EXPECT_EQ(Clock().m_lGameTime, 0);
}

TEST_F(GameTimeTest, FixedHoursChangeTheLightMapsAndTheDayWrapsToOne) {
    struct Case {
        std::int64_t before;
        std::string change;
    };
    // Each start lies one second before a change: 1800 is hour 5, 6000 hour 19 and 3900 hour 12,
    // while 7201 wraps to 1. The wrap must stay last, because the checks after the loop read the
    // state it leaves.
    const std::vector<Case> cases = {{1799, "lightmap 1>0 kind 2 16s"},
                                     {5999, "lightmap 0>1 kind 2 16s"},
                                     {3899, "lightmap 1>0 kind 2 -1s"},
                                     {7200, "lightmap 0>1 kind 2 -1s"}};
    for (const Case& c : cases) {
        StartAt(c.before);
        Clock().AddTime(1.0f, false);
        EXPECT_EQ(LightMap(), c.change) << c.before;
        ASSERT_FALSE(host->log.empty()) << c.before;
        EXPECT_EQ(host->log[0], "attr 8 3.000000") << c.before;  // the base view, not the range
        // A full hour asks for the map's colliders again; the wrap to 1 does not.
        EXPECT_EQ(UIUpdate::Instance().NeedMapCollider(), c.before != 7200) << c.before;
        // The flag is lowered by hand so that the next case can't pass on a request left by this
        // one.
        UIUpdate::Instance().NeedMapCollider(false);
    }
    EXPECT_EQ(Clock().m_lGameTime, 1);
    EXPECT_EQ(Clock().iLastCheckTime, 24);
    EXPECT_EQ(host->times[GameTime::kRefTimeSlot], 1);

    StartAt(9000);  // a stored value beyond the day is saved as 1
    Clock().SetTime(9000.0f);
    EXPECT_EQ(host->times[GameTime::kRefTimeSlot], 1);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
}

TEST_F(GameTimeTest, TheHeroLightFollowsMapNightAndBuilding) {
    host->genius = 4;
    host->buffView = 2.7f;  // truncated: 4 + 3 + 2 = 9, capped at 8
    StartAt(2400);
    OnMap(1);
    EXPECT_TRUE(Clock().UpdateHeroLight(false, true));
    OnMap(0);
    InBuilding(true);
    Clock().UpdateHeroLight(false, false);
    InBuilding(false);
    // Set directly, without a tick, so no hour change adds lines to the log. Night outdoors gives
    // the full intensity of 2, where day outdoors gives 0.
    Clock().m_lGameTime = 6600;  // hour 21
    Clock().UpdateHeroLight(false, false);
    EXPECT_EQ(host->log, (Log{"explore 8.000000 2.000000 0.500000 lerp", "hero 8.000000 2.000000 0.500000",
                              "hero 8.000000 2.000000 0.500000"}));

    host->log.clear();
    host->genius = 1;
    host->buffView = 0.5f;  // kept in floating point: 3 + 1 + 0.5
    Clock().m_lGameTime = 2400;
    OnMap(-1);
    // Unlike the calls above, this sets the view attribute and then both lights, in that order and
    // with the same 4.5.
    Clock().UpdateView();
    EXPECT_EQ(host->log, (Log{"attr 8 4.500000", "hero 4.500000 2.000000 0.500000 lerp",
                              "explore 4.500000 2.000000 0.500000 lerp"}));
}

TEST_F(GameTimeTest, TimeTextsUseTheDoubleHourAndQuarterNames) {
    // The fixture's cells are views: the texts live here.
    std::vector<std::pair<std::string, std::string>> texts = {{"545", "{0}时{1}刻"}};
    const std::vector<std::string> numerals = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    for (int i = 0; i < 10; ++i) texts.emplace_back(std::to_string(523 + i), numerals[i]);
    for (int i = 0; i < 12; ++i) texts.emplace_back(std::to_string(533 + i), "h" + std::to_string(i));
    std::vector<tablefixture::Cells> cells;
    // Built only once texts is complete: growing that vector can move its short strings and leave
    // the views pointing at old storage.
    for (const auto& [id, text] : texts) cells.push_back({{"m_nID", id}, {"m_strInfo", text}});
    tablefixture::Install<CStringTable, CStringTableFixture>(cells);

    // The expected texts fit a name for every 600 and a quarter for every 75. 2549 is 4 * 600 +
    // 149, so h4 and quarter 1; 599 is still h0 but in quarter 7; 7250 wraps to 50, so h0 and
    // quarter 0.
    EXPECT_EQ(GameTime::GetTimeString(2400), "h4时零刻");
    EXPECT_EQ(GameTime::GetTimeString(2549), "h4时一刻");
    EXPECT_EQ(GameTime::GetTimeString(599), "h0时七刻");
    EXPECT_EQ(GameTime::GetTimeString(7250), "h0时零刻");
    // Digits are replaced one at a time and other characters stay as they are.
    EXPECT_EQ(GameTime::GetNumberString(std::string("12a")), "一二a");
    EXPECT_EQ(GameTime::GetNumberString(std::string()), "");
}

TEST_F(GameTimeTest, TheWeatherWalkChoosesStrictlyInsideEachShare) {
    // The shares add up along the list: kind 1 owns the rolls between 0 and 30, kind 2 those
    // between 30 and 50. The borders 0, 30 and 50 belong to neither and give clear weather, as
    // does everything above 50.
    Stations("1*30|2*20", "");
    struct Case {
        int roll;
        Log expected;
    };
    const Log little = {"rain 100.000000 15.000000"};
    const Log thunder = {"lighting 100.000000", "rain 400.000000 15.000000"};
    const Log clear = {"lighting 0.000000", "rain 0.000000 15.000000"};
    const std::vector<Case> cases = {{0, clear},    {1, little},   {29, little}, {30, clear},
                                     {31, thunder}, {49, thunder}, {50, clear},  {99, clear}};
    StartAt(2400);
    int hour = 0;
    for (const Case& c : cases) {
        weather.clear();
        stage::ChanceSource::GetInstance().QueueDraws({c.roll});
        // The hour moves on with each case because a repeated hour would not roll again.
        Clock().RandomWeather(hour++);
        EXPECT_EQ(weather, c.expected) << c.roll;
    }
    weather.clear();
    // A roll of 1 would bring rain, so an empty log shows that no roll took place. The unused draw
    // is then cleared to keep it out of later rolls.
    stage::ChanceSource::GetInstance().QueueDraws({1});
    Clock().RandomWeather(hour - 1);  // the same hour rolls once
    EXPECT_TRUE(weather.empty());
    stage::ChanceSource::GetInstance().ClearQueuedDraws();
}

TEST_F(GameTimeTest, ATimeSwitchListLimitsTheRollsToItsHours) {
    Stations("1*100", "6|18");
    StartAt(1799 + 300);  // hour 5
    // The 600 ticks run from 2100 to 2699, which is all of hour 6 and all of hour 7. A roll of 50
    // lies inside the share of 100, so hour 7 would add a second rain line if the list did not
    // hold it back.
    for (int i = 0; i < 600; ++i) {
        stage::ChanceSource::GetInstance().QueueDraws({50});
        Clock().AddTime(1.0f, false);
    }
    stage::ChanceSource::GetInstance().ClearQueuedDraws();
    EXPECT_EQ(weather, (Log{"rain 100.000000 15.000000"}));  // hour 6 only, once
}

}  // namespace
