/*
 * Stores the bindings by handle and fires them in a pass over the map once a frame. Down and hold
 * bindings are tested and called on the spot, while release bindings first go onto a watch list
 * that is worked off after the walk.
 */
#include "Tervalo/Input/HotKeyManager.h"

#include <algorithm>

#include "Stage/input/InputState.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

std::uint32_t HotKeyManager::AutoRegHotKey(bool bCtrl, bool bAlt, bool bShift, stage::KeyCode kCode,
                                           eInputKeyState eKeyState, HotKey::OnKey FuncProcess, std::string strName) {
    // eKS_None passes this range test: such a binding gets a handle, but its IsHotKeyType is 0, so
    // the pass skips it.
    if (eKeyState < eKS_None || eKeyState > eKS_Up) {
        DebugCustom::Log("注册键盘事件失败");
        return 0;
    }
    auto hk = std::make_shared<HotKey>(bCtrl, bAlt, bShift, kCode, eKeyState);
    hk->AddKeyEvent(std::move(FuncProcess));
    hk->m_strName = std::move(strName);
    // Counted up before use, so the first handle is 1 and 0 stays free to mean failure.
    ++ms_nAutoHandle;
    m_mapFunHk[ms_nAutoHandle] = std::move(hk);
    return ms_nAutoHandle;
}

void HotKeyManager::SingletonBeforeUpdate(float fTime, float fDTime) {
    if (m_bPass) return;
    if (stage::InputState::GetInstance().AnyKey()) {
        // A handler may register a binding; std::map keeps its iterators.
        for (auto& [handle, hk] : m_mapFunHk) {
            const std::shared_ptr<HotKey> keep = hk;
            switch (keep->IsHotKeyType()) {
                case 1:
                    if (keep->IsHotKeyDown()) keep->KeyEvent(fTime, fDTime);
                    break;
                case 2:
                    if (keep->IsHotKeyHold()) keep->KeyEvent(fTime, fDTime);
                    break;
                case 3: WatchRelease(keep); break;
                default: break;
            }
        }
    }
    // Stands outside the AnyKey test because the frame in which the last key comes up may have
    // nothing held.
    FireReleases(fTime, fDTime);
}

void HotKeyManager::WatchRelease(const std::shared_ptr<HotKey>& hk) {
    // The pass comes here in each frame with something held; without the search a binding would be
    // listed many times and fire once per copy.
    if (std::find(m_lstFunHk.begin(), m_lstFunHk.end(), hk) == m_lstFunHk.end()) m_lstFunHk.push_back(hk);
}

void HotKeyManager::FireReleases(float fTime, float fDTime) {
    for (std::size_t i = 0; i < m_lstFunHk.size(); ++i) {
        const std::shared_ptr<HotKey> hk = m_lstFunHk[i];
        if (!hk->IsHotKeyUp()) continue;
        hk->KeyEvent(fTime, fDTime);
        // Fired bindings are erased after the loop, since erasing here would shift the next one
        // into index i and skip it.
        lst.push_back(hk);
    }
    for (const std::shared_ptr<HotKey>& hk : lst) {
        m_lstFunHk.erase(std::remove(m_lstFunHk.begin(), m_lstFunHk.end(), hk), m_lstFunHk.end());
    }
    if (!m_mapFunHk.empty()) lst.clear();
}

void HotKeyManager::Destroy() {
    m_mapFunHk.clear();
    m_lstFunHk.clear();
    lst.clear();
}

const HotKey* HotKeyManager::Find(std::uint32_t handle) const {
    const auto it = m_mapFunHk.find(handle);
    return it == m_mapFunHk.end() ? nullptr : it->second.get();
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kHotKeyManagerStandingReset = ResetRegistry::Standing(&HotKeyManager::ResetStatics);
