#include "Tervalo/Heroes/HeroData.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>

#include "Fight/enumFightingLV1.h"
#include "Stage/scene/SceneNode.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/PlayerData/CCharJingMai.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Heroes/HeroDetailSkillPage.h"
#include "Tervalo/Heroes/HeroInfoCtrl.h"
#include "Tervalo/Heroes/HeroLogic.h"
#include "Tervalo/Heroes/HeroLogicCommon.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/Heroes/ResultTips.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Logic/ServerSwitches.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Skills/LevelUpSkillStarLogic.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/UI/CenterEffectUI.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CExp_HeroStarTable.h"
#include "TervaloUtil/Tables/CGeniusProTable.h"
#include "TervaloUtil/Tables/CGeniusTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHero_JingMaiTable.h"
#include "TervaloUtil/Tables/CHero_WuXingTable.h"
#include "TervaloUtil/Tables/CHero_XueWeiTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSkillLvUpTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Core/ResetRegistry.h"

namespace herodata {

std::unique_ptr<HeroData>& Holder() {
    static std::unique_ptr<HeroData> holder;
    return holder;
}

GameHeroMgr& Roster() { return GameHeroMgr::Instance(); }

std::shared_ptr<CHero> Find(std::int64_t id) { return Roster().FindHero(id, false); }

std::shared_ptr<const CHeroPair> HeroRow(std::int32_t id) {
    const auto& table = CHeroTable::Instance();
    return table ? table->GetHeroPair(id) : nullptr;
}

std::shared_ptr<const CSkillPair> SkillRow(std::int64_t id) {
    const auto& table = CSkillTable::Instance();
    if (!table || id < 1 || id > std::numeric_limits<std::int32_t>::max()) return nullptr;
    return table->GetSkillPair(static_cast<std::int32_t>(id));
}

CPack* Bag() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetBag() : nullptr;
}

std::int32_t BagCount(std::int32_t nItemID) {
    const CPack* bag = Bag();
    return bag ? bag->GetItemCount(nItemID) : 0;
}

CCharItem* BagItem(std::int64_t lOnlyID) {
    const CPack* bag = Bag();
    return bag && lOnlyID >= 1 ? bag->GetItemByOnlyeID(lOnlyID) : nullptr;
}

void Tip(std::int32_t nText) { resulttips::Show(nText); }

template <class... Args>
void TipWith(std::int32_t nText, const Args&... args) {
    const std::string text = TableText::Format(nText, LogicCommon::TableString(nText), args...);
    if (!text.empty()) LogicCommon::ShowTips(text);
}

void PlayStarEffect() {
    GameSound::PlaySound(HeroData::kStarSound, nullptr, false, 1.0f);
    CenterEffectUI::ClearCenterEffect();
    CenterEffectUI::ShowEffect(CenterEffectUI::e_effect_HeroStar);
}

// Takes the needed items from the bag when it holds them all; tip 212 when
// one falls short.
bool TakeNeedItems(const stage::OrderedMap<std::int32_t, std::int32_t>& need) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return false;
    if (need.Empty()) return true;
    for (const auto& [item, count] : need) {
        if (BagCount(item) < count) {
            herodata::Tip(eEnumType_NoNeedItemInBag);
            return false;
        }
    }
    for (const auto& [item, count] : need) role->RemoveItem(item, count, 0, false);
    return true;
}

}  // namespace herodata


HeroData& HeroData::GetInstance() {
    auto& holder = herodata::Holder();
    if (!holder) {
        holder = std::make_unique<HeroData>();
        ResetRegistry::Register(&HeroData::ResetInstance);
    }
    return *holder;
}

void HeroData::ResetInstance() { herodata::Holder().reset(); }

void HeroData::MarkRefresh() const { UIUpdate::Instance().NeedUpdateUI(true); }

// ---- selection

void HeroData::RemovePhoto() {
    if (!m_pHeroPhoto) return;
    GameHeroPhotoMgr::GetInstance().RemovePhoto(m_pHeroPhoto);
    m_pHeroPhoto.reset();
}

void HeroData::SelOnlyID(std::int64_t value) {
    const std::int32_t previous = m_pHero ? m_pHero->ID() : 0;
    m_lSelOnlyID = value;
    if (value <= 0) {
        RemovePhoto();
        return;
    }
    m_pHero = herodata::Find(value);
    if (!m_pHero) {
        RemovePhoto();
        return;
    }
    if (previous > 0 && m_pHeroPhoto) {
        m_pHeroPhoto->HeroID(m_pHero->ID());
        const auto before = herodata::HeroRow(previous);
        const auto now = herodata::HeroRow(m_pHero->ID());
        if (before && now && before->m_nResID != now->m_nResID) {
            // The screen makes the new hero's model through ShowHeroPhotoModel.
            RemovePhoto();
            return;
        }
    }
    if (m_pHeroPhoto) m_pHeroPhoto->ClearModelAngles();
}

