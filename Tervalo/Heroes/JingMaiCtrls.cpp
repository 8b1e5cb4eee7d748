/*
 * Fills the widgets of the meridian page from the hero and the meridian and acupoint tables. The
 * map controller walks a meridian's acupoint list, takes a button and a connecting line from its
 * pools for each step, and leaves the name, effects and enabled state to the button's own
 * controller. The drawing methods call Bind first, which looks the children up once per node, so
 * they do not depend on an earlier creation call. A click on a list cell writes the choice into
 * the shared HeroData and then notifies the page.
 */
#include "Tervalo/Heroes/JingMaiCtrls.h"

#include <string>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/AlphaTween.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScaleTween.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailJingMaiPage.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CHero_JingMaiPair.h"
#include "TervaloUtil/Tables/CHero_JingMaiTable.h"
#include "TervaloUtil/Tables/CHero_XueWeiPair.h"
#include "TervaloUtil/Tables/CHero_XueWeiTable.h"

namespace {

// Null both when the table is not there and when it has no such row; callers treat the two alike.
std::shared_ptr<const CHero_JingMaiPair> JmCellMeridianPair(std::int32_t nID) {
    const auto& table = CHero_JingMaiTable::Instance();
    return table ? table->GetHero_JingMaiPair(nID) : nullptr;
}

std::shared_ptr<const CHero_XueWeiPair> JmCellAcupointPair(std::int32_t nID) {
    const auto& table = CHero_XueWeiTable::Instance();
    return table ? table->GetHero_XueWeiPair(nID) : nullptr;
}

}  // namespace

// ---- a meridian cell

void JingMaiCellCtrl::Bind() {
    // The cached child pointers belong to the node in m_pBoundTo. On the same node this returns at
    // once; on a different one the children are looked up again.
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    m_Sprite_Bg = herocell::Find<stage::ImageSprite>(node, "Sprite_Bg");
    m_Sprite_Alert = herocell::Find<stage::ImageSprite>(node, "Sprite_Alert");
    m_Sprite_Sel = herocell::Find<stage::ImageSprite>(node, "Sprite_Sel");
    m_Label_Name = herocell::Find<stage::TextLabel>(node, "Label_Name");
}

void JingMaiCellCtrl::UpdateData(std::int32_t nID, bool bSelect) {
    Bind();
    // Id 0 empties the cell and forgets its meridian. An id without a table row only blanks the
    // looks, and the id stored just before stays.
    if (nID == 0) return ClearData(true);
    m_nJingMaiID = nID;
    const auto row = JmCellMeridianPair(nID);
    if (!row) return ClearData(false);
    if (m_Label_Name != nullptr) {
        m_Label_Name->SetText(row->m_strName);
        m_Label_Name->SetColour(CColor_Configure::Instance().getColorex(bSelect ? CC_BUTTON_SELECTL : CC_BUTTON_NORMAL));
    }
    herocell::Show(m_Sprite_Sel, bSelect);
    herocell::Show(m_Sprite_Alert, false);
}

void JingMaiCellCtrl::ClearData(bool bClear) {
    Bind();
    // With false the id survives, so JingMaiID() and a later click still use it.
    if (bClear) m_nJingMaiID = 0;
    herocell::SetText(m_Label_Name, "");
    herocell::Show(m_Sprite_Sel, false);
    herocell::Show(m_Sprite_Alert, false);
}

void JingMaiCellCtrl::JingMaiBtnOnClick() {
    HeroData& state = HeroData::GetInstance();
    state.m_nShowJingMainID = m_nJingMaiID;
    // The next acupoint is asked for only if the hero has this meridian, otherwise it becomes 0.
    // Without a hero the acupoint id on show is left as it was.
    if (const std::shared_ptr<CHero>& hero = state.m_pHero) {
        state.m_nShowIDXueWei =
            hero->GetHeroInfo().GetJingMaiByID(m_nJingMaiID) != nullptr ? hero->GetCanLearnXueWeiID(m_nJingMaiID) : 0;
    }
    // Comes last, so that the page finds the new ids already in HeroData.
    HeroDetailJingMaiPage::OnChangeJingMai();
}

// ---- an acupoint button

void XueWeiBtnCtrl::Bind() {
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    m_Sprite_BtnBg = herocell::Find<stage::ImageSprite>(node, "Sprite_BtnBg");
    m_Label_Name = herocell::Find<stage::TextLabel>(node, "Label_Name");
    // Read while binding, before UpdateXueWeiData can paint the outline black; read later, the
    // black could be taken for the authored colour.
    if (m_Label_Name != nullptr) m_colorLine = m_Label_Name->EffectColour();
}

