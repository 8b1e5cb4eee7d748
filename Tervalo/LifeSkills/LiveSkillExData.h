#pragma once
// The state behind the making screen (stove, furnace, forge, vat): the
// making skill of the open workplace and the page shown, the learnt recipes
// by recipe level with the level on show, the four material slots of one
// making, the running making with its timer, and the make-all list with the
// materials it has spoken for. It finds the recipe a set of materials makes,
// checks materials and levels and sends the one-making request. One object
// for the whole game (GetInstance), never saved; main thread only.
//
// The offer (GetMaterial), the make-all list and the spoken-for map are
// ordered maps: the one-making request lists the offer in slot order and the
// make-all request the recipes in the order they were picked.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "TervaloUtil/Tables/eLiveSkillEx_Type.h"
#include "Utilites/Core/InstanceHolder.h"

class CMainRole;

enum class eLiveSkillOpeType : std::int32_t {
    eLiveSkillOpeType_ShiCai = 1,  // materials and making
    eLiveSkillOpeType_ZaoTai = 2,  // the workplace's tool and its level-up
};

// What differs between the making skills: the tips of the refused start and
// the level check, the item kind of the skill's recipe items (the main role's
// learnt-recipe list of that kind) and the lock text of a bag material that
// needs a higher level. 0 where a skill has none.
struct LiveSkillMakeRows {
    std::int32_t nNoMaterial;     // no slot filled
    std::int32_t nFewMaterials;   // fewer slots filled than needed
    std::int32_t nUnusable;       // every chosen material is unusable
    std::int32_t nLevel;          // the recipe's level is above the role's, {0} = that level
    std::int32_t nRecipeKind;     // item child kind of the recipe items
    std::int32_t nMaterialLock;   // a bag material's lock, {0} = the level it needs
};

class LiveSkillExData : public InstanceHolder<LiveSkillExData> {
public:
    using ItemCounts = stage::OrderedMap<std::int32_t, std::int32_t>;
    static constexpr std::int32_t kSlots = 4;
    static constexpr std::int32_t kMaxAllMakeRecipes = 10;

    // The rows of a making skill (1 to 5); all 0 for any other value.
    static const LiveSkillMakeRows& RowsOf(std::int32_t eType);

    // ---- plain properties
    eLiveSkillOpeType CurSkillOpeType() const { return m_eCurSkillOpeType; }
    void CurSkillOpeType(eLiveSkillOpeType v) { m_eCurSkillOpeType = v; }
    eLiveSkillEx_Type CurLiveSkillType() const { return m_eCurLiveSkillType; }
    void CurLiveSkillType(eLiveSkillEx_Type v) { m_eCurLiveSkillType = v; }
    bool IsAllMake() const { return m_bAllMake; }
    void IsAllMake(bool v) { m_bAllMake = v; }
    std::int32_t CurShowLevel() const { return m_nCurShowLevel; }
    void CurShowLevel(std::int32_t v) { m_nCurShowLevel = v; }
    std::int32_t CurSelItemID() const { return m_nCurSelItemID; }
    void CurSelItemID(std::int32_t v) { m_nCurSelItemID = v; }
    std::int32_t CurCount() const { return m_nCurCount; }
    void CurCount(std::int32_t v) { m_nCurCount = v; }

    // ---- learnt recipes by level
    // Rebuilds the map from the main role's learnt list of the skill's
    // recipe kind; the show level ends as the higher of the skill level
    // (at least 1) and the highest learnt recipe level.
    void UpdateDanFangList();
    // The learnt recipes of a level; none below 1 or for a level without any.
    const std::vector<std::int32_t>* GetDanFangList(std::int32_t nLevel) const;
    std::int32_t GetNextLevelSkill() const;
    std::int32_t GetPreLevelSkill() const;
    bool IsHaveNextLevelSkill() const;
    bool IsHavePreLevelSkill() const;
    // The highest level holding learnt recipes, for carving, pills and
    // cooking (0 without any and for the other skills); also the show level.
    std::int32_t UpdateCurShowLevel();

