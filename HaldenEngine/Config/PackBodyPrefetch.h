#pragma once
// Opens one pack body ahead of the walk on a worker thread: deciphered with
// the file key and inflated whole, so the next table's body is ready while
// the current table parses. The worker only takes the quiet fast path
// (FileBodyDecipher, GzipInflate::Whole): a body it cannot open gives
// nothing, and the walk opens that one itself with the usual checks and log
// lines, so what is loaded and logged, and in which order, does not change.
//
// One body at a time: Start, then Take before the next Start. The thread is
// made on the first Start and joined when the object goes.

#include "Utilites/Crypto/FileBodyDecipher.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

class PackBodyPrefetch {
public:
    explicit PackBodyPrefetch(std::size_t maxOutput) : m_maxOutput(maxOutput) {}
    ~PackBodyPrefetch();
    PackBodyPrefetch(const PackBodyPrefetch&) = delete;
    PackBodyPrefetch& operator=(const PackBodyPrefetch&) = delete;

    // Begins opening `body`, whose bytes must stay until Take.
    void Start(std::span<const std::uint8_t> body);
    // Whether a body was started and not yet taken.
    bool Pending() const noexcept { return m_pending; }
    // Waits for the started body: its text, or nothing when the fast path
    // could not open it.
    std::optional<std::vector<std::uint8_t>> Take();

private:
    void Work();

    const std::size_t m_maxOutput;
    FileBodyDecipher m_decipher;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<std::span<const std::uint8_t>> m_job;
    std::optional<std::vector<std::uint8_t>> m_result;
    bool m_done = false;
    bool m_stop = false;
    bool m_pending = false;
    std::thread m_thread;
};
