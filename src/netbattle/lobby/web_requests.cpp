/*
 * Queues URLs under a lock and fetches them one by one on a worker thread, so that callers do not
 * wait for the network.
 */
#include "netbattle/lobby/web_requests.h"

#include <utility>

#include "platform/web/internet_session.h"

namespace netbattle {

void TWebRequests::Get(std::string url) {
    const std::scoped_lock lock(Lock_);
    Waiting_.push_back(std::move(url));
    Wake_.notify_one();
    // The new thread may start at once, but it waits in TakeNext until this lock is released.
    if (!Thread_.joinable()) {
        Thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }
}

void TWebRequests::Run(const std::stop_token& stop) {
    const platform::TInternetSession session("Gravok Fracas", platform::THttpVersion::Latest);
    while (const auto url = TakeNext(stop)) {
        session.Get(*url, "Cache-Control: no-cache");
    }
}

std::optional<std::string> TWebRequests::TakeNext(const std::stop_token& stop) {
    std::unique_lock lock(Lock_);
    // After a stop request the wait still succeeds while something is queued, and fails once the
    // queue is empty, which ends Run.
    if (!Wake_.wait(lock, stop, [this] { return !Waiting_.empty(); })) {
        return std::nullopt;
    }
    // With A, B and C waiting at the stop, just C is sent.
    if (stop.stop_requested()) {
        Waiting_.erase(Waiting_.begin(), Waiting_.end() - 1);
    }
    std::string url = std::move(Waiting_.front());
    Waiting_.pop_front();
    return url;
}

}  // namespace netbattle
