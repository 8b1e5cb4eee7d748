/*
 * Builds the state that the skill secret tests start from and hands it to them as a fixture. SetUp
 * puts the message handling, three small tables and the opening level in place on top of
 * UiFixture, because the screens read them from process-wide instances. The screens are not part
 * of SetUp: a test that needs them calls LoadScreens, which links the fixture's own screen objects
 * into tipsHost's registry. The small helpers then write progress, copies and a selected hero
 * straight into the player data. TearDown unlinks the screens before the base fixture goes down.
 */
#pragma once
// The skill secret tests' world: the main role with its secret bag and
// progress records, a hero whose skills take secrets, the secret and skill
// tables, the string texts the screens show, and the secret screens loaded
// from their shipped documents.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Records/S_SecretActiveInfo.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/PlayerData/CSecretActiveInfo.h"
#include "Tervalo/Skills/SecretLogic.h"
#include "Tervalo/Skills/SkillSecretLevelUpLogic.h"
#include "Tervalo/Skills/SkillSecretLogic.h"
#include "Tervalo/Skills/SkillSecretNet.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "TervaloUtil/Screens/eAllUIs.h"
#include "tests/Tervalo/Heroes/HeroDataTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace secrettest {

using Row = std::vector<std::pair<std::string_view, std::string_view>>;

// A secret of three levels: activation needs 5 copies, level 1 needs 6,
// level 2 none.
inline Row Secret(const char* id, const char* name, const char* type, const char* quality, const char* child = "") {
    // The cells are string views, so the arguments must outlive the row; string literals do. A
    // text with bars holds one entry per level, so a new level needs a further entry in both the
    // HP and the count column.
    return {{"m_nID", id},      {"m_strName", name},          {"m_strSkillType", type},
            {"m_nQuality", quality}, {"m_strChildType", child}, {"m_strHP", "10|20|30"},
            {"m_strNeedCount", "5|6|0"}, {"m_strSkillIcon", "icon"}};
}

