/*
 * Checks that a graph of objects survives the trip through TOutput and TInput, that damaged
 * streams raise the expected error, and that the scrambling classes give fixed bytes. The two
 * small structs write their base and then their fields, and their constructors read in the same
 * order, so a change on one side needs the same change on the other. The stream fixture holds a
 * registry that maps class names to creators, which a reader needs for new objects; the scrambler
 * tests share nothing.
 */
#include <gmock/gmock.h>

#include "media/streaming/guard_keeper.h"
#include "media/streaming/object_stream.h"
#include "media/streaming/rc4.h"
#include "tests/support/raised.h"

namespace media {
namespace {

using namespace std::literals;
using platform::AsBytes;
using platform::AsText;
using platform::TBytes;

// Its data is one reference.
struct TLink : TStreamable {
    // This goes into the stream; its 11 characters are the length 0x0B in the byte strings below.
    static constexpr std::string_view kClassName = "TScoreTable";

    TLink() = default;
    explicit TLink(TInput& input) : TStreamable(input), Next(input.ReadObject()) {}
    std::string_view ClassName() const override { return kClassName; }
    void Write(TOutput& output) const override {
        TStreamable::Write(output);
        output.WriteObject(Next.Object);
    }

    TInput::TObjectReference Next;
};

struct TTop : TStreamable {
    TTop() = default;
    // Members are initialised in the order of their declaration, whatever this list says, so the
    // declarations must keep the order in which Write puts the fields out.
    explicit TTop(TInput& input)
        : TStreamable(input),
          Name(input.ReadString()),
          Number(input.ReadOrdValue(2)),
          Link(input.ReadNewObject<TLink>()),
          Again(input.ReadObject().Object),
          Nothing(input.ReadObject().Object) {}
    std::string_view ClassName() const override { return "TTop"; }
    void Write(TOutput& output) const override {
        TStreamable::Write(output);
        output.WriteString(Name);
        output.WriteOrdValue(Number, 2);
        output.WriteObject(Link.get());
        output.WriteObject(Again);
        output.WriteObject(Nothing);
    }

    std::string Name = "Ann";
    int Number = 7;
    std::unique_ptr<TLink> Link = std::make_unique<TLink>();
    // Borrows the object that Link owns, so Link has to be declared first.
    TStreamable* Again = Link.get();
    TStreamable* Nothing = nullptr;
};

class ObjectStreamTest : public testing::Test {
protected:
    ObjectStreamTest() {
        // One creator serves two names. TAbstract is registered with an empty creator, so it is
        // known but cannot be made.
        Registry.RegisterClass(StreamClassOf<TLink>(),
                               {{"TBase", StreamClassOf<TLink>().CreateFrom}, {"TAbstract", {}}});
    }

    std::string ErrorOfReading(std::string_view bytes) {
        platform::TByteReader reader(AsBytes(bytes));
        return tests::Raised<platform::EError>([&] { TInput(reader, Registry).ReadObject(); });
    }

