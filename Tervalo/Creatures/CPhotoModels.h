#pragma once
// Model copies for screens: a creature object of its own, held by the screen
// that shows it and by no creature manager, that loads its model under a
// screen-side partner object, scales and turns it and plays its stand (or,
// in the wine house, sit) state. The player drags to turn the partner.
//
// A copy is made by its Create, which stores the arguments and, when there is
// a partner object, requests the model at once (a copy without a partner
// never gets a model). It owns its model entity, which DestoryPhotoObject
// deletes once; that release also ends the copy's state, since the screens
// drop a released copy without Destroy.

#include <cstdint>
#include <memory>

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CPlayer.h"

class CHeroPair;
class CMonsterPair;

// The partner object and its turn, shared by the family.
struct PhotoPartner {
    stage::NodeRef parterObj;
    // The partner's current turn in degrees.
    stage::Vector3 m_vecCurEulerAngles{0.0f, 0.0f, 0.0f};

    // The y turn less the drag, kept as a remainder of 360 with the sign of
    // the dividend; the drag y is not used.
    void Turn(float fDragX);
    // No turn, written to the partner; the model faces the viewer again.
    void Reset(DynamicEntity* model);
    // Shows the partner and hangs the loaded model under it at the origin
    // with its angles and uniform scale; the model's walker is switched off.
    void Place(DynamicEntity& model, std::int32_t nLayer, const stage::Vector3& angles, float fScale);
    // The render layer of the partner; 0 without one.
    std::int32_t Layer() const;
    void SetActive(bool bActive);
};

// A hero character (hero table row's model).
class CPhotoPlayer : public CPlayer {
public:
    static constexpr std::int32_t kHeroPhotoLayer = 21;

    static std::shared_ptr<CPhotoPlayer> Create(std::int32_t nHeroID, stage::SceneNode* parterObj,
                                                stage::SceneNode* parterEffObj, std::int64_t lHeroOnlyID,
                                                bool bSitState, bool bChangeLayer);
    CPhotoPlayer();

    bool IsNative() override { return true; }
    bool InitConfigureAndChangeModel() override;
    void DestoryPhotoObject(std::int32_t nStage) override;
    void OnEntityLoaded(Entity* entity, const std::shared_ptr<void>& userObject) override;

    // Nothing while seated.
    void ChangeEulerAngles(float fDragX, float fDragY);
    void ClearModelAngles();
    void ChangeParentEulerAngles(const stage::Vector3& angles);
    // Hangs the model under another partner at the origin (the seated
    // direction is reset); the slot is not used here.
    void ChangeParentObj(stage::SceneNode* obj, std::int32_t nSlot);
    // The hero's special weapon's effect at the effect object, replacing the
    // one shown.
    void UpdateSpeWeaponEffect();
    void DeleteSpeWeaponEffect();

    std::int32_t HeroID() const { return m_nHeroID; }
    void HeroID(std::int32_t id) { m_nHeroID = id; }
    std::int32_t HeroResID() const { return m_nResID; }
    stage::SceneNode* ParterObj() const { return m_partner.parterObj.Get(); }
    std::int64_t HeroOnlyID() const { return m_lHeroOnlyID; }
    void HeroOnlyID(std::int64_t id) { m_lHeroOnlyID = id; }
    std::uint32_t EffectOnlyID() const { return m_uEffectOnlyID; }
    std::int32_t WineHouseHeroPos() const { return m_nWineHouseHeroPos; }
    void WineHouseHeroPos(std::int32_t n) { m_nWineHouseHeroPos = n; }
    const stage::Vector3& CurEulerAngles() const { return m_partner.m_vecCurEulerAngles; }
    const std::shared_ptr<const CHeroPair>& HeroPair() const { return m_pHeroPair; }

private:
    std::int32_t m_nHeroID = 0;
    std::int32_t m_nResID = 0;
    PhotoPartner m_partner;
    stage::NodeRef parterEffObj;
    std::shared_ptr<const CHeroPair> m_pHeroPair;
    std::int64_t m_lHeroOnlyID = 0;
    std::uint32_t m_uEffectOnlyID = 0;
    bool m_bSitState = false;
    bool m_bChangeLayer = false;
    std::int32_t m_nWineHouseHeroPos = -1;
};

// A pet (pet table row's model).
class CPhotoPet : public CPlayer {
public:
    static std::shared_ptr<CPhotoPet> Create(std::int32_t nPetID, stage::SceneNode* parterObj,
                                             stage::SceneNode* parterEffObj, std::uint64_t uId, float fPhotoScale);
    CPhotoPet();

    bool IsNative() override { return true; }
    bool InitConfigureAndChangeModel() override;
    void DestoryPhotoObject(std::int32_t nStage) override;
    void OnEntityLoaded(Entity* entity, const std::shared_ptr<void>& userObject) override;

    void ChangeEulerAngles(float fDragX, float /*fDragY*/) { m_partner.Turn(fDragX); }
    void ClearModelAngles() {}
    void ChangeParentEulerAngles(const stage::Vector3& angles);
    void ChangeParentObj(stage::SceneNode* obj, std::int32_t nSlot);

