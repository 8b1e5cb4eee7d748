#pragma once
// The big minimap, screen 25: the scene's map picture with one marker per
// map point, the border of a generated map and the fog mask, over a square
// of 2048 by 2048 map units centred on the picture. In its small form it
// sits in a corner of the exploration HUD and follows the player; the
// expand button opens the large centred form. BigMapData is the small state
// holder of the selected world map and difficulty.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/PlayerData/CMapPointElement.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/BigMinimapUI.h"

namespace stage {
class ClipPanel;
class ScrollArea;
class SpriteAtlas;
class Texture;
}  // namespace stage

class BigMapData {
public:
    enum eTestFieldType_HardType : std::int32_t {
        eHardType_None = 0,
        eHardType_PuTong = 1,
        eHardType_JingYing = 2,
        eHardType_KunNan = 3,
        eHardType_EMeng = 4,
        eHardType_DiYu = 5,
        eHardType_Max = 6,
    };

    static BigMapData& GetInstance();

    eTestFieldType_HardType CurShowType() const { return m_eCurShowType; }
    void CurShowType(eTestFieldType_HardType t) { m_eCurShowType = t; }
    std::int32_t CurSelMapID() const { return m_nCurSelMapID; }
    void CurSelMapID(std::int32_t n) { m_nCurSelMapID = n; }
    std::int32_t CurSelWorldMapID() const { return m_nCurSelWorldMapID; }
    void CurSelWorldMapID(std::int32_t n) { m_nCurSelWorldMapID = n; }

    // The highest difficulty whose first shown map has a record, and the
    // last recorded map of it.
    void UpdateBigMapInfo();
    eTestFieldType_HardType GetMaxHardType() const;
    void SetBigMapVisable(bool /*bUpdate*/) {}

private:
    eTestFieldType_HardType m_eCurShowType = eHardType_PuTong;
    std::int32_t m_nCurSelMapID = 0;
    std::int32_t m_nCurSelWorldMapID = -1;
};

// One border segment in map units.
struct SBianLine {
    stage::Vector3 vecStartPos{0.0f, 0.0f, 0.0f};
    stage::Vector3 vecEndPos{0.0f, 0.0f, 0.0f};
    stage::Vector4 m_Rot{0.0f, 0.0f, 0.0f, 0.0f};
};

class BigMinimapLogic : public Logic, public LogicInstance<BigMinimapLogic, eUI_BigMinimap> {
public:
    static constexpr float kMapUnits = 2048.0f;
    static constexpr float kLargeScale = 0.5f;
    static constexpr float kScreenWidth = 1280.0f;
    static constexpr float kScreenHeight = 720.0f;
    static constexpr float kLargeMargin = 20.0f;
    static constexpr float kSmallOffset = 10.0f;
    static constexpr float kCloseShift = 28.0f;
    static constexpr float kBorderStep = 3.0f;
    static constexpr const char* kErrPointType = "错误的MapPoint类型!";

    BigMinimapLogic() : Logic(eUI_BigMinimap) {}

    void InitLogic(const std::string& strRootName) override;
    void InitData();
    void SetVisible(bool b) override;

    BigMinimapUI* GetUI() const { return m_BigMinimapUI.Get(); }

    // The sprite of a point type's marker; empty (and the error logged) for
    // a type without one. nItemID is the point's item or NPC id.
    static std::string MarkerSprite(std::int32_t eType, std::uint16_t nItemID);
    // A scene position (x, z) in map units; false without scene bounds.
    static bool UpdatePos(float x, float z, float& mx, float& my);

    void InitWeightInfo();
    // The points shown afresh: the first-show mark set and the weights
    // rebuilt, on the registered minimap; nothing without one.
    static void ShowAfresh();
    void InitBigMiniMapWeightInfo();
    void SetMinimapScale(bool bBig);
    void AdJustMapInfoScale(bool bBig);
    void AdJustMainRolePos();
    void RefeashBigMinimapPic();
    void ChangeBigMiniMap();
    void ClearBigMiniMap();
    void UpdateMainRoleGameObject(std::uint64_t uId, float x, float y, float z);
    void ProcessMapPoint(std::int64_t nID);
    void BuildBorder();
    void ChangeMask(const std::shared_ptr<stage::Texture>& texture);
    // The fog's mask goes to the screen, when it is made.
    static void FillFogRows();
    bool IsShowBigMap() const;
    bool IsCloseTHouseSound() const { return m_bIsCloseSound; }
    void CheckTHouseSound();

    // State read by the callers and tests.
    void FristShowMap(bool b) { m_bFristShowMap = b; }
    bool FristShowMap() const { return m_bFristShowMap; }
    bool NeedReBuildBorder = true;
    stage::Vector3 vecPos{0.0f, 0.0f, 0.0f};
    const std::map<std::int64_t, CMapPointElement>& Elements() const { return m_mapElement; }
    stage::SceneNode* Marker(std::int64_t nID) const;
    std::size_t BorderLineCount() const { return m_dicbianInfo.size(); }
    const std::shared_ptr<stage::SpriteAtlas>& CurAtlas() const { return m_pCurBigMiniMap; }

private:
    void AddElement(CMapPointElement element);
    std::vector<SBianLine> BorderSegments();
    bool RoleMarkStands(std::uint64_t uId, float x, float z) const;

    // What the role marker's last pass read, kept when a second pass with
    // the same reads would change nothing: the role's place, the scene's
    // bounds, the local values of the marker, the picture and the scroll
    // area (their own change counts: the pass reads and writes only local
    // values) and the clipping panel's region and offset. The nodes are read
    // only while the tree stands (none came, went or moved since), so they
    // are still alive.
    struct RoleMarkKept {
        std::uint64_t uid = 0;
        float x = 0.0f;
        float z = 0.0f;
        stage::Vector3 sceneSize{0.0f, 0.0f, 0.0f};
        stage::Vector3 sceneMin{0.0f, 0.0f, 0.0f};
        std::uint64_t tree = 0;
        stage::SceneNode* marker = nullptr;
        std::uint64_t markerChanges = 0;
        // Null when the pass left the offset alone (the large form).
        stage::SceneNode* scroll = nullptr;
        std::uint64_t scrollChanges = 0;
        stage::SceneNode* picture = nullptr;
        std::uint64_t pictureChanges = 0;
        stage::ClipPanel* panel = nullptr;
        stage::Vector4 clip{0.0f, 0.0f, 0.0f, 0.0f};
        stage::Vector2 offset{0.0f, 0.0f};
        bool valid = false;
    };
    RoleMarkKept m_roleMark;
    // The role the last re-centring followed through to the end (0 when it
    // stopped early or updated scroll bars, whose content it does not keep),
    // and the scroll area and picture it read.
    std::uint64_t m_adjustedFor = 0;
    stage::ScrollArea* m_adjustedScroll = nullptr;
    stage::SceneNode* m_adjustedPicture = nullptr;

    stage::ComponentRef<BigMinimapUI> m_BigMinimapUI;
    bool m_bFristShowMap = true;
    std::map<std::int64_t, stage::NodeRef> m_mapMapPointWeight;
    std::map<std::int64_t, CMapPointElement> m_mapElement;
    std::map<std::int32_t, stage::NodeRef> m_dicbianInfo;
    std::shared_ptr<stage::SpriteAtlas> m_pCurBigMiniMap;
    stage::Vector2 m_vecRect{1.0f, 1.0f};
    bool m_bCanAdjuMainRolePos = false;
    bool m_bIsCloseSound = false;
};