namespace {

// The selectable object is a child of its roster cell; an object without a
// cell is left alone.
void MarkCellOf(stage::SceneNode& obj, bool bSelect) {
    stage::SceneNode* parent = obj.Parent();
    if (auto* cell = parent ? parent->GetComponent<HeroInfoCtrl>() : nullptr) cell->SetCurSelect(bSelect);
}

}  // namespace

void HeroData::SetCurSelObj(stage::SceneNode* obj) {
    if (stage::SceneNode* old = m_CurSelObj.Get()) MarkCellOf(*old, false);
    m_CurSelObj = stage::NodeRef(obj);
    if (obj != nullptr) MarkCellOf(*obj, true);
}

std::int32_t HeroData::GetSelType() const {
    switch (m_eCurSelSkillType) {
        case eType_ShenFa:
            return eSel_ShenFa;
        case eType_XinFa:
            return eSel_XinFa;
        default:
            // The ultimate page too: its skill is looked up from slot 0.
            return eSel_WaiGong;
    }
}

void HeroData::UpdateSelSkillID() {
    if (m_bIsShowComDetail) return;
    const std::shared_ptr<CHero> hero = herodata::Find(m_lSelOnlyID);
    if (!hero) return;
    std::int64_t skill = hero->GetSelSkill(GetSelType());
    if (skill <= 0) {
        const auto* list = hero->GetHeroInfo().GetSkillLstByType(static_cast<eHeroSkillType>(m_eCurSelSkillType));
        if (list == nullptr || list->empty() || !list->front()) {
            m_nCurSelSkillID = 0;
            m_nCurSelTrickID = 0;
            return;
        }
        skill = list->front()->GetSkillID();
    }
    m_nCurSelSkillID = skill;
    m_nCurSelTrickID = 0;
    if (skill < 1) return;
    if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(skill)) {
        m_nCurSelTrickID = custom->GetFirstTrickID();
    } else if (const auto row = herodata::SkillRow(skill); row && !row->m_lstTrickIDs.empty()) {
        m_nCurSelTrickID = row->m_lstTrickIDs.front();
    }
}

std::int64_t HeroData::CheckSelSkillID(std::int32_t eType) const {
    if (!m_pHero) return 0;
    const auto* list = m_pHero->GetHeroInfo().GetSkillLstByType(static_cast<eHeroSkillType>(eType));
    return list != nullptr && !list->empty() && list->front() ? list->front()->GetSkillID() : 0;
}

void HeroData::ClearWineHouse() {
    m_bWineHouseHero = false;
    m_bFirstRewardHero = false;
    m_bIsCloseHeroDetail = false;
}

// ---- skill slots and level

void HeroData::SetHeroCurSkill(std::int64_t skillID) {
    const std::shared_ptr<CHero> hero = herodata::Find(m_lSelOnlyID);
    if (!hero || !hero->HaveThisSkill(skillID) || hero->IsSelSkill(skillID)) return;
    std::int32_t slot = hero->GetEmptySkillIndex();
    if (m_eCurSelSkillType == eType_ShenFa) slot = eSel_ShenFa;
    else if (m_eCurSelSkillType == eType_XinFa) slot = eSel_XinFa;
    if (slot < 0 || slot > eSel_ShenFa || hero->GetSelSkill(slot) > 0) {
        herodata::Tip(eEnumType_NoEmptySkillPos);
        return;
    }
    HeroNet::Instance().ReqSetHeroCurSkill(m_lSelOnlyID, skillID, false);
}

void HeroData::CancelHeroCurSkill(std::int64_t skillID) {
    const std::shared_ptr<CHero> hero = herodata::Find(m_lSelOnlyID);
    if (!hero || !hero->HaveThisSkill(skillID) || !hero->IsSelSkill(skillID)) return;
    const std::int32_t slot = hero->GetSelSkillIndex(skillID);
    if (slot < 0 || slot > eSel_ShenFa) return;
    HeroNet::Instance().ReqSetHeroCurSkill(m_lSelOnlyID, skillID, true);
}

void HeroData::ReqLevelUpSkill(std::int64_t skillID) {
    const std::shared_ptr<CHero> hero = herodata::Find(m_lSelOnlyID);
    if (!hero || !hero->HaveThisSkill(skillID) || hero->IsTuPo(skillID)) return;
    if (!hero->IsCanLevelUpSkill(skillID, true, true)) return;
    // Past small level 10 only a breakthrough takes the skill on.
    if (GameHeroMgr::GetLittleLv(hero->GetSkillLevel(skillID)) == 10) return;
    HeroNet::Instance().ReqLevelUpSkill(m_lSelOnlyID, skillID);
}

// ---- meridian page

void HeroData::UpdateCurJingMaiInfo() {
    const std::shared_ptr<CHero> hero = herodata::Find(m_lSelOnlyID);
    if (!hero) {
        ClearJingMaiInfo();
        return;
    }
    m_nShowJingMainID = hero->GetCurJingMaiID();
    m_nShowIDXueWei = hero->GetCanLearnXueWeiID();
}

