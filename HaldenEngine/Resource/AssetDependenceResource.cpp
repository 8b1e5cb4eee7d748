/*
 * Reads which other resources each asset address needs, requests them and holds the asset back
 * until they are finished. LoadResDepend fills two tables under the same address: m_resDepRecord
 * drives the requests, m_Record serves the log. LoadBundleDependence_Local with an address
 * requests its dependences and, if it has to wait, puts the address into m_lstRequest.
 * SetFlagWhenDependResourceLoaded later walks that list and releases the assets whose dependences
 * are finished. The tables must be filled before the first request, because an address without an
 * entry counts as having nothing to wait for.
 */
#include "HaldenEngine/Resource/AssetDependenceResource.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Resource/ResPathName.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/SafePath.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Text/StringHelper.h"
#include "Utilites/Text/XML.h"

namespace {

// The addresses whose dependences are being requested right now, so that a
// cycle in the file ends instead of recursing without bound. `cycle` marks
// an address whose own dependences lead back to it.
struct Resolving {
    std::string address;
    bool cycle = false;
};
// One stack shared by all calls, which is how a nested request sees the addresses that outer
// requests are still working on.
std::vector<Resolving>& ResolvingStack() {
    static std::vector<Resolving> stack;
    return stack;
}

// Lower case, every "assets/" removed: the asset address of a project path.
std::string AddressOf(std::string_view path) {
    // Lower-casing comes first so that the search also finds "Assets/" in other spellings:
    // "Assets/UI/Main.prefab" becomes "ui/main.prefab".
    std::string address = StringHelper::ToLowerInvariant(path);
    constexpr std::string_view kAssets = "assets/";
    // The position is not advanced after an erase, because the next occurrence may now start right
    // there: "assets/assets/a" gives "a".
    for (std::size_t pos = 0; (pos = address.find(kAssets, pos)) != std::string::npos;)
        address.erase(pos, kAssets.size());
    return address;
}

// Why a text of the file cannot serve as an address, or empty when it can.
std::string UnsafeAddress(std::string_view address) {
    const stage::SafePathResult checked = stage::SafePath::CheckRelative(address);
    // An empty result means the address was accepted, so callers test for a non-empty reason
    // before they throw.
    if (checked) return {};
    return std::string(address) + " (" + stage::PathRefusalName(checked.refusal) + ")";
}

// Thrown within LoadResDepend to leave one asset element from either loop level; the catch there
// logs the message and goes on with the next asset.
struct ElementFailure {
    std::string message;
};

}  // namespace

AssetDependenceResource::AssetDependenceResource(std::shared_ptr<ResInfo> descriptor)
    : Resource(std::move(descriptor)) {
    m_ResLoadPriority = eRLP_Highest;
}

