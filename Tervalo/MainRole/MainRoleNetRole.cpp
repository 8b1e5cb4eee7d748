/*
 * Passes the server's player-state pushes on to the main role through a view that holds the role
 * only weakly. Master hands out the view for the player manager's current master, and each
 * forwarding call then locks the role afresh, so the role stays alive for the length of that call,
 * and one that has gone turns the call into nothing or a neutral answer. On the way the mode
 * becomes a plain int, and totals other than those of SetLiLian and SetSecretMoney are cut to 32
 * bits.
 */
#include "Tervalo/MainRole/MainRoleNetRole.h"

#include "Stage/nav/PathFollower.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"

namespace {

int Mode(EScriptKeyWord mode) { return static_cast<int>(mode); }
// Keeps the low 32 bits and reads them as signed, without clamping: 4294967301 (2^32 + 5) becomes
// 5, and 3000000000 becomes -1294967296.
std::int32_t Low(std::int64_t value) { return static_cast<std::int32_t>(value); }

}  // namespace

// The pointer belongs to the static view, so use it at once rather than store it: the next Master
// call that finds another master, or none, lets go of the view behind it.
IGameMainNetRole* MainRoleNetRole::Master() {
    static std::shared_ptr<MainRoleNetRole> view;
    const std::shared_ptr<CMainRole> master = GamePlayerMgr::GetInstance().GetMaster();
    if (!master) {
        view.reset();
        return nullptr;
    }
    // A view whose role has gone locks to null, which differs from the live master, so it is
    // rebuilt here too and not just when another role takes over.
    if (!view || view->Role() != master) view = std::make_shared<MainRoleNetRole>(master);
    return view.get();
}

// The total goes on with its full 64 bits; Low would turn 4294967296 into 0 here.
void MainRoleNetRole::SetLiLian(std::int64_t value, EScriptKeyWord mode) {
    if (const auto r = Role()) r->SetLiLian(value, Mode(mode));
}
void MainRoleNetRole::SetSliver(std::int64_t value, EScriptKeyWord mode, bool bShowTips) {
    if (const auto r = Role()) r->SetSliver(Low(value), Mode(mode), bShowTips);
}
void MainRoleNetRole::SetMoney(std::int64_t value, EScriptKeyWord mode, bool bShowTips) {
    if (const auto r = Role()) r->SetMoney(Low(value), Mode(mode), bShowTips);
}
void MainRoleNetRole::SetPrestige(std::int64_t value, EScriptKeyWord mode) {
    if (const auto r = Role()) r->SetPrestige(Low(value), Mode(mode));
}
// 0 stands both for a role without points and for no role at all.
std::int32_t MainRoleNetRole::GetSectsPoints(bool /*bCheck*/) {
    const auto r = Role();
    return r ? r->GetSectsPoints() : 0;
}
void MainRoleNetRole::SetSectsPoints(std::int64_t value, EScriptKeyWord mode) {
    if (const auto r = Role()) r->SetSectsPoints(Low(value), Mode(mode));
}
void MainRoleNetRole::SetSumPoints(std::int64_t value, EScriptKeyWord mode) {
    if (const auto r = Role()) r->SetSumPoints(Low(value), Mode(mode));
}
void MainRoleNetRole::SetGoodEvil(std::int64_t value, EScriptKeyWord mode) {
    if (const auto r = Role()) r->SetGoodEvil(Low(value), Mode(mode));
}
void MainRoleNetRole::SetBagCount(std::int64_t value, EScriptKeyWord mode) {
    if (const auto r = Role()) r->SetBagCount(Low(value), Mode(mode));
}
void MainRoleNetRole::SetTP(std::int64_t value, EScriptKeyWord mode) {
    if (const auto r = Role()) r->SetTP(Low(value), Mode(mode));
}
void MainRoleNetRole::SetLuck(std::int64_t value, EScriptKeyWord mode) {
    if (const auto r = Role()) r->SetLuck(Low(value), Mode(mode));
}
void MainRoleNetRole::SetCharm(std::int64_t value, EScriptKeyWord mode) {
    if (const auto r = Role()) r->SetCharm(Low(value), Mode(mode));
}
void MainRoleNetRole::SetSpirit(std::int64_t value, EScriptKeyWord mode) {
    if (const auto r = Role()) r->SetSpirit(Low(value), Mode(mode));
}
void MainRoleNetRole::SetKnowledge(std::int64_t value, EScriptKeyWord mode) {
    if (const auto r = Role()) r->SetKnowledge(Low(value), Mode(mode));
}
void MainRoleNetRole::SetWisdom(std::int64_t value, EScriptKeyWord mode) {
    if (const auto r = Role()) r->SetWisdom(Low(value), Mode(mode));
}
void MainRoleNetRole::SetWine(std::int64_t value, EScriptKeyWord mode) {
    if (const auto r = Role()) r->SetWine(Low(value), Mode(mode));
}
void MainRoleNetRole::SetWater(std::int64_t value, EScriptKeyWord mode) {
    if (const auto r = Role()) r->SetWater(Low(value), Mode(mode));
}
void MainRoleNetRole::SetCartMoney(std::int64_t value, EScriptKeyWord mode, bool bShowTips) {
    if (const auto r = Role()) r->SetCartMoney(Low(value), Mode(mode), bShowTips);
}
// Like SetLiLian, this skips Low and hands over all 64 bits.
void MainRoleNetRole::SetSecretMoney(std::int64_t value, EScriptKeyWord mode, bool bShowTips) {
    if (const auto r = Role()) r->SetSecretMoney(value, Mode(mode), bShowTips);
}

