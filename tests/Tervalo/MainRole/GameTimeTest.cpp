// The day clock over a real main role: its stored times, its view attribute
// and its two hero lights, with the scene's light maps and the weather.

#include "Tervalo/MainRole/GameTime.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "MapGenerator/WeatherInstance.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/MethodTable.h"
#include "Stage/render/LightSource.h"
#include "Stage/runtime/NullableString.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/tween/ValueTweener.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/CMainRoleStatus.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/AllTableDefines.h"
#include "TervaloUtil/Tables/CStationTableFixture.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Creatures/SceneStandSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace {

using Log = std::vector<std::string>;

// std::to_string prints six decimals for a float, which is why the expected texts below read like
// "3.000000".
std::string F(float v) { return std::to_string(v); }

// Records the steps a light tween reports, as the light's animation does.
class LampSteps : public stage::CopyableComponent<LampSteps> {
public:
    // A tween reports by method name and each report overwrites the last, so after the final step
    // the two fields hold the tween's end values.
    void RegisterMethods(stage::MethodTable& methods) override {
        methods.AddWith<float>("IntensityValueUpdate", [this](const float& v) { intensity = v; });
        methods.AddWith<float>("RangeValueUpdate", [this](const float& v) { range = v; });
    }
    float intensity = 0.0f;
    float range = 0.0f;
};

// One of the role's hero lights: a node with a light, its tween steps
// recorded.
struct Lamp {
    // Marks a light as untouched. Read compares the range against it, so it must stay a value the
    // clock would not set as a range.
    static constexpr float kUnset = -1.0f;

    // Needs the world to exist, since the node is created in it. Clear comes last so that a first
    // Read before the clock has acted returns "".
    Lamp(const std::string& name, const char* rangeTween) : name(name), rangeTween(rangeTween) {
        node = stage::World::GetInstance().CreateNode(name);
        light = node->AddComponent<stage::LightSource>();
        steps = node->AddComponent<LampSteps>();
        Clear();
    }
    // What the clock last set, as "name range intensity[ lerp]", a tween run
    // to its end; "" when the light was left alone.
    std::string Read() {
        stage::ValueTweener& tweens = stage::ValueTweener::For(*node);
        std::string out;
        // The tween is asked about first, because its values go to the steps component and the
        // light's own range can still be unset. Only the range tween is tested; the intensity is
        // read along with it.
        if (tweens.IsRunning(rangeTween)) {
            tweens.Advance(100.0f, 100.0f);
            out = name + " " + F(steps->range) + " " + F(steps->intensity) + " lerp";
        } else if (light->Range() != kUnset) {
            out = name + " " + F(light->Range()) + " " + F(light->Intensity());
        }
        // Looking consumes the result: a second Read without a new change returns "". The recorded
        // steps are left as they are, since they are read only while a tween runs.
        Clear();
        return out;
    }
    void Clear() {
        light->SetRange(kUnset);
        light->SetIntensity(kUnset);
    }

    std::string name;
    const char* rangeTween;
    stage::SceneNode* node = nullptr;
    stage::LightSource* light = nullptr;
    LampSteps* steps = nullptr;
};

