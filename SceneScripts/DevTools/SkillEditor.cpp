/*
 * Lets skill rows be edited, test-cast and saved while the game runs. OnFrame waits for the CSV
 * tables, then has InitLogic fill the pick lists and both skill maps; later frames drive the
 * damage multiplier and the automatic attack. Selecting and saving rebuild the live map from the
 * baseline, while creating and deleting rebuild the baseline from the live map, so the direction
 * of a sync decides which edits survive. A sync replaces the destination's row objects, so a
 * pointer to one of them must be looked up again afterwards.
 */
#include "SceneScripts/DevTools/SkillEditor.h"

#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Resource/ResInfo.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "ImitatorLib/StateID.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/AtomicFile.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/GameSkillMgr.h"
#include "TervaloUtil/Tables/CEffectTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CSkillInfoTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "Utilites/Streams/StreamWrapper.h"

const std::vector<std::string> SkillEditor::SkillTypeString{"未知类型", "主动技能", "被动技能"};
const std::vector<std::string> SkillEditor::CostTypeString{"无消耗", "气血", "魔法", "怒气", "材料", "特殊类"};
const std::vector<std::string> SkillEditor::TargetTypeString{"未知类型", "有目标", "无目标（自身）"};
const std::vector<std::string> SkillEditor::AttackTypeString{"未知类型", "近程攻击", "范围攻击", "子弹攻击"};
const std::vector<std::string> SkillEditor::AttackRangeTypeString{"未知类型", "点", "线形攻击", "扇形攻击",
                                                                   "圆形攻击"};

namespace {

// The file name of a resource, or nothing when the catalogue lacks it.
const ResInfo* CataloguedResource(std::int32_t resId, std::shared_ptr<ResInfo>& holder) {
    // A negative id is stopped before the cast, which would turn -1 into 4294967295. The returned
    // pointer is borrowed from holder and is valid only while holder keeps the entry.
    holder = resId < 0 ? nullptr : ResInfosResource::GetResInfo(static_cast<std::uint32_t>(resId));
    return holder.get();
}

}  // namespace

// A copy starts unprepared with a map of its own.
SkillEditor::SkillEditor(const SkillEditor& o) : CopyableComponent(o) {}

std::shared_ptr<CSkillInfoTable> SkillEditor::Table() const { return CSkillInfoTable::Instance(); }

// The id comes first, so 7 and "fire" give "7|fire".
std::string SkillEditor::ComposeEffectString(std::int32_t iID, const std::string& strName) {
    return std::to_string(iID) + "|" + strName;
}

std::string SkillEditor::ComposeEffectString(const std::string& str1, const std::string& str2) {
    return str1 + "|" + str2;
}

// ---- the frame

void SkillEditor::OnFrame() {
    // The monster step runs both before the CSV flag is set and after loading; only the frames in
    // between, which wait for the two tables, go without it.
    if (!GlobleConfig::m_bInitCsvOk || m_bLoadedRes) {
        UpdateMonster();
        return;
    }
    CsvManager& tables = CsvManager::GetInstance();
    // Nothing is marked as done here, so the next frame asks again.
    if (!tables.GetOrCreateGetCsv(CSkillTable::kNumber) || !tables.GetOrCreateGetCsv(CEffectTable::kNumber)) return;
    if (stage::World* world = GetWorld()) {
        if (stage::SceneNode* root = world->Find("Tervalo")) {
            // The editor prepared is the first one found below "Tervalo", which need not be this
            // component. That is why m_bLoadedRes, set here, and m_bPrepared, set in
            // PrepareSkillData, are separate flags.
            if (SkillEditor* editor = root->GetComponentInChildren<SkillEditor>()) editor->InitLogic();
        }
    }
    m_bLoadedRes = true;
}

// May be run again: the lists are rebuilt from the start, the baseline is copied anew from the
// live map, and the selection returns to the first row.
void SkillEditor::InitLogic() {
    PrepareSkillData();
    PrepareEffectRecord();
    PrepareMonsterRecord();
    PrepareHeroRecord();
    PrepareWorldMapRecord();
}

