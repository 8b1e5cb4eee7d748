#pragma once
// The non-player characters of towns and exploration maps: people to talk
// to, quest givers and the transport points that lead on, home, or into and
// out of hidden maps. An NPC is built from its row of the NPC table, has no
// hit points and never fights. Each frame it keeps its quest mark over its
// head, opens its dialog once per approach of the main role, or, as a
// transport point, shows its prompt once per stay of the main role within
// 2 units. It asks the NPC manager, the quest manager and the shared world
// requests directly.

#include <cstdint>
#include <memory>
#include <string>

#include "Tervalo/Creatures/CBiology.h"

class CNpcPair;

// The quest mark kinds of GameQuestMgr.GetQuestOpeType.
enum eNPCTipsType : std::int32_t {
    eNpcTips_None = 0,
    eNpcTips_QuestNotDone = 1,
    eNpcTips_HaveQuest = 2,
    eNpcTips_QuestDone = 3,
    eNpcTips_SectsQuestNotDone = 4,
    eNpcTips_SectsHaveQuest = 5,
    eNpcTips_SectsQuestDone = 6,
    eNpcTips_SlideQuestNotDone = 7,
    eNpcTips_SlideHaveQuest = 8,
    eNpcTips_SlideQuestDone = 9,
};

class CNpc : public CBiology {
public:
    // Within this distance of a transport point the main role is shown its prompt.
    static constexpr float kTransportRadius = 2.0f;
    // Towers and solo arenas stand on a floor at this height.
    static constexpr float kTowerFloor = 12.0f;
    static constexpr std::int32_t kAreaLayer = 9;
    static constexpr std::int32_t kModelLayer = 15;
    static constexpr std::int32_t kMarkLayer = 31;
    // The hidden-map kind of the special events (eSpeEventType_HideMap).
    static constexpr std::int32_t kSpeEventHideMap = 2;

    // bNpcQuYu: an area NPC, whose model goes on layer 9.
    CNpc(std::uint64_t uId, bool bNpcQuYu);

    // ---- plain accessors
    std::int32_t NpcID() const { return m_nNpcID; }
    void NpcID(std::int32_t v) { m_nNpcID = v; }
    std::int32_t PointIndex() const { return m_nPointIndex; }
    void PointIndex(std::int32_t v) { m_nPointIndex = v; }
    bool IsTransport() const { return m_bIsTransport; }
    void IsTransport(bool v) { m_bIsTransport = v; }
    std::int32_t HideMapEnterID() const { return m_nHideMapEnterID; }
    void HideMapEnterID(std::int32_t v) { m_nHideMapEnterID = v; }
    bool IsOldMapPoint() const { return m_bOldMapPoint; }
    void IsOldMapPoint(bool v) { m_bOldMapPoint = v; }
    bool NeedShowNpcName() const { return m_bNeedShowNpcName; }
    void NeedShowNpcName(bool v) { m_bNeedShowNpcName = v; }
    const std::shared_ptr<const CNpcPair>& GetNpcPair() const { return m_pNpc; }
    eNPCTipsType GetTaskState() const { return m_taskstate; }
    bool IsAreaNpc() const { return m_bNpcQuYu; }
    bool IsFirstEnter() const { return m_bFirstEnter; }
    bool HasShownMessage() const { return m_bMessage; }

    // ---- other operations
    // The name, and the plate's name in the NPC's colour.
    void SetName(const std::string& strName);
    // A row that shows its name, or an entrance to a hidden map.
    bool IsShowName() const;
    // The character controller's bounds, else the capsule's, else (with a box
    // collider) the creature's; empty without those or without a model.
    stage::Bounds GetNpcBounds();
    void CheckTransport();
    void CheckNpc();
    // Asks the quest manager for the mark kind and shows its mark.
    void UpdateTaskState();
    // On entering a scene: a transport point with the main role already in
    // its radius waits until the role has left it once.
    void UpdateFirstEnter();
    void CreateSelEff();
    void ClearSelEff();
    void ShowCurMapInfo();

    // ---- overrides, in slot order
    bool IsNative() override { return false; }
    bool InitConfigureAndChangeModel() override;
    void _InitNameModule() override;
    bool IsDied() override { return false; }
    void SetMaxHp(std::int32_t /*nHp*/) override {}
    std::int32_t GetHp() override { return 0; }
    void SetHp(std::int32_t nHp) override;
    std::int32_t GetMaxHp() override { return 0; }
    std::int32_t GetMp() override { return 3; }
    std::int32_t GetMaxMp() override { return 3; }
    void SetName() override;
    void OnEntityLoaded(Entity* entity, const std::shared_ptr<void>& userObject) override;
    float GetHeadNameHeight() override { return fInteractiveHeight; }
    void SetHide(bool bNeedHide, bool bNative) override;
    std::shared_ptr<DynamicEntity> GetPhotoObject(std::int32_t nStage, bool& bIsNew) override;
    void ShowPhotoObject(std::int32_t nStage) override;
    void DestoryPhotoObject(std::int32_t nStage) override;
    float GetPhotoOffset(std::int32_t /*nStage*/) override { return 0.0f; }
    float GetPhotoScale(std::int32_t /*nStage*/) override { return 0.0f; }
    void ShowName(bool bShow) override;
    void CheckDialogItemShow() override;
    void Update(float fTime, float fDeltaTime) override;
    std::int32_t GetTextColor() override;
    std::string GetTextColorString() override;
    void OnSeeDamage(float /*fTime*/, bool /*bCheckTime*/, bool /*bDirectFast*/) override {}
    void OnMsgEnterMySight() override;
    void OnMsgExitMySight(bool bDie) override;

    // The quest mark's load: its particles twice their start size.
    void OnEffloadObjectLoaded(Entity* entity);

    // ---- fields
    bool m_copyEntActionSync = false;
    eNPCTipsType m_taskstate = eNpcTips_None;
    std::shared_ptr<const CNpcPair> m_pNpc;
    std::int32_t m_nNpcID = 0;
    bool m_bIsTransport = false;
    bool m_bMessage = false;
    std::int32_t m_nPointIndex = -1;
    bool m_bOldMapPoint = false;
    bool m_bNeedShowNpcName = false;
    bool m_bNpcQuYu = false;
    std::int32_t m_nHideMapEnterID = 0;
    bool m_bFirstEnter = false;

private:
    // What the row's kind text says, read once a row: the text is looked up
    // among the table's kind names, which the frame need not repeat. The
    // row is held, so a row made anew after a table reload is never taken
    // for the one the answers were read from.
    struct RowKind {
        std::shared_ptr<const CNpcPair> row;
        bool bTowerFloor = false;  // a tower or solo-arena NPC stands on the floor
        bool bSoloArena = false;
    };
    const RowKind& KindOfRow();

    RowKind m_rowKind;

    // The main role within the transport radius, in a game state with
    // transport points; false without a main role.
    bool RoleInTransportRange(bool& bInState);
    // The prompt of a main role that just came within range.
    void ShowTransportPrompt();
    void PromptHiddenMapEntry(std::int32_t nCurMap);
    bool PromptHiddenMapExit(std::int32_t nCurMap);
    void PromptOnward(std::int32_t nCurMap);
};
