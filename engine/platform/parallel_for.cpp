/*
 * Splits an index range into batches that a lazily started thread pool and the calling thread
 * claim from one atomic counter. ParallelFor builds the Job on its own stack and Workers::Run
 * publishes a pointer to it, so Run must not return before each helper has reported back through
 * busy_. mutex_ guards the hand-over, runMutex_ admits one job at a time, and the first exception
 * is kept in the Job until the work ends.
 */
#include "engine/platform/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Set for a helper's whole life and for the caller during Run. A nested call that went to the pool
// would wait for the runMutex_ its outer Run still holds, and never return.
thread_local bool t_inJob = false;

// One job at a time, shared by the workers and the caller.
struct Job {
    const std::function<void(std::size_t)>* body = nullptr;
    std::size_t count = 0;
    std::size_t batch = 1;
    std::atomic<std::size_t> next{0};
    std::exception_ptr error;
    std::mutex errorMutex;

    void Work() {
        for (;;) {
            // With count 10 and batch 4 the claims are 0..3, 4..7 and 8..9; the next claim gets 12
            // and ends the loop.
            std::size_t begin = next.fetch_add(batch);
            if (begin >= count)
                return;
            std::size_t end = std::min(count, begin + batch);
            try {
                for (std::size_t i = begin; i < end; ++i)
                    (*body)(i);
            } catch (...) {
                // A throw drops the rest of its own batch only; this thread then goes on claiming
                // others.
                std::lock_guard lock(errorMutex);
                if (!error)
                    error = std::current_exception();
            }
        }
    }
};

class Workers {
public:
    Workers() {
        unsigned n = std::thread::hardware_concurrency();
        // hardware_concurrency may return 0 when it cannot tell, which also gives no helpers.
        std::size_t helpers = n > 1 ? n - 1 : 0;
        for (std::size_t i = 0; i < helpers; ++i)
            threads_.emplace_back([this] { Loop(); });
    }
    ~Workers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_)
            t.join();
    }

    std::size_t count() const { return threads_.size() + 1; }

    void Run(Job& job) {
        std::lock_guard one(runMutex_);
        {
            std::lock_guard lock(mutex_);
            job_ = &job;
            // Helpers that find no batch left are counted too, since they still touch the job.
            busy_ = threads_.size();
            ++generation_;
        }
        wake_.notify_all();
        t_inJob = true;
        job.Work();
        t_inJob = false;
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return busy_ == 0; });
        job_ = nullptr;
    }

private:
    void Loop() {
        t_inJob = true;
        std::uint64_t seen = 0;
        for (;;) {
            Job* job = nullptr;
            {
                std::unique_lock lock(mutex_);
                // Comparing generations makes a helper take each job once and sleep on after a
                // spurious wake-up.
                wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
                if (stopping_)
                    return;
                seen = generation_;
                job = job_;
            }
            job->Work();
            {
                std::lock_guard lock(mutex_);
                --busy_;
            }
            done_.notify_one();
        }
    }

    std::vector<std::thread> threads_;
    std::mutex runMutex_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    Job* job_ = nullptr;
    std::size_t busy_ = 0;
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
};

Workers& Pool() {
    static Workers workers;
    return workers;
}

}  // namespace

void ParallelFor(std::size_t count, std::size_t batchSize,
                 const std::function<void(std::size_t)>& body) {
    if (count == 0)
        return;
    Job job;
    job.body = &body;
    job.count = count;
    job.batch = std::max<std::size_t>(1, batchSize);
    if (t_inJob || count <= job.batch || Pool().count() == 1) {
        job.Work();
    } else {
        Pool().Run(job);
    }
    if (job.error)
        std::rethrow_exception(job.error);
}

std::size_t JobWorkerCount() {
    return Pool().count();
}

}  // namespace engine
