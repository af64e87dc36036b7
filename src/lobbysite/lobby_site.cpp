#include "lobbysite/lobby_site.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <httplib.h>

#include "launcher/api/session_file_type.h"
#include "lobbysite/fields.h"
#include "lobbysite/session_files.h"

namespace lobbysite {
namespace {

using httplib::Request;
using httplib::Response;
using THandled = httplib::Server::HandlerResponse;

constexpr size_t kMaxBodySize = 4096;
constexpr size_t kMaxAuthoritySize = 260;
constexpr int kWorkerCount = 32;
constexpr int kNotFound = static_cast<int>(TStatus::NotFound);

void Show(Response& response, const THtml& page) {
    response.set_header("Cache-Control", "no-store");
    response.set_content(page.Markup(), "text/html; charset=utf-8");
}

void HandOut(Response& response, const std::string& sessionFile) {
    response.set_header("Content-Disposition", fmt::format("attachment; filename=\"battle{}\"",
                                                           launcher::kSessionFileExtension));
    response.set_content(sessionFile, launcher::kSessionFileType);
}

bool IsAuthority(std::string_view text) {
    return !text.empty() && text.size() <= kMaxAuthoritySize &&
           std::ranges::all_of(text, [](unsigned char letter) {
               return std::isalnum(letter) != 0 || letter == '.' || letter == '-' ||
                      letter == '_' || letter == ':';
           });
}

// A session file starts a program, so no other site's page may ask for one.
void CheckOrigin(const Request& request) {
    const std::string authority = request.get_header_value("Host");
    if (!IsAuthority(authority)) {
        throw ERefused(TStatus::BadRequest, "The request does not name this site.");
    }
    if (request.has_header("Origin") &&
        !request.get_header_value("Origin").ends_with("://" + authority)) {
        throw ERefused(TStatus::Forbidden, "Battles begin only from this site's own pages.");
    }
}

// The library would hold a body of unannounced size in memory, however large.
bool IsUnbounded(const Request& request) {
    const bool bodiless = request.method == "GET" || request.method == "HEAD";
    return request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding") ||
           (!bodiless && !request.has_header("Content-Length"));
}

// Nothing here is worth fetching in parts, and the library puts no limit on the parts asked for.
void IgnoreRanges(const Request& request) {
    auto& changed = const_cast<Request&>(request);
    changed.ranges.clear();
    changed.headers.erase("Range");
}

// The library's default would let a second site share the port, each with half of the battles.
void AllowQuickRestart(int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

TLobbySite::TLobbySite(const std::filesystem::path& folder, const platform::TClock& clock)
    : Pages_(folder / "pages"), Battles_(clock), Server_(std::make_unique<httplib::Server>()) {
    Server_->new_task_queue = [] {
        return std::make_unique<httplib::ThreadPool>(kWorkerCount).release();
    };
    Server_->set_keep_alive_max_count(1);  // an idle connection would occupy a worker
    Server_->set_address_family(AF_INET);
    Server_->set_socket_options(AllowQuickRestart);
    Server_->set_payload_max_length(kMaxBodySize);
    Server_->set_default_headers(
        {{"Content-Security-Policy",
          "default-src 'self'; style-src-attr 'unsafe-inline'; frame-ancestors 'none'"},
         {"X-Content-Type-Options", "nosniff"}});
    Server_->set_mount_point("/static", folder / "static", {{"Cache-Control", "max-age=3600"}});
    RoutePages();
    RouteBattles();
    RouteFailures();
}

TLobbySite::~TLobbySite() = default;

int TLobbySite::Bind(const std::string& address, int port) {
    const int bound = port == 0                              ? Server_->bind_to_any_port(address)
                      : Server_->bind_to_port(address, port) ? port
                                                             : -1;
    if (bound < 0) {
        throw platform::EError(fmt::format("Cannot listen on {}, port {}", address, port));
    }
    return bound;
}

void TLobbySite::Run() {
    Server_->listen_after_bind();
}

void TLobbySite::RoutePages() {
    const auto serve = [this](const char* pattern, THtml page) {
        Server_->Get(pattern, [page = std::move(page)](const Request&, Response& response) {
            Show(response, page);
        });
    };
    serve("/", Pages_.Home());
    serve(R"(/lobby/newSession\.htm)", Pages_.NewBattle());
    serve(R"(/download\.asp)", Pages_.Upgrade());
    serve(R"(/ashmoor/ashmoor\.htm)", Pages_.Ashmoor());
    Server_->Get(R"(/lobby/lobby\.asp)", [this](const Request& request, Response& response) {
        const int page = TFields(request.params).Number("Page").value_or(1);
        Show(response, Pages_.Lobby(Battles_.Battles(), page));
    });
}

void TLobbySite::RouteBattles() {
    Server_->Post(R"(/lobby/newSession\.asp)", std::bind_front(&TLobbySite::CreateBattle, this));
    Server_->Post(R"(/lobby/joinSession\.asp)", std::bind_front(&TLobbySite::JoinBattle, this));
    Server_->Get(R"(/lobby/updateSession\.asp)", std::bind_front(&TLobbySite::TakeReport, this));
}

void TLobbySite::RouteFailures() {
    Server_->set_pre_routing_handler([](const Request& request, Response&) {
        IgnoreRanges(request);
        if (IsUnbounded(request)) {
            throw ERefused(TStatus::BadRequest, "A request must say how long it is.");
        }
        return THandled::Unhandled;
    });
    Server_->set_exception_handler(
        [this](const Request&, Response& response, const std::exception_ptr& error) {
            try {
                std::rethrow_exception(error);
            } catch (const ERefused& refusal) {
                response.status = static_cast<int>(refusal.Status);
                Show(response, Pages_.Refusal(refusal.what()));
            } catch (const std::exception&) {
                response.status = static_cast<int>(TStatus::Busy);
            }
        });
    Server_->set_error_handler([this](const Request& request, Response& response) {
        IgnoreRanges(request);
        if (response.body.empty()) {
            Show(response, Pages_.Refusal(response.status == kNotFound
                                              ? "There is no such page here."
                                              : "The site cannot answer this request."));
        }
    });
}

void TLobbySite::CreateBattle(const Request& request, Response& response) {
    CheckOrigin(request);
    const auto battle = Battles_.Add(ReadBattlePlan(TFields(request.params)), request.remote_addr,
                                     request.get_header_value("Host"));
    if (!battle) {
        throw ERefused(TStatus::Busy, "The lobby is full. Join one of its battles, or try later.");
    }
    HandOut(response, HostSessionFile(*battle, request.local_addr));
}

void TLobbySite::JoinBattle(const Request& request, Response& response) {
    CheckOrigin(request);
    const auto battle = Battles_.Find(TFields(request.params).Text("Battle"));
    if (!battle || !battle->Joinable()) {
        throw ERefused(TStatus::Gone, "That battle is full, or has begun without you.");
    }
    HandOut(response, GuestSessionFile(*battle, request.local_addr));
}

// The game writes "SessionID" and the reporter library "SessionId".
void TLobbySite::TakeReport(const Request& request, Response& response) {
    const TFields query(request.params);
    const std::string action = query.Text("Action");
    const std::optional<int> joined = action == "CloseSession"    ? 0
                                      : action == "UpdateSession" ? query.Number("Joined")
                                                                  : std::nullopt;
    if (!joined) {
        throw ERefused(TStatus::BadRequest, "That is not a report.");
    }
    if (!Battles_.Report(query.Text("SessionId"), *joined, query.Number("SkillLevel"))) {
        throw ERefused(TStatus::NotFound, "There is no such battle.");
    }
    response.set_content("OK", "text/plain");
}

}  // namespace lobbysite
