/*
 * Plays scripted games while recording their event streams, and turns a recording back into the
 * text of its outcome. Local games are recorded through pipes put around each board's own, the
 * battle by listening to the messages between three peers. A replay feeds each recorded stream to
 * a fresh mirror board with the recorded seed, level and lives. Both ways meet in `EndOf`,
 * `ReportLine` and `Describe`, so a played game and its replay can be compared as plain text.
 * Seeds, scripts and the battle's manual clock are fixed, which lets a game be played again the
 * same way.
 */
#include "tests/replays/support/recorded_games.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include <fmt/core.h>

#include "core/players/scorer.h"
#include "core/scores/battle_report.h"
#include "netbattle/messages/send_batch.h"
#include "platform/errors.h"
#include "tests/netbattle/support/battle_peer.h"
#include "tests/support/core/scripted_player.h"
#include "tests/support/core/test_board.h"

namespace tests {
namespace {

using namespace core;

// A limit against endless loops: a game still running when the tick count reaches this number
// raises an error.
constexpr int kMaxTicks = 6000;
// The weapon key is tapped at ticks 0, 120, 240 and so on.
constexpr int kTicksBetweenWeapons = 120;
constexpr int kGoodTicks = 300;  // for the first player; the next ones steer well for longer

// What a board came to.
struct TBoardEnd {
    std::string Name;
    Rows Board;
    int32_t Score = 0;
    int32_t TotalRows = 0;
    // None in a battle, which ends before the last loser's mirrors count the last life.
    std::optional<int> LivesLost;
};

// Writes a line for each board, such as "board left: score 120, rows 8, lives lost 1", then the
// board's rows, and after the last board the report lines. The kept outcome files hold this very
// text, so a change of wording here makes them differ.
std::string Describe(const std::vector<TBoardEnd>& boards, const std::vector<std::string>& report) {
    std::string text;
    for (const TBoardEnd& board : boards) {
        text +=
            fmt::format("board {}: score {}, rows {}", board.Name, board.Score, board.TotalRows);
        text += board.LivesLost ? fmt::format(", lives lost {}\n", *board.LivesLost) : "\n";
        for (const std::string& row : board.Board) {
            text += row + "\n";
        }
    }
    for (const std::string& line : report) {
        text += "report " + line + "\n";
    }
    return text;
}

// A report's places and what each pays, as the watcher's report shows them.
std::string ReportLine(const std::string& watcher, const TBattleReport& report) {
    std::string line = "at " + watcher + ":";
    for (int row = 0; row < static_cast<int>(report.Rows().size()); ++row) {
        line += " " + report.Rows()[row].Name;
        // A row that pays nothing extra shows the name alone.
        if (const std::optional<int32_t> money = report.ExtraMoney(row)) {
            line += fmt::format(" +{}", *money);
        }
    }
    return line;
}

// The scorer comes separately from the frame because a replayed mirror is counted by a scorer of
// its own.
TBoardEnd EndOf(std::string name, const TWarFrame& frame, const TScorer& scorer) {
    return {.Name = std::move(name),
            .Board = BottomRows(frame.Arena()),
            .Score = scorer.Score(),
            .TotalRows = scorer.TotalRows(),
            .LivesLost = frame.Manager().LivesLost()};
}

// Steers one local board from the keyboard with its own keys, and fires its weapon now and then.
// It plays well for a while and then only drops, so that every game ends.
class TSteering {
public:
    // `keys` is an index into the default key sets and decides the weapon key as well: 'A' goes
    // with the secondary set, the keypad's plus with the other.
    TSteering(TFakeKeyboard& keyboard, TGravokLocalPlayer& player, size_t keys, int goodTicks)
        : Keyboard_(keyboard),
          Script_(player.Frame().Arena()),
          Keys_(kDefaultKeys[keys]),
          WeaponKey_(keys == kSecondaryKeys ? 'A' : platform::vkAdd),
          GoodTicks_(goodTicks) {}

