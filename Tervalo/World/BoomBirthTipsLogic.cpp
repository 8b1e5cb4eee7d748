/*
 * Turns a burst stop into a shown tip and then a fight, each step setting off the next.
 * WakeForBurst turns the frame pass on; UpdateUI takes the role's flag down, shows the tip and
 * turns the pass off again; the end of the tween calls DoneBoom, which hides the tip and asks for
 * the monster. The role's m_bBoomStopMove is the shared state: a wake without it shows nothing.
 */
#include "Tervalo/World/BoomBirthTipsLogic.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PositionTween.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"

void BoomBirthTipsLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void BoomBirthTipsLogic::InitData() {
    if (stage::SceneNode* root = GetRootObj())
        m_BoomBirthTipsUI = stage::ComponentRef<BoomBirthTipsUI>(BoomBirthTipsUI::Attach(*root));
}

void BoomBirthTipsLogic::UpdateUI(float, float) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // The flag is set only beside a wake (CMainRole::StopForBurst): once it
    // is down, the pass has nothing to wait for.
    if (role && role->m_bBoomStopMove) {
        role->m_bBoomStopMove = false;
        SetVisible(true);
    }
    SetFrameWork(false);
}

void BoomBirthTipsLogic::WakeForBurst() {
    if (BoomBirthTipsLogic* tip = GetInstance()) tip->SetFrameWork(true);
}

void BoomBirthTipsLogic::SetVisible(bool b) {
    SetTweenInfo(b);
    Logic::SetVisible(b);
}

void BoomBirthTipsLogic::SetTweenInfo(bool bStart) {
    BoomBirthTipsUI* ui = GetUI();
    stage::ImageSprite* sprite = ui ? ui->GetSprite_StartObject() : nullptr;
    auto* tween = sprite ? sprite->Node()->GetComponent<stage::PositionTween>() : nullptr;
    // Hiding stops here, so the SetVisible(false) in DoneBoom does not restart the tween that has
    // just ended.
    if (!bStart || !tween) return;
    tween->ResetToBeginning();
    tween->PlayForward();
    tween->onFinished.Set([this] { DoneBoom(); });
}

void BoomBirthTipsLogic::DoneBoom() {
    SetVisible(false);
    const GameTransitions& hub = GameTransitions::Get();
    const auto row = worldmapscreens::WorldMapRow(GameState::GetInstance().CurMapID());
    // Needs both the map's row and the installed hook; with either absent the tip is already
    // hidden and no fight starts.
    if (!row || !hub.setRandMonsterID) return;
    hub.setRandMonsterID(TableCommon::RandMonsterMaxLevel(row.get()), 0, false, false, 0, kBurstNpcType, false, 0);
}