void AssetDependenceResource::LoadResDepend(std::string_view text) {
    // A table that already has entries is kept, so a second text is ignored until
    // ResetDependences. A text that produced no entry does not block a later one.
    if (GlobleConfig::IsLoadRawResource() || m_resDepRecord.Count() > 0) return;
    XML::Result doc = XML::Read(text);
    if (!doc) {
        DebugCustom::LogError("ResDepend.xml: " + doc.error);
        return;
    }
    const XML::Element& root = *doc.root;
    if (root.tag != "ResDependence" || root.children.empty()) return;

    for (const XML::Element& asset : root.children) {
        // Each asset element stands on its own: a failure skips the rest of
        // it and keeps what it added before.
        try {
            const stage::NullableString path = asset.Attribute("Path");
            if (path.IsNull()) throw ElementFailure{"asset element without Path"};
            const std::string address = AddressOf(path.Value());
            if (const std::string why = UnsafeAddress(address); !why.empty()) {
                throw ElementFailure{"refused asset address " + why};
            }
            std::shared_ptr<DescriptorList> descriptors;
            std::shared_ptr<RecordList> records;
            // A repeated asset element extends the lists of the first one instead of replacing
            // them. Both tables get their lists before any dependence is read, so a failure
            // further down still leaves a valid, perhaps empty, list behind.
            if (!m_resDepRecord.TryGetValue(address, descriptors)) {
                descriptors = std::make_shared<DescriptorList>();
                records = std::make_shared<RecordList>();
                m_resDepRecord.Set(address, descriptors);
                m_Record.Set(address, records);
            } else if (!m_Record.TryGetValue(address, records)) {
                records = std::make_shared<RecordList>();
                m_Record.Set(address, records);
            }
            for (const XML::Element& dep : asset.children) {
                const stage::NullableString depPath = dep.Attribute("Path");
                if (depPath.IsNull()) throw ElementFailure{"dependence of " + address + " without Path"};
                const std::string depAddress = AddressOf(depPath.Value());
                if (const std::string why = UnsafeAddress(depAddress); !why.empty()) {
                    throw ElementFailure{"refused dependence address " + why + " of " + address};
                }
                // The replacement address is checked and stored as written, unlike the asset and
                // dependence addresses, which pass through AddressOf first.
                const stage::NullableString fake = dep.Attribute("FakePath");
                if (!fake.IsNull() && !fake.Value().empty()) {
                    if (const std::string why = UnsafeAddress(fake.Value()); !why.empty()) {
                        throw ElementFailure{"refused dependence replacement address " + why + " of " + address};
                    }
                }
                auto descriptor = std::make_shared<ResInfo>();
                descriptor->iType = eRT_Dependence;
                descriptor->strUrl = depAddress;
                descriptor->strName = ResPathName::FileNameWithoutExtension(depAddress);
                descriptor->strFakeUrl = fake.IsNull() ? std::string() : fake.Value();
                // The catalogue may already hold this name with another type, so later steps look
                // the descriptor up again by strName and take the type from that result, not from
                // the one built here.
                ResInfosResource::AddDependResInfo(descriptor);
                // Added before Size is checked: a dependence without a numeric Size is still
                // requested, but gets no entry in the record list. The two lists of an address can
                // therefore differ in length and must not be walked with a common index.
                descriptors->push_back(descriptor);

                const stage::NullableString size = dep.Attribute("Size");
                std::int32_t bytes = 0;
                if (size.IsNull() || !stage::TryParseInt32(size.Value(), bytes))
                    throw ElementFailure{"dependence " + depAddress + " of " + address + " without a numeric Size"};
                const stage::NullableString name = dep.Attribute("Name");
                records->push_back(
                    ResRecord{depAddress, descriptor->strFakeUrl, name.IsNull() ? std::string() : name.Value(), bytes});
            }
        } catch (const ElementFailure& failure) {
            DebugCustom::Log(failure.message);
        }
    }
}

void AssetDependenceResource::LoadBundleDependence_Local() {
    const std::filesystem::path file = stage::AppFolders::DataPath() / "Config" / "Config" / "ResDepend.xml";
    // The error_code form keeps a file system error from throwing. A missing file is an accepted
    // case and ends without a log line.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        DebugCustom::LogError("cannot read " + file.string());
        return;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LoadResDepend(text);
}

// Goes from the name to the catalogue's descriptor and on to the manager of its type. The callers
// read null differently: CheckAllDependResLoaded takes it as not loaded, AllDependResFinished as
// nothing to wait for.
std::shared_ptr<Resource> AssetDependenceResource::FindDependResource(const ResInfo& dependence) {
    const std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(dependence.strName, false);
    if (!info) return nullptr;
    ResourceManager* manager = ResourceManagerFactory::GetManager(info->iType);
    return manager != nullptr ? manager->GetResourceRef(info) : nullptr;
}

