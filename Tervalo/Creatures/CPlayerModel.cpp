// The players' model set-up, plate, hiding, path following and skills.

#include <string>

#include "Fight/CCharAttr.h"
#include "Fight/CFightingLV2.h"
#include "Fight/CFormularData.h"
#include "Fight/CPhalanx.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/BiologyHUDLogic.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/CreatureModel.h"
#include "Tervalo/Creatures/CreatureUserString.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/Creatures/PlayerPathMove.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CSkillInfoTable.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Hit points of a player whose fight values are made at its set-up.
constexpr std::int32_t kStartHp = 10000;
// The light over the random model of the alternate content mode.
constexpr float kComCoreLightRange = 16.0f;
constexpr float kComCoreLightIntensity = 3.0f;
constexpr float kComCoreLightLift = 6.0f;
// Scene map types on which players never hide.
bool KeepsPlayersShown(std::uint32_t uType) { return uType == 1 || uType == 3 || uType == 4; }

bool RandomModelMode() { return !LogicCommon::NotExploreMap && CommonDefine::ComCore(); }

}  // namespace

const GamePointMgr::PickResult* CPlayer::CurrentPick() {
    return GamePointMgr::GetInstance().GetRayCheckResult();
}

std::uint32_t CPlayer::CurrentMapType() {
    const SceneManager& scenes = SceneManager::GetInstance();
    const std::shared_ptr<SceneData> row = scenes.GetMapData(scenes.GetCurSceneID());
    // Type 0 is not among the types of KeepsPlayersShown, so a scene without a row lets players
    // hide.
    return row ? row->uType : 0;
}

// ---- model set-up

std::int32_t CPlayer::ChooseModelResID() {
    const CommonXML& xml = CommonXML::Instance();
    std::int32_t resId = xml.m_nResID_Role;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (role && role->Sex() == 1) {
        resId = xml.m_nResID_Role_Female;
    } else if (GetUid() == kRedFlagUid) {
        resId = xml.m_nResID_RedFlag;
    } else if (GetUid() == kBlueFlagUid) {
        resId = xml.m_nResID_BuleFlag;
    } else if (GetUid() == kAvatarUid) {
        resId = xml.m_nResID_Avater;
    }
    // Only the first player set up in this mode takes a random monster's model.
    if (!bChangedResIDForComCore && RandomModelMode()) {
        const std::shared_ptr<CMonsterTable>& table = CMonsterTable::Instance();
        if (const auto row = table ? table->RandomGetMonsterPair() : nullptr) {
            resId = row->m_nResID;
            iRoleResIDForComCore = resId;
            // Set only once a row was found: without a table or a row the next player set up in
            // this mode tries again.
            bChangedResIDForComCore = true;
        }
    }
    return resId;
}

bool CPlayer::InitConfigureAndChangeModel() {
    const std::int32_t resId = ChooseModelResID();
    // A repeated set-up keeps the model it has and only activates it; resId counts only when a
    // model is created.
    if (m_ent) {
        m_ent->SetActive(true);
    } else {
        m_ent = CreateCreatureModel(*this, IsMainRole() ? eComponentEntity : eBoneEntity,
                                    static_cast<std::uint32_t>(resId));
        ShowFootShadow(true);
    }
    if (m_ent) m_ent->SetUserString(CreatureUserString::LogicModelID, stage::IntegerToString(GetUid()));
    _InitNameModule();
    // Each part is made only where it is missing, so fight values given to the player before this
    // set-up are kept.
    if (!m_formulardata) m_formulardata = std::make_shared<CFormularData>();
    if (!m_formulardata->m_lv2) {
        m_formulardata->m_lv2 = CFightingLV2::MakeEmpty();
        // The base value has to be in the record before UpdateFinal runs on it.
        m_formulardata->m_lv2->Record(eFightingLV2_HP).nbase = kStartHp;
        m_formulardata->m_lv2->Record(eFightingLV2_HP).UpdateFinal();
    }
    if (!m_formulardata->m_charattr) {
        m_formulardata->m_charattr = std::make_shared<CCharAttr>();
        m_formulardata->m_charattr->SetCharAttr(eCharAttr_OnlyID, static_cast<std::int64_t>(GetUid()));
        // Written straight to the attributes: SetHp would first cap the value at the maximum and
        // then call UpdateHp.
        m_formulardata->m_charattr->SetCharAttr(eCharAttr_HP, kStartHp);
    }
    // The command has to be given before ProcessStateDirectly, which handles it at once instead of
    // leaving the player without a state until later. shared_from_this needs a shared_ptr that
    // already owns the player, so this set-up cannot run from a constructor.
    PushCommand(StateID_Stand);
    const std::shared_ptr<CBiology> self = shared_from_this();
    ObjectState::ProcessStateDirectly(self);
    GamePlayerMgr::GetInstance().SetPlayerMeshRender(std::static_pointer_cast<CPlayer>(self), true);
    return true;
}

