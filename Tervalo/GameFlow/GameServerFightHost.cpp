#include "Tervalo/GameFlow/GameServerFightHost.h"

#include "Fight/Fight.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/ServerFight/FightReplay.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/UIGameMainUI.h"

namespace {

UIGameMainUI* MainUI() {
    stage::SceneNode* root = GameData::GetInstance().GetGameMainUI();
    return root != nullptr ? root->GetComponent<UIGameMainUI>() : nullptr;
}

// A custom skill as the verified fight reads it: its icon skill's rows, its
// school, its target kind and its reach.
class GameFightCustomSkills : public IFightCustomSkills {
public:
    bool IsCustomSkill(std::int64_t nSkillID) const override {
        return GameCustomSkillMgr::GetInstance().IsCustomSkill(nSkillID);
    }
    bool GetCustomSkill(std::int64_t nSkillID, FightCustomSkill& out) const override {
        const CCustomSkill* skill = GameCustomSkillMgr::GetInstance().GetCustomSkill(nSkillID);
        if (skill == nullptr) return false;
        out.nSkillIcon = skill->nSkillIcon;
        out.nChildType = skill->nChildType;
        out.nSkillObjectType = skill->nSkillObjectType;
        out.bIsLongRange = skill->bIsLongRange;
        return true;
    }
};

}  // namespace

bool GameServerFightHost::HasMainRole() { return GamePlayerMgr::GetInstance().GetMaster() != nullptr; }

Fight* GameServerFightHost::RunningFight() { return GameState::GetInstance().RunningFight(); }

void GameServerFightHost::EndFight(bool bWin) { DecidedFightEnd::End(bWin); }

bool GameServerFightHost::StartFightRoutine(stage::Routine routine) {
    UIGameMainUI* ui = MainUI();
    if (ui == nullptr) return false;
    ui->CreateFightCoroutine(std::move(routine));
    return true;
}

void GameServerFightHost::StopFightRoutine() {
    if (UIGameMainUI* ui = MainUI()) ui->StopFightCoroutine();
}

std::shared_ptr<const IFightCustomSkills> GameServerFightHost::CustomSkills() {
    static const auto skills = std::make_shared<const GameFightCustomSkills>();
    return skills;
}
