#pragma once
// The world's effects ("EffectMgr"): made from effect-table ids at a
// place, on a creature's bone, on its portrait copy, on a growing plot or
// as a line between two creatures, and named by their entity's handle.
// Each frame ages them and queues the ones whose lifetime ran out;
// deletions are carried out in the after-update pass, where destroy
// listeners are told. A queued effect is hidden and silent but still found.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"
#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class BindEffectObject;
class EffectBiology;
class EffectData;
class EffectObject;

class GameEffectMgr : public Singleton, public InstanceHolder<GameEffectMgr> {
public:
    using OnEffectDestory = std::function<void(std::uint32_t uHandle)>;
    using EffectPtr = std::shared_ptr<EffectObject>;

    GameEffectMgr() : Singleton(true) {}

    std::uint32_t CreateEffect(std::uint32_t uEffectID, const stage::Vector3& vPos, const stage::Rotation& vRot,
                               float fDurationTime);
    std::uint32_t CreateEffect(std::uint32_t uEffectID, const stage::Vector3& vPos, const stage::Rotation& vRot,
                               const stage::Vector3& vScale, float fDurationTime);
    std::uint32_t CreateEffect(std::uint32_t uEffectID, float fDurationTime);
    std::uint32_t CreateBindEffect(std::uint32_t uEffectID, std::uint64_t uBiologyID, float fDurationTime,
                                   float fScaleX, float fScaleY);
    std::uint32_t CreateBindEffect(std::uint32_t uEffectID, EffectBiology& biology, float fDurationTime, float fScaleX,
                                   float fScaleY);
    std::uint32_t CreatePhotoBindEffect(std::uint32_t uEffectID, EffectBiology& biology, float x, float y, float z,
                                        float fDurationTime, float fPhotoScale);
    std::uint32_t CreateGrowBindEffect(std::uint32_t uEffectID, EffectBiology& biology, float x, float y, float z,
                                       float fDurationTime, float fPhotoScale);
    std::uint32_t CreateLineShapEffect(std::uint32_t uEffectID, std::uint64_t uCasterID, std::uint64_t uTargetID,
                                       float fDurationTime, float fScaleX, float fScaleY);
    void AddEffect(std::uint32_t uHandle, EffectPtr effect);
    void DeleteEffect(std::uint32_t uHandle);
    void DeleteAllEffect(bool bDelay);
    void SetEffectVisible(std::uint32_t uHandle, bool bVisible);
    EffectObject* GetEffect(std::uint32_t uHandle) const;
    std::string PrintEffects() const;

    void InitModule() {}
    void UnInitModule() { DeleteAllEffect(false); }
    void SingletonUpdate(float fTime, float fDTime) override;
    void SingletonAfterUpdate(float fTime, float fDTime) override;

    // A new template for the id from the effect table; none without the
    // table or its row.
    static std::unique_ptr<EffectData> Template(std::uint32_t uEffectID);

    DictionaryView<std::uint32_t, EffectPtr> m_mapEffect;
    std::vector<std::uint32_t> m_listDelay;
    DictionaryView<std::uint32_t, OnEffectDestory> m_EffectDestoryEvent;
    bool m_bCanCreateEffect = true;

private:
    std::uint32_t Adopt(const EffectPtr& effect);
    using BindHand = void (EffectBiology::*)(std::uint32_t, const std::shared_ptr<BindEffectObject>&);
    std::uint32_t CreateBoundAt(std::uint32_t uEffectID, EffectBiology& biology, const stage::Vector3& vPos,
                                float fDurationTime, float fPhotoScale, BindHand hand);
    void Notify(std::uint32_t uHandle) const;
    // In the update pass while there are effects, in the after pass while
    // some are queued to go.
    void NoteFrameWork() noexcept;

    std::vector<EffectPtr> allEffect;
};
