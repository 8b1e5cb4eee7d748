#pragma once
// Running over a list that what runs may change, without copying it: the
// items as they stand are held on a kept stack, above what a running call
// already holds there (a nested run stacks its own above and takes it off
// again), so an item added during the run waits for the next one and an
// item removed is still seen, and a run allocates nothing once the stack
// has grown to its depth.

#include <cstddef>
#include <memory>
#include <vector>

namespace stage {

template <class T, class Run>
void RunOnHeld(std::vector<std::shared_ptr<T>>& held, const std::vector<std::shared_ptr<T>>& now, Run run) {
    const std::size_t base = held.size();
    held.insert(held.end(), now.begin(), now.end());
    for (std::size_t i = base; i < held.size(); ++i) {
        const std::shared_ptr<T> item = held[i];
        run(*item);
    }
    held.resize(base);
}

}  // namespace stage
