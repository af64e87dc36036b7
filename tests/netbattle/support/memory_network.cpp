#include "tests/netbattle/support/memory_network.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace tests {

using namespace transport;

namespace {

constexpr int kDeliveryPeriod = 5;

}  // namespace

class TMemoryNetwork::TManager final : public DNetManager {
public:
    TManager(TMemoryNetwork& network, DUserInterface& user, DEventAdvise& advise,
             std::optional<TLobbySettings> lobby)
        : Advise(advise), Network_(network), User_(user), Lobby_(lobby) {}

    void Release() override {
        Close();
        std::erase_if(Network_.InFlight_,
                      [this](const auto& entry) { return entry.second.first == this; });
        delete this;
    }

    TBool Open(const TGuid* /*appGuid*/) override {
        if (!(Lobby_ ? ConnectFromLobby() : ConnectInteractive())) {
            return 0;
        }
        Network_.Members_.push_back(this);
        ReportExistingPlayers();
        return 1;
    }

    void Close() override { Network_.Leave(*this); }
    int32_t GetMaxPlayers() override { return Network_.MaxPlayers_; }
    TBool IsHost() override { return Host_ ? 1 : 0; }

    TBool CreatePlayer(TPlayerId& id) override {
        ReportExistingPlayers();
        id = Id = ++Network_.LastId_;
        Network_.TellOthers(*this, [id](DEventAdvise& other) { other.PlayerCreated(id); });
        return 1;
    }

    TResultCode DestroyPlayer(TPlayerId /*id*/) override { return TResultCode::Ok; }

    void GetPlayerName(TPlayerId /*id*/, char* shortName, char* longName) override {
        *shortName = *longName = '\0';
    }

    TResultCode SetPlayerName(TPlayerId /*id*/, const char* /*shortName*/,
                              const char* /*longName*/) override {
        return TResultCode::Failed;
    }

    TBool GetPlayerData(TPlayerId id, void* data, uint32_t& size) override {
        const TManager* owner = Network_.Find(id);
        if (owner == nullptr || owner->Data_.size() > size) {
            return 0;
        }
        std::ranges::copy(owner->Data_, static_cast<uint8_t*>(data));
        size = static_cast<uint32_t>(owner->Data_.size());
        return 1;
    }

    TBool SetPlayerData(TPlayerId id, const void* data, uint32_t size) override {
        Data_ = Copy(data, size);
        Network_.TellOthers(*this, [id](DEventAdvise& other) { other.PlayerDataChanged(id); });
        return Lost ? 0 : 1;
    }

    TBool Send(TPlayerId from, TPlayerId to, const void* data, uint32_t size, TBool highPriority,
               TBool guaranteed) override {
        if (Lost || size > kMaxMessageSize) {
            return 0;
        }
        if (Network_.SendsToFail > 0) {
            --Network_.SendsToFail;
            return 0;
        }
        if (Network_.Find(from) == this) {
            Spread({from, to, Copy(data, size), highPriority != 0, guaranteed != 0});
        }
        return 1;
    }

    DEventAdvise& Advise;
    TPlayerId Id = kEveryPlayer;
    bool Lost = false;

private:
    static platform::TBytes Copy(const void* data, uint32_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        return {bytes, bytes + size};
    }

    bool ConnectFromLobby() {
        if (User_.AcceptLobbySettings(&*Lobby_) == 0) {
            return false;
        }
        return std::strcmp(Lobby_->Action, "open") != 0 ||
               Create(Lobby_->SessionName, Lobby_->MaxPlayers);
    }

    bool ConnectInteractive() {
        TChoiceEntry entry{.Name = "Memory"};
        int32_t index = 0;
        if (User_.ChooseProvider(1, &entry, index) == 0) {
            return false;
        }
        entry = {};
        Network_.SessionName_.copy(entry.Name, kNameBufferSize - 1);
        const auto choice = User_.ChooseSession(Network_.Members_.empty() ? 0 : 1, &entry, index);
        if (choice == TSessionChoice::Create) {
            std::array<char, kSessionNameBufferSize> name{};
            return User_.ChooseSessionName(name.data()) != 0 &&
                   Create(name.data(), User_.ChooseMaxPlayers());
        }
        return choice == TSessionChoice::Join;
    }