void HeroData::ClearJingMaiInfo() {
    m_bIsShowCurJingMai = true;
    m_nShowJingMainID = 0;
    m_nShowIDXueWei = 0;
}

void HeroData::SetShowJingMaiInfo(std::int32_t nJingMaiID) {
    const std::shared_ptr<CHero> hero = herodata::Find(m_lSelOnlyID);
    if (!hero) return;
    m_bIsShowCurJingMai = false;
    m_nShowJingMainID = nJingMaiID;
    if (const CCharJingMai* held = hero->GetHeroInfo().GetJingMaiByID(nJingMaiID)) {
        m_nShowIDXueWei = held->GetCanLearnXueWeiID();
        return;
    }
    const auto& table = CHero_JingMaiTable::Instance();
    const auto row = table ? table->GetHero_JingMaiPair(nJingMaiID) : nullptr;
    if (row && !row->m_lstXueWei.empty()) m_nShowIDXueWei = row->m_lstXueWei.front();
}

void HeroData::ShowNextPage() {
    if (m_eCurShowHeroDetalState != eShowType_JingMai) return;
    if (HeroDetailLogic* detail = HeroDetailLogic::GetInstance()) detail->SetCurShowType(eShowType_JingMai);
}

void HeroData::ShowSkillType(std::int32_t eSkillType) {
    if (m_eCurSelSkillType != eSkillType) {
        m_eCurSelSkillType = eSkillType;
        UpdateSelSkillID();
    }
    if (HeroDetailLogic* detail = HeroDetailLogic::GetInstance()) detail->Refresh(true);
}

bool HeroData::CheckCover(std::int32_t nJingMaiID) const {
    const std::shared_ptr<CHero> hero = herodata::Find(m_lSelOnlyID);
    if (!hero) return false;
    const CCharJingMai* held = hero->GetHeroInfo().GetJingMaiByID(nJingMaiID);
    const auto& table = CHero_JingMaiTable::Instance();
    const auto row = table ? table->GetHero_JingMaiPair(nJingMaiID) : nullptr;
    if (held == nullptr || !row || row->m_lstXueWei.empty()) return false;
    return held->GetCurXueWeiID() == row->m_lstXueWei.back() && !held->IsCover();
}

bool HeroData::IsCover(std::int32_t nJingMaiID) const {
    const std::shared_ptr<CHero> hero = herodata::Find(m_lSelOnlyID);
    const CCharJingMai* held = hero ? hero->GetHeroInfo().GetJingMaiByID(nJingMaiID) : nullptr;
    return held != nullptr && held->IsCover();
}

bool HeroData::CheckChongJiXueWei() {
    const auto& table = CHero_XueWeiTable::Instance();
    const auto row = table ? table->GetHero_XueWeiPair(m_nShowIDXueWei) : nullptr;
    return row && herodata::TakeNeedItems(row->m_dicNeedItem);
}

bool HeroData::CheckCoverNeedItem() {
    const auto& table = CHero_JingMaiTable::Instance();
    const auto row = table ? table->GetHero_JingMaiPair(m_nShowJingMainID) : nullptr;
    return row && herodata::TakeNeedItems(row->m_dicNeedItem);
}

// ---- pending attribute points

bool HeroData::AddCurPoint(std::int32_t eAttr, std::int32_t nDelta) {
    if (eAttr < eFightingLV1_WuXin || eAttr > 8) return false;
    std::int32_t entry = 0;
    if (std::int32_t* held = m_dicCurAddPoint.Find(eAttr)) {
        if (nDelta < 0 && *held < 1) return true;
        *held += nDelta;
        entry = *held;
    } else {
        if (nDelta < 0) return true;
        m_dicCurAddPoint.Set(eAttr, nDelta);
        entry = nDelta;
    }
    if (!m_pHero) return false;
    return m_pHero->GetBaseAttribute(eAttr) + entry >= m_pHero->GetAddPointMax(eAttr);
}

std::int32_t HeroData::GetCurPoint(std::int32_t eAttr) const {
    const std::int32_t* held = m_dicCurAddPoint.Find(eAttr);
    return held ? *held : 0;
}

std::int32_t HeroData::GetCurAddPoint() const {
    std::int32_t sum = 0;
    for (const auto& [attr, points] : m_dicCurAddPoint) sum += points;
    return sum;
}

std::int32_t HeroData::GetCurCanAddPoint() const {
    if (!m_pHero) return 0;
    return std::max(0, m_pHero->GetAddPoint() - GetCurAddPoint());
}

// ---- photo model and voice

void HeroData::ShowHeroPhotoModel(stage::SceneNode* parentObj, stage::SceneNode* effectObj) {
    if (!m_pHero) {
        RemovePhoto();
        return;
    }
    GameHeroPhotoMgr::GetInstance().ShowPhoto(m_pHeroPhoto, m_pHero->ID(), m_pHero->OnlyID(), parentObj, effectObj);
}

