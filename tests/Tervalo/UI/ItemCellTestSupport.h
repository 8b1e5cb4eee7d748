/*
 * Builds a small, complete game state in which item cells can be filled and inspected. Set-up
 * clears the static tables, installs fixture rows and colours, publishes the atlases through the
 * screen registry, makes a main role, and builds a default cell last because its fragment mark
 * needs the item atlas. Tests then put items, money or skill records into the role's side through
 * CellOwners and read the result from the cell's children by name. The tables and singletons are
 * shared by the whole process, so they are reset both before and after each test.
 */
#pragma once
// The item cell's tests share: real tables loaded from fixture rows, the
// shared atlases, a colour table whose colour n is (n / 100, 0, 0, 1) and
// whose colour text n is "[cn]", the game's rows over a real main role and
// custom-skill records, and a cell with every child.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/SpriteAtlas.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/UiKinds.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/EScriptKeyWord.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/UI/ComAtlasLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "TervaloUtil/Tables/CCartShopTableFixture.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CSecretShopTableFixture.h"
#include "TervaloUtil/Tables/CShopTableFixture.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CTournShopTableFixture.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace itemcelltest {

using tablefixture::Cells;
using tablefixture::Install;

// The id can be read back from the red part: colour 25 is (0.25, 0, 0, 1).
inline stage::Colour ConfigColour(int id) { return {static_cast<float>(id) / 100.0f, 0.0f, 0.0f, 1.0f}; }
// Has green and blue parts, which no ConfigColour has, so a label still in this colour was not
// given one from the table.
inline const stage::Colour kUntouched{0.5f, 0.5f, 0.5f, 1.0f};
// Equal to ConfigColour(0), so a check against it cannot tell the two apart.
inline const stage::Colour kGrey{0.0f, 0.0f, 0.0f, 1.0f};

// The main role and the custom-skill records the game's rows read: a role
// made with its data blocks (so with a bag), holding what a test puts in.
struct CellOwners {
    // The data blocks are registered before the role is created, since the role is built with them
    // and Hold needs its bag.
    void Make() {
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(1001);
    }
    // Needs a role, so Make must have run and Drop must not. Each call adds a new item object to
    // the bag, with its own onlyID.
    void Hold(std::int32_t itemID, std::int32_t count, std::int64_t onlyID) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = itemID;
        item->m_nItemCount = count;
        item->nOnlyInt = onlyID;
        role->GetBag()->AddItem(item);
    }
    void Money(std::int32_t amount) { role->SetMoney(amount, SKW_SET, false); }
    // Creates an empty record the first time an id is asked for and returns the stored one
    // afterwards, so a test can set fields through the reference and the game's code reads the
    // same record.
    CCustomSkill& Skill(std::int64_t onlyID) {
        auto& skills = GameCustomSkillMgr::GetInstance().GetAllCustomSkillList();
        if (!skills.ContainsKey(onlyID)) skills.Set(std::int64_t{onlyID}, CCustomSkill{});
        return *skills.Find(onlyID);
    }
    // No main role any more.
    void Drop() {
        // Both holders let go: the manager is reset and the shared pointer cleared. Hold and Money
        // may not be called again until Make has run.
        GamePlayerMgr::ResetInstance();
        role.reset();
    }

    std::shared_ptr<CMainRole> role;
};

// Each sprite gets its own size by position, so a size tells which sprite was drawn: the first is
// 10 by 11, the second 20 by 21, the sixth 60 by 61.
inline std::shared_ptr<stage::SpriteAtlas> Atlas(const std::string& name, std::initializer_list<const char*> sprites) {
    auto atlas = std::make_shared<stage::SpriteAtlas>(name);
    int size = 10;
    for (const char* s : sprites) {
        stage::SpriteAtlas::Sprite sprite;
        sprite.name = s;
        sprite.width = size;
        sprite.height = size + 1;
        size += 10;
        atlas->AddSprite(sprite);
    }
    return atlas;
}

