// Model copies for screens: the model each member asks for, where the loaded
// model hangs and how it is turned and scaled, dragging and resetting, the
// hero's special-weapon effect, and the hero copies' manager.

#include "CreatureTestSupport.h"

#include <algorithm>

#include "HaldenEngine/Effect/EffectEntityFactory.h"
#include "HaldenEngine/Entity/BoneEntityFactory.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "tests/Tervalo/Creatures/FightModeSupport.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "HaldenEngine/Resource/EffectData.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "TervaloUtil/Tables/CCartTable.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CPetTable.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/World/EffectTableSupport.h"

namespace crttest {
namespace {

// The ids differ per kind, so a check on the loaded model id shows which source a copy read.
// kOwnModel appears in no table row and reaches a copy only as an argument.
constexpr std::uint32_t kHeroModel = 301, kPetModel = 302, kMonsterModel = 303, kCartModel = 304, kOwnModel = 305,
                        kEffectModel = 306;

// A screen-side object that carries the town's building trigger.
struct BuildColliderStandIn : stage::CopyableComponent<BuildColliderStandIn> {};

// Shared setup for the copy tests: one hero in the roster, small hero, pet, monster, cart,
// equipment and effect tables, and a partner node to hang models under. Copies ask for their model
// when created, and Deliver() then completes the loads, so a test can look at the state before and
// after.
class PhotoModelsTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        EntityManager::AddFactory(std::make_shared<BoneEntityFactory>());
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        GamePlayerMgr::ResetInstance();
        // Both managers start fresh here, before the hero is made, so the roster and the list of
        // photos hold nothing from an earlier test.
        GameHeroPhotoMgr::ResetInstance();
        // The roster holds one hero, of only id 77.
        hero = fightmodes::Hero(77);
        // These four models carry a walker component; the first hero test needs it there to see
        // that the copy switches it off.
        for (std::uint32_t id : {kHeroModel, kMonsterModel, kCartModel, kOwnModel})
            DynModel(id, R"([{"type": "phys.walker"}])");
        // The pet model has no components but a named bone tree. Two child names contain "shadow"
        // and one does not, which lets a test tell moved children from untouched ones.
        DynModel(kPetModel, "[]",
                 R"([{"name": "Root_node", "children": [{"name": "shadow"}, {"name": "shadow_1"}, {"name": "tail"}]}])");

