#pragma once

#include <functional>
#include <future>
#include <type_traits>

namespace talvoran::Workers {

/// Runs the work on one of a few threads that the whole process shares, in the order of asking, but urgent work
/// before the rest, and returns its result or its exception through the future. For work that touches no game state,
/// such as decoding a file.
void Post(std::function<void()> work, bool urgent = false);

template <class Work>
std::future<std::invoke_result_t<Work>> Run(Work work, bool urgent = false) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    auto result = task->get_future();
    Post([task] { (*task)(); }, urgent);
    return result;
}

}  // namespace talvoran::Workers
