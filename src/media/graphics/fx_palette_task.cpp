/*
 * Moves one palette effect on by a step. A conversion adds fixed-point differences to running
 * colours and writes the results to the palette's current entries, while a cycle turns those
 * entries round; AnimateHandle then passes the range on. Through the palette's task list a cycle
 * finds a conversion over the same entries and turns that one's records instead. DoStep changes
 * colours and CountStep only counts, so a full step takes both.
 */
#include "media/graphics/fx_palette_task.h"

#include <algorithm>
#include <span>

#include "media/graphics/fx_palette.h"
#include "platform/errors.h"

namespace media {
namespace {

constexpr std::string_view kUnit = "PaletteFX";
constexpr int kFineUnit = 1024;

// With a positive step the first elements move to the end, with a negative one the last to the
// front.
template <typename TElement>
void CycleElements(int step, std::span<TElement> elements) {
    platform::Assert(step != 0, "Step invalid in PaletteFx.CycleElements!!", kUnit);
    if (const auto count = std::ssize(elements); count > 0) {
        // The remainder keeps the step's sign, hence the added count: with 5 elements and step -2,
        // (-2 + 5) % 5 is 3, so the last two come to the front.
        std::rotate(elements.begin(), elements.begin() + (step % count + count) % count,
                    elements.end());
    }
}

}  // namespace

TFxPaletteTask::TFxPaletteTask(TFxPalette& palette, int start, int count, int steps, int step)
    : Palette_(palette), Start_(start), Count_(count), Steps_(steps), Step_(step) {}

void TFxPaletteTask::Convert(const platform::TPaletteEntries& target) {
    platform::Assert(Steps_ > 0, "fSteps <= 0 in PaletteFx.TFxPaletteTask.Convert!!", kUnit);
    Kind_ = TPaletteTaskKind::Conversion;
    // Rounds towards zero, so within Steps_ steps a channel never passes its target and stays
    // within a byte. From 0 to 255 in 10 steps gives 26112, or 25.5 levels a step.
    const auto perStep = [&](int from, int to) { return (to - from) * kFineUnit / Steps_; };
    for (int index = Start_; index < Start_ + Count_; ++index) {
        const platform::TPaletteEntry from = Palette_.LogPalette_.Entries[index];
        const platform::TPaletteEntry to = target[index];
        Current_[index] = {from.Red * kFineUnit, from.Green * kFineUnit, from.Blue * kFineUnit};
        Delta_[index] = {perStep(from.Red, to.Red), perStep(from.Green, to.Green),
                         perStep(from.Blue, to.Blue)};
    }
}

void TFxPaletteTask::DoStep() {
    if (Kind_ == TPaletteTaskKind::Conversion) {
        StepConversion();
    } else {
        StepCycle();
    }
}

bool TFxPaletteTask::CountStep() {
    // An endless effect leaves the counter alone; with three steps, the third call is the first to
    // return true.
    return Steps_ != kEndlessSteps && ++Counter_ >= Steps_;
}

void TFxPaletteTask::StepConversion() {
    for (int index = Start_; index < Start_ + Count_; ++index) {
        const auto advance = [&](size_t channel) {
            Current_[index][channel] += Delta_[index][channel];
            return static_cast<uint8_t>(Current_[index][channel] / kFineUnit);
        };
        platform::TPaletteEntry& entry = Palette_.LogPalette_.Entries[index];
        entry = {advance(0), advance(1), advance(2), entry.Flags};
    }
    Palette_.AnimateHandle(Start_, Count_);
}

// A conversion writes its entries anew with every step, so a cycle inside one turns the
// conversion's own records instead.
void TFxPaletteTask::StepCycle() {
    const auto converts = [&](const auto& task) {
        return task->Kind_ == TPaletteTaskKind::Conversion && task->Overlaps(*this);
    };
    const auto& tasks = Palette_.Tasks_;
    // A conversion over entries 10 to 19 rules out a cycle over 15 to 24, which would need records
    // from outside the conversion's range.
    platform::Assert(
        std::ranges::none_of(
            tasks, [&](const auto& task) { return converts(task) && !task->Contains(*this); }),
        "Entries are being cycled and converted in an unsupported way in "
        "PaletteFx.TFxPalette.DoStep!!",
        kUnit);
    for (const auto& task : tasks) {
        if (converts(task)) {
            // Differences and running colours turn together, so that each colour still heads for
            // its own target from its new place. The palette shows the turn when the conversion
            // next steps.
            CycleElements(Step_, std::span(task->Delta_).subspan(Start_, Count_));
            CycleElements(Step_, std::span(task->Current_).subspan(Start_, Count_));
        }
    }
    if (std::ranges::none_of(tasks, converts)) {
        CycleElements(Step_, std::span(Palette_.LogPalette_.Entries).subspan(Start_, Count_));
        Palette_.AnimateHandle(Start_, Count_);
    }
}

bool TFxPaletteTask::Contains(const TFxPaletteTask& other) const {
    return Start_ <= other.Start_ && other.Start_ + other.Count_ <= Start_ + Count_;
}

bool TFxPaletteTask::Overlaps(const TFxPaletteTask& other) const {
    return Start_ < other.Start_ + other.Count_ && other.Start_ < Start_ + Count_;
}

}  // namespace media
