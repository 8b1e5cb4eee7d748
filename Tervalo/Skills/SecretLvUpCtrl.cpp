/*
 * Fills one progress cell of a skill secret, either from a progress record or from a bare table
 * row. Each Init method sets m_bHasRecord and the matching ids before it draws, because
 * UpdateTiShi later picks its id and level by that flag. Icon drawing and the shared child lookup
 * come from secretcell, while the quality frame, the hint and the gem mark are handled here.
 * GetSecretActiveInfo looks the record up again by id, so no record pointer is stored.
 */
#include "Tervalo/Skills/SecretLvUpCtrl.h"

#include <memory>
#include <string>

#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CSecretActiveInfo.h"
#include "Tervalo/Skills/SecretItemCtrl.h"
#include "Tervalo/Skills/SkillLogicCommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CSkillSecretPair.h"

void SecretLvUpCtrl::Bind() {
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    // The six shared children come first, then the two that only this cell has.
    secretcell::BindCommon(node, m_Item_Bg, m_Item_Icon, m_Item_Quality, m_Label_Count, m_Label_Name, m_Sprite_Select);
    m_Sprite_tishi = herocell::Find<stage::ImageSprite>(node, "Sprite_tishi");
    m_Sprite_GemPic = herocell::Find<stage::ImageSprite>(node, "Sprite_GemPic");
}

void SecretLvUpCtrl::DrawQuality(std::int32_t nQuality, bool bShowCircle) {
    if (m_Item_Quality == nullptr) return;
    // With the circle the sprite name is built from the number, so quality 3 gives "skillPro3";
    // otherwise the name comes from the shared quality backgrounds.
    m_Item_Quality->SetSpriteName(bShowCircle ? "skillPro" + std::to_string(nQuality)
                                              : uicommoncell::QualityBg(nQuality));
}

void SecretLvUpCtrl::InitData(const CSecretActiveInfo* pSkillSecret, bool bSelect, bool bShowGray, bool bShowCircle,
                              bool bShowTiShi) {
    Bind();
    if (pSkillSecret == nullptr) {
        ClearData(bShowCircle);
        return;
    }
    m_bHasRecord = true;
    m_nRecordID = pSkillSecret->GetSecretID();
    // The level is a copy taken at this moment. UpdateTiShi keeps using it until the next
    // InitData, even if the role's record has risen since.
    m_nRecordLevel = pSkillSecret->GetLevel();
    const bool bActive = pSkillSecret->GetActive();
    const CSkillSecretPair* row = secretcell::Row(m_nRecordID);
    // Black needs both conditions: graying was asked for and the secret is not active. An active
    // secret keeps its normal tint even when bShowGray is set.
    secretcell::DrawIcon(m_Item_Icon, row, bShowGray && !bActive);
    DrawQuality(row != nullptr ? row->m_nQuality : 1, bShowCircle);
    if (bShowGray) {
        if (m_Item_Quality != nullptr) m_Item_Quality->SetColour(uicommoncell::Tint(!bActive));
    } else if (m_Item_Icon != nullptr && row != nullptr) {
        m_Item_Icon->SetColour(uicommoncell::Tint(false));
    }
    // Level 2 shows as "2" followed by the steps text from the string table; below level 1 the
    // label is emptied so that a reused cell does not keep an old level.
    herocell::SetText(m_Label_Count,
                        m_nRecordLevel >= 1
                            ? stage::Format("{0}{1}", m_nRecordLevel, LogicCommon::TableString(eEnumType_steps))
                            : std::string());
    herocell::SetText(m_Label_Name, row != nullptr ? row->m_strName : std::string());
    SetSelect(bSelect);
    UpdateTiShi(bShowTiShi);
    // Cells are reused: a record fitted to no skill hides the mark an
    // earlier record left.
    UpdateSecretGemShow(pSkillSecret->GetSkilOnlyID() > 0);
}

void SecretLvUpCtrl::InitDataPair(const CSkillSecretPair* pPair, bool bSelect, bool bShowCircle, bool bShowTiShi) {
    Bind();
    // The record fields are dropped before the null check, so GetSecretActiveInfo cannot return
    // the record an earlier InitData showed.
    m_bHasRecord = false;
    m_nRecordID = 0;
    m_nRecordLevel = 0;
    if (pPair == nullptr) {
        ClearData(false);
        return;
    }
    m_nSecretID = pPair->m_nID;
    secretcell::DrawIcon(m_Item_Icon, pPair, true);
    DrawQuality(pPair->m_nQuality, bShowCircle);
    if (m_Item_Quality != nullptr) m_Item_Quality->SetColour(uicommoncell::Tint(true));
    herocell::SetText(m_Label_Count, "");
    herocell::SetText(m_Label_Name, pPair->m_strName);
    SetSelect(bSelect);
    // Runs after m_nSecretID is stored and the record flag is cleared, so the hint is tested for
    // this row at level 0.
    UpdateTiShi(bShowTiShi);
    UpdateSecretGemShow(false);
}

void SecretLvUpCtrl::ClearData(bool bShowCircle) {
    Bind();
    m_bHasRecord = false;
    m_nRecordID = 0;
    m_nRecordLevel = 0;
    herocell::Show(m_Item_Icon, false);
    DrawQuality(1, bShowCircle);
    herocell::SetText(m_Label_Count, "");
    herocell::SetText(m_Label_Name, "");
    SetSelect(false);
    herocell::Show(m_Sprite_tishi, false);
    UpdateSecretGemShow(false);
}

void SecretLvUpCtrl::SetSelect(bool bSelect) { herocell::Show(m_Sprite_Select, bSelect); }

void SecretLvUpCtrl::UpdateTiShi(bool bShow) {
    // A record is tested with its own id and level, a bare row with its table id and level 0,
    // which asks for the copies needed by the first step.
    const std::int32_t nID = m_bHasRecord ? m_nRecordID : m_nSecretID;
    const std::int32_t nLevel = m_bHasRecord ? m_nRecordLevel : 0;
    herocell::Show(m_Sprite_tishi, bShow && SkillLogicCommon::IsCanLvUpSecret(nID, nLevel));
}

void SecretLvUpCtrl::UpdateSecretGemShow(bool bShow) { herocell::Show(m_Sprite_GemPic, bShow); }

CSecretActiveInfo* SecretLvUpCtrl::GetSecretActiveInfo() const {
    // The flag decides here, not the id, so a bare row gives null without asking the role.
    if (!m_bHasRecord) return nullptr;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetSecretActiveInfo(m_nRecordID) : nullptr;
}
