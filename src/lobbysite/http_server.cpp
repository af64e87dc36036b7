#include "lobbysite/http_server.h"

#include <arpa/inet.h>
#include <linux/tcp.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "lobbysite/networks.h"
#include "platform/errors.h"
#include "platform/text.h"

namespace lobbysite {
namespace {

constexpr int kListenBacklog = 512;
constexpr int kEndedConnections = 256;
constexpr uint8_t kEstablished = 1;  // the kernel's state of a connection open at both ends

// What has come of a request's body so far.
struct TPending {
    std::string Body;
    bool TooLarge = false;
};

MHD_Result Collect(void* values, MHD_ValueKind, const char* key, const char* value) {
    static_cast<TValues*>(values)->emplace(key, value != nullptr ? value : "");
    return MHD_YES;
}

TValues Values(MHD_Connection* connection, MHD_ValueKind kind) {
    TValues values;
    MHD_get_connection_values(connection, kind, &Collect, &values);
    return values;
}

int SocketOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    return info != nullptr ? info->connect_fd : -1;
}

TTraffic TrafficOf(int socket) {
    tcp_info info{};
    socklen_t length = sizeof info;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) {
        return {};
    }
    return {info.tcpi_bytes_sent, info.tcpi_bytes_received, info.tcpi_last_data_recv,
            info.tcpi_state == kEstablished};
}

int HeldBy(const std::map<std::string, int>& counts, const std::string& key) {
    const auto count = counts.find(key);
    return count != counts.end() ? count->second : 0;
}

// A request whose length or host two readers could take differently. Its connection is closed,
// so that nothing after it passes for a request of its own.
bool IsAmbiguous(MHD_Connection* connection) {
    const TValues headers = Values(connection, MHD_HEADER_KIND);
    const auto count = [&](std::string_view name) {
        return std::ranges::count_if(
            headers, [&](const auto& header) { return platform::SameText(header.first, name); });
    };
    const auto lengths = count(MHD_HTTP_HEADER_CONTENT_LENGTH);
    return lengths > 1 || count(MHD_HTTP_HEADER_HOST) > 1 ||
           (lengths > 0 && count(MHD_HTTP_HEADER_TRANSFER_ENCODING) > 0);
}

// The library gives up on a request whose head fills the connection's memory. Where that leaves
// no room for its answer, it closes the connection without one. A visitor who is still there, and
// who has sent part of a request since the last answer, yet not so long ago that the connection
// timed out, gets this answer in its place, which needs no memory.
void AnswerUnanswered(int socket, const TTraffic& before) {
    const TTraffic now = TrafficOf(socket);
    if (now.Open && now.Sent == before.Sent && now.Received > before.Received &&
        now.Quiet < THttpServer::kIdleTime * 1000 / 2) {
        constexpr std::string_view kAnswer =
            "HTTP/1.1 431 Request Header Fields Too Large\r\n"
            "Content-Length: 0\r\nConnection: close\r\n\r\n";
        send(socket, kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
}

// A body announced as larger than the site takes is refused before it is read.
bool AnnouncesTooMuch(MHD_Connection* connection) {
    const char* length =
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    const std::string_view text = length != nullptr ? length : "0";
    size_t size = 0;
    const std::from_chars_result read = std::from_chars(text.begin(), text.end(), size);
    return read.ec != std::errc() || size > THttpServer::kMaxBodySize;
}

MHD_Result Send(MHD_Connection* connection, const TAnswer& answer) {
    const bool lasting = !answer.LastingBody.empty();
    const std::string_view body = lasting ? answer.LastingBody : answer.Body;
    MHD_Response* response =
        MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()),
                                        lasting ? MHD_RESPMEM_PERSISTENT : MHD_RESPMEM_MUST_COPY);
    if (response == nullptr) {
        return MHD_NO;
    }
    if (!answer.ContentType.empty()) {
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.ContentType.c_str());
    }
    for (const auto& [name, value] : answer.Headers) {
        MHD_add_response_header(response, name.c_str(), value.c_str());
    }
    const MHD_Result queued =
        MHD_queue_response(connection, static_cast<unsigned>(answer.Status), response);
    MHD_destroy_response(response);
    return queued;
}

}  // namespace