    void Steer(int tick) {
        if (tick % kTicksBetweenWeapons == 0) {
            Keyboard_.Tap(WeaponKey_);
        }
        // An empty command means that no key is tapped in this tick. From `GoodTicks_` on, drop is
        // tapped at each tick, which piles the pieces up until the board is lost.
        if (const auto command = tick < GoodTicks_ ? Script_.NextCommand() : evDrop) {
            // The key set must bind each command that the script can give, since the result of the
            // search is used directly.
            Keyboard_.Tap(std::ranges::find(Keys_, *command, &TKeyBindingInfo::Command)->Key);
        }
    }

private:
    TFakeKeyboard& Keyboard_;
    TScriptedPlayer Script_;
    const TKeySet& Keys_;
    int WeaponKey_;
    int GoodTicks_;
};

// Adds a recording to `boards` for this pipe to fill. A deque keeps references to its elements
// valid while it grows at the end, so pipes made earlier go on writing to their own recordings.
std::unique_ptr<TGravokPipe> Recorded(std::unique_ptr<TGravokPipe> pipe,
                                      std::deque<TBoardRecording>& boards) {
    return std::make_unique<TRecordingPipe>(std::move(pipe), boards.emplace_back());
}

void Check(bool sound, const std::string& fault) {
    if (!sound) {
        throw platform::EError(fault);
    }
}

struct TLocalGame {
    const char* Name;
    TGameMode Mode;
    int32_t Seed;
};

constexpr std::array kLocalGames{
    TLocalGame{"training", gmTraining, 11},
    TLocalGame{"self_attack", gmSelfAttack, 12},
    TLocalGame{"hand_to_hand", gmHandToHand, 13},
};

TRecordedGame PlayLocalGame(const TLocalGame& kept) {
    TTestGame game({.Style = TStyleId::Mystic, .Seed = kept.Seed});
    game.Settings().TrackHighScores = false;
    std::deque<TBoardRecording> boards;
    // Has to be in place before `SetMode`: right after that call the code below expects a
    // recording for each player, in the order of the players.
    game.Network.MakePipes = [&](TWarFrame&) {
        return Recorded(std::make_unique<TGravokPipe>(), boards);
    };
    game.Game().SetMode(kept.Mode);
    const int players = game.Game().PlayerCount();
    std::vector<TSteering> steering;
    // Players count from 1 and recordings from 0. With two players, the first steers with the
    // secondary keys and plays well for 600 ticks, the second with the primary keys for 900; a
    // lone player gets the primary keys and 600 ticks.
    for (int index = 1; index <= players; ++index) {
        // The replay starts its mirror's generator from this seed, so it is read before the new
        // game begins.
        boards.at(index - 1).Seed = game.Local(index).Frame().Generator().Seed();
        steering.emplace_back(game.Keyboard, game.Local(index),
                              index < players ? kSecondaryKeys : kPrimaryKeys,
                              kGoodTicks * (index + 1));
    }
    game.NewGame();
    for (int tick = 0; game.Game().State() == gsPlaying; ++tick) {
        Check(tick < kMaxTicks, "The game does not end");
        // The keys are tapped before the game's tick, so that the tick finds them waiting.
        for (TSteering& player : steering) {
            player.Steer(tick);
        }
        game.Tick();
    }
    TRecordedGame recorded{.Name = kept.Name, .Recording = {.Mode = kept.Mode}};
    std::vector<TBoardEnd> ends;
    for (int index = 1; index <= players; ++index) {
        TGravokLocalPlayer& player = game.Local(index);
        TBoardRecording& board = boards.at(index - 1);
        board.Name = player.Panel() == TPanelSide::Left ? "left" : "right";
        board.Lives = player.Frame().Manager().Lives();
        board.Level = game.Game().Skill();
        // The end must be taken before the board is moved into the recording on the next line, as
        // it copies the board's name.
        ends.push_back(EndOf(board.Name, player.Frame(), player.Scorer()));
        recorded.Recording.Boards.push_back(std::move(board));
    }
    recorded.Outcome = Describe(ends, {});
    return recorded;
}

// A scorer's listener that does nothing: replays and mirrors only count the points.
struct TQuietListener final : DScoreListener {
    void RowsCounted(int32_t) override {}
    void ScoreChanged() override {}
    void WeaponReady() override {}
};

// Three whole programs on one manual clock, Anna the host, each steered by a script that plays
// well for a while. Each peer's incoming stream from each other peer is recorded.
class TBattleRecorder {
public:
    TBattleRecorder() {
        // Notes each message for its receiver, then answers with the network's own latency, so
        // that listening does not change the timing.
        Network_.Link = [this](const TSentMessage& message, transport::TPlayerId receiver) {
            Receive(message, receiver);
            return std::vector{TMemoryNetwork::kLatency};
        };
    }

