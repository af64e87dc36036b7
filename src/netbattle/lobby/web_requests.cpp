#include "netbattle/lobby/web_requests.h"

#include <memory>
#include <utility>

#include <curl/curl.h>

namespace netbattle {
namespace {

constexpr long kTimeoutMilliseconds = 4000;

// Taking less than was offered ends the transfer.
size_t RefuseBody(char* /*data*/, size_t /*size*/, size_t /*count*/, void* /*context*/) {
    return 0;
}

void Request(const std::string& url) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> session(curl_easy_init(),
                                                                      curl_easy_cleanup);
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Cache-Control: no-cache"), curl_slist_free_all);
    if (!session) {
        return;
    }
    curl_easy_setopt(session.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(session.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(session.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(session.get(), CURLOPT_USERAGENT, "Gravok Fracas");
    curl_easy_setopt(session.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(session.get(), CURLOPT_TIMEOUT_MS, kTimeoutMilliseconds);
    curl_easy_setopt(session.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(session.get(), CURLOPT_WRITEFUNCTION, RefuseBody);
    curl_easy_perform(session.get());
}

}  // namespace

void TWebRequests::Get(std::string url) {
    const std::scoped_lock lock(Lock_);
    Waiting_.push_back(std::move(url));
    Wake_.notify_one();
    if (!Thread_.joinable()) {
        Thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }
}

void TWebRequests::Run(const std::stop_token& stop) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        return;
    }
    while (const auto url = TakeNext(stop)) {
        Request(*url);
    }
    curl_global_cleanup();
}

std::optional<std::string> TWebRequests::TakeNext(const std::stop_token& stop) {
    std::unique_lock lock(Lock_);
    if (!Wake_.wait(lock, stop, [this] { return !Waiting_.empty(); })) {
        return std::nullopt;
    }
    if (stop.stop_requested()) {
        Waiting_.erase(Waiting_.begin(), Waiting_.end() - 1);
    }
    std::string url = std::move(Waiting_.front());
    Waiting_.pop_front();
    return url;
}

}  // namespace netbattle