void HeroData::ResetPhotoModelAngle() {
    if (m_pHeroPhoto) m_pHeroPhoto->ClearModelAngles();
}

void HeroData::UpdateHeroEffect() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (role && role->IsOpenSpeWeapon() && m_pHeroPhoto) m_pHeroPhoto->UpdateSpeWeaponEffect();
}

void HeroData::DeleteSpeWeaponEffect() {
    if (m_pHeroPhoto) m_pHeroPhoto->DeleteSpeWeaponEffect();
}

void HeroData::PlayHeroSound(std::int64_t lOnlyID) {
    const std::shared_ptr<CHero> hero = herodata::Find(lOnlyID);
    if (!hero) return;
    const auto row = herodata::HeroRow(hero->ID());
    // A voice still playing is stopped first: a replaced handle could never
    // be stopped again.
    ClearSound();
    if (!row || row->m_nSoundID < 1) return;
    m_curSpeakHandler = GameSound::PlaySound(row->m_nSoundID, nullptr, false, 1.0f);
}

void HeroData::ClearSound() {
    if (m_curSpeakHandler == kNoVoice) return;
    GameSound::StopSound(m_curSpeakHandler);
    m_curSpeakHandler = kNoVoice;
}

// ---- experience and star upgrade

void HeroData::AddExp(std::int32_t nType, std::int32_t nExp) {
    GameHeroMgr& roster = herodata::Roster();
    switch (nType) {
        case 1:
            roster.AddStarExp(m_lSelOnlyID, nExp);
            break;
        case 2:
            roster.AddExp(m_lSelOnlyID, nExp, true);
            break;
        case 3:
            if (const auto main = roster.GetMainHero()) roster.AddExp(main->OnlyID(), nExp, true);
            break;
        case 4:
            if (m_pHero) roster.AddExp(m_pHero->OnlyID(), nExp, true);
            break;
        default:
            break;
    }
    MarkRefresh();
}

void HeroData::ClearHeroUpgrade() {
    m_lstSelectList.clear();
    m_nWaitAddValue = 0;
    m_nCurSelItemID = 0;
}

void HeroData::CheckUpgradeList() {
    m_lstAllHeroList.clear();
    const std::shared_ptr<CHero> selected = herodata::Find(m_lSelOnlyID);
    std::int32_t floor = 1;
    if (selected) {
        const auto& stars = CExp_HeroStarTable::Instance();
        if (stars) floor = stars->GetQualityLimit(selected->GetQuality(), selected->GetStarLevel());
    }
    const GameHeroMgr::HeroList* idle = herodata::Roster().GetHeroListByState(eHS_Normal);
    if (idle == nullptr) return;
    const std::shared_ptr<CHero> main = herodata::Roster().GetMainHero();
    std::set<std::int32_t> ticked;
    for (const auto& [quality, on] : m_dicSelQuality)
        if (on) ticked.insert(quality);
    GameHeroMgr::HeroList candidates;
    GameHeroMgr::HeroList chosen;
    for (const std::shared_ptr<CHero>& hero : *idle) {
        if (!hero || hero->OnlyID() == m_lSelOnlyID || hero == main || hero->IsLock() || hero->GetQuality() < floor ||
            TournData::Instance().HasThisHero(hero->OnlyID()))
            continue;
        candidates.push_back(hero);
        const bool listed = std::find(m_lstSelectList.begin(), m_lstSelectList.end(), hero->OnlyID()) != m_lstSelectList.end();
        if (ticked.count(hero->GetQuality()) != 0 && !listed) {
            m_lstSelectList.push_back(hero->OnlyID());
            chosen.push_back(hero);
        }
        if (m_lstSelectList.size() >= kStarSelMax) break;
    }
    if (m_lstSelectList.size() >= kStarSelMax) herodata::Tip(eEnumType_StarSelMax);
    if (!m_lstSelectList.empty()) candidates = chosen;
    else if (!ticked.empty()) candidates.clear();
    if (candidates.empty()) return;
    HeroLogicCommon::SortHero(candidates);
    m_lstAllHeroList = candidates;
}

void HeroData::StartHeroUpgrade() {
    if (m_nWaitAddValue <= 0 || m_lstSelectList.empty()) {
        herodata::Tip(eEnumType_NoSelectHero);
        return;
    }
    for (const std::int64_t id : m_lstSelectList) herodata::Roster().DeleteHero(id);
    herodata::PlayStarEffect();
    herodata::Roster().AddStarExp(m_lSelOnlyID, outside::ToInt32(m_nWaitAddValue, "hero star experience added"));
    m_lstSelectList.clear();
    m_nWaitAddValue = 0;
    MarkRefresh();
}

// ---- growth and comprehension

