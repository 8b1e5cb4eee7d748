/*
 * Creates world effects, keeps them by handle and sees them through to removal. A creating method
 * builds the object from its template, and Init returns the handle, where 0 means failure.
 * SingletonUpdate ages the living effects and gives the dead to DeleteEffect, which hides them and
 * queues their handles. SingletonAfterUpdate then drops the queued entries, deletes their entities
 * and calls the destroy listeners. Changes to the map or the queue end in NoteFrameWork, which
 * decides whether the two passes run, so new code that touches either must call it too.
 */
#include "Tervalo/World/GameEffectMgr.h"

#include "HaldenEngine/Effect/BindEffectObject.h"
#include "HaldenEngine/Effect/EffectObject.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Resource/EffectData.h"
#include "Tervalo/Creatures/BiologyEffectView.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/SkillBullets.h"
#include "Tervalo/World/EffectBiology.h"
#include "TervaloUtil/Tables/CEffectTable.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

// The creature of the id as the effects see it: the view of the creature
// found last, which binds at once while the creature's manager keeps it.
EffectBiology* FindBiology(std::uint64_t uID) {
    // One view serves all lookups: a second call points the earlier result at the new creature.
    // Finish with one result before looking up the next.
    static BiologyEffectView view;
    const std::shared_ptr<CBiology> creature = CreatureWorld::FindBiology(uID);
    if (!creature) return nullptr;
    view.Show(*creature);
    return &view;
}

}  // namespace

// The caller owns the returned data. Without a table it is null, and the creating methods hand
// that on to the effect unchecked.
std::unique_ptr<EffectData> GameEffectMgr::Template(std::uint32_t uEffectID) {
    const std::shared_ptr<CEffectTable>& table = CEffectTable::Instance();
    return table ? table->GetEffect(static_cast<std::int32_t>(uEffectID)) : nullptr;
}

// Init comes first because it yields the key of the map. On 0 the effect is not stored and goes
// away with the caller's reference. Callers set place, rotation and scale beforehand, so that Init
// already finds them.
std::uint32_t GameEffectMgr::Adopt(const EffectPtr& effect) {
    const std::uint32_t handle = effect->Init(true);
    if (handle != 0) m_mapEffect.Set(handle, effect);
    NoteFrameWork();
    return handle;
}

std::uint32_t GameEffectMgr::CreateEffect(std::uint32_t uEffectID, const stage::Vector3& vPos,
                                          const stage::Rotation& vRot, float fDurationTime) {
    auto effect = std::make_shared<EffectObject>(uEffectID, Template(uEffectID), fDurationTime);
    effect->SetPosition(vPos);
    effect->SetRotation(vRot);
    return Adopt(effect);
}

std::uint32_t GameEffectMgr::CreateEffect(std::uint32_t uEffectID, const stage::Vector3& vPos,
                                          const stage::Rotation& vRot, const stage::Vector3& vScale,
                                          float fDurationTime) {
    auto effect = std::make_shared<EffectObject>(uEffectID, Template(uEffectID), fDurationTime);
    effect->SetPosition(vPos);
    effect->SetRotation(vRot);
    effect->SetScale(vScale);
    return Adopt(effect);
}

std::uint32_t GameEffectMgr::CreateEffect(std::uint32_t uEffectID, float fDurationTime) {
    return Adopt(std::make_shared<EffectObject>(uEffectID, Template(uEffectID), fDurationTime));
}

std::uint32_t GameEffectMgr::CreateBindEffect(std::uint32_t uEffectID, std::uint64_t uBiologyID, float fDurationTime,
                                              float fScaleX, float fScaleY) {
    // An unknown creature gives 0 before an effect is built.
    EffectBiology* biology = FindBiology(uBiologyID);
    if (biology == nullptr) return 0;
    return CreateBindEffect(uEffectID, *biology, fDurationTime, fScaleX, fScaleY);
}

