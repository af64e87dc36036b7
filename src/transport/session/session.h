#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "transport/session/discovery.h"
#include "transport/session/event_queue.h"
#include "transport/session/links.h"
#include "transport/session/messages.h"
#include "transport/session/players.h"

namespace transport {

// In milliseconds. A live member stays heard through 150 ms of delay each way, 50 ms of jitter and
// a fifth of its datagrams lost: it would have to lose some nine keep-alives, or other datagrams in
// their stead, in a row. A keep-alive goes only to a member who has been sent nothing else for the
// interval, which is longer than a battle's batches ever wait.
constexpr int32_t kKeepAliveInterval = 150;
constexpr int32_t kSilenceLimit = 1500;
constexpr int32_t kAnswerLimit = 5000;  // for the host's welcome, and for a caller's credentials
constexpr int32_t kJoinLimit = 10000;   // long enough for the host to notice a dead member

// Half a minute of eight messages for every frame tick.
constexpr size_t kMaxEventsPerMember = 8192;

struct TSessionDescription {
    TSessionKey Key;
    TGuid Instance;
    std::string Name;
    int32_t MaxPlayers = 0;
};

enum class TSessionState { Idle, Joining, Open, Ended };

// The rules of one member of a session, without sockets, threads or locks. Every member has a link
// to every other and at most one player, which bears the member's id. Ids count up, and the member
// with the lowest is the host, so all agree on a new host without a word.
class TSession final : public DLinkEvents {
public:
    TSession(DLinks& links, const platform::TClock& clock) : Links_(links), Clock_(clock) {}

    void Create(TSessionDescription description);

    // The state turns to Open when every member has told of its player, or else to Ended.
    void Join(const TSessionKey& key, const TGuid& instance, TAddress host);

    // Ends the session without delivering what is on its way, and reports it lost.
    void Abandon();

    // To be called several times a second, after what has arrived was handed in.
    void Tick();

    // In milliseconds, from now: when Tick next has something to do, at most `most`.
    int32_t UntilDue(int32_t most) const;

    TSessionState State() const { return State_; }
    TPlayerId OwnId() const { return Ticket_.Id; }
    int32_t MaxPlayers() const { return Description_.MaxPlayers; }
    const TPlayers& Players() const { return Players_; }
    TEventQueue& Events() { return Events_; }

    // Passes on a message about the own player. False when it makes no sense now, the session is
    // not open or the addressee never was another member.
    bool Publish(const TMessage& message, TPlayerId to = kEveryPlayer);

    void Connected(TLinkId link, TAddress address) override;
    void Received(TLinkId link, platform::TByteView bytes) override;
    void Heard(TLinkId link) override;
    void Closed(TLinkId link, TLinkEnd reason) override;
    void DatagramReceived(TAddress from, platform::TByteView bytes) override;
    void SocketFailed() override { LastSocketFailure_ = Clock_.TickCount(); }

private:
    struct TMember {
        TLinkId Link = TLinkId::None;  // none before its hello, and after the link has broken
        TAddress Address;
        platform::TTickCount LastHeard = 0;
        platform::TTickCount LastSent = 0;
        std::optional<TTicket> ExpectedTicket;
        bool OwesGreeting = false;
    };

    // Somebody who has dialled us and is no member yet.
    struct TCaller {
        TAddress Address;
        platform::TTickCount Since = 0;
        std::optional<TTicket> Ticket;  // a hello may overtake the host's admission
    };

    void HearFromCaller(TLinkId link, const TMessage& message);
    void HearFromMember(TPlayerId id, const TMessage& message);
    void HearFromHost(const TMessage& message);

    void AnswerJoin(TLinkId link, const TJoinMessage& join);
    void AcceptWelcome(const TWelcomeMessage& welcome);
    void AcceptAdmission(const TTicket& ticket);
    void AcceptDeparture(const TDepartedMessage& departure);
    void LinkAdmittedCallers();
    void LinkCaller(TLinkId link, TPlayerId id);
    void DropCaller(TLinkId link);
    void OpenWhenGreeted();

    void ApplyPlayerMessage(TPlayerId sender, const TMessage& message);
    void RemoveMember(TPlayerId id, bool expelled);

    void SendKeepAlives();
    void DropIdleCallers();
    void DropSilentMembers();
    bool OwnLinkIsGone() const;

    void SendToMembers(platform::TByteView bytes, TPlayerId to = kEveryPlayer);
    std::optional<TPlayerId> MemberOn(TLinkId link) const;
    TPlayerId HostId() const;
    bool IsHost() const;
    bool TakesNewcomers() const;
    bool EventsAreBackedUp() const;
    int32_t Elapsed(platform::TTickCount since) const;

    DLinks& Links_;
    const platform::TClock& Clock_;
    TSessionState State_ = TSessionState::Idle;
    TSessionDescription Description_;
    TTicket Ticket_;
    TPlayerId HighestId_ = 0;
    std::map<TPlayerId, TMember> Members_;  // all but this one
    std::map<TLinkId, TCaller> Callers_;
    TPlayers Players_;
    TEventQueue Events_;

    // The link to the host until its welcome.
    TLinkId JoinLink_ = TLinkId::None;
    TAddress JoinAddress_;
    platform::TTickCount JoinStart_ = 0;

    std::optional<platform::TTickCount> LastSocketFailure_;
};

}  // namespace transport
