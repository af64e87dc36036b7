/*
 * Builds a virtual network out of Linux network namespaces, switches and wire filters by running
 * command line tools, and takes it down again. The constructor makes the hub with the common
 * switch first and then joins the members to it one by one. Names are derived from this process's
 * id, so that networks of several tests can exist side by side and a later test can tell which are
 * abandoned. The switches and wires share the reading end of one pipe as their input, and this
 * object must keep the writing end open as long as they are to run.
 */
#include "tests/e2e/battle_driver/delayed_network.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include "platform/errors.h"
#include "tests/e2e/driver/waiting.h"

namespace tests {
namespace {

namespace fs = std::filesystem;

// RemoveLeftovers() counts on its length of 3.
constexpr auto kNamePrefix = "gfd";
constexpr auto kNamespaceFolder = "/run/netns";
constexpr auto kLossTable = "inet gravok_loss";

bool Succeeds(std::vector<std::string> words) {
    return TProcess({.Words = std::move(words), .Quiet = true}).AwaitExit() == 0;
}

void Run(std::vector<std::string> words) {
    // Put together before the words are moved away. A failed "ip netns add gfd12-0" reads "Cannot
    // ip gfd12-0".
    const std::string what = words.front() + " " + words.back();
    if (!Succeeds(std::move(words))) {
        throw platform::EError("Cannot " + what);
    }
}

std::vector<std::string> InNamespace(const std::string& name, std::vector<std::string> words) {
    words.insert(words.begin(), {"ip", "netns", "exec", name});
    return words;
}

bool IsOnPath(const std::string& program) {
    // "command" is built into the shell and is no program of its own, hence the sh.
    return Succeeds({"sh", "-c", "command -v " + program});
}

// Namespaces whose test has ended.
void RemoveLeftovers() {
    // The folder may be missing, as where no namespace was ever added, and iterating over it would
    // then throw.
    if (!fs::is_directory(kNamespaceFolder)) {
        return;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(kNamespaceFolder)) {
        const std::string name = entry.path().filename();
        if (!name.starts_with(kNamePrefix)) {
            continue;
        }
        // In "gfd123-hub" the dash is at 6, so 6 - 3 = 3 letters from position 3 on give "123".
        // While a process with that id exists, the namespace is left alone.
        const std::string pid = name.substr(3, name.find('-') - 3);
        if (!pid.empty() && !fs::exists("/proc/" + pid)) {
            Succeeds({"ip", "netns", "del", name});
        }
    }
}

}  // namespace

const char* TDelayedNetwork::WhyNot() {
    if (geteuid() != 0) {
        return "network namespaces need root";
    }
    for (const char* program : {"ip", "nft", "vde_switch", "wirefilter"}) {
        if (!IsOnPath(program)) {
            return "vde_switch, wirefilter, nft or ip is missing";
        }
    }
    return nullptr;
}

TDelayedNetwork::TDelayedNetwork(int members, const std::string& delay)
    : Members_(members), Prefix_(kNamePrefix + std::to_string(getpid()) + "-") {
    std::array<int, 2> ends{};
    // With O_CLOEXEC the started programs do not inherit the writing end. A copy of it in one of
    // them would keep their input from ending when this object closes its own.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw platform::EError("Cannot make a pipe");
    }
    ConsoleIn_ = platform::TFileDescriptor(ends[0]);
    ConsoleOut_ = platform::TFileDescriptor(ends[1]);
    RemoveLeftovers();
    try {
        Run({"ip", "netns", "add", Hub()});
        StartInHub({"vde_switch", "-s", Socket("hub")});
        for (int member = 0; member < members; ++member) {
            Join(member, delay);
        }
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so what was made so
        // far is removed here.
        Remove();
        throw;
    }
}

TDelayedNetwork::~TDelayedNetwork() {
    Remove();
}

std::vector<std::string> TDelayedNetwork::Launcher(int member) const {
    return {"ip", "netns", "exec", Namespace(member)};
}