std::uint32_t GameEffectMgr::CreateBindEffect(std::uint32_t uEffectID, EffectBiology& biology, float fDurationTime,
                                              float fScaleX, float fScaleY) {
    auto effect = std::make_shared<BindEffectObject>(uEffectID, Template(uEffectID), fDurationTime);
    // The second number scales depth: bound effects keep their height.
    effect->SetScale(stage::Vector3{fScaleX, 1.0f, fScaleY});
    const std::uint32_t handle = Adopt(effect);
    // Binding needs a valid handle, so an effect that failed to start never reaches the creature.
    if (handle != 0) biology.BindEffect(handle, effect);
    return handle;
}

// The member pointer picks the creature's own model or its portrait copy; the rest is the same for
// both. Adopt is not used, since the position has to be set between Init and storing.
std::uint32_t GameEffectMgr::CreateBoundAt(std::uint32_t uEffectID, EffectBiology& biology,
                                           const stage::Vector3& vPos, float fDurationTime, float fPhotoScale,
                                           BindHand hand) {
    auto effect = std::make_shared<BindEffectObject>(uEffectID, Template(uEffectID), fDurationTime);
    const std::uint32_t handle = effect->Init(true);
    if (handle == 0) return 0;
    // After Init: the record keeps the default place, the bound
    // notification re-applies it for portrait parents.
    effect->SetPhotoScale(fPhotoScale);
    effect->SetPosition(vPos);
    // Stored before it is bound, so a lookup of the handle during binding finds the effect.
    m_mapEffect.Set(handle, effect);
    NoteFrameWork();
    (biology.*hand)(handle, effect);
    return handle;
}

std::uint32_t GameEffectMgr::CreatePhotoBindEffect(std::uint32_t uEffectID, EffectBiology& biology, float x, float y,
                                                   float z, float fDurationTime, float fPhotoScale) {
    return CreateBoundAt(uEffectID, biology, stage::Vector3{x, y, z}, fDurationTime, fPhotoScale,
                         &EffectBiology::PhotoBindEffect);
}

std::uint32_t GameEffectMgr::CreateGrowBindEffect(std::uint32_t uEffectID, EffectBiology& biology, float x, float y,
                                                  float z, float fDurationTime, float fPhotoScale) {
    return CreateBoundAt(uEffectID, biology, stage::Vector3{x, y, z}, fDurationTime, fPhotoScale,
                         &EffectBiology::BindEffect);
}

std::uint32_t GameEffectMgr::CreateLineShapEffect(std::uint32_t uEffectID, std::uint64_t uCasterID,
                                                  std::uint64_t uTargetID, float fDurationTime, float fScaleX,
                                                  float fScaleY) {
    // Both ends must exist now. The results are only tested for null, as both calls return the
    // same shared view; the line itself is made from the ids.
    if (FindBiology(uCasterID) == nullptr || FindBiology(uTargetID) == nullptr) return 0;
    EffectPtr effect = CPlayer2PlayerLine::Make(uEffectID, Template(uEffectID), uCasterID, uTargetID, fDurationTime);
    if (!effect) return 0;
    effect->SetScale(stage::Vector3{fScaleX, 1.0f, fScaleY});
    return Adopt(effect);
}

void GameEffectMgr::AddEffect(std::uint32_t uHandle, EffectPtr effect) {
    if (!effect || m_mapEffect.ContainsKey(uHandle)) return;
    // A handle waiting for removal is refused, because the next after pass would take the new
    // effect out again.
    for (std::uint32_t queued : m_listDelay)
        if (queued == uHandle) return;
    m_mapEffect.Set(uHandle, std::move(effect));
    NoteFrameWork();
}

// Removal has two steps. The entry stays in the map until the after pass, so GetEffect still
// returns the effect meanwhile; hiding it makes it vanish from view at once.
void GameEffectMgr::DeleteEffect(std::uint32_t uHandle) {
    EffectPtr effect;
    if (uHandle == 0 || !m_mapEffect.TryGetValue(uHandle, effect)) return;
    effect->Dead();
    SetEffectVisible(uHandle, false);
    m_listDelay.push_back(uHandle);
    NoteFrameWork();
}

void GameEffectMgr::Notify(std::uint32_t uHandle) const {
    // The listener is copied out of the map before the call, so it stays valid even if it changes
    // the registrations.
    OnEffectDestory listener;
    if (m_EffectDestoryEvent.TryGetValue(uHandle, listener) && listener) listener(uHandle);
}

