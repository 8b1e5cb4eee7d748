#pragma once
// The state of the common hero panel: the hero shown (a table id, and in the
// hero form the hero record itself), where it was opened from (a shop cell,
// the tavern slot) and its photo model. One instance, made on first use and
// overwritten by every opening; main thread only.

#include <cstdint>
#include <memory>

#include "Stage/scene/ComponentRef.h"

class CHero;
class CPhotoPlayer;
class CCartShopPair;
class CSecretShopPair;
class CShopPair;
class CTournShopPair;

namespace stage {
class NodeComponent;
class SceneNode;
}  // namespace stage

// What the panel asks of the shop cell that opened it: the shelf, the row of
// that shelf's table and the cell's buy button. The shop's goods cell
// implements it beside its component; a cell without a row answers null.
class HeroShopCell {
public:
    // eShop_ShelfType
    static constexpr std::int32_t eShelfType_Shop = 1, eShelfType_Cart = 2, eShelfType_Secret = 3,
                                  eShelfType_Tourn = 4;

    virtual ~HeroShopCell() = default;
    virtual std::int32_t GetShopType() const = 0;
    virtual std::shared_ptr<const CShopPair> GetShopPair() const { return nullptr; }
    virtual std::shared_ptr<const CCartShopPair> GetCartShopPair() const { return nullptr; }
    virtual std::shared_ptr<const CSecretShopPair> GetSecretShopPair() const { return nullptr; }
    virtual std::shared_ptr<const CTournShopPair> GetTournShopPair() const { return nullptr; }
    // Opens the shop's buy panel for the cell's row.
    virtual void Button_ByItemOnButtonClick(stage::SceneNode* /*obj*/) {}
};

class HeroCommonData {
public:
    static HeroCommonData& GetInstance();
    // Tests only: a fresh state (the photo model is released first).
    static void ResetInstance();

    std::int32_t CurHeroID() const { return m_nHeroID; }
    bool IsBuyHero() const { return m_bIsBuyHero; }
    bool IsHeroRecruit() const { return m_bIsHeroRecruit; }
    std::int32_t CurSelIndex() const { return m_nCurSelIndex; }
    const std::shared_ptr<CHero>& CurSelHero() const { return m_pSelHero; }
    // The cell as its shop interface; null once the cell is gone.
    HeroShopCell* CurShopItemCtrl() const;
    const std::shared_ptr<CPhotoPlayer>& HeroPhoto() const { return m_pHeroPhoto; }

    // The model of the shown hero under parent: kept when its resource is
    // the same, else made anew; removed for no hero.
    void ShowHeroPhotoModel(stage::SceneNode* parentObj, stage::SceneNode* effectObj);
    void ResetPhotoModelAngle();
    // Only while the special-weapon feature is open.
    void UpdateHeroEffect();
    void DeleteSpeWeaponEffect();

    // The panel writes these directly.
    std::int32_t m_nHeroID = 0;
    bool m_bIsBuyHero = false;
    // The shop cell: a component that also implements HeroShopCell.
    stage::ComponentRefBase m_pShopItemCtrl;
    std::shared_ptr<CHero> m_pSelHero;
    bool m_bIsHeroRecruit = false;
    std::int32_t m_nCurSelIndex = 0;

private:
    void RemovePhoto();

    std::shared_ptr<CPhotoPlayer> m_pHeroPhoto;
};