void SkillEditor::PrepareSkillData() {
    m_bPrepared = true;
    if (const std::shared_ptr<CSkillInfoTable> table = Table()) {
        // The live map is the table's own map, not a copy, so changes made through m_DicAllSkill
        // are changes to the table. The sync then fills the baseline and leaves the live row
        // objects in place.
        m_DicAllSkill = &table->m_dic;
        SyncSkillRecord(*m_DicAllSkill, m_DicCopyAllSkill);
    }
    // The first row in map order becomes the selection; an empty map leaves the selection
    // unchanged.
    if (m_DicAllSkill->Count() > 0) m_CurrentSkillInfo = m_DicAllSkill->begin()->second;
}

void SkillEditor::SyncSkillRecord(const SkillMap& dicSrc, SkillMap& dicDest) {
    const std::shared_ptr<CSkillInfoTable> table = Table();
    // The source may be the destination's own rows: walk a snapshot.
    std::vector<std::pair<std::int32_t, std::shared_ptr<CSkillInfoPair>>> rows;
    // The snapshot shares ownership of the rows, so they outlive the clearing of the destination
    // and of the table's list below.
    for (const auto& [id, row] : dicSrc) rows.emplace_back(id, row);
    dicDest.Clear();
    if (table) table->m_lst.clear();
    for (const auto& [id, row] : rows) {
        // A null source row becomes a default row, so the destination holds no null after a sync.
        // The same copy goes into the map and the table's list, so an edit to it shows in both.
        auto copy = row ? std::make_shared<CSkillInfoPair>(*row) : std::make_shared<CSkillInfoPair>();
        dicDest.Add(id, copy);
        if (table) table->m_lst.push_back(copy);
    }
}

void SkillEditor::PrepareEffectRecord() {
    m_DicEffecs.Clear();
    m_EffectNameList.clear();
    if (const std::shared_ptr<CEffectTable> effects = CEffectTable::Instance()) {
        for (const auto& row : effects->m_lst) {
            std::shared_ptr<ResInfo> holder;
            const ResInfo* res = row ? CataloguedResource(row->m_nResID, holder) : nullptr;
            // Rows without a catalogued resource are left out, and of rows with the same id the
            // first wins. A resource is found only for a non-null row, so testing res first makes
            // reading row->m_nID valid.
            if (!res || m_DicEffecs.ContainsKey(row->m_nID)) continue;
            m_DicEffecs.Add(row->m_nID, EffectRecord{row->m_nID, row->m_nResID, res->strName});
            m_EffectNameList.push_back(ComposeEffectString(row->m_nID, res->strName));
        }
    }
    m_EffectNameList.emplace_back(" ");
}

namespace {

// "id|name", and "|file" when the row's resource is in the catalogue.
template <class Row>
std::vector<std::string> NamedRows(const std::vector<std::shared_ptr<Row>>* rows) {
    // Unlike the effect list, this one keeps rows whose resource is not catalogued and does not
    // drop repeated ids: "12|Wolf|wolf_a" with a resource, "12|Wolf" without. A missing table
    // gives a list with just the closing " ".
    std::vector<std::string> out;
    if (rows) {
        for (const auto& row : *rows) {
            if (!row) continue;
            std::string entry = SkillEditor::ComposeEffectString(row->m_nID, row->m_strName);
            std::shared_ptr<ResInfo> holder;
            if (const ResInfo* res = CataloguedResource(row->m_nResID, holder)) entry += "|" + res->strName;
            out.push_back(std::move(entry));
        }
    }
    out.emplace_back(" ");
    return out;
}

}  // namespace

void SkillEditor::PrepareMonsterRecord() {
    const std::shared_ptr<CMonsterTable> monsters = CMonsterTable::Instance();
    m_MonsterNameList = NamedRows(monsters ? &monsters->GetMonsterList() : nullptr);
}

void SkillEditor::PrepareHeroRecord() {
    const std::shared_ptr<CHeroTable> heroes = CHeroTable::Instance();
    m_HeroNameList = NamedRows(heroes ? &heroes->GetHeroList() : nullptr);
}

// This list gets no closing " ", so it is empty when there is no table, and its size is the number
// of non-null map rows.
void SkillEditor::PrepareWorldMapRecord() {
    m_mapName.clear();
    if (const std::shared_ptr<CWorldMapCfgTable> maps = CWorldMapCfgTable::Instance()) {
        for (const auto& row : maps->m_lst)
            if (row) m_mapName.push_back(ComposeEffectString(row->m_nMapId, row->m_strSceneName));
    }
}

// ---- the window's operations

bool SkillEditor::Prepared(const char* operation) const {
    if (!m_bPrepared) DebugCustom::LogError(std::string("SkillEditor: ") + operation + " before the tables are loaded");
    return m_bPrepared;
}