    TClassRegistry Registry;
};

TEST_F(ObjectStreamTest, WritesEachObjectOnceAndReadsTheSameGraph) {
    platform::TByteWriter writer;
    TOutput output(writer);
    TTop().Write(output);
    // The link is written in full once: number 2, -1 for a class not named before, the name with
    // its length, then its null reference. Again needs only the number 2, and Nothing is 0.
    EXPECT_EQ(AsText(writer.Bytes()),
              "\3\0\0\0Ann"
              "\7\0"
              "\2\0\0\0\xFF\xFF\xFF\xFF\x0B\0\0\0TScoreTable"
              "\0\0\0\0"  // the link's own data
              "\2\0\0\0"
              "\0\0\0\0"sv);

    platform::TByteReader reader(writer.Bytes());
    TInput input(reader, Registry);
    const TTop top(input);
    EXPECT_EQ(top.Name, "Ann");
    EXPECT_EQ(top.Again, top.Link.get());
    EXPECT_EQ(top.Nothing, nullptr);
}

TEST_F(ObjectStreamTest, NamesAClassOnceAndLetsAnObjectReferToItself) {
    TLink first;
    TLink second;
    first.Next.Object = second.Next.Object = &second;
    platform::TByteWriter writer;
    TOutput(writer).WriteObject(&first);
    // After the class name come number 2 for the second object, class 1 in place of a name, and 2
    // again for its reference to itself.
    EXPECT_TRUE(AsText(writer.Bytes()).ends_with("Table\2\0\0\0\1\0\0\0\2\0\0\0"sv));
    EXPECT_EQ(ErrorOfReading(AsText(writer.Bytes())), "nothing raised");
}

TEST_F(ObjectStreamTest, RefusesDamagedStreams) {
    const std::string named = "\1\0\0\0\xFF\xFF\xFF\xFF"s;
    // Links within links, each a new object of the class named first.
    platform::TByteWriter nested;
    // Each pair is the Next of the link before it, so reading goes 99,998 links deeper and has to
    // end in an error, not in an exhausted stack.
    for (int32_t id = 2; id < 100000; ++id) {
        nested.WriteI32(id);
        nested.WriteI32(1);
    }
    const std::string runaway =
        named + "\x0B\0\0\0TScoreTable"s + std::string(AsText(nested.Bytes()));
    // Texts with zeros inside need the s suffix, or they would end at the first zero. The last
    // case passes because TBase shares the creator of TLink and its reference is null.
    const std::pair<std::string, std::string> cases[] = {
        {"\1\0"s, "Stream read error"},
        {"\xFF\xFF\xFF\xFF"s, "Stream read error"},
        {"\1\0\0\0\0\0\0\0"s, "Stream read error"},
        {named + "\xFF\xFF\xFF\x7Fx", "Stream read error"},
        {named + "\x09\0\0\0TAbstract"s, "Stream read error"},
        {runaway, "Stream read error"},
        {"\1\0\0\0\5\0\0\0"s, "List index out of bounds (5)"},
        {named + "\4\0\0\0TWho"s, "TWho"},
        {named + "\5\0\0\0TBase\0\0\0\0"s, "nothing raised"},
    };
    for (const auto& [bytes, error] : cases) {
        EXPECT_EQ(ErrorOfReading(bytes), error);
    }
    // An object that claims a number of its own, when the table holds only none.
    EXPECT_THAT(ErrorOfReading("\7\0\0\0\xFF\xFF\xFF\xFF\x0B\0\0\0TScoreTable\0\0\0\0"s),
                testing::StartsWith("(i = id) at Persistent::TPipe.FixPointer"));
}

TEST(ScramblerTest, GivesThePublishedRc4Vectors) {
    const std::array<std::string_view, 3> vectors[] = {
        {"Key", "Plaintext", "\xBB\xF3\x16\xE8\xD9\x40\xAF\x0A\xD3"},
        {"Wiki", "pedia", "\x10\x21\xBF\x04\x20"},
        {"Secret", "Attack at dawn", "\x45\xA0\x1F\x64\x5F\xC3\x5B\x38\x35\x52\x54\x4B\x9B\xF5"},
    };
    for (const auto& [key, plain, cipher] : vectors) {
        TBytes bytes(plain.begin(), plain.end());
        TRC4 rc4(key);
        // The second call must go on in the keystream where the first stopped, or the bytes from
        // the third on come out wrong.
        rc4.CryptBuffer(std::span(bytes).first(2));
        rc4.CryptBuffer(std::span(bytes).subspan(2));
        EXPECT_EQ(AsText(bytes), cipher);
    }
}

TEST(ScramblerTest, ATextNeverHoldsAZeroAndTooMuchIsRefusedUntouched) {
    // A plain XOR would give two zero bytes here, so other values are expected in their place.
    EXPECT_EQ(TRC4("Key").CryptString("\xEB\x9F"), "\x07\x3F");  // the keystream itself
    EXPECT_THROW(TGuardKeeper::DecodeString(std::string(4098, 'x')), EScramblerError);
    TBytes large(65536);
    EXPECT_THROW(TGuardKeeper().Encode(large, "key"), EScramblerError);
    EXPECT_EQ(large, TBytes(65536));
}

TEST(ScramblerTest, KeySumLeavesTheTrailerAndTheChecksumSeesEvenBytes) {
    TBytes bytes{1, 2, 3, 4, 5, 6};
    const TGuardKeeper keySum(TScrambleMethod::KeySum);
    keySum.Encode(bytes, "\x30\x10");
    keySum.Decode(bytes, "\x30\x10");
    // The key bytes add up to 0x40. Decoding takes that off again except in the last four bytes,
    // so 3 stays 0x43.
    EXPECT_THAT(bytes, testing::ElementsAre(1, 2, 0x43, 0x44, 0x45, 0x46));

    constexpr int kCrcOfOneToNine = 0xBB3D;
    // Only even positions count, which skips the dots; the unpaired question mark at the end is
    // left out too.
    EXPECT_EQ(TGuardKeeper().Checksum(AsBytes("1.2.3.4.5.6.7.8.9.?")), kCrcOfOneToNine);
    // Verify also leaves out the last four bytes, here the underscores. The letters sit at odd
    // positions and do not matter, whereas the changed first digit below does.
    EXPECT_TRUE(TGuardKeeper().Verify(AsBytes("1a2b3c4d5e6f7g8h9i____"), kCrcOfOneToNine));
    EXPECT_FALSE(TGuardKeeper().Verify(AsBytes("0a2b3c4d5e6f7g8h9i____"), kCrcOfOneToNine));
}

}  // namespace
}  // namespace media
