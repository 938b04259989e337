#pragma once

#include <memory>
#include <string>

#include "engine/core/task.h"

namespace engine {

class Pinger;

// One ICMP echo to an IPv4 address, started when made and polled once per frame. It is done
// when its reply came (time: the round trip in whole milliseconds) or when none came within
// the time-out (time -1); the caller never waits on it.
class Ping {
public:
    struct State {
        std::string ip;
        int id = -1;
        double startedAt = 0;  // the runtime clock's real time
        bool isDone = false;
        int time = -1;
    };

    explicit Ping(std::string address);
    ~Ping();
    Ping(Ping&&) noexcept = default;
    Ping& operator=(Ping&&) noexcept = default;

    const std::string& ip() const { return state_->ip; }
    bool isDone() const { return state_->isDone; }
    int time() const { return state_->time; }
    // Stops waiting for the reply.
    void DestroyPing();

    auto operator co_await() const {
        auto s = state_;
        return WaitUntil([s] { return s->isDone; });
    }

    // Seconds to wait for a reply (5 unless changed), for the pings of the current run.
    static double timeout();
    static void SetTimeout(double seconds);
    // Replaces the current run's pinger; null brings back the system's ICMP pinger.
    static void SetPinger(std::shared_ptr<Pinger> pinger);

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
