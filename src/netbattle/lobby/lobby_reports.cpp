#include "netbattle/lobby/lobby_reports.h"

#include <memory>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>

namespace netbattle {
namespace {

std::string PercentEncoded(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

}  // namespace

TLobbyReports::TLobbyReports(DWebRequests& requests, std::string baseAddress, std::string sessionId)
    : Requests_(requests), BaseAddress_(std::move(baseAddress)), SessionId_(std::move(sessionId)) {}

void TLobbyReports::ReportLobbySession(TLobbyReportInfo info) {
    Requests_.Get(fmt::format("{}/updateSession.asp?SessionID={}&Action={}&Joined={}&SkillLevel={}",
                              BaseAddress_, PercentEncoded(SessionId_),
                              info.Joined > 0 ? "UpdateSession" : "CloseSession", info.Joined,
                              info.SkillLevel));
}

}  // namespace netbattle
