// The hero equipment screen on its shipped document: the two layouts of a
// slot, the weapon list ordered by the outer skill's weapon kind, choosing,
// putting on and taking off with the bag check, the request bodies, the
// replies' result tables with the lock released, the special weapon's
// effect gone with a take-off, the gem marks of a list cell and the closing
// animation's finish call.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/World.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "HaldenEngine/Effect/EffectEntityFactory.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Resource/EffectData.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"
#include "Tervalo/Heroes/HeroAnim.h"
#include "Tervalo/Heroes/HeroEquipLogic.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/MSG_S_C_AckAddHeroEquip.h"
#include "Tervalo/Messages/MSG_S_C_AckRemoveHeroEquip.h"
#include "Tervalo/Messages/Msg_C_S_ReqAddHeroEquip.h"
#include "Tervalo/Messages/Msg_C_S_ReqRemoveHeroEquip.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "tests/Tervalo/Heroes/HeroDataTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"
#include "tests/Tervalo/Logic/SoundPlaysSupport.h"
#include "tests/Tervalo/World/EffectTableSupport.h"

namespace {

// The replies carry this only-id as m_lHeroOnlyID, and the photo copy is selected by it, so both
// must name the hero that SetUp builds with the same value.
constexpr std::int64_t kWearer = 1;
// Part ids as the hero and the messages number them: the weapon part shows up as the "2" of 2PD in
// the request bodies.
constexpr std::int32_t kWeapon = 2, kArmour = 1;

// Holds the screen under test as a plain member and lends its address to the tips host, so the
// registry entry has to go before the fixture does. Tests fill the bag with Put, open the screen
// with RefeashEquipShow, press its buttons directly or through UIMessageManager, and then read
// either the queued messages or the hero, bag and last tip.
class HeroEquipScreenTest : public herodatatest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // Two weapons share kind 2, so the preferred group of the sorted list has more than one
        // member; kinds 1 and 3 make up the rest. 5005 is the one piece that is not a weapon, and
        // Wear relies on that.
        tablefixture::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "5001"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"}, {"m_nWeaponKind", "1"},
             {"m_strName", "Spear"}},
            {{"m_nID", "5002"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"}, {"m_nWeaponKind", "2"},
             {"m_strName", "Sword"}},
            {{"m_nID", "5003"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"}, {"m_nWeaponKind", "3"},
             {"m_strName", "Staff"}},
            {{"m_nID", "5004"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"}, {"m_nWeaponKind", "2"},
             {"m_strName", "Sabre"}},
            {{"m_nID", "5005"}, {"m_strType", "Equip"}, {"m_strEquipType", "Armor"}, {"m_strName", "Mail"}},
        });
        // Both skills ask for weapon kind 2 and differ in m_strChildType alone, so a different
        // list order under 32 cannot come from the needed kind.
        tablefixture::Install<CSkillTable, CSkillTableFixture>({
            {{"m_nID", "31"}, {"m_strChildType", "JianFa"}, {"m_nNeedWeapon", "2"}},
            {{"m_nID", "32"}, {"m_strChildType", "YiLiao"}, {"m_nNeedWeapon", "2"}},
        });
        // Each tip has its own text, so comparing LastTip() tells which string id was shown. The
        // {0} takes the item's name: id 71 with item 5002 gives "Sword put on".
        tablefixture::Install<CStringTable, CStringTableFixture>(
            {{{"m_nID", "71"}, {"m_strInfo", "{0} put on"}}, {{"m_nID", "72"}, {"m_strInfo", "{0} taken off"}},
             {{"m_nID", "713"}, {"m_strInfo", "choose a piece"}}, {{"m_nID", "123"}, {"m_strInfo", "bag full"}},
             {{"m_nID", "265"}, {"m_strInfo", "not now"}}, {{"m_nID", "282"}, {"m_strInfo", "log in again"}},
             {{"m_nID", "292"}, {"m_strInfo", "no such item"}}});
        ASSERT_NE(screendoc::LoadScreen("HeroEquip"), nullptr);
        equip.InitLogic("HeroEquip");
        // The registry keeps a bare pointer to a fixture member; TearDown erases it first.
        tipsHost->registry[eUI_HeroEquip] = &equip;
        // Starts hidden, so that a later IsShow() is the result of RefeashEquipShow and not left
        // over from InitLogic.
        equip.SetVisible(false);
        hero = Hero({{31, 1}, {32, 1}}, kWearer);
        // Knowing two skills selects neither. Tests that depend on the outer skill have to call
        // SelectOuter themselves.
        ASSERT_EQ(hero->GetSelSkill(HeroData::eSel_WaiGong), 0);
        HeroEquipNet::ResetInstance();
    }
    void TearDown() override {
        // Comes before the other resets, while the screen the entry points to is still alive.
        tipsHost->registry.erase(eUI_HeroEquip);
        HeroEquipNet::ResetInstance();
        GameHeroPhotoMgr::ResetInstance();
        CEffectTable::ResetStatics();
        GameEffectMgr::ResetInstance();
        CEquipTable::ResetStatics();
        EntityManager::ResetToDefaults();
        // The base goes last, after the statics this fixture or its tests filled have been
        // emptied; otherwise the special weapon's tables and effects would reach the next test.
        Fixture::TearDown();
    }
    HeroEquipUI& UI() { return *equip.GetUI(); }
    static stage::Vector3 Pos(stage::NodeComponent* w) { return w->Node()->GetPlacement().LocalPosition(); }
    static bool Shown(stage::NodeComponent* w) { return w->Node()->ActiveSelf(); }
    // Equipment 5002 as a special weapon with effect 900, and the detail
    // screen's copy of the wearer.
    void SpecialWeaponOnPhoto() {
        auto equips = std::make_shared<CEquipTable>();
        auto spe = std::make_shared<CEquipPair>();
        spe->m_bIsSpeWeapon = true;
        spe->m_nEquipEffect = 900;
        equips->m_dic.Add(5002, spe);
        // Sets the table instance by hand instead of through fixture rows, so ResetStatics in
        // TearDown is what removes it again.
        CEquipTable::m_instance = equips;
        // The factory and the row for effect 900 are both in place before a test asks for the
        // effect; the row's id must equal m_nEquipEffect above.
        EntityManager::AddFactory(std::make_shared<EffectEntityFactory>());
        effecttest::InstallEffects({effecttest::Row(900)});
        // The selection comes before the model is shown, since the copy is made of the selected
        // hero. Callers assert HeroPhoto() because this helper checks nothing itself.
        Data().SelOnlyID(kWearer);
        stage::World& world = stage::World::GetInstance();
        Data().ShowHeroPhotoModel(world.CreateNode("photo"), world.CreateNode("photo_effect"));
    }
    // Goes through the bag as in play: Put creates the piece there and AddEquip moves it to the
    // hero. The part follows from the item id, 5005 to armour and anything else to the weapon
    // part. A failed ASSERT leaves only this helper, and the calling test runs on.
    void Wear(std::int32_t nItemID, std::int64_t lOnlyID) {
        const auto piece = Put(nItemID, lOnlyID);
        ASSERT_TRUE(hero->AddEquip(CItemTable::GetEquipPartType(nItemID == 5005 ? "Armor" : "Weapon"), piece.get()));
    }
    void SelectOuter(std::int64_t id) { hero->SetSelSkill(HeroData::eSel_WaiGong, id); }
    // Reads the item ids in the order of the cell indices. Empty references and inactive cells are
    // skipped, so a cell that is hidden after a refresh does not count as listed.
    std::vector<std::int32_t> ListedIDs() {
        std::vector<std::int32_t> out;
        for (const auto& [i, ref] : equip.Cells())
            if (ref.Get() != nullptr && ref.Get()->ActiveSelf())
                out.push_back(ref.Get()->GetComponent<HeroEquipItemCtrl>()->GetEquipItem()->m_nItemID);
        return out;
    }
    // For a list that is already filled: there is no fallback for an index without a cell.
    HeroEquipItemCtrl* Cell(std::int32_t i) { return equip.Cells().at(i).Get()->GetComponent<HeroEquipItemCtrl>(); }

    HeroEquipLogic equip;
    std::shared_ptr<CHero> hero;
};