    TRecordedGame Play() {
        // The order matters twice: the first to enter is the host, and the reports are written in
        // this order while a replay writes them sorted by name. Names out of alphabetical order
        // would make the two texts differ.
        for (const char* name : {"Anna", "Bert", "Cleo"}) {
            Enter(name);
        }
        for (TBattlePeer& peer : Peers_) {
            peer.Shell.WhileInDialog = [this, &peer] { NoteEnd(peer); };
        }
        // Only the host starts the battle. `value()` throws if its waiting room was never opened.
        Peers_.front().Dialogs.Room.value().Pressed = netbattle::DWaitingRoom::TResult::Start;
        Check(Time_.ProcessMessagesUntil([this] { return AllPlaying(); }, 60000),
              "The battle does not start");
        // The steering is made only once all peers are playing, because it binds to each one's
        // local player and arena. The peers play well for 300, 600 and 900 ticks, so they should
        // drop out one after another.
        std::vector<TSteering> steering;
        for (TBattlePeer& peer : Peers_) {
            steering.emplace_back(peer.Keyboard, peer.Local(), kPrimaryKeys,
                                  kGoodTicks * static_cast<int>(steering.size() + 1));
        }
        // Goes on until each peer has shown a report, not just until the first one is out. A turn
        // of the loop moves the shared clock by one tick for all three programs.
        for (int tick = 0; !AllReported(); ++tick) {
            Check(tick < kMaxTicks, "The battle does not end");
            for (TSteering& player : steering) {
                player.Steer(tick);
            }
            Time_.Advance(TWarFrame::kTickInterval);
        }
        return Recorded();
    }

private:
    static constexpr int kLives = 2;

    void Enter(const std::string& name) {
        // The arguments are evaluated before the peer is added, so the seeds are 21 for Anna, 22
        // for Bert and 23 for Cleo.
        TBattlePeer& peer = Peers_.emplace_back(
            Time_, Network_,
            TBattlePeerOptions{.Core = {.PlayerName = name,
                                        .Style = TStyleId::Mystic,
                                        .Seed = static_cast<int32_t>(Peers_.size()) + 21}});
        // The same constant is recorded as the boards' lives, so that the mirrors in a replay
        // start with as many as the battle gave.
        peer.Dialogs.Rounds = kLives;
        Check(peer.Connect(), "The peer cannot connect");
        // Gives the messages of this entry time to arrive before the next peer connects.
        Time_.Advance(3000);
    }

    bool AllPlaying() const {
        return std::ranges::all_of(
            Peers_, [](const TBattlePeer& peer) { return peer.State() == netbattle::nsPlaying; });
    }

    bool AllReported() const {
        return std::ranges::all_of(
            Peers_, [](const TBattlePeer& peer) { return !peer.Shell.Reports.empty(); });
    }

    // While the report is shown, since the game forgets its players once it is closed.
    void NoteEnd(TBattlePeer& peer) {
        // A later dialog of the same peer overwrites the entry, so the figures of the last one
        // stay.
        Ends_[peer.Id] = EndOf(peer.Name(), peer.Local().Frame(), peer.Local().Scorer());
        Ends_[peer.Id].LivesLost.reset();
        Levels_[peer.Id] = peer.Game().Skill();
    }

