/*
 * Runs posted callables on one shared pool of one to four threads, started by the first Post. Work
 * is queued under the mutex and taken from the front, and the lock is released before it runs, so
 * work can itself call Post.
 */
#include "engine/system/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace talvoran::Workers {
namespace {

class Pool {
public:
    Pool() {
        // hardware_concurrency() may return 0 when the count is unknown, and the clamp still gives
        // one thread; 16 gives 4.
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
        for (unsigned i = 0; i < count; ++i) threads.emplace_back([this] { Serve(); });
    }
    Pool(const Pool&) = delete;
    /// Finishes what was asked for first.
    ~Pool() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    void Post(std::function<void()> work, bool urgent) {
        {
            const std::lock_guard lock(mutex);
            urgent ? queue.push_front(std::move(work)) : queue.push_back(std::move(work));
        }
        wake.notify_one();
    }

private:
    void Serve() {
        for (;;) {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            // The wait ends with an empty queue only when stopping, so threads leave after the
            // queue is drained.
            if (queue.empty()) return;
            std::function<void()> work = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            work();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace

void Post(std::function<void()> work, bool urgent) {
    static Pool pool;
    pool.Post(std::move(work), urgent);
}

}  // namespace talvoran::Workers