// Selecting first resets the live map to the baseline, so edits made only to live rows are
// dropped, then test-casts the chosen skill.
void SkillEditor::SetCurrentSkill(std::int32_t uSkillID) {
    if (!Prepared("SetCurrentSkill")) return;
    SyncSkillRecord(m_DicCopyAllSkill, *m_DicAllSkill);
    // The lookup has to follow the sync, which has just replaced the live row objects; a row
    // fetched earlier would no longer be the one in the map.
    std::shared_ptr<CSkillInfoPair> row;
    if (!m_DicAllSkill->TryGetValue(uSkillID, row)) {
        DebugCustom::LogError("选中技能不存在! ID:" + std::to_string(uSkillID));
        return;
    }
    m_CurrentSkillInfo = row;
    CastPlayerSkill();
}

void SkillEditor::ModifyCurSkill(std::int32_t uSkillID, const std::shared_ptr<CSkillInfoPair>& skillInfo,
                                 bool bModifyOriginal) {
    if (!Prepared("ModifyCurSkill")) return;
    if (!m_DicAllSkill->ContainsKey(uSkillID)) {
        DebugCustom::LogError("技能不存在! ID:" + std::to_string(uSkillID));
        return;
    }
    // The caller's object itself is stored, so its later changes show in the live map until a sync
    // replaces it.
    m_DicAllSkill->Set(uSkillID, skillInfo);
    // With the flag set, both maps share one object until the next sync separates them. Without it
    // the edit lasts only until SetCurrentSkill or SaveSkillData restores the baseline, unless
    // CreateSkill or DeleteSkill copies the live map across first.
    if (bModifyOriginal) m_DicCopyAllSkill.Set(uSkillID, skillInfo);
    // The selection follows the replacement, so the next cast or automatic attack uses the new
    // row.
    if (m_CurrentSkillInfo && m_CurrentSkillInfo->m_nID == uSkillID) m_CurrentSkillInfo = skillInfo;
}

void SkillEditor::CreateSkill(std::int32_t uSkillID) {
    if (!Prepared("CreateSkill")) return;
    if (m_DicAllSkill->ContainsKey(uSkillID)) {
        DebugCustom::LogError("新建技能已存在! ID:" + std::to_string(uSkillID));
        return;
    }
    auto row = std::make_shared<CSkillInfoPair>();
    row->m_nID = uSkillID;
    row->m_strname = "新技能";
    m_DicAllSkill->Add(uSkillID, row);
    // The whole live map is copied, not just the new row, so pending live edits to other skills
    // enter the baseline too. Without this sync the next selection would drop the new skill.
    SyncSkillRecord(*m_DicAllSkill, m_DicCopyAllSkill);
}

void SkillEditor::DeleteSkill(std::int32_t uSkillID) {
    if (!Prepared("DeleteSkill")) return;
    if (!m_DicAllSkill->Remove(uSkillID)) {
        DebugCustom::LogError("技能不存在! ID:" + std::to_string(uSkillID));
        return;
    }
    // The baseline must lose the row as well, or the next selection or save would bring it back.
    SyncSkillRecord(*m_DicAllSkill, m_DicCopyAllSkill);
}

