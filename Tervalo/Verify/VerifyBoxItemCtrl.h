#pragma once
// One cell of the picture puzzle: its icon, the icon's copy that pops when
// the cell lights up, the mark of a traced cell and the noise sprite over
// it, found among the cell's direct children.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

namespace stage {
class ImageSprite;
}

class VerifyBoxItemCtrl : public stage::CopyableComponent<VerifyBoxItemCtrl> {
public:
    // The noise shapes, by draw mod 16.
    static constexpr std::array<std::string_view, 16> kNoiseShapes = {
        "Com_TipsBg", "ComHelpBg", "ComHelpBg1", "Del",    "gem0", "gem1",     "jingmai",  "NextBg",
        "PageBg",     "Remove",    "Star",       "StarBg", "Up",   "Down",     "Jing_line", "CommonSelBg"};

    void OnCreated() override;
    void VisitReferences(stage::ReferenceVisitor& v) override;

    void UpdateInfo(std::int32_t nIndex, const std::string& strIconName, int atlasType, float fShowTime,
                    bool bIsRight, int nShowColorType);
    // Colour r/255, g/255, b/255 (the alpha when above 0, else kept), the
    // position (x mod 100 - 45, y mod 100 - 45) with its depth kept, the
    // shape of k mod 16.
    void UpdateSpriteColor(int nRedColor, int nGreenColor, int nBlueColor, int nRandX, int nRandY, int nRandIndex,
                           float fSpriteAlpha);
    // A pop clears the mark and shows the icon's copy; an end only clears
    // the mark.
    void ShowSelectPlay(bool bPlay);
    void SelectPlayCallBack();
    void SetSelect(bool bSel);
    std::int32_t GetIndex() const { return m_nIndex; }
    bool IsRight() const { return m_bIsRight; }
    float ShowTime() const { return m_fShowTime; }

    stage::ComponentRef<stage::ImageSprite> m_Sprite_Bg;
    stage::ComponentRef<stage::ImageSprite> m_Sprite_Icon;
    stage::ComponentRef<stage::ImageSprite> m_Sprite_Select;
    stage::ComponentRef<stage::ImageSprite> m_Sprite_IconTip;
    stage::ComponentRef<stage::ImageSprite> m_Sprite_Single;

private:
    void Bind();

    std::int32_t m_nIndex = -1;
    float m_fShowTime = 1.0f;
    bool m_bIsRight = false;
    bool m_bBound = false;
};