        auto heroes = std::make_shared<CHeroTable>();
        heroes->m_dic.Add(1, Row<CHeroPair>([](CHeroPair& r) {
            r.m_nResID = kHeroModel;
            r.m_fBodyScaleRate = 0.5f;
        }));
        // Row 2 exists but names no resource, a different failure from a missing row.
        heroes->m_dic.Add(2, Row<CHeroPair>([](CHeroPair& r) { r.m_nResID = 0; }));
        CHeroTable::m_instance = heroes;
        auto pets = std::make_shared<CPetTable>();
        pets->m_dic.Add(5, Row<CPetPair>([](CPetPair& r) {
            r.m_nResID = kPetModel;
            r.m_vecUIAngle = {0.0f, 90.0f, 10.0f};
        }));
        CPetTable::m_instance = pets;
        auto monsters = std::make_shared<CMonsterTable>();
        monsters->m_dic.Add(9, Row<CMonsterPair>([](CMonsterPair& r) {
            r.m_nResID = kMonsterModel;
            r.m_fBodyScaleRate = 2.0f;
        }));
        CMonsterTable::m_instance = monsters;
        auto carts = std::make_shared<CCartTable>();
        carts->m_dic.Add(3, Row<CCartPair>([](CCartPair& r) { r.m_nCartModelID = kCartModel; }));
        CCartTable::m_instance = carts;
        auto equips = std::make_shared<CEquipTable>();
        equips->m_dic.Add(40, Row<CEquipPair>([](CEquipPair& r) {
            r.m_bIsSpeWeapon = true;
            r.m_nEquipEffect = 900;
        }));
        // Item 41 has an effect but lacks the special-weapon flag, so a copy that looked at the
        // effect id alone would wrongly show one.
        equips->m_dic.Add(41, Row<CEquipPair>([](CEquipPair& r) { r.m_nEquipEffect = 901; }));
        CEquipTable::m_instance = equips;
        EntityManager::AddFactory(std::make_shared<EffectEntityFactory>());
        ResInfosResource::m_mapAllResinfo.Set(kEffectModel, Info(kEffectModel, "fx_weapon", eRT_Effect));
        // The bundle name, the entry inside it and the resource info all use "fx_weapon"; keep the
        // three in step or the effect model cannot be found.
        slot->bundles["fx_weapon"] = restest::MakeZip(
            {{"fx_weapon", R"({"format": "stage.nodes/1", "root": {"name": "fx_weapon", "components": []}})"}});
        // Both effect ids get a row, so a missing effect for item 41 cannot be blamed on a missing
        // table entry.
        effecttest::InstallEffects({effecttest::Row(900, kEffectModel), effecttest::Row(901, kEffectModel)});
        partner = stage::World::GetInstance().CreateNode("partner");
        partner->SetLayer(7);
    }
    void TearDown() override {
        // Copies are destroyed first, while the managers and tables set up above still exist. The
        // base fixture goes last, the reverse of SetUp.
        for (const auto& copy : copies) copy->Destroy();
        copies.clear();
        GameHeroPhotoMgr::ResetInstance();
        GamePlayerMgr::ResetInstance();
        CHeroTable::ResetStatics();
        CPetTable::ResetStatics();
        CMonsterTable::ResetStatics();
        CCartTable::ResetStatics();
        CEquipTable::ResetStatics();
        CEffectTable::ResetStatics();
        GameEffectMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        CreatureTest::TearDown();
    }
    // Makes a default row and lets the caller fill in just the fields its test depends on.
    template <class P, class F>
    static std::shared_ptr<P> Row(F fill) {
        auto row = std::make_shared<P>();
        fill(*row);
        return row;
    }
    // Registers a copy for Destroy in TearDown and hands it back with its own type, so it can wrap
    // a Create call. The list holds a strong reference, so a test that checks a copy's lifetime
    // must not use it.
    template <class C>
    std::shared_ptr<C> Keep(std::shared_ptr<C> copy) {
        copies.push_back(copy);
        return copy;
    }
    // Gives null when there is no copy entity, and passes on whatever GetObject returns otherwise,
    // so callers assert on the result before using it.
    static stage::SceneNode* ModelNode(const CBiology& copy) {
        return copy.GetCopyEntity() ? copy.GetCopyEntity()->GetObject() : nullptr;
    }
    // Compares component by component within 0.001. Angles are not wrapped: 0 and 360 count as
    // different, so expected angles that may be written another way are first passed through
    // Rotation::Euler(...).EulerAngles().
    static void ExpectNear(const stage::Vector3& a, const stage::Vector3& b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }

    std::shared_ptr<CHero> hero;
    // A plain pointer to a node the world created; the fixture does not delete it.
    stage::SceneNode* partner = nullptr;
    std::vector<std::shared_ptr<CBiology>> copies;
};

