#include "Tervalo/GameFlow/WorldCreatureHost.h"

#include "Tervalo/Creatures/CBiology.h"

WorldCreatureHost::~WorldCreatureHost() = default;

std::shared_ptr<CBiology> WorldCreatureHost::FindNpc(std::uint64_t) { return nullptr; }
std::shared_ptr<CBiology> WorldCreatureHost::FindNpc(const std::string&) { return nullptr; }
std::shared_ptr<CBiology> WorldCreatureHost::CreateGrow(tEntity_Class, std::uint64_t, std::int32_t, std::int32_t) {
    return nullptr;
}
std::shared_ptr<CBiology> WorldCreatureHost::CreatePet(std::uint64_t) { return nullptr; }
std::shared_ptr<CBiology> WorldCreatureHost::FindPet(std::uint64_t) { return nullptr; }
std::shared_ptr<CBiology> WorldCreatureHost::FindPet(const std::string&) { return nullptr; }