struct TCallbacks {
    static MHD_Result Dispatch(void* closure, MHD_Connection* connection, const char* path,
                               const char* method, const char*, const char* upload,
                               size_t* uploadSize, void** state) noexcept {
        auto& server = *static_cast<THttpServer*>(closure);
        const auto answer = [&](const TAnswer& given) {
            if (const auto open = server.Open_.find(connection); open != server.Open_.end()) {
                open->second.Answering = true;
            }
            return Send(connection, given);
        };
        try {
            if (*state == nullptr) {
                *state = std::make_unique<TPending>().release();
                if (IsAmbiguous(connection)) {
                    return answer({.Status = MHD_HTTP_BAD_REQUEST,
                                   .Headers = {{MHD_HTTP_HEADER_CONNECTION, "close"}}});
                }
                return AnnouncesTooMuch(connection) ? answer({.Status = MHD_HTTP_CONTENT_TOO_LARGE})
                                                    : MHD_YES;
            }
            auto& pending = *static_cast<TPending*>(*state);
            if (*uploadSize > 0) {
                pending.TooLarge |= pending.Body.size() + *uploadSize > THttpServer::kMaxBodySize;
                if (!pending.TooLarge) {
                    pending.Body.append(upload, *uploadSize);
                }
                *uploadSize = 0;
                return MHD_YES;
            }
            if (pending.TooLarge) {
                return answer({.Status = MHD_HTTP_CONTENT_TOO_LARGE});
            }
            TRequest request = server.Read(connection, path, method);
            request.Body = std::move(pending.Body);
            return answer(server.Handler_(request));
        } catch (const std::exception&) {
            return MHD_NO;
        }
    }

    // The next request on the connection has a deadline of its own.
    static void Completed(void* closure, MHD_Connection* connection, void** state,
                          MHD_RequestTerminationCode code) noexcept {
        const std::unique_ptr<TPending> ended(
            static_cast<TPending*>(std::exchange(*state, nullptr)));
        auto& server = *static_cast<THttpServer*>(closure);
        if (const auto open = server.Open_.find(connection); open != server.Open_.end()) {
            open->second.Since = server.Clock_.TickCount();
            if (code == MHD_REQUEST_TERMINATED_COMPLETED_OK) {
                open->second.Before = TrafficOf(open->second.Socket);
            }
            open->second.Answering = false;
        }
    }

    static MHD_Result Accepting(void* closure, const sockaddr* address, socklen_t) noexcept {
        try {
            return static_cast<THttpServer*>(closure)->Admit(AddressText(address)) ? MHD_YES
                                                                                   : MHD_NO;
        } catch (const std::exception&) {
            return MHD_NO;
        }
    }

    static void Notified(void* closure, MHD_Connection* connection, void**,
                         MHD_ConnectionNotificationCode event) noexcept {
        auto& server = *static_cast<THttpServer*>(closure);
        try {
            if (event == MHD_CONNECTION_NOTIFY_STARTED) {
                const MHD_ConnectionInfo* remote =
                    MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
                THttpServer::TOpenConnection open{
                    .Socket = SocketOf(connection),
                    .Address = AddressText(remote != nullptr ? remote->client_addr : nullptr),
                    .Since = server.Clock_.TickCount()};
                open.Network = NetworkOf(open.Address);
                server.Hold(open, 1);
                server.Open_.emplace(connection, std::move(open));
                return;
            }
        } catch (const std::exception&) {
            // Unknown to the site, the connection still has the library's own limits.
            return;
        }
        const auto open = server.Open_.find(connection);
        if (open == server.Open_.end()) {
            return;
        }
        if (!open->second.Ended) {
            AnswerUnanswered(open->second.Socket, open->second.Before);
            server.Hold(open->second, -1);
        }
        server.Open_.erase(open);
    }
};

THttpServer::THttpServer(const platform::TClock& clock, THandler handler)
    : Clock_(clock), Handler_(std::move(handler)) {}

THttpServer::~THttpServer() {
    if (Daemon_ != nullptr) {
        MHD_stop_daemon(Daemon_);
    }
    if (Socket_ >= 0) {
        close(Socket_);
    }
}

