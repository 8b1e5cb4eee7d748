/*
 * Shows a star count as a row of sprites, and turns drags over a photo into model rotation and
 * page steps. A touch is one cycle: its first drag decides whether it is a swipe, every drag turns
 * the models, and OnPress acts on the swipe and clears the flags.
 */
#include "Tervalo/Heroes/HeroStarCtrl.h"

#include <string>

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/HeroDetailJingMaiPage.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"

void HeroStarCtrl::Bind() {
    // Comparing nodes avoids repeated lookups, yet a component that finds itself on another node
    // binds to that node's children.
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    m_Label_text = herocell::Find<stage::TextLabel>(node, "Label_text");
    for (int i = 0; i < kStars; ++i) {
        const std::string name = "Sprite_Star" + std::to_string(i + 1);
        m_Sprite_Star[static_cast<std::size_t>(i)] = herocell::Find<stage::ImageSprite>(node, name.c_str());
    }
}

void HeroStarCtrl::UpDateStar(std::int32_t nStar) {
    Bind();
    // A count of 3 shows sprites 1 to 3 and hides 4 to 9; 0 hides all.
    for (int i = 0; i < kStars; ++i) herocell::Show(m_Sprite_Star[static_cast<std::size_t>(i)], nStar >= i + 1);
}

void HeroStarCtrl::UpDateStar(const CHero& hero) { UpDateStar(hero.GetStarLevel()); }

void TouchMove::OnDrag(const stage::Vector2& delta) {
    // Later deltas can't change the verdict: 2 followed by 10 is no swipe, and exactly 3 isn't one
    // either.
    if (!isTouch) {
        if (delta.x > kSwipe) isRight = true;
        if (delta.x < -kSwipe) isLeft = true;
        isTouch = true;
    }
    OnDragMove(delta.x, delta.y);
}

void TouchMove::OnDragMove(float fDeltaX, float fDeltaY) {
    if (!isTouch) return;
    if (m_pHeroPhoto) m_pHeroPhoto->ChangeEulerAngles(fDeltaX, fDeltaY);
    if (m_pPetPhoto) m_pPetPhoto->ChangeEulerAngles(fDeltaX, fDeltaY);
}

void TouchMove::OnPress(bool /*down*/) {
    if (isLeft || isRight) {
        // A swipe over the detail screen's photo steps its meridian page.
        HeroDetailLogic* detail = HeroDetailLogic::GetInstance();
        if (detail != nullptr && detail->IsShow()) {
            if (HeroDetailJingMaiPage* page = HeroDetailJingMaiPage::Current()) page->OnChangePage(isLeft);
        }
    }
    isTouch = false;
    isRight = false;
    isLeft = false;
}
