/*
 * Pins down the byte layout of net messages and of the batches that carry them, in both
 * directions. Messages are encoded, compared with literal bytes and decoded again; frames are
 * packed by TSendBatch and must come back from UnpackBatch unchanged. Numbers are little-endian,
 * and input of the wrong length raises EReadError.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "netbattle/messages/net_message.h"
#include "netbattle/messages/send_batch.h"
#include "platform/errors.h"

namespace netbattle {
namespace {

using platform::TBytes;

// Fills up with zeros, or cuts the end off when size is smaller, which the tests use to make input
// that is too short.
TBytes Padded(TBytes start, size_t size) {
    start.resize(size);
    return start;
}

TPipedFrame EventFrame(core::TEventId id, int32_t tick, int32_t sequence) {
    return {.Sequence = sequence,
            .Payload = EncodeMessage({.Kind = TM_GameEvents, .Tick = tick, .Event = {id}})};
}

TBytes BytesOf(const TSendBatch& batch) {
    return {batch.Bytes().begin(), batch.Bytes().end()};
}

TEST(NetMessageTest, HasItsLayoutToTheByte) {
    const core::THandlerEvent attack{
        core::evAttack, core::TAttack{.WeaponId = core::wiWind, .OneShot = true, .Strength = 2}};
    // Tick 258 is written as 2, 1, 0, 0. The attack takes 22 bytes: with a 4-byte head TM_Attack
    // comes to 26, while TM_GameEvents has two bytes, a 4-byte tick and one closing byte around
    // it, 29 in all.
    const std::vector<std::pair<TNetMessage, TBytes>> cases{
        {{.Kind = TM_GameEvents, .Tick = 258, .Event = {core::evDrop}},
         {0x20, 7, 2, 1, 0, 0, 11, 0, 0, 0, 0}},
        {{.Kind = TM_GameEvents, .Tick = 1, .Event = attack},
         Padded({0x20, 7, 1, 0, 0, 0, 224, 0, 0, 0, 3, 0, 0, 1, 2}, 29)},
        {{.Kind = TM_Attack, .Event = attack},
         Padded({0x21, 7, 0, 0, 224, 0, 0, 0, 3, 0, 0, 1, 2}, 26)},
        {{TM_TargetOn}, {0x22, 7, 0, 0}},
        {{TM_TargetOff}, {0x23, 7, 0, 0}},
        {{.Kind = TM_PlayerDied, .Tick = -2}, {0x24, 7, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}},
        {{TM_PlayerQuit}, {0x25, 7, 0, 0}},
        {{TM_EchoRequest}, Padded({0x2A, 7}, 12)},
        {{.Kind = TM_EchoResponse, .Tick = 9}, {0x2B, 7, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0}},
        {{TM_SlaveReady}, {0x2C, 7, 0, 0}},
        {{.Kind = TM_StartNetGame, .Tick = 9, .Seed = 5}, {0x2D, 7, 0, 0, 9, 0, 0, 0, 5, 0, 0, 0}},
        {{.Kind = TM_GameStarted, .Tick = 9}, {0x2E, 7, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0}},
        {{TM_Admitted}, {0x2F, 7, 0, 0}},
        {{TM_HostLost}, {0x30, 7, 0, 0}},
        {{TM_NetEnterSync}, {0x31, 7, 0, 0}},
        {{.Kind = TM_Chat, .Text = "hi"}, Padded({0x32, 7, 0, 0, 'h', 'i'}, 50)},
    };
    for (const auto& [message, bytes] : cases) {
        SCOPED_TRACE(static_cast<int>(message.Kind));
        EXPECT_EQ(EncodeMessage(message), bytes);
        EXPECT_EQ(DecodeMessage(bytes), message);
        EXPECT_THROW(DecodeMessage(Padded(bytes, bytes.size() - 1)), platform::EReadError);
        EXPECT_THROW(DecodeMessage(Padded(bytes, bytes.size() + 1)), platform::EReadError);
    }
}

TEST(NetMessageTest, RefusesEventsThatAreNotStreamedAndIgnoresKindsThatDoNotTravel) {
    const TBytes attachScorer{0x20, 7, 0, 0, 0, 0, 0x3C, 0x28, 0, 0, 1, 2, 3, 4, 0};
    const TBytes playerLost{0x20, 7, 0, 0, 0, 0, 0x59, 2, 0, 0, 0};
    // The length is right for a drop, but this kind accepts nothing except an attack.
    const TBytes attackThatIsADrop{0x21, 7, 0, 0, 11, 0, 0, 0};
    for (const TBytes& bytes : {attachScorer, playerLost, attackThatIsADrop}) {
        EXPECT_THROW(DecodeMessage(bytes), platform::EReadError);
    }
    const TBytes sessionLost{0x36, 7, 0, 0};
    // An unknown or local kind is no error: it gives an empty result, so the caller can skip it.
    EXPECT_EQ(DecodeMessage(sessionLost), std::nullopt);
}

TEST(NetMessageTest, CutsALongChatLineBetweenCharacters) {
    const std::string fitting(44, 'a');
    // The 44 letters and the two bytes of "ñ" make 46, which is too long. The whole character
    // goes, because a cut after its first byte would leave broken text.
    EXPECT_EQ(DecodeMessage(EncodeMessage({.Kind = TM_Chat, .Text = fitting + "ñ"}))->Text,
              fitting);
}

std::vector<TPipedFrame> TickMarkers(int count, int tick, int sequence) {
    std::vector<TPipedFrame> frames(count);
    for (TPipedFrame& frame : frames) {
        frame = EventFrame(core::evStreamTick, tick++, sequence++);
    }
    return frames;
}

TEST(SendBatchTest, SqueezesTickMarkersIntoRunsAndRebuildsThem) {
    // Ticks 3 to 42 with sequences 7 to 46 rise together, so one run of nine bytes after its
    // header holds them: first tick, first sequence and the count 40. The rotate event breaks the
    // run, and the marker after it opens a new one with count 1.
    std::vector<TPipedFrame> frames = TickMarkers(40, 3, 7);
    frames.push_back(EventFrame(core::evRotate, 43, 47));
    frames.push_back(EventFrame(core::evStreamTick, 43, 48));
    TSendBatch batch;
    for (const TPipedFrame& frame : frames) {
        batch.Add(frame);
    }

    // clang-format off
    EXPECT_EQ(BytesOf(batch), (TBytes{
        9, 0x80,  3, 0, 0, 0,  7, 0, 0, 0,  40,
        21, 0,  1,  47, 0, 0, 0,  0, 0, 0, 0,  0x20, 7,  43, 0, 0, 0,  10, 0, 0, 0,  0,  0,
        9, 0x80,  43, 0, 0, 0,  48, 0, 0, 0,  1}));
    // clang-format on
    EXPECT_EQ(batch.Items(), 3);
    EXPECT_EQ(UnpackBatch(batch.Bytes()), frames);
}

TEST(SendBatchTest, StartsANewItemWhereARunCannotGoOn) {
    // The count is a single byte, so 256 markers need a run of 255 and another of 1. The next
    // marker falls back to tick 0 and the last differs in kind, which makes four items.
    std::vector<TPipedFrame> frames = TickMarkers(256, 0, 0);
    frames.push_back(EventFrame(core::evStreamTick, 0, 256));
    frames.push_back(EventFrame(core::evStreamTick, 1, 257));
    frames.back().Kind = pmResent;
    TSendBatch batch;
    for (const TPipedFrame& frame : frames) {
        batch.Add(frame);
    }

    EXPECT_EQ(batch.Items(), 4);
    EXPECT_EQ(UnpackBatch(batch.Bytes()), frames);
}

TEST(SendBatchTest, ReadsTheItemsItNeverWritesAndRefusesShortOnes) {
    // The first item is empty and yields no frame. After the second header come tick 5 and
    // sequence 6; the event itself follows from the header.
    const TBytes emptyAndSingle{0, 0xC0, 12, 0x40, 5, 0, 0, 0, 6, 0, 0, 0};
    EXPECT_THAT(UnpackBatch(emptyAndSingle),
                testing::ElementsAre(EventFrame(core::evMoveLeft, 5, 6)));

    // In turn: half a header, a frame of length 0, a length of 9 where even an empty payload needs
    // 10, and three items that end one byte early.
    for (const TBytes& bytes : {TBytes{10}, TBytes{0, 0}, Padded({9, 0}, 11), Padded({21, 0}, 22),
                                Padded({9, 0x80}, 10), Padded({12, 0x40}, 9)}) {
        EXPECT_THROW(UnpackBatch(bytes), platform::EReadError);
    }
}

}  // namespace
}  // namespace netbattle
