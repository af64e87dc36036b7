/*
 * Runs one member's side of a session in which members link directly to each other and the lowest
 * id is the host, so that a lost host is succeeded without a vote. A join goes from Dial to
 * Connected, the join message and the welcome, then to links with the others, and opens when
 * nobody owes a greeting. A link starts as JoinLink_, as a caller or as a dialled member, and the
 * first two move to Members_ once accepted. Link events change this state as they come, while Tick
 * judges whatever depends on time.
 */
#include "transport/session/session.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "transport/session/random.h"

namespace transport {
namespace {

using enum TSessionState;

constexpr TPlayerId kFirstId = 1;
constexpr TPlayerId kLastId = std::numeric_limits<int32_t>::max();

// Members that the host has seen go may linger here for a moment beside their successors.
constexpr size_t kMaxKnownMembers = 2 * kMaxPlayers;

// Silences at least this long, when one of them reaches its limit, began together. In ms.
constexpr int32_t kSharedSilence = 1000;

// Ids are handed out in rising order, so all others stand between the host and the newcomer. With
// host 1 and ticket 4, others 2 and 3 pass and 5 fails. A repeated id passes here, and
// AcceptWelcome skips it.
bool MakesSense(const TWelcomeMessage& welcome) {
    const auto isBetweenHostAndUs = [&](const TMemberAddress& other) {
        return other.Id > welcome.HostId && other.Id < welcome.Ticket.Id;
    };
    return welcome.HostId >= kFirstId && welcome.Ticket.Id > welcome.HostId &&
           welcome.Ticket.Id <= kLastId && welcome.MaxPlayers > 1 &&
           welcome.MaxPlayers <= kMaxPlayers &&
           std::ranges::all_of(welcome.Others, isBetweenHostAndUs);
}

// For a walk that removes entries.
template <typename TKey, typename TValue>
std::vector<TKey> KeysWhere(const std::map<TKey, TValue>& map, const auto& condition) {
    std::vector<TKey> keys;
    for (const auto& [key, value] : map) {
        if (condition(value)) {
            keys.push_back(key);
        }
    }
    return keys;
}

}  // namespace

void TSession::Create(TSessionDescription description) {
    Description_ = std::move(description);
    Ticket_.Id = HighestId_ = kFirstId;
    // With no members HostId() is our own id, so the creator is host from here on.
    State_ = Open;
}

void TSession::Join(const TSessionKey& key, const TGuid& instance, TAddress host) {
    Description_ = {.Key = key, .Instance = instance};
    JoinAddress_ = host;
    JoinStart_ = Clock_.TickCount();
    // When there is no room for a link this is None, and Tick gives the join up after
    // kAnswerLimit.
    JoinLink_ = Links_.Dial(host);
    State_ = Joining;
}

void TSession::Abandon() {
    // Only a session that was open tells the game of its loss; a failed join shows in the state
    // alone. The state changes first, so a second call pushes no second event.
    if (std::exchange(State_, Ended) == Open) {
        Events_.Push({.Kind = TEventKind::SessionLost});
    }
    Links_.Drop(std::exchange(JoinLink_, TLinkId::None), TLinkEnd::Left);
    // The maps are emptied before the links are dropped, so no entry outlives its link.
    for (const auto& [id, member] : std::exchange(Members_, {})) {
        Links_.Drop(member.Link, TLinkEnd::Left);
    }
    for (const auto& [link, caller] : std::exchange(Callers_, {})) {
        Links_.Drop(link, TLinkEnd::Left);
    }
}

void TSession::Tick() {
    SendKeepAlives();
    DropIdleCallers();
    if (State_ == Open) {
        DropSilentMembers();
    } else if (State_ == Joining &&
               Elapsed(JoinStart_) >= (Members_.empty() ? kAnswerLimit : kJoinLimit)) {
        Abandon();
    }
}

int32_t TSession::UntilDue(int32_t most) const {
    int32_t soonest = most;
    const auto due = [&](platform::TTickCount since, int32_t limit) {
        // Can only lower the result: with 100 so far and 30 ms left it becomes 30, and a limit
        // already past gives 0. The clamp needs `most` not to be negative.
        soonest = std::clamp(limit - Elapsed(since), 0, soonest);
    };
    for (const auto& [id, member] : Members_) {
        due(member.LastSent, kKeepAliveInterval);
        // Tick judges silence only in an open session, so waking for it earlier would be in vain.
        if (State_ == Open) {
            due(member.LastHeard, kSilenceLimit);
        }
    }
    for (const auto& [link, caller] : Callers_) {
        due(caller.Since, kAnswerLimit);
    }
    if (State_ == Joining) {
        due(JoinStart_, Members_.empty() ? kAnswerLimit : kJoinLimit);
    }
    return soonest;
}

bool TSession::Publish(const TMessage& message, TPlayerId to) {
    // An id above HighestId_ has not been given out as far as we know. The id of a member who has
    // gone passes, and the message then reaches nobody.
    if (State_ != Open || to == OwnId() || to > HighestId_) {
        return false;
    }
    const platform::TBytes bytes = EncodeMessage(message);
    // Our own copy goes first and by the same rules as everyone's. What it refuses, such as a name
    // before the player is created, is sent to nobody.
    if (!Players_.Apply(OwnId(), message)) {
        return false;
    }
    if (std::holds_alternative<TPlayerDestroyedMessage>(message)) {
        // The data still waiting was for the player that has just gone; ApplyPlayerMessage keeps
        // out what comes later.
        Events_.Discard(TEventKind::DataReceived);
    }
    SendToMembers(bytes, to);
    return true;
}

void TSession::Connected(TLinkId link, TAddress address) {
    // Links that we dialled are known already, as the join link or as members from the welcome.
    // Any other is a caller, with kAnswerLimit to become a member.
    if (link == JoinLink_) {
        Links_.Send(link, EncodeMessage(TJoinMessage{.Application = Description_.Key.Application,
                                                     .Instance = Description_.Instance,
                                                     .Password = Description_.Key.Password}));
    } else if (MemberOn(link)) {
        Links_.Send(link, EncodeMessage(THelloMessage{Ticket_}));
    } else {
        Callers_[link] = {.Address = address, .Since = Clock_.TickCount()};
    }
}

void TSession::Received(TLinkId link, platform::TByteView bytes) {
    const std::optional<TMessage> message = DecodeMessage(bytes);
    if (!message) {
        return;
    }
    if (const auto id = MemberOn(link)) {
        HearFromMember(*id, *message);
    } else if (Callers_.contains(link)) {
        HearFromCaller(link, *message);
    } else if (link == JoinLink_ && std::holds_alternative<TWelcomeMessage>(*message)) {
        // A welcome counts only once, because accepting it moves the join link to Members_.
        AcceptWelcome(std::get<TWelcomeMessage>(*message));
    }
}

void TSession::Heard(TLinkId link) {
    if (const auto id = MemberOn(link)) {
        // A long message that arrives in pieces thus keeps its sender from seeming silent.
        Members_.at(*id).LastHeard = Clock_.TickCount();
    }
}

void TSession::Closed(TLinkId link, TLinkEnd reason) {
    const auto id = MemberOn(link);
    if (!id) {
        // Does nothing for a link that is no caller's, such as the join link, whose end is the end
        // of the join.
        Callers_.erase(link);
        if (link == JoinLink_) {
            Abandon();
        }
    } else if (*id == HostId() && (State_ == Joining || reason == TLinkEnd::Dropped)) {
        // While joining we cannot do without the host, and later its dropping us means that we are
        // out. A host that merely leaves an open session is removed like any member, and the next
        // lowest id takes over.
        Abandon();
    } else if (reason == TLinkEnd::Left) {
        RemoveMember(*id, false);
    } else {
        // Whether that member is gone or we are shows when the silence is judged.
        Members_.at(*id).Link = TLinkId::None;
    }
}

void TSession::DatagramReceived(TAddress from, platform::TByteView bytes) {
    const std::optional<TDatagram> datagram = DecodeDatagram(bytes);
    const TQuery* query = datagram ? std::get_if<TQuery>(&*datagram) : nullptr;
    // Only the host answers, and only while it has a place, so a search does not find a full
    // session.
    if (query != nullptr && TakesNewcomers() && query->Matches(QueryFor(Description_.Key))) {
        Links_.Answer(from, bytes.size(),
                      EncodeDatagram(TOffer{Description_.Instance, Description_.Name}));
    }
}

void TSession::HearFromCaller(TLinkId link, const TMessage& message) {
    if (const auto* join = std::get_if<TJoinMessage>(&message)) {
        AnswerJoin(link, *join);
    } else if (const auto* hello = std::get_if<THelloMessage>(&message)) {
        // The hello and the host's admission come on different links, in either order. The ticket
        // waits here, and whichever comes second makes the match.
        Callers_.at(link).Ticket = hello->Ticket;
        LinkAdmittedCallers();
    }
}

void TSession::HearFromMember(TPlayerId id, const TMessage& message) {
    TMember& member = Members_.at(id);
    member.LastHeard = Clock_.TickCount();
    // Judged before the message is applied: a member whose events have filled its share is removed
    // and this message is lost. RemoveMember ends the life of `member`, so nothing may use it
    // afterwards.
    if (Events_.CountOf(id) >= kMaxEventsPerMember) {
        RemoveMember(id, true);
    } else if (std::holds_alternative<TGreetedMessage>(message)) {
        member.OwesGreeting = false;
        OpenWhenGreeted();
    } else {
        // The player table ignores kinds that are not about a player, so the host's messages can
        // pass through both.
        ApplyPlayerMessage(id, message);
        if (id == HostId()) {
            HearFromHost(message);
        }
    }
}

void TSession::HearFromHost(const TMessage& message) {
    if (const auto* admission = std::get_if<TAdmitMessage>(&message)) {
        AcceptAdmission(admission->Ticket);
    } else if (const auto* departure = std::get_if<TDepartedMessage>(&message)) {
        AcceptDeparture(*departure);
    }
}

void TSession::AnswerJoin(TLinkId link, const TJoinMessage& join) {
    // A wrong password, a wrong session and a full one all end in the same drop, which gives the
    // caller no reason.
    if (!TakesNewcomers() || join.Application != Description_.Key.Application ||
        join.Instance != Description_.Instance || join.Password != Description_.Key.Password) {
        DropCaller(link);
        return;
    }
    // An id is not given twice: from a HighestId_ of 3 the newcomer gets 4, and the next one 5
    // even if 4 has left.
    TWelcomeMessage welcome{.Ticket = {.Id = ++HighestId_, .Secret = RandomSecret()},
                            .HostId = OwnId(),
                            .MaxPlayers = MaxPlayers(),
                            .SessionName = Description_.Name};
    for (const auto& [id, member] : Members_) {
        welcome.Others.push_back({id, member.Address});
    }
    // The list above and this admission must precede LinkCaller, or the newcomer would be told of
    // itself. The welcome must precede it too, because LinkCaller sends our player's messages, and
    // on its join link a newcomer heeds nothing before the welcome.
    SendToMembers(EncodeMessage(TAdmitMessage{welcome.Ticket}));
    Links_.Send(link, EncodeMessage(welcome));
    LinkCaller(link, welcome.Ticket.Id);
}

void TSession::AcceptWelcome(const TWelcomeMessage& welcome) {
    if (!MakesSense(welcome)) {
        Abandon();
        return;
    }
    Ticket_ = welcome.Ticket;
    // Whoever is admitted after us has a higher id, so AcceptAdmission takes just those.
    HighestId_ = OwnId();
    Description_.Name = welcome.SessionName;
    Description_.MaxPlayers = welcome.MaxPlayers;
    // Everyone who was there before us owes a greeting, and the session stays in Joining until the
    // last has come. Both times start now, so silence counts from here.
    const auto add = [&](TPlayerId id, TLinkId link, TAddress address) {
        Members_[id] = {.Link = link,
                        .Address = address,
                        .LastHeard = Clock_.TickCount(),
                        .LastSent = Clock_.TickCount(),
                        .OwesGreeting = true};
    };
    // The join link becomes the host's member link. Clearing JoinLink_ keeps its end from being
    // taken for a failed join.
    add(welcome.HostId, std::exchange(JoinLink_, TLinkId::None), JoinAddress_);
    for (TMemberAddress other : welcome.Others) {
        if (IsLoopback(other.Address.Ip)) {
            other.Address.Ip = JoinAddress_.Ip;  // it is on the host's computer
        }
        // An id listed twice is dialled once; a second dial would replace the entry and lose the
        // first link.
        if (!Members_.contains(other.Id)) {
            add(other.Id, Links_.Dial(other.Address), other.Address);
        }
    }
}

void TSession::AcceptAdmission(const TTicket& ticket) {
    // Ids must rise, so a repeated or late admission changes nothing. The bounds on members and
    // events limit what a host can make us keep.
    if (ticket.Id <= HighestId_ || ticket.Id > kLastId || Members_.size() >= kMaxKnownMembers ||
        EventsAreBackedUp()) {
        return;
    }
    HighestId_ = ticket.Id;
    // The member has no link until its hello comes. Its silence counts from now, so one that never
    // calls is removed like any silent member.
    Members_[ticket.Id] = {
        .LastHeard = Clock_.TickCount(), .LastSent = Clock_.TickCount(), .ExpectedTicket = ticket};
    LinkAdmittedCallers();
}

// A member who has left in good order says so on its own link, after its last message.
void TSession::AcceptDeparture(const TDepartedMessage& departure) {
    const auto found = Members_.find(departure.Id);
    if (found == Members_.end() || departure.Id == HostId()) {
        return;
    }
    const TMember& member = found->second;
    // A member with a working link is left to say so itself, since the host's word may overtake
    // its last messages. The others are removed at once; waiting for one that owes a greeting
    // could hold up our joining.
    if (departure.Expelled || member.Link == TLinkId::None || member.OwesGreeting) {
        RemoveMember(departure.Id, true);
    }
}

void TSession::LinkAdmittedCallers() {
    const auto isAdmitted = [&](const TCaller& caller) {
        const auto member = caller.Ticket ? Members_.find(caller.Ticket->Id) : Members_.end();
        // The whole ticket must match, secret included. LinkCaller rewrites the member without an
        // expected ticket, so the same hello cannot take over its place later.
        return member != Members_.end() && member->second.ExpectedTicket == caller.Ticket;
    };
    // One hello or one admission completes one pair at most.
    const std::vector<TLinkId> links = KeysWhere(Callers_, isAdmitted);
    if (!links.empty()) {
        LinkCaller(links.front(), Callers_.at(links.front()).Ticket->Id);
    }
}

void TSession::LinkCaller(TLinkId link, TPlayerId id) {
    // Replaces any entry that an admission made. The address comes from the caller's entry, so
    // that one is erased only afterwards.
    Members_[id] = {.Link = link,
                    .Address = Callers_.at(link).Address,
                    .LastHeard = Clock_.TickCount(),
                    .LastSent = Clock_.TickCount()};
    Callers_.erase(link);
    Links_.Admit(link);
    // Our player's state goes out before the greeting, so a newcomer that counts the greeting
    // already knows our player. With no player of our own only the greeting goes.
    for (const TMessage& message : Players_.Describe(OwnId())) {
        Links_.Send(link, EncodeMessage(message));
    }
    Links_.Send(link, EncodeMessage(TGreetedMessage{}));
}

void TSession::DropCaller(TLinkId link) {
    Callers_.erase(link);
    Links_.Drop(link, TLinkEnd::Dropped);
}

void TSession::OpenWhenGreeted() {
    const auto owesGreeting = [](const auto& entry) { return entry.second.OwesGreeting; };
    if (State_ == Joining && std::ranges::none_of(Members_, owesGreeting)) {
        State_ = Open;
    }
}

// What happens during the joining makes no events: the game asks who is there afterwards.
void TSession::ApplyPlayerMessage(TPlayerId sender, const TMessage& message) {
    std::optional<TSessionEvent> event = Players_.Apply(sender, message);
    if (!event || State_ != Open) {
        return;
    }
    // Game data is of use only while we have a player of our own. The other events concern the
    // session and go through regardless.
    if (event->Kind != TEventKind::DataReceived || Players_.Find(OwnId()) != nullptr) {
        event->Addressee = OwnId();
        Events_.Push(std::move(*event));
    }
}

void TSession::RemoveMember(TPlayerId id, bool expelled) {
    // Asked before the erasure, because the erasure may make us host. With ids 1, 2 and 3, member
    // 2 loses 1 and becomes the lowest: the second branch tells the game, and the first is for one
    // who was host all along.
    const bool wasHost = IsHost();
    Links_.Drop(Members_.at(id).Link, TLinkEnd::Dropped);
    Members_.erase(id);
    // Stands in for the message that the member may not have sent. If it had no player, this makes
    // no event.
    ApplyPlayerMessage(id, TPlayerDestroyedMessage{});
    if (wasHost) {
        SendToMembers(EncodeMessage(TDepartedMessage{.Id = id, .Expelled = expelled}));
    } else if (IsHost()) {
        HighestId_ += kMaxPlayers;  // past any admission that reached only the others
        Events_.Push({.Kind = TEventKind::BecameHost});
    }
    // The one removed may have been the last that owed a greeting.
    OpenWhenGreeted();
}

void TSession::SendKeepAlives() {
    const platform::TBytes bytes = EncodeMessage(TKeepAliveMessage{});
    for (auto& [id, member] : Members_) {
        // SendToMembers renews LastSent as well, so only a link that is otherwise quiet carries
        // these. One may get lost, as another follows after the next interval.
        if (Elapsed(member.LastSent) >= kKeepAliveInterval) {
            Links_.SendLossy(member.Link, bytes);
            member.LastSent = Clock_.TickCount();
        }
    }
}

void TSession::DropIdleCallers() {
    const auto isIdle = [&](const TCaller& caller) {
        return Elapsed(caller.Since) >= kAnswerLimit;
    };
    for (const TLinkId link : KeysWhere(Callers_, isIdle)) {
        DropCaller(link);
    }
}

void TSession::DropSilentMembers() {
    const std::vector<TPlayerId> silent = KeysWhere(Members_, [&](const TMember& member) {
        return Elapsed(member.LastHeard) >= kSilenceLimit;
    });
    // Asked before anyone is removed: if the fault is ours, removing the silent would leave us
    // playing on alone as host.
    if (!silent.empty() && OwnLinkIsGone()) {
        Abandon();
        return;
    }
    for (const TPlayerId id : silent) {
        RemoveMember(id, true);
    }
}

// The silence of a single member is its own, unless our socket complains too.
bool TSession::OwnLinkIsGone() const {
    // Say one of three members has reached the limit: if the others have been silent for 1200 and
    // 1500 ms, the fault is ours, but one heard 400 ms ago shows that our link works.
    const bool allSilent = std::ranges::all_of(Members_, [&](const auto& entry) {
        return Elapsed(entry.second.LastHeard) >= kSharedSilence;
    });
    const bool socketFails = LastSocketFailure_ && Elapsed(*LastSocketFailure_) < kSharedSilence;
    return allSilent && (Members_.size() > 1 || socketFails);
}

void TSession::SendToMembers(platform::TByteView bytes, TPlayerId to) {
    for (auto& [id, member] : Members_) {
        if (to == kEveryPlayer || to == id) {
            Links_.Send(member.Link, bytes);
            member.LastSent = Clock_.TickCount();
        }
    }
}

std::optional<TPlayerId> TSession::MemberOn(TLinkId link) const {
    const auto found = std::ranges::find_if(
        Members_, [&](const auto& entry) { return entry.second.Link == link; });
    return found == Members_.end() ? std::nullopt : std::optional(found->first);
}

TPlayerId TSession::HostId() const {
    // The map is sorted, so its first entry is the lowest id. A newcomer's own id is above all
    // those in its welcome, so it finds the host there.
    return Members_.empty() ? OwnId() : std::min(OwnId(), Members_.begin()->first);
}

bool TSession::IsHost() const {
    // Before the welcome there are no members and HostId() is our own id, so the state must be
    // asked too.
    return State_ == Open && HostId() == OwnId();
}

bool TSession::TakesNewcomers() const {
    // The added 1 is ourselves: with MaxPlayers 4 and three members the session is full. A welcome
    // therefore lists at most MaxPlayers - 2 others, within the bound of its field.
    return IsHost() && std::cmp_less(Members_.size() + 1, MaxPlayers()) && !EventsAreBackedUp();
}

// Each newcomer has a share of the queue, so comings and goings need a bound of their own.
bool TSession::EventsAreBackedUp() const {
    return Events_.Count() >= kMaxPlayers * kMaxEventsPerMember;
}

int32_t TSession::Elapsed(platform::TTickCount since) const {
    return platform::TicksBetween(since, Clock_.TickCount());
}

}  // namespace transport
