// The session's rules, as a host and as a guest, against callers and members who say anything.

#include "transport/session/session.h"

#include <set>

#include "tests/fuzz/frame/harness.h"
#include "tests/fuzz/frame/script.h"
#include "tests/support/manual_time.h"

namespace fuzz {
namespace {

using namespace transport;

// Every link and datagram comes from this one address, so the session cannot tell members apart by
// it.
constexpr TAddress kStranger{0x0A000001, 1000};

// A step's argument is a link's number, or tenths of a second to wait.
enum TAction : uint8_t { Host, Join, Call, Answer, Say, HangUp, Datagram, Wait, Play, FailSocket };

// Shared by the session and the seeds, so that the seeds' join messages and queries carry the
// right password.
TSessionKey Key() {
    return {kThisComputerProvider, GameAppGuid, "pw"};
}

// Reports only what a real network could: a link connects once, and is silent after its end.
class TScriptedNetwork final : private DLinks {
public:
    // A step that does not fit the present state, such as a message on a link that is not
    // connected, does nothing. This is why a spliced script still runs to its end.
    void Perform(const TStep& step);

private:
    // The link waits in Dialled_ until a step answers it or either side gives it up.
    TLinkId Dial(TAddress) override { return *Dialled_.insert(NewLink()).first; }
    void Send(TLinkId, platform::TByteView message) override {
        Require(DecodeMessage(message).has_value(), "what is sent can be read");
    }
    void SendLossy(TLinkId link, platform::TByteView message) override { Send(link, message); }
    // The session ended this link itself, so it is not told of the end, and later steps on the
    // link find nothing.
    void Drop(TLinkId link, TLinkEnd) override { Forget(link); }
    void Answer(TAddress to, size_t, platform::TByteView datagram) override {
        SendDatagram(to, datagram);
    }
    void Admit(TLinkId) override {}
    void SendDatagram(TAddress, platform::TByteView datagram) override {
        Require(DecodeDatagram(datagram).has_value(), "an offer can be read");
    }

    // Links count from 1 in the order in which they are dialled or called, whichever it is. The
    // scripts rely on this when they name a link.
    TLinkId NewLink() { return TLinkId{++LinkCount_}; }
    // The sum makes both erasures happen, where || would skip the second once the first had found
    // the link.
    bool Forget(TLinkId link) { return Dialled_.erase(link) + Connected_.erase(link) > 0; }
    void Connect(TLinkId link);
    void Start(bool asHost);
    void PlayOwnPart(platform::TByteView data);

