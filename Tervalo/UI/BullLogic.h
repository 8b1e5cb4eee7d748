#pragma once
// The bulletin the server sends after login, shown once on the first frame
// in a playing state; the player's group number text; and the one-time VIP
// notice in a message box.

#include <cstdint>
#include <functional>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/BullUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Core/HubRow.h"

class BullLogic : public Logic, public LogicInstance<BullLogic, eUI_Bull> {
public:
    // Task counters: a positive 15 suppresses the bulletin; 13 marks the
    // VIP notice as shown.
    static constexpr std::int32_t kTaskNoBull = 15;
    static constexpr std::int32_t kTaskVipShown = 13;
    // The task counters, by their owner above this folder, which fills them
    // at start-up. Empty, every counter reads 0 and a mark is not kept.
    struct TaskCounts {
        HubRow<std::int32_t(std::int32_t nType)> get{"BullLogic::TaskCounts.get"};
        // Set on the client only.
        HubRow<void(std::int32_t nType, std::int32_t nCount)> setLocal{"BullLogic::TaskCounts.setLocal"};
    };
    static TaskCounts& Counts();

    BullLogic() : Logic(eUI_Bull) {}

    void InitLogic(const std::string& strRootName) override;
    void InitData();
    void Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) { SetVisible(false); }
    // A non-empty text arms the bulletin; an empty one only replaces it.
    void SetBull(const std::string& strText);
    const std::string& GroupNumber() const { return m_strGroupNubmer; }
    void GroupNumber(std::string strGroup) { m_strGroupNubmer = std::move(strGroup); }
    void UpdateUI(float fTime, float fDTime) override;
    // The armed bulletin, tried once: "\n" in the text becomes a line break.
    void ShowBull();
    void CheckShowVipText(const std::string& strText);
    bool NeedShowBull() const { return m_bNeedShowBull; }
    BullUI* GetBullUI() const { return m_BullUI.Get(); }

private:
    bool BullWaits() const;

    stage::ComponentRef<BullUI> m_BullUI;
    std::string m_strGroupNubmer;
    std::string m_strBullText;
    bool m_bNeedShowBull = false;
};