// The item rows: 1 gold, 1001 a prop (qualities 3 and 4), 2001 equipment of
// suit 5, 3001 a skill book without an icon, 4001 a prop with a fragment
// mark, 5001 a custom skill.
class ItemCellFixture : public logictest::LogicFixture {
protected:
    // The order matters at the end: the atlases must exist before the cell is made, because
    // MakeCell hands itemAtlas to the fragment mark.
    void SetUp() override {
        LogicFixture::SetUp();
        stage::UiKinds::Register();
        // Clears what an earlier test may have left in the static tables before new rows go in.
        ResetTables();
        // Rows name only the columns a test needs. Item 3001 has no icon file of its own; the
        // skill row with the same id, installed next, carries "skill_3001", which is also in the
        // item atlas.
        Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "1"}, {"m_strType", "Gold"}, {"m_strIconFile", "icon_gold"}},
            {{"m_nID", "1001"},
             {"m_strName", "Axe"},
             {"m_strType", "Prop"},
             {"m_strIconFile", "icon_1001"},
             {"m_strQuality", "3*60|4*40"}},
            {{"m_nID", "2001"}, {"m_strName", "Blade"}, {"m_strType", "Equip"}, {"m_strIconFile", "icon_2001"}, {"m_nSuitID", "5"}},
            {{"m_nID", "3001"}, {"m_strType", "Skill"}},
            {{"m_nID", "4001"}, {"m_strType", "Prop"}, {"m_strIconFile", "icon_4001"}, {"m_strSuiPianIcon", "mark_4001"}},
            {{"m_nID", "5001"}, {"m_strType", "ZCWuXue"}, {"m_strIconFile", "icon_5001"}},
        });
        Install<CSkillTable, CSkillTableFixture>({{{"m_nID", "3001"}, {"m_strSkillIcon", "skill_3001"}}});
        // The four shop rows share one icon but have different ids, 11 to 14, so an id belongs to
        // exactly one shop table.
        Install<CShopTable, CShopTableFixture>({{{"m_nID", "11"}, {"m_strIconFile", "icon_1001"}}});
        Install<CCartShopTable, CCartShopTableFixture>({{{"m_nID", "12"}, {"m_strIconFile", "icon_1001"}}});
        Install<CSecretShopTable, CSecretShopTableFixture>({{{"m_nID", "13"}, {"m_strIconFile", "icon_1001"}}});
        Install<CTournShopTable, CTournShopTableFixture>({{{"m_nID", "14"}, {"m_strIconFile", "icon_1001"}}});
        // The icon column holds two names joined by a star. Only the first, "head_7", is in the
        // head atlas below.
        Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "7"}, {"m_strIconFile", "head_7*big_7"}}});
        // Fills ids 0 to 60; an id of 61 or more has no entry in either colour table.
        for (int id = 0; id < 61; ++id) {
            CColor_Configure::Instance().m_color_configure.Set(id, ConfigColour(id));
            CColor_Configure::Instance().m_colorstring_configure.Set(id, "[c" + std::to_string(id) + "]");
        }

        stage::SceneNode* atlasRoot = fx.GetWorld().CreateNode("ComAtlas");
        ComAtlasUI* ui = atlasRoot->AddComponent<ComAtlasUI>();
        itemAtlas = Atlas("Items", {"icon_1001", "icon_2001", "skill_3001", "icon_4001", "icon_5001", "mark_4001"});
        materialAtlas = Atlas("Materials", {"icon_gold"});
        // The gold icon is only in the material atlas and the other icons only in the item atlas,
        // so a lookup in the wrong one finds no sprite.
        ui->m_Atlas_Item = {itemAtlas};
        ui->m_Atlas_Material = {materialAtlas};
        ui->m_Atlas_HeroHead = {Atlas("Heads", {"head_7"})};
        atlases.InitLogic("ComAtlas");
        // Lends the atlas screen to the registry under its number; the assignment also empties the
        // GetInstance caches, so no earlier answer survives.
        host->registry[eUI_ComAtlas] = &atlases;

        // Connects the role's and the custom skills' answers to the item cell, so that cells read
        // the records held by cellHost.
        CMainRole::InstallItemCellAnswers();
        GameCustomSkillMgr::InstallItemCellSource();
        cellHost.Make();
        cell = MakeCell("Cell");
    }
    // Undoes the set-up from the outside in: this fixture's tables first, the base fixture's state
    // last.
    void TearDown() override {
        ResetTables();
        ResetRegistry::ResetAll();
        LogicFixture::TearDown();
    }
    // A table installed in SetUp must be reset here as well, or its rows reach the next test.
    static void ResetTables() {
        UICommon::ResetStatics();
        CItemTable::ResetStatics();
        CSkillTable::ResetStatics();
        CShopTable::ResetStatics();
        CCartShopTable::ResetStatics();
        CSecretShopTable::ResetStatics();
        CTournShopTable::ResetStatics();
        CHeroTable::ResetStatics();
        CColor_Configure::ResetInstance();
        CommonXML::ResetInstance();
    }

    // A cell with every child; labels start in the untouched colour.
    stage::SceneNode* MakeCell(const std::string& name, stage::SceneNode* parent = nullptr) {
        stage::World& w = fx.GetWorld();
        stage::SceneNode* root = w.CreateNode(name, parent);
        for (const char* s : {UICommon::s_strIcon, UICommon::s_strGround, UICommon::s_strSuiPianIcon}) {
            w.CreateNode(s, root)->AddComponent<stage::ImageSprite>();
        }
        for (const char* s : {UICommon::s_strCount, UICommon::s_strName, UICommon::s_strIntensify, UICommon::s_strLock}) {
            w.CreateNode(s, root)->AddComponent<stage::TextLabel>()->SetColour(kUntouched);
        }
        w.CreateNode(UICommon::s_strTextureEffect, root)->AddComponent<UIEffectCtrl>();
        // A bare node: only its active flag matters to a test.
        w.CreateNode(UICommon::s_strAlert, root);
        // The fragment mark draws from the item atlas already.
        Sprite(UICommon::s_strSuiPianIcon, root)->SetAtlas(itemAtlas);
        return root;
    }
    // Without a root the lookup uses the fixture's own cell. The helpers below use the result
    // unchecked, so the name must be one that MakeCell creates.
    stage::SceneNode* Child(const char* name, stage::SceneNode* root = nullptr) const {
        return (root ? root : cell)->FindChild(name);
    }
    stage::ImageSprite* Sprite(const char* name, stage::SceneNode* root = nullptr) const {
        return Child(name, root)->GetComponent<stage::ImageSprite>();
    }
    stage::TextLabel* Label(const char* name, stage::SceneNode* root = nullptr) const {
        return Child(name, root)->GetComponent<stage::TextLabel>();
    }
    // Reads the child's own flag, so a hidden parent does not make the child count as hidden.
    bool Shown(const char* name, stage::SceneNode* root = nullptr) const { return Child(name, root)->ActiveSelf(); }
    UIEffectCtrl* Effect(stage::SceneNode* root = nullptr) const {
        return Child(UICommon::s_strTextureEffect, root)->GetComponent<UIEffectCtrl>();
    }

    ComAtlasLogic atlases;
    std::shared_ptr<stage::SpriteAtlas> itemAtlas;
    std::shared_ptr<stage::SpriteAtlas> materialAtlas;
    CellOwners cellHost;
    stage::SceneNode* cell = nullptr;
};

}  // namespace itemcelltest
