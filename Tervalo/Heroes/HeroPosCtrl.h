#pragma once
// The cells of the nine formation positions. HeroPosCtrl draws a hero flat
// (head, quality frame, level, star level, camp, death mark, HP bar, name)
// or the empty-position sprite, for the formation screen, the cart
// formation viewer and, with the values of the tournament record, the
// tournament formation screen. HeroPosExCtrl shows the hero's photo model
// over a background with its coloured name and a selection animation, and
// colours its button by state. Both find their parts among the position
// object's direct children when it is created. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "Stage/math/Colour.h"
#include "Stage/scene/NodeComponent.h"

class CHero;
class CHeroPair;
class CPhotoPlayer;

namespace stage {
class ImageSprite;
class ProgressBar;
class PushButton;
class SceneNode;
class TextLabel;
}  // namespace stage

class HeroPosCtrl : public stage::CopyableComponent<HeroPosCtrl> {
public:
    static constexpr const char* m_strQRolePic = "QualityBg";
    static constexpr const char* m_strComPic = "ZhenYing_";

    void OnCreated() override { Bind(); }
    void Bind();

    void InitBattleHeroInfo(std::int32_t index, const CHero* pHero, const std::string& strHeroName);
    void InitTournHeroInfo(std::int32_t index, const CHero* pHero, const std::string& strHeroName);
    // In the world state only: a click on the position of the formation
    // screen or of the tournament formation screen.
    void Button_CancelOnClick(stage::SceneNode* obj);
    void Button_TournCancelOnClick(stage::SceneNode* obj);
    std::int32_t GetIndex() const { return m_nIndex; }
    stage::SceneNode* GetButton_ClickObj() const;
    // A position with a hero may be dragged onto another.
    bool IsDragEnabled() const { return m_bDragEnabled; }

private:
    struct Look {
        bool bDead = false;
        std::int32_t nQuality = 0;
        std::int32_t nLevel = 0;
        bool bSetCamp = true;
        bool bShowHP = false;
        std::int32_t nHP = 0;
        std::int32_t nMaxHP = 0;
    };
    // Steps 1 to 3 of both forms; the row, or null when nothing more is drawn.
    const CHeroPair* Begin(std::int32_t index, const CHero* pHero);
    void Draw(const CHero& hero, const CHeroPair& row, const std::string& strHeroName, const Look& look);

    stage::PushButton* m_Btn_Frame = nullptr;
    stage::ImageSprite* m_Sprite_Pos = nullptr;
    stage::ImageSprite* m_Sprite_HeroHeadQuality = nullptr;
    stage::ImageSprite* m_Sprite_HeroHead = nullptr;
    stage::TextLabel* m_Label_HeroLevel = nullptr;
    stage::ImageSprite* m_Sprite_Camp = nullptr;
    stage::ImageSprite* m_Sprite_HeroLevelQuality = nullptr;
    stage::ImageSprite* m_Sprite_DeadState = nullptr;
    stage::TextLabel* m_Label_HeroStarLevel = nullptr;
    stage::ImageSprite* m_Sprite_StarLevelBg = nullptr;
    stage::ProgressBar* m_Slider_posHP = nullptr;
    stage::TextLabel* m_Label_HeroName = nullptr;
    std::int32_t m_nIndex = 0;
    bool m_bDragEnabled = false;
    const stage::SceneNode* m_pBoundTo = nullptr;
};

class HeroPosExCtrl : public stage::CopyableComponent<HeroPosExCtrl> {
public:
    // The colours of an empty cell and of the picked hero's cell.
    static constexpr stage::Colour kGrey{0.74f, 0.74f, 0.74f, 1.0f};
    static constexpr stage::Colour kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    // The model's parent faces the camera at these angles.
    static constexpr float kModelYaw = -25.0f;

    HeroPosExCtrl() = default;
    // A copy owns no model of its own.
    HeroPosExCtrl(const HeroPosExCtrl& other);
    HeroPosExCtrl& operator=(const HeroPosExCtrl&) = delete;

    void OnCreated() override { Bind(); }
    void OnFrame() override { UpdateAnimPos(); }
    void OnDestroyed() override;
    void Bind();

    void UpdateData(std::int32_t nIndex, std::shared_ptr<CHero> pHero);
    void UpdateButtonColor();
    void ShowHeroPhotoModel(stage::SceneNode* obj, stage::SceneNode* EffObj);
    void ResetPhotoModelAngle();
    void SetSelect(bool bSel);
    void SetHeroSelAnim(bool bSel);
    void PlayHeroPosAnim(bool bPlayAnim);
    void UpdateAnimPos();
    void Button_HeroPosOnClick(stage::SceneNode* obj);
    void UpdateHeroEffect();
    void DeleteSpeWeaponEffect();

    const std::shared_ptr<CHero>& GetHero() const { return m_pHero; }
    std::int32_t GetIndex() const { return m_nIndex; }
    stage::SceneNode* GetSprite_ModelBgObj() const;
    const std::shared_ptr<CPhotoPlayer>& GetHeroPhoto() const { return m_pHeroPhoto; }
    bool IsSelHero() const { return m_bSelHero; }

private:
    void ApplyButtonColour(const stage::Colour& colour);
    void RemovePhoto();

    stage::SceneNode* m_SelAnim = nullptr;
    stage::ImageSprite* m_Sprite_ModelBg = nullptr;
    stage::TextLabel* m_Label_Name = nullptr;
    std::int32_t m_nIndex = 0;
    std::shared_ptr<CPhotoPlayer> m_pHeroPhoto;
    std::shared_ptr<CHero> m_pHero;
    bool m_bSelHero = false;
    const stage::SceneNode* m_pBoundTo = nullptr;
};