TEST_F(PhotoModelsTest, AHeroCopyHidesItsPartnerUntilTheModelHangsUnderItFacingTheViewer) {
    auto copy = Keep(CPhotoPlayer::Create(1, partner, nullptr, 0, false, false));
    ASSERT_TRUE(copy->GetCopyEntity());
    EXPECT_EQ(copy->GetEntity(), copy->GetCopyEntity()) << "the copy entity is also its own model";
    EXPECT_EQ(copy->GetUid(), 0u);
    EXPECT_EQ(copy->HeroResID(), static_cast<std::int32_t>(kHeroModel));
    EXPECT_FALSE(partner->ActiveSelf()) << "hidden while the model loads";

    // The hidden partner can be seen only between Create and this call, so the check above must
    // stay before it.
    Deliver();
    EXPECT_TRUE(partner->ActiveSelf());
    stage::SceneNode* model = ModelNode(*copy);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Parent(), partner);
    EXPECT_EQ(model->Layer(), CPhotoPlayer::kHeroPhotoLayer);
    ExpectNear(model->GetPlacement().LocalPosition(), {0.0f, 0.0f, 0.0f});
    ExpectNear(model->GetPlacement().LocalEulerAngles(), {0.0f, 180.0f, 0.0f});
    EXPECT_FLOAT_EQ(model->GetPlacement().LocalScale().x, 30.0f) << "60 times the body scale 0.5";
    EXPECT_FALSE(model->GetComponent<stage::WalkerController>()->Enabled());
    ASSERT_TRUE(copy->CurState());
    EXPECT_EQ(copy->CurState()->m_StateID(), StateID_Stand);

    auto layered = Keep(CPhotoPlayer::Create(1, stage::World::GetInstance().CreateNode("slot"), nullptr, 0, false, true));
    // The layer is set after Create and before delivery, which shows that it is read when the
    // model arrives and not when the copy is made.
    layered->ParterObj()->SetLayer(12);
    Deliver();
    EXPECT_EQ(ModelNode(*layered)->Layer(), 12) << "the change-layer copy takes its partner's layer";
}

TEST_F(PhotoModelsTest, DraggingTurnsThePartnerAndASeatedCopyKeepsItsWineHouseDirection) {
    auto copy = Keep(CPhotoPlayer::Create(1, partner, nullptr, 0, false, false));
    Deliver();
    // A drag is subtracted from the current angle: 0 - 370 = -370, and the remainder by 360 is
    // -10. The second argument, 55, leaves no trace in the angles checked below.
    copy->ChangeEulerAngles(370.0f, 55.0f);
    EXPECT_FLOAT_EQ(copy->CurEulerAngles().y, -10.0f) << "the remainder keeps the dividend's sign";
    // Dragging back adds: -10 - (-20) = 10.
    copy->ChangeEulerAngles(-20.0f, 0.0f);
    EXPECT_FLOAT_EQ(copy->CurEulerAngles().y, 10.0f);
    // The turn lands on the partner node; the model hanging under it keeps its own local angles.
    ExpectNear(partner->GetPlacement().LocalEulerAngles(), {0.0f, 10.0f, 0.0f});
    copy->ClearModelAngles();
    EXPECT_FLOAT_EQ(copy->CurEulerAngles().y, 0.0f);

    // A value far from the standing scale of 60 x 0.5 = 30, so the check below proves that a
    // seated copy takes its scale from here and not from the hero row.
    CommonXML::Instance().m_fPhotoScale = 0.34f;
    stage::SceneNode* seat = stage::World::GetInstance().CreateNode("seat");
    auto seated = Keep(CPhotoPlayer::Create(1, seat, nullptr, 0, true, false));
    // Set before delivery, so the direction is already known when the model is hung.
    seated->WineHouseHeroPos(0);
    Deliver();
    stage::SceneNode* model = ModelNode(*seated);
    ASSERT_NE(model, nullptr);
    const stage::Vector3 dir = CommonXML::Instance().GetModelDir(0);
    // The configured direction goes through a rotation first, because the node reports its angles
    // in that normalised form.
    ExpectNear(model->GetPlacement().LocalEulerAngles(), stage::Rotation::Euler(dir).EulerAngles());
    EXPECT_FLOAT_EQ(model->GetPlacement().LocalScale().x, 0.34f);
    EXPECT_EQ(seated->CurState()->m_StateID(), StateID_Sit);
    // Neither way of turning may reach a seated copy: the drag leaves its angle at 0, and the
    // direct angle of 45 leaves the seat node at 0.
    seated->ChangeEulerAngles(90.0f, 0.0f);
    seated->ChangeParentEulerAngles({0.0f, 45.0f, 0.0f});
    EXPECT_FLOAT_EQ(seated->CurEulerAngles().y, 0.0f) << "a seated copy does not turn";
    ExpectNear(seat->GetPlacement().LocalEulerAngles(), {0.0f, 0.0f, 0.0f});

    stage::SceneNode* other = stage::World::GetInstance().CreateNode("other");
    // Starts inactive, so finding it active afterwards proves that the move itself switched it on.
    other->SetActive(false);
    seated->ChangeParentObj(other, 3);
    EXPECT_EQ(model->Parent(), other);
    EXPECT_TRUE(other->ActiveSelf());
    ExpectNear(model->GetPlacement().LocalEulerAngles(), {0.0f, 0.0f, 0.0f});  // the new partner resets the direction
}

