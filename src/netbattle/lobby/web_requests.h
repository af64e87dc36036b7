#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "netbattle/lobby/lobby_reports.h"

namespace netbattle {

// Sends the requests in order, over http or https only, on a thread that starts with the first.
// The destructor lets the newest one go out, which takes a few seconds when the site is silent.
class TWebRequests final : public DWebRequests {
public:
    void Get(std::string url) override;

private:
    void Run(const std::stop_token& stop);
    std::optional<std::string> TakeNext(const std::stop_token& stop);

    std::mutex Lock_;
    std::condition_variable_any Wake_;
    std::deque<std::string> Waiting_;
    std::jthread Thread_;
};

}  // namespace netbattle
