/*
 * Tracks echoes from sending to reply, time-out or cancellation without blocking. A Ping and the
 * PingService of the current run share one State: Start sends and queues it, Poll settles it, and
 * Stop takes it out early. Once isDone is set the State is no longer polled, and its id has been
 * given back to the pinger if the send succeeded.
 */
#include "engine/platform/ping.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "engine/platform/icmp_pinger.h"

namespace engine {
namespace {

// The echoes in flight of one run.
class PingService final : public Service {
public:
    void Start(const std::shared_ptr<Ping::State>& s) {
        s->startedAt = Runtime::Current().clock().Now();
        s->id = pinger().Send(s->ip);
        // A failed send never enters active_; it is done at once and time keeps its initial -1.
        if (s->id < 0) {
            s->isDone = true;
            return;
        }
        active_.push_back(s);
    }

    void Stop(const std::shared_ptr<Ping::State>& s) {
        auto it = std::find(active_.begin(), active_.end(), s);
        if (it == active_.end())
            return;
        active_.erase(it);
        pinger().Forget(s->id);
    }

    void Poll() override {
        if (active_.empty())
            return;
        double now = Runtime::Current().clock().Now();
        std::vector<std::shared_ptr<Ping::State>> waiting;
        for (auto& s : active_) {
            // The reply is asked for before the time-out is checked, so one that is in by the poll
            // that crosses the limit still counts. A round trip of 12.6 ms is stored as 13, a
            // negative one as 0.
            if (auto ms = pinger().Reply(s->id)) {
                s->time = SaturatingCast<int>(std::round(std::max(0.0, *ms)));
                s->isDone = true;
            } else if (now - s->startedAt >= timeout) {
                s->time = -1;
                s->isDone = true;
            } else {
                waiting.push_back(s);
                continue;
            }
            // Only settled echoes get here; those still waiting have left through the continue
            // above.
            pinger().Forget(s->id);
        }
        active_ = std::move(waiting);
    }

    void SetPinger(std::shared_ptr<Pinger> p) {
        // The ids belong to the old pinger, so they must be forgotten before it is replaced. The
        // pings end with time -1.
        for (auto& s : active_) {
            pinger().Forget(s->id);
            s->isDone = true;
        }
        active_.clear();
        pinger_ = std::move(p);
    }

    // Read at each poll, so a change also applies to echoes already in flight.
    double timeout = 5;

private:
    Pinger& pinger() {
        if (!pinger_)
            pinger_ = std::make_shared<IcmpPinger>();
        return *pinger_;
    }

    std::shared_ptr<Pinger> pinger_;
    std::vector<std::shared_ptr<Ping::State>> active_;
};

PingService& Pings() {
    return Runtime::Current().GetService<PingService>();
}

}  // namespace

Ping::Ping(std::string address) : state_(std::make_shared<State>()) {
    state_->ip = std::move(address);
    Pings().Start(state_);
}

Ping::~Ping() {
    // state_ is null after a move, and without a current Runtime there is no service to call.
    if (state_ && !state_->isDone && Runtime::HasCurrent())
        DestroyPing();
}

void Ping::DestroyPing() {
    if (!state_ || state_->isDone)
        return;
    Pings().Stop(state_);
    // Stop leaves the State itself alone; setting the flag here releases coroutines awaiting it.
    state_->isDone = true;
}

double Ping::timeout() {
    return Pings().timeout;
}

void Ping::SetTimeout(double seconds) {
    if (seconds > 0)
        Pings().timeout = seconds;
}

void Ping::SetPinger(std::shared_ptr<Pinger> pinger) {
    Pings().SetPinger(std::move(pinger));
}

}  // namespace engine