TEST_F(PhotoModelsTest, EachMemberTakesItsRowsModelAnglesAndScale) {
    auto pet = Keep(CPhotoPet::Create(5, partner, nullptr, 4, 0.5f));
    auto monster = Keep(CPhotoMonster::Create(9, stage::World::GetInstance().CreateNode("m"), 41, false, 3.0f));
    auto cart = Keep(CPhotoCart::Create(3, stage::World::GetInstance().CreateNode("c"), nullptr, 42, 0.5f));
    // Row 9 names kMonsterModel, yet the case below expects kOwnModel: the model id passed here
    // wins over the row's.
    auto common = Keep(CPhotoCommon::Create(9, stage::World::GetInstance().CreateNode("o"), 43,
                                            static_cast<std::int32_t>(kOwnModel), true, 0.5f));
    EXPECT_EQ(monster->CurState()->m_StateID(), StateID_Stand) << "the monster-based copies stand at once";
    EXPECT_FALSE(monster->ParterObj()->ActiveSelf());
    Deliver();
    struct Case {
        const char* name;
        // Borrowed from the shared pointers above, which outlive the array.
        CBiology* copy;
        std::uint32_t model;
        stage::Vector3 angles;
        float scale;
    };
    // Dividing each expected scale by the factor given to Create yields 300 for the pet, 60 for
    // the monster, 30 for the cart and 90 for the common copy. The bases differ per kind, so one
    // shared constant would fail here.
    const Case cases[] = {
        {"pet", pet.get(), kPetModel, {0.0f, 90.0f, 10.0f}, 150.0f},
        {"monster", monster.get(), kMonsterModel, {0.0f, 180.0f, 0.0f}, 180.0f},
        {"cart", cart.get(), kCartModel, {0.0f, 90.0f, 0.0f}, 15.0f},
        {"common", common.get(), kOwnModel, {0.0f, 180.0f, 0.0f}, 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.copy->GetCopyEntity());
        EXPECT_EQ(c.copy->GetCopyEntity()->GetEntityBaseInfo()->m_nResID, c.model);
        stage::SceneNode* model = ModelNode(*c.copy);
        ASSERT_NE(model, nullptr);
        // Checks the partner again after loading; the monster's was seen hidden before delivery.
        EXPECT_TRUE(model->Parent()->ActiveSelf());
        ExpectNear(model->GetPlacement().LocalEulerAngles(), stage::Rotation::Euler(c.angles).EulerAngles());
        EXPECT_FLOAT_EQ(model->GetPlacement().LocalScale().x, c.scale);
    }
    EXPECT_EQ(monster->GetUid(), 41u) << "the monster-based copies keep their uid";
    EXPECT_EQ(cart->MonsterID(), 3) << "the cart id is kept as the monster id";
    stage::SceneNode* root = pet->GetCopyEntity()->GetBind("Root_node");
    ASSERT_NE(root, nullptr);
    for (const auto& child : root->Children()) {
        SCOPED_TRACE(child->Name());
        const bool shadow = child->Name().find("shadow") != std::string::npos;
        // Comparing the two booleans tests both directions: shadow children must sit exactly at
        // this offset, and "tail" must not.
        EXPECT_EQ(child->GetPlacement().LocalPosition() == stage::Vector3(0.0f, -0.08f, -0.06f), shadow);
    }
    cart->ChangeEulerAngles(50.0f, 0.0f);
    EXPECT_FLOAT_EQ(cart->CurEulerAngles().y, 0.0f) << "a cart does not turn";
}