// The role takes a pointer, which here is the address of the caller's own item, so it is good only
// as long as the caller keeps that item.
void MainRoleNetRole::AddServerItem(const S_CharItem& item, ePackType eType, bool bShowTips) {
    if (const auto r = Role()) r->AddServerItem(&item, static_cast<std::int32_t>(eType), bShowTips);
}
// lOnlyID is passed whole, since cutting it to 32 bits could make two different ids equal.
void MainRoleNetRole::RemoveItemByOnlyID(std::int64_t lOnlyID, std::int32_t nCount, ePackType eType) {
    if (const auto r = Role()) r->RemoveItemByOnlyID(lOnlyID, nCount, static_cast<std::int32_t>(eType));
}
void MainRoleNetRole::RemoveItem(std::int32_t nItemID, std::int32_t nCount, ePackType eType, bool bShowTips) {
    if (const auto r = Role()) r->RemoveItem(nItemID, nCount, static_cast<std::int32_t>(eType), bShowTips);
}
// The lock on the role ends on return, so the raw pointer keeps nothing alive: test it for null
// and do not hold on to it.
CPack* MainRoleNetRole::GetBag() {
    const auto r = Role();
    return r ? r->GetBag() : nullptr;
}
CPack* MainRoleNetRole::GetBagByType(ePackType eType) {
    const auto r = Role();
    return r ? r->GetBagByType(eType) : nullptr;
}

void MainRoleNetRole::SetPos(float x, float z, float fHeight) {
    if (const auto r = Role()) r->SetPos(x, z, fHeight);
}
void MainRoleNetRole::SavePos() {
    if (const auto r = Role()) r->SavePos();
}
// Without a role the answer is the origin, which a caller cannot tell from a role standing there.
stage::Vector3 MainRoleNetRole::GetPos() {
    const auto r = Role();
    return r ? r->GetPos() : stage::Vector3{0.0f, 0.0f, 0.0f};
}
stage::Vector3 MainRoleNetRole::GetLastPos() {
    const auto r = Role();
    return r ? r->GetLastPos() : stage::Vector3{0.0f, 0.0f, 0.0f};
}
bool MainRoleNetRole::IsFlyMap() {
    const auto r = Role();
    return r ? r->m_bIsFlyMap : false;
}
bool MainRoleNetRole::FlyStopMove() {
    const auto r = Role();
    return r ? r->FlyStopMove() : false;
}
bool MainRoleNetRole::HasNav() {
    const auto r = Role();
    return r ? r->GetNav() != nullptr : false;
}
// 0 can mean no role, no path follower or a follower whose speed is 0; HasNav tells the last case
// from the other two.
float MainRoleNetRole::GetNavSpeed() {
    const auto r = Role();
    const stage::PathFollower* nav = r ? r->GetNav() : nullptr;
    return nav != nullptr ? nav->speed : 0.0f;
}
void MainRoleNetRole::SetNavSpeed(float fSpeed) {
    // The lock is a named local outside the if so that the role outlives the write to its
    // follower. Without a follower the speed is dropped, not kept for a later one.
    const auto r = Role();
    if (stage::PathFollower* nav = r ? r->GetNav() : nullptr) nav->speed = fSpeed;
}

void MainRoleNetRole::SetNpcVisitData(const S_NpcVisitData& data) {
    if (const auto r = Role()) r->SetNpcVisitData(&data);
}
void MainRoleNetRole::AddServerSkillSecret(const S_SkillSecret& secret, bool bShowTips) {
    if (const auto r = Role()) r->AddServerSkillSecret(&secret, bShowTips);
}
