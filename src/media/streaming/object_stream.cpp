#include "media/streaming/object_stream.h"

#include <algorithm>

#include "media/containers/list_index.h"

namespace media {
namespace {

constexpr std::string_view kUnit = "Persistent";
constexpr int kMaxOrdSize = 4;
constexpr int kMaxDepth = 64;
constexpr int32_t kNewClass = -1;

}  // namespace

void WriteString(platform::TByteWriter& stream, std::string_view text) {
    stream.WriteI32(static_cast<int32_t>(text.size()));
    stream.WriteBytes(platform::AsBytes(text));
}

std::string ReadString(platform::TByteReader& stream) {
    const int32_t length = std::max(stream.ReadI32(), 0);
    return std::string(platform::AsText(stream.ReadBytes(length)));
}

void TOutput::WriteOrdValue(int32_t value, int size) {
    platform::Assert(size <= kMaxOrdSize,
                     "(Size < sizeof(longint)) at Persistent::TOutput.WriteOrdValue", kUnit);
    for (int index = 0; index < size; ++index) {
        Stream_.WriteU8(static_cast<uint8_t>(value >> (8 * index)));
    }
}

void TOutput::WriteObject(const TStreamable* object) {
    const auto known = std::ranges::find(Objects_, object);
    Stream_.WriteI32(static_cast<int32_t>(known - Objects_.begin()));
    if (object != nullptr && known == Objects_.end()) {
        Enter(*object);
        WriteClass(object->ClassName());
        object->Write(*this);
    }
}

void TOutput::Enter(const TStreamable& object) {
    if (std::ranges::find(Objects_, &object) == Objects_.end()) {
        Objects_.push_back(&object);
    }
}

void TOutput::WriteClass(std::string_view name) {
    if (const auto known = std::ranges::find(Classes_, name); known != Classes_.end()) {
        Stream_.WriteI32(static_cast<int32_t>(known - Classes_.begin()) + 1);
        return;
    }
    Classes_.emplace_back(name);
    Stream_.WriteI32(kNewClass);
    WriteString(name);
}

int32_t TInput::ReadOrdValue(int size) {
    platform::Assert(size <= kMaxOrdSize,
                     "(Size < sizeof(Result)) at Persistent::TInput.ReadOrdValue", kUnit);
    uint32_t value = 0;
    int shift = 0;
    for (const uint8_t byte : Stream_.ReadBytes(size)) {
        value |= uint32_t{byte} << shift;
        shift += 8;
    }
    return static_cast<int32_t>(value);
}

TInput::TObjectReference TInput::ReadObject() {
    const int32_t id = Stream_.ReadI32();
    if (id < 0) {
        throw platform::EReadError();
    }
    if (static_cast<size_t>(id) < Objects_.size()) {
        return {.Object = Objects_[id]};
    }
    // Both sides number new objects in the order they meet them.
    platform::Assert(static_cast<size_t>(id) == Objects_.size(),
                     "(i = id) at Persistent::TPipe.FixPointer", kUnit);
    const TStreamClass* streamClass = ReadClass();
    if (streamClass == nullptr || !streamClass->CreateFrom || Depth_ == kMaxDepth) {
        throw platform::EReadError();
    }
    ++Depth_;
    TObjectReference reference{.Owned = streamClass->CreateFrom(*this)};
    --Depth_;
    reference.Object = reference.Owned.get();
    return reference;
}

const TStreamClass* TInput::ReadClass() {
    const int32_t index = Stream_.ReadI32();
    if (index >= 0) {
        return Classes_[CheckedIndex(index, Classes_.size())];
    }
    return Classes_.emplace_back(&Registry_.Resolve(ReadString()));
}

}  // namespace media
