#pragma once
// Asset dependences: the bundles each art bundle needs loaded before it.
//
// The dependence file ("ResDepend.xml") is read once into a map from asset
// address to dependence descriptors; each dependence bundle enters the
// catalogue as a resource of type eRT_Dependence. Before a bundle is
// requested its dependences are requested through the factory; a request
// whose dependences are not all loaded waits (in its manager's download
// queue and callback queue) until the last of them has finished; when a
// bundle is destroyed, one reference of each of its dependences is released.
// Instances of the class are the loaded dependence bundles, which keep their
// bundle open.
//
// The file comes from outside: every address and replacement address in it
// must be a safe relative path, or its asset element is refused (logged). A
// dependence that failed to load releases the requests that wait for it
// (logged), so they load without it instead of holding their manager's queue
// for the rest of the run; a dependence cycle is cut where it closes.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "HaldenEngine/Resource/Resource.h"
#include "Utilites/Containers/DictionaryView.h"

class AssetDependenceResource : public Resource {
public:
    // One dependence as the file writes it.
    struct ResRecord {
        std::string m_strPath;      // the dependence's address
        std::string m_strFakePath;  // its replacement address
        std::string m_strAssetName;
        std::int32_t m_iSize = 0;
    };

    using DescriptorList = std::vector<std::shared_ptr<ResInfo>>;
    using RecordList = std::vector<ResRecord>;

    static inline DictionaryView<std::string, std::shared_ptr<DescriptorList>> m_resDepRecord;
    static inline DictionaryView<std::string, std::shared_ptr<RecordList>> m_Record;
    // Addresses whose requests wait, in request order; may repeat.
    static inline std::vector<std::string> m_lstRequest;

    explicit AssetDependenceResource(std::shared_ptr<ResInfo> descriptor);

    // Reads the dependence file, once (not in raw-file mode).
    static void LoadResDepend(std::string_view text);
    // Reads "Config/Config/ResDepend.xml" below the application's data folder
    // when it exists.
    static void LoadBundleDependence_Local();
    // Requests the dependences of an asset address; true when the request
    // must wait.
    static bool LoadBundleDependence_Local(const std::string& address);
    static bool CheckAllDependResLoaded(const std::string& address);
    // After a resource finished (loaded or failed): releases the requests
    // that no longer wait.
    static void SetFlagWhenDependResourceLoaded(const std::shared_ptr<Resource>& resource);
    // Releases one reference of each dependence of the resource's address.
    static void DestroyResource(const Resource& resource);
    // The callback of every dependence request.
    static void OnDependResourceLoaded(const std::shared_ptr<Resource>& resource);
    // Diagnostics: logs which assets containing `text` depend on the resource.
    static void CheckSatisfyRes(std::string_view text, const std::shared_ptr<Resource>& resource);

    // Tests only: nothing read, nothing waiting.
    static void ResetDependences();

    using Resource::DestroyResource;

private:
    // Every dependence of the address has finished, loaded or failed; the
    // failed ones are logged.
    static bool AllDependResFinished(const std::string& address);
    static std::shared_ptr<Resource> FindDependResource(const ResInfo& dependence);
};
