#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <latch>
#include <sstream>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/files.h"
#include "tests/transport/library_fixture.h"
#include "tests/transport/support/spoofer.h"
#include "tests/transport/support/squatter.h"
#include "transport/lobby/lobby_launch.h"

namespace transport {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using tests::TPeerLog;
using tests::TTestPeer;
using TPeers = std::vector<std::unique_ptr<TTestPeer>>;

class ProcessesTest : public tests::TLibraryFixture {
protected:
    std::vector<std::string> Arguments(const std::string& name, const std::string& role) const {
        return {Folder.Path(), Folder.Path() / name, role};
    }

    pid_t StartHostProcess() const {
        std::vector<std::string> arguments = Arguments("host", "host");
        std::string program = Program;
        char* const values[]{program.data(), arguments[0].data(), arguments[1].data(),
                             arguments[2].data(), nullptr};
        pid_t id = 0;
        if (posix_spawn(&id, program.c_str(), nullptr, nullptr, values, environ) != 0) {
            throw std::runtime_error("Cannot start " + program);
        }
        return id;
    }

    std::string AwaitReport(const std::string& name) const {
        for (int round = 0; round < 6000 && !exists(Folder.Path() / name); ++round) {
            std::this_thread::sleep_for(10ms);
        }
        return std::string(platform::AsText(platform::LoadFile(Folder.Path() / name)));
    }

    // They all join in the same instant.
    TPeers EnterTogether(int count) const {
        std::latch ready(count);
        std::vector<std::future<std::unique_ptr<TTestPeer>>> entries(count);
        for (auto& entry : entries) {
            entry = std::async(std::launch::async, [&] {
                return Enter({.WhileChoosing = [&] { ready.arrive_and_wait(); }}, "guest");
            });
        }
        TPeers peers;
        for (auto& entry : entries) {
            peers.push_back(entry.get());
        }
        std::ranges::sort(peers, {}, &TTestPeer::Id);
        return peers;
    }

