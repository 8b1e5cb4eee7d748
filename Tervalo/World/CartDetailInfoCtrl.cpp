/*
 * Fills one cart's widgets from a server record. InitData binds the widgets, copies the record,
 * sets depths, texts and sprites, and hands the 3D model to RefreshModel. The name and robbery
 * texts come from static functions that touch no widget, so they can be built without a cell. The
 * model outlives a refresh and is replaced when the cart's table row asks for a different one.
 */
#include "Tervalo/World/CartDetailInfoCtrl.h"

#include <algorithm>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Creatures/CTervaloCommon.h"
#include "Tervalo/Creatures/tEntity_Class.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/World/CartScreenRules.h"
#include "Tervalo/World/GameCartPhotoMgr.h"
#include "TervaloUtil/Tables/CCartPair.h"

namespace cs = cartscreens;


// The bound flag is set once a node exists, so a call made too early changes nothing and a later
// one can still bind.
void CartDetailInfoCtrl::Bind() {
    stage::SceneNode* node = Node();
    if (m_bBound || node == nullptr) return;
    m_bBound = true;
    m_Label_Name = cs::Child<stage::TextLabel>(*node, "Label_Name");
    m_Sprite_Cart = cs::Child<stage::ImageSprite>(*node, "Sprite_Cart");
    m_Button_Look = cs::Child<stage::PushButton>(*node, "Button_Look");
    m_Sprite_Quality = cs::Child<stage::ImageSprite>(*node, "Sprite_Quality");
    m_Label_BeFightCount = cs::Child<stage::TextLabel>(*node, "Label_BeFightCount");
    m_Sprite_Model = cs::ChildNode(*node, "Sprite_Model");
    m_Sprite_Effect = cs::ChildNode(*node, "Sprite_Effect");
    // Read once, before RefreshModel moves the anchor. Reading it again later would add the cell
    // offset on top of an earlier one.
    if (stage::SceneNode* model = m_Sprite_Model.Get())
        m_nInitModelZ = static_cast<std::int32_t>(model->GetPlacement().LocalPosition().z);
}

stage::SceneNode* CartDetailInfoCtrl::GetButton_LookObject() const { return stage::NodeOf(m_Button_Look.Get()); }

// Without the owner, the result is the cart name alone, or empty when the quality has no row. With
// the owner, a missing row leaves the owner name without the separating dot.
std::string CartDetailInfoCtrl::NameText(const SCartDataServer* pData, bool bShowOwnerName) {
    const CCartPair* row = cs::RowOf(pData);
    if (!bShowOwnerName) return row != nullptr ? row->m_strName : std::string();
    if (pData == nullptr || !pData->sDataBase) return {};
    // The owner name is text chosen by a player. Escaping it keeps markup typed into a name from
    // acting as markup in the label.
    const std::string strOwner = stage::Markup::Escape(pData->sDataBase->m_szCharName.Value());
    if (CartData::GetInstance().IsMyCart(pData->sDataBase->m_nDBID)) {
        const std::string strColour = CColor_Configure::Instance().getColorString(kOwnNameColour);
        if (row == nullptr) return stage::Format("{0}{1}[-]", strColour, strOwner);
        // The [-] closes the colour after the dot, so the owner and dot are coloured while the
        // cart name keeps the label's own colour.
        return stage::Format("{0}{1}·[-]{2}", strColour, strOwner, row->m_strName);
    }
    if (row == nullptr) return strOwner;
    return stage::Format("{0}·{1}", strOwner, row->m_strName);
}

std::string CartDetailInfoCtrl::BeFightText(const SCartDataServer* pData) {
    if (pData == nullptr || !pData->sDataBase) return {};
    const std::int32_t nMax = CommonXML::Instance().m_nCartFightMaxCount;
    // The count is capped at the configured maximum: with a maximum of 4, a record that says 6
    // shows (4/4).
    return stage::Format("({0}/{1})", std::min(pData->sDataBase->m_nBeFightCnt, nMax), nMax);
}

