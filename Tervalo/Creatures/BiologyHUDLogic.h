#pragma once
// The plate that floats over a creature: a copy of the plate template
// ("BiologyHUD", the registered controller's root) with its name and state
// parts. Plates are pooled: a creature takes one when it makes its name
// module and gives it back when it is destroyed, so creatures that come and
// go cost no new UI objects once the pool holds enough plates.
//
// Every forwarding operation does nothing where the plate has no parts or
// the part is missing.

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "Stage/math/Colour.h"
#include "Stage/math/Vectors.h"
#include "Tervalo/Creatures/BiologyUI.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"

class BiologyHUDLogic : public Logic, public LogicInstance<BiologyHUDLogic, eUI_BiologyHUD> {
public:
    using Ptr = std::shared_ptr<BiologyHUDLogic>;

    BiologyHUDLogic() : Logic(eUI_BiologyHUD) {}

    // ---- plate life ----
    // A pooled plate or a new copy of the template; none without the template.
    static Ptr CreateBiologyHUD();
    // Gives the plate back and clears the caller's reference.
    static void Remove(Ptr& plate);
    static Ptr CreateLogicModule() { return std::make_shared<BiologyHUDLogic>(); }
    // Destroys every pooled plate's root object and empties the pool.
    void UnInitLogic() override;
    static const std::list<Ptr>& Pool() { return lnkPool; }
    // Tests only: the pool empty (its plates dropped), the handle at 0.
    static void ResetStatics();

    // ---- name part ----
    void CreateCreatureName(const std::string& strName, const std::string& strColor, const stage::Vector3& pos);
    void ChangeCreatureName(const std::string& strName);
    void ChangeCreatureName(const std::string& strName, const std::string& strColor);
    void SetNameColor(const std::string& strColor);
    void SetNameColor(const stage::Colour& colour);
    void SetNameScale(int size);
    void CreateMasterName(const std::string& strName, const std::string& strColor, const stage::Vector3& pos);
    void CreateTitle(const std::string& strTitle, bool bPic, bool bInBattle, bool bTexture);
    void HideTitle(bool bHide);
    void SetBattleIcon(bool bShow);
    void HideStatus(bool bHide);
    bool IsShowStatus() const;
    void SetStatusPic(int index, const std::string& strSprite, bool bShow);
    void ShowStatusEff(bool bShow);
    void SetStatusEffPic(const std::string& strSprite);
    void ClearStateEffect();
    // Shows or hides the name parts; the plate alone shows them, so a call
    // that asks for what they already show does nothing.
    void IsShowName(bool bShow);
    void InverseSilder(bool bFlip, bool bSideways);
    // Puts the state panel on the centre line and the name parts at their
    // height. Only the plate's own calls move those parts, so once placed
    // they are written again only for a new height, after the bar was
    // turned (InverseSilder) or when the plate is taken anew.
    void UpdateShowPos();
    // The same at a height the caller worked out (a plate pass, once).
    void UpdateShowPos(float height);

    // ---- state part ----
    stage::SceneNode* GetStateObject(const std::string& strName, const stage::Vector3& pos);
    void UpdateStatePos(const stage::Vector3& pos);
    // The hit-point bar's value (hit points / maximum); the maximum is not used.
    void UpdateHPInfo(float fRatio, std::int32_t nMax);
    void ShowState(bool bShow);
    bool IsShowState() const;
    void SetMainPlayerStatePicBg(bool /*bMainPlayer*/, bool /*bMonster*/) {}

    // ---- the plate itself ----
    void SetNameVisible(bool bShow);
    bool IsNameVisible() const { return bVisible; }
    // The base scale is taken from the template once; the root's scale
    // becomes it divided by the factor.
    void SetScale(float fFactor);
    void SetSlaveMenu(std::int32_t /*kind*/, std::uint32_t uSlave, std::uint32_t uMaster) {
        m_slaveID = uSlave;
        m_masterID = uMaster;
    }
    void SetPetMenu(std::int32_t /*kind*/, std::uint64_t uPet) { m_petID = uPet; }
    // A click on the state object logs its name.
    void RegisterAllEventNotify();
    void EventNotify_StateClick(stage::SceneNode* obj);
    bool IsFirstSetting() const { return m_bIsFirstSetting; }
    void IsFirstSetting(bool b) {
        if (m_bIsFirstSetting == b) return;
        m_bIsFirstSetting = b;
        ++s_writes;
    }
    // How many times any plate's kept state changed (made, reused, given
    // back, shown, hidden, its parts moved or shown): a creature whose plate
    // pass read nothing new since the count it kept skips the pass, which
    // would only repeat writes the plate already holds.
    static std::uint64_t Writes() { return s_writes; }

    // The menu, tip, task-flag, NPC-task and chat operations of the plate do nothing.
    void SetTips(const std::string&) {}
    void HideTips() {}
    void UpdateTips() {}
    void SetTaskFlagVisible(bool) {}
    void SetCreatureChat(const std::string&) {}
    void SetChatPos(const stage::Vector3&) {}

    BiologyUI m_BiologyUI;
    stage::SceneNode* m_stateTrans = nullptr;
    bool bVisible = true;
    std::uint32_t m_slaveID = 0;
    std::uint32_t m_masterID = 0;
    std::uint64_t m_petID = 0;
    std::int32_t m_handle = -1;
    bool m_bIsFirstSetting = true;
    bool bHideAll = false;
    stage::Vector3 m_vecScale{0.0f, 0.0f, 0.0f};

private:
    void FindParts();

    // What UpdateShowPos and IsShowName last did to the parts.
    std::optional<float> m_shownHeight;
    std::optional<bool> m_nameShown;

    static inline std::int32_t s_handle = 0;
    static inline std::uint64_t s_writes = 0;
    static inline std::list<Ptr> lnkPool;
};
