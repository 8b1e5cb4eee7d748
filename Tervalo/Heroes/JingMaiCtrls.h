#pragma once
// The three widget controllers of the hero detail screen's meridian page:
// JingMaiCellCtrl (one learnt meridian in the list), XueWeiBtnCtrl (one
// acupoint button of the map) and JingMaiInfoCtrl (the acupoint map: its
// buttons at their table positions joined by lines). Each finds its
// children by name when its object is made; a missing child is skipped.
// Buttons and lines are pooled by index and never destroyed.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "Stage/math/Colour.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class CHero;
class CHero_JingMaiPair;

namespace stage {
class ImageSprite;
class SceneNode;
class TextLabel;
}  // namespace stage

class JingMaiCellCtrl : public stage::CopyableComponent<JingMaiCellCtrl> {
public:
    // Colour-table entries of the name when selected and otherwise.
    static constexpr std::int32_t CC_BUTTON_SELECTL = 42;
    static constexpr std::int32_t CC_BUTTON_NORMAL = 41;

    void OnCreated() override { Bind(); }
    void Bind();
    void UpdateData(std::int32_t nID, bool bSelect);
    void ClearData(bool bClear);
    // The meridian on show becomes this cell's, with its next acupoint;
    // then the page's OnChangeJingMai.
    void JingMaiBtnOnClick();
    std::int32_t JingMaiID() const { return m_nJingMaiID; }

private:
    stage::ImageSprite* m_Sprite_Bg = nullptr;
    stage::ImageSprite* m_Sprite_Alert = nullptr;
    stage::ImageSprite* m_Sprite_Sel = nullptr;
    stage::TextLabel* m_Label_Name = nullptr;
    const stage::SceneNode* m_pBoundTo = nullptr;
    std::int32_t m_nJingMaiID = 0;
};

class XueWeiBtnCtrl : public stage::CopyableComponent<XueWeiBtnCtrl> {
public:
    void OnCreated() override { Bind(); }
    void Bind();
    void InitXueWeiData(std::int32_t nXueWeiID);
    void UpdateXueWeiData(bool bIsLearn, bool bCanLearn, bool bIsChongJi);
    // The button's scale tween and the background's alpha tween, each on or
    // reset to 1.
    void ShowEffectXueWei(bool bShowEffect, bool bShowScale);
    std::int32_t GetXueWeiID() const { return m_nXueWeiID; }

private:
    stage::ImageSprite* m_Sprite_BtnBg = nullptr;
    stage::TextLabel* m_Label_Name = nullptr;
    const stage::SceneNode* m_pBoundTo = nullptr;
    std::int32_t m_nXueWeiID = 0;
    // The name's outline colour as the button was authored.
    stage::Colour m_colorLine{0.0f, 0.0f, 0.0f, 1.0f};
};

class JingMaiInfoCtrl : public stage::CopyableComponent<JingMaiInfoCtrl> {
public:
    // The dark grey of a line that leads into a closed acupoint.
    static constexpr stage::Colour kDarkLine{0.1f, 0.1f, 0.1f, 1.0f};

    void OnCreated() override { Bind(); }
    void Bind();
    // Draws the map of the meridian for the hero; a new button is handed to
    // onNewButton for its click registration. Nothing without a background.
    void UpdateJingMaiData(const CHero_JingMaiPair& pair, CHero& hero, stage::SceneNode* btnTemplate,
                           stage::SceneNode* lineTemplate, const std::function<void(stage::SceneNode*)>& onNewButton);
    void SetLineActive(std::int32_t nXueWeiID, bool bActiveLine);
    stage::SceneNode* GetXueWeiObj(std::int32_t nXueWeiID) const;
    std::vector<stage::SceneNode*> GetXueWeiListObj() const;
    std::vector<stage::SceneNode*> GetLineListObj() const;

private:
    stage::SceneNode* ButtonAt(std::size_t i, stage::SceneNode& bg, stage::SceneNode& tmpl,
                               const std::function<void(stage::SceneNode*)>& onNewButton);
    stage::SceneNode* LineAt(std::size_t i, stage::SceneNode& bg, stage::SceneNode& tmpl);

    // The map background (a sprite that also takes clicks).
    stage::SceneNode* m_Sprite_HeroJingMainPicBg = nullptr;
    const stage::SceneNode* m_pBoundTo = nullptr;
    std::vector<stage::NodeRef> m_dicXueWeiBtn;
    std::vector<stage::NodeRef> m_dicXueWeiLine;
};
