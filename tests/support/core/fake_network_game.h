/*
 * Lets a game play a network battle without any connection. Calls that would go to other players
 * end up as short strings in Log, in call order, while published data is kept whole in Published.
 * Tests steer the answers through the plain fields: Lives sets the rounds, Started the activity
 * and NextDeathTick the death time of whichever player is asked about.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game/network_game.h"
#include "core/players/remote_player.h"

namespace tests {

// A network battle without peers. It notes in Log what it is asked to do.
struct TFakeNetworkGame final : core::DNetworkGame {
    // Start calls this without a check, so the default is a lambda that does nothing; an empty
    // function would throw std::bad_function_call.
    std::function<void()> OnStart = [] {};
    int32_t Lives = 1;
    platform::TTickCount NextDeathTick = 0;
    bool Started = false;
    std::vector<std::string> Log;
    std::vector<core::TPublishedPlayerData> Published;
    // Makes the boards' pipes; unset, the plain one of a local game.
    std::function<std::unique_ptr<core::TGravokPipe>(core::TWarFrame&)> MakePipes;

    std::unique_ptr<core::TGravokPipe> MakePipe(core::TWarFrame& frame) override {
        return MakePipes ? MakePipes(frame) : DNetworkGame::MakePipe(frame);
    }

    void Start() override {
        // Runs while Active() is still false, and if it throws, the battle stays inactive.
        OnStart();
        Started = true;
    }
    void Stop() override { Started = false; }
    bool Active() const override { return Started; }
    int32_t Rounds() const override { return Lives; }
    bool Admitted() const override { return true; }
    void GameEnded() override { Log.emplace_back("ended"); }
    void ReportShown() override { Log.emplace_back("reported"); }
    void PublishData(const core::TPublishedPlayerData& data) override { Published.push_back(data); }
    void SendAttackMessage(core::TGravokRemotePlayer& target, const core::TAttack&) override {
        Log.push_back("attack " + target.Data().Name);
    }
    void SendTargetingMessage(core::TGravokRemotePlayer& target, bool targeted) override {
        Log.push_back((targeted ? "aim " : "spare ") + target.Data().Name);
    }
    void SendQuitMessage() override { Log.emplace_back("quit"); }
    void SendDeathMessage() override { Log.emplace_back("died"); }
    platform::TTickCount DeathTick(core::TGravokRemotePlayer&) override { return NextDeathTick; }
};

}  // namespace tests