    const std::filesystem::path Program = platform::ProgramFolder() / "transport_peer";
};

void ExpectEveryoneHearsEveryone(const TPeers& peers, size_t heardBefore) {
    const std::vector<std::string> messages = tests::NumberedMessages(200);
    for (const auto& peer : peers) {
        const std::string data = std::to_string(heardBefore + peer->Id());
        peer->Manager().SetPlayerData(peer->Id(), data.data(), data.size());
        SendAll(*peer, messages);
    }
    for (const auto& listener : peers) {
        for (const auto& speaker : peers) {
            if (speaker == listener) {
                continue;
            }
            ASSERT_TRUE(listener->AwaitMessages(speaker->Id(), heardBefore + messages.size()));
            const std::vector<std::string> heard = listener->Log().Messages[speaker->Id()];
            EXPECT_EQ(std::vector(heard.begin() + heardBefore, heard.end()), messages);
            EXPECT_EQ(listener->DataOf(speaker->Id()), std::to_string(heardBefore + speaker->Id()));
        }
    }
}

TEST_F(ProcessesTest, ElevenPlayAndTenOutliveTheirHost) {
    const pid_t hostProcess = StartHostProcess();
    ASSERT_EQ(AwaitReport("host"), "open");
    EXPECT_FALSE(MakePeer({.Password = "wrong"})->Enter());

    // The twelfth finds the session while there is room, and asks when there is none.
    TPeers peers;
    const auto twelfth = MakePeer({.WhileChoosing = [&] { peers = EnterTogether(10); }});
    EXPECT_FALSE(twelfth->Enter());
    EXPECT_THAT(twelfth->Log().Sessions, ElementsAre("Ann's battle"));
    ASSERT_EQ(peers.size(), 10U);
    for (const auto& peer : peers) {
        EXPECT_EQ(peer->DataOf(peer->Log().Created.at(0)), "first host");
    }
    ExpectEveryoneHearsEveryone(peers, 0);

    kill(hostProcess, SIGKILL);
    waitpid(hostProcess, nullptr, 0);
    const auto killed = std::chrono::steady_clock::now();
    for (const auto& peer : peers) {
        ASSERT_TRUE(peer->Await([](TPeerLog& log) { return !log.Destroyed.empty(); }));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - killed, 2s);
    ExpectEveryoneHearsEveryone(peers, 200);
    for (const auto& peer : peers) {
        const TPeerLog log = peer->Log();
        EXPECT_THAT(log.Destroyed, ElementsAre(log.Created.at(0)));
        EXPECT_EQ(log.BecameHost, peer == peers.front() ? 1 : 0);
        EXPECT_EQ(log.SessionLost, 0);
    }

    const auto latecomer = Enter({});
    EXPECT_EQ(latecomer->Log().Created.at(0), peers.front()->Id());
    for (const auto& peer : peers) {
        EXPECT_EQ(latecomer->DataOf(peer->Id()), peer->DataOf(peer->Id()));
    }
}

// Of a process, in seconds.
double ProcessorTime(pid_t process) {
    std::string stat;
    std::getline(std::ifstream(fmt::format("/proc/{}/stat", process)), stat);
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string skipped;
    for (int field = 3; field < 14; ++field) {
        fields >> skipped;
    }
    long user = 0;
    long system = 0;
    fields >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Of all the threads of a process: how often they were given a processor.
long WakeUps(pid_t process) {
    long count = 0;
    for (const auto& task :
         std::filesystem::directory_iterator(fmt::format("/proc/{}/task", process))) {
        long running = 0;
        long waiting = 0;
        long slices = 0;
        std::ifstream(task.path() / "schedstat") >> running >> waiting >> slices;
        count += slices;
    }
    return count;
}

// Of a core, over the flood. A sanitizer's checks are no part of the game as it ships, and about
// double what each datagram costs it.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr double kFloodShare = 0.2;
#else
constexpr double kFloodShare = 0.05;
#endif
// Callers at real addresses are answered twice for each request, with a pass and by ENet, and cost
// the host about as much again.
constexpr double kAnsweredFloodShare = 2 * kFloodShare;

// Callers from as many ports, each with a connect request every 2 s that it never finishes: in
// both layouts, and for 8 s.
void FloodWithCallers(const tests::TSpoofer& spoofer, uint16_t host, int callers) {
    constexpr int kRounds = 4;
    constexpr uint16_t kFirstCaller = 50000;
    const auto start = std::chrono::steady_clock::now();
    for (int call = 0; call < kRounds * callers; ++call) {
        std::this_thread::sleep_until(start + call * 2000ms / callers);
        for (const tests::TLayout layout : tests::kLayouts) {
            spoofer.Send(static_cast<uint16_t>(kFirstCaller + call % callers), host,
                         tests::TEnetDatagram::ConnectRequest(layout));
        }
    }
}

// The same from real addresses, with passes, for 6 s: a pass is good for 8 s at least.
void FloodFromRealAddresses(uint16_t host, int count) {
    constexpr int kRounds = 3;
    std::vector<tests::THalfOpenCaller> callers =
        tests::THalfOpenCaller::Many({transport::kLoopback, host}, count);
    for (int round = 0;
         round < 100 && !std::ranges::all_of(callers, &tests::THalfOpenCaller::HasPass); ++round) {
        std::this_thread::sleep_for(10ms);
    }
    const auto start = std::chrono::steady_clock::now();
    for (int call = 0; call < kRounds * count; ++call) {
        std::this_thread::sleep_until(start + call * 2000ms / count);
        tests::THalfOpenCaller& caller = callers[call % count];
        caller.HasPass();
        caller.Ask();
    }
}

TEST_F(ProcessesTest, HalfOpenCallersKeepNoJoinerOutAndCostTheHostLittle) {
    tests::InOwnNetwork([&] {
        const pid_t hostProcess = StartHostProcess();
        ASSERT_EQ(AwaitReport("host"), "open");
        const tests::TSpoofer spoofer;
        for (const auto& [realAddresses, count] : std::vector<std::pair<bool, int>>{
                 {false, 40}, {false, 1000}, {true, 40}, {true, 1000}}) {
            const bool real = realAddresses;  // which a lambda may capture
            const int callers = count;
            SCOPED_TRACE(fmt::format("{} callers{}", callers, real ? " at real addresses" : ""));
            const double timeBefore = ProcessorTime(hostProcess);
            const auto floodStart = std::chrono::steady_clock::now();
            std::thread flood([&] {
                if (real) {
                    FloodFromRealAddresses(Transport.FirstPort(), callers);
                } else {
                    FloodWithCallers(spoofer, Transport.FirstPort(), callers);
                }
            });

            std::this_thread::sleep_for(3s);  // every link slot would be taken by now
            std::chrono::steady_clock::time_point chosen;
            const auto joiner =
                MakePeer({.WhileChoosing = [&] { chosen = std::chrono::steady_clock::now(); }});
            EXPECT_TRUE(joiner->Enter());
            const auto joined = std::chrono::steady_clock::now() - chosen;
            joiner->Release();
            flood.join();

            const std::chrono::duration<double> flooded =
                std::chrono::steady_clock::now() - floodStart;
            const double share = (ProcessorTime(hostProcess) - timeBefore) / flooded.count();
            EXPECT_LT(joined, 2s);
            EXPECT_LT(share, real ? kAnsweredFloodShare : kFloodShare);
            std::printf("%d callers%s: joined in %.0f ms, the host used %.1f %% of a core\n",
                        callers, real ? " at real addresses" : "",
                        std::chrono::duration<double, std::milli>(joined).count(), 100 * share);
        }
        kill(hostProcess, SIGKILL);
        waitpid(hostProcess, nullptr, 0);
    });
}

// Callers that finish the handshake and say nothing, a thousand times a second from one address
// and port, and as often from 64 addresses: five joiners in a row get in, each within 2 s.
TEST_F(ProcessesTest, SquattersKeepNoJoinerOutAndCostTheHostLittle) {
    tests::InOwnNetwork([&] {
        const pid_t hostProcess = StartHostProcess();
        ASSERT_EQ(AwaitReport("host"), "open");
        constexpr double kCallsPerSecond = 1000;
        for (const size_t addresses : {1, 64}) {
            SCOPED_TRACE(fmt::format("squatters at {} addresses", addresses));
            const double timeBefore = ProcessorTime(hostProcess);
            const long wakeUpsBefore = WakeUps(hostProcess);
            const auto floodStart = std::chrono::steady_clock::now();
            std::atomic<bool> stop = false;
            size_t squatted = 0;
            std::thread flood([&] {
                squatted = tests::TSquatter::Flood({transport::kLoopback, Transport.FirstPort()},
                                                   addresses, kCallsPerSecond, stop);
            });
            std::this_thread::sleep_for(3s);  // every link slot would be taken by now
            std::vector<double> joins;
            for (int joiner = 0; joiner < 5; ++joiner) {
                std::chrono::steady_clock::time_point chosen;
                const auto peer =
                    MakePeer({.WhileChoosing = [&] { chosen = std::chrono::steady_clock::now(); }});
                EXPECT_TRUE(peer->Enter());
                const std::chrono::duration<double, std::milli> joined =
                    std::chrono::steady_clock::now() - chosen;
                EXPECT_LT(joined, 2s);
                joins.push_back(joined.count());
                peer->Release();
            }
            stop = true;
            flood.join();
            const std::chrono::duration<double> flooded =
                std::chrono::steady_clock::now() - floodStart;
            const double share = (ProcessorTime(hostProcess) - timeBefore) / flooded.count();
            EXPECT_LT(share, kAnsweredFloodShare);
            std::printf(
                "squatters at %zu addresses, %.0f links a second: joined in %s ms, the host"
                " used %.1f %% of a core, woken %.0f times a second\n",
                addresses, static_cast<double>(squatted) / flooded.count(),
                fmt::format("{:.0f}", fmt::join(joins, ", ")).c_str(), 100 * share,
                static_cast<double>(WakeUps(hostProcess) - wakeUpsBefore) / flooded.count());
        }
        kill(hostProcess, SIGKILL);
        waitpid(hostProcess, nullptr, 0);
    });
}

class LobbyTest : public ProcessesTest {
protected:
    void Launch(const std::string& name, const std::string& role) {
        const TLobbyLaunch launch(Program, Arguments(name, role), Settings);
        Processes.push_back(launch.ProcessId());
        EXPECT_EQ(launch.AwaitMessage(), TLobbyMessage::SettingsRead);
    }

    void TearDown() override {
        for (const pid_t id : Processes) {
            int status = -1;
            waitpid(id, &status, 0);
            EXPECT_EQ(status, 0);
        }
    }

    TConnectionSettings Settings{.HostAddress = "127.0.0.1",
                                 .MaxPlayers = 4,
                                 .Rounds = 7,
                                 .SkillLetter = 'E',
                                 .SessionName = "Duel",
                                 .Password = "p",
                                 .PlayerName = "Ann",
                                 .PlayerLobbyId = "42"};
    std::vector<pid_t> Processes;
};

TEST_F(LobbyTest, StartedProgramsMeetWhateverThePasswordHolds) {
    Settings.Password.clear();
    // So long that the request to join travels in fragments.
    for (size_t at = 0; at < kMaxLobbyTextSize; ++at) {
        Settings.Password += static_cast<char>(1 + at % 255);
    }
    Launch("opener", "accept");
    Settings.CreateSession = false;
    Launch("joiner", "accept");
    const std::string seen = "|4|Duel|E|7|Ann|42|" + Settings.Password + "\n";
    EXPECT_EQ(AwaitReport("opener"), "open" + seen + "met a guest");
    EXPECT_EQ(AwaitReport("joiner"), "join" + seen + "met the host");
}

TEST_F(LobbyTest, OnlyAFailureFallsBackToTheDialogs) {
    Settings.CreateSession = false;
    Launch("refuser", "refuse");
    Launch("alone", "accept");
    EXPECT_EQ(AwaitReport("refuser"), "join|4|Duel|E|7|Ann|42|p\nnot opened");
    EXPECT_EQ(AwaitReport("alone"), "join|4|Duel|E|7|Ann|42|p\nnot opened, asked for a provider");
}

TEST_F(LobbyTest, LauncherLearnsOfAProgramThatEndsOrCannotStart) {
    const TLobbyLaunch launch("/bin/true", {}, Settings);
    Processes.push_back(launch.ProcessId());
    EXPECT_EQ(launch.AwaitMessage(), TLobbyMessage::Ended);
    EXPECT_THROW(TLobbyLaunch(Folder.Path() / "missing", {}, Settings), ELaunchError);
}

}  // namespace
}  // namespace transport
