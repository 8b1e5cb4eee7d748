#pragma once
// Fighters, tables and a compact form of the details for the verified
// fight's tests.

#include "Fight/CCharOtherData.h"
#include "Fight/CCharSkillOther.h"
#include "Fight/CFightingLV2.h"
#include "Fight/CFormularData.h"
#include "Fight/Fight.h"
#include "Fight/Harness/FightHarness.h"
#include "Stage/core/FrameClock.h"
#include "Stage/routine/RoutineHost.h"
#include "Stage/scene/NodeRef.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/Records/SVersifyFightDetail.h"
#include "Tervalo/Records/SVersifyFightResult.h"
#include "Tervalo/ServerFight/FightReplay.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/UI/UIGameMainUI.h"
#include "TervaloUtil/Tables/CCharModulusTable.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CSkillSecretTableFixture.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CStatusTable.h"
#include "TervaloUtil/Tables/CStatusTableFixture.h"
#include "tests/Tervalo/TableFixtureSupport.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace serverfighttest {

// A fighter at a position with its HP, interval and the skills of its
// slots (0: none); every slot has a skill data, so the formulas run. As the
// fighters' set-up does, a hero's slot counts its use to the skill's action
// count (of the installed table) and a monster's to 0.
inline std::shared_ptr<SVersifyFightCharData> Fighter(int pos, std::int32_t hp, std::int32_t cd,
                                                      std::initializer_list<std::int64_t> skills) {
    auto f = std::make_shared<SVersifyFightCharData>();
    f->nPosition = static_cast<std::uint8_t>(pos);
    f->lOnlyID = 1000 + pos;
    f->nHP = f->nMaxHP = f->nBeginHP = hp;
    f->nCDTime = f->nInitCDTime = f->nTempFightTime = cd;
    f->formulardata = fightharness::MakeRecord(f->lOnlyID, hp);
    std::size_t i = 0;
    for (std::int64_t id : skills) {
        if (i >= 4) break;
        auto slot = std::make_shared<CCharSkillOther>();
        slot->m_nSkillID = id;
        if (const auto& table = CSkillTable::Instance(); pos <= 9 && table != nullptr) {
            if (const auto row = table->GetSkillPair(static_cast<std::int32_t>(id))) {
                slot->m_nMaxActIndex = row->GetActCount();
            }
        }
        f->formulardata->m_charother->m_lstSkill[i] = slot;
        f->lstSkillID[i] = id;
        ++i;
    }
    for (std::size_t s = 0; s < 4; ++s) {
        if (f->formulardata->m_charother->m_lstSkill[s] == nullptr) {
            f->formulardata->m_charother->m_lstSkill[s] = std::make_shared<CCharSkillOther>();
        }
        f->lstSkillData[s] = fightharness::MakeSkill();
    }
    return f;
}

inline void SetAttr(SVersifyFightCharData& f, int attr, std::int32_t v) { f.formulardata->m_lv2->Record(attr).nbase = v; }

// "t<time> p<attacker> s<slot> d<hit>[ x<multiplier>][ heal] [<pos>:<value>=<hp> ...]" and the marks.
inline std::string Detail(const SVersifyFightDetail& d) {
    std::string s = "t" + std::to_string(d.nFightTime) + " p" + std::to_string(d.nAttackPos) + " s" +
                    std::to_string(d.nSkillIndex) + " d" + std::to_string(d.nCurDanIndex);
    if (d.nDamCount > 1) s += " x" + std::to_string(d.nDamCount);
    if (d.bJiaXue) s += " heal";
    s += " [";
    for (std::size_t i = 0; i < d.lstResult.size(); ++i) {
        const SVersifyFightResult& r = *d.lstResult[i];
        s += (i ? " " : "") + std::to_string(r.nTargetPos) + ":" + std::to_string(r.nTargetValue) + "=" +
             std::to_string(r.nTagHP);
        if (r.bMiss) s += "m";
        if (r.bCriticalHit) s += "c";
        if (r.bWard) s += "w";
    }
    s += "]";
    if (d.bNeedDoubleHit) s += " double";
    if (d.bNeedStrike) s += " strike";
    if (d.bConnect) s += " connect";
    return s;
}

// The game's main screen, on which the simulation routine runs: a root
// with UIGameMainUI, the shared data's main UI while this stands. Pump
// runs frames of the engine's clock (20 ms) until the routine ends; the
// number of frames it took.
class MainScreen {
public:
    MainScreen() : root_(stage::World::GetInstance().CreateNode("ui_game_main")) {
        ui_ = root_.Get()->AddComponent<UIGameMainUI>();
        GameData::GetInstance().SetGameMainUI(root_.Get());
    }
    ~MainScreen() {
        if (GameData::GetInstance().GetGameMainUI() == root_.Get()) GameData::GetInstance().SetGameMainUI(nullptr);
        if (stage::SceneNode* root = root_.Get()) stage::World::GetInstance().DestroyImmediate(root);
    }
    MainScreen(const MainScreen&) = delete;
    MainScreen& operator=(const MainScreen&) = delete;

