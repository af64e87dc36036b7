#include "tests/netbattle/support/battle_peer.h"

namespace tests {
namespace {

class TRecordingPipe final : public core::TGravokPipe {
public:
    TRecordingPipe(std::unique_ptr<TGravokPipe> sender, const core::TArena& arena,
                   TBattlePeer& peer)
        : Sender_(std::move(sender)), Arena_(arena), Peer_(peer) {}

    void HandleEvent(const core::THandlerEvent& event) override {
        Sender_->HandleEvent(event);
        Peer_.History[Tick_].push_back(BottomRows(Arena_));
    }

    void Tick() override {
        Sender_->Tick();
        Peer_.History[Tick_++].push_back(BottomRows(Arena_));
    }

private:
    std::unique_ptr<TGravokPipe> Sender_;
    const core::TArena& Arena_;
    TBattlePeer& Peer_;
    int32_t Tick_ = 0;
};

}  // namespace

std::unique_ptr<core::TGravokPipe> TBattlePeer::TRecordingBattle::MakePipe(core::TWarFrame& frame) {
    auto pipe = TGravokNetworkGame::MakePipe(frame);
    if (frame.Kind() == core::TFrameKind::Mirror) {
        return pipe;
    }
    Peer_.History.clear();
    return std::make_unique<TRecordingPipe>(std::move(pipe), frame.Arena(), Peer_);
}

TBattlePeer::TBattlePeer(TManualTime& time, TMemoryNetwork& network,
                         const TBattlePeerOptions& options)
    : TTestCore(time, time, options.Core),
      Time_(time),
      Network_(network),
      ClockOffset_(options.ClockOffset),
      Battle_(*this, {.Core = Core,
                      .Clock = *this,
                      .Window = *this,
                      .Dialogs = Dialogs,
                      .WebRequests = *this,
                      .Library = network.Library(options.Lobby),
                      .SiteRootUrl = "http://site/",
                      .LobbyLaunched = options.Lobby.has_value()}) {
    CreateGame(Battle_);
}

TBattlePeer::~TBattlePeer() {
    Core.FreeGame();
}

bool TBattlePeer::Connect() {
    try {
        Game().SetMode(core::gmNetworkBattle);
    } catch (const core::ESetModeCanceled&) {
        return false;
    }
    Id = Network_.NewestPlayer();
    return true;
}

core::TGravokRemotePlayer& TBattlePeer::MirrorOf(const std::string& name) const {
    for (int index = 2; index <= Game().PlayerCount(); ++index) {
        if (auto& player = *Game().GetPlayer(index).AsRemote(); player.Data().Name == name) {
            return player;
        }
    }
    throw platform::EError("No mirror of " + name);
}

platform::TTickCount TBattlePeer::TickCount() const {
    return platform::AddTicks(Time_.TickCount(), ClockOffset_);
}

}  // namespace tests