bool SkillEditor::SaveSkillData() {
    if (!Prepared("SaveSkillData")) return false;
    // What gets saved is the baseline: live edits that never reached it are discarded here, before
    // the table is written.
    SyncSkillRecord(m_DicCopyAllSkill, *m_DicAllSkill);
    bool saved = true;
    if (const std::shared_ptr<CSkillInfoTable> table = Table()) {
        table->ComposeAllHitPointData();
        // The table's own layout into memory, then one checked write: the
        // table's file writer reports success even when it cannot open the file.
        auto bytes = std::make_shared<MemoryByteStream>();
        StreamWrapper out(bytes);
        saved = table->Save(out, stage::TextEncoding::Utf8);
        const std::span<const std::uint8_t> text = bytes->Data();
        // The file is written only if composing the text succeeded, so a failure there leaves an
        // existing file untouched.
        saved = saved && stage::AtomicFile::Write(stage::AppFolders::PersistentDataPath() / kSavedPath,
                                                  std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
        if (!saved) DebugCustom::LogError("保存技能信息表格出错!");
    }
    std::shared_ptr<CSkillInfoPair> live;
    // The sync above replaced the live rows, so the selection is moved to the new object with the
    // same id; otherwise later edits through it would miss the map.
    if (m_CurrentSkillInfo && m_DicAllSkill->TryGetValue(m_CurrentSkillInfo->m_nID, live)) m_CurrentSkillInfo = live;
    return saved;
}

void SkillEditor::CastPlayerSkill() {
    if (!m_CurrentSkillInfo) return;
    auto slot = std::make_shared<SkillElement>();
    // The slot stores 16 bits while CastSkill below gets the full id, so the two agree only for
    // ids from 0 to 65535.
    slot->ustSkillID = static_cast<std::uint16_t>(m_CurrentSkillInfo->m_nID);
    slot->fCDLeftTime = 0.0f;
    slot->fCDTotalTime = 0.0f;
    GameSkillMgr& skills = GameSkillMgr::GetInstance();
    skills.AddSkill(slot);
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    // The skill has been added by now, so without a main role only the cast is left out.
    if (!role) return;
    skills.CastSkill(static_cast<std::uint32_t>(m_CurrentSkillInfo->m_nID), *role);
    role->TakeCommand(StateID_BattleIng);
    ObjectState::ProcessStateDirectly(role);
}

void SkillEditor::SetAttackInfo(const std::shared_ptr<CBiology>& attacker, const std::shared_ptr<CBiology>& attTarget) {
    // Both creatures are held weakly, so the editor does not keep them alive; MonsterStartToAttack
    // locks them again on each call.
    m_attacker = attacker;
    m_attTarget = attTarget;
    if (attacker) attacker->SetTarget(attTarget);
}

void SkillEditor::SetMonsterSkillID(std::int32_t iMonsterID, std::int32_t iMonsterSkillID) {
    m_listMonsterCurSelectedSkillID.Set(iMonsterID, iMonsterSkillID);
}

std::int32_t SkillEditor::GetMonsterSkillID(std::int32_t iMonsterID) const {
    std::int32_t skill = 0;
    // 0 stands for no stored choice, so a stored 0 cannot be told apart from a monster never set.
    return m_listMonsterCurSelectedSkillID.TryGetValue(iMonsterID, skill) ? skill : 0;
}

float SkillEditor::GetCasterActionDuration(const std::string& strActionName, std::uint64_t uPlayerID) const {
    // The text "NULL" counts as no action name. A length of 0 is also the answer without a main
    // role or for an unknown creature.
    if (strActionName.empty() || strActionName == "NULL" || !GameMain::MainPlayer()) return 0.0f;
    const std::shared_ptr<CBiology> caster = GameMain::GetInstance().FindBiology(uPlayerID);
    return caster ? caster->GetAnimationClipLength(strActionName) : 0.0f;
}

std::optional<std::vector<std::string>> SkillEditor::GetPlayerAnimNameList(std::uint64_t id) const {
    const std::shared_ptr<CBiology> creature = GameMain::GetInstance().FindBiology(id);
    if (!creature) return std::nullopt;
    std::vector<std::string> names;
    // A creature without an entity still gives a list, holding just " "; only an unknown id gives
    // no list at all.
    if (const std::shared_ptr<DynamicEntity>& entity = creature->GetEntity()) names = entity->GetAnimationNameList();
    names.emplace_back(" ");
    return names;
}

// ---- the cheat and the attacker

void SkillEditor::UpdateMonster() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    m_pPlayerRole = role;
    // Setting this on each call means that a main role which replaces an earlier one gets the
    // multiplier too.
    if (role) role->SetCharAttr(eCharAttr_UnLockMutDamage, kDamageMultiplier);
    MonsterStartToAttack();
}

void SkillEditor::MonsterStartToAttack() {
    const std::shared_ptr<CBiology> attacker = m_attacker.lock();
    if (!bAutoAttack || !attacker) return;
    // The target is set afresh on each call and then read back from the attacker, so no skill is
    // used unless the attacker itself reports a target.
    attacker->SetTarget(m_attTarget.lock());
    if (!attacker->Target() || !m_CurrentSkillInfo) return;
    // A creature in one of these states is left to finish, so a new use is requested only once it
    // is in none of them, not on each frame.
    for (const StateID busy : {StateID_EndAttack, StateID_BattleIng, StateID_Guide, StateID_Attack})
        if (attacker->IsInState(busy)) return;
    attacker->UseSkill(m_CurrentSkillInfo->m_nID, 1, 0, false);
}
