/*
 * Hands out temporary render targets and records each in m_setAllTexture until it is released,
 * singly or all together. The record holds shared references, so a listed target stays alive even
 * when its user drops it. The one instance is made on first use.
 */
#include "HaldenEngine/Resource/RenderTextureManager.h"

#include <algorithm>
#include "Utilites/Core/ResetRegistry.h"

namespace {
std::unique_ptr<RenderTextureManager>& Holder() {
    static std::unique_ptr<RenderTextureManager> inst;
    return inst;
}
}  // namespace

RenderTextureManager& RenderTextureManager::GetInstance() {
    // Must be a reference, so that the assignment below fills the static pointer itself.
    auto& h = Holder();
    if (!h) {
        h = std::make_unique<RenderTextureManager>();
        // Runs again for each instance made after a reset, not just once per run.
        ResetRegistry::Register(&RenderTextureManager::ResetInstance);
    }
    return *h;
}

void RenderTextureManager::ResetInstance() { Holder().reset(); }

std::shared_ptr<stage::RenderTarget> RenderTextureManager::GetTexture(const RenderTextrueInfo& info,
                                                                      stage::TargetFormat format) {
    auto target = stage::RenderTarget::GetTemporary(info.m_nW, info.m_nH, info.m_nD, format);
    target->Create();
    m_setAllTexture.push_back(target);
    return target;
}

bool RenderTextureManager::IsRecorded(const stage::RenderTarget* texture) const {
    // Compares addresses only and never dereferences the pointer passed in.
    return std::any_of(m_setAllTexture.begin(), m_setAllTexture.end(),
                       [texture](const auto& t) { return t.get() == texture; });
}

void RenderTextureManager::ReleaseTexture(const std::shared_ptr<stage::RenderTarget>& texture) {
    auto it = std::find(m_setAllTexture.begin(), m_setAllTexture.end(), texture);
    // Null and unrecorded targets are ignored, so a target already taken off the record is not
    // released a second time.
    if (!texture || it == m_setAllTexture.end()) return;
    stage::RenderTarget::ReleaseTemporary(texture);
    m_setAllTexture.erase(it);
}

void RenderTextureManager::ReleaseAll() {
    for (const auto& t : m_setAllTexture) stage::RenderTarget::ReleaseTemporary(t);
    m_setAllTexture.clear();
}