    bool Create(const char* name, int maxPlayers) {
        Network_.SessionName_ = name;
        Network_.MaxPlayers_ = maxPlayers;
        return Host_ = true;
    }

    void ReportExistingPlayers() {
        for (const TManager* member : Network_.Members_) {
            if (member->Id != kEveryPlayer) {
                Advise.PlayerCreated(member->Id);
            }
        }
    }

    void Spread(const TSentMessage& message) {
        Network_.Sent.push_back(message);
        for (TManager* member : Network_.Members_) {
            const TPlayerId id = member->Id;
            if (member == this || (message.To != kEveryPlayer && message.To != id)) {
                continue;
            }
            for (const int delay : Network_.Link(message, id)) {
                Network_.Deliver(*member, delay, [message, id](DEventAdvise& receiver) {
                    receiver.DataReceived(message.From, id, message.Bytes.data(),
                                          static_cast<uint32_t>(message.Bytes.size()));
                });
            }
        }
    }

    TMemoryNetwork& Network_;
    DUserInterface& User_;
    std::optional<TLobbySettings> Lobby_;
    bool Host_ = false;
    platform::TBytes Data_;
};

TMemoryNetwork::TMemoryNetwork(TManualTime& time)
    : Link([](const TSentMessage&, TPlayerId) { return std::vector{kLatency}; }),
      Time_(time),
      Timer_(Time_.StartWindowTimer(kDeliveryPeriod, [this] { DeliverDue(); })) {}

TMemoryNetwork::~TMemoryNetwork() = default;

netbattle::TNetLib TMemoryNetwork::Library(std::optional<TLobbySettings> lobby) {
    return {.GetNetManager = [this, lobby](DUserInterface& user, DEventAdvise& advise) {
        return std::make_unique<TManager>(*this, user, advise, lobby).release();
    }};
}

void TMemoryNetwork::Kill(TPlayerId player) {
    TManager& manager = *Find(player);
    Leave(manager);
    std::erase_if(InFlight_, [&](const auto& entry) { return entry.second.first == &manager; });
}

void TMemoryNetwork::CutOff(TPlayerId player) {
    TManager& manager = *Find(player);
    Kill(player);
    manager.Lost = true;
    Deliver(manager, kLatency, &DEventAdvise::SessionLost);
}

TMemoryNetwork::TManager* TMemoryNetwork::Find(TPlayerId player) const {
    const auto found = std::ranges::find(Members_, player, &TManager::Id);
    return found == Members_.end() ? nullptr : *found;
}

void TMemoryNetwork::Deliver(TManager& receiver, int delay, TEvent event) {
    InFlight_.emplace(Now_ + delay, std::pair(&receiver, std::move(event)));
}

void TMemoryNetwork::TellOthers(const TManager& subject, const TEvent& event) {
    if (std::ranges::count(Members_, &subject) == 0) {
        return;
    }
    for (TManager* member : Members_) {
        if (member != &subject) {
            Deliver(*member, kLatency, event);
        }
    }
}

void TMemoryNetwork::Leave(TManager& manager) {
    const bool wasHost = !Members_.empty() && Members_.front() == &manager;
    if (const TPlayerId id = manager.Id; id != kEveryPlayer) {
        TellOthers(manager, [id](DEventAdvise& other) { other.PlayerDestroyed(id); });
    }
    std::erase(Members_, &manager);
    if (wasHost && !Members_.empty()) {
        Deliver(*Members_.front(), kLatency, &DEventAdvise::BecameHost);
    }
}

void TMemoryNetwork::DeliverDue() {
    Now_ += kDeliveryPeriod;
    while (!InFlight_.empty() && InFlight_.begin()->first <= Now_) {
        const auto [receiver, event] = InFlight_.extract(InFlight_.begin()).mapped();
        event(receiver->Advise);
    }
}

}  // namespace tests
