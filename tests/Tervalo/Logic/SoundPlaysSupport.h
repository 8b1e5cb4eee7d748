#pragma once
// The sounds a test hears, read back from the sound manager: the sound
// table's rows the test names (by default each its own resource, kResBase
// plus the row's number, in the UI group), and an entity world where each
// play makes its sound's model (no bundle stands behind it, so it stays
// loading). A fixture's own entity world is kept; without one the kit makes
// the sound kind's manager and puts the empty world back at its end.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Sound/SoundEntity.h"
#include "HaldenEngine/Sound/SoundEntityFactory.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "TervaloUtil/Tables/CSoundTable.h"

namespace soundplays {

class Plays {
public:
    static constexpr std::int32_t kResBase = 1000;
    // A row of the sound table; without a resource its own, kResBase plus
    // the row.
    struct Row {
        std::int32_t id = 0;
        const char* type = "UI";
        std::optional<std::int32_t> res;
    };

    explicit Plays(std::initializer_list<std::int32_t> ids) : Plays(DefaultRows(ids)) {}
    explicit Plays(const std::vector<Row>& rows) {
        m_ownWorld = true;
        for (eEntityType kind : {eStaticEntity, eBoneEntity, eComponentEntity, eDynamicEntity, eSoundEntity,
                                 eTerrainEntity, eEffectEntity}) {
            if (EntityManager::GetFactory(kind) != nullptr) m_ownWorld = false;
        }
        if (EntityManager::GetFactory(eSoundEntity) == nullptr) {
            EntityManager::AddFactory(std::make_shared<SoundEntityFactory>());
        }
        SoundManager::ResetInstance();
        // Every play of a case stays heard: no group gives way to a new sound.
        SoundManager& sounds = SoundManager::GetInstance();
        sounds.nUIMaxPlayCount = sounds.nSpeakMaxPlayCount = sounds.nEnvMaxPlayCount = sounds.nBgMaxPlayCount = 64;
        sounds.nEffectMaxPlayCountAtSameTime = 64;
        auto table = std::make_shared<CSoundTable>();
        for (const Row& row : rows) {
            auto pair = std::make_shared<CSoundPair>();
            pair->m_nid = row.id;
            pair->m_strType = row.type;
            pair->m_nResourceID = row.res.value_or(kResBase + row.id);
            table->m_dic.TryAdd(row.id, pair);
            table->m_lst.push_back(pair);
        }
        CSoundTable::m_instance = table;
        CSoundTable::LoadEnumType();
    }
    ~Plays() {
        CSoundTable::ResetStatics();
        SoundManager::GetInstance().UnInitModule();
        SoundManager::ResetInstance();
        if (m_ownWorld) EntityManager::ResetToDefaults();
    }
    Plays(const Plays&) = delete;
    Plays& operator=(const Plays&) = delete;

    // The rows (kResBase resources) whose sounds the group holds, oldest first.
    static std::vector<std::int32_t> Rows(SoundGroup group = eSG_UI) {
        std::vector<std::int32_t> rows;
        for (const SoundEntity* sound : Sounds(group)) {
            rows.push_back(static_cast<std::int32_t>(sound->GetEntityBaseInfo()->m_nResID) - kResBase);
        }
        return rows;
    }
    // The resources of the sounds the group holds, oldest first.
    static std::vector<std::int32_t> Resources(SoundGroup group) {
        std::vector<std::int32_t> res;
        for (const SoundEntity* sound : Sounds(group)) {
            res.push_back(static_cast<std::int32_t>(sound->GetEntityBaseInfo()->m_nResID));
        }
        return res;
    }
    // Each sound every group holds: "resource group once|loop volume".
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (std::int32_t g = eSG_Effect; g < eSG_Max; ++g) {
            for (const SoundEntity* sound : Sounds(static_cast<SoundGroup>(g))) {
                texts.push_back(std::to_string(sound->GetEntityBaseInfo()->m_nResID) + " group " +
                                std::to_string(g) + (sound->IsLoop() ? " loop " : " once ") +
                                std::to_string(sound->GetVolumn()));
            }
        }
        return texts;
    }
    // Forgets what the group was heard to play.
    static void Clear(SoundGroup group = eSG_UI) { SoundManager::GetInstance().StopSound(group); }

private:
    static std::vector<Row> DefaultRows(std::initializer_list<std::int32_t> ids) {
        std::vector<Row> rows;
        for (std::int32_t id : ids) rows.push_back(Row{id, "UI", std::nullopt});
        return rows;
    }
    static std::vector<const SoundEntity*> Sounds(SoundGroup group) {
        std::vector<const SoundEntity*> sounds;
        const SoundManager::SoundSet* set = SoundManager::GetInstance().GroupSounds(group);
        if (set == nullptr) return sounds;
        for (std::uint32_t handle : *set) {
            const auto* sound = dynamic_cast<const SoundEntity*>(EntityManager::GetEntity(handle, false));
            if (sound != nullptr && sound->GetEntityBaseInfo()) sounds.push_back(sound);
        }
        return sounds;
    }

    bool m_ownWorld = false;
};

}  // namespace soundplays
