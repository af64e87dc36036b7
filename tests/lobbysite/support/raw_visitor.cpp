#include "tests/lobbysite/support/raw_visitor.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include <fmt/format.h>

#include "platform/errors.h"

namespace tests {
namespace {

constexpr int kNeighboursPerRow = 250;

sockaddr_in AddressOf(const std::string& host, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
        throw platform::EError("Not an address: " + host);
    }
    return address;
}

// Whether the socket is ready within `patience`.
bool Await(int socket, short events, std::chrono::milliseconds patience) {
    pollfd entry{.fd = socket, .events = events, .revents = 0};
    return poll(&entry, 1, static_cast<int>(patience.count())) == 1;
}

}  // namespace

std::string Neighbour(int number) {
    return fmt::format("127.0.{}.{}", 1 + number / kNeighboursPerRow,
                       1 + number % kNeighboursPerRow);
}

TRawVisitor::TRawVisitor(const std::string& authority, const std::string& from)
    : Socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const size_t colon = authority.rfind(':');
    int port = 0;
    std::from_chars(authority.data() + colon + 1, authority.data() + authority.size(), port);
    const sockaddr_in source = AddressOf(from, 0);
    const sockaddr_in site = AddressOf(authority.substr(0, colon), port);
    if (Socket_ < 0 ||
        bind(Socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(Socket_, reinterpret_cast<const sockaddr*>(&site), sizeof site) != 0) {
        if (Socket_ >= 0) {
            close(Socket_);
        }
        throw platform::EError(fmt::format("Cannot reach {} from {}", authority, from));
    }
}

TRawVisitor::TRawVisitor(TRawVisitor&& other) noexcept
    : Socket_(std::exchange(other.Socket_, -1)) {}

TRawVisitor::~TRawVisitor() {
    if (Socket_ >= 0) {
        close(Socket_);
    }
}

bool TRawVisitor::Send(std::string_view bytes, std::chrono::milliseconds patience) {
    while (!bytes.empty()) {
        if (!Await(Socket_, POLLOUT, patience)) {
            return false;
        }
        const ssize_t sent = send(Socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

std::string TRawVisitor::Answer(std::chrono::milliseconds patience) {
    std::string answer;
    ReadToEnd(patience, answer);
    return answer;
}

bool TRawVisitor::Dropped(std::chrono::milliseconds patience) {
    std::string ignored;
    return ReadToEnd(patience, ignored);
}

bool TRawVisitor::ReadToEnd(std::chrono::milliseconds patience, std::string& into) {
    const auto end = std::chrono::steady_clock::now() + patience;
    char buffer[4096];
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (!Await(Socket_, POLLIN, std::max(left, std::chrono::milliseconds(0)))) {
            return false;
        }
        const ssize_t read = recv(Socket_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (read <= 0) {
            return true;
        }
        into.append(buffer, static_cast<size_t>(read));
    }
}

int TRawVisitor::StatusOf(std::string_view answer) {
    constexpr std::string_view kStart = "HTTP/1.1 ";
    int status = 0;
    if (answer.starts_with(kStart) || answer.starts_with("HTTP/1.0 ")) {
        std::from_chars(answer.data() + kStart.size(), answer.data() + answer.size(), status);
    }
    return status;
}

}  // namespace tests
