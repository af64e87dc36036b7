/*
 * Joins the transport to the battle's handler. Incoming bytes are decoded in Receive, which feeds
 * game events to the mirrors at once and posts the rest to the mailbox, where session events also
 * go. Outgoing calls pass through Attempt, which retries and turns a final failure into a posted
 * message. The local player must exist before a send has any effect.
 */
#include "netbattle/battle_link.h"

#include <utility>

#include "platform/errors.h"

namespace netbattle {
namespace {

constexpr int kSendTries = 3;

}  // namespace

// Services and mirrors are held by reference and must outlive the link. Mailbox_ is declared
// before Transport_, so it exists before the session hooks can fire and is destroyed after the
// transport.
TBattleLink::TBattleLink(const TBattleServices& services, const TMirrors& mirrors, THandler handler)
    : Services_(services),
      Mirrors_(mirrors),
      Handler_(std::move(handler)),
      Mailbox_(services.Core.Services().MainThread),
      Transport_(services.Library, SessionHooks()) {}

TSessionHooks TBattleLink::SessionHooks() {
    return {
        .OnPlayerCreated = [this](TPlayerId id) { Post(id, {TM_PlayerCreated}); },
        .OnPlayerDestroyed = [this](TPlayerId id) { Post(id, {TM_PlayerDestroyed}); },
        .OnPlayerDataChanged = [this](TPlayerId id) { Post(id, {TM_PlayerDataChanged}); },
        .OnBecameHost = [this] { Post(kEveryPlayer, {TM_BecameHost}); },
        .OnSessionLost = [this] { Post(kEveryPlayer, {TM_SessionLost}); },
    };
}

void TBattleLink::CreateLocalPlayer() {
    const auto receive = [this](TPlayerId from, platform::TByteView bytes) {
        Receive(from, bytes);
    };
    // A lost message ends the sender's part in the battle: the handler hears first that the player
    // is gone, then why.
    const auto messageLost = [this](TPlayerId from, size_t& /*limit*/) {
        Post(from, {TM_PlayerDestroyed});
        Post(from, {TM_MessageLost});
        return TFixerMode::Stopped;
    };
    media::TTickerFactory& tickers = Services_.Core.Services().Tickers;
    LocalPlayer_.emplace(Transport_, Services_.Clock, tickers.WindowTimers(),
                         TNetPipedPlayer::THooks{receive, messageLost});
}

void TBattleLink::Receive(TPlayerId from, platform::TByteView bytes) {
    std::optional<TNetMessage> message = DecodeMessage(bytes);
    // Bytes that do not decode are dropped without notice to the handler.
    if (!message) {
        return;
    }
    if (message->Kind == TM_GameEvents) {
        Mirrors_.Feed(from, *message);
        return;
    }
    // The mirror may play the tick of the death before the main thread hears of it.
    if (message->Kind == TM_PlayerDied) {
        Mirrors_.NoteDeathTick(from, message->Tick);
    }
    Post(from, std::move(*message));
}

void TBattleLink::Post(TPlayerId from, TNetMessage message) {
    // The closure owns the message, because it runs after the caller has returned.
    Mailbox_.Post([this, from, message = std::move(message)] { Handler_(from, message); });
}

// Without a local player the send is silently skipped. Only platform::EError is retried; any other
// exception leaves at once.
void TBattleLink::Attempt(const std::function<void(TNetPipedPlayer&)>& send) {
    if (!LocalPlayer_) {
        return;
    }
    for (int tries = 0; tries < kSendTries; ++tries) {
        try {
            send(*LocalPlayer_);
            return;
        } catch (const platform::EError&) {
            continue;
        }
    }
    // Queued like any other event, so the sender is not interrupted and the handler learns of it
    // in turn.
    Post(kEveryPlayer, {TM_SessionLost});
}

void TBattleLink::Send(TPlayerId to, const TNetMessage& message) {
    Attempt([&](TNetPipedPlayer& player) { player.Send(to, EncodeMessage(message)); });
}

void TBattleLink::Flush() {
    Attempt(&TNetPipedPlayer::Flush);
}

void TBattleLink::SecureSend(TPlayerId to, const TNetMessage& message) {
    platform::Assert(to != kEveryPlayer, "Dest = nil in TSessionOrganizer::SecureSend",
                     "Source\\Net Interface\\NetworkCoordination");
    Attempt([&](TNetPipedPlayer& player) { player.SendGuaranteed(to, EncodeMessage(message)); });
}

void TBattleLink::SendToAll(const TNetMessage& message) {
    // Guaranteed sends need a single addressee, hence one per player. Since SecureSend absorbs
    // transport errors, a failure for one player does not keep the message from the next.
    for (const TPlayerId player : Transport_.RemotePlayers()) {
        SecureSend(player, message);
    }
}

void TBattleLink::PublishData(const core::TPublishedPlayerData& data) {
    Attempt([&](TNetPipedPlayer& player) { player.SetData(core::EncodePlayerData(data)); });
}

// The result is empty both when the transport has no data for the player and when decoding fails.
std::optional<core::TPublishedPlayerData> TBattleLink::ReadData(TPlayerId player) const {
    const auto bytes = Transport_.GetData(player, core::kPublishedDataSize);
    return bytes ? core::DecodePlayerData(*bytes) : std::nullopt;
}

}  // namespace netbattle
