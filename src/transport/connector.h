#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/settings.h"
#include "transport/api/transport_api.h"
#include "transport/lobby/connection_settings.h"
#include "transport/session/connection.h"
#include "transport/session/search.h"

namespace transport {

struct TConnectResult {
    std::shared_ptr<TConnection> Connection;  // null on failure
    bool Created = false;
};

// One attempt to get into a session: as the lobby says when one started the program, else as the
// user chooses.
class TConnector {
public:
    // Without a user interface a lobby's settings are accepted and nothing else is tried.
    TConnector(DUserInterface* userInterface, platform::TSettings settings);

    TConnectResult Connect(const TGuid& application);

private:
    bool AcceptsLobbySettings(const TConnectionSettings& lobby);
    TConnectResult ConnectFromLobby(const TConnectionSettings& lobby);
    TConnectResult ConnectInteractive(const TGuid& application);
    std::optional<TGuid> SelectProvider();
    TConnectResult ChooseSession(const TSessionKey& key);
    TConnectResult CreateChosenSession(const TSessionKey& key);

    TConnectResult Create(TSessionDescription description);
    TConnectResult Join(const TSessionKey& key, const TFoundSession& session);

    std::unique_ptr<TEndpoint> Bind(const TGuid& provider) const;
    std::vector<TIpAddress> SearchArea(const TGuid& provider) const;
    TPortRange Ports() const { return {Settings_.FirstPort, Settings_.PortCount}; }

    DUserInterface* UserInterface_;
    platform::TSettings Settings_;
    platform::TSystemClock Clock_;
    std::unique_ptr<TEndpoint> Endpoint_;  // until a connection takes it
};

}  // namespace transport
