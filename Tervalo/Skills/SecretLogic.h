#pragma once
// The secret hub, opened from the town's secret building: the secret draws,
// the secret exchange shop, the secret bag and the level-up list, each
// behind the secrets' feature switch, and the red dot of the level-up
// button while some secret can be activated or raised with the copies held.
// Main thread only.

#include <cstdint>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/SecretUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class SecretLogic : public Logic, public LogicInstance<SecretLogic, eUI_Secret> {
public:
    static constexpr std::int32_t eTenConShowType_Secret = 2;
    static constexpr std::int32_t eShelfType_Secret = 3;

    SecretLogic() : Logic(eUI_Secret) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;
    void RefreshAlert();

    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void Button_SecretOnButtonClick(stage::SceneNode* obj);
    void Button_ExchangeOnButtonClick(stage::SceneNode* obj);
    void Button_SecretBookOnButtonClick(stage::SceneNode* obj);
    void Button_SecretLvUpOnButtonClick(stage::SceneNode* obj);

    SecretUI* GetUI() const { return m_SecretUI.Get(); }

private:
    // The feature switch; off shows its tip.
    static bool IsOpen();

    stage::ComponentRef<SecretUI> m_SecretUI;
};
