#pragma once
// Memory for one handler posted to the I/O worker at a time. A handler posted
// from outside the worker gets no recycled memory from Asio, so a hand-over
// per burst of sends would cost an allocation each; bound to a slot (with
// asio::bind_allocator and Get()), it takes the slot's storage when the
// slot is free and falls back to the heap when it is not (or too small).

#include <atomic>
#include <cstddef>
#include <new>

namespace stage {

class HandlerSlot {
public:
    template <class T>
    class Allocator {
    public:
        using value_type = T;
        explicit Allocator(HandlerSlot& slot) noexcept : slot_(&slot) {}
        template <class U>
        Allocator(const Allocator<U>& other) noexcept : slot_(other.Slot()) {}  // NOLINT: rebinding is implicit

        T* allocate(std::size_t n) { return static_cast<T*>(slot_->Take(n * sizeof(T))); }
        void deallocate(T* p, std::size_t) noexcept { slot_->Give(p); }

        HandlerSlot* Slot() const noexcept { return slot_; }
        template <class U>
        bool operator==(const Allocator<U>& other) const noexcept { return slot_ == other.Slot(); }

    private:
        HandlerSlot* slot_;
    };

    Allocator<std::byte> Get() noexcept { return Allocator<std::byte>(*this); }

private:
    static constexpr std::size_t kSize = 256;

    void* Take(std::size_t bytes) {
        if (bytes <= kSize && !busy_.exchange(true, std::memory_order_acquire)) return storage_;
        return ::operator new(bytes);
    }
    void Give(void* p) noexcept {
        if (p == storage_) {
            busy_.store(false, std::memory_order_release);
        } else {
            ::operator delete(p);
        }
    }

    alignas(std::max_align_t) std::byte storage_[kSize];
    std::atomic<bool> busy_{false};
};

}  // namespace stage
