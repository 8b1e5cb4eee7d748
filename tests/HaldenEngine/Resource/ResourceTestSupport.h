#pragma once
// Shared pieces of the resource tests: a scripted download slot that plays
// the real one's timing (offer accepted in an update, the read in the next
// before-update pass, the continuation one pass later), bundles made in
// memory, and a fixture that resets every static the resource layer keeps.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "HaldenEngine/Resource/AssetDependenceResource.h"
#include "HaldenEngine/Resource/IDownloadSlot.h"
#include "HaldenEngine/Resource/ResInfo.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Resource/Resource.h"
#include "HaldenEngine/Resource/ResourceManager.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/World.h"
#include "Utilites/Crypto/CipherSettings.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Core/Singleton.h"
#include "Utilites/Core/SingletonManager.h"

namespace restest {

// A ZIP archive of stored entries, written here without libzip so the
// reader is checked against an independent writer.
inline std::vector<std::uint8_t> MakeZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> central;
    auto put16 = [](std::vector<std::uint8_t>& v, std::uint32_t x) {
        v.push_back(static_cast<std::uint8_t>(x));
        v.push_back(static_cast<std::uint8_t>(x >> 8));
    };
    auto put32 = [&](std::vector<std::uint8_t>& v, std::uint32_t x) {
        put16(v, x & 0xFFFF);
        put16(v, x >> 16);
    };
    for (const auto& [name, data] : entries) {
        const auto crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
        const auto offset = static_cast<std::uint32_t>(out.size());
        const auto size = static_cast<std::uint32_t>(data.size());
        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, 0);
        put16(out, 0);  // stored
        put16(out, 0);
        put16(out, 0x21);
        put32(out, crc);
        put32(out, size);
        put32(out, size);
        put16(out, static_cast<std::uint32_t>(name.size()));
        put16(out, 0);
        out.insert(out.end(), name.begin(), name.end());
        out.insert(out.end(), data.begin(), data.end());

        put32(central, 0x02014b50);
        put16(central, 20);
        put16(central, 20);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0x21);
        put32(central, crc);
        put32(central, size);
        put32(central, size);
        put16(central, static_cast<std::uint32_t>(name.size()));
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put32(central, 0);
        put32(central, offset);
        central.insert(central.end(), name.begin(), name.end());
    }
    const auto centralOffset = static_cast<std::uint32_t>(out.size());
    out.insert(out.end(), central.begin(), central.end());
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put32(out, static_cast<std::uint32_t>(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

// The download slot's stand-in. Each offered resource is read in the next
// pass and handed back in the pass after; a name listed in `fail` is a
// fetch that found nothing (m_bDownloadSucceed false), one in `bundles`
// reads those bundle bytes, and any other name reads a bundle holding one
// text entry under its own name.
class FakeDownloadSlot : public Singleton, public IDownloadSlot {
public:
    FakeDownloadSlot() : Singleton(true) {}

    bool HelpMe(const std::shared_ptr<Resource>& res, HelpEnd end) override {
        offers.push_back(res->GetResInfo()->strName);
        if (current_ || refuseAll) return false;
        current_ = res;
        end_ = std::move(end);
        read_ = false;
        return true;
    }

    void RunPassNow(float, float) override {
        Pass();
        Pass();
    }

    void SingletonBeforeUpdate(float, float) override { Pass(); }

    void Pass() {
        if (!current_) return;
        if (!read_) {
            Read(*current_);
            read_ = true;
            return;
        }
        std::shared_ptr<Resource> res = std::move(current_);
        HelpEnd end = std::move(end_);
        current_.reset();
        end_ = nullptr;
        end(res);
    }

    bool Busy() const { return current_ != nullptr; }
    int FetchCount(const std::string& name) const {
        int n = 0;
        for (const std::string& f : fetched) n += f == name ? 1 : 0;
        return n;
    }

    std::set<std::string> fail;
    std::map<std::string, std::vector<std::uint8_t>> bundles;
    std::vector<std::string> fetched;
    std::vector<std::string> offers;
    bool refuseAll = false;

private:
    void Read(Resource& res) {
        const std::string& name = res.GetResInfo()->strName;
        fetched.push_back(name);
        if (Resource::IsLoadLocalRes()) {
            res.ReadSetResourceLocalRaw();
            return;
        }
        if (fail.count(name) != 0) {
            res.m_bDownloadSucceed = false;
            return;
        }
        auto it = bundles.find(name);
        std::vector<std::uint8_t> bytes = it != bundles.end() ? it->second : MakeZip({{name, "content of " + name}});
        std::shared_ptr<stage::BundleFile> bundle = stage::BundleFile::FromBytes(std::move(bytes), name);
        res.m_bDownloadSucceed = bundle != nullptr;
        if (bundle) res.ReadSetResource(bundle);
    }

    std::shared_ptr<Resource> current_;
    HelpEnd end_;
    bool read_ = false;
};

inline void ResetResourceStatics() {
    ResInfosResource::ResetCatalogue();
    AssetDependenceResource::ResetDependences();
    ResourceManagerFactory::ResetToDefaults();
    ResourceManager::SetDownloadSlot(nullptr);
    Resource::ResetStatics();
    GlobleConfig::ResetToDefaults();
    GlobleConfig_IP::ResetToDefaults();
    CipherSettings::ResetToDefaults();
    SingletonManager::ResetInstance();
    stage::FrameClock::ResetInstance();
    stage::World::ResetInstance();
}

// The registry's three passes at the clock's real time and delta.
inline void RunRegistryPasses() {
    const stage::FrameClock& clock = stage::FrameClock::GetInstance();
    const float t = clock.UnscaledTime();
    const float d = clock.UnscaledDeltaTime();
    SingletonManager& registry = SingletonManager::GetInstance();
    registry.SingletonsBeforeUpdate(t, d);
    registry.SingletonsUpdate(t, d);
    registry.SingletonAfterUpdate(t, d);
}

class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetResourceStatics();
        slot = std::make_shared<FakeDownloadSlot>();
        ResourceManager::SetDownloadSlot(slot);
        SingletonManager::GetInstance().AddSingleton("DownLoadHelperManager", slot.get());
        ResourceManagerFactory::InstallFrameHooks();
        stage::FrameClock::GetInstance().SetMaximumDeltaTime(10.0);
    }
    void TearDown() override {
        slot.reset();
        ResetResourceStatics();
    }

    // One frame of the client: the clock moves, then the registry's three
    // passes run (the slot in the before-update pass, the factory's managers
    // in the update pass).
    void Frame(double dt = 0.5) {
        stage::FrameClock::GetInstance().Advance(dt);
        RunRegistryPasses();
    }
    void Frames(int n, double dt = 0.5) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    static std::shared_ptr<ResInfo> Info(std::uint32_t id, const std::string& name, ResType type = eRT_Model,
                                         const std::string& url = {}) {
        auto info = std::make_shared<ResInfo>();
        info->nResID = id;
        info->strName = name;
        info->iType = type;
        info->strUrl = url.empty() ? "res/" + name + ".bundle" : url;
        return info;
    }

    std::shared_ptr<FakeDownloadSlot> slot;
};

// A callback that records the state it saw, for tests that check order.
struct CallLog {
    std::vector<std::string> calls;
    ResourceLoadedCallBack Make(const std::string& tag) {
        return ResourceLoadedCallBack([this, tag](const std::shared_ptr<Resource>& r) {
            calls.push_back(tag + ":" + (r ? ResourceStateName(r->GetResState()) : "none"));
        });
    }
};

}  // namespace restest
