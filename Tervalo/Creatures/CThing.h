#pragma once
// The base of everything that stands in a world scene: its uid (the key of
// every creature manager and of the world's creature lookup), its kind and
// sub-kind, the frame times of its last update and the killing-hit mark.

#include <cstdint>

#include "Tervalo/Creatures/tEntity_Class.h"

class CThing {
public:
    explicit CThing(std::uint64_t uId) : m_uId(uId) {}
    virtual ~CThing() = default;
    CThing(const CThing&) = delete;
    CThing& operator=(const CThing&) = delete;

    virtual void Destroy() {}
    virtual std::int32_t GetDBid() { return -1; }

    std::uint64_t GetUid() const { return m_uId; }
    tEntity_Class GetClassId() const { return m_classId; }
    tEntity_Class GetChildId() const { return m_childId; }
    void SetUpdateTime(float fTime, float fDeltaTime) {
        m_fUpdateTime = fTime;
        m_fDeltaTime = fDeltaTime;
    }
    // Marks the killing hit at the current real time.
    void SetHitToDie();
    bool IsSetHitToDie() const { return bHitToDie; }
    float GetSetHitToDieTime() const { return m_fHitToDieTime; }

    // ---- kind tests (by kind unless said otherwise) ----
    bool IsPlayer() const { return m_classId == tEntity_Class_Player; }
    bool IsBaseMonster() const { return m_classId == tEntity_Class_Monster; }
    bool IsPet() const { return m_classId == tEntity_Class_Pet; }
    bool IsSceneItem() const { return m_classId == tEntity_Class_SceneItem; }
    bool IsSoul() const { return m_classId == tEntity_Class_Soul; }
    bool IsChunnel() const { return m_classId == tEntity_Class_Mast; }
    bool IsDropItem() const { return m_classId == tEntity_Class_Item; }
    bool IsNpc() const { return m_classId == tEntity_Class_Npc; }
    bool IsTrap() const { return m_classId == tEntity_Class_Trap; }
    bool IsCollection() const { return m_classId == tEntity_Class_Collect; }
    bool IsBreakItem() const { return m_classId == tEntity_Class_BreakItem; }
    bool IsBlockItem() const { return m_classId == tEntity_Class_BlockItem; }
    bool IsCompetionPerson() const { return m_classId == tEntity_Class_CompetionPerson; }
    bool IsSlavePerson() const { return m_classId == tEntity_Class_SlavePerson; }
    bool IsFamilyGuard() const { return m_classId == tEntity_Class_FamilyGuard; }
    bool IsHeroPhoto() const { return m_classId == tEntity_Class_HeroPhoto; }
    bool IsHunt() const { return m_classId == tEntity_Class_Hunt; }
    // By sub-kind: a boss is a base monster but not a monster.
    bool IsMonster() const { return m_childId == tEntity_Class_Monster; }
    bool IsBoss() const { return m_childId == tEntity_Class_Boss; }
    bool IsUnique() const { return m_childId == tEntity_Class_Unique; }
    bool IsBox() const { return m_childId == tEntity_Class_Box; }
    bool IsTruck() const { return m_childId == tEntity_Class_Truck; }
    bool IsPlayerRobot() const {
        return m_classId == tEntity_Class_Player && m_childId == tEntity_Class_PlayerRobot;
    }

    float m_fUpdateTime = 0.0f;
    float m_fDeltaTime = 0.0f;
    bool bHitToDie = false;
    float m_fHitToDieTime = 0.0f;
    std::uint64_t m_uId = 0;
    tEntity_Class m_classId = tEntity_Class_None;
    tEntity_Class m_childId = tEntity_Class_None;
    bool m_bIsBrokenObject = false;
    bool InBattle = false;
};
