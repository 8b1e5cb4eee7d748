// The pets of the item block's pet pack, the pet creature that walks beside
// the role, and the treasure-house record the role owns.

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Pets/GamePetMgr.h"
#include "Tervalo/PlayerData/CPetPack.h"
#include "Tervalo/PlayerData/ItemDataInfo.h"
#include "TervaloUtil/Tables/CPetTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

CPetPack* CMainRole::GetPetBag() const {
    ItemDataInfo* items = Items();
    return items ? &items->m_cPetBag : nullptr;
}

CPetInfo* CMainRole::GetPetByOnlyID(std::int64_t lOnlyID) const {
    CPetPack* pack = GetPetBag();
    return pack ? pack->GetPetByOnlyID(lOnlyID) : nullptr;
}

void CMainRole::AddPet(const S_Pet* pData, bool bShowTips) {
    CPetPack* pack = GetPetBag();
    if (pData == nullptr || pack == nullptr) return;
    auto made = std::make_shared<CPetInfo>();
    made->SetServerData(pData);
    const CPetInfo& pet = *made;
    if (pack->GetPetByOnlyID(pet.GetOnlyID()) != nullptr) return;
    pack->AddPet(made);
    // An empty pet stays out of the pack, and so gets no tip.
    if (!bShowTips || pack->GetPetByOnlyID(pet.GetOnlyID()) == nullptr) return;
    const std::shared_ptr<CPetTable>& table = CPetTable::Instance();
    const auto row = table ? table->GetPetPair(pet.GetPetID()) : nullptr;
    if (!row) return;
    const std::string colour = CColor_Configure::Instance().getColorString(pet.GetQuality() + kQualityColourBase);
    std::string tip;
    if (stage::TryFormat(tip, LogicCommon::TableString(eEnumType_GetPet), colour, row->m_strName)) {
        ShowTip(tip);
    } else {
        DebugCustom::LogError("AddPet: string 1237 is no pet tip");
    }
}

void CMainRole::DeletePet(std::int64_t lOnlyID) {
    if (CPetPack* pack = GetPetBag()) pack->RemovePet(lOnlyID);
}

void CMainRole::CheckShowPetModel() {
    if (!m_bOpenPet) return;
    const std::shared_ptr<CHero> hero = GameHeroMgr::Instance().GetMainHero();
    if (!hero) return;
    const CPetInfo* pet = hero->GetPetItem();
    const std::int64_t carried = pet && !pet->IsNull() ? pet->GetOnlyID() : 0;
    // A removed creature leaves no id behind, so a pet equipped again is
    // made anew instead of taking the creature about to go.
    if (m_lPetOnlyID > 0 && (carried == 0 || m_lPetOnlyID != carried)) {
        // The world's creature of that id, when it has one, goes at its next
        // update.
        GamePetMgr::GetInstance().RemovePet(static_cast<std::uint64_t>(m_lPetOnlyID));
        m_lPetOnlyID = 0;
    }
    if (carried <= 0) return;
    // The carried pet already standing in the world stays as it is: loading
    // it again would send its start-up commands twice in one frame.
    const std::shared_ptr<CPet> shown =
        m_lPetOnlyID == carried ? GamePetMgr::GetInstance().Get(static_cast<std::uint64_t>(carried)) : nullptr;
    if (shown && !shown->Killed()) return;
    GamePetMgr::GetInstance().LoadPet(pet->GetPetID(), carried);
}

bool CMainRole::IsPetMap(std::int32_t nMapID) const {
    if (nMapID == 0) nMapID = GameState::GetInstance().CurMapID();
    const std::int32_t petMap = CommonXML::Instance().m_sPetCfg.nPetMapID;
    return petMap > 0 && nMapID == petMap;
}

bool CMainRole::IsInTHouseMap() const {
    const std::int32_t houseMap = CommonXML::Instance().GetTHouseMapID();
    return houseMap > 0 && GameState::GetInstance().CurMapID() == houseMap;
}

void CMainRole::CheckMainRoleEquipModel() {
    const std::int32_t nRes = CommonXML::Instance().GetTreasureResID();
    if (nRes <= 0) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    if (role->IsInTHouseMap()) {
        role->ChangeEquip(2, nRes, -1, role->GetEntity().get());
    } else {
        if (const std::shared_ptr<CHero> hero = GameHeroMgr::Instance().GetMainHero()) hero->UpdateEquipModel();
    }
}

std::int32_t CMainRole::GetBoxCount(std::int32_t nKind) const {
    const std::vector<std::int32_t>& boxes = m_pTreasureHouseData.vBoxCount;
    if (nKind < 0 || nKind >= CTreasureHouseData::kBoxKinds || static_cast<std::size_t>(nKind) >= boxes.size()) {
        return 0;
    }
    return boxes[static_cast<std::size_t>(nKind)];
}

bool CMainRole::IsHaveBoxCount() const {
    for (std::int32_t kind = 0; kind < CTreasureHouseData::kBoxKinds; ++kind) {
        if (GetBoxCount(kind) > 0) return true;
    }
    return false;
}

std::int32_t CMainRole::GetTreasureItemCount(std::int32_t nItemID) const {
    if (nItemID <= 0) return 0;
    for (const CReward& reward : m_pTreasureHouseData.vTHouseBag) {
        if (reward.GetItemID() == nItemID) return reward.GetItemCnt();
    }
    return 0;
}
