#pragma once

#include <string>

namespace netbattle {

struct TLobbyReportInfo {
    int Joined = 0;  // players in the waiting room; none closes the session
    int SkillLevel = 0;
};

// Sends GET requests whose answers nobody needs. Never blocks and never fails.
class DWebRequests {
public:
    virtual ~DWebRequests() = default;

    virtual void Get(std::string url) = 0;
};

// Tells the lobby site how a battle that it started is getting on.
class TLobbyReports {
public:
    TLobbyReports(DWebRequests& requests, std::string baseAddress, std::string sessionId);

    void ReportLobbySession(TLobbyReportInfo info);
    void CloseLobbySession() { ReportLobbySession({}); }

private:
    DWebRequests& Requests_;
    std::string BaseAddress_;
    std::string SessionId_;
};

}  // namespace netbattle