// The first half has the only armour worn and none in the bag; the second adds a spare and opens
// with both flags false. Flags and bag change together, so the test fixes the two resulting
// layouts, not which of the two inputs decides.
TEST_F(HeroEquipScreenTest, TheTwoLayoutsOfASlot) {
    Wear(5005, 701);
    equip.RefeashEquipShow(hero, kArmour, true, true);
    ASSERT_TRUE(equip.IsShow());
    EXPECT_TRUE(UI().GetItemCommonObject()->ActiveSelf());
    EXPECT_FALSE(UI().GetCanEquipInfoObject()->ActiveSelf());
    EXPECT_FALSE(Shown(UI().GetButton_EquipObject()));
    EXPECT_TRUE(Shown(UI().GetButton_RemoveEquipObject()));
    EXPECT_EQ(Pos(UI().GetButton_RemoveEquipObject()), (stage::Vector3{0, -34, 0}));
    EXPECT_FLOAT_EQ(UI().GetPanel_HeroEquipObject()->GetPlacement().LocalPosition().y, -90.0f);
    EXPECT_EQ(UI().GetSprite_ItemTipsBgObject()->Height(), 330);

    Put(5005, 702);
    equip.RefeashEquipShow(hero, kArmour, false, false);
    EXPECT_TRUE(UI().GetCanEquipInfoObject()->ActiveSelf());
    EXPECT_EQ(Pos(UI().GetButton_EquipObject()), (stage::Vector3{-130, -6, 0}));
    EXPECT_EQ(Pos(UI().GetButton_RemoveEquipObject()), (stage::Vector3{130, -340, 0}));
    EXPECT_EQ(UI().GetPanel_HeroEquipObject()->GetPlacement().LocalPosition(), (stage::Vector3{0, 0, 0}));
    EXPECT_EQ(UI().GetSprite_ItemTipsBgObject()->Height(), 604);
    // One entry although two pieces have id 5005: the spare 702 is listed, the worn 701 is not.
    EXPECT_EQ(ListedIDs(), (std::vector<std::int32_t>{5005}));
}

