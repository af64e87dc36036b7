/*
 * Keeps a palette in three places that have to agree: the current entries in LogPalette_, the
 * colours to return to in BaseColors_, and the handle, which StoreInHandle rebuilds from the
 * current entries. The Change methods alter the current colours, and the Assign methods for
 * entries also keep them as the base. Fades, conversions and cycling are queued as tasks, which
 * Animate moves on by one step per call. The mix table depends on the colours and is either made
 * here and owned, or shared; just an owned one is saved.
 */
#include "media/graphics/fx_palette.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "platform/errors.h"
#include "platform/files.h"

namespace media {
namespace {

using platform::kPaletteSize;
using platform::TPaletteEntry;
using platform::TRgbQuad;

// `line` is filled in where Check is called, because default arguments are evaluated there.
void Check(bool condition, std::string_view fault, std::string_view operation,
           unsigned line = __builtin_LINE()) {
    if (!condition) {
        throw platform::EAssertionFailed(
            std::string(fault) + " in PaletteFx.TFxPalette." + std::string(operation) + "!!",
            "PaletteFX", line);
    }
}

// `limit` is the entry at which the caller's colours end.
void CheckRange(std::string_view operation, int start, int64_t count,
                int64_t limit = kPaletteSize) {
    // The sum is made in 64 bits and cannot wrap. Start 250 with count 10 gives 260 and fails,
    // while an empty range at 256 passes.
    Check(start >= 0 && count >= 0 && start + count <= std::min<int64_t>(limit, kPaletteSize),
          "Count too big", operation);
}

platform::TColor Mix(TPaletteEntry a, TPaletteEntry b) {
    return platform::MakeColor((a.Red + b.Red) / 2, (a.Green + b.Green) / 2, (a.Blue + b.Blue) / 2);
}

void FillMixTable(const platform::TPaletteEntries& colors, const platform::TPalette& palette,
                  TMixTable& table) {
    const auto mix = [&](int i, int j) {
        // Equal indices skip the search, so a colour mixed with itself keeps its index even if the
        // palette holds that colour twice.
        return i == j ? i : palette.NearestIndex(Mix(colors[i], colors[j]));
    };
    // Index 0 stands for no colour, and mixes like black.
    const int black = palette.NearestIndex(platform::clBlack);
    for (int i = 0; i < kPaletteSize; ++i) {
        // Mixing is symmetric, so the pairs from the diagonal on suffice: i = 2 and j = 5 fill
        // places 517 and 1282.
        for (int j = i; j < kPaletteSize; ++j) {
            table[i * kPaletteSize + j] = table[j * kPaletteSize + i] =
                static_cast<uint8_t>(mix(i == 0 ? black : i, j == 0 ? black : j));
        }
    }
}

}  // namespace

TFxPalette::TFxPalette(const platform::TPalette& handle, const platform::TDisplay& display) {
    AssignHandle(handle, display);
}

TFxPalette::TFxPalette(std::span<const TPaletteEntry> entries) {
    CheckRange("CreateFromLogPalette", 0, std::ssize(entries));
    // Set first, because ChangeLogEntries leaves the count alone and StoreInHandle passes on just
    // that many entries.
    LogPalette_.Count = static_cast<uint16_t>(entries.size());
    AssignLogEntries(0, LogPalette_.Count, entries);
}

TFxPalette::TFxPalette(std::span<const TRgbQuad> quads) {
    CheckRange("CreateFromRgbPalette", 0, std::ssize(quads));
    LogPalette_.Count = static_cast<uint16_t>(quads.size());
    MarkEntriesNoCollapse(0, LogPalette_.Count, LogPalette_.Entries);
    AssignRgbEntries(0, LogPalette_.Count, quads);
}

void TFxPalette::Assign(const TFxPalette& source) {
    if (&source == this) {
        return;
    }
    ReleaseTasks(true);
    LogPalette_ = source.LogPalette_;
    BaseColors_ = source.BaseColors_;
    // SetMixTable requires a handle, and ReleaseTasks has just dropped the old one. The table is
    // then shared with the source, not owned.
    StoreInHandle();
    SetMixTable(source.MixTable_);
}

void TFxPalette::ChangeLogEntries(int start, int count, std::span<const TPaletteEntry> entries) {
    // `entries` begins with the colour for `start`, so 10 entries given for start 20 reach to 30.
    CheckRange("ChangeLogEntries", start, count, start + std::ssize(entries));
    // Entries changed in place can be passed back; then there is nothing to copy and the handle is
    // just rebuilt.
    if (entries.data() != LogPalette_.Entries.data()) {
        std::copy_n(entries.begin(), count, LogPalette_.Entries.begin() + start);
    }
    StoreInHandle();
}

void TFxPalette::ChangeRgbEntries(int start, int count, std::span<const TRgbQuad> quads) {
    // Here `quads` itself has to reach to start + count: for start 20 and count 10 it needs 30
    // colours.
    CheckRange("ChangeRgbEntries", start, count, std::ssize(quads));
    RgbQuadsToPaletteEntries(start, count, quads, LogPalette_.Entries);
    // The count grows to take in the new range but does not shrink.
    LogPalette_.Count = std::max(LogPalette_.Count, static_cast<uint16_t>(start + count));
    StoreInHandle();
}

void TFxPalette::AssignLogEntries(int start, int count, std::span<const TPaletteEntry> entries) {
    CheckRange("AssignLogEntries", start, count, start + std::ssize(entries));
    ChangeLogEntries(start, count, entries);
    KeepAsBase(start, count);
}

void TFxPalette::AssignRgbEntries(int start, int count, std::span<const TRgbQuad> quads) {
    CheckRange("AssignRgbEntries", start, count, std::ssize(quads));
    ChangeRgbEntries(start, count, quads);
    KeepAsBase(start, count);
}

void TFxPalette::Restore() {
    ChangeLogEntries(0, kPaletteSize, BaseColors_);
}

void TFxPalette::Blackout() {
    // BaseColors_ stays as it is, so Restore or FadeIn can bring the colours back.
    ChangeLogEntries(0, kPaletteSize, BlackLogPalette().Entries);
}

int TFxPalette::NearestIndex(platform::TColor color) const {
    RequireHandle("NearestIndex");
    return Handle_->NearestIndex(color);
}

void TFxPalette::AssignHandle(platform::TPalette handle, const platform::TDisplay& display) {
    // Tasks and mix table go with the old handle. Update below takes both the current and the base
    // colours from the new one.
    ReleaseTasks(true);
    Handle_ = handle;
    LogPalette_.Count = static_cast<uint16_t>(handle.Entries().size());
    MarkEntriesNoCollapse(FirstFreePaletteEntry(display), FreePaletteEntryCount(display),
                          BaseColors_);
    Update();
}

void TFxPalette::Update() {
    RequireHandle("Update");
    ReadPaletteEntries(*Handle_, 0, kPaletteSize, true, BaseColors_);
    LogPalette_.Entries = BaseColors_;
}

void TFxPalette::ReserveEntriesForAnimation(int start, int count, bool reserve) {
    RequireHandle("ReserveEntriesForAnimation");
    CheckRange("ReserveEntriesForAnimation", start, count);
    (reserve ? MarkEntriesReserved : MarkEntriesNoCollapse)(start, count, BaseColors_);
    // The handle's present colours become the base here, so a later Restore returns to these and
    // not to earlier ones.
    Update();
    StoreInHandle();
}

void TFxPalette::ForceIdentity(const platform::TDisplay& display) {
    RequireHandle("ForceIdentity");
    // When the whole palette is free, there are no static colours to match and nothing changes.
    if (FreePaletteEntryCount(display) < kPaletteSize) {
        platform::TColorTable colors;
        PaletteEntriesToRgbQuads(0, kPaletteSize, LogPalette_.Entries, colors);
        CopyStaticColors(display, colors);
        AssignRgbEntries(0, kPaletteSize, colors);
    }
}

void TFxPalette::SetMixTable(std::shared_ptr<const TMixTable> table) {
    RequireHandle("SetMixTable");
    MixTable_ = std::move(table);
    OwnsMixTable_ = false;
}

void TFxPalette::CreateMixTable() {
    RequireHandle("CreateMixTable");
    // The old table goes first, so running out of memory leaves none rather than one made for
    // other colours.
    SetMixTable(nullptr);
    try {
        auto table = std::make_shared<TMixTable>();
        FillMixTable(LogPalette_.Entries, *Handle_, *table);
        MixTable_ = std::move(table);
        OwnsMixTable_ = true;
    } catch (const std::bad_alloc&) {
        // The palette works without a table, only not for see-through drawing.
    }
}

void TFxPalette::Convert(const platform::TPaletteEntries& target, int start, int count, int steps) {
    StartConversion("Convert", target, start, count, steps);
}

void TFxPalette::Cycle(bool backwards, int start, int count, int step, int steps) {
    CheckRange("Cycle", start, count);
    Check(steps > 0 || steps == kEndlessSteps, "Invalid step count", "Cycle");
    Check(step > 0, "Invalid cycling step", "Cycle");
    // The sign of the step carries the direction.
    Tasks_.push_back(
        NewTask(TPaletteTaskKind::Cycle, start, count, steps, backwards ? -step : step, nullptr));
}

void TFxPalette::FadeIn(int start, int count, int steps) {
    StartConversion("FadeIn", BaseColors_, start, count, steps);
}

void TFxPalette::FadeOut(int start, int count, int steps) {
    StartConversion("FadeOut", BlackLogPalette().Entries, start, count, steps);
}

void TFxPalette::Animate() {
    // Runs backwards, because erasing a finished task shifts the ones after it, which have been
    // handled by then.
    for (auto index = std::ssize(Tasks_) - 1; index >= 0; --index) {
        Tasks_[index]->DoStep();
        if (Tasks_[index]->CountStep()) {
            Tasks_.erase(Tasks_.begin() + index);
        }
    }
}

// Drops the mix table as well, owned or shared. After the handle is freed, a new one must be set
// before an operation that calls RequireHandle.
void TFxPalette::ReleaseTasks(bool freeHandle) {
    Tasks_.clear();
    MixTable_.reset();
    OwnsMixTable_ = false;
    if (freeHandle) {
        Handle_.reset();
    }
}

// Builds a task without queueing it. Null comes back for a conversion without a target and for
// kinds other than cycling and conversion.
std::unique_ptr<TFxPaletteTask> TFxPalette::NewTask(TPaletteTaskKind kind, int start, int count,
                                                    int steps, int step,
                                                    const platform::TPaletteEntries* target) {
    CheckRange("NewTask", start, count);
    const bool converts = kind == TPaletteTaskKind::Conversion && target != nullptr;
    if (!converts && kind != TPaletteTaskKind::Cycle) {
        return nullptr;
    }
    auto task = std::make_unique<TFxPaletteTask>(*this, start, count, steps, step);
    if (converts) {
        task->Convert(*target);
    }
    return task;
}

void TFxPalette::SaveToStream(platform::TByteWriter& stream) const {
    stream.WriteU16(LogPalette_.Version);
    stream.WriteU16(LogPalette_.Count);
    for (const TPaletteEntry& entry : LogPalette_.Entries) {
        stream.WriteBytes(std::array{entry.Red, entry.Green, entry.Blue, entry.Flags});
    }
    // Tells the reader whether a table follows. A shared table gives 0, so the palette loaded from
    // this stream has none.
    stream.WriteU8(OwnsMixTable_ ? 1 : 0);
    if (OwnsMixTable_) {
        stream.WriteBytes(*MixTable_);
    }
}

void TFxPalette::LoadFromStream(platform::TByteReader& stream) {
    // Tasks and mix table are gone even if reading fails below, whereas the handle and the colours
    // remain.
    ReleaseTasks(false);
    TLogPalette loaded;
    loaded.Version = stream.ReadU16();
    // StoreInHandle takes this many from a fixed array, so a larger count is cut.
    loaded.Count = std::min<uint16_t>(stream.ReadU16(), kPaletteSize);
    for (TPaletteEntry& entry : loaded.Entries) {
        entry = {stream.ReadU8(), stream.ReadU8(), stream.ReadU8(), stream.ReadU8()};
    }
    // Nothing is taken from a damaged stream, so a table made in its place fits the old colours.
    std::shared_ptr<TMixTable> table;
    if (stream.ReadU8() != 0) {
        table = std::make_shared<TMixTable>();
        std::ranges::copy(stream.ReadBytes(table->size()), table->begin());
    }
    LogPalette_ = loaded;
    BaseColors_ = loaded.Entries;
    StoreInHandle();
    OwnsMixTable_ = table != nullptr;
    MixTable_ = std::move(table);
}

void TFxPalette::SaveToFile(const std::filesystem::path& path) const {
    platform::TByteWriter stream;
    SaveToStream(stream);
    platform::SaveFile(path, stream.Bytes());
}

void TFxPalette::LoadFromFile(const std::filesystem::path& path) {
    const platform::TBytes bytes = platform::LoadFile(path);
    platform::TByteReader stream(bytes);
    LoadFromStream(stream);
}

void TFxPalette::RequireHandle(std::string_view operation) const {
    Check(Handle_.has_value(), "NULL palette handle", operation);
}

void TFxPalette::StoreInHandle() {
    // The handle is replaced, not edited. Colours beyond Count stay in LogPalette_ without
    // reaching it.
    Handle_.emplace(std::span(LogPalette_.Entries).first(LogPalette_.Count));
}

void TFxPalette::KeepAsBase(int start, int count) {
    std::copy_n(LogPalette_.Entries.begin() + start, count, BaseColors_.begin() + start);
}

void TFxPalette::AnimateHandle(int start, int count) {
    // Changes a range of the existing handle instead of building a new one; without a handle
    // nothing happens.
    if (Handle_) {
        Handle_->Animate(start, std::span(LogPalette_.Entries).subspan(start, count));
    }
}

void TFxPalette::StartConversion(std::string_view operation,
                                 const platform::TPaletteEntries& target, int start, int count,
                                 int steps) {
    CheckRange(operation, start, count);
    Check(steps > 0, "Invalid step count", operation);
    // The target's address is not null, so NewTask answers a task here; Animate calls queued tasks
    // without testing for null.
    Tasks_.push_back(NewTask(TPaletteTaskKind::Conversion, start, count, steps, 0, &target));
}

}  // namespace media
