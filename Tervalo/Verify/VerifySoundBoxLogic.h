/*
 * Declares the controller of the sound-box screen: a Logic reached through LogicInstance under
 * eUI_VerifySoundBox, with the state of one puzzle run held in its private members.
 * ShowVersifySoundBox takes the data and texts of a challenge, while the Button_ and Toggle_
 * handlers take the player's input. The public accessors read or write that state directly, with
 * no range checks and no redraw.
 */
#pragma once
// The count puzzle: the device gives a series of beeps or vibrations at
// random intervals, the player counts them and types the count, stage after
// stage; the counts go to the server, which judges them. While the screen
// is open the music is off and the effects are on; the verdict (1413)
// closes it and puts both switches back.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/math/Colour.h"
#include "Stage/scene/ComponentRef.h"
#include "Tervalo/Records/S_SCodeMsgData.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/VerifySoundBoxUI.h"

// Starts at 1, so a zeroed value names neither kind.
enum eVersifySoundType : std::int32_t {
    eVersifySoundType_Sound = 1,
    eVersifySoundType_Shake = 2,
};

class VerifySoundBoxLogic : public Logic, public LogicInstance<VerifySoundBoxLogic, eUI_VerifySoundBox> {
public:
    // Android's own name for the vibrator permission; the string has to match the platform's
    // exactly.
    static constexpr const char* kVibratePermission = "android.permission.VIBRATE";
    // In milliseconds, the unit of NowMs: 1000 is one second.
    static constexpr std::int64_t kDefaultGapMs = 1000;
    static constexpr std::int32_t kMissingCount = 10;

    // The id passed here is also the LogicInstance argument above; change both together.
    VerifySoundBoxLogic() : Logic(eUI_VerifySoundBox) {}

    void InitLogic(const std::string& strRootName) override;
    void InitData();
    void SetVisible(bool bVisable) override;
    void UpdateUI(float fTime, float fDTime) override;

    void ShowVersifySoundBox(const S_SCodeMsgData* pData, const std::string& strDesc, const std::string& strSoundTitle,
                             const std::string& strShakeTitle, bool bCanSelShock);
    void AckRePlay(bool bCan, bool bShowBtn, std::int64_t lEndTime, bool bBegin);
    void CloseVerfityBox();
    void SetCurVerifyType(eVersifySoundType type);
    bool CheckCanClickToggle(eVersifySoundType type, bool bShowTips) const;
    void SetVerifyBoxVisable(bool bShow, std::int32_t nShowCount);
    void PlayVerifyShake();

    void Button_RePlayOnButtonClick(stage::SceneNode* obj);
    void Button_StartOnButtonClick(stage::SceneNode* obj);
    void Button_OKOnButtonClick(stage::SceneNode* obj);
    // Empty body: a click on the input has no effect through this handler.
    void Button_InputOnButtonClick(stage::SceneNode* /*obj*/) {}
    void Toggle_ShakeOnCheckBoxChecked(stage::SceneNode* obj);
    void Toggle_SoundOnCheckBoxChecked(stage::SceneNode* obj);

    // A 64-bit integer in spite of the m_str prefix, as is m_strCurPlayCount.
    std::int64_t GetPlayCount() const { return m_strPlayCount; }
    std::int64_t GetCurPlayCount() const { return m_strCurPlayCount; }
    std::int64_t GetShowTotalTime() const { return m_nShowTotalTime; }
    void SetPlayCount(std::int64_t n) { m_strPlayCount = n; }
    void SetCurPlayCount(std::int64_t n) { m_strCurPlayCount = n; }
    void SetShowTotalTime(std::int64_t n) { m_nShowTotalTime = n; }

    VerifySoundBoxUI* GetVerifySoundBoxUI() const { return m_VerifySoundBoxUI.Get(); }
    // Gives the live vector, not a copy: later changes show through it and may invalidate
    // iterators taken from it.
    const std::vector<std::int32_t>& Counts() const { return m_lstCurInput; }
    // Reads m_eVersifyType; m_eSelVerifyType is separate and has no accessor.
    eVersifySoundType ChosenType() const { return m_eVersifyType; }
    bool IsPlaying() const { return m_bIsCanPlay; }
    bool CanInput() const { return m_bIsCanInput; }
    bool NeedShow() const { return m_bNeedShow; }
    bool UseShake() const { return m_bUseShake; }

private:
    void ClearData();
    void Refresh(bool bReset);
    void RefreshToggle();
    void UpdateInputCountEnable();
    void StarPlayVerifyBox();
    std::int64_t CheckPlayType();
    std::int64_t RandShowTime() const;
    void TryPlayVerifyBox();
    void PlayVerifyBox();
    void StopPlay();
    void TryVerifySoundBox();
    void ContinueShowSoundBox();
    std::int32_t StageCount() const;
    std::string ChosenTitle() const;
    static std::int64_t NowMs();

    stage::ComponentRef<VerifySoundBoxUI> m_VerifySoundBoxUI;
    eVersifySoundType m_eVersifyType = eVersifySoundType_Sound;
    eVersifySoundType m_eSelVerifyType = eVersifySoundType_Sound;
    std::int64_t m_strPlayCount = 0;
    std::int64_t m_strCurPlayCount = 0;
    std::int64_t m_nShowTotalTime = 0;
    bool m_bIsStart = false;
    // Sole owner, null until first set. Holding a unique_ptr also makes the class non-copyable.
    std::unique_ptr<S_SCodeMsgData> m_pSoundCodeData;
    bool m_bIsCanPlay = false;
    // The two switches as they stood before the screen opened. They have to be read before the
    // screen changes either one, or closing would put back the screen's own settings.
    bool m_bOrigMusicOpen = false;
    bool m_bOrigSoundOpen = false;
    bool m_bIsRePlayEnable = false;
    std::string m_strDesc;
    std::string m_strSoundTitle;
    std::string m_strShakeTitle;
    std::vector<std::int32_t> m_lstCurInput;
    bool m_bNeedShow = false;
    bool m_bIsCanInput = false;
    stage::Colour m_colLabel{0.0f, 0.0f, 0.0f, 1.0f};
    bool m_bCanShake = false;
    bool m_bUseShake = false;
};
