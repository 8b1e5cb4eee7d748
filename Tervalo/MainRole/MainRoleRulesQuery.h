#pragma once
// The main role's answers to the game rules' questions (CommonXML's
// adventure opening): whether the game holds a main role, its main hero's
// level and the server's adventure switch. Install puts them in CommonXML.

#include <cstdint>
#include <optional>

#include "HaldenEngine/CommonXML/IMainRoleQuery.h"

class MainRoleRulesQuery : public IMainRoleQuery {
public:
    static void Install();

    bool HasMainRole() const override;
    std::optional<std::int32_t> GetMainHeroLevel() const override;
    bool IsOpenAdventure() const override;
};