// The address is reused at once after a restart, but no second site may share the port.
int THttpServer::Bind(const std::string& address, int port) {
    const auto fail = [&] {
        return platform::EError(fmt::format("Cannot listen on {}, port {}", address, port));
    };
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(static_cast<uint16_t>(port));
    socklen_t length = sizeof local;
    const int on = 1;
    Socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (Socket_ < 0 || inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1 ||
        setsockopt(Socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(Socket_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        listen(Socket_, kListenBacklog) != 0 ||
        getsockname(Socket_, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        throw fail();
    }
    // The library's own limit leaves room for connections that the site has ended and the library
    // has yet to close. It shuts no socket before closing it, so that a socket is still there for
    // an answer in place of one the library could not give.
    Daemon_ = MHD_start_daemon(MHD_USE_EPOLL | MHD_USE_TURBO, 0, &TCallbacks::Accepting, this,
                               &TCallbacks::Dispatch, this,                            //
                               MHD_OPTION_LISTEN_SOCKET, Socket_,                      //
                               MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory,  //
                               MHD_OPTION_CONNECTION_LIMIT,
                               static_cast<unsigned>(kMaxConnections + kEndedConnections),
                               MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(kIdleTime),  //
                               MHD_OPTION_NOTIFY_COMPLETED, &TCallbacks::Completed, this,        //
                               MHD_OPTION_NOTIFY_CONNECTION, &TCallbacks::Notified, this,        //
                               MHD_OPTION_END);
    if (Daemon_ == nullptr) {
        throw fail();
    }
    Socket_ = -1;  // the library's now
    return ntohs(local.sin_port);
}

void THttpServer::Run() {
    while (MHD_run_wait(Daemon_, kDeadlineCheck) == MHD_YES) {
        EndLateRequests();
    }
}

TRequest THttpServer::Read(MHD_Connection* connection, const char* path, const char* method) const {
    TRequest request{.Method = method,
                     .Path = path,
                     .Query = Values(connection, MHD_GET_ARGUMENT_KIND),
                     .Headers = Values(connection, MHD_HEADER_KIND)};
    const MHD_ConnectionInfo* remote =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    request.RemoteAddress = AddressText(remote != nullptr ? remote->client_addr : nullptr);
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (getsockname(SocketOf(connection), reinterpret_cast<sockaddr*>(&local), &length) == 0) {
        request.LocalAddress = AddressText(reinterpret_cast<const sockaddr*>(&local));
        request.LocalPort = ntohs(local.sin_port);
    }
    return request;
}

// A newcomer whose network would still hold fewer than the one that holds most displaces that
// network's oldest idle connection; a newcomer who cannot is refused at once.
bool THttpServer::Admit(const std::string& address) {
    if (HeldBy(Held_.ByAddress, address) >= kConnectionsPerAddress) {
        return false;
    }
    const int ofNetwork = HeldBy(Held_.ByNetwork, NetworkOf(address));
    if (ofNetwork >= kConnectionsPerNetwork) {
        return false;
    }
    if (Held_.All < kMaxConnections) {
        return true;
    }
    const platform::TTickCount now = Clock_.TickCount();
    TOpenConnection* oldest = nullptr;
    int most = ofNetwork + 1;
    for (auto& [connection, open] : Open_) {
        if (open.Ended || open.Answering) {
            continue;
        }
        const int held = HeldBy(Held_.ByNetwork, open.Network);
        if (held > most || (oldest != nullptr && held == most &&
                            platform::TicksBetween(open.Since, now) >
                                platform::TicksBetween(oldest->Since, now))) {
            oldest = &open;
            most = held;
        }
    }
    if (oldest == nullptr) {
        return false;
    }
    End(*oldest);
    return true;
}

void THttpServer::Hold(const TOpenConnection& open, int change) {
    Held_.All += change;
    for (auto [counts, key] :
         {std::pair(&Held_.ByAddress, &open.Address), std::pair(&Held_.ByNetwork, &open.Network)}) {
        if (((*counts)[*key] += change) == 0) {
            counts->erase(*key);
        }
    }
}

// Shutting a socket down lets the library see the end and close it as for any other.
void THttpServer::End(TOpenConnection& open) {
    if (!open.Ended) {
        shutdown(open.Socket, SHUT_RDWR);
        open.Ended = true;
        Hold(open, -1);
    }
}

void THttpServer::EndLateRequests() {
    const platform::TTickCount now = Clock_.TickCount();
    for (auto& [connection, open] : Open_) {
        if (platform::TicksBetween(open.Since, now) > kRequestTime) {
            End(open);
        }
    }
}

}  // namespace lobbysite
