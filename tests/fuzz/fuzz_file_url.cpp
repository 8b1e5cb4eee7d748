// File addresses of the package folder. The first byte picks the form: the
// address as it stands, the download helper's form of a catalogue address
// ("file://" and the relative address), or an absolute path below the
// folder. An address that resolves must name a place inside the folder,
// links followed, and reading it through the client (as the download helper
// does) may give the bytes of a file inside and never those of the file
// beside the folder. The cache name of any address has no path step left.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "Stage/net/DownloadCache.h"
#include "Stage/net/FakeHttpClient.h"

namespace {

const fuzz::LinkedFolder& Folder() {
    static const fuzz::LinkedFolder folder("fileurl");
    return folder;
}

stage::FakeHttpClient& Client() {
    static stage::FakeHttpClient client = [] {
        stage::HttpClientOptions options;
        options.packageFolder = Folder().Root();
        return stage::FakeHttpClient(options);
    }();
    return client;
}

std::string Address(fuzz::Input& in) {
    const std::uint8_t form = in.Byte() % 3;
    const std::string_view text = in.RestText();
    if (form == 1) return "file://" + std::string(text);
    if (form == 2) return "file://" + Folder().Root().string() + "/" + std::string(text);
    return std::string(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    fuzz::Input in(data, size);
    const std::string url = Address(in);

    std::string error;
    const std::optional<std::filesystem::path> path =
        stage::HttpClient::ResolvePackageFile(Folder().Root(), url, error);
    if (path) Folder().CheckInside(*path);
    if (stage::DownloadCache::NameFromUrl(url).find_first_of("/\\?#") != std::string::npos) std::abort();
    if (!stage::HttpClient::IsFileUrl(url)) {
        if (path) std::abort();
        return 0;
    }

    stage::FakeHttpClient& client = Client();
    const auto request = client.Get(url);
    client.Poll();
    if (!request->IsDone()) std::abort();
    if (request->Succeeded()) {
        const std::string_view bytes(reinterpret_cast<const char*>(request->Bytes().data()), request->Bytes().size());
        if (!path || bytes != fuzz::LinkedFolder::kInside) std::abort();
    }
    return 0;
}
