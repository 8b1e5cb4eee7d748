/*
 * Fills a mail from a server record or from another mail, and builds the record back from it.
 * Rewards are held by shared pointer: a server copy makes new reward objects, while a local copy
 * shares the existing ones.
 */
#include "Tervalo/PlayerData/CGMailData.h"

#include "Tervalo/Records/S_ExperienceReward.h"
#include "Tervalo/Records/S_GMailData.h"

void CGMailData::Clear() {
    m_lMailOnlyID = 0;
    m_nMailType = 0;
    m_szTitle.clear();
    m_szText.clear();
    m_bRead = m_bHaveReward = false;
    m_lCreateTime = m_lDeleteTime = 0;
    m_nGetExp = 0;
    m_lstRewardItem.clear();
}

void CGMailData::SetServerData(const S_GMailData* info) {
    if (info == nullptr) return;
    m_lMailOnlyID = info->lMailOnlyID;
    m_nMailType = info->nMailType;
    // The client texts are plain strings, which have no null state, so a null text is not told
    // apart from an empty one afterwards.
    m_szTitle = info->szTitle.Value();
    m_szText = info->szText.Value();
    m_bRead = info->bRead;
    m_bHaveReward = info->bHaveReward;
    m_lCreateTime = info->lCreateTime;
    m_lDeleteTime = info->lDeleteTime;
    m_nGetExp = info->nGetExp;
    m_lstRewardItem.clear();
    for (const S_ExperienceReward& record : info->lstRewardItem) {
        // A new object for each record, never a refill of the old ones: another mail may still
        // share those through SetLocalData.
        auto reward = std::make_shared<CExperienceReward>();
        reward->SetServerData(record);
        m_lstRewardItem.push_back(std::move(reward));
    }
}

void CGMailData::CopyHead(const CGMailData& info) {
    m_lMailOnlyID = info.m_lMailOnlyID;
    m_nMailType = info.m_nMailType;
    m_szTitle = info.m_szTitle;
    m_szText = info.m_szText;
    m_bRead = info.m_bRead;
    m_bHaveReward = info.m_bHaveReward;
    m_lCreateTime = info.m_lCreateTime;
    m_lDeleteTime = info.m_lDeleteTime;
    m_nGetExp = info.m_nGetExp;
}

void CGMailData::SetLocalData(const CGMailData* info) {
    if (info == nullptr) return;
    CopyHead(*info);
    // Only the pointers are copied. A later change to a reward shows in both mails, while adding
    // or removing entries affects one list alone.
    m_lstRewardItem = info->m_lstRewardItem;
}

void S_GMailData::InitLocalData(const CGMailData* obj) {
    if (obj == nullptr) return;
    lMailOnlyID = obj->m_lMailOnlyID;
    nMailType = obj->m_nMailType;
    szTitle = stage::NullableString(obj->m_szTitle);
    szText = stage::NullableString(obj->m_szText);
    bRead = obj->m_bRead;
    bHaveReward = obj->m_bHaveReward;
    lCreateTime = obj->m_lCreateTime;
    lDeleteTime = obj->m_lDeleteTime;
    nGetExp = obj->m_nGetExp;
    lstRewardItem.clear();
    for (const auto& reward : obj->m_lstRewardItem) {
        S_ExperienceReward record;
        // A null reward pointer leaves the record as constructed, and it is still appended, so
        // both lists keep the same length and order.
        record.InitLocalData(reward.get());
        lstRewardItem.push_back(std::move(record));
    }
}