// Gives each test a fresh clock, one main role with two lamps, a current scene and a weather log.
// The helpers that report lights and light maps reset what they read, so each look covers only the
// changes since the one before.
class GameTimeTest : public ::testing::Test {
protected:
    // Order matters here: old singletons go first, the data blocks are registered before the role
    // that is built after them, and the scene stands before Unlit reaches for the current scene.
    void SetUp() override {
        Forget();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        GamePlayerMgr::FillMainRoleRow();
        role = GamePlayerMgr::GetInstance().CreateMaster(1001);
        ASSERT_NE(role, nullptr);
        hero = std::make_unique<Lamp>("HeroLight", "HEROLIGHTRANGE");
        explore = std::make_unique<Lamp>("HeroExploreLight", "HEROEXPLORELIGHTRANGE");
        role->HeroLightGo = hero->node->Ref();
        role->HeroExploreLightGo = explore->node->Ref();
        // Without this mark AddTime drops its ticks, as the tick test shows.
        LoginNet::GetInstance().m_bDataLoaded = true;
        scenestand::Stand(9001);
        Unlit();
        // The numbers reappear in the expectations: 3 is the base view, 8 its ceiling and 2 the
        // intensity of a lit hero light.
        CommonXML::Instance().LoadXML(stage::NullableString(
            R"(<Common><BaseAttr firstmap="1"><Element Type="8" Value1="3" Value2="8"/></BaseAttr>)"
            R"(<HeroLight Intensity="2" Time="0.5"/></Common>)"));
        // Both callbacks append to one log, so a test also checks the order of the calls. They
        // capture the fixture, and Forget resets the weather in TearDown before the fixture dies.
        WeatherInstance& w = WeatherInstance::GetInstance();
        w.SetCallbackRain([this](float level, float secs) { weather.push_back("rain " + F(level) + " " + F(secs)); });
        w.SetCallbacLighting([this](float l) { weather.push_back("lighting " + F(l)); });
    }
    void TearDown() override {
        // The fixture's own share of the role is given up before the manager that made it is
        // reset.
        role.reset();
        Forget();
    }
    // Runs before and after each test, because all of this state is process-wide and would carry
    // over into the next one.
    static void Forget() {
        GameTime::ResetInstance();
        GamePlayerMgr::ResetInstance();
        GameState::Rows().hasMainRole = nullptr;
        LoginNet::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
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
    // Reads the time saved on the role, which can differ from the running m_lGameTime.
    std::int64_t Stored() const { return role->GetTime(GameTime::kRefTimeSlot); }
    // Changes only the saved time; the clock takes it up at the next InitGameTime.
    void Store(std::int64_t t) { role->SetTime(GameTime::kRefTimeSlot, t, false); }
    float View() const { return mainrole_slot::Float(role->GetCharAttr(eCharAttr_View)); }
    // The float takes 32 bits of a 64-bit slot, so the present slot value is passed in as the base
    // for the new one.
    void SetView(float v) {
        role->SetCharAttr(eCharAttr_View, mainrole_slot::WithFloat(role->GetCharAttr(eCharAttr_View), v));
    }
    // The lights the clock set since the last look, the hero's first.
    Log Lit() {
        Log out;
        // The fixed order, hero then explore, lets tests compare the whole list when both lights
        // change.
        for (Lamp* lamp : {hero.get(), explore.get()}) {
            std::string set = lamp->Read();
            if (!set.empty()) out.push_back(std::move(set));
        }
        return out;
    }
    // Starts the clock at t with the start-up's lights dropped.
    void StartAt(std::int64_t t) {
        Store(t);
        Clock().InitGameTime();
        Clock().InitedFirstLight = true;
        // Called for its side effect. InitGameTime sets lights and a light map itself, and a test
        // must not mistake those for the result of its own step.
        Lit();
        Unlit();
    }
    // The scene's light-map change since the last look, as "lightmap
    // from>to kind k seconds"; "none" without one.
    static std::string LightMap() {
        Scene& scene = *SceneManager::GetInstance().GetCurScene();
        // A negative index means no change since Unlit wrote -1; the clock's own indices are 0 for
        // day and 1 for night.
        if (scene.CurTimeLightMapIdx < 0) return "none";
        const std::string change = "lightmap " + std::to_string(scene.FromTimeLightMapIdx) + ">" +
                                   std::to_string(scene.CurTimeLightMapIdx) + " kind " +
                                   std::to_string(scene.CurTransType) + " " +
                                   std::to_string(SceneManager::GetInstance().LightTransTime) + "s";
        // Resets the mark so the same change is not reported twice.
        Unlit();
        return change;
    }
    static void Unlit() { SceneManager::GetInstance().GetCurScene()->CurTimeLightMapIdx = -1; }
    // Station 7 of the current scene's block.
    static void Stations(const std::string& weatherCell, const std::string& switchCell) {
        // Replaces the station table with this one row. The weather cell holds "kind*share" pairs
        // split by "|", the switch cell a list of hours split by "|".
        tablefixture::Install<CStationTable, CStationTableFixture>({{{"m_nID", "7"},
                                                                     {"m_strBlockName", "Block7"},
                                                                     {"m_strWeather", weatherCell},
                                                                     {"m_strWeatherSwitch", switchCell}}});
        // Row and scene are tied by the block name, so the two texts must stay equal.
        SceneManager::GetInstance().GetCurScene()->CurSceneBlockName = "Block7";
    }
    // The current map is map 5 of the kind (its m_nFightBack: 1 exploration,
    // -1 building, 0 the main town).
    static void OnMap(std::int32_t nFightBack) {
        // Each call builds a new table with a single row, so a later OnMap replaces the earlier
        // kind of map. The dictionary and the list share the same row object.
        auto maps = std::make_shared<CWorldMapCfgTable>();
        auto row = std::make_shared<CWorldMapCfgPair>();
        row->m_nMapId = 5;
        row->m_nFightBack = nFightBack;
        row->m_strMapType = "TanSuo";
        maps->m_dic.Set(5, row);
        maps->m_lst.push_back(row);
        CWorldMapCfgTable::m_instance = maps;
        GameState::GetInstance().SetCurMapID(5);
    }
    static void InBuilding(bool bInside) { SceneManager::GetInstance().SetIsInRoom(bInside); }

    // Declared first so it is destroyed last: the lamps below hold plain pointers to nodes and
    // components of the world.
    stage::WorldFixture fx;
    // A shared pointer, so the role and its saved times can still be read after GamePlayerMgr has
    // been reset.
    std::shared_ptr<CMainRole> role;
    std::unique_ptr<Lamp> hero;
    std::unique_ptr<Lamp> explore;
    Log weather;
};

TEST_F(GameTimeTest, HoursWrapAndCountAsNightBelow300) {
    // From 300 on, the hour is t / 300 - 1 in whole numbers: 1800 / 300 - 1 = 5 and 7199 / 300 - 1
    // = 22. Below 300 it is 24 instead of -1.
    const std::vector<std::pair<std::int64_t, int>> cases = {
        {1, 24}, {299, 24}, {300, 0}, {599, 0}, {1800, 5}, {2400, 7}, {6900, 22}, {7199, 22}, {7200, 23}};
    for (const auto& [t, hour] : cases) EXPECT_EQ(GameTime::ToHour(t), hour) << t;
    // Time 1 is hour 24 and takes the night map, index 1; 2400 is hour 7 and takes the day map,
    // index 0.
    Clock().m_lGameTime = 1;
    EXPECT_EQ(Clock().GetCurLightMapIndex(), 1);
    Clock().m_lGameTime = 2400;
    EXPECT_EQ(Clock().GetCurLightMapIndex(), 0);
}

TEST_F(GameTimeTest, ANewPlayerStartsAtHourSevenAndAStartAfterDawnShortensTheChange) {
    // The role has no saved time yet, so the start picks 2400 and also writes it back to the role.
    Clock().InitGameTime();
    EXPECT_EQ(Stored(), 2400);
    EXPECT_EQ(LightMap(), "lightmap 1>0 kind 1 -1s");
    EXPECT_EQ(Lit(), (Log{"HeroLight 3.000000 0.000000"}));  // day outdoors: the base view, dark

    // The 400 is 1900 - 1500, so the count runs from one hour before the change at 1800. The
    // seconds are kept as a whole number, which turns 5.33 into 5.
    Store(1900);  // 16 - (400 / 300) * 8 = 5.33
    Clock().InitGameTime();
    EXPECT_EQ(LightMap(), "lightmap 1>0 kind 1 5s");
    // Here the 300 is 6000 - 5700, again one hour before the change, this time to night.
    Store(6000);  // 16 - (300 / 300) * 8
    Clock().InitGameTime();
    EXPECT_EQ(LightMap(), "lightmap 0>1 kind 1 8s");
    Store(100);  // late night
    Clock().InitGameTime();
    EXPECT_EQ(LightMap(), "lightmap 0>1 kind 1 -1s");
    // Three starts have set the light since the last look, but Read sees only the latest values,
    // those of the start at 100.
    EXPECT_EQ(Lit(), (Log{"HeroLight 3.000000 2.000000"}));  // night: the view range, lit
}

TEST_F(GameTimeTest, TicksAdvanceByWholeSecondsOnlyOnceTheDataIsLoaded) {
    StartAt(2400);
    LoginNet::GetInstance().m_bDataLoaded = false;
    // This tick is lost, not kept for later: the total below is made up of the two ticks after
    // loading.
    Clock().AddTime(1.9f, false);
    EXPECT_EQ(Clock().m_lGameTime, 2400);
    LoginNet::GetInstance().m_bDataLoaded = true;
    // Each 1.9 is cut to 1 before it is added, so two ticks give 2402. Carrying the fractions
    // would have given 3.8 and thus 2403. The flag makes no difference to the count.
    Clock().AddTime(1.9f, true);
    Clock().AddTime(1.9f, false);
    EXPECT_EQ(Clock().m_lGameTime, 2402);
    EXPECT_EQ(Stored(), 2402);
    EXPECT_EQ(Clock().GetGameTime(), 2402);

    // Clearing also stops the clock, so the following tick of 5 does not move it away from 0.
    Clock().ClearAll();
    EXPECT_EQ(Clock().m_lGameTime, 0);
    Clock().AddTime(5.0f, false);
    EXPECT_EQ(Clock().m_lGameTime, 0);
}

TEST_F(GameTimeTest, WithoutAMainRoleTheClockReadsNothingAndStandsStill) {
    StartAt(2400);
    // Drops the manager's role while the fixture keeps its own pointer, so Stored can still show
    // that nothing was written.
    GamePlayerMgr::ResetInstance();
    // GetGameTime depends on the main role and yields 0 here, although the running m_lGameTime is
    // still 2400.
    EXPECT_EQ(Clock().GetGameTime(), 0);
    Clock().AddTime(3.0f, false);
    EXPECT_EQ(Clock().m_lGameTime, 2400) << "the loaded mark needs a main role";
    EXPECT_FALSE(Clock().UpdateHeroLight(true, false));
    Clock().UpdateView();
    // Moves the running time to 2500 but cannot save it; the last expectation of this test relies
    // on that 2500.
    Clock().SetTime(2500.0f);
    EXPECT_EQ(Stored(), 2400) << "nothing is saved";
    EXPECT_EQ(Lit(), Log{});
    Clock().InitGameTime();
    Clock().AddTime(3.0f, false);
    EXPECT_EQ(Clock().m_lGameTime, 2500) << "a start without a role leaves the clock stopped";
}

TEST_F(GameTimeTest, FixedHoursChangeTheLightMapsAndTheDayWrapsToOne) {
    struct Case {
        std::int64_t before;
        std::string change;
    };
    // Each case starts one second before a boundary: the tick reaches 1800 (hour 5), 6000 (hour
    // 19) and 3900 (hour 12), while 7200 + 1 wraps to 1. Only dawn and dusk get the 16-second
    // change.
    const std::vector<Case> cases = {{1799, "lightmap 1>0 kind 2 16s"},
                                     {5999, "lightmap 0>1 kind 2 16s"},
                                     {3899, "lightmap 1>0 kind 2 -1s"},
                                     {7200, "lightmap 0>1 kind 2 -1s"}};
    for (const Case& c : cases) {
        StartAt(c.before);
        // A view of 6 differs from the base of 3, so the check below proves that the change of
        // hour resets it.
        SetView(6.0f);
        Clock().AddTime(1.0f, false);
        EXPECT_EQ(LightMap(), c.change) << c.before;
        EXPECT_EQ(View(), 3.0f) << c.before;  // the base view, not the range
        EXPECT_EQ(Lit().size(), 1u) << c.before;
        // A full hour asks for the map's colliders again; the wrap to 1 does not.
        EXPECT_EQ(UIUpdate::Instance().NeedMapCollider(), c.before != 7200) << c.before;
        // Lowered by hand so that the next case sees only its own request.
        UIUpdate::Instance().NeedMapCollider(false);
    }
    // These checks rest on the wrap being the last case of the loop: time 1 belongs to hour 24.
    EXPECT_EQ(Clock().m_lGameTime, 1);
    EXPECT_EQ(Clock().iLastCheckTime, 24);
    EXPECT_EQ(Stored(), 1);

    StartAt(9000);  // a stored value beyond the day is saved as 1
    Clock().SetTime(9000.0f);
    EXPECT_EQ(Stored(), 1);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
}

TEST_F(GameTimeTest, TheHeroLightFollowsMapNightAndBuilding) {
    // The fraction is cut before the sum: 3 + 4 = 7 for the hero light, and 7 + 12 = 19 for the
    // explore light. 3 + 4.7 would have given 7.7.
    role->GetMainRoleStatus().m_fBuff_View = 4.7f;  // truncated: 3 + 4
    StartAt(2400);
    OnMap(1);
    // The second argument asks for a tween, hence the "lerp" in the text; the calls with false set
    // the light at once.
    EXPECT_TRUE(Clock().UpdateHeroLight(false, true));
    EXPECT_EQ(Lit(), (Log{"HeroExploreLight 19.000000 2.000000 lerp"}));  // the explore light adds 12
    OnMap(0);
    // Time is still 2400, so daylight outdoors would leave the light dark. Being inside is what
    // lights it.
    InBuilding(true);
    Clock().UpdateHeroLight(false, false);
    EXPECT_EQ(Lit(), (Log{"HeroLight 7.000000 2.000000"}));
    InBuilding(false);
    Clock().m_lGameTime = 6600;  // hour 21
    Clock().UpdateHeroLight(false, false);
    EXPECT_EQ(Lit(), (Log{"HeroLight 7.000000 2.000000"}));

    role->GetMainRoleStatus().m_fBuff_View = 1.5f;  // kept in floating point: 3 + 1.5
    Clock().m_lGameTime = 2400;
    OnMap(-1);
    // UpdateView keeps the fraction, unlike the direct calls above, and on a building map it sets
    // both lights: 4.5 and 4.5 + 12.
    Clock().UpdateView();
    EXPECT_EQ(View(), 4.5f);
    EXPECT_EQ(Lit(), (Log{"HeroLight 4.500000 2.000000 lerp", "HeroExploreLight 16.500000 2.000000 lerp"}));
    role->GetMainRoleStatus().m_fBuff_View = 6.0f;  // capped at 8
    // 3 + 6 = 9 goes over the ceiling from the XML and becomes 8.
    Clock().UpdateView();
    EXPECT_EQ(View(), 8.0f);
}

TEST_F(GameTimeTest, TimeTextsUseTheDoubleHourAndQuarterNames) {
    // The fixture's cells are views: the texts live here.
    std::vector<std::pair<std::string, std::string>> texts = {{"545", "{0}时{1}刻"}};
    const std::vector<std::string> numerals = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    for (int i = 0; i < 10; ++i) texts.emplace_back(std::to_string(523 + i), numerals[i]);
    for (int i = 0; i < 12; ++i) texts.emplace_back(std::to_string(533 + i), "h" + std::to_string(i));
    std::vector<tablefixture::Cells> cells;
    // Built only once texts is complete, because adding to that vector could move its strings and
    // leave the views dangling.
    for (const auto& [id, text] : texts) cells.push_back({{"m_nID", id}, {"m_strInfo", text}});
    tablefixture::Install<CStringTable, CStringTableFixture>(cells);

    // A double hour is 600 long and has eight quarters of 75. 2549 is 4 * 600 + 149, and 149 / 75
    // gives quarter 1; 599 / 75 gives quarter 7. 7250 lies past the day's 7200 and starts again at
    // 0.
    EXPECT_EQ(GameTime::GetTimeString(2400), "h4时零刻");
    EXPECT_EQ(GameTime::GetTimeString(2549), "h4时一刻");
    EXPECT_EQ(GameTime::GetTimeString(599), "h0时七刻");
    EXPECT_EQ(GameTime::GetTimeString(7250), "h0时零刻");
    // Digits are replaced one by one and other characters pass through. The int overload returns
    // "" when there is no text for the number.
    EXPECT_EQ(LogicCommon::GetNumberString(std::string("12a")), "一二a");
    EXPECT_EQ(LogicCommon::GetNumberString(std::string()), "");
    EXPECT_EQ(LogicCommon::GetNumberString(std::numeric_limits<int>::max()), "") << "no row, no overflow";
}

TEST_F(GameTimeTest, TheWeatherWalkChoosesStrictlyInsideEachShare) {
    // Kind 1 owns the share up to 30 and kind 2 the next 20, up to 50. Rolls 0, 30 and 50 sit on
    // the edges and count as clear, like everything above 50.
    Stations("1*30|2*20", "");
    struct Case {
        int roll;
        Log expected;
    };
    // Light rain makes no lighting call, while thunder and clear weather set the lighting first
    // and then the rain.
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
        // The hour goes up with each case because a repeated hour would not roll at all.
        Clock().RandomWeather(hour++);
        EXPECT_EQ(weather, c.expected) << c.roll;
    }
    weather.clear();
    // A roll of 1 would bring light rain, so the empty log shows that this draw was never used. It
    // is then cleared from the queue.
    stage::ChanceSource::GetInstance().QueueDraws({1});
    Clock().RandomWeather(hour - 1);  // the same hour rolls once
    EXPECT_TRUE(weather.empty());
    stage::ChanceSource::GetInstance().ClearQueuedDraws();
}

TEST_F(GameTimeTest, ATimeSwitchListLimitsTheRollsToItsHours) {
    Stations("1*100", "6|18");
    // 2099 is the last second of hour 5. The 600 ticks run to 2699, through hour 6 from 2100 and
    // hour 7 from 2400.
    StartAt(1799 + 300);  // hour 5
    for (int i = 0; i < 600; ++i) {
        // 50 lies inside the share of 100, so any roll made would bring rain. Most of these draws
        // stay unused and are cleared after the loop.
        stage::ChanceSource::GetInstance().QueueDraws({50});
        Clock().AddTime(1.0f, false);
    }
    stage::ChanceSource::GetInstance().ClearQueuedDraws();
    EXPECT_EQ(weather, (Log{"rain 100.000000 15.000000"}));  // hour 6 only, once
}

}  // namespace