void TDelayedNetwork::SetLoss(int percent) const {
    for (int member = 0; member < Members_; ++member) {
        const auto nft = [&](const std::string& command) {
            Run(InNamespace(Namespace(member), {"nft", command}));
        };
        // The old rule goes first, so that a new percentage replaces it and does not add to it. At
        // 0 the chain stays empty and nothing is dropped.
        nft(std::string("flush chain ") + kLossTable + " in");
        if (percent > 0) {
            // The random number is from 0 to 99: for 20 percent the values 0 to 19 drop the
            // packet. Only what comes in through the tap counts, not the loopback device.
            nft(std::string("add rule ") + kLossTable + " in iifname " + Tap(member) +
                " numgen random mod 100 < " + std::to_string(percent) + " drop");
        }
    }
}

std::string TDelayedNetwork::Namespace(int member) const {
    return Prefix_ + std::to_string(member);
}

std::string TDelayedNetwork::Hub() const {
    return Prefix_ + "hub";
}

// At most 15 letters.
std::string TDelayedNetwork::Tap(int member) const {
    // Linux allows no longer name for a network device. Process 12345678 and member 10 give
    // "gft2345678x10", 13 letters.
    return "gft" + std::to_string(getpid() % 10'000'000) + "x" + std::to_string(member);
}

std::string TDelayedNetwork::Socket(const std::string& name) const {
    return Sockets_.Path() / name;
}

// A switch reads commands from its standard input, and ends at its end.
void TDelayedNetwork::StartInHub(std::vector<std::string> words) {
    // The folder after "-s", which every caller must pass as the third word. It is read before the
    // words are moved.
    const std::string socket = words.at(2);
    Processes_.emplace_back(TCommand{.Words = InNamespace(Hub(), std::move(words)),
                                     .Input = ConsoleIn_.Number(),
                                     .Quiet = true});
    // Whatever connects to the switch next needs its control socket, which appears only some time
    // after the start.
    if (!Eventually([&] { return fs::exists(fs::path(socket) / "ctl"); })) {
        throw platform::EError("No switch at " + socket);
    }
}

// A member's switch brings its tap device into being in the hub, whence it moves to the member.
void TDelayedNetwork::Join(int member, const std::string& delay) {
    const std::string name = Namespace(member);
    const std::string tap = Tap(member);
    const std::string own = Socket("member" + std::to_string(member));
    Run({"ip", "netns", "add", name});
    // In a new namespace even the loopback device is down.
    Run({"ip", "-n", name, "link", "set", "lo", "up"});
    StartInHub({"vde_switch", "-s", own, "-t", tap});
    if (!Eventually([&] { return Succeeds({"ip", "-n", Hub(), "link", "show", tap}); })) {
        throw platform::EError("No tap device " + tap);
    }
    Run({"ip", "-n", Hub(), "link", "set", tap, "netns", name});
    // Only now, because a device loses its addresses and goes down when it changes namespace.
    // Member 0 gets host number 1, since 0 denotes the subnet itself.
    Run({"ip", "-n", name, "addr", "add", "10.87.0." + std::to_string(member + 1) + "/24", "dev",
         tap});
    Run({"ip", "-n", name, "link", "set", tap, "up"});
    // The table must be there before its chain, and the chain before SetLoss(), which flushes it
    // and adds rules to it.
    Run(InNamespace(name, {"nft", std::string("add table ") + kLossTable}));
    Run(InNamespace(name, {"nft", std::string("add chain ") + kLossTable +
                                      " in { type filter hook input priority 0 ; }"}));
    // From left to right is the way out of the member.
    Processes_.emplace_back(TCommand{
        .Words =
            InNamespace(Hub(), {"wirefilter", "-v", own + ":" + Socket("hub"), "-d", "LR" + delay}),
        .Input = ConsoleIn_.Number(),
        .Quiet = true});
}

void TDelayedNetwork::Remove() noexcept {
    try {
        // The newest goes first: a member's wire before its switch, and the common switch last.
        while (!Processes_.empty()) {
            Processes_.pop_back();
        }
        for (int member = 0; member < Members_; ++member) {
            // Failures are ignored, because after an unfinished construction some of these
            // namespaces were never made.
            Succeeds({"ip", "netns", "del", Namespace(member)});
        }
        Succeeds({"ip", "netns", "del", Hub()});
    } catch (const std::exception&) {
        // What is left goes with the next test.
    }
}

}  // namespace tests
