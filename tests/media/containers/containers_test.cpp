#include <numeric>

#include <gmock/gmock.h>

#include "media/containers/collection.h"
#include "media/containers/integer_pool.h"
#include "media/containers/integer_queue.h"
#include "media/containers/message_wheel.h"
#include "media/containers/sorted_list.h"
#include "media/containers/string_map.h"
#include "media/helpers/num_utils.h"
#include "media/helpers/random_generator.h"
#include "tests/support/raised.h"

namespace media {
namespace {

using testing::ElementsAre;
using tests::Raised;

TEST(IntegerPoolTest, HandsOutTheSmallestKeyFirstAndEqualKeysInOrder) {
    TIntegerPool pool;
    pool.Add(10, 5);
    pool.Add(11, 0);
    pool.Add(12, 5);
    pool.Add(13, 0);
    pool.AddFirst(14);
    EXPECT_EQ(pool.GetKey(1), 5);
    for (const int expected : {11, 13, 10, 12, 14, -1}) {
        EXPECT_EQ(pool.PopLast(), expected);
    }
}

TEST(IntegerQueueTest, RefusesRepeatsAndCyclesAlsoAfterShrinking) {
    TCircularIntegerQueue queue;
    for (const int value : {4, 5, 4, 6}) {
        queue.Add(value);
    }
    for (const int expected : {4, 5, 6, 4, 5}) {
        EXPECT_EQ(queue.Next(), expected);
    }
    queue.Clear();
    queue.Add(9);
    EXPECT_EQ(queue.Next(), 9);
    EXPECT_EQ(queue.Pop(), 9);
    EXPECT_EQ(Raised<EIntegerListError>([&] { queue.Pop(); }), "List Empty");
}

TEST(SortedListTest, ANewcomerGoesBeforeItsEqualsOrIsRefused) {
    const auto byTens = [](int existing, int added) { return existing / 10 - added / 10; };
    TSortedList<int> accepting(TDuplicates::Accept, byTens);
    TSortedList<int> refusing(TDuplicates::Refuse, byTens);
    for (const int value : {21, 35, 10, 22}) {
        accepting.Add(value);
        EXPECT_EQ(refusing.Add(value), value != 22);
    }
    EXPECT_EQ(std::vector(accepting.begin(), accepting.end()), std::vector({10, 22, 21, 35}));
    EXPECT_EQ(refusing.Count(), 3);
}

TEST(MessageWheelTest, WrapsAroundAndRefusesWhatDoesNotFit) {
    platform::TBytes counting(180);
    std::iota(counting.begin(), counting.end(), 0);
    const platform::TByteView data = counting;
    platform::TBytes read(180);
    TMessageWheel wheel(100);
    wheel.Put(data.first(100));
    wheel.Get(std::span(read).first(60));
    wheel.Put(data.subspan(100));
    EXPECT_EQ(Raised<platform::EError>([&] { wheel.Put(data.first(9)); }),
              "Too much data in queue");
    EXPECT_EQ(Raised<platform::EError>([&] { wheel.Get(read); }), "No data to get");
    wheel.Get(std::span(read).subspan(60));
    EXPECT_EQ(read, counting);
    EXPECT_FALSE(wheel.HasData());
}

TEST(ObjectContainersTest, FindTheirObjectsAndRefuseWhatIsNotThere) {
    TCollection<int> numbers;
    const int& first = numbers.Insert(std::make_unique<int>(1));
    numbers.InsertAt(9, std::make_unique<int>(2));
    numbers.Delete(&first);
    EXPECT_EQ(numbers[0], 2);
    EXPECT_EQ(Raised<platform::EListError>([&] { numbers.DeleteAt(1); }),
              "List index out of bounds (1)");

    TMapStringToObject<int> names;
    names.Add("Wind", std::make_unique<int>(3));
    EXPECT_THROW(names.Add("WIND", std::make_unique<int>(4)), platform::EListError);
    EXPECT_EQ(*names.Find("wind"), 3);
}

TEST(HelpersTest, ComputeShiftsAndSpans) {
    EXPECT_EQ(RightShiftCount(0x7C00), 10);
    EXPECT_EQ(LeftShiftCount(0x7C00), 3);
    EXPECT_EQ(CellSpan({48, 50}, 24), (platform::TPoint{3, 4}));
    EXPECT_THAT(Raised<platform::EAssertionFailed>([] { mcd(0, 5); }),
                testing::StartsWith("Bad parameter in NumUtils.mcd (NumUtils, line "));
}

// Peers replay each other's boards from these very numbers.
TEST(RandomGeneratorTest, GivesTheAgreedSequence) {
    TRandomGenerator generator(0);
    EXPECT_THAT((std::array{generator.Random(100), generator.Random(100), generator.Random(100),
                            generator.Random(100)}),
                ElementsAre(0, 3, 86, 20));
}

}  // namespace
}  // namespace media
