#include "platform/web/internet_session.h"

#include <memory>
#include <utility>

#include <curl/curl.h>

namespace platform {
namespace {

constexpr long kTimeoutMilliseconds = 4000;

// Taking less than was offered ends the transfer.
size_t RefuseAnswer(char* /*data*/, size_t /*size*/, size_t /*count*/, void* /*context*/) {
    return 0;
}

}  // namespace

std::string PercentEncoded(std::string_view text) {
    // A length of 0 would make the library look for a terminator.
    if (text.empty()) {
        return "";
    }
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

TInternetSession::TInternetSession(std::string agent, THttpVersion version)
    : Agent_(std::move(agent)),
      Version_(version),
      Open_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}

TInternetSession::~TInternetSession() {
    if (Open_) {
        curl_global_cleanup();
    }
}

bool TInternetSession::Get(const std::string& url, const char* header) const {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(
        Open_ ? curl_easy_init() : nullptr, curl_easy_cleanup);
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, header), curl_slist_free_all);
    if (!request) {
        return false;
    }
    const long version =
        Version_ == THttpVersion::Http10 ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_NONE;
    curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request.get(), CURLOPT_HTTP_VERSION, version);
    curl_easy_setopt(request.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(request.get(), CURLOPT_USERAGENT, Agent_.c_str());
    curl_easy_setopt(request.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, kTimeoutMilliseconds);
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request.get(), CURLOPT_HEADERFUNCTION, RefuseAnswer);
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, RefuseAnswer);
    const CURLcode result = curl_easy_perform(request.get());

    long bytesSent = 0;
    curl_easy_getinfo(request.get(), CURLINFO_REQUEST_SIZE, &bytesSent);
    return bytesSent > 0 && result != CURLE_OPERATION_TIMEDOUT;
}

}  // namespace platform
