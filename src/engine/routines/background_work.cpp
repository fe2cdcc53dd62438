#include "engine/routines/background_work.h"

#include <chrono>
#include <future>

namespace ys {

Routine backgroundWork(std::size_t bytes, std::function<void()> work) {
    if (bytes <= backgroundWorkSize) {
        work();
        co_return;
    }
    std::future<void> done = std::async(std::launch::async, std::move(work));
    co_await until([&done] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    done.get();
}

} // namespace ys
