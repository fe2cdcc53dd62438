#include "engine/routines/background_work.h"

#include "platform/per_process.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace ys {
namespace {

struct Job {
    std::function<void()> work;
    std::exception_ptr error;
    bool begun = false, ended = false, dropped = false;
};

/// Does the jobs one at a time on a thread of its own, which ends when none is left: however many replies arrive at
/// once, reading them takes one core, and the main thread keeps its own.
class Worker {
public:
    /// A job may outlive every other static.
    static Worker& instance() { return perProcess<Worker>(); }

    void add(std::shared_ptr<Job> job) {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        if (!std::exchange(_working, true)) std::thread([this] { run(); }).detach();
    }

    bool ended(const Job& job) {
        const std::lock_guard lock(_mutex);
        return job.ended;
    }

    /// A job not yet begun is left out; one under way is waited for, as it may touch what its caller is about to free.
    void drop(Job& job) {
        std::unique_lock lock(_mutex);
        job.dropped = true;
        _ended.wait(lock, [&job] { return job.ended || !job.begun; });
    }

private:
    void run() {
        std::unique_lock lock(_mutex);
        while (!_jobs.empty()) {
            const std::shared_ptr<Job> job = std::move(_jobs.front());
            _jobs.pop_front();
            if (job->dropped) continue;
            job->begun = true;
            lock.unlock();
            try {
                job->work();
            } catch (...) {
                job->error = std::current_exception();
            }
            job->work = nullptr;
            lock.lock();
            job->ended = true;
            _ended.notify_all();
        }
        _working = false;
    }

    std::mutex _mutex;
    std::condition_variable _ended;
    std::deque<std::shared_ptr<Job>> _jobs;
    bool _working = false;
};

/// A job handed to the worker for as long as it lives.
class Handed {
public:
    explicit Handed(std::function<void()> work) : _job(std::make_shared<Job>(std::move(work))) {
        Worker::instance().add(_job);
    }
    Handed(const Handed&) = delete;
    Handed& operator=(const Handed&) = delete;
    ~Handed() { Worker::instance().drop(*_job); }

    bool ended() const { return Worker::instance().ended(*_job); }
    void rethrow() const {
        if (_job->error) std::rethrow_exception(_job->error);
    }

private:
    std::shared_ptr<Job> _job;
};

} // namespace

Routine backgroundWork(std::size_t bytes, std::function<void()> work) {
    if (bytes <= backgroundWorkSize) {
        work();
        co_return;
    }
    const Handed handed(std::move(work));
    co_await until([&handed] { return handed.ended(); });
    handed.rethrow();
}

} // namespace ys
