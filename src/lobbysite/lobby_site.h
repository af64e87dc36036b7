#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "lobbysite/battle_list.h"
#include "lobbysite/pages.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace lobbysite {

// The web server: pages, session files and reports.
class TLobbySite {
public:
    // `folder` holds "pages" and "static". Raises platform::EFileError.
    TLobbySite(const std::filesystem::path& folder, const platform::TClock& clock);
    ~TLobbySite();

    // Port 0 takes any free one. Answers the port, or raises platform::EError.
    int Bind(const std::string& address, int port);

    // Serves for as long as the process lives, unless the socket fails.
    void Run();

private:
    void RoutePages();
    void RouteBattles();
    void RouteFailures();

    void CreateBattle(const httplib::Request& request, httplib::Response& response);
    void JoinBattle(const httplib::Request& request, httplib::Response& response);
    void TakeReport(const httplib::Request& request, httplib::Response& response);

    TPages Pages_;
    TBattleList Battles_;
    std::unique_ptr<httplib::Server> Server_;
};

}  // namespace lobbysite