    std::int32_t PetID() const { return m_nPetID; }
    void PetID(std::int32_t nPetID) { m_nPetID = nPetID; }
    std::int32_t PetResID() const { return m_nResID; }
    float PhotoScale() const { return m_fPhotoScale; }
    void PhotoScale(float f) { m_fPhotoScale = f; }
    const stage::Vector3& CurEulerAngles() const { return m_partner.m_vecCurEulerAngles; }

private:
    std::int32_t m_nPetID = 0;
    std::int32_t m_nResID = 0;
    PhotoPartner m_partner;
    float m_fPhotoScale = 1.0f;
    float m_fAngles = 135.0f;
};

// The monster-based copies: a monster row's model, a cart's and one of a
// given resource.
class CPhotoMonsterBase : public CMonster {
public:
    void OnEntityLoaded(Entity* entity, const std::shared_ptr<void>& userObject) override;
    void DestoryPhotoObject(std::int32_t nStage) override;

    float PhotoScale() const { return m_fPhotoScale; }
    void PhotoScale(float f) { m_fPhotoScale = f; }
    std::int32_t MonsterResID() const { return m_nMonsterResID; }
    stage::SceneNode* ParterObj() const { return m_partner.parterObj.Get(); }
    const stage::Vector3& CurEulerAngles() const { return m_partner.m_vecCurEulerAngles; }

protected:
    CPhotoMonsterBase(tEntity_Class classId, std::uint64_t uId) : CMonster(classId, classId, uId, false) {}
    // The model request of the resource; stands at once and hides the
    // partner until the model has loaded.
    bool RequestModel();
    // The angles and uniform scale of the loaded model.
    virtual stage::Vector3 ModelAngles() const { return {0.0f, 180.0f, 0.0f}; }
    virtual float ModelScale(const DynamicEntity& model) const = 0;

    std::int32_t m_nMonsterResID = 0;
    PhotoPartner m_partner;
    float m_fPhotoScale = 1.0f;
};

class CPhotoMonster : public CPhotoMonsterBase {
public:
    static std::shared_ptr<CPhotoMonster> Create(std::int32_t nMonsterID, stage::SceneNode* parterObj, std::uint64_t uId,
                                                 bool bIsNeedCallBack, float fPhotoScale);
    explicit CPhotoMonster(std::uint64_t uId) : CPhotoMonsterBase(tEntity_Class_Monster, uId) {}

    bool InitConfigureAndChangeModel() override;
    void DestoryPhotoObject(std::int32_t nStage) override;
    void ChangeEulerAngles(float fDragX, float /*fDragY*/) { m_partner.Turn(fDragX); }
    void ClearModelAngles() { m_partner.Reset(m_copyEnt.get()); }
    bool IsNeedCallBack() const { return m_bIsNeedCallBack; }
    void IsNeedCallBack(bool b) { m_bIsNeedCallBack = b; }
    const std::shared_ptr<const CMonsterPair>& MonsterPair() const { return m_pMonsterPair; }

private:
    float ModelScale(const DynamicEntity& model) const override;
    std::shared_ptr<const CMonsterPair> m_pMonsterPair;
    bool m_bIsNeedCallBack = false;
};

class CPhotoCart : public CPhotoMonsterBase {
public:
    static std::shared_ptr<CPhotoCart> Create(std::int32_t nCartID, stage::SceneNode* parterObj,
                                              stage::SceneNode* parterEffObj, std::uint64_t uId, float fPhotoScale);
    explicit CPhotoCart(std::uint64_t uId) : CPhotoMonsterBase(tEntity_Class_Truck, uId) {}

    bool InitConfigureAndChangeModel() override;
    void ChangeEulerAngles(float /*fDragX*/, float /*fDragY*/) {}
    void ClearModelAngles() {}

private:
    stage::Vector3 ModelAngles() const override { return {0.0f, 90.0f, 0.0f}; }
    float ModelScale(const DynamicEntity& /*model*/) const override { return m_fPhotoScale * 360.0f / 12.0f; }
};

class CPhotoCommon : public CPhotoMonsterBase {
public:
    static std::shared_ptr<CPhotoCommon> Create(std::int32_t nMonsterID, stage::SceneNode* parterObj, std::uint64_t uId,
                                                std::int32_t nResID, bool bIsNeedCallBack, float fPhotoScale);
    explicit CPhotoCommon(std::uint64_t uId) : CPhotoMonsterBase(tEntity_Class_Monster, uId) {}

    bool InitConfigureAndChangeModel() override;
    void ChangeEulerAngles(float fDragX, float /*fDragY*/) { m_partner.Turn(fDragX); }
    void ClearModelAngles() { m_partner.Reset(m_copyEnt.get()); }
    bool IsNeedCallBack() const { return m_bIsNeedCallBack; }

private:
    float ModelScale(const DynamicEntity& /*model*/) const override { return m_fPhotoScale * 360.0f / 4.0f; }
    bool m_bIsNeedCallBack = false;
};