void XueWeiBtnCtrl::InitXueWeiData(std::int32_t nXueWeiID) {
    Bind();
    // Stored before the row lookup, so GetXueWeiID answers with the new id even when the table has
    // no row for it.
    m_nXueWeiID = nXueWeiID;
    const auto row = JmCellAcupointPair(nXueWeiID);
    if (!row) return;
    if (m_Label_Name != nullptr) {
        m_Label_Name->SetText(row->m_strName);
        m_Label_Name->SetPivot(row->GetXueWeiNameShowPivot());
        if (stage::SceneNode* n = m_Label_Name->Node()) n->GetPlacement().SetLocalPosition(row->GetXueWeiNameShowPos());
    }
    // A pooled button may still show the effects of its previous acupoint; they are stopped here
    // until UpdateXueWeiData decides again.
    ShowEffectXueWei(false, false);
}

void XueWeiBtnCtrl::UpdateXueWeiData(bool bIsLearn, bool bCanLearn, bool bIsChongJi) {
    Bind();
    const bool bEnable = bIsLearn || bCanLearn || bIsChongJi;
    if (Node() != nullptr)
        if (auto* button = Node()->GetComponent<stage::PushButton>()) button->SetEnabledState(bEnable);
    // The background fades for an acupoint that can be learnt but is not yet, or when bIsChongJi
    // is set; only the latter also scales the button. With bIsLearn alone, both effects are off,
    // yet the button is enabled and keeps its own outline colour.
    ShowEffectXueWei((bCanLearn && !bIsLearn) || bIsChongJi, bIsChongJi);
    if (m_Label_Name != nullptr) m_Label_Name->SetEffectColour(bEnable ? m_colorLine : herocell::kBlack);
}

void XueWeiBtnCtrl::ShowEffectXueWei(bool bShowEffect, bool bShowScale) {
    Bind();
    if (stage::SceneNode* node = Node()) {
        if (auto* scale = node->GetComponent<stage::ScaleTween>()) {
            scale->SetEnabled(bShowScale);
            // Switching the tween off can leave the button at a size in between, so the scale is
            // put back to 1.
            if (!bShowScale) node->GetPlacement().SetLocalScale(stage::Vector3(1.0f));
        }
    }
    if (m_Sprite_BtnBg != nullptr) {
        if (stage::SceneNode* bg = m_Sprite_BtnBg->Node()) {
            if (auto* alpha = bg->GetComponent<stage::AlphaTween>()) {
                alpha->SetEnabled(bShowEffect);
                // The same for the fade: without this the background could stay half transparent.
                if (!bShowEffect) m_Sprite_BtnBg->SetAlpha(1.0f);
            }
        }
    }
}

// ---- the acupoint map

void JingMaiInfoCtrl::Bind() {
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    m_Sprite_HeroJingMainPicBg = uicommoncell::Child(*Node(), "Sprite_HeroJingMainPicBg");
}

stage::SceneNode* JingMaiInfoCtrl::ButtonAt(std::size_t i, stage::SceneNode& bg, stage::SceneNode& tmpl,
                                            const std::function<void(stage::SceneNode*)>& onNewButton) {
    // A slot can exist while its node is gone; the reference then gives null and the slot is
    // refilled below.
    stage::SceneNode* btn = i < m_dicXueWeiBtn.size() ? m_dicXueWeiBtn[i].Get() : nullptr;
    if (btn == nullptr) {
        btn = stage::World::GetInstance().Instantiate(tmpl, &bg);
        if (btn == nullptr) return nullptr;
        if (btn->GetComponent<XueWeiBtnCtrl>() == nullptr) btn->AddComponent<XueWeiBtnCtrl>();
        // Called only for a newly made button, so a reused one does not have its clicks registered
        // a second time.
        if (onNewButton) onNewButton(btn);
        if (i < m_dicXueWeiBtn.size()) m_dicXueWeiBtn[i] = stage::NodeRef(btn);
        else m_dicXueWeiBtn.emplace_back(btn);
    }
    btn->SetActive(true);
    return btn;
}

stage::SceneNode* JingMaiInfoCtrl::LineAt(std::size_t i, stage::SceneNode& bg, stage::SceneNode& tmpl) {
    stage::SceneNode* line = i < m_dicXueWeiLine.size() ? m_dicXueWeiLine[i].Get() : nullptr;
    if (line == nullptr) {
        line = stage::World::GetInstance().Instantiate(tmpl, &bg);
        if (line == nullptr) return nullptr;
        if (i < m_dicXueWeiLine.size()) m_dicXueWeiLine[i] = stage::NodeRef(line);
        else m_dicXueWeiLine.emplace_back(line);
    }
    line->SetActive(true);
    return line;
}

