#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "lobbysite/battle_list.h"
#include "lobbysite/http_server.h"
#include "lobbysite/pages.h"
#include "lobbysite/request.h"

namespace lobbysite {

// The web site: pages, session files and reports.
class TLobbySite {
public:
    // Beyond either, a request is answered 431. Headers that do not fit into a connection's memory
    // never reach the site; the server answers them 431 itself.
    static constexpr size_t kMaxHeaderCount = 100;
    static constexpr size_t kMaxHeaderBytes = 8192;  // of names and values

    // `folder` holds "pages" and "static". `names` are the host names, with their ports, by which
    // the site is configured to be known; it also answers to the address and port it listens on.
    // Raises platform::EFileError.
    TLobbySite(const std::filesystem::path& folder, const platform::TClock& clock,
               const std::vector<std::string>& names);

    // Port 0 takes any free one. Answers the port, or raises platform::EError.
    int Bind(const std::string& address, int port) { return Server_.Bind(address, port); }

    // Serves for as long as the process lives, unless the socket fails.
    void Run() { Server_.Run(); }

    // Raises nothing.
    TAnswer Answer(const TRequest& request);

private:
    struct TStaticFile {
        std::string ContentType;
        std::string Bytes;
    };

    TAnswer Route(const TRequest& request);
    void CheckHost(const TRequest& request) const;

    TAnswer CreateBattle(const TRequest& request);
    TAnswer JoinBattle(const TRequest& request);
    TAnswer TakeReport(const TRequest& request);

    TPages Pages_;
    std::map<std::string, THtml> FixedPages_;         // by path
    std::map<std::string, TStaticFile> StaticFiles_;  // by path
    std::vector<std::string> Names_;                  // as Authority() gives them
    TBattleList Battles_;
    THttpServer Server_;
};

}  // namespace lobbysite
