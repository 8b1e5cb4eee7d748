#pragma once
// A cart's name, icon, quality, robbery count and 3D model: on each cell of
// the escort map (with the owner's name, depths by the cell's index and the
// model) and on the map's detail panel (the cart name alone, no model).
// It keeps a copy of the record it shows.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Records/SCartDataServer.h"

class CPhotoCart;

namespace stage {
class ImageSprite;
class PushButton;
class TextLabel;
}  // namespace stage

class CartDetailInfoCtrl : public stage::CopyableComponent<CartDetailInfoCtrl> {
public:
    // Colour id of the own cart's owner name (CC_CHATCHN_HYPER_QUALITY_2).
    static constexpr std::int32_t kOwnNameColour = 20;
    // How far each later cell's model stands in front of the one before.
    static constexpr std::int32_t kModelStepZ = 30;

    void OnCreated() override { Bind(); }
    // Finds the widgets among the direct children once.
    void Bind();

    void InitData(const SCartDataServer* pData, bool bShowOwnerName, std::int32_t nIndex, bool bShowModel);
    void PlayerAddSpeedEff(bool bShow);
    const SCartDataServer* GetCartData() const { return m_pCartBase ? &*m_pCartBase : nullptr; }
    stage::SceneNode* GetButton_LookObject() const;
    const std::shared_ptr<CPhotoCart>& Model() const { return m_pCartModel; }

    // The texts alone.
    static std::string NameText(const SCartDataServer* pData, bool bShowOwnerName);
    static std::string BeFightText(const SCartDataServer* pData);

private:
    void SetDepths(std::int32_t nIndex);
    void RefreshModel(const SCartDataServer& data, std::int32_t nIndex, bool bShowModel);

    stage::ComponentRef<stage::TextLabel> m_Label_Name;
    stage::ComponentRef<stage::ImageSprite> m_Sprite_Cart;
    stage::ComponentRef<stage::PushButton> m_Button_Look;
    stage::ComponentRef<stage::ImageSprite> m_Sprite_Quality;
    stage::ComponentRef<stage::TextLabel> m_Label_BeFightCount;
    stage::NodeRef m_Sprite_Model;
    stage::NodeRef m_Sprite_Effect;
    std::optional<SCartDataServer> m_pCartBase;
    std::shared_ptr<CPhotoCart> m_pCartModel;
    std::int32_t m_nInitModelZ = 0;
    bool m_bBound = false;
};
