#pragma once
// The effect templates asked of the effect manager, in order, answering none
// (so no effect is made). A bound effect's template is asked only once the
// creature lookup found its creature, so the list shows which requests a
// creature took.

#include <cstdint>
#include <memory>
#include <vector>

#include "HaldenEngine/Resource/EffectData.h"
#include "Tervalo/World/GameEffectMgr.h"

namespace effecttest {

struct TemplateRequests {
    TemplateRequests() {
        GameEffectMgr::SetTemplateSource([this](std::uint32_t uEffectID) -> std::unique_ptr<EffectData> {
            asked.push_back(uEffectID);
            return nullptr;
        });
    }
    ~TemplateRequests() { GameEffectMgr::ResetSeams(); }
    TemplateRequests(const TemplateRequests&) = delete;
    TemplateRequests& operator=(const TemplateRequests&) = delete;
    std::vector<std::uint32_t> asked;
};

}  // namespace effecttest
