#pragma once
// Two small widgets of the hero screens: HeroStarCtrl, a row of up to nine
// star sprites ("Sprite_Star1" to "Sprite_Star9", with a label
// "Label_text" that it leaves alone), and TouchMove, the area in front of a
// hero's or pet's photo model: a drag turns the models, and a touch that
// started with a quick sideways swipe steps the detail screen's meridian
// page when it is let go. Both find their direct children by name when
// their object is created. Main thread only.

#include <array>
#include <cstdint>
#include <memory>

#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/PointerListener.h"

class CHero;
class CPhotoPet;
class CPhotoPlayer;

namespace stage {
class ImageSprite;
class SceneNode;
class TextLabel;
}  // namespace stage

class HeroStarCtrl : public stage::CopyableComponent<HeroStarCtrl> {
public:
    static constexpr int kStars = 9;

    void OnCreated() override { Bind(); }
    void Bind();

    // Star k (1 to 9) shows when the count reaches k.
    void UpDateStar(std::int32_t nStar);
    void UpDateStar(const CHero& hero);

private:
    stage::TextLabel* m_Label_text = nullptr;
    std::array<stage::ImageSprite*, kStars> m_Sprite_Star{};
    const stage::SceneNode* m_pBoundTo = nullptr;
};

class TouchMove : public stage::CopyableComponent<TouchMove>, public stage::PointerListener {
public:
    // A first delta x beyond this marks a swipe.
    static constexpr float kSwipe = 3.0f;

    void SetCurShowHeroPhoto(std::shared_ptr<CPhotoPlayer> photo) { m_pHeroPhoto = std::move(photo); }
    const std::shared_ptr<CPhotoPlayer>& CurShowHeroPhoto() const { return m_pHeroPhoto; }
    void SetCurShowPetPhoto(std::shared_ptr<CPhotoPet> photo) { m_pPetPhoto = std::move(photo); }

    void OnDrag(const stage::Vector2& delta) override;
    void OnPress(bool down) override;
    // Turns the models set, while a touch is dragged.
    void OnDragMove(float fDeltaX, float fDeltaY);

    bool IsTouch() const { return isTouch; }
    bool IsLeft() const { return isLeft; }
    bool IsRight() const { return isRight; }

private:
    bool isTouch = false;
    bool isRight = false;
    bool isLeft = false;
    std::shared_ptr<CPhotoPlayer> m_pHeroPhoto;
    std::shared_ptr<CPhotoPet> m_pPetPhoto;
};
