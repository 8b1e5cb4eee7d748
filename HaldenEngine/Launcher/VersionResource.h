#pragma once
// The file server's version bundle ("versions"): the table pack, resource,
// main and patch versions the server offers, and two texts.
//
// The bytes of its one text asset, little-endian, no header: four int32
// (table pack, resource, main, patch version), then two strings (an int32
// byte count and UTF-8 bytes; a count below 1 is no string). Bytes after the
// last field are ignored.
//
// The bundle comes from outside, so it is read whole or not at all: fewer
// than the four versions, or a string count that passes the end, refuses the
// bundle (logged), leaves the record as it was and ends the resource failed,
// so the launcher never goes on with versions it did not read.

#include <cstdint>
#include <memory>
#include <span>

#include "HaldenEngine/Resource/Resource.h"
#include "Stage/runtime/NullableString.h"

class VersionResource : public Resource {
public:
    // The server version record; lives for the whole run.
    static inline std::int32_t m_iCsvVersion = 0;
    static inline std::int32_t m_iResVersion = 0;
    static inline std::int32_t m_iMainVersion = 0;
    static inline std::int32_t m_iPatchVersion = 0;
    // Carried by the bundle; nothing reads them.
    static inline stage::NullableString m_strComCoreAndroid;
    static inline stage::NullableString m_strComCoreIOS;

    // Sets the table pack and resource versions to -1 and the main version to
    // 0; the patch version is left as it is.
    explicit VersionResource(std::shared_ptr<ResInfo> descriptor);

    void ReadSetResourceLocalRaw() override;
    void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) override;
    // False without bytes or for bytes that do not decode; else the record
    // holds them, the parsed bundle is released and the result is true.
    bool LoadResourceWhenDownloaded() override;

    // Decodes version bundle bytes into the record; false (logged, record
    // unchanged) for bytes that do not hold the whole layout.
    static bool ParseVersionBytes(std::span<const std::uint8_t> bytes);

    // Tests only: the record back to its start.
    static void ResetStatics();
};
