#pragma once
// The pet screen (screen 97): every pet of the player in a list of head
// cells kept by pet only id, the chosen pet's information with its
// attributes, fetter bonuses and photo model, and its operations: lock,
// release, the three promotions and, opened from a hero, battle and
// unbattle. Pack mode lists every carried pet, then the pack; hero mode
// that hero's pet, then the pack.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Pets/PetData.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/PetUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class PetHeadInfoCtrl;

class PetLogic : public Logic, public LogicInstance<PetLogic, eUI_Pet> {
public:
    static constexpr std::size_t kRedrawRow = 49;
    static constexpr std::int32_t kPackSize = 100;
    static constexpr std::int32_t kLevelUpSound = 19;
    static constexpr std::int32_t kBasisSound = 16;
    static constexpr std::int32_t kBloodSound = 22;

    PetLogic() : Logic(eUI_Pet) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;

    void Refresh(bool bReset);
    void SetFromHeroShow(std::int64_t lHeroOnlyID);
    void Clear();
    void CloseScreen();

    // The list entries rebuilt: carried pets (all, or the mode's hero's),
    // then the pack.
    void CheckResetPetList();
    void RefreshPetList(bool bReset);
    void RefreshSelPetInfo(bool bReset);
    void RefreshCom();
    void Click_PetHeadInfoOnClick(stage::SceneNode* cell);

    void TryDeletePet();
    void DeletePetCallBack(bool bYes);
    void TryBattle();
    void TryUnBattle();
    void TryLockPet();
    void ShowHelp();
    void ShowPromote(std::int32_t eType);

    void AckEquipPet(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID);
    void AckUnEquipPet(std::int64_t lHeroOnlyID);
    void AckUseItem(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID, std::int32_t nLevel, std::int64_t nExp);
    void AckBasis(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID, std::int32_t nBasis);
    void AckBlood(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID, std::int32_t nBlood);
    void AckLock(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID, bool bLock);
    void ClearSelectData() { PetData::Instance().Clear(); }
    void AckDelete() { PetData::Instance().Clear(); }

    // "(p%)" with p the experience over the need in single precision,
    // printed with two decimals rounded half away from zero; 0 without a
    // usable need.
    static std::string ExpPercentText(std::int64_t nExp, std::int64_t lNeedExp);
    // The release confirmation's list of returned items: "{0}*{1}" per
    // entry whose item row exists, in map order, joined with "、".
    static std::string ReturnText(const stage::OrderedMap<std::int32_t, std::int32_t>* items);

    const PetUI* View() const { return m_PetUI.Get(); }
    const PetData::EntryList& Entries() const { return m_lstAllPet; }
    const stage::OrderedMap<std::int64_t, stage::NodeRef>& Cells() const { return m_mapShowPet; }
    const std::vector<stage::NodeRef>& AttrCells() const { return m_lstShowAttr; }
    const std::vector<stage::NodeRef>& FetterCells() const { return m_lstShowFetter; }

private:
    void InitData();
    void ClearAllPetList();
    void ResetShowInfo();
    void ClearPetInfo();
    void RefreshAttr(const CPetInfo* pet);
    void RefreshFetter(const CPetInfo* pet);
    void RefreshBtnShow();
    void ShowPetModel(const CPetPair* row);
    PetData::Entry SelectedEntry() const;
    PetHeadInfoCtrl* CellOf(std::int64_t lPetOnlyID) const;
    // After an equip reply: the hero takes the change, the screen closes and
    // the main hero's following pet matches.
    template <class Change>
    void AfterEquipChange(std::int64_t lHeroOnlyID, Change change);
    // A basis or blood reply: the record takes the value, sound and effect
    // play and the promotion window closes.
    void AckGrade(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID, std::int32_t nValue, bool bBasis);
    void HidePromote();

    stage::ComponentRef<PetUI> m_PetUI;
    PetData::EntryList m_lstAllPet;
    stage::OrderedMap<std::int64_t, stage::NodeRef> m_mapShowPet;
    std::vector<stage::NodeRef> m_lstShowAttr;
    std::vector<stage::NodeRef> m_lstShowFetter;
};
