#pragma once
// The role-creation screen of a new account: the sex, a random or typed
// name, the rolled genius and the previews of the main hero of that sex.

#include <cstdint>
#include <memory>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/CreateUI.h"

class CHeroPair;
class CPhotoPlayer;

class CreateLogic : public Logic, public LogicInstance<CreateLogic, eUI_Create> {
public:
    // The redraw row of the screen updater that calls Refresh.
    static constexpr std::size_t kRedrawRow = 29;
    static constexpr std::size_t kMaxNameLength = 14;

    CreateLogic() : Logic(eUI_Create) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;

    void RandGenius();
    void Refresh();
    void Button_RandNameOnButtonClick(stage::SceneNode* obj);
    void Button_MaleOnButtonClick(stage::SceneNode* obj);
    void Button_FemaleOnButtonClick(stage::SceneNode* obj);
    void Button_RandGuniusOnButtonClick(stage::SceneNode* obj);
    void ButtonOnButtonClick(stage::SceneNode* obj);
    void Button_NameOnButtonClick(stage::SceneNode* obj);
    std::string GetUseName() const;
    // The name test with its boxes; false for an empty name without one.
    bool CheckNameOnButton() const;
    // A space, an ideographic space, an ASCII digit or letter.
    static bool CheckName(const std::string& strName);
    void PlayMaleAnim(bool bPlay);
    void PlayFemaleAnim(bool bPlay);
    void RefreshGeniusGrowUp();
    void RefreshGeniusWuXue();
    void ShowShopHeroModel();
    void AckCreate(const std::string& strName, std::int32_t nSex, std::int32_t nGeniusID);

    std::int32_t Genius() const { return m_nGenius; }
    void Genius(std::int32_t n) { m_nGenius = n; }
    std::int32_t Sex() const { return m_nSex; }
    CreateUI* GetCreateUI() const { return m_CreateUI.Get(); }
    // The one hero model the screen shows (the hero photo manager's); null
    // for none.
    const std::shared_ptr<CPhotoPlayer>& HeroPhoto() const { return m_photo; }

private:
    void InitData();
    void ChooseSex(std::int32_t nSex);
    void PlayAnim(stage::ImageSprite* sprite, bool bPlay);
    // The growth previews, or the aptitude previews, of the shown hero.
    void RefreshPreviews(bool bGrowUp);
    static std::string PreviewText(const CHeroPair& row, bool bGrowUp, std::int32_t nIndex);
    void RemoveHeroPhoto();

    stage::ComponentRef<CreateUI> m_CreateUI;
    std::int32_t m_nHeroID = 0;
    std::int32_t m_nSex = 0;
    std::int32_t m_nGenius = 0;
    std::shared_ptr<CPhotoPlayer> m_photo;
};