    TBattlePeer& PeerOf(transport::TPlayerId id) {
        return *std::ranges::find(Peers_, id, &TBattlePeer::Id);
    }

    // Unpacks a batch and keeps two kinds of message from it: the start, whose seed serves all the
    // boards, and the game events, which are written again in the form that a recording holds.
    // Frames that do not decode are passed over.
    void Receive(const TSentMessage& message, transport::TPlayerId receiver) {
        for (const netbattle::TPipedFrame& frame : netbattle::UnpackBatch(message.Bytes)) {
            const std::optional<netbattle::TNetMessage> decoded =
                netbattle::DecodeMessage(frame.Payload);
            if (decoded && decoded->Kind == netbattle::TM_StartNetGame) {
                Seed_ = decoded->Seed;
            }
            if (decoded && decoded->Kind == netbattle::TM_GameEvents) {
                platform::TByteWriter writer;
                WriteEvent(writer, decoded->Event);
                // The receiver comes first in the key, so what Anna gets from Bert and what Cleo
                // gets from Bert are two separate streams. The entry is made at the first event.
                platform::TBytes& events = Incoming_[{receiver, message.From}];
                events.insert(events.end(), writer.Bytes().begin(), writer.Bytes().end());
            }
        }
    }

    TRecordedGame Recorded() {
        TRecordedGame recorded{.Name = "battle_of_three", .Recording = {.Mode = gmNetworkBattle}};
        std::vector<TBoardEnd> ends;
        // The map's order groups the boards by receiver and then by sender. With three peers that
        // each stream to the other two, this makes six boards.
        for (const auto& [route, events] : Incoming_) {
            const auto& [receiver, sender] = route;
            const std::string name = PeerOf(sender).Name() + " at " + PeerOf(receiver).Name();
            recorded.Recording.Boards.push_back({.Name = name,
                                                 .Seed = Seed_,
                                                 .Lives = kLives,
                                                 .Level = Levels_.at(sender),
                                                 .Events = events});
            // The expected end is that of the sender's own board, not of the receiver's mirror.
            // The replayed mirror therefore has to reach the same rows and score as the board that
            // sent the stream.
            ends.push_back(Ends_.at(sender));
            ends.back().Name = name;
        }
        std::vector<std::string> report;
        for (TBattlePeer& peer : Peers_) {
            report.push_back(ReportLine(peer.Name(), peer.Shell.Reports.back()));
        }
        recorded.Outcome = Describe(ends, report);
        return recorded;
    }

