#pragma once
// A small world for the items on the ground and the pointer: the main role
// on a model, items made through the drop index on their models (a plain
// item, a box, a boss box and a dig box), the target marker and the two
// rings as effect models; the map-element requests are read from the
// outgoing queue and the boss drop points are the logic hub's.

#include <set>
#include <vector>

#include "CreatureTestSupport.h"
#include "HaldenEngine/CommonXML/STHouseBoxCfg.h"
#include "HaldenEngine/Effect/EffectEntityFactory.h"
#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/ShowId.h"
#include "Tervalo/Messages/Msg_C_S_ReqDelMapElement.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/PlayerData/SceneItemPoint.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace crttest {

class GroundWorldTest : public CreatureTest {
protected:
    static constexpr std::uint32_t kRoleModel = 301, kHerbModel = 302, kBoxModel = 303, kBossBoxModel = 304,
                                   kDigBoxModel = 305, kMarkerModel = 306, kFriendRing = 307, kEnemyRing = 308;
    static constexpr std::uint16_t kHerb = 40, kNoModelItem = 41, kDigBox = 7;

    void SetUp() override {
        CreatureTest::SetUp();
        ResourceManagerFactory::RegManager(eRT_Bone, std::make_shared<ModelResourceManager>());
        ResourceManagerFactory::RegManager(eRT_Effect, std::make_shared<ModelResourceManager>());
        EntityManager::AddFactory(std::make_shared<EffectEntityFactory>());
        tablefixture::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "40"}, {"m_strName", "Herb"}, {"m_nResID", "302"}},
            {{"m_nID", "41"}, {"m_strName", "Ghost"}, {"m_nResID", "0"}},
        });
        CommonXML& xml = CommonXML::Instance();
        xml.m_nSceneBoxResID = kBoxModel;
        xml.m_nSceneBossBoxResID = kBossBoxModel;
        STHouseBoxCfg dig;
        dig.nBoxID = kDigBox;
        dig.nModelID = kDigBoxModel;
        xml.m_sTHouseCfg.sBox = {dig};
        DynModel(kRoleModel, "[]", R"([{"name": "Root_node"}])");
        for (std::uint32_t id : {kHerbModel, kBoxModel, kBossBoxModel, kDigBoxModel, kMarkerModel, kFriendRing,
                                 kEnemyRing}) {
            DynModel(id, "[]", R"([{"name": "Root_node"}])");
        }
        ShowId::Mouse_Show_Target_Effect = kMarkerModel;
        // The game machine and the hub start on no state and no map: they are
        // made before the state and the managers are set.
        GameMain::ResetInstance();
        GameMain::GetInstance();
        GameLogicManager::ResetInstance();
        GameLogicManager::GetInstance();
        GameItemMgr::ResetInstance();
        GameDropItemMgr::ResetInstance();
        GamePlayerMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        MsgMgrInstance::ResetInstance();
        // The main town: a player never dies there.
        GameState::GetInstance().SetGameState(GameState::eGame);
    }
    void TearDown() override {
        GameItemMgr::GetInstance().CleanUp(false);
        GameDropItemMgr::GetInstance().CleanUp(true);
        if (role) {
            role->CurStateSlot().reset();
            role->Destroy();
        }
        role.reset();
        GamePlayerMgr::ResetInstance();
        GameItemMgr::ResetInstance();
        GameDropItemMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        MsgMgrInstance::ResetInstance();
        GameMain::ResetInstance();
        GameLogicManager::ResetInstance();
        GameItemMgr::ClearBossDropItemPoint();
        CItemTable::m_instance = nullptr;
        ShowId::ResetStatics();
        CreatureTest::TearDown();
    }

    // The main role on its model at (x, z); with a bag, its data blocks exist.
    std::shared_ptr<CMainRole> Role(float x, float z, bool bWithBag = true) {
        if (bWithBag) CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(1001);
        role->m_ent = Shared(Make(kRoleModel));
        role->SetPos(x, z, 0.0f);
        return role;
    }
    // An item made as the game makes it, its model set up and loaded, at (x, z).
    std::shared_ptr<CItem> Drop(std::uint64_t uId, float x, float z, float fProtect = -1.0f,
                                std::uint16_t uItemID = kHerb, bool bBox = false) {
        auto item = GameDropItemMgr::GetInstance().AddDropItem(uId, uItemID, 1, x, z, 0, false, fProtect, 1, 1);
        if (!item) return nullptr;
        item->IsBoxItem(bBox);
        item->InitConfigureAndChangeModel();
        Deliver();
        item->SetPos(x, z, 0.0f);
        return item;
    }
    // The map-element delete requests queued so far.
    static std::vector<const Msg_C_S_ReqDelMapElement*> Dels() {
        std::vector<const Msg_C_S_ReqDelMapElement*> out;
        const auto& queue = MsgMgrInstance::GetInstance().m_lstMsg;
        for (int i = 0; i < queue.Count(); ++i) {
            if (auto* m = dynamic_cast<const Msg_C_S_ReqDelMapElement*>(queue.Get(i).get())) out.push_back(m);
        }
        return out;
    }
    // The queue sends what waits: a second delete is queued only once the
    // first went.
    static void SendQueued() { MsgMgrInstance::GetInstance().m_lstMsg.Clear(); }
    // A boss drop point of the logic hub's list.
    static void BossPoint(std::uint64_t uOnlyID, std::int32_t nTile) {
        SceneItemPoint point;
        point.m_uOnlyID = uOnlyID;
        point.m_iTileIndex = nTile;
        GameItemMgr::BossDropItemPoints().push_back(point);
    }
    // One frame of the item manager.
    void Frame(float dt = 0.1f) {
        NextFrame(dt);
        now += dt;
        GameItemMgr::GetInstance().Update(now, dt);
    }

    std::shared_ptr<CMainRole> role;
    float now = 0.0f;
};

}  // namespace crttest
