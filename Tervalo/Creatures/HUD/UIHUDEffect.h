#pragma once
// One floating display over a creature: entries (a number made of sprites, a
// single sprite, a text or a texture), each on a panel of its own, that
// grow, drift and fade along the curves of their configuration, while the
// display follows the creature on screen.
//
// A number on a busy display recycles its entries: with one entry at most
// (m_nShowCount 1), a new number restarts the entry on show, so a stream of
// hits costs no new objects. Single sprites and texts are appended each time
// and stay in the list, switched off, once they have ended.
//
// A display is kept for reuse (Reset, then Renew for its next creature): it
// keeps its number panel and digit widgets switched off, and its next number
// shows on them exactly what a new display's new panel would. Digit widgets a
// shorter number leaves over are switched off and taken again by a longer one.
//
// The entries are kept sorted by the time their movement starts, through the
// runtime's list sort (equal start times compare equal).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Stage/math/Colour.h"
#include "Stage/math/KeyedCurve.h"
#include "Stage/math/Vectors.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/ClipPanel.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/HUD/HUDEnums.h"

class CBiology;
class GameHUDMgr;
class UIHUDConfig;
namespace stage {
class ImageSprite;
}

class UIHUDEffect : public stage::NodeComponent {
public:
    struct Entry {
        HUDType eType = HUDT_NULL;
        // Real time since start-up when the entry was made or restarted.
        float time = 0.0f;
        // Seconds before the movement starts.
        float stay = 0.0f;
        stage::Vector2 offset{0.0f, 0.0f};
        float val = 0.0f;
        stage::ComponentRef<stage::ClipPanel> widgetPanel;
        stage::Vector2 nDisplaySize{1.0f, 1.0f};
        stage::KeyedCurve x_offsetCurve;
        stage::KeyedCurve y_offsetCurve;
        stage::KeyedCurve alphaCurve;
        stage::KeyedCurve scaleCurve;

        float movementStart() const { return time + stay; }
    };

    void OnStart() override;
    void OnLateFrame() override;
    void OnDisabled() override;

    // A number: the sprites in a row from the left, on a new or a recycled
    // entry. Nothing while disabled or without an atlas.
    void AddSprite(std::span<const std::string> names, float stay, const UIHUDConfig& config, bool bEnlarge);
    // One sprite; nothing while disabled, without an atlas or a sprite of the name.
    void AddSprite(const std::string& name, float stay, const UIHUDConfig& config);
    void AddText(const std::string& text, const stage::Colour& colour, float stay, const UIHUDConfig& config);
    // A texture entry, shown by a texture widget on its panel.
    void AddTexture(const std::string& texture, float stay, const UIHUDConfig& config);
    // Ends an entry: its panel's object is switched off.
    void Delete(Entry& entry);
    void DeleteAll();
    // Switches every child object on or off.
    void SetVisible(bool bVisible);

    // Back to a new display's state, the number panel kept switched off for
    // the next number, the other entries' panels destroyed; its object stays.
    void Reset();
    // The kept display given to a creature, as a new one would start: its
    // cameras are looked up and it moves from the frame after this one.
    void Renew(std::uint64_t uTarget, bool bFollow);
    // A number panel with the digit widgets made ahead, switched off, for
    // the display's first number.
    void PrepareNumber(const UIHUDConfig& config, int nSprites);
    // Moves a kept object after its last sibling switched on, where a new one
    // would stand among them; it stays put when none after it is on.
    static void StandLastOfShown(stage::SceneNode& node);

    const std::vector<Entry>& Entries() const { return m_LstEntry; }

    // A display with no entry on show and no creature to follow leaves the
    // late frame, and comes back in the call that gives it work: a new
    // target or follow flag, an entry, a renewal, or its owner seeing a
    // creature table move (GameHUDMgr). One without an owner never rests.
    std::uint64_t TargetID() const { return m_targetID; }
    bool Follows() const { return m_bUsePlayerPos; }
    void SetTarget(std::uint64_t uTarget);
    void SetFollow(bool bFollow);
    void SetOwner(GameHUDMgr& owner);
    void Wake() { SetLateFrameWork(true); }

private:
    // What a waiting display's frame reads sits together at the front: each
    // line of it comes back from memory after every sleep.
    // Renewed after its start: it sits out the frame it was renewed in
    // (m_nRenewFrame) and looks its cameras up again.
    bool m_bRenewed = false;
    bool m_bStarted = false;

    bool m_bUsePlayerPos = true;
    std::uint64_t m_targetID = 0;

public:
    bool m_IsVisible = true;

private:
    // The creature of the target as the creature tables last answered: most
    // displays wait on a target no table holds, and every frame would look
    // it up in each of them. Asked again once the target or a table changed
    // (CreatureWorld::TablesEpoch).
    std::uint64_t m_followedEpoch = 0;
    std::uint64_t m_followedTarget = 0;
    std::weak_ptr<CBiology> m_followedCreature;

public:
    std::vector<Entry> m_LstEntry;
    std::int32_t m_nCounter = 0;
    stage::Vector3 m_fOffsetFromTarget{0.0f, 1.8f, 0.0f};
    stage::ComponentRef<stage::CameraView> m_gameCamera;
    stage::ComponentRef<stage::CameraView> m_uiCamera;
    std::int32_t m_nShowCount = 1;
    bool m_bShow = false;

private:
    // The number entry kept off the list by Reset or PrepareNumber; its
    // panel is taken by the next multi-sprite entry.
    Entry m_spareNumber;
    stage::ComponentRef<GameHUDMgr> m_owner;
    std::int64_t m_nRenewFrame = 0;
    // What the last placement was worked out from: while the creature's
    // point, both cameras' views and the display's own placement stand, it
    // would come to what the display already holds.
    struct Placed {
        const CBiology* creature = nullptr;
        stage::Vector3 point{0.0f, 0.0f, 0.0f};
        const stage::CameraView* game = nullptr;
        const stage::CameraView* ui = nullptr;
        std::uint64_t gameView = 0;
        std::uint64_t uiView = 0;
        bool gameOrthographic = false;
        bool uiOrthographic = false;
        bool visible = false;
        std::uint64_t at = 0;
        bool kept = false;
    };
    Placed m_placed;
    void KeepPlaced(const Placed& from);
    std::shared_ptr<CBiology> FollowedCreature();

    // A new entry of the kind at the end of the list; its index, or -1 for
    // a kind that makes nothing or a display outside a world.
    int Create(HUDType type, const UIHUDConfig& config, int width, int height, bool bEnlarge);
    // The index of the entry a number goes to: a new one or the recycled last.
    int ChooseNumberEntry(const UIHUDConfig& config, bool bEnlarge);
    // A new multi-sprite entry on the kept number panel, as Create makes it.
    bool TakeSpareNumber(Entry& entry, bool bEnlarge, const UIHUDConfig& config);
    void LookUpCameras();
    void SortEntries();
    // Whether an entry has a panel to move.
    bool Animate();
    // Whether there was a creature to follow.
    bool Follow();
};
