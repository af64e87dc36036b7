#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/players/remote_player.h"
#include "netbattle/gravok_network_game.h"
#include "tests/netbattle/support/fake_battle_dialogs.h"
#include "tests/netbattle/support/memory_network.h"
#include "tests/support/core/board_rows.h"
#include "tests/support/core/test_core.h"

namespace tests {

struct TBattlePeerOptions {
    TTestCoreOptions Core;
    int32_t ClockOffset = 0;  // of this computer's tick count against the test's
    std::optional<transport::TLobbySettings> Lobby;
};

// One whole program without a window, on the memory network.
class TBattlePeer final : public TTestCore,
                          private platform::TClock,
                          private netbattle::DBattleWindow,
                          private netbattle::DWebRequests {
public:
    TBattlePeer(TManualTime& time, TMemoryNetwork& network, const TBattlePeerOptions& options);
    ~TBattlePeer() override;

    // The user chooses Network Battle and answers the wizard. False when nothing came of it.
    bool Connect();

    const std::string& Name() { return Settings().Player.Name; }
    netbattle::TNetState State() const { return Battle_.State(); }
    core::TGravokRemotePlayer& MirrorOf(const std::string& name) const;

    void Die() { Local().Send({core::evPlayerLost}); }
    void PressEscape() { Game().Send({core::evUserAbort}); }

    transport::TPlayerId Id = transport::kEveryPlayer;
    TFakeBattleDialogs Dialogs;
    std::vector<std::string> Requests;  // to the lobby site
    bool Terminated = false;

    // By tick number: the local board after each event of that tick, and last at the tick's end.
    std::map<int32_t, std::vector<Rows>> History;

private:
    class TRecordingBattle final : public netbattle::TGravokNetworkGame {
    public:
        TRecordingBattle(TBattlePeer& peer, netbattle::TBattleServices services)
            : TGravokNetworkGame(std::move(services)), Peer_(peer) {}

        std::unique_ptr<core::TGravokPipe> MakePipe(core::TWarFrame& frame) override;

    private:
        TBattlePeer& Peer_;
    };

    platform::TTickCount TickCount() const override;
    int32_t TimeOfDay() const override { return TickCount(); }
    void SetGameMode(core::TGameMode mode) override { Game().SetMode(mode); }
    void NewGame() override { TTestCore::NewGame(); }
    void RestoreScreen() override { Shell.RestoreScreen(); }
    void Terminate() override { Terminated = true; }
    void Get(std::string url) override { Requests.push_back(std::move(url)); }

    TManualTime& Time_;
    TMemoryNetwork& Network_;
    int32_t ClockOffset_;
    TRecordingBattle Battle_;
};

}  // namespace tests