class World : public herodatatest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        SkillSecretNet::ResetInstance();
        SkillSecretNet::Install();
        // The texts all differ, so a shown tip tells which row it came from. The trailing space in
        // row 12 leaves room for an item name after it, and {0} marks where a value goes in.
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "9"}, {"m_strInfo", "st"}},        {{"m_nID", "12"}, {"m_strInfo", "missing "}},
            {{"m_nID", "57"}, {"m_strInfo", "warning"}},      {{"m_nID", "292"}, {"m_strInfo", "no item"}},
            {{"m_nID", "675"}, {"m_strInfo", "not open"}},    {{"m_nID", "719"}, {"m_strInfo", "needs level {0}"}},
            {{"m_nID", "896"}, {"m_strInfo", "no water"}},    {{"m_nID", "902"}, {"m_strInfo", "not active"}},
            {{"m_nID", "1098"}, {"m_strInfo", "no copies"}},  {{"m_nID", "1099"}, {"m_strInfo", "cannot sell"}},
            {{"m_nID", "1100"}, {"m_strInfo", "too many"}},   {{"m_nID", "1111"}, {"m_strInfo", "inactive"}},
            {{"m_nID", "1112"}, {"m_strInfo", "already fitted"}}, {{"m_nID", "1114"}, {"m_strInfo", "{0} has none"}},
            {{"m_nID", "1115"}, {"m_strInfo", "wrong type"}}, {{"m_nID", "1116"}, {"m_strInfo", "bag"}},
            {{"m_nID", "1117"}, {"m_strInfo", "level up"}},   {{"m_nID", "1118"}, {"m_strInfo", "secrets"}},
            {{"m_nID", "1120"}, {"m_strInfo", "bag empty"}},  {{"m_nID", "1121"}, {"m_strInfo", "opens at {0}"}},
            {{"m_nID", "1122"}, {"m_strInfo", "activate first"}}, {{"m_nID", "1123"}, {"m_strInfo", "too few copies"}},
            {{"m_nID", "1124"}, {"m_strInfo", "nothing held"}}, {{"m_nID", "1125"}, {"m_strInfo", "nothing maxed"}},
            {{"m_nID", "1126"}, {"m_strInfo", "delete maxed?"}},
        });
        // 101 and 104 tie at quality 3 within WaiGong, with 102 above and 103 below them, so an
        // order by quality has a tie to settle. 103 and 104 leave the child type empty.
        tablefixture::Install<CSkillSecretTable, CSkillSecretTableFixture>({
            Secret("101", "Sabre Art", "WaiGong", "3", "DaoFa"),
            Secret("102", "Fist Art", "WaiGong", "5", "QuanFa"),
            Secret("103", "Plain Art", "WaiGong", "1"),
            Secret("104", "Low Art", "WaiGong", "3"),
            Secret("201", "Still Breath", "NeiGong", "2"),
            Secret("301", "Cloud Step", "QingGong", "2"),
        });
        // Skill 401 shares type and child type with secret 101. 402 shares only the type, as no
        // secret has the child type JianFa, and 403 has a type that no secret has.
        tablefixture::Install<CSkillTable, CSkillTableFixture>({
            {{"m_nID", "401"}, {"m_strName", "Sabre"}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"}},
            {{"m_nID", "402"}, {"m_strName", "Fist"}, {"m_strType", "WaiGong"}, {"m_strChildType", "JianFa"}},
            {{"m_nID", "403"}, {"m_strName", "Step"}, {"m_strType", "ShenFa"}, {"m_strChildType", "ShenFa"}},
        });
        CommonXML::Instance().m_nOpenSecretTenConLv = 15;
        Role();
    }
    void TearDown() override {
        // The registry holds plain pointers to this fixture's members, so they leave it while
        // tipsHost is still up. A test that never called LoadScreens has nothing to erase here.
        for (auto ui : {eUI_SkillSecret, eUI_SkillSecretLevelUp, eUI_Secret, eUI_MessageBox}) tipsHost->registry.erase(ui);
        SkillSecretNet::ResetInstance();
        UiFixture::TearDown();
    }
    // The three secret screens and the message box on their documents, hidden.
    void LoadScreens() {
        // A failed assertion returns from LoadScreens only, not from the calling test, and leaves
        // the screens without InitLogic and unregistered.
        for (const char* name : {"SkillSecret", "SkillSecretLevelUp", "Secret", "MessageBox"})
            ASSERT_NE(screendoc::LoadScreen(name), nullptr) << name;
        box.InitLogic("MessageBox");
        secrets.InitLogic("SkillSecret");
        levelUp.InitLogic("SkillSecretLevelUp");
        hub.InitLogic("Secret");
        tipsHost->registry[eUI_MessageBox] = &box;
        tipsHost->registry[eUI_SkillSecret] = &secrets;
        tipsHost->registry[eUI_SkillSecretLevelUp] = &levelUp;
        tipsHost->registry[eUI_Secret] = &hub;
        // The list type is spelled out because the four pointers have different types and a bare
        // brace list could not deduce a common one.
        for (Logic* l : std::initializer_list<Logic*>{&box, &secrets, &levelUp, &hub}) l->SetVisible(false);
    }
    // A progress record of the main role.
    void Progress(std::int32_t nSecretID, bool bActive, std::int32_t nLevel, std::int64_t lSkill = 0) {
        S_SecretActiveInfo s;
        s.nSecretID = nSecretID;
        s.bActive = bActive;
        s.nLevel = nLevel;
        s.lSkillOnlyID = lSkill;
        Role()->SetSecretActiveInfo(&s);
    }
    void Copies(std::int32_t nSecretID, std::int32_t nCount) { Role()->UpdateSecret(nSecretID, nCount); }
    // A hero of level 20 with the three skills, selected on the hero screens.
    std::shared_ptr<CHero> SelectedHero(std::int64_t lSkill = 401) {
        // The hero's id 7 has to match the SelOnlyID below. Level 20 lies above the opening level
        // 15 from SetUp.
        auto hero = Hero({{401, 1}, {402, 1}, {403, 1}}, 7);
        hero->GetHeroInfo().SetLevel(20);
        Data().SelOnlyID(7);
        Data().m_nCurSelSkillID = lSkill;
        return hero;
    }

    MessageBoxLogic box;
    SkillSecretLogic secrets;
    SkillSecretLevelUpLogic levelUp;
    SecretLogic hub;
};

}  // namespace secrettest