TEST_F(PhotoModelsTest, MissingRowsResourcesOrPartnersLeaveACopyWithoutAModel) {
    // Hero row 1 is valid, as the other tests show, so the null partner is the sole reason for the
    // missing model.
    EXPECT_FALSE(Keep(CPhotoPlayer::Create(1, nullptr, nullptr, 0, false, false))->GetCopyEntity())
        << "no partner, no model";
    auto noRes = Keep(CPhotoPlayer::Create(2, partner, nullptr, 0, false, false));
    // A row without a resource reports failure. A pet id of 0, below, reports success although it
    // also ends without a model, so the return value alone does not tell whether a model exists.
    EXPECT_FALSE(noRes->InitConfigureAndChangeModel());
    EXPECT_FALSE(noRes->GetCopyEntity());
    auto noPet = Keep(CPhotoPet::Create(0, partner, nullptr, 0, 1.0f));
    EXPECT_TRUE(noPet->InitConfigureAndChangeModel()) << "a pet id below 1 asks for nothing";
    EXPECT_FALSE(noPet->GetCopyEntity());
    EXPECT_FALSE(noPet->CurState());
    // Pet 6 is a valid id with no row, which counts as a failure, unlike id 0.
    auto missingPet = Keep(CPhotoPet::Create(6, partner, nullptr, 0, 1.0f));
    EXPECT_FALSE(missingPet->InitConfigureAndChangeModel());
    EXPECT_FALSE(missingPet->GetCopyEntity());
    EXPECT_FALSE(Keep(CPhotoMonster::Create(10, partner, 1, false, 1.0f))->GetCopyEntity());
    EXPECT_FALSE(Keep(CPhotoCart::Create(4, partner, nullptr, 1, 1.0f))->GetCopyEntity());
    // Row 9 exists; what is missing is the model id, passed as 0.
    EXPECT_FALSE(Keep(CPhotoCommon::Create(9, partner, 1, 0, false, 1.0f))->GetCopyEntity());
    Deliver();
}

TEST_F(PhotoModelsTest, ABuildingSlotStaysShownWhileTheModelLoads) {
    partner->AddComponent<BuildColliderStandIn>()->SetTypeName("BuildColliderCtrl");
    // Switched off first, so the check proves that creating the copy turns the slot on. There is
    // no Deliver() before it, because the loading phase is what matters.
    partner->SetActive(false);
    Keep(CPhotoPlayer::Create(1, partner, nullptr, 0, false, false));
    EXPECT_TRUE(partner->ActiveSelf());
}