    // ---- the four slots
    // An index of 4 or more shows row 805 and changes nothing.
    bool AddMaterial(std::int32_t nID, std::int32_t nIndex);
    void RemoveMaterial(std::int32_t nIndex);
    std::int32_t GetSlot(std::int32_t nIndex) const;
    // The filled slots as item -> number of slots holding it, in slot order.
    ItemCounts GetMaterial() const;
    std::int32_t GetSelMaterialCount() const;
    std::int32_t GetSelItemCount(std::int32_t nItemID) const;
    bool IsCanAddItem() const;

    // ---- one making
    // The start button: checks bag room and materials and starts the timer
    // with the recipe the slots make (or the skill's failure product).
    bool StartLianDan();
    // The recipe the filled slots make; 0 for none.
    std::int32_t GetCurRecipeID(bool& bIsCaiPu) const;
    // Adds a frame's seconds to a running making; when the making time is
    // reached the making is sent and ended. A making that sent nothing and
    // left the start button hidden shows it again (the slots stay).
    void UpdateLianDan(float fDTime);
    // Sends the running making when it holds a recipe and a count; true when
    // the start button's return is settled (the request left, or the
    // materials ran short and the button was shown again). A making the
    // request lock drops is not settled and keeps the furnace's materials.
    bool StartReqLianDan();
    bool ReqLianDan(std::int32_t nLiveSkillExID, std::int32_t nCount);
    bool IsHaveNeedMaterial(const ItemCounts* dicMaterial, bool bShowTips) const;
    void ClearLianDan();
    void ClearData(bool bReset);
    bool IsStartLianDan() const { return m_bStartLianDan; }
    std::int32_t LiveSkillExID() const { return m_nLiveSkillExID; }
    std::int32_t LianDanCount() const { return m_nCount; }
    float LianDanTime() const { return m_fLianDanTime; }

    // ---- make-all
    void ClearAllMakeData();
    const ItemCounts& GetAllMake() const { return m_dicAllMake; }
    const ItemCounts& GetAllMakeMaterialCount() const { return m_dicAllMakeMaterialCount; }
    std::int32_t GetAllMakeMaterialCount(std::int32_t nItemID) const;
    std::int32_t GetAllMakeByID(std::int32_t nMakeID) const;
    // Without bAdd: the recipe is listed. With bAdd: one more making fits
    // under the cap and the owned materials beyond the spoken-for ones
    // allow it (else, with bShowTips, row 289).
    bool IsHaveAllMakeCount(std::int32_t nMakeID, bool bAdd, bool bShowTips) const;
    void AddAllMake(std::int32_t nMakeID, std::int32_t nCount);
    void DecAllMake(std::int32_t nMakeID, std::int32_t nCount);

private:
    std::int32_t SkillKindLevel(CMainRole& role) const;

    eLiveSkillOpeType m_eCurSkillOpeType = eLiveSkillOpeType::eLiveSkillOpeType_ShiCai;
    bool m_bAllMake = false;
    std::int32_t m_nCurShowLevel = 1;
    eLiveSkillEx_Type m_eCurLiveSkillType = eLiveSkillEx_Type::eType_DanYao;
    stage::OrderedMap<std::int32_t, std::vector<std::int32_t>> m_dicLiveSkillEx;
    std::array<std::int32_t, kSlots> m_lstMaterial{};
    std::int32_t m_nCurSelItemID = 0;
    std::int32_t m_nCurCount = 0;
    ItemCounts m_dicAllMake;
    ItemCounts m_dicAllMakeMaterialCount;
    bool m_bStartLianDan = false;
    std::int32_t m_nLiveSkillExID = 0;
    std::int32_t m_nCount = 0;
    float m_fLianDanTime = 0.0f;
};