    // Starts 3000 below the largest 32-bit number: a wait of 30 tenths reaches it and the next one
    // passes it, so the session's reckoning with time is tried across that limit. Declared before
    // Session_, which is built with it.
    tests::TManualTime Time_{INT32_MAX - 3000};
    TSession Session_{*this, Time_};
    uint64_t LinkCount_ = 0;
    std::set<TLinkId> Dialled_;
    std::set<TLinkId> Connected_;
    // Players whose creation was reported and whose end was not.
    std::set<TPlayerId> Announced_;
};

void TScriptedNetwork::Perform(const TStep& step) {
    const TLinkId link{step.Argument};
    // Whatever the step, it starts an idle session: Host creates one and all others join. The step
    // is used up by this, so a session that has fallen idle starts anew with the next one.
    if (Session_.State() == TSessionState::Idle) {
        Start(step.Action == Host);
    } else if (step.Action == Call) {
        Connect(NewLink());
    } else if (step.Action == TAction::Answer && Dialled_.erase(link) > 0) {
        Connect(link);
    } else if (step.Action == Say && Connected_.contains(link)) {
        Session_.Received(link, step.Data);
    } else if (step.Action == HangUp && Forget(link)) {
        // The length of the data picks one of three reasons, as the argument already holds the
        // link: one byte gives 1, three give 0.
        Session_.Closed(link, static_cast<TLinkEnd>(step.Data.size() % 3));
    } else if (step.Action == Datagram) {
        Session_.DatagramReceived(kStranger, step.Data);
    } else if (step.Action == Wait) {
        Time_.Advance(100 * step.Argument);
        Session_.Tick();
    } else if (step.Action == Play) {
        PlayOwnPart(step.Data);
    } else if (step.Action == FailSocket) {
        Session_.SocketFailed();
    }
}

void TScriptedNetwork::Connect(TLinkId link) {
    Connected_.insert(link);
    Session_.Connected(link, kStranger);
}

void TScriptedNetwork::Start(bool asHost) {
    if (asHost) {
        Session_.Create({Key(), LobbySessionGuid, "Battle", 4});
    } else {
        Session_.Join(Key(), LobbySessionGuid, kStranger);
    }
}

// The data's content is not used, only its length, which goes along with the game message as a
// number. The events are then taken until none is left, so each is checked once and in order.
void TScriptedNetwork::PlayOwnPart(platform::TByteView data) {
    Session_.Publish(TPlayerCreatedMessage{});
    Session_.Publish(TGameMessage{{1, 2, 3}}, data.size());
    while (const auto event = Session_.Events().Pop()) {
        Require(event->Player != Session_.OwnId(), "nobody speaks for the own player");
        Require(event->Data.size() <= kMaxMessageSize, "a message fits the game's buffer");
        // A player may be announced again, but only after its end was reported.
        Require(event->Kind != TEventKind::PlayerCreated || !Announced_.contains(event->Player),
                "a player is announced once");
        if (event->Kind == TEventKind::PlayerCreated) {
            Announced_.insert(event->Player);
        } else if (event->Kind == TEventKind::PlayerDestroyed) {
            Announced_.erase(event->Player);
        }
    }
}

TStep Says(uint8_t link, const TMessage& message) {
    return {Say, link, EncodeMessage(message)};
}

// Goes on from a session in which links 1 and 2 lead to members.
platform::TBytes WithBattle(TScript script) {
    // Play comes twice: first to publish and to take what joining brought, then to take what the
    // members said. The socket fails after that, and the last wait lets the session's clock run on
    // without it.
    script.insert(script.end(), {{Play},
                                 Says(1, TPlayerCreatedMessage{}),
                                 Says(1, TPlayerNameMessage{"Anna", "Anna A."}),
                                 Says(2, TPlayerCreatedMessage{}),
                                 Says(2, TPlayerDataMessage{{4, 5}}),
                                 Says(2, TGameMessage{{6, 7}}),
                                 {Datagram, 0, EncodeDatagram(QueryFor(Key()))},
                                 {Datagram, 0, EncodeDatagram(TOffer{LobbySessionGuid, "Other"})},
                                 {Wait, 30},
                                 Says(2, TKeepAliveMessage{}),
                                 Says(1, TPlayerDestroyedMessage{}),
                                 {HangUp, 1, {0}},
                                 {Play},
                                 {FailSocket},
                                 {Wait, 80}});
    return WriteScript(script);
}

}  // namespace

std::vector<platform::TBytes> Seeds() {
    // The link numbers follow from the steps. As a host, the two calls become links 1 and 2. As a
    // guest, joining dials link 1, the welcome names a further member who is answered as link 2,
    // and the call becomes link 3.
    const TJoinMessage join{GameAppGuid, LobbySessionGuid, Key().Password};
    const TWelcomeMessage welcome{{3, 77}, 1, kMaxPlayers, "Battle", {{2, {kLoopback, 1002}}}};
    return {WithBattle({{Host}, {Call}, Says(1, join), {Call}, Says(2, join)}),
            WithBattle({{Join},
                        {Answer, 1},
                        Says(1, welcome),
                        {Answer, 2},
                        Says(1, TGreetedMessage{}),
                        Says(2, TGreetedMessage{}),
                        {Call},
                        Says(3, THelloMessage{{4, 99}}),
                        Says(1, TAdmitMessage{{4, 99}}),
                        Says(1, TDepartedMessage{4, true})})};
}

void Run(platform::TByteView input) {
    // A new network for each input, so that nothing carries over and a failing input fails again
    // by itself.
    TScriptedNetwork network;
    for (const TStep& step : ReadScript(input)) {
        network.Perform(step);
    }
}

}  // namespace fuzz
