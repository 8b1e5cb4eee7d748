#pragma once
// One mail: its number, type, texts, flags, times, the experience it grants
// and its reward items.

#include "Tervalo/PlayerData/CExperienceReward.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class S_GMailData;

class CGMailData {
public:
    void Clear();
    // Nothing for a null record; the rewards are rebuilt from the server's.
    void SetServerData(const S_GMailData* info);
    // Nothing for a null mail; the other mail's rewards are shared.
    void SetLocalData(const CGMailData* info);

    std::int64_t m_lMailOnlyID = 0;
    std::int32_t m_nMailType = 0;
    std::string m_szTitle;
    std::string m_szText;
    bool m_bRead = false;
    bool m_bHaveReward = false;
    std::int64_t m_lCreateTime = 0;
    std::int64_t m_lDeleteTime = 0;
    std::int32_t m_nGetExp = 0;
    std::vector<std::shared_ptr<CExperienceReward>> m_lstRewardItem;

private:
    void CopyHead(const CGMailData& info);
};
