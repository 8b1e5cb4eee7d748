#pragma once
// The item cell that most item lists share, filled from the tables or from a
// bag item, and a few helpers that recolour, scroll and line up shared
// widgets. The cell is a node with direct children of fixed names (a
// contract with the UI assets); a missing child, or one without the widget
// its step needs, skips that step. The rows the last lookups found are kept
// as shared rows, so a table reload never leaves them dangling.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/ComAtlasLogic.h"
#include "Utilites/Core/HubRow.h"

class CCartShopPair;
class CCharItem;
class CCustomSkill;
class CItemPair;
class CSecretShopPair;
class CShopPair;
class CPack;
class CTournShopPair;

namespace stage {
class GridLayout;
class ImageSprite;
class SceneNode;
}  // namespace stage

enum eButtonColorType : std::int32_t {
    eType_SubPageBtn1 = 0,
    eType_GrayBtn = 1,
    eType_ToggleBtn = 2,
    eType_ToggleBtnEx = 3,
    eType_VPRc = 4,
    eType_EquipBtn = 5,
    eType_ButonMax = 6,
};

enum eGridShowPosType : std::int32_t {
    ePosType_Width = 0,
    ePosType_Height = 1,
};

// What the cell reads of the parts above the interface, each row filled by
// its owner at start-up: the main role's bag and its amount of a money kind,
// and the player's custom skill of an id. An empty row reads as no bag, no
// money and no such skill.
struct UICommonSources {
    HubRow<const CPack*()> bag{"UICommon::UICommonSources.bag"};
    HubRow<std::int32_t(std::int32_t nItemID)> material{"UICommon::UICommonSources.material"};
    HubRow<const CCustomSkill*(std::int64_t lOnlyID)> customSkill{"UICommon::UICommonSources.customSkill"};
};

struct UICommonRecords {
    std::shared_ptr<const CItemPair> s_pItemCom;
    stage::NodeRef s_transTemp;
    std::shared_ptr<const CShopPair> s_pShopItemCom;
    std::shared_ptr<const CCartShopPair> s_pCartShopItemCom;
    std::shared_ptr<const CSecretShopPair> s_pSecretShopItemCom;
    std::shared_ptr<const CTournShopPair> s_pTournShopItemCom;
};

class UICommon {
public:
    static constexpr const char* s_strIcon = "Item_Icon";
    static constexpr const char* s_strCount = "Label_Count";
    static constexpr const char* s_strGround = "Item_Quality";
    static constexpr const char* s_strName = "Item_name";
    static constexpr const char* s_strTextureEffect = "Texture_Effect";
    static constexpr const char* s_strAlert = "tishi";
    static constexpr const char* s_strIntensify = "Item_Intensify";
    static constexpr const char* s_strSuiPianIcon = "Item_SuiPianIcon";
    static constexpr const char* s_strLock = "Label_Lock";

    static inline UICommonRecords s_records;
    // Tests only: empty records.
    static void ResetStatics() { s_records = UICommonRecords{}; }
    static UICommonSources& Sources() {
        static UICommonSources sources;
        return sources;
    }
    // The rows' answers, or none while a row is empty.
    static const CPack* MainRoleBag();
    static std::int32_t MainRoleMaterial(std::int32_t nItemID);
    static const CCustomSkill* CustomSkill(std::int64_t lOnlyID);

    // Item form.
    static void SetItemBaseIcon(stage::SceneNode* obj, std::uint16_t ustItemID, std::int32_t nQuality,
                                std::int32_t nCount, bool bIsEffectEnable, bool bShowGray, bool bShowBagCount,
                                bool bIsShowCount, bool bShowItemName, bool bShowMinusNumber, bool bShowPlusSymbol,
                                bool bShowQiangHua);
    // Icon-name form.
    static void SetItemBaseIcon(stage::SceneNode* obj, const std::string& strIconName, std::int32_t nQuality,
                                eAtlasShowType eShowAtlasType, std::int32_t nCount, bool bIsEffectEnable,
                                bool bShowGray, bool bIsShowCount, bool bShowMinusNumber, bool bShowPlusSymbol,
                                const std::string& strItemName);
    // Bag-item form; pCharItem may be null.
    static void SetItemBaseIcon(stage::SceneNode* obj, std::uint16_t ustItemID, const CCharItem* pCharItem,
                                bool bIsEffectEnable, bool bShowItemName, bool bShowQiangHua, bool bNextQiangHua,
                                bool bShowItemCount, bool bNextUpgrade);
    static void SetItemBaseIcon_Custom(stage::SceneNode* obj, std::int64_t lOnlyID, std::int32_t nDefItemID,
                                       bool bIsEffectEnable, bool bShowItemName, bool bShowGray);

    // Shop forms; bShowItemName is not used.
    static void SetShopItemBaseIcon(stage::SceneNode* obj, std::int32_t nShopID, std::int32_t nQuality,
                                    std::int32_t nCount, bool bShowGray, bool bIsShowCount, bool bShowItemName,
                                    bool bShowMinusNumber, bool bShowPlusSymbol);
    static void SetCartShopItemBaseIcon(stage::SceneNode* obj, std::int32_t nShopID, std::int32_t nQuality,
                                        std::int32_t nCount, bool bShowGray, bool bIsShowCount, bool bShowItemName,
                                        bool bShowMinusNumber, bool bShowPlusSymbol);
    static void SetSecretShopItemBaseIcon(stage::SceneNode* obj, std::int32_t nShopID, std::int32_t nQuality,
                                          std::int32_t nCount, bool bShowGray, bool bIsShowCount,
                                          bool bShowItemName, bool bShowMinusNumber, bool bShowPlusSymbol);
    static void SetTournShopItemBaseIcon(stage::SceneNode* obj, std::int32_t nShopID, std::int32_t nQuality,
                                         std::int32_t nCount, bool bShowGray, bool bIsShowCount, bool bShowItemName,
                                         bool bShowMinusNumber, bool bShowPlusSymbol);

    static void ClearItemIcon(stage::SceneNode* obj, bool bShowQuality, bool bUnLock);
    // strSpriteObjName is not used.
    static void SetUISpriteIcon(stage::ImageSprite* sprite, std::uint16_t ustItemID,
                                const std::string& strSpriteObjName, bool bSetAtlas);

    static void SetButtonColor(stage::SceneNode* obj, bool bIsEnable, eButtonColorType eBtnType);
    static void ShowAlert(stage::SceneNode* obj, bool bShow);
    static void SetScrollViewInitPos(stage::SceneNode* objParent, bool bResetZ);
    static void SetScrollViewPos(stage::GridLayout* pGrid, std::int32_t nIndex, eGridShowPosType ePosType);
    static void UpdateLineAngle(stage::SceneNode* obj, const stage::Vector3& vecStartPos,
                                const stage::Vector3& vecEndPos);
};