// Each index owns a band of ten depths, so neighbouring cells do not mix: index 1 uses 13 to 17
// and index 2 uses 23 to 27. A new widget needs an offset below 10 to stay in its band.
void CartDetailInfoCtrl::SetDepths(std::int32_t nIndex) {
    const int nBase = nIndex * 10;
    cs::Depth(m_Label_Name.Get(), nBase + 6);
    cs::Depth(m_Label_BeFightCount.Get(), nBase + 5);
    cs::Depth(m_Sprite_Cart.Get(), nBase + 4);
    cs::Depth(m_Sprite_Quality.Get(), nBase + 3);
    if (stage::SceneNode* look = GetButton_LookObject())
        cs::Depth(look->GetComponent<stage::ImageSprite>(), nBase + 7);
}

void CartDetailInfoCtrl::InitData(const SCartDataServer* pData, bool bShowOwnerName, std::int32_t nIndex,
                                  bool bShowModel) {
    Bind();
    if (pData != nullptr) m_pCartBase = *pData;
    else m_pCartBase.reset();
    const CCartPair* row = cs::RowOf(pData);
    // A negative index means the cart is not a map cell, and the depths stay as they are.
    if (nIndex >= 0) SetDepths(nIndex);
    cs::SetText(m_Label_Name.Get(), NameText(pData, bShowOwnerName));
    cs::SetSprite(m_Sprite_Cart.Get(), row != nullptr ? row->m_strIcon : std::string());
    cs::Show(m_Sprite_Cart.Get(), row != nullptr);
    // The sprite name is built from the row's ID; without a row the frame of quality 1 is shown.
    cs::SetSprite(m_Sprite_Quality.Get(), "skillPro" + std::to_string(row != nullptr ? row->m_nID : 1));
    cs::SetText(m_Label_BeFightCount.Get(), BeFightText(pData));
    // Without a record just the anchor is switched; a model made earlier stays in m_pCartModel.
    if (pData != nullptr) RefreshModel(*pData, nIndex, bShowModel);
    else cs::Show(m_Sprite_Model.Get(), bShowModel);
}

void CartDetailInfoCtrl::RefreshModel(const SCartDataServer& data, std::int32_t nIndex, bool bShowModel) {
    stage::SceneNode* anchor = m_Sprite_Model.Get();
    cs::Show(anchor, bShowModel);
    // Hiding keeps the model, so showing the cell again can reuse it.
    if (!bShowModel || anchor == nullptr) return;
    stage::Placement& place = anchor->GetPlacement();
    stage::Vector3 pos = place.LocalPosition();
    // Computed from the stored starting z, so repeated refreshes give the same place: a start of 0
    // and index 2 give -60.
    pos.z = static_cast<float>(m_nInitModelZ - nIndex * kModelStepZ);
    place.SetLocalPosition(pos);
    const CCartPair* row = cs::RowOf(&data);
    const std::int32_t nQuality = data.sDataBase ? data.sDataBase->m_nCartID : 0;
    GameCartPhotoMgr& photos = GameCartPhotoMgr::GetInstance();
    const auto newPhoto = [&] {
        const std::uint64_t uId = CTervaloCommon::CreateOnlyID(tEntity_Class_Truck, false, 0);
        return photos.CreatePhoto(nQuality, anchor, m_Sprite_Effect.Get(), uId, 1.0f);
    };
    // The first shown refresh creates the model; if none came back, the next one tries again.
    if (!m_pCartModel) {
        m_pCartModel = newPhoto();
        return;
    }
    // An unchanged model ID keeps the present model, and so does a record whose quality has no
    // row.
    if (row == nullptr || m_pCartModel->MonsterResID() == row->m_nCartModelID) return;
    // The manager is given the old photo before the pointer is dropped and before a new one is
    // made. A row with a model ID below 1 then leaves the cell without a model.
    photos.RemovePhoto(m_pCartModel);
    m_pCartModel.reset();
    if (row->m_nCartModelID >= 1) m_pCartModel = newPhoto();
}

void CartDetailInfoCtrl::PlayerAddSpeedEff(bool bShow) {
    if (bShow) cs::StartEffect(m_Sprite_Effect.Get());
    else cs::StopEffect(m_Sprite_Effect.Get());
}