void HeroData::SetWuxing(std::int32_t nType, std::int32_t nItemID, bool bGrow) {
    if (herodata::BagCount(nItemID) < 1 || !m_pHero) return;
    const std::int32_t current = bGrow ? m_pHero->GetGrowUpAttr(nType) : m_pHero->GetSkillWuXing(nType);
    if (CommonXML::Instance().m_fWuxingMax <= static_cast<float>(current) / GlobleConfig::RatePer_100()) {
        if (bGrow) m_bIsGrow = false;
        herodata::Tip(eEnumType_MaxWuXingDesc);
        return;
    }
    const auto& table = CHero_WuXingTable::Instance();
    const auto row = table ? table->GetHero_WuXingPair(m_pHero->GetBaseAttribute(eFightingLV1_WuXin)) : nullptr;
    if (!row) return;
    const std::int32_t ceiling = bGrow ? row->GetGeniusMax(nType) : row->GeSkillWuXingMax(nType);
    if (current < ceiling) HeroNet::Instance().ReqAddGrowUp(m_pHero->OnlyID(), nType, nItemID, bGrow);
    else herodata::Tip(eEnumType_HeroGeniusWuXingMax);
}

// ---- genius

void HeroData::ResetGenius() {
    if (!m_pHero || !GamePlayerMgr::GetInstance().GetMaster()) return;
    const auto& table = CGeniusTable::Instance();
    const auto row = table ? table->GetGeniusPair(m_pHero->GetGeniusLv()) : nullptr;
    if (!row) return;
    const std::size_t locks = m_lstLock.size();
    // A lock count past the configured costs costs nothing more.
    const auto& costs = CommonXML::Instance().m_nLockGenius;
    const std::int32_t lockCost = locks == 0 || locks > costs.size() ? 0 : costs[locks - 1];
    if (herodata::BagCount(row->m_nItemID) < lockCost + row->m_nCount) {
        herodata::Tip(eEnumType_NoNeedItemInBag);
        return;
    }
    const std::int32_t geniuses = m_pHero->GetGeniusCount();
    if (geniuses < 1) herodata::Tip(eEnumType_NoGeniusInfo);
    else if (static_cast<std::int64_t>(locks) >= geniuses) herodata::Tip(eEnumType_AllLockGeniusInfo);
    else HeroNet::Instance().ReqResetGenius(m_pHero->OnlyID(), m_lstLock);
}

bool HeroData::IsLockGenius(std::int32_t nValue) const {
    return std::find(m_lstLock.begin(), m_lstLock.end(), nValue) != m_lstLock.end();
}

// ---- custom-skill material slots

void HeroData::ResetCustomSkill() {
    m_lstCustomSkillMat.clear();
    m_lCustomSkillOnlyID = 0;
}

void HeroData::SetCustomSkillByIndex(std::int32_t nIndex, std::int64_t lOnlyID) {
    while (m_lstCustomSkillMat.size() < kCustomMatSlots) m_lstCustomSkillMat.push_back(0);
    if (nIndex >= 0 && nIndex < static_cast<std::int32_t>(kCustomMatSlots))
        m_lstCustomSkillMat[static_cast<std::size_t>(nIndex)] = lOnlyID;
}

std::int32_t HeroData::GetCustomSkillCount(std::int32_t nItemID) const {
    std::int32_t count = 0;
    for (const std::int64_t id : m_lstCustomSkillMat) {
        const CCharItem* item = id > 0 ? herodata::BagItem(id) : nullptr;
        if (item != nullptr && item->m_nItemID == nItemID) ++count;
    }
    return count;
}

std::int64_t HeroData::GetCustomSkillOnlyID(std::int32_t nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<std::int32_t>(m_lstCustomSkillMat.size())) return 0;
    return m_lstCustomSkillMat[static_cast<std::size_t>(nIndex)];
}

std::int32_t HeroData::GetCustomSkillMatIndex(std::int64_t lOnlyID) const {
    if (lOnlyID <= 0) return -1;
    const auto it = std::find(m_lstCustomSkillMat.begin(), m_lstCustomSkillMat.end(), lOnlyID);
    return it == m_lstCustomSkillMat.end() ? -1 : static_cast<std::int32_t>(it - m_lstCustomSkillMat.begin());
}

std::int64_t HeroData::GetFirstCustomSkillID() const {
    std::int64_t last = 0;
    for (const std::int64_t id : m_lstCustomSkillMat)
        if (id > 0) last = id;
    return last;
}

std::int32_t HeroData::GetCustomMatCount() const {
    return static_cast<std::int32_t>(
        std::count_if(m_lstCustomSkillMat.begin(), m_lstCustomSkillMat.end(), [](std::int64_t id) { return id > 0; }));
}

std::int32_t HeroData::GetSelCustomMatCnt(std::int64_t lOnlyID) const {
    if (lOnlyID < 1) return 0;
    return static_cast<std::int32_t>(std::count(m_lstCustomSkillMat.begin(), m_lstCustomSkillMat.end(), lOnlyID));
}