TEST_F(PhotoModelsTest, TheSpecialWeaponShowsItsEffectAndGoesWithTheCopy) {
    auto master = GamePlayerMgr::GetInstance().CreateMaster(1001);
    // The switch is on for all cases, so the differences come from the hero id and the weapon.
    master->IsOpenSpeWeapon(true);
    stage::SceneNode* effectAt = stage::World::GetInstance().CreateNode("effect");
    struct Case {
        std::int64_t heroOnlyId;
        std::int32_t weapon;
        bool shown;
    };
    // Only hero 77 with item 40 shows an effect. Item 41 lacks the flag, 0 is no weapon, 78 is not
    // in the roster, and 0 as hero id names nobody.
    const Case cases[] = {{77, 40, true}, {77, 41, false}, {77, 0, false}, {78, 40, false}, {0, 40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.heroOnlyId) + " " + std::to_string(c.weapon));
        // The roster hero wields the weapon before the copy is created; the copy finds it through
        // the hero id it is given.
        fightmodes::Wield(*hero, c.weapon);
        auto copy = Keep(CPhotoPlayer::Create(1, stage::World::GetInstance().CreateNode("p"), effectAt, c.heroOnlyId,
                                              false, false));
        Deliver();
        EXPECT_EQ(copy->EffectOnlyID() != 0, c.shown);
        // Saved now, because releasing the copy sets its effect id back to 0 and the id is still
        // needed to search the delayed list.
        const std::uint32_t effect = copy->EffectOnlyID();
        copy->DestoryPhotoObject(GameHeroPhotoMgr::eRTBG_RoleProperty);
        EXPECT_EQ(copy->EffectOnlyID(), 0u);
        const std::vector<std::uint32_t>& dying = GameEffectMgr::GetInstance().m_listDelay;
        // A shown effect must be queued exactly once; a second entry would mean a double delete.
        // With no effect, the id 0 must not be queued at all.
        EXPECT_EQ(std::count(dying.begin(), dying.end(), effect), effect != 0 ? 1 : 0) << "the effect is deleted";
        EXPECT_FALSE(copy->GetCopyEntity());
        EXPECT_FALSE(copy->GetEntity());
        EXPECT_FALSE(copy->HeroPair());
    }
}

TEST_F(PhotoModelsTest, TheManagerKeepsItsCopiesPlaysTheirStateAndReleasesEachOnce) {
    GameHeroPhotoMgr& photos = GameHeroPhotoMgr::GetInstance();
    // Not passed to Keep: the manager holds this copy, and the lifetime check at the end needs the
    // test to own no hidden reference.
    auto copy = photos.CreatePhoto(1, partner, nullptr, 0, false, false);
    Deliver();
    ASSERT_EQ(photos.Photos().size(), 1u);
    // Kept as a number, so the entity can be looked up after the copy has let go of it.
    const std::uint32_t handle = copy->GetCopyEntity()->GetEntityHandle();
    copy->PushCommand(StateID_Idle);
    photos.UpdateAfter(1.0f, 0.1f);
    EXPECT_EQ(copy->CurState()->m_StateID(), StateID_Idle) << "the pushed state is played within the frame";

    // Null is ignored, and removing the same copy a second time, below, is harmless as well.
    photos.RemovePhoto(nullptr);
    photos.RemovePhoto(copy);
    EXPECT_TRUE(photos.Photos().empty());
    EXPECT_EQ(EntityManager::GetEntity(handle, false), nullptr);
    photos.RemovePhoto(copy);
    EXPECT_FALSE(copy->GetCopyEntity());

    auto own = Keep(CPhotoPlayer::Create(1, stage::World::GetInstance().CreateNode("q"), nullptr, 0, false, false));
    photos.RemovePhoto(own);
    EXPECT_FALSE(own->GetCopyEntity()) << "one made elsewhere is released too";

    // A screen drops a released copy without Destroy: nothing keeps it (the
    // probe states the fixture keeps are let go first).
    made.clear();
    const std::weak_ptr<CPhotoPlayer> released = copy;
    // Drops the test's last reference. If the manager, a state or a callback still held the copy,
    // the weak pointer would stay alive.
    copy.reset();
    EXPECT_TRUE(released.expired());
    // Created directly and without Keep, since the fixture's list would keep it alive past the
    // reset below.
    auto monster = CPhotoMonster::Create(9, stage::World::GetInstance().CreateNode("m"), 41, false, 1.0f);
    Deliver();
    ASSERT_TRUE(monster->CurState());
    monster->DestoryPhotoObject(GameHeroPhotoMgr::eRTBG_RoleProperty);
    // Cleared once more, because the monster's own states were recorded after the first clearing.
    made.clear();
    const std::weak_ptr<CPhotoMonster> releasedMonster = monster;
    monster.reset();
    EXPECT_TRUE(releasedMonster.expired());
}

}  // namespace
}  // namespace crttest