// True means the caller has to wait, and the address is then in m_lstRequest. False means there is
// nothing to wait for, which also covers an address without dependences and one whose request
// closes a cycle.
bool AssetDependenceResource::LoadBundleDependence_Local(const std::string& address) {
    std::shared_ptr<DescriptorList> descriptors;
    if (!m_resDepRecord.TryGetValue(address, descriptors) || descriptors->empty()) return false;

    std::vector<Resolving>& resolving = ResolvingStack();
    // If A needs B and B needs A, the nested call for A finds A on the stack, marks it and returns
    // false. Back in the outer call, the mark turns off A's waiting, so A can load and B, which
    // may wait for A, gets its turn.
    for (Resolving& r : resolving) {
        if (r.address == address) {
            r.cycle = true;
            DebugCustom::LogError("dependence cycle through " + address + " cut");
            return false;
        }
    }
    // Nested requests push to the same vector and may reallocate it, so this entry is reached
    // again through back() and not through a kept reference. The loop has no early return, which
    // keeps each push matched by the pop below.
    resolving.push_back(Resolving{address, false});
    bool bWait = false;
    // The list may grow while we request (it never shrinks): walk by index
    // over what is there now.
    const std::size_t count = descriptors->size();
    for (std::size_t i = 0; i < count; ++i) {
        // The shared pointer is copied, since a list that grows during LoadResource may move its
        // elements.
        const std::shared_ptr<ResInfo> dependence = (*descriptors)[i];
        const std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(dependence->strName, false);
        const std::shared_ptr<Resource> res = ResourceManagerFactory::LoadResource(
            info, ResourceLoadedCallBack(&AssetDependenceResource::OnDependResourceLoaded));
        if (GlobleConfig::m_bLogResDepend) {
            DebugCustom::LogWarning("    request load depend " + (res ? res->GetFullUrl() : std::string()) + " => " +
                                    address);
        }
        if (!res) {
            // Nothing will ever finish for it: waiting would hold the
            // request, and its manager's queue, for the rest of the run.
            DebugCustom::LogError("dependence " + dependence->strName + " of " + address + " cannot be requested");
        } else if (!res->IsLoaded()) {
            bWait = true;
        }
    }
    // A request at the start of a cycle cannot wait for what waits for it.
    if (resolving.back().cycle) bWait = false;
    resolving.pop_back();
    if (bWait) m_lstRequest.push_back(address);
    return bWait;
}

// An address without an entry counts as loaded. The first dependence that is not loaded settles
// the answer, so the log names that one only.
bool AssetDependenceResource::CheckAllDependResLoaded(const std::string& address) {
    std::shared_ptr<DescriptorList> descriptors;
    if (!m_resDepRecord.TryGetValue(address, descriptors)) return true;
    for (const std::shared_ptr<ResInfo>& dependence : *descriptors) {
        const std::shared_ptr<Resource> res = FindDependResource(*dependence);
        if (!res) {
            if (GlobleConfig::m_bLogResDepend) {
                DebugCustom::LogWarning("    depend resource not loaded => " + address + "Res not exist");
            }
            return false;
        }
        if (!res->IsLoaded()) {
            if (GlobleConfig::m_bLogResDepend) {
                DebugCustom::LogWarning("    depend resource not loaded" + res->GetFullUrl() + " => " + address +
                                        ResourceStateName(res->GetResState()));
            }
            return false;
        }
    }
    return true;
}

// Finished is weaker than loaded: with one dependence loaded, one failed and one not to be found
// the answer is true, but a single one still loading makes it false. This lets an asset load
// without a failed dependence instead of waiting for it forever.
bool AssetDependenceResource::AllDependResFinished(const std::string& address) {
    if (CheckAllDependResLoaded(address)) return true;
    std::shared_ptr<DescriptorList> descriptors;
    if (!m_resDepRecord.TryGetValue(address, descriptors)) return true;
    // Collected here and logged after the loop, so that a failure is not reported again on each
    // call while another dependence is still loading.
    std::vector<std::shared_ptr<Resource>> failed;
    for (const std::shared_ptr<ResInfo>& dependence : *descriptors) {
        // A dependence that cannot be found was never waited for.
        const std::shared_ptr<Resource> res = FindDependResource(*dependence);
        if (res && res->IsLoading()) return false;
        if (res && res->IsFailed()) failed.push_back(res);
    }
    for (const std::shared_ptr<Resource>& res : failed) {
        DebugCustom::LogError("dependence " + res->GetFullUrl() + " failed; " + address + " loads without it");
    }
    return true;
}

