/*
 * Walks a table pack with a TablePackParser and publishes the outcome in static flags shared by
 * every instance. LoadResourceWhenDownloaded starts the walk through ParsedCSVList. A pause parks
 * the resource in s_waiting, from where ContinueParsing resumes it; otherwise Settle sets the
 * flags once the parser reports its end.
 */
#include "HaldenEngine/Config/CSVListResource.h"

#include "HaldenEngine/Config/ConfigBundleBytes.h"
#include "Utilites/Core/ResetRegistry.h"

CSVListResource::CSVListResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
    m_ResLoadPriority = eRLP_Highest;
}

void CSVListResource::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    ConfigBundleBytes::TakeFromBundle(*this, bundle);
}

void CSVListResource::ReadSetResourceLocalRaw() { ConfigBundleBytes::TakeFromRawFile(*this); }

bool CSVListResource::LoadResourceWhenDownloaded() {
    // A pack that arrives again (a reload after the walk of the last one has
    // ended) is walked from its first entry.
    if (m_parser && m_parser->IsParsed()) {
        m_parser.reset();
        m_bNoData = false;
    }
    // The result is not used, because false can also mean a pause; m_bNoData alone marks a pack
    // without bytes.
    ParsedCSVList();
    return !m_bNoData;
}

bool CSVListResource::ParsedCSVList() {
    TablePackParser::Result result;
    if (IsLoadLocalRes()) {
        // A parser that exists already is kept, since it holds the point where a paused walk
        // resumes.
        if (!m_parser) m_parser.emplace();
        TablePackParser::RawOptions options;
        options.configFolder = ConfigBundleBytes::RawFolder(*this);
        result = m_parser->ParseRaw(options);
    } else {
        if (!m_parser) {
            // The parser keeps the bytes until the walk has ended.
            std::vector<std::uint8_t> bytes;
            if (m_byte) bytes = std::move(*m_byte);
            m_parser.emplace(std::move(bytes));
        }
        result = m_parser->Parse();
    }
    if (result == TablePackParser::Result::NoData) m_bNoData = true;
    if (result == TablePackParser::Result::Paused) {
        // There is one slot, so a second resource that pauses replaces the first. The pointer is
        // weak: waiting does not keep the resource alive.
        s_waiting = std::static_pointer_cast<CSVListResource>(weak_from_this().lock());
        return false;
    }
    Settle();
    return result == TablePackParser::Result::Finished;
}

void CSVListResource::Settle() {
    if (!m_parser->IsParsed()) return;
    ResParsed = true;
    if (m_parser->Report().HasFailures()) {
        ResFailed = true;
        // Appended, so failures of an earlier walk stay listed.
        if (!ResFailure.empty()) ResFailure += '\n';
        ResFailure += m_parser->Report().Summary();
    }
    UnloadParesedResource();
    // Another resource may hold the slot, and its wait must not be ended here.
    if (s_waiting.lock().get() == this) s_waiting.reset();
}

std::shared_ptr<CSVListResource> CSVListResource::ContinueParsing() {
    // The strong pointer keeps the resource alive during the walk and lets the caller have it even
    // after Settle has emptied the slot.
    std::shared_ptr<CSVListResource> waiting = s_waiting.lock();
    if (waiting) waiting->ParsedCSVList();
    return waiting;
}

void CSVListResource::ResetStatics() {
    ResLoaded = false;
    ResParsed = false;
    ResFailed = false;
    ResFailure.clear();
    s_waiting.reset();
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kCSVListResourceStandingReset = ResetRegistry::Standing(&CSVListResource::ResetStatics);