    // The order of these members matters: the network is built on the clock and the peers on both,
    // and destruction runs the other way round.
    TManualTime Time_;
    TMemoryNetwork Network_{Time_};
    // A deque, because the dialog hooks and the steering hold references to peers or their parts,
    // which must not move as more peers enter.
    std::deque<TBattlePeer> Peers_;
    std::map<std::pair<transport::TPlayerId, transport::TPlayerId>, platform::TBytes> Incoming_;
    std::map<transport::TPlayerId, TBoardEnd> Ends_;
    std::map<transport::TPlayerId, TSkill> Levels_;
    int32_t Seed_ = 0;
};

// The kept battle is the one game whose boards are mirrors, each named "<player> at <watcher>".
bool IsBattle(const TGameRecording& recording) {
    return recording.Mode == gmNetworkBattle;
}

struct TReplayedBoard {
    TBoardEnd End;
    int Ticks = 0;
    bool Out = false;
};

// Builds a mirror from the recorded values and lets the whole stream run through it at once. The
// style is fixed to the one in which the kept games are played.
TReplayedBoard ReplayBoard(const TGameRecording& recording, const TBoardRecording& recorded) {
    TTestBoard mirror({.Style = TStyleId::Mystic,
                       .Kind = TFrameKind::Mirror,
                       .Level = recorded.Level,
                       .Seed = recorded.Seed});
    mirror.Manager.SetLives(recorded.Lives);
    TQuietListener listener;
    TScorer scorer(listener);
    // Must be connected before the events are replayed, or the scorer would miss points.
    mirror.Scorer.OnEvent = [&scorer](const THandlerEvent& event) { scorer.Send(event); };
    const int ticks = ReplayEvents(recorded.Events, mirror.Frame);
    // A board counts as out if it ended overflowing or has no lives left; `ReplayedReport` then
    // takes its ticks as the time it survived.
    TReplayedBoard replayed{
        EndOf(recorded.Name, mirror.Frame, scorer), ticks,
        mirror.Manager.State() == TManagerState::Overflow || mirror.Manager.LivesLeft() == 0};
    if (IsBattle(recording)) {
        replayed.End.LivesLost.reset();
    }
    return replayed;
}

// Each peer's report, as its game makes it: who is still in comes first, then who streamed
// longest. The stream tells no death, but a board that is out ended it overflowing.
std::vector<std::string> ReplayedReport(const TGameRecording& recording,
                                        const std::vector<TReplayedBoard>& boards) {
    if (!IsBattle(recording)) {
        return {};
    }
    // A player watched by two others has two boards here, and the later one overwrites the entry.
    // Both streams come from the same board, so they should agree.
    std::map<std::string, TFinalInfo> players;
    std::set<std::string> watchers;
    for (const TReplayedBoard& board : boards) {
        // In "Anna at Bert" the separator is found at 4, which gives the player "Anna", and the
        // watcher starts at 4 + 4 = 8, which gives "Bert".
        const size_t at = board.End.Name.find(" at ");
        if (at == std::string::npos) {
            throw platform::EReadError();  // a battle's board is named "<player> at <watcher>"
        }
        const std::string name = board.End.Name.substr(0, at);
        // A board that is out survived its ticks times the tick interval; one still in gets the
        // special value `kSurvived`, whatever the length of its stream.
        players[name] = {
            .Name = name,
            .SurvivalTime = board.Out ? board.Ticks * TWarFrame::kTickInterval : kSurvived,
            .FinalState = TFinalState::Normal};
        watchers.insert(board.End.Name.substr(at + 4));
    }
    std::vector<std::string> report;
    // Each watcher's report lists all the players, and only the watcher's own row is not remote.
    // The row is copied first, since the next watcher needs it unchanged.
    for (const std::string& watcher : watchers) {
        TBattleReport watched;
        for (const auto& [name, row] : players) {
            TFinalInfo seen = row;
            seen.IsRemote = name != watcher;
            watched.AddPlayer(std::move(seen));
        }
        report.push_back(ReportLine(watcher, watched));
    }
    return report;
}

}  // namespace

std::vector<TRecordedGame> PlayKeptGames() {
    std::vector<TRecordedGame> games;
    games.reserve(kLocalGames.size() + 1);
    for (const TLocalGame& kept : kLocalGames) {
        games.push_back(PlayLocalGame(kept));
    }
    // A recorder serves for one game only, because its streams and peers pile up and are not
    // cleared.
    games.push_back(TBattleRecorder().Play());
    return games;
}

// Keeps the boards in the order of the recording, which is the order in which the recorded outcome
// lists them.
std::string ReplayOutcome(const TGameRecording& recording) {
    std::vector<TReplayedBoard> boards;
    std::vector<TBoardEnd> ends;
    boards.reserve(recording.Boards.size());
    ends.reserve(recording.Boards.size());
    for (const TBoardRecording& board : recording.Boards) {
        boards.push_back(ReplayBoard(recording, board));
        ends.push_back(boards.back().End);
    }
    return Describe(ends, ReplayedReport(recording, boards));
}

std::filesystem::path KeptGamesFolder() {
    return GRAVOK_KEPT_GAMES;
}

}  // namespace tests
