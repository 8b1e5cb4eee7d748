#pragma once
// The entity world of the sound and effect tests: the managers Init makes
// (sound and effect kinds among them), sound bundles whose source plays on
// awake for a set length, effect bundles with particle systems, the sound
// service in the registry's passes and a preference store in a folder of
// its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "HaldenEngine/Effect/EffectSoundKinds.h"
#include "HaldenEngine/Resource/EffectResourceManager.h"
#include "HaldenEngine/Resource/SoundResourceManager.h"
#include "HaldenEngine/Sound/SoundEntity.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "Stage/audio/AudioKinds.h"
#include "Stage/audio/SoundVoice.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Stage/render/RenderKinds.h"
#include "tests/HaldenEngine/Entity/EntityTestSupport.h"

namespace soundtest {

class SoundWorldTest : public enttest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        EntityManager::ResetToDefaults();
        EntityManager::Init();
        ResourceManagerFactory::RegManager(eRT_Sound, std::make_shared<SoundResourceManager>());
        ResourceManagerFactory::RegManager(eRT_Effect, std::make_shared<EffectResourceManager>());
        stage::AudioKinds::Register();
        stage::RenderKinds::Register();
        EffectSoundKinds::Register();
        prefsDir = std::filesystem::temp_directory_path() /
                   ("tervalo_sound_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(prefsDir);
        std::filesystem::create_directories(prefsDir);
        stage::AppFolders::SetPersistentDataPath(prefsDir);
        stage::KeyValueStore::ResetInstance();
        SoundManager::ResetInstance();
        SoundManager::m_iSkinBgMusicID = -1;
        SingletonManager::GetInstance().AddSingleton("SoundMgr", &SoundManager::GetInstance());
    }
    void TearDown() override {
        SoundManager::m_iSkinBgMusicID = -1;
        SingletonManager::ResetInstance();
        SoundManager::ResetInstance();
        stage::KeyValueStore::ResetInstance();
        stage::AppFolders::ResetToDefaults();
        std::filesystem::remove_all(prefsDir);
        stage::RenderKinds::ResetShared();
        EntityTest::TearDown();
    }

    // A catalogued bundle of the type whose one object carries rootFields.
    void Bundle(std::uint32_t id, ResType type, const std::string& rootFields) {
        const std::string name = "b_" + std::to_string(id);
        ResInfosResource::m_mapAllResinfo.Set(id, Info(id, name, type));
        slot->bundles[name] = restest::MakeZip(
            {{name, R"({"format": "stage.nodes/1", "root": {"name": ")" + name + "\", " + rootFields + "}}"}});
    }
    // A sound of the length that plays from the moment its model is made.
    void Sound(std::uint32_t id, float length) {
        Bundle(id, eRT_Sound,
               R"("components": [{"type": "audio.source", "settings": {"clip": "c", "playOnAwake": true, "length": )" +
                   std::to_string(length) + "}}]");
    }

    static SoundEntity* Sound(std::uint32_t handle) {
        return dynamic_cast<SoundEntity*>(EntityManager::GetEntity(handle, false));
    }
    static stage::SoundVoice* Source(std::uint32_t handle) {
        SoundEntity* s = Sound(handle);
        return s != nullptr ? s->GetSource() : nullptr;
    }

    std::filesystem::path prefsDir;
};

}  // namespace soundtest
