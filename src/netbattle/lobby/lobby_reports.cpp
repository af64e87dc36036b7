/*
 * Turns the state of a waiting room into one GET request, which the given DWebRequests sends. The
 * number of players alone decides whether the session is updated or closed.
 */
#include "netbattle/lobby/lobby_reports.h"

#include <utility>

#include <fmt/format.h>

#include "platform/web/internet_session.h"

namespace netbattle {

TLobbyReports::TLobbyReports(DWebRequests& requests, std::string baseAddress, std::string sessionId)
    : Requests_(requests), BaseAddress_(std::move(baseAddress)), SessionId_(std::move(sessionId)) {}

void TLobbyReports::ReportLobbySession(TLobbyReportInfo info) {
    // The session id is percent-encoded so that it cannot break up the query. Joined = 3 asks for
    // UpdateSession, and the default 0 of CloseLobbySession for CloseSession.
    Requests_.Get(fmt::format("{}/updateSession.asp?SessionID={}&Action={}&Joined={}&SkillLevel={}",
                              BaseAddress_, platform::PercentEncoded(SessionId_),
                              info.Joined > 0 ? "UpdateSession" : "CloseSession", info.Joined,
                              info.SkillLevel));
}

}  // namespace netbattle