    // A fight routine runs on the screen.
    bool Running() const { return ui_->Routines().Count() > 0; }
    int Pump(float frame = 0.02f) {
        int frames = 0;
        for (; Running() && frames < 100000; ++frames) {
            stage::FrameClock::GetInstance().Advance(frame);
            ui_->Routines().ResumeDue();
        }
        return frames;
    }
    UIGameMainUI& UI() const { return *ui_; }

private:
    stage::NodeRef root_;
    UIGameMainUI* ui_ = nullptr;
};

// The ends decided on the running fight while this stands, each read from
// the fight's end flag when the count-down call-back fires: won (true) or
// lost. A call-back set before still runs, and is put back afterwards.
struct DecidedEnds {
    DecidedEnds() : before(GameTransitions::Get().fightCountDown.AsFunction()) {
        GameTransitions::Get().fightCountDown = [this] {
            const Fight* fight = GameState::GetInstance().RunningFight();
            won.push_back(fight != nullptr && fight->EndFlag() == eWinOrLos_Win);
            if (before) before();
        };
    }
    ~DecidedEnds() { GameTransitions::Get().fightCountDown = before; }
    DecidedEnds(const DecidedEnds&) = delete;
    DecidedEnds& operator=(const DecidedEnds&) = delete;
    std::function<void()> before;
    std::vector<bool> won;
};

// The skill and status rows of the tests; no coefficient row, so a hit
// that lands deals 1. The tables before are put back afterwards.
struct FightTables {
    static constexpr std::int64_t kOneHit = 101;
    static constexpr std::int64_t kTwoHits = 102;
    static constexpr std::int64_t kThreeHits = 103;
    static constexpr std::int64_t kWholeSide = 104;
    static constexpr std::int64_t kConnects = 105;
    static constexpr std::int64_t kHeal = 106;
    static constexpr std::int64_t kPoison = 107;

    void Install(const std::vector<tablefixture::Cells>& statuses = {},
                 const std::vector<tablefixture::Cells>& secrets = {}) {
        savedSkills = CSkillTable::m_instance;
        savedStatuses = CStatusTable::m_instance;
        savedSecrets = CSkillSecretTable::m_instance;
        savedMods = CCharModulusTable::m_instance;
        CCharModulusTable::m_instance = nullptr;
        const auto row = [](const char* id, const char* child, const char* object, const char* actions,
                            const char* next, const char* status = "") {
            return tablefixture::Cells{{"m_nID", id},          {"m_strType", "WaiGong"},
                                       {"m_strChildType", child}, {"m_strSkilObjectType", object},
                                       {"m_strAction", actions}, {"m_nNextActID", next},
                                       {"m_strAddStatuTarget", status}};
        };
        tablefixture::Install<CSkillTable, CSkillTableFixture>(
            {row("101", "DaoFa", "DiFangDanTi", "3", "4"), row("102", "DaoFa", "DiFangDanTi", "3|5", "0"),
             row("103", "DaoFa", "DiFangDanTi", "3|5|6", "0"), row("104", "DaoFa", "DiFangQuanTi", "3|5", "0"),
             row("105", "DaoFa", "DiFangDanTi", "4", "0"), row("106", "YiLiao", "WoFangDanTi", "3", "0"),
             row("107", "DaoFa", "DiFangDanTi", "3", "0", "201*60")});
        std::vector<tablefixture::Cells> st{{{"m_nID", "201"}, {"m_nKeepTimeOfStatus", "3000"},
                                             {"m_nEffectIntervalTime", "1000"}}};
        st.insert(st.end(), statuses.begin(), statuses.end());
        tablefixture::Install<CStatusTable, CStatusTableFixture>(st);
        if (!secrets.empty()) tablefixture::Install<CSkillSecretTable, CSkillSecretTableFixture>(secrets);
    }
    ~FightTables() {
        CSkillTable::m_instance = savedSkills;
        CStatusTable::m_instance = savedStatuses;
        CSkillSecretTable::m_instance = savedSecrets;
        CCharModulusTable::m_instance = savedMods;
    }

    std::shared_ptr<CSkillTable> savedSkills;
    std::shared_ptr<CStatusTable> savedStatuses;
    std::shared_ptr<CSkillSecretTable> savedSecrets;
    std::shared_ptr<CCharModulusTable> savedMods;
};

}  // namespace serverfighttest