TEST_F(HeroEquipScreenTest, WeaponsOfTheKindTheOuterSkillNeedsComeFirst) {
    Put(5001, 801);
    Put(5002, 802);
    Put(5003, 803);
    Put(5004, 804);
    // Builds the expectation with the same SortItem the game has, so the test fixes the grouping
    // by weapon kind and stays valid if the order within a group changes.
    const auto sorted = [](std::vector<std::int32_t> ids) {
        LogicCommon::ItemList items;
        for (std::int32_t id : ids) {
            auto item = std::make_shared<CCharItem>();
            item->m_nItemID = id;
            item->m_nItemCount = 1;
            items.push_back(item);
        }
        LogicCommon::SortItem(items);
        std::vector<std::int32_t> out;
        for (const auto& i : items) out.push_back(i->m_nItemID);
        return out;
    };
    // Skill 31 needs kind 2, so 5002 and 5004 form the first group and 5001 and 5003 the second,
    // each sorted on its own before they are joined.
    SelectOuter(31);
    equip.RefeashEquipShow(hero, kWeapon, true, true);
    std::vector<std::int32_t> expected = sorted({5002, 5004});
    for (std::int32_t id : sorted({5001, 5003})) expected.push_back(id);
    EXPECT_EQ(ListedIDs(), expected);

    SelectOuter(32);  // healing: the whole list sorted
    // Refeash takes no arguments and works on the hero and part of the last RefeashEquipShow.
    equip.Refeash();
    EXPECT_EQ(ListedIDs(), sorted({5001, 5002, 5003, 5004}));
}

