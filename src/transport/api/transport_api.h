#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// All that the game and Wirlo.dll share. The order of the operations is the library's binary
// interface, which is why the destructors are not virtual.
namespace transport {

using TBool = int32_t;  // nonzero for true
using TPlayerId = uint32_t;

// As an addressee: every player but the sender. No player has this id.
constexpr TPlayerId kEveryPlayer = 0;

constexpr int32_t kMaxPlayers = 11;
constexpr size_t kMaxMessageSize = 256;
constexpr size_t kMaxPlayerDataSize = 1024;

// Sizes of the text buffers, with the terminating zero.
constexpr size_t kNameBufferSize = 256;
constexpr size_t kPasswordBufferSize = 256;
constexpr size_t kSessionNameBufferSize = 244;

struct TGuid {
    uint32_t Part1 = 0;
    uint16_t Part2 = 0;
    uint16_t Part3 = 0;
    std::array<uint8_t, 8> Part4{};

    bool operator==(const TGuid&) const = default;
};

constexpr TGuid GameAppGuid{
    0x63E498E0, 0x6AF2, 0x11D0, {0xBD, 0x49, 0x00, 0x80, 0xC8, 0x2A, 0x84, 0x6A}};

// The instance of every session that a lobby starts.
constexpr TGuid LobbySessionGuid{
    0x209A20E0, 0xE8DE, 0x11D0, {0xB6, 0xF0, 0x00, 0x20, 0xC5, 0x00, 0x41, 0x1E}};

// The providers, in the order in which they are offered.
constexpr TGuid kLocalNetworkProvider{
    0x36E95EE0, 0x8577, 0x11CF, {0x96, 0x0C, 0x00, 0x80, 0xC7, 0x53, 0x4E, 0x82}};
constexpr TGuid kThisComputerProvider{
    0x5B1C7A52, 0x3E0D, 0x4F6B, {0x8A, 0x27, 0xD4, 0x19, 0x6C, 0xE3, 0x70, 0xB5}};

// A provider, or a session by its instance.
struct TChoiceEntry {
    TGuid Guid;
    char Name[kNameBufferSize] = {};  // always terminated
};
static_assert(sizeof(TChoiceEntry) == 272);

// The texts are valid only during AcceptLobbySettings.
struct [[gnu::packed]] TLobbySettings {
    const char* Action;  // "open" or "join"
    int32_t MaxPlayers;
    const char* SessionName;
    uint8_t SkillLetter;
    int32_t Rounds;
    const char* PlayerName;
    const char* PlayerLobbyId;
    const char* Password;
};

enum class TSessionChoice : int32_t { Cancel = 1, Create = 2, Join = 3 };

enum class TResultCode : uint32_t { Ok = 0, NoSession = 1, InvalidPlayer = 2, Failed = 3 };

// Asked how to connect, inside DNetManager::Open and on its thread.
class DUserInterface {
public:
    virtual TBool ChooseProvider(int32_t count, const TChoiceEntry* providers, int32_t& index) = 0;
    virtual TSessionChoice ChooseSession(int32_t count, const TChoiceEntry* sessions,
                                         int32_t& index) = 0;
    virtual TBool ChooseSessionName(char* buffer) = 0;  // of kSessionNameBufferSize
    virtual TBool AskPassword(char* buffer) = 0;        // of kPasswordBufferSize
    virtual int32_t ChooseMaxPlayers() = 0;
    virtual TBool AcceptLobbySettings(const TLobbySettings* settings) = 0;

protected:
    ~DUserInterface() = default;
};

// Told what the other players do, on the library's receive thread. PlayerCreated also comes from
// inside Open and CreatePlayer, for every player who is already there and the host's first, so it
// may name a player more than once. A call may block for seconds, and may use the manager.
class DEventAdvise {
public:
    virtual void PlayerCreated(TPlayerId id) = 0;
    virtual void PlayerDestroyed(TPlayerId id) = 0;
    virtual void BecameHost() = 0;
    virtual void SessionLost() = 0;
    virtual void PlayerDataChanged(TPlayerId id) = 0;
    virtual void PlayerNameChanged(TPlayerId id) = 0;

    // `to` is the local player, also for a message to every player. The bytes are valid only
    // during the call.
    virtual void DataReceived(TPlayerId from, TPlayerId to, const void* data, uint32_t size) = 0;

protected:
    ~DEventAdvise() = default;
};

// One seat in one session. No operation raises. Open, Close and Release belong to one thread; the
// others may be called from any.
class DNetManager {
public:
    // Closes, and deletes the manager.
    virtual void Release() = 0;

    virtual TBool Open(const TGuid* appGuid) = 0;

    // Delivers what was sent, then leaves. Waits up to 10 s for a running callback; no other
    // begins afterwards.
    virtual void Close() = 0;

    virtual int32_t GetMaxPlayers() = 0;

    // Whether this manager created the session. BecameHost does not change it.
    virtual TBool IsHost() = 0;

    // A manager has one local player at a time.
    virtual TBool CreatePlayer(TPlayerId& id) = 0;
    virtual TResultCode DestroyPlayer(TPlayerId id) = 0;

    // Both buffers are of kNameBufferSize, and empty on failure.
    virtual void GetPlayerName(TPlayerId id, char* shortName, char* longName) = 0;
    virtual TResultCode SetPlayerName(TPlayerId id, const char* shortName,
                                      const char* longName) = 0;

    // `size` is the room in `data` before the call and the size of the player's data after it,
    // also when the call fails for lack of room.
    virtual TBool GetPlayerData(TPlayerId id, void* data, uint32_t& size) = 0;
    virtual TBool SetPlayerData(TPlayerId id, const void* data, uint32_t size) = 0;

    // Every message of up to kMaxMessageSize arrives once and in its sender's order, whatever the
    // two flags say. Sending to a player who has left succeeds, since the caller may not have
    // been told yet.
    virtual TBool Send(TPlayerId from, TPlayerId to, const void* data, uint32_t size,
                       TBool highPriority, TBool guaranteed) = 0;

protected:
    ~DNetManager() = default;
};

// The library's one export. `*manager` is null when none could be made. The user interface is
// used only inside Open.
using TGetNetManager = void(DUserInterface* userInterface, DEventAdvise* eventAdvise,
                            DNetManager** manager);

constexpr const char* kLibraryName = "Wirlo.dll";
constexpr const char* kGetNetManagerName = "GetNetManager";

}  // namespace transport
