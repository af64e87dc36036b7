#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class THttpVersion { Http10, Latest };

// As the value in a query: every byte but letters, digits and "-._~" is written %XX.
std::string PercentEncoded(std::string_view text);

// Sends GET requests whose answers nobody needs: over http or https only, and through no proxy.
class TInternetSession {
public:
    TInternetSession(std::string agent, THttpVersion version);
    TInternetSession(const TInternetSession&) = delete;
    TInternetSession& operator=(const TInternetSession&) = delete;
    ~TInternetSession();

    bool IsOpen() const { return Curl_ != nullptr; }

    // Blocks until the answer begins, for a few seconds at most. False when the request could not
    // be sent or the time ran out. `header` is one line, such as "Accept: text/plain".
    bool Get(const std::string& url, const char* header) const;

private:
    struct TCurl;

    std::string Agent_;
    THttpVersion Version_;
    std::unique_ptr<TCurl> Curl_;
};

}  // namespace platform
