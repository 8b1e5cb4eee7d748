/*
 * Runs one decipher-and-inflate job at a time on a worker thread. Start posts the job, Work
 * publishes the result, and Take blocks until it is there. The mutex guards the job, the result
 * and the two flags m_done and m_stop, while m_pending belongs to the calling thread alone.
 */
#include "HaldenEngine/Config/PackBodyPrefetch.h"

#include "Utilites/Text/GzipInflate.h"

PackBodyPrefetch::~PackBodyPrefetch() {
    if (!m_thread.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void PackBodyPrefetch::Start(std::span<const std::uint8_t> body) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_job = body;
        m_done = false;
        // Take leaves a moved-from vector here, which must not pass for a new result.
        m_result.reset();
    }
    m_pending = true;
    if (!m_thread.joinable()) m_thread = std::thread([this] { Work(); });
    // Both sides wait on this one condition variable, each with its own predicate.
    m_wake.notify_all();
}

std::optional<std::vector<std::uint8_t>> PackBodyPrefetch::Take() {
    if (!m_pending) return std::nullopt;
    m_pending = false;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wake.wait(lock, [this] { return m_done; });
    return std::move(m_result);
}

void PackBodyPrefetch::Work() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_job.has_value(); });
        // Checked before the job, so destruction drops a job not yet begun.
        if (m_stop) return;
        const std::span<const std::uint8_t> body = *m_job;
        m_job.reset();
        // Unlocked during the slow work, so Start and the destructor need not wait for the mutex.
        lock.unlock();
        std::optional<std::vector<std::uint8_t>> text;
        // An exception leaving a thread's function would end the program.
        try {
            if (auto plain = m_decipher.Open(body)) {
                // An empty body inflates to nothing; that case stays with the walk.
                if (!plain->empty()) text = GzipInflate::Whole(*plain, m_maxOutput);
            }
        } catch (const std::bad_alloc&) {
            text.reset();  // the walk tries again and reports it
        }
        lock.lock();
        m_result = std::move(text);
        m_done = true;
        m_wake.notify_all();
    }
}