void GameEffectMgr::DeleteAllEffect(bool bDelay) {
    if (bDelay) {
        // The queue is rebuilt from the map, which still holds the effects queued earlier, so no
        // handle is listed twice. Unlike DeleteEffect, this neither marks the effects dead nor
        // hides them before the after pass.
        m_listDelay.clear();
        for (const auto& entry : m_mapEffect) m_listDelay.push_back(entry.first);
        NoteFrameWork();
        return;
    }
    // The handles are copied first, since a listener may change the map during the loop.
    std::vector<std::uint32_t> handles;
    for (const auto& entry : m_mapEffect) handles.push_back(entry.first);
    for (std::uint32_t handle : handles) {
        EntityManager::DeleteEntity(handle, false, true);
        Notify(handle);
    }
    // Cleared only after the loop, because Notify needs the registrations. Listeners called from
    // here can still find their effect in the map.
    m_mapEffect.Clear();
    m_listDelay.clear();
    m_EffectDestoryEvent.Clear();
    NoteFrameWork();
}

void GameEffectMgr::SetEffectVisible(std::uint32_t uHandle, bool bVisible) {
    if (!m_mapEffect.ContainsKey(uHandle)) return;
    // A handle whose entity is gone or is not a DynamicEntity is left alone.
    auto* entity = dynamic_cast<DynamicEntity*>(EntityManager::GetEntity(uHandle, false));
    if (entity != nullptr) entity->SetActive(bVisible);
}

// The pointer does not own the effect. Look it up again by handle in later frames instead of
// keeping it.
EffectObject* GameEffectMgr::GetEffect(std::uint32_t uHandle) const {
    EffectPtr effect;
    if (uHandle == 0 || !m_mapEffect.TryGetValue(uHandle, effect)) return nullptr;
    return effect.get();
}

// Counts the effects by name and skips unnamed ones: two called fire and one called ice give text
// such as fire:2,ice:1.
std::string GameEffectMgr::PrintEffects() const {
    DictionaryView<std::string, std::int32_t> counts;
    for (const auto& entry : m_mapEffect) {
        const std::string name = entry.second->GetName();
        if (name.empty()) continue;
        std::int32_t n = 0;
        counts.TryGetValue(name, n);
        counts.Set(name, n + 1);
    }
    std::string out;
    for (const auto& entry : counts) {
        if (!out.empty()) out += ',';
        out += entry.first + ":" + std::to_string(entry.second);
    }
    return out;
}

// The effects age in the update pass and go in the after pass: a pass with
// no effect or none queued to go has nothing to do, and the manager leaves
// it until an effect is added or queued. The update pass's copy of the
// effects holds them until the next update pass, which lets them go: that
// pass still runs once after the last effect went.
void GameEffectMgr::NoteFrameWork() noexcept {
    SetFrameWork(FramePass::Update, m_mapEffect.Count() > 0 || !allEffect.empty());
    SetFrameWork(FramePass::After, !m_listDelay.empty());
}

void GameEffectMgr::SingletonUpdate(float fTime, float fDTime) {
    // The loop runs over a copy, as an effect's update may add to or clear the map. Effects added
    // meanwhile get their first update in the next pass.
    allEffect.clear();
    for (const auto& entry : m_mapEffect) allEffect.push_back(entry.second);
    for (const EffectPtr& effect : allEffect) {
        if (effect->IsAlive()) effect->Update(fTime, fDTime);
        else DeleteEffect(effect->GetUID());
    }
    NoteFrameWork();
}

void GameEffectMgr::SingletonAfterUpdate(float, float) {
    // The queue is taken over before the loop, so a handle queued by a listener waits for the next
    // after pass and does not disturb this one.
    const std::vector<std::uint32_t> queued = std::move(m_listDelay);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    m_listDelay.clear();
    for (std::uint32_t handle : queued) {
        m_mapEffect.Remove(handle);
        EntityManager::DeleteEntity(handle, false, !GlobleConfig::m_bOptimzieLoad);
        // Called last: by now GetEffect returns null for the handle, unlike in the immediate
        // branch of DeleteAllEffect.
        Notify(handle);
    }
    NoteFrameWork();
}
