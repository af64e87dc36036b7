/*
 * Gets the program into one session, either as the lobby's settings say or as the user's answers
 * choose. Both ways first bind an endpoint for a provider and keep it in Endpoint_, then search
 * through it or go straight to creating. They end in Create or Join, which move the endpoint into
 * a new connection. So nothing may search, create or join before a bind, and a failed join calls
 * for a new one.
 */
#include "transport/connector.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/text.h"
#include "transport/lobby/lobby_channel.h"
#include "transport/session/random.h"
#include "transport/text_buffer.h"

namespace transport {
namespace {

// The lobby's password goes into the session key uncut, so its limit must not exceed that of a
// password.
static_assert(kMaxLobbyTextSize <= kMaxPasswordSize);

constexpr int32_t kMinPlayers = 2;

struct TProvider {
    TGuid Guid;
    std::string_view Name;
};

constexpr std::array kProviders{
    TProvider{.Guid = kLocalNetworkProvider, .Name = "Local network"},
    TProvider{.Guid = kThisComputerProvider, .Name = "This computer only"},
};

TChoiceEntry ChoiceEntry(const TGuid& guid, std::string_view name) {
    TChoiceEntry entry{.Guid = guid};
    CopyToBuffer(name, entry.Name);
    return entry;
}

int32_t CountOf(const std::vector<TChoiceEntry>& list) {
    return static_cast<int32_t>(list.size());
}

// Guards the lists against whatever index the user interface returns: with two entries 0 and 1
// pass, -1 and 2 do not.
bool IsIndexOf(const std::vector<TChoiceEntry>& list, int32_t index) {
    return index >= 0 && index < CountOf(list);
}

// Puts one question that is answered into a buffer; `bufferSize` must be the size that the
// interface promises for that question. A refusal gives nothing, while an accepted but untouched
// buffer gives an empty text, so callers can tell the two apart.
std::optional<std::string> AskText(DUserInterface& userInterface,
                                   TBool (DUserInterface::*question)(char*), size_t bufferSize) {
    std::string buffer(bufferSize, '\0');
    if (!(userInterface.*question)(buffer.data())) {
        return std::nullopt;
    }
    return std::string(platform::UpToZero(buffer));
}

}  // namespace

TConnector::TConnector(DUserInterface* userInterface, platform::TSettings settings)
    : UserInterface_(userInterface), Settings_(std::move(settings)) {}

TConnectResult TConnector::Connect(const TGuid& application) {
    if (const auto lobby = ReadConnectionSettings()) {
        // A refusal ends the whole attempt, whereas accepted settings that lead nowhere fall
        // through to the user's own choice.
        if (!AcceptsLobbySettings(*lobby)) {
            return {};
        }
        if (TConnectResult result = ConnectFromLobby(*lobby); result.Connection) {
            return result;
        }
        // A failed search leaves its endpoint bound, and its port must be free again before the
        // providers are tried.
        Endpoint_.reset();
    }
    return UserInterface_ == nullptr ? TConnectResult{} : ConnectInteractive(application);
}

bool TConnector::AcceptsLobbySettings(const TConnectionSettings& lobby) {
    const TLobbySettings settings{.Action = lobby.CreateSession ? "open" : "join",
                                  .MaxPlayers = lobby.MaxPlayers,
                                  .SessionName = lobby.SessionName.c_str(),
                                  .SkillLetter = static_cast<uint8_t>(lobby.SkillLetter),
                                  .Rounds = lobby.Rounds,
                                  .PlayerName = lobby.PlayerName.c_str(),
                                  .PlayerLobbyId = lobby.PlayerLobbyId.c_str(),
                                  .Password = lobby.Password.c_str()};
    return UserInterface_ == nullptr || UserInterface_->AcceptLobbySettings(&settings);
}

TConnectResult TConnector::ConnectFromLobby(const TConnectionSettings& lobby) {
    const TSessionKey key{kLocalNetworkProvider, lobby.Application, lobby.Password};
    Endpoint_ = Bind(key.Provider);
    if (!Endpoint_) {
        return {};
    }
    if (lobby.CreateSession) {
        return Create({key, lobby.Instance, lobby.SessionName, lobby.MaxPlayers});
    }
    const std::optional<TIpAddress> host = ResolveHost(lobby.HostAddress);
    if (!host) {
        return {};
    }
    // Asks only the host that the lobby named, and accepts only the session with the lobby's
    // instance.
    const auto session = TSearch(*Endpoint_, Clock_, key, {*host}, Ports()).Find(lobby.Instance);
    return session ? Join(key, *session) : TConnectResult{};
}

TConnectResult TConnector::ConnectInteractive(const TGuid& application) {
    const std::optional<TGuid> provider = SelectProvider();
    if (!provider) {
        return {};
    }
    const auto password =
        AskText(*UserInterface_, &DUserInterface::AskPassword, kPasswordBufferSize);
    return password ? ChooseSession({*provider, application, *password}) : TConnectResult{};
}

// Also binds the endpoint. A provider that has no free port is not offered.
std::optional<TGuid> TConnector::SelectProvider() {
    std::vector<TChoiceEntry> providers;
    for (const TProvider& provider : kProviders) {
        // This endpoint is only a probe and is gone at the end of the condition, so its port is
        // free for the next probe and for the final bind.
        if (Bind(provider.Guid)) {
            providers.push_back(ChoiceEntry(provider.Guid, provider.Name));
        }
    }
    int32_t index = -1;
    if (!UserInterface_->ChooseProvider(CountOf(providers), providers.data(), index) ||
        !IsIndexOf(providers, index)) {
        return std::nullopt;
    }
    // Another program may have taken the port since the probe, so this bind can fail too.
    Endpoint_ = Bind(providers[index].Guid);
    return Endpoint_ ? std::optional(providers[index].Guid) : std::nullopt;
}

TConnectResult TConnector::ChooseSession(const TSessionKey& key) {
    const std::vector<TFoundSession> found =
        TSearch(*Endpoint_, Clock_, key, SearchArea(key.Provider), Ports()).FindAll();
    std::vector<TChoiceEntry> sessions;
    sessions.reserve(found.size());
    for (const TFoundSession& session : found) {
        // Keeps the order of `found`, since the index chosen in this list is used on that one.
        sessions.push_back(ChoiceEntry(session.Offer.Instance, session.Offer.Name));
    }
    int32_t index = -1;
    switch (UserInterface_->ChooseSession(CountOf(sessions), sessions.data(), index)) {
        case TSessionChoice::Create:
            return CreateChosenSession(key);
        case TSessionChoice::Join:
            return IsIndexOf(sessions, index) ? Join(key, found[index]) : TConnectResult{};
        default:
            return {};
    }
}

TConnectResult TConnector::CreateChosenSession(const TSessionKey& key) {
    const auto name =
        AskText(*UserInterface_, &DUserInterface::ChooseSessionName, kSessionNameBufferSize);
    // The number of players is asked only once a name was given.
    return name ? Create({key, RandomGuid(), *name, UserInterface_->ChooseMaxPlayers()})
                : TConnectResult{};
}

TConnectResult TConnector::Create(TSessionDescription description) {
    description.Name.resize(platform::CutToBytes(description.Name, kMaxNameSize).size());
    // A lobby's unset 0 becomes 2, and 20 becomes 11.
    description.MaxPlayers = std::clamp(description.MaxPlayers, kMinPlayers, kMaxPlayers);
    auto connection = std::make_shared<TConnection>(std::move(Endpoint_));
    connection->Create(std::move(description));
    return {.Connection = connection, .Created = true};
}

TConnectResult TConnector::Join(const TSessionKey& key, const TFoundSession& session) {
    // The endpoint goes with the connection even when joining fails; Endpoint_ is null from here
    // on.
    auto connection = std::make_shared<TConnection>(std::move(Endpoint_));
    if (!connection->Join(key, session.Offer.Instance, session.Host)) {
        return {};
    }
    return {.Connection = connection};
}

std::unique_ptr<TEndpoint> TConnector::Bind(const TGuid& provider) const {
    const bool local = provider == kThisComputerProvider;
    return TEndpoint::Bind(local ? kLoopback : TEndpoint::kEveryInterface, Ports());
}

std::vector<TIpAddress> TConnector::SearchArea(const TGuid& provider) const {
    if (provider == kThisComputerProvider) {
        return {kLoopback};
    }
    // Loopback is added for sessions on this computer, and the further hosts for those that no
    // broadcast reaches. Names that do not resolve are left out without failing the search.
    std::vector<TIpAddress> area = BroadcastAddresses();
    area.push_back(kLoopback);
    for (const std::string& host : Settings_.FurtherHosts) {
        if (const auto ip = ResolveHost(host)) {
            area.push_back(*ip);
        }
    }
    return area;
}

}  // namespace transport