std::int32_t HeroData::GetEmptyCustomMatIndex() const {
    for (std::size_t i = 0; i < m_lstCustomSkillMat.size(); ++i)
        if (m_lstCustomSkillMat[i] < 1) return static_cast<std::int32_t>(i);
    return m_lstCustomSkillMat.size() < kCustomMatSlots ? static_cast<std::int32_t>(m_lstCustomSkillMat.size()) : -1;
}

// ---- elixirs

const stage::OrderedMap<std::int32_t, std::vector<std::shared_ptr<CCharItem>>>& HeroData::UpdateDanYaoProList() {
    if (!m_dicDanYaoProList) m_dicDanYaoProList = std::make_unique<stage::OrderedMap<std::int32_t, std::vector<std::shared_ptr<CCharItem>>>>();
    m_dicDanYaoProList->Clear();
    const CPack* bag = herodata::Bag();
    const auto& items = CItemTable::Instance();
    if (bag == nullptr || !items) return *m_dicDanYaoProList;
    const auto list = bag->getItemListByChildType(eItem_ChildType::eChildType_AddPro);
    if (!list) return *m_dicDanYaoProList;
    for (const std::shared_ptr<CCharItem>& item : *list) {
        const auto row = item ? items->GetItemPair(item->m_nItemID) : nullptr;
        if (!row || !row->IsDanYaoPro()) continue;
        if (auto* filed = m_dicDanYaoProList->Find(row->m_nAddProType)) filed->push_back(item);
        else m_dicDanYaoProList->Set(row->m_nAddProType, std::vector<std::shared_ptr<CCharItem>>{item});
    }
    return *m_dicDanYaoProList;
}

std::shared_ptr<CCharItem> HeroData::GetDanYaoProItem(std::int32_t nAttr) const {
    if (!m_dicDanYaoProList) return nullptr;
    const auto* filed = m_dicDanYaoProList->Find(nAttr);
    return filed != nullptr && !filed->empty() ? filed->front() : nullptr;
}

bool HeroData::IsHaveDanYaoItem() const {
    const CPack* bag = herodata::Bag();
    if (bag == nullptr) return false;
    const auto list = bag->getItemListByChildType(eItem_ChildType::eChildType_AddPro);
    return list && !list->empty();
}

// ---- skill star-raise material slots

void HeroData::InitLvSkillPair() {
    m_pSkillLvUpPair = nullptr;
    const CCharSkill* skill = m_nCurSelSkillID > 0 && m_pHero ? m_pHero->GetSkillByID(m_nCurSelSkillID) : nullptr;
    if (skill != nullptr) {
        std::int32_t skillID = 0;
        std::int32_t quality = 0;
        if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(m_nCurSelSkillID)) {
            quality = custom->nQuality;
        } else {
            const auto row = herodata::SkillRow(m_nCurSelSkillID);
            if (!row) return;
            skillID = row->m_nID;
            quality = row->m_nQuality;
        }
        const auto& table = CSkillLvUpTable::Instance();
        if (table) m_pSkillLvUpPair = table->GetSkillLvUpByStar(skillID, quality, skill->GetSkillStar());
    }
    InitLvUpSkillQuality();
}

void HeroData::InitLvUpSkillQuality() {
    m_lstLvUpSkillQuality.fill(0);
    if (!m_pSkillLvUpPair) return;
    const auto& need = m_pSkillLvUpPair->m_lstNeedMat;
    for (std::size_t i = 0; i < need.size() && i < kStarMatSlots; ++i) m_lstLvUpSkillQuality[i] = need[i];
}

void HeroData::AddLvUpSkill(std::int64_t lOnlyID) {
    const CCharItem* item = herodata::BagItem(lOnlyID);
    if (item == nullptr || item->m_nQuality < 1) return;
    const std::int32_t slot = GetNullIndexByQuality(item->m_nQuality);
    if (slot >= 0) m_lstLvUpSkillStar[static_cast<std::size_t>(slot)] = lOnlyID;
}

void HeroData::RemoveLvUpSkill(std::int32_t nIndex) {
    if (nIndex >= 0 && nIndex < static_cast<std::int32_t>(kStarMatSlots)) m_lstLvUpSkillStar[static_cast<std::size_t>(nIndex)] = 0;
}

std::int64_t HeroData::GetLvUpSkill(std::int32_t nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<std::int32_t>(kStarMatSlots)) return 0;
    return m_lstLvUpSkillStar[static_cast<std::size_t>(nIndex)];
}

std::vector<std::int64_t> HeroData::GetLvUpSkillList() const {
    std::vector<std::int64_t> out;
    for (const std::int64_t id : m_lstLvUpSkillStar)
        if (id > 0) out.push_back(id);
    return out;
}

