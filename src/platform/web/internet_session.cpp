/*
 * Sends GET requests through libcurl, which is loaded at run time and reached through function
 * pointers. The constructor binds and initialises the library, or leaves the session closed, in
 * which case Get returns false. Get builds a fresh request each time, breaks off as soon as an
 * answer starts, and judges success by whether the request went out in time.
 */
#include "platform/web/internet_session.h"

#include <utility>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/system/shared_library.h"

namespace platform {
namespace {

// Covers the whole request, with name lookup and connecting.
constexpr long kTimeoutMilliseconds = 4000;

// Taking less than was offered ends the transfer.
size_t RefuseAnswer(char* /*data*/, size_t /*size*/, size_t /*count*/, void* /*context*/) {
    return 0;
}

}  // namespace

// Loaded with the first session: with its encryption libraries it costs every start of the game
// several megabytes, and only the host of a lobby battle ever needs it.
struct TInternetSession::TCurl {
    template <typename TFunction>
    TFunction* Bind(const char* name) {
        // One missing function, or a missing library, clears Complete for good, and the
        // constructor then gives up the whole table.
        TFunction* function = Library ? Library->Find<TFunction>(name) : nullptr;
        Complete = Complete && function != nullptr;
        return function;
    }

    // Library and Complete must stay above the pointers: members are initialised in the order of
    // declaration, and Bind uses both.
    std::unique_ptr<TSharedLibrary> Library = TSharedLibrary::LoadInstalled("libcurl.so.4");
    bool Complete = true;
    decltype(&curl_global_init) GlobalInit = Bind<decltype(curl_global_init)>("curl_global_init");
    decltype(&curl_global_cleanup) GlobalCleanup =
        Bind<decltype(curl_global_cleanup)>("curl_global_cleanup");
    decltype(&curl_easy_init) NewRequest = Bind<decltype(curl_easy_init)>("curl_easy_init");
    decltype(&curl_easy_cleanup) FreeRequest =
        Bind<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
    decltype(&curl_easy_setopt) SetOption = Bind<decltype(curl_easy_setopt)>("curl_easy_setopt");
    decltype(&curl_easy_perform) Perform = Bind<decltype(curl_easy_perform)>("curl_easy_perform");
    decltype(&curl_easy_getinfo) GetInfo = Bind<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
    decltype(&curl_slist_append) AppendToList =
        Bind<decltype(curl_slist_append)>("curl_slist_append");
    decltype(&curl_slist_free_all) FreeList =
        Bind<decltype(curl_slist_free_all)>("curl_slist_free_all");
};

std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view kPlain =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        // The cast keeps bytes from 0x80 up from being formatted as negative numbers: "é" becomes
        // %C3%A9.
        encoded += kPlain.find(byte) != kPlain.npos
                       ? std::string(1, byte)
                       : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

TInternetSession::TInternetSession(std::string agent, THttpVersion version)
    : Agent_(std::move(agent)), Version_(version), Curl_(std::make_unique<TCurl>()) {
    // GlobalInit is called only when every function was found. Dropping Curl_ on failure also
    // keeps the destructor from a cleanup without a matching initialisation.
    if (!Curl_->Complete || Curl_->GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        Curl_.reset();
    }
}

TInternetSession::~TInternetSession() {
    if (IsOpen()) {
        // Curl_ is released only after this body, so the library is still loaded for the call.
        Curl_->GlobalCleanup();
    }
}

bool TInternetSession::Get(const std::string& url, const char* header) const {
    if (!IsOpen()) {
        return false;
    }
    const std::unique_ptr<CURL, decltype(TCurl::FreeRequest)> request(Curl_->NewRequest(),
                                                                      Curl_->FreeRequest);
    // libcurl does not copy the list, so it has to live until Perform returns.
    const std::unique_ptr<curl_slist, decltype(TCurl::FreeList)> headers(
        Curl_->AppendToList(nullptr, header), Curl_->FreeList);
    if (!request) {
        return false;
    }
    // The option function is variadic and reads a long here, so the type matters, as it does for
    // 1L below.
    const long version =
        Version_ == THttpVersion::Http10 ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_NONE;
    Curl_->SetOption(request.get(), CURLOPT_URL, url.c_str());
    Curl_->SetOption(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    Curl_->SetOption(request.get(), CURLOPT_HTTP_VERSION, version);
    Curl_->SetOption(request.get(), CURLOPT_PROXY, "");
    Curl_->SetOption(request.get(), CURLOPT_USERAGENT, Agent_.c_str());
    Curl_->SetOption(request.get(), CURLOPT_HTTPHEADER, headers.get());
    Curl_->SetOption(request.get(), CURLOPT_TIMEOUT_MS, kTimeoutMilliseconds);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    Curl_->SetOption(request.get(), CURLOPT_NOSIGNAL, 1L);
    // The status line already counts as a header, so the transfer ends there, whatever the status
    // is.
    Curl_->SetOption(request.get(), CURLOPT_HEADERFUNCTION, RefuseAnswer);
    Curl_->SetOption(request.get(), CURLOPT_WRITEFUNCTION, RefuseAnswer);
    // An answer that was refused shows up as a write error, so CURLE_OK is not what marks success.
    const CURLcode result = Curl_->Perform(request.get());

    long bytesSent = 0;
    Curl_->GetInfo(request.get(), CURLINFO_REQUEST_SIZE, &bytesSent);
    // A failed connection leaves bytesSent at 0 and gives false. A request that was sent and
    // answered gives true despite the write error; one still unanswered after 4 seconds gives
    // false.
    return bytesSent > 0 && result != CURLE_OPERATION_TIMEDOUT;
}

}  // namespace platform
