#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace tests {

// The address of the `number`th neighbour on this computer's loopback network, 127.0.1.1 onwards,
// so that a crowd of visitors need not share one address with an honest one at 127.0.0.1.
std::string Neighbour(int number);

// A visitor that writes its requests byte by byte, from an address of its choice.
class TRawVisitor {
public:
    // Connects to `authority`, such as "127.0.0.1:40123". Raises platform::EError.
    explicit TRawVisitor(const std::string& authority, const std::string& from = "127.0.0.1");
    TRawVisitor(const TRawVisitor&) = delete;
    TRawVisitor& operator=(const TRawVisitor&) = delete;
    TRawVisitor(TRawVisitor&& other) noexcept;
    ~TRawVisitor();

    // False once the site has stopped listening, or `patience` has passed without its reading.
    bool Send(std::string_view bytes,
              std::chrono::milliseconds patience = std::chrono::milliseconds(2000));

    // All that the site writes until it closes the connection or `patience` passes.
    std::string Answer(std::chrono::milliseconds patience = std::chrono::milliseconds(5000));

    // Whether the site closes the connection within `patience`, whatever it writes first.
    bool Dropped(std::chrono::milliseconds patience);

    // The status of a whole answer, or 0 when there is none.
    static int StatusOf(std::string_view answer);

private:
    // True when the site closes the connection within `patience`.
    bool ReadToEnd(std::chrono::milliseconds patience, std::string& into);

    int Socket_ = -1;
};

}  // namespace tests