TEST_F(HeroEquipScreenTest, PuttingOnAndTakingOffSendTheirRequestsUnderTheLock) {
    Put(5002, 802);
    equip.RefeashEquipShow(hero, kWeapon, true, true);
    // Nothing is chosen yet, so this press may only show the tip. The queue is not emptied before
    // the count below, which would therefore catch a request sent here as well.
    equip.Button_EquipOnButtonClick();
    EXPECT_EQ(LastTip(), "choose a piece");
    UIMessageManager::GetInstance().OnClick(Cell(0)->GetHeroEquipBtn());
    ASSERT_EQ(equip.LastSel(), Cell(0));
    // The chosen cell's button is disabled while it is the selection; sending the request enables
    // it again, as checked after the body.
    EXPECT_FALSE(Cell(0)->GetHeroEquipBtn()->GetComponent<stage::PushButton>()->IsEnabledState());
    equip.Button_EquipOnButtonClick();
    equip.Button_EquipOnButtonClick();  // the lock holds: not sent again
    auto queued = msgtest::TakeQueued();
    ASSERT_EQ(queued.size(), 1u);
    // The third field is the only-id 802 of this one piece, not the item id 5002, which several
    // pieces could share.
    EXPECT_EQ(bodies::BodyPairs(*queued[0]), "1HD=\"1\" 2PD=\"2\" 3ID=\"802\"\n");
    EXPECT_TRUE(Cell(0)->GetHeroEquipBtn()->GetComponent<stage::PushButton>()->IsEnabledState());

    // No reply arrives in this test, so the lock is released by hand before the next request can
    // go out.
    LogicCommonNet::IsLock(false);
    equip.Button_RemoveEquipOnButtonClick();
    queued = msgtest::TakeQueued();
    ASSERT_EQ(queued.size(), 1u);
    // A take-off names the hero and the part only; a part holds one piece, so no item id is
    // needed.
    EXPECT_EQ(bodies::BodyPairs(*queued[0]), "1HD=\"1\" 2PD=\"2\"\n");
    LogicCommonNet::IsLock(false);

    // A full bag stops a take-off and a put-on that would displace a piece.
    Wear(5001, 801);
    while (ItemLogicCommon::GetNullBagCount(Bag()) > 0) Put(9000, 10'000 + ItemLogicCommon::GetNullBagCount(Bag()));
    // Each Put in the loop lowers the free count, which gives every filler its own only-id and
    // ends the loop at zero.
    equip.Button_RemoveEquipOnButtonClick();
    EXPECT_EQ(LastTip(), "bag full");
    equip.RefeashEquipShow(hero, kWeapon, false, false);
    // The first cell is the sword 802, since the spear 801 is worn. Putting it on would send the
    // spear to the bag.
    UIMessageManager::GetInstance().OnClick(Cell(0)->GetHeroEquipBtn());
    equip.Button_EquipOnButtonClick();
    EXPECT_TRUE(msgtest::TakeQueued().empty());
    // The bag check has to come before the lock is taken: with no request sent, no reply would
    // ever release it.
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(HeroEquipScreenTest, RepliesFollowTheirResultTablesAndReleaseTheLock) {
    const auto sword = Put(5002, 802);
    equip.RefeashEquipShow(hero, kWeapon, true, true);
    // A result number has a meaning only together with its message. 5 gives the same tip for both,
    // but 6 is a full bag on a take-off and a missing item on a put-on, and "log in again" is 9
    // for one and 1 for the other.
    struct Case {
        bool bAdd;
        std::int32_t result;
        const char* tip;
    };
    for (const Case& c : {Case{true, 5, "not now"}, Case{true, 9, "log in again"}, Case{false, 6, "bag full"},
                          Case{false, 5, "not now"}, Case{false, 1, "log in again"}}) {
        // The replies are made up without a request, so the lock is set first; otherwise its
        // release could not be seen.
        LogicCommonNet::IsLock(true);
        if (c.bAdd) {
            MSG_S_C_AckAddHeroEquip m;
            m.m_lHeroOnlyID = kWearer, m.m_nPartID = kWeapon, m.m_lItemID = 802, m.m_nResult = c.result;
            // True means that the message was handled, also when its result is a refusal.
            EXPECT_TRUE(HeroEquipNet::Instance().ProcessMsg(m));
        } else {
            MSG_S_C_AckRemoveHeroEquip m;
            m.m_lHeroOnlyID = kWearer, m.m_ePartId = kWeapon, m.m_nResult = c.result;
            EXPECT_TRUE(HeroEquipNet::Instance().ProcessMsg(m));
        }
        EXPECT_EQ(LastTip(), c.tip) << c.result;
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
    // 0: put on, the screen hidden and its closing played, tip and sound.
    soundplays::Plays plays({13, 17});
    LogicCommonNet::IsLock(true);
    MSG_S_C_AckAddHeroEquip on;
    on.m_lHeroOnlyID = kWearer, on.m_nPartID = kWeapon, on.m_lItemID = 802, on.m_nResult = 0;
    HeroEquipNet::Instance().ProcessMsg(on);
    // The same piece, by its only-id, has moved: it is on the hero and no longer in the bag.
    EXPECT_EQ(hero->GetEquip(kWeapon)->nOnlyInt, 802);
    EXPECT_EQ(Bag().GetItemByOnlyeID(802), nullptr);
    EXPECT_FALSE(equip.IsShow());
    EXPECT_EQ(LastTip(), "Sword put on");
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // Row 13 is watched too, so this also shows that the take-off sound stays silent here.
    EXPECT_EQ(plays.Rows(), std::vector<std::int32_t>{17});
    // 0: taken off.
    MSG_S_C_AckRemoveHeroEquip off;
    off.m_lHeroOnlyID = kWearer, off.m_ePartId = kWeapon, off.m_nResult = 0;
    HeroEquipNet::Instance().ProcessMsg(off);
    // An empty part still returns an item object whose IsNull() is true, so GetEquip can be
    // followed without a pointer check.
    EXPECT_TRUE(hero->GetEquip(kWeapon)->IsNull());
    EXPECT_NE(Bag().GetItemByOnlyeID(802), nullptr);
    EXPECT_EQ(LastTip(), "Sword taken off");
    // The rows add up in playing order: 17 from the put-on above, then 13.
    EXPECT_EQ(plays.Rows(), (std::vector<std::int32_t>{17, 13}));
    // 6 on a put-on: the item leaves the bag.
    MSG_S_C_AckAddHeroEquip gone;
    // Works because the take-off has just returned 802 to the bag; its absence afterwards is due
    // to this reply.
    gone.m_lHeroOnlyID = kWearer, gone.m_nPartID = kWeapon, gone.m_lItemID = 802, gone.m_nResult = 6;
    HeroEquipNet::Instance().ProcessMsg(gone);
    EXPECT_EQ(LastTip(), "no such item");
    EXPECT_EQ(Bag().GetItemByOnlyeID(802), nullptr);
}

// A take-off of a special weapon removes its effect from the detail
// screen's hero copy while the special weapons are switched on, and only
// then.
TEST_F(HeroEquipScreenTest, ATakeOffRemovesTheSpecialWeaponsEffectWhileTheyAreOn) {
    SpecialWeaponOnPhoto();
    ASSERT_NE(Data().HeroPhoto(), nullptr);
    for (const bool bOn : {true, false}) {
        SCOPED_TRACE(bOn);
        // On in both rounds, so that an effect exists before the reply. The round's own value is
        // set only after the effect id has been read.
        Role()->IsOpenSpeWeapon(true);
        // The first round's piece goes back to the bag, so the second needs an only-id of its own.
        Wear(5002, bOn ? 811 : 812);
        Data().UpdateHeroEffect();
        const std::uint32_t effect = Data().HeroPhoto()->EffectOnlyID();
        ASSERT_NE(effect, 0u);
        Role()->m_bOpenSpeWeapn = bOn;  // the switch alone, without its own effect update
        MSG_S_C_AckRemoveHeroEquip off;
        off.m_lHeroOnlyID = kWearer, off.m_ePartId = kWeapon, off.m_nResult = 0;
        HeroEquipNet::Instance().ProcessMsg(off);
        EXPECT_TRUE(hero->GetEquip(kWeapon)->IsNull());
        // With the switch off the weapon still leaves the hero, but the copy keeps the very effect
        // read before the reply.
        EXPECT_EQ(Data().HeroPhoto()->EffectOnlyID(), bOn ? 0u : effect);
    }
}

// The main role's special-weapon switch: turned on, the detail screen's hero
// copy shows the worn special weapon's effect; turned off, it goes.
TEST_F(HeroEquipScreenTest, TheSpecialWeaponSwitchShowsAndRemovesTheEffect) {
    SpecialWeaponOnPhoto();
    ASSERT_NE(Data().HeroPhoto(), nullptr);
    // Written to the field and not through the setter, which would update the effect by itself.
    Role()->m_bOpenSpeWeapn = false;
    Wear(5002, 811);
    Data().UpdateHeroEffect();
    ASSERT_EQ(Data().HeroPhoto()->EffectOnlyID(), 0u) << "off: no effect";
    // No UpdateHeroEffect() between the setter and the check: the setter has to bring the copy up
    // to date in both directions.
    Role()->IsOpenSpeWeapon(true);
    EXPECT_NE(Data().HeroPhoto()->EffectOnlyID(), 0u);
    Role()->IsOpenSpeWeapon(false);
    EXPECT_EQ(Data().HeroPhoto()->EffectOnlyID(), 0u);
}

TEST_F(HeroEquipScreenTest, GemMarksFollowTheHoles) {
    Role()->m_bOpenEquipGem = true;
    const auto sword = Put(5002, 802);
    // One hole of each sort: -1 hides the mark, 0 shows the mark without its icon, and 5 shows
    // both.
    sword->lstHole = {-1, 0, 5};
    // The marks are added to the template before the screen opens, because the list cells are made
    // from it and looked up by these node names.
    stage::SceneNode* tmpl = UI().GetEquipItemObject()->Node();
    for (const char* name : {"item_gem1", "item_gem2", "item_gem3"}) {
        stage::SceneNode* gem = stage::World::GetInstance().CreateNode(name, tmpl);
        stage::World::GetInstance().CreateNode("Item_Icon", gem);
    }
    equip.RefeashEquipShow(hero, kWeapon, true, true);
    stage::SceneNode* cell = Cell(0)->Node();
    auto gem = [cell](const char* n) { return uicommoncell::Child(*cell, n); };
    // Makes sure the -1 reaches the cell as written, so that the hidden first mark has the
    // intended cause.
    ASSERT_EQ(sword->GetHoleIDByIndex(0), -1) << "the hole text of the fixture";
    EXPECT_FALSE(gem("item_gem1")->ActiveSelf());
    EXPECT_TRUE(gem("item_gem2")->ActiveSelf());
    EXPECT_FALSE(uicommoncell::Child(*gem("item_gem2"), "Item_Icon")->ActiveSelf());
    EXPECT_TRUE(gem("item_gem3")->ActiveSelf());
    EXPECT_TRUE(uicommoncell::Child(*gem("item_gem3"), "Item_Icon")->ActiveSelf());
}

TEST_F(HeroEquipScreenTest, TheBackwardRunEndsInTheFinishCallThatHides) {
    equip.RefeashEquipShow(hero, kWeapon, true, true);
    ASSERT_TRUE(equip.IsShow());
    // False runs the animation backward, which is the closing. Nothing here has to be ticked: the
    // finish call comes within this call.
    equip.PlayEquipIntensifyAnim(false);
    EXPECT_FALSE(equip.IsShow()) << "with nothing to play the closing ends at once";
    // Hiding is only half of the finish call; the closing flag in HeroData has to be down as well.
    EXPECT_FALSE(HeroData::GetInstance().m_bIsCloseHeroEquip);
}

}  // namespace
