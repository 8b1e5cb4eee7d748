#pragma once
// What the quests ask of other parts of the game: the main hero
// and the roster (levels, skills, sect, the genius share of sect points,
// quest experience, a hero reward), the NPC manager (quest talks, the
// markers, the map-point NPCs, NPC positions), the guide, the shown state of
// the NPC and battle screens, the fight speed and the quest timers of the
// main screen and the task pool screen. The base answers as a game without
// heroes, NPC manager, guide or screens; the game installs its own
// (QuestHostSlot::Set), tests a recording double.

#include <cstdint>
#include <string>

#include "Stage/math/Vectors.h"
#include "Stage/runtime/OrderedMap.h"
#include "Utilites/Core/HostSlot.h"

class CQuestInfo;
class CQuestPair;

class QuestHost {
public:
    virtual ~QuestHost() = default;

    // ---- the main hero and the roster (GameHeroMgr, CHero)
    virtual bool HasMainHero() { return false; }
    virtual std::int32_t MainHeroLevel() { return 0; }
    virtual std::int32_t MainHeroSects() { return 0; }
    virtual std::int32_t MainHeroSectOffer() { return 0; }
    virtual std::int32_t MainHeroSkillLevel(std::int32_t /*nSkillID*/) { return 0; }
    // CHero.GetGeniusPointsPer of the main hero.
    virtual float MainHeroGeniusPointsPer() { return 0.0f; }
    // GameHeroMgr.AddExp_Quest: quest experience for the formation's heroes.
    virtual void AddExp_Quest(std::int32_t /*nExp*/) {}
    // GameHeroMgr.AddHero(id, 0, eHS_Normal), then the new hero's skill
    // lists and attributes.
    virtual void AddHero(std::int32_t /*nHeroID*/) {}

    // ---- the NPC manager (GameNpcMgr)
    virtual void ShowTalk(std::int32_t /*nTalkID*/, const CQuestPair& /*row*/) {}
    // m_bUpdateNpcQuest = true: the NPCs' markers are looked at again.
    virtual void UpdateNpcQuest() {}
    virtual void UpdateMapPointNpcShow(const stage::OrderedMap<std::int32_t, bool>& /*shown*/) {}
    virtual stage::Vector3 GetNpcPos(std::int32_t /*nNpcID*/) { return stage::Vector3{0.0f}; }

    // ---- the guide (GuideData)
    virtual void CheckGuide(std::int32_t /*nGuideType*/) {}
    virtual void NeedCheck() {}
    virtual bool IsGuiding() { return false; }

    // ---- screens
    // The NPC dialogue screen or the NPC ask screen is shown.
    virtual bool IsNpcScreenShown() { return false; }
    virtual bool IsBattleScreenShown() { return false; }
    // LogicCommon.CheckTimeScale.
    virtual void CheckTimeScale(bool /*bValue*/) {}
    // GameMainLogic.UpDateQuestTime and TaskPoolLogic.UpDateQuestTime.
    virtual void UpDateQuestTime(const CQuestInfo& /*quest*/, const std::string& /*strNeedTime*/) {}
    // GameMainLogic.RefreshQuest.
    virtual void RefreshQuest(bool /*bValue*/) {}
};

using QuestHostSlot = HostSlot<QuestHost>;