// The resource passed in is only tested for presence, not matched against the waiting addresses;
// each call examines the whole list anew.
void AssetDependenceResource::SetFlagWhenDependResourceLoaded(const std::shared_ptr<Resource>& resource) {
    // Any finished resource may be a dependence: a name that the catalogue
    // already held keeps its own type, and its waiters must be released too.
    if (!resource || !resource->GetResInfo() || m_lstRequest.empty()) return;
    std::size_t i = 0;
    while (i < m_lstRequest.size()) {
        const std::string address = m_lstRequest[i];
        std::shared_ptr<Resource> waiting;
        if (AllDependResFinished(address)) {
            if (const std::shared_ptr<ResInfo> info =
                    ResInfosResource::GetResInfo(ResPathName::FileNameWithoutExtension(address), true)) {
                if (ResourceManager* manager = ResourceManagerFactory::GetManager(info->iType)) {
                    waiting = manager->GetResourceRef(info);
                }
            }
        }
        // An address whose own resource cannot be found keeps its place and is tried again when
        // the next resource finishes.
        if (waiting) {
            waiting->m_bWaitingDependResource = false;
            // The index stays where it is, because the following entry moves into the gap:
            // releasing b from a, b, c at index 1 leaves c at index 1.
            m_lstRequest.erase(std::find(m_lstRequest.begin(), m_lstRequest.end(), address));
        } else {
            ++i;
        }
    }
}

void AssetDependenceResource::DestroyResource(const Resource& resource) {
    if (!resource.GetResInfo()) return;
    std::shared_ptr<DescriptorList> descriptors;
    // The key is strUrl as it stands, while the table holds addresses in AddressOf's form, lower
    // case and without "assets/"; another spelling finds nothing.
    if (!m_resDepRecord.TryGetValue(resource.GetResInfo()->strUrl, descriptors)) return;
    // Walked as a copy, so a change to the table's list during a manager's DestroyResource cannot
    // disturb the loop.
    const DescriptorList copy = *descriptors;
    for (const std::shared_ptr<ResInfo>& dependence : copy) {
        // The manager is chosen by the catalogue's type, since the descriptor in the list carries
        // eRT_Dependence even for a name that was catalogued under another type.
        const std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(dependence->strName, false);
        if (!info) continue;
        if (ResourceManager* manager = ResourceManagerFactory::GetManager(info->iType)) manager->DestroyResource(info);
    }
}

// Only logs; waiting assets are released by SetFlagWhenDependResourceLoaded, not by this callback.
void AssetDependenceResource::OnDependResourceLoaded(const std::shared_ptr<Resource>& resource) {
    if (GlobleConfig::m_bLogResDepend && resource) DebugCustom::Log(resource->GetFullUrl() + " depend res loaded ");
}

// A log aid that changes no state: it names the asset addresses containing the text that list this
// resource as a dependence. The comparison uses the dependence address, not its replacement.
void AssetDependenceResource::CheckSatisfyRes(std::string_view text, const std::shared_ptr<Resource>& resource) {
    if (!resource || !resource->GetResInfo()) return;
    for (const auto& entry : m_Record) {
        if (entry.first.find(text) == std::string::npos) continue;
        for (const ResRecord& record : *entry.second) {
            if (record.m_strPath == resource->GetResInfo()->strUrl) {
                DebugCustom::Log(entry.first + " Depend Res " + record.m_strPath + " Loaded");
            }
        }
    }
}

// An empty m_resDepRecord is also what lets LoadResDepend read a text again. This must not run
// inside a dependence request, because LoadBundleDependence_Local still uses and pops its own
// stack entry after its loop.
void AssetDependenceResource::ResetDependences() {
    m_resDepRecord.Clear();
    m_Record.Clear();
    m_lstRequest.clear();
    ResolvingStack().clear();
}
