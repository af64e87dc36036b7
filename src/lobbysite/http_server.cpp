#include "lobbysite/http_server.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "platform/errors.h"

namespace lobbysite {
namespace {

constexpr int kListenBacklog = 512;

// What has come of a request's body so far.
struct TPending {
    std::string Body;
    bool TooLarge = false;
};

std::string DottedAddress(const sockaddr* address) {
    char text[INET_ADDRSTRLEN] = "";
    if (address != nullptr && address->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text,
                  sizeof text);
    }
    return text;
}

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
        try {
            if (*state == nullptr) {
                *state = std::make_unique<TPending>().release();
                return AnnouncesTooMuch(connection)
                           ? Send(connection, {.Status = MHD_HTTP_CONTENT_TOO_LARGE})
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
                return Send(connection, {.Status = MHD_HTTP_CONTENT_TOO_LARGE});
            }
            TRequest request = server.Read(connection, path, method);
            request.Body = std::move(pending.Body);
            return Send(connection, server.Handler_(request));
        } catch (const std::exception&) {
            return MHD_NO;
        }
    }

    // The next request on the connection has a deadline of its own.
    static void Completed(void* closure, MHD_Connection* connection, void** state,
                          MHD_RequestTerminationCode) noexcept {
        std::unique_ptr<TPending>(static_cast<TPending*>(std::exchange(*state, nullptr)));
        auto& server = *static_cast<THttpServer*>(closure);
        if (const auto open = server.Open_.find(connection); open != server.Open_.end()) {
            open->second.Since = server.Clock_.TickCount();
        }
    }

    static void Notified(void* closure, MHD_Connection* connection, void**,
                         MHD_ConnectionNotificationCode event) noexcept {
        auto& server = *static_cast<THttpServer*>(closure);
        if (event == MHD_CONNECTION_NOTIFY_STARTED) {
            server.Open_[connection] = {SocketOf(connection), server.Clock_.TickCount()};
        } else {
            server.Open_.erase(connection);
        }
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
    Daemon_ = MHD_start_daemon(MHD_USE_EPOLL, 0, nullptr, nullptr, &TCallbacks::Dispatch, this,  //
                               MHD_OPTION_LISTEN_SOCKET, Socket_,                                //
                               MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory,            //
                               MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(kMaxConnections),
                               MHD_OPTION_PER_IP_CONNECTION_LIMIT,
                               static_cast<unsigned>(kConnectionsPerAddress),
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
    request.RemoteAddress = DottedAddress(remote != nullptr ? remote->client_addr : nullptr);
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (getsockname(SocketOf(connection), reinterpret_cast<sockaddr*>(&local), &length) == 0) {
        request.LocalAddress = DottedAddress(reinterpret_cast<const sockaddr*>(&local));
        request.LocalPort = ntohs(local.sin_port);
    }
    return request;
}

// Shutting a socket down lets the library see the end and close it as for any other.
void THttpServer::EndLateRequests() {
    const platform::TTickCount now = Clock_.TickCount();
    for (auto& [connection, open] : Open_) {
        if (!open.Ended && platform::TicksBetween(open.Since, now) > kRequestTime) {
            shutdown(open.Socket, SHUT_RDWR);
            open.Ended = true;
        }
    }
}

}  // namespace lobbysite