void JingMaiInfoCtrl::UpdateJingMaiData(const CHero_JingMaiPair& pair, CHero& hero, stage::SceneNode* btnTemplate,
                                        stage::SceneNode* lineTemplate,
                                        const std::function<void(stage::SceneNode*)>& onNewButton) {
    Bind();
    stage::SceneNode* bg = m_Sprite_HeroJingMainPicBg;
    if (bg == nullptr || btnTemplate == nullptr || lineTemplate == nullptr) return;
    const std::vector<std::int32_t>& L = pair.m_lstXueWei;
    const std::size_t n = L.size();
    // True for the meridian as a whole; in the loop it marks the last acupoint and lights all the
    // lines.
    const bool bCovering = hero.IsLevelUpXueWei(pair.m_nID);
    const std::int32_t nNext = hero.GetCanLearnXueWeiID();
    for (std::size_t i = 0; i < n; ++i) {
        const auto row = JmCellAcupointPair(L[i]);
        if (!row) continue;
        const auto nextRow = i + 1 < n ? JmCellAcupointPair(L[i + 1]) : nullptr;
        const bool bOpen = hero.IsLearnXueWeiByID(L[i]);
        const bool bIsNext = L[i] == nNext;
        // Only the last acupoint of the list qualifies: with 5 entries, that is index 4.
        const bool bChongJi = bCovering && i == n - 1;
        if (stage::SceneNode* btn = ButtonAt(i, *bg, *btnTemplate, onNewButton)) {
            btn->SetName(std::to_string(L[i]));
            btn->GetPlacement().SetLocalPosition(row->m_vecShowPos);
            XueWeiBtnCtrl* ctrl = btn->GetComponent<XueWeiBtnCtrl>();
            ctrl->InitXueWeiData(L[i]);
            ctrl->UpdateXueWeiData(bOpen, bIsNext, bChongJi);
        }
        // A line runs from this acupoint to the next and is named after the one it leads into, so
        // 4 acupoints give 3 lines. The last acupoint has no successor, and a line left in the
        // pool at its index is hidden.
        if (nextRow) {
            if (stage::SceneNode* line = LineAt(i, *bg, *lineTemplate)) {
                line->SetName(std::to_string(L[i + 1]));
                line->GetPlacement().SetLocalPosition(row->m_vecShowPos);
                UICommon::UpdateLineAngle(line, row->m_vecShowPos, nextRow->m_vecShowPos);
            }
        } else if (i < m_dicXueWeiLine.size()) {
            herocell::Show(m_dicXueWeiLine[i].Get(), false);
        }
        // Colours the line leading into this acupoint, which the previous pass made and named. For
        // ids 11, 12, 13 the pass for 12 finds the line named "12" drawn during the pass for 11.
        // It is therefore white if 12 is learnt, is next, or the whole meridian is covered by
        // bCovering.
        SetLineActive(L[i], bOpen || bIsNext || bCovering);
    }
    // Hides the buttons left over from a meridian with more acupoints.
    for (std::size_t i = n; i < m_dicXueWeiBtn.size(); ++i) herocell::Show(m_dicXueWeiBtn[i].Get(), false);
    // The first unused line is at n - 1. Zero needs its own case because n is unsigned: 0 - 1
    // would wrap to a huge index and no line would be hidden.
    for (std::size_t i = n == 0 ? 0 : n - 1; i < m_dicXueWeiLine.size(); ++i)
        herocell::Show(m_dicXueWeiLine[i].Get(), false);
}

void JingMaiInfoCtrl::SetLineActive(std::int32_t nXueWeiID, bool bActiveLine) {
    const std::string name = std::to_string(nXueWeiID);
    for (const stage::NodeRef& ref : m_dicXueWeiLine) {
        stage::SceneNode* line = ref.Get();
        // Lines are found by node name, so the names given in UpdateJingMaiData must stay plain
        // acupoint ids.
        if (line == nullptr || line->Name() != name) continue;
        if (auto* sprite = line->GetComponent<stage::ImageSprite>())
            sprite->SetColour(bActiveLine ? stage::Colour::White() : kDarkLine);
        return;
    }
}

stage::SceneNode* JingMaiInfoCtrl::GetXueWeiObj(std::int32_t nXueWeiID) const {
    for (const stage::NodeRef& ref : m_dicXueWeiBtn) {
        stage::SceneNode* btn = ref.Get();
        const XueWeiBtnCtrl* ctrl = btn != nullptr ? btn->GetComponent<XueWeiBtnCtrl>() : nullptr;
        // Compares the controller's id, not the node name, and does not test whether the button is
        // active.
        if (ctrl != nullptr && ctrl->GetXueWeiID() == nXueWeiID) return btn;
    }
    return nullptr;
}

std::vector<stage::SceneNode*> JingMaiInfoCtrl::GetXueWeiListObj() const {
    // Hidden buttons are included and dead slots left out, so a position in the result need not
    // equal the pool index.
    std::vector<stage::SceneNode*> out;
    for (const stage::NodeRef& ref : m_dicXueWeiBtn)
        if (stage::SceneNode* b = ref.Get()) out.push_back(b);
    return out;
}

std::vector<stage::SceneNode*> JingMaiInfoCtrl::GetLineListObj() const {
    std::vector<stage::SceneNode*> out;
    for (const stage::NodeRef& ref : m_dicXueWeiLine)
        if (stage::SceneNode* l = ref.Get()) out.push_back(l);
    return out;
}
