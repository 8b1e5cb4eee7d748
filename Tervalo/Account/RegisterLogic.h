#pragma once
// The real-name check the server can demand before entry: a name and an
// identity number, judged here first (minors are refused without asking
// the server), then sent with a 10-second waiting indicator. Neither text is
// kept or logged: they are read from the inputs when OK is pressed.

#include <cstdint>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/RegisterUI.h"

class RegisterLogic : public Logic, public LogicInstance<RegisterLogic, eUI_Register> {
public:
    static constexpr std::uint16_t kCheckWaitSeconds = 10;

    RegisterLogic() : Logic(eUI_Register) {}
    ~RegisterLogic() override;

    void InitLogic(const std::string& strRootName) override;
    void UpdateUI(float fTime, float fDTime) override;

    void InitShow();
    void SetAgree(bool bValue);
    bool IsAgree() const { return m_bAgree; }

    void Button_SelectOnButtonClick(stage::SceneNode* obj);
    void Button_ServicsOnButtonClick(stage::SceneNode* obj);
    void Button_CloseServiceOnButtonClick(stage::SceneNode* obj);
    void Button_AgreeOnButtonClick(stage::SceneNode* obj);
    void Button_NameOnButtonClick(stage::SceneNode* obj);
    void Button_IDCardOnButtonClick(stage::SceneNode* obj);
    void Button_OKOnButtonClick(stage::SceneNode* obj);

    void Submit();
    // The number input passes; otherwise its box (606 empty, 920 invalid).
    bool CheckIDCard();
    // The number in the input belongs to a person under 18 today.
    bool CheckYoung() const;

    void SetCheckIDWaiting(bool bReset, std::uint16_t nSeconds);
    void ShowCheckIDWaiting(float fDeltaTime);
    void HideCheckIDWaiting();
    void IDCardCheckResult_Success();

    float CheckWaitingTimeLeft() const { return m_fCheckWaitingTimeLeft; }

private:
    void InitData();
    std::string InputText(stage::TextField* (RegisterUI::*input)() const) const;

    stage::ComponentRef<RegisterUI> m_RegisterUI;
    float m_fCheckWaitingTimeLeft = 0.0f;
    bool m_bAgree = false;
};