void CPlayer::_InitNameModule() {
    // A boss leaves before SetName, so neither its name nor a plate is set here.
    if (m_childId == tEntity_Class_Boss) return;
    SetName();
    // A plate from an earlier set-up is used again.
    if (!m_NameModule) m_NameModule = BiologyHUDLogic::CreateBiologyHUD();
    if (!m_NameModule) {
        DebugCustom::LogError("_InitNameModule Error!!!");
        ShowHeadTopInfo(false);
        return;
    }
    m_NameModule->SetMainPlayerStatePicBg(IsMainRole(), m_childId == tEntity_Class_Monster);
    m_NameModule->ShowState(false);
    ShowHeadTopInfo(false);
}

void CPlayer::OnEntityLoaded(Entity* entity, const std::shared_ptr<void>& userObject) {
    CBiology::OnEntityLoaded(entity, userObject);
    stage::SceneNode* obj = m_ent ? m_ent->GetObject() : nullptr;
    if (obj && bChangedResIDForComCore && RandomModelMode()) {
        stage::SceneNode* light = stage::World::GetInstance().CreateNode("light");
        stage::LightSource* source = light->AddComponent<stage::LightSource>();
        source->SetRange(kComCoreLightRange);
        source->SetIntensity(kComCoreLightIntensity);
        // Parented before it is lifted, because ResetLocal would undo an earlier move; the light
        // ends 6 up from the model's origin.
        light->SetParent(obj, stage::Reparent::ResetLocal);
        light->GetPlacement().Translate(stage::vec::Up * kComCoreLightLift, stage::Space::Self);
    }
    // The avatar stands for the player in a fight but is not seen on its map.
    if (obj && GetUid() == kAvatarUid && GameState::GetInstance().MapShowType() == eMapType_Fight) {
        // Only the renderer is switched off; the node stays active and the player goes on existing
        // for the fight.
        if (auto* skinned = obj->GetComponent<stage::SkinnedRenderer>()) skinned->SetEnabled(false);
    }
    if (IsMainRole()) {
        CMainRole::CheckMainRoleEquipModel();
    }
}

void CPlayer::ApplyHeroLV2(const std::shared_ptr<CFightingLV2>& lv2) {
    // The player shares the given record instead of copying it, so later changes to it show here
    // as well. Without fight values the call is ignored; after a null record the next set-up makes
    // a fresh one with the starting hit points.
    if (m_formulardata) m_formulardata->m_lv2 = lv2;
}

// ---- plate

void CPlayer::ShowName(bool bShow) {
    if (m_NameModule) m_NameModule->IsShowName(bShow);
}

void CPlayer::ShowLive(bool bShow) {
    // Updated before the plate is shown, so it does not appear with old hit points; hiding needs
    // no update.
    if (bShow) UpdateHp();
    if (m_NameModule) m_NameModule->ShowState(bShow);
}