stage::OrderedMap<std::int64_t, std::int32_t> HeroData::GetLvUpSkillStar() const {
    stage::OrderedMap<std::int64_t, std::int32_t> out;
    for (const std::int64_t id : GetLvUpSkillList()) {
        if (std::int32_t* n = out.Find(id)) ++*n;
        else out.Set(id, 1);
    }
    return out;
}

std::vector<std::int32_t> HeroData::GetSelLvUpSkillQualityList() const {
    std::vector<std::int32_t> out;
    for (const std::int64_t id : GetLvUpSkillList()) {
        const CCharItem* item = herodata::BagItem(id);
        if (item != nullptr && item->m_nQuality > 0) out.push_back(item->m_nQuality);
    }
    return out;
}

std::int32_t HeroData::GetNullIndexByQuality(std::int32_t nQuality) const {
    if (nQuality <= 0) return -1;
    for (std::size_t i = 0; i < kStarMatSlots; ++i)
        if (m_lstLvUpSkillQuality[i] == nQuality && m_lstLvUpSkillStar[i] < 1) return static_cast<std::int32_t>(i);
    return -1;
}

bool HeroData::IsHaveQuality(std::int32_t nQuality) const {
    return nQuality > 0 &&
           std::find(m_lstLvUpSkillQuality.begin(), m_lstLvUpSkillQuality.end(), nQuality) != m_lstLvUpSkillQuality.end();
}

// ---- alerts

bool HeroData::IsHaveOpeHero() const {
    const CPack* bag = herodata::Bag();
    std::vector<std::shared_ptr<CCharItem>>& equips = m_keptEquips;
    equips.clear();
    if (bag != nullptr) bag->FillItemListByType(eItem_Type::eType_ZhuangBei, equips);
    bool found = false;
    for (const std::int32_t state : {eHS_Fight, eHS_Normal}) {
        const GameHeroMgr::HeroList* list = herodata::Roster().GetHeroListByState(state);
        if (list == nullptr || found) continue;
        for (const auto& hero : *list) {
            if (hero && hero->IsCanShowTips(&equips)) {
                found = true;
                break;
            }
        }
    }
    // Holds no item past the call.
    equips.clear();
    return found || IsHaveDanYaoItem();
}

bool HeroData::IsHaveOpeSkill() const {
    for (const std::int32_t state : {eHS_Fight, eHS_Normal}) {
        const GameHeroMgr::HeroList* list = herodata::Roster().GetHeroListByState(state);
        if (list == nullptr) continue;
        for (const auto& hero : *list)
            if (hero && hero->IsHaveOpeSkill()) return true;
    }
    return false;
}

bool HeroData::IsHaveFightHero() const {
    const std::shared_ptr<CHero> main = herodata::Roster().GetMainHero();
    if (!GamePlayerMgr::GetInstance().GetMaster() || !main) return false;
    if (herodata::Roster().GetHeroListCount(eHS_Normal) < 1) return false;
    const std::int32_t fighting = herodata::Roster().GetHeroListCount(eHS_Fight);
    return fighting >= 1 && fighting < CommonXML::Instance().GetMaxFightHero(main->GetLevel());
}

bool HeroData::IsHaveTreasureCnt() const {
    constexpr std::int32_t eResetTaskID_Treasure = 3;
    return CommonXML::Instance().m_nTreasureCount - GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_Treasure) > 0;
}

// ---- replies

void HeroData::AckHeroUpgrade(std::int64_t lOnlyID, const std::vector<std::int64_t>& lstDelHero, std::int32_t nStar,
                              std::int32_t nStarExp) {
    const std::shared_ptr<CHero> hero = herodata::Roster().FindHero(lOnlyID, true);
    if (!hero) return;
    for (const std::int64_t id : lstDelHero) herodata::Roster().DeleteHero(id);
    herodata::PlayStarEffect();
    m_lstSelectList.clear();
    m_dicSelQuality.clear();
    m_nWaitAddValue = 0;
    const std::int32_t before = hero->GetStarLevel();
    hero->SetStarExp(nStarExp);
    hero->SetStarLevel(nStar);
    if (nStar > before && nStar >= 0 && nStar <= 9) {
        const std::int64_t ultimate = hero->GetSelSkill(eSel_JueJi);
        if (CCharSkill* skill = ultimate > 0 ? hero->GetSkillByID(ultimate) : nullptr) skill->SetSkillLv(nStar * 10 + 1);
    }
    hero->ApplyBaseData(true);
    hero->Update();
    HeroDetailLogic* detail = HeroDetailLogic::GetInstance();
    if (detail != nullptr && detail->IsShow()) detail->Refresh(true);
    HeroLogic* roster = HeroLogic::GetInstance();
    if (roster != nullptr && roster->IsShow()) roster->Refresh();
}

void HeroData::AckResetHeroPoint(std::int64_t lOnlyID) {
    if (const std::shared_ptr<CHero> hero = herodata::Roster().FindHero(lOnlyID, true)) {
        hero->ClearBaseAttribute();
        ResetAddPoint();
    }
    MarkRefresh();
}

