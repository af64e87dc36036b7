// The game, with the scripted player steering the local board alongside the keyboard. With
// GRAVOK_TIRES_AFTER set to a number of seconds, the player only drops pieces once the battle has
// gone on that long.
//
// With GRAVOK_TICK_LOG naming a file, and while a file of that name followed by ".on" exists, it
// also writes there, in lines that begin with a letter:
//   S tick nanoseconds          a tick of its board, on the steady clock that the computer shares
//   R peer tick nanoseconds     a tick of that peer's that its mirror replayed
//   W milliseconds nanoseconds  the main thread was that late for a timer, the most until then,
//                               and when
//   L peer                      the peer's mirror shows that it has left
//   E board row|row|...         a board when the battle ended: 0 for the player's own, or the
//                               peer's

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include <QTimer>

#include "core/players/local_player.h"
#include "core/players/remote_player.h"
#include "netbattle/streaming/gravok_receiver.h"
#include "netbattle/streaming/gravok_sender.h"
#include "shell/startup/desktop_main.h"
#include "shell/startup/program.h"
#include "tests/support/core/board_rows.h"
#include "tests/support/core/scripted_player.h"

namespace {

// A quick human's pace.
constexpr int kMillisecondsPerCommand = 120;

constexpr int kMillisecondsPerLook = 2;
constexpr int kMillisecondsPerSwitchLook = 250;

bool IsPlaying(core::TCore& core) {
    return core.HasGame() && core.Game().State() == core::gsPlaying;
}

class TSteering {
public:
    explicit TSteering(core::TCore& core) : Core_(core) {
        if (const char* seconds = std::getenv("GRAVOK_TIRES_AFTER")) {
            Stamina_ = std::chrono::seconds(std::atoi(seconds));
        }
    }

    void Steer() {
        if (!IsPlaying(Core_) || Core_.Game().Observing()) {
            Player_.reset();
            return;
        }
        core::TGravokLocalPlayer& local = *Core_.Game().LocalPlayer();
        if (!Player_) {
            Player_.emplace(local.Frame().Arena());
            Began_ = std::chrono::steady_clock::now();
        }
        if (Stamina_ && std::chrono::steady_clock::now() - Began_ > *Stamina_) {
            local.Send({core::evDrop});
        } else if (const auto command = Player_->NextCommand()) {
            local.Send({*command});
        }
    }

private:
    core::TCore& Core_;
    std::optional<tests::TScriptedPlayer> Player_;
    std::optional<std::chrono::seconds> Stamina_;
    std::chrono::steady_clock::time_point Began_;
};

class TTickLog {
public:
    TTickLog(core::TCore& core, std::filesystem::path path)
        : Core_(core), Path_(std::move(path)), Switch_(Path_.string() + ".on") {
        QObject::connect(&SwitchTimer_, &QTimer::timeout, [this] { LookAtSwitch(); });
        QObject::connect(&LookTimer_, &QTimer::timeout, [this] { Look(); });
        LookTimer_.setTimerType(Qt::PreciseTimer);
        SwitchTimer_.start(kMillisecondsPerSwitchLook);
    }

private:
    void LookAtSwitch() {
        const bool on = std::filesystem::exists(Switch_);
        if (on && !Out_.is_open()) {
            Out_.open(Path_, std::ios::trunc);
            Seen_.clear();
            Left_.clear();
            Latest_.reset();
            MostLate_ = 0;
            LookTimer_.start(kMillisecondsPerLook);
        } else if (!on && Out_.is_open()) {
            LookTimer_.stop();
            Out_.close();
        }
    }

    // Every tick that went by since the last look is taken to have gone by now.
    void Look() {
        const auto time = std::chrono::steady_clock::now();
        if (Latest_) {
            const auto late = std::chrono::duration_cast<std::chrono::milliseconds>(
                time - *Latest_ - std::chrono::milliseconds(kMillisecondsPerLook));
            if (late.count() > MostLate_) {
                MostLate_ = late.count();
                Out_ << "W " << MostLate_ << ' ' << time.time_since_epoch().count() << std::endl;
            }
        }
        Latest_ = time;
        if (!IsPlaying(Core_)) {
            if (std::exchange(Playing_, false) && Core_.HasGame()) {
                WriteBoards();
            }
            return;
        }
        Playing_ = true;
        const auto now = time.time_since_epoch().count();
        core::TGame& game = Core_.Game();
        for (int index = 1; index <= game.PlayerCount(); ++index) {
            core::TGravokPlayer& player = game.GetPlayer(index);
            if (core::TGravokRemotePlayer* mirror = player.AsRemote()) {
                const auto& receiver = netbattle::TGravokReceiver::Of(*mirror);
                Note(receiver.Peer(), receiver.TickNumber(), "R " + std::to_string(receiver.Peer()),
                     now);
                if (mirror->RemoteState() == core::rsLeft && Left_.insert(receiver.Peer()).second) {
                    Out_ << "L " << receiver.Peer() << std::endl;
                }
            } else if (const auto* sender =
                           dynamic_cast<netbattle::TGravokSender*>(&player.Frame().Pipe())) {
                Note(0, sender->TickNumber() - 1, "S", now);
            }
        }
    }

    void WriteBoards() {
        core::TGame& game = Core_.Game();
        for (int index = 1; index <= game.PlayerCount(); ++index) {
            core::TGravokPlayer& player = game.GetPlayer(index);
            core::TGravokRemotePlayer* mirror = player.AsRemote();
            Out_ << "E " << (mirror ? netbattle::TGravokReceiver::Of(*mirror).Peer() : 0) << ' ';
            for (const std::string& row : tests::BottomRows(player.Frame().Arena())) {
                Out_ << row << '|';
            }
            Out_ << std::endl;
        }
    }

    void Note(uint32_t board, int32_t tick, const std::string& what, int64_t now) {
        auto [last, fresh] = Seen_.try_emplace(board, tick);
        for (int32_t passed = fresh ? tick : last->second + 1; passed <= tick; ++passed) {
            Out_ << what << ' ' << passed << ' ' << now << '\n';
        }
        last->second = std::max(last->second, tick);
    }

    core::TCore& Core_;
    std::filesystem::path Path_;
    std::filesystem::path Switch_;
    std::ofstream Out_;
    std::map<uint32_t, int32_t> Seen_;  // the last tick written of each board
    std::set<uint32_t> Left_;
    std::optional<std::chrono::steady_clock::time_point> Latest_;  // look
    int64_t MostLate_ = 0;
    bool Playing_ = false;
    QTimer SwitchTimer_;
    QTimer LookTimer_;
};

}  // namespace

int main(int argc, char** argv) {
    return shell::DesktopMain(argc, argv, [](shell::TProgram& program) {
        TSteering steering(program.Core);
        const auto steeringTimer = program.Application.StartWindowTimer(kMillisecondsPerCommand,
                                                                        [&] { steering.Steer(); });
        std::optional<TTickLog> log;
        if (const char* path = std::getenv("GRAVOK_TICK_LOG")) {
            log.emplace(program.Core, path);
        }
        program.Run();
    });
}