void CPlayer::ShowHeadTopInfo(bool bShow) {
    ShowName(bShow);
    ShowLive(bShow);
}

// ---- hiding

void CPlayer::SetHide(bool bNeedHide, bool bNative) {
    // Without this test a second show request would reach the toggle below and switch an active
    // player off.
    if (bNeedHide == m_bNeedHide) return;
    // This check and the next come before m_bNeedHide changes, so a refused request leaves no
    // trace and can be made again later.
    if (KeepsPlayersShown(CurrentMapType())) return;
    if (IsNative() && !bNative) return;
    m_bNeedHide = bNeedHide;
    // Hiding always leaves m_bActive false, so showing after a hide activates.
    SetActive(bNeedHide ? false : !m_bActive);
    if (bNeedHide) {
        // The state is remembered for the return: a player hidden during StateID_Guide gets a
        // Guide command when it is shown again.
        if (m_curState) m_tempState = m_curState->m_StateID();
    } else if (m_tempState != StateID_Null) {
        // Pushed after SetActive, so the player is active again when it takes the command.
        PushCommand(m_tempState);
    }
}

// ---- moves

void CPlayer::MoveToPos(float x, float z, eControlMode mode, std::int32_t nDir, StopFindPathFunction /*stopFun*/,
                        bool bCheckRadius) {
    // The path member is handed over for the mesh walk and the lambda for the grid walk. The
    // lambda captures this, so it must not be kept longer than the player lives.
    PlayerPathMove::Run(*this, path, x, z, mode, nDir, bCheckRadius, true,
                        [this](DynamicEntity& model, float tx, float tz, std::int32_t dir) {
                            KeyboardGridMove(model, tx, tz, dir);
                        });
}

// ---- skills and fights

void CPlayer::RestoreBattling(float fTime, float fDelay) {
    if (GetUid() == kAvatarUid) GameState::GetInstance().ResetTimeManger(true);
    CBiology::RestoreBattling(fTime, fDelay);
}

void CPlayer::PushSkill(std::int64_t skillId, std::uint32_t uLevel) {
    // Replaces the previous cast record. Position and rotation are those of the moment of the
    // call, and the target may be null.
    m_SkillCastInfo = SkillCastInfo::Cast(skillId, uLevel, m_Target.get(), GetPos(), GetRotate());
}

void CPlayer::UseSkill(std::int64_t skillId, std::uint32_t uLevel, std::uint32_t /*uTrick*/, bool /*bStrike*/) {
    // The record is made first, so it exists even when a return below leaves the player's state
    // unchanged.
    PushSkill(skillId, uLevel);
    // Only the table lookup uses rowId. A custom skill 90001 with icon 305 reads row 305, while
    // the cast record and RestoreAttack still get 90001.
    std::int64_t rowId = skillId;
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    if (custom.IsCustomSkill(skillId)) {
        const std::optional<std::int32_t> icon = custom.GetCustomSkillIcon(skillId);
        // A custom skill without an icon has no row to look up, so it neither guides nor attacks.
        if (!icon) return;
        rowId = *icon;
    }
    const std::shared_ptr<CSkillInfoTable>& table = CSkillInfoTable::Instance();
    if (!table) return;
    const auto row = table->GetSkillInfoPair(static_cast<std::int32_t>(rowId));
    // A missing row is treated like a guide time of 0 and leads to the attack, unlike a missing
    // table, which ends the call above.
    if (row && row->m_fguideTime > 0.0f) {
        PushCommand(StateID_Guide);
    } else {
        RestoreAttack(skillId, uLevel);
    }
}

bool CPlayer::IsInValidAttackTarget(const Ptr& target) {
    // During a fight the side alone decides and the base class's rule is not asked. The target is
    // tested before its uid is read, so a null target gives false.
    if (const CPhalanx* fight = GameState::GetInstance().FightPhalanx()) return target && fight->IsRed(target->GetUid());
    return CBiology::IsInValidAttackTarget(target);
}