void HeroData::AckLevelUpSkill(std::int64_t lOnlyID, std::int64_t nSkillID, std::int32_t nLevel, std::int32_t /*nTrickID*/) {
    const std::shared_ptr<CHero> hero = herodata::Roster().FindHero(lOnlyID, true);
    CCharSkill* skill = hero ? hero->GetSkillByID(nSkillID) : nullptr;
    if (skill == nullptr) return;
    skill->SetSkillLv(nLevel);
    if (GameCustomSkillMgr::GetInstance().IsCustomSkill(nSkillID))
        GameCustomSkillMgr::GetInstance().ChangeCustomSkill_LevelUp(nSkillID, nLevel);
    hero->Update();
    if (auto page = HeroDetailSkillPage::OfScreen()) page->PlaySkillLvUpEffect(nSkillID);
    MarkRefresh();
    UIUpdate::Instance().NowUpdateAlert(true);
}

void HeroData::AckSetHeroCurSkill(std::int64_t lOnlyID, std::int64_t nSkillID, std::int32_t eSelType) {
    const std::shared_ptr<CHero> hero = herodata::Roster().FindHero(lOnlyID, true);
    if (!hero) return;
    hero->SetSelSkill(eSelType, nSkillID);
    hero->Update();
    MarkRefresh();
}

void HeroData::AckCancelHeroCurSkill(std::int64_t lOnlyID, std::int32_t eSelType) {
    AckSetHeroCurSkill(lOnlyID, 0, eSelType);
}

void HeroData::AckAddGrowPoint(std::int64_t lOnlyID, std::int32_t nType, std::int32_t nTotal, bool bGrow,
                               std::int32_t nGeniusExp, std::int32_t nGeniusLv) {
    const std::shared_ptr<CHero> hero = herodata::Roster().FindHero(lOnlyID, true);
    if (!hero) return;
    // Both setters write nothing outside their ranges (1 to 8, 1 to 11).
    if (bGrow) hero->SetGrowUpAttr(nType, nTotal);
    else hero->SetSkillWuXing(nType, nTotal);
    hero->SetGeniusExp(nGeniusExp);
    hero->SetGeniusLv(nGeniusLv);
    hero->Update();
    hero->ApplyBaseData(true);
    MarkRefresh();
}

void HeroData::AckActiveGenius(std::int64_t lOnlyID, const std::vector<std::int32_t>& lstGenius) {
    if (lstGenius.empty()) return;
    const std::shared_ptr<CHero> hero = herodata::Roster().FindHero(lOnlyID, true);
    if (!hero) return;
    const auto& table = CGeniusProTable::Instance();
    for (const std::int32_t id : lstGenius) {
        const auto row = table ? table->GetGeniusProPair(id) : nullptr;
        if (!row) continue;
        hero->GetHeroInfo().AddGeniusID(row->m_nID);
        herodata::TipWith(eEnumType_ActiveGenius, row->m_strName);
    }
    hero->Update();
    hero->ApplyBaseData(true);
    MarkRefresh();
}

void HeroData::AckResetGenius(std::int64_t lOnlyID, const std::vector<std::int32_t>& lstGenius) {
    const std::shared_ptr<CHero> hero = herodata::Roster().FindHero(lOnlyID, true);
    if (!hero) return;
    stage::OrderedMap<std::int32_t, std::int32_t> written;
    for (std::size_t i = 0; i < lstGenius.size() && i < kGeniusSlots; ++i) {
        hero->GetHeroInfo().SetGeniusID(static_cast<std::int32_t>(i), lstGenius[i]);
        written.Set(static_cast<std::int32_t>(i), lstGenius[i]);
    }
    hero->Update();
    hero->ApplyBaseData(true);
    if (!written.Empty()) {
        if (auto page = HeroDetailSkillPage::OfScreen()) page->PlayGeniusSkillEffect(*hero, written);
    }
    MarkRefresh();
}

void HeroData::AckSkillLvUpStar(std::int64_t lOnlyID, std::int64_t nSkillID, std::int32_t nStar) {
    if (lOnlyID <= 0 || nSkillID <= 0 || nStar < 0) return;
    if (const std::shared_ptr<CHero> hero = herodata::Roster().FindHero(lOnlyID, true)) {
        if (CCharSkill* skill = hero->GetSkillByID(nSkillID)) skill->SetSkillStar(nStar);
        hero->Update();
    }
    if (LevelUpSkillStarLogic* screen = LevelUpSkillStarLogic::GetInstance()) screen->AckSkillLvUpSucc(lOnlyID, nSkillID);
}

// ---- the forget-skill switch

bool HeroData::IsCanShowForget() const { return ServerSwitches::GetInstance().Get(ServerSwitches::Flag::IsCanShowForget); }

void HeroData::IsCanShowForget(bool bValue) {
    ServerSwitches::GetInstance().Set(ServerSwitches::Flag::IsCanShowForget, bValue);
}
