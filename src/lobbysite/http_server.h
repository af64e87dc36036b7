#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "lobbysite/request.h"
#include "platform/clock.h"

struct MHD_Connection;
struct MHD_Daemon;

namespace lobbysite {

// What a connection has moved so far.
struct TTraffic {
    uint64_t Sent = 0;      // bytes
    uint64_t Received = 0;  // bytes
    uint32_t Quiet = 0;     // milliseconds since the last byte received
    bool Open = false;      // at both ends
};

// An HTTP server on one event loop, for visitors who may misbehave: each connection has a fixed
// budget of memory, each address and each network a share of the connections, and each request a
// deadline.
class THttpServer {
public:
    using THandler = std::function<TAnswer(const TRequest&)>;

    // Headers, the request line and the buffers of one connection share this. A request whose
    // headers do not fit is answered 431.
    static constexpr size_t kConnectionMemory = 16 * 1024;  // bytes
    static constexpr size_t kMaxBodySize = 4096;            // bytes
    static constexpr int kConnectionsPerAddress = 16;
    // Of a /24 or a /64 network.
    static constexpr int kConnectionsPerNetwork = 512;
    // With every connection's budget full, the site still stays below 64 MB. When all are held, a
    // visitor from a network that holds few takes the place of the oldest idle connection of the
    // network that holds most.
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
        std::string Address;
        std::string Network;
        platform::TTickCount Since = 0;  // the start of its current request
        TTraffic Before;                 // what it had moved before its current request
        // While the site sends an answer; otherwise it is idle, waiting for the visitor.
        bool Answering = false;
        bool Ended = false;
    };

    // Connections that are not yet ended, by address and by network.
    struct THeld {
        int All = 0;
        std::map<std::string, int> ByAddress;
        std::map<std::string, int> ByNetwork;
    };

    friend struct TCallbacks;  // the library's, with this object as their closure

    TRequest Read(MHD_Connection* connection, const char* path, const char* method) const;
    bool Admit(const std::string& address);
    void Hold(const TOpenConnection& open, int change);
    void End(TOpenConnection& open);
    void EndLateRequests();

    const platform::TClock& Clock_;
    THandler Handler_;
    std::map<MHD_Connection*, TOpenConnection> Open_;
    THeld Held_;
    int Socket_ = -1;
    MHD_Daemon* Daemon_ = nullptr;
};

}  // namespace lobbysite
