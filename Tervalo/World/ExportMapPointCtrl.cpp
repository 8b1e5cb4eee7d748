/*
 * Fills one map entry from its exploration row, the world map row and the player's own record of
 * the map. InitData derives two facts, unlocked and passed, and the background, name colour, lock
 * and passed mark follow from them and from the map's kind. Both Init methods call Bind first, so
 * an entry can be filled before its node was ever active.
 */
#include "Tervalo/World/ExportMapPointCtrl.h"

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapExporeCfgTable.h"

namespace {

using uicommoncell::Child;
using uicommoncell::WidgetOf;

constexpr stage::Colour kGray{0.5f, 0.5f, 0.5f, 1.0f};

void Show(stage::NodeComponent* widget, bool bShow) {
    if (widget != nullptr && widget->Node() != nullptr) widget->Node()->SetActive(bShow);
}

}  // namespace

// Without a node the flag stays false and a later call tries again. Once it is set the children
// are not searched again, so one that was missing stays null and the code below tests for that.
void ExportMapPointCtrl::Bind() {
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    stage::SceneNode& node = *Node();
    m_Label_Name = WidgetOf<stage::TextLabel>(Child(node, "Label_Name"));
    m_Sprite_CityBg = WidgetOf<stage::ImageSprite>(Child(node, "Sprite_CityBg"));
    m_Button_City = WidgetOf<stage::PushButton>(Child(node, "Button_City"));
    m_Sprite_CityLock = WidgetOf<stage::ImageSprite>(Child(node, "Sprite_CityLock"));
    m_Label_Pass = WidgetOf<stage::TextLabel>(Child(node, "Label_Pass"));
}

stage::SceneNode* ExportMapPointCtrl::GetButton_Citybject() {
    Bind();
    return m_Button_City != nullptr ? m_Button_City->Node() : nullptr;
}

void ExportMapPointCtrl::InitData(const CWorldMapExporeCfgPair* row) {
    namespace w = worldmapscreens;
    Bind();
    // Neither Init method activates the node, so an entry hidden here stays hidden until its owner
    // shows it again.
    if (row == nullptr) {
        m_nExpMapID = 0;
        Node()->SetActive(false);
        return;
    }
    // Stored before the map row is looked up: an entry hidden for want of that row still reports
    // its id.
    m_nExpMapID = row->m_nMapID;
    const auto map = w::WorldMapRow(row->m_nMapID);
    if (!map) {
        Node()->SetActive(false);
        return;
    }
    const bool bSeason = map->IsSeasonMap();
    const bool bPeach = map->IsPeachMap();
    const CMapInfo* own = w::MapRecord(row->m_nMapID);
    bool bUnLock = false;
    bool bPass = false;
    // Without a record the map counts as locked and not passed.
    if (own != nullptr) {
        bUnLock = own->UnLock();
        // A season row with an area id is passed when that area is: area 7 asks IsPassed(7). Other
        // rows use the first full exploration in the map's own record.
        bPass = bSeason && row->m_nMapAreaID > 0 ? w::IsPassed(row->m_nMapAreaID) : own->bDoneFirstFullExplore();
    }

    if (m_Sprite_CityBg != nullptr) {
        // A locked season map loses its background, while other locked maps keep theirs, tinted
        // black.
        if (bSeason) {
            Show(m_Sprite_CityBg, bUnLock);
        } else {
            m_Sprite_CityBg->SetSpriteName(bPass && !bPeach ? "MiJingEnable" : "MiJingNormal");
            m_Sprite_CityBg->SetColour(bUnLock ? stage::Colour::White() : stage::Colour::Black());
        }
    }
    if (m_Label_Name != nullptr) {
        m_Label_Name->SetText(bSeason ? row->m_strName : map->strMapName());
        const CColor_Configure& colours = CColor_Configure::Instance();
        // Black stays for a passed peach map and for an unpassed map that is neither season nor a
        // locked peach map. Season names take the season colour whether passed or not.
        stage::Colour colour = stage::Colour::Black();
        if (bPass) {
            if (!bPeach) colour = colours.getColorex(bSeason ? CC_TEXT_SEASONGPASS : CC_TEXT_MIJINGPASS);
        } else if (bSeason) {
            colour = colours.getColorex(CC_TEXT_SEASONGPASS);
        } else if (bPeach && !bUnLock) {
            colour = kGray;
        }
        m_Label_Name->SetColour(colour);
    }
    // A previous map id below 1 means no precondition. An unlocked map whose previous map 5 is not
    // passed still shows the lock.
    const bool bPreDone = row->m_nPreMapID < 1 || w::IsPassed(row->m_nPreMapID);
    Show(m_Sprite_CityLock, !(bUnLock && bPreDone));
    Show(m_Label_Pass, bPass && !bPeach);
}

// Needs no row or record: the placeholder looks locked whatever the player has done.
void ExportMapPointCtrl::InitDataEx() {
    Bind();
    m_nExpMapID = -1;
    if (m_Sprite_CityBg != nullptr) m_Sprite_CityBg->SetColour(stage::Colour::Black());
    if (m_Label_Name != nullptr) {
        m_Label_Name->SetText(worldmapscreens::Text(eEnumType_FullExpMapInfo));
        m_Label_Name->SetColour(kGray);
    }
    Show(m_Sprite_CityLock, true);
    Show(m_Label_Pass, false);
}
