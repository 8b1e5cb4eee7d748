#pragma once
// The pet promotion window (screen 98) over the pet screen: raising a pet's
// level with experience items, or its basis or blood with material pets
// chosen into up to three slots from a candidate list. It checks counts and
// slot rules and sends the pet operation; the pet screen's replies close it.

#include <cstdint>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/PlayerData/CPetInfo.h"
#include "Tervalo/Pets/PetData.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/PetPromoteUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

enum ePetShowType : std::int32_t {
    ePST_LvUp = 0,
    ePST_Basis = 1,
    ePST_Blood = 2,
};

// One material slot: the chosen pet's only id (0 while empty), the pet kind
// a blood slot requires (0 for basis) and the quality it requires.
struct PetMaterialSlot {
    std::int64_t m_nItemID = 0;
    std::int32_t m_nCount = 0;
    std::int32_t m_nQuality = 0;
};

class PetPromoteLogic : public Logic, public LogicInstance<PetPromoteLogic, eUI_PetPromote> {
public:
    static constexpr std::size_t kRedrawRow = 50;
    static constexpr std::int32_t kMaxUseCount = 999;
    static constexpr std::size_t kSlots = 3;

    PetPromoteLogic() : Logic(eUI_PetPromote) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;

    void ShowPetOpeType(ePetShowType eType, std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID);
    void Refresh(bool bReset);
    void Clear();
    void CloseScreen();

    void SelectItem(std::int32_t nIndex);
    void AddCount();
    void SubCount();
    void MaxCount();
    void CheckSelectItemCount();
    void TryUseItem();
    void ClickSelPet(std::int32_t nSlot);
    void ItemOnButtonClick(stage::SceneNode* cell);
    void SelMaterialPetCallBack(bool bYes);
    void CloseList();
    void TryLevelUp();

    // The experience text: "{0}/{1}", or with pending experience
    // "{0}[00ff00]+{1}[-][ffffff]/{2}"; 64-bit throughout.
    static std::string ExpText(std::int64_t nExp, std::int64_t nWait, std::int64_t lNeedExp);

    const PetPromoteUI* View() const { return m_PetPromoteUI.Get(); }
    const std::vector<PetMaterialSlot>& Slots() const { return m_lstMat; }
    const std::vector<stage::NodeRef>& Candidates() const { return m_mapShowItem; }
    // The experience items would add (display only).
    std::int64_t WaitAddValue() const { return m_nWaitAddValue; }

    ePetShowType m_eCurShowOpeType = ePST_LvUp;
    std::int32_t m_nSelItemIndex = 0;
    std::int32_t m_nSelCount = 1;
    std::int64_t m_nWaitAddValue = 0;

private:
    void InitData();
    void SetCurShowUI();
    void RefreshCommon();
    void RefreshLevelUp();
    // False when the refresh stops (no usable level row).
    bool RefreshExp();
    void RefreshUseItem();
    void RefreshBasis();
    void RefreshBlood();
    void RefreshMaterial();
    void RefreshPetList();
    void ShowList(bool bShow);
    bool ItemIndexValid() const;
    std::int32_t ItemID() const;
    std::int32_t OwnedCount() const;

    stage::ComponentRef<PetPromoteUI> m_PetPromoteUI;
    CPetInfoEx m_pPetEx;
    std::vector<stage::NodeRef> m_mapShowItem;
    std::vector<PetMaterialSlot> m_lstMat;
    PetData::EntryList m_lstPet;
    std::int64_t m_lTmpSelPetOnlyID = 0;
};
