#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "lobbysite/request.h"
#include "platform/clock.h"

struct MHD_Connection;
struct MHD_Daemon;

namespace lobbysite {

// An HTTP server on one event loop, for visitors who may misbehave: each connection has a fixed
// budget of memory, each address a few connections, and each request a deadline.
class THttpServer {
public:
    using THandler = std::function<TAnswer(const TRequest&)>;

    // Headers, the request line and the buffers of one connection share this. A request whose
    // headers do not fit is answered 431.
    static constexpr size_t kConnectionMemory = 16 * 1024;  // bytes
    static constexpr size_t kMaxBodySize = 4096;            // bytes
    static constexpr int kConnectionsPerAddress = 16;
    // With every connection's budget full, the site still stays below 64 MB.
    static constexpr int kMaxConnections = 2048;
    static constexpr int kIdleTime = 5;          // seconds without a byte
    static constexpr int kRequestTime = 10'000;  // milliseconds for a whole request and answer
    static constexpr int kDeadlineCheck = 250;   // milliseconds

    // `handler` must not raise.
    THttpServer(const platform::TClock& clock, THandler handler);
    THttpServer(const THttpServer&) = delete;
    THttpServer& operator=(const THttpServer&) = delete;
    ~THttpServer();

    // Port 0 takes any free one. Answers the port, or raises platform::EError.
    int Bind(const std::string& address, int port);

    // Serves until the socket fails.
    void Run();

private:
    struct TOpenConnection {
        int Socket = -1;
        platform::TTickCount Since = 0;  // the start of its current request
        bool Ended = false;
    };

    friend struct TCallbacks;  // the library's, with this object as their closure

    TRequest Read(MHD_Connection* connection, const char* path, const char* method) const;
    void EndLateRequests();

    const platform::TClock& Clock_;
    THandler Handler_;
    std::map<MHD_Connection*, TOpenConnection> Open_;
    int Socket_ = -1;
    MHD_Daemon* Daemon_ = nullptr;
};

}  // namespace lobbysite
