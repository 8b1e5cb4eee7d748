// A hero's copy. Beside its typed fields a hero carries records the client
// reads straight from their slots: the equipment and the artifacts by
// position, the genius slots by index, the experience bag and the pet. They
// are copied too, each record a fresh one, so that the copy shares nothing.

#include "Tervalo/Records/S_Hero.h"

namespace {

using GeniusEntries = std::vector<std::optional<S_GeniusInfo>>;

constexpr std::size_t kGeniusSlots = 10;

// Entry by entry, each present one a fresh record; an absent entry stays
// absent at its position. Nothing when the source holds no entry.
template <class R>
void CopyEntries(const std::optional<std::vector<std::optional<R>>>& from,
                 std::optional<std::vector<std::optional<R>>>& to) {
    if (!from || from->empty()) return;
    std::vector<std::optional<R>> out(from->size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        if ((*from)[i]) out[i].emplace().InitData(*(*from)[i]);
    }
    to = std::move(out);
}

// Made when absent, then filled from the source when it has one.
template <class R>
void CopyRecord(const std::optional<R>& from, std::optional<R>& to) {
    if (!to) to.emplace();
    if (from) to->InitData(*from);
}

// Every genius slot of the source at its index, an absent one as a slot of
// zeros. A source longer than the ten slots (a server sent more) keeps its
// further slots rather than losing them.
void CopyGenius(const std::optional<GeniusEntries>& from, std::optional<GeniusEntries>& to) {
    if (!to) to.emplace(kGeniusSlots);
    if (!from) return;
    if (to->size() < from->size()) to->resize(from->size());
    for (std::size_t i = 0; i < from->size(); ++i) {
        S_GeniusInfo& genius = (*to)[i].emplace();
        if ((*from)[i]) genius.InitData(*(*from)[i]);
    }
}

}  // namespace

void S_Hero::InitData(const S_Hero& other) {
    InitDataFields(other);
    CopyEntries(other.vecEquip, vecEquip);
    CopyGenius(other.vGenius, vGenius);
    CopyRecord(other.pExpBag, pExpBag);
    CopyEntries(other.vecFaBao, vecFaBao);
    CopyRecord(other.sPet, sPet);
}
