#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/bytes.h"
#include "platform/errors.h"
#include "transport/api/transport_api.h"

// A record lists its fields once, for both directions:
//     static void Fields(auto& io, auto& self) { io(self.Id); io(self.Name, kLimit); }
// A text or a list travels as a 16-bit count and its items, a variant as its index in one byte and
// its value, bytes of a fixed count as they stand. A record without fields needs no list.
namespace transport {

class TRecordReader {
public:
    explicit TRecordReader(platform::TByteView bytes) : Reader_(bytes) {}

    bool AtEnd() const { return Reader_.AtEnd(); }

    void operator()(bool& value) { value = Reader_.ReadU8() != 0; }
    void operator()(char& value) { value = static_cast<char>(Reader_.ReadU8()); }
    void operator()(uint8_t& value) { value = Reader_.ReadU8(); }
    void operator()(uint16_t& value) { value = Reader_.ReadU16(); }
    void operator()(uint32_t& value) { value = Reader_.ReadU32(); }
    void operator()(uint64_t& value) { value = Reader_.ReadU64(); }
    void operator()(int32_t& value) { value = Reader_.ReadI32(); }
    void operator()(TGuid& guid);

    template <size_t N>
    void operator()(std::array<uint8_t, N>& bytes) {
        const platform::TByteView read = Reader_.ReadBytes(N);
        std::copy(read.begin(), read.end(), bytes.begin());
    }

    template <typename TList>
    void operator()(TList& list, size_t limit) {
        const size_t count = Reader_.ReadU16();
        if (count > limit) {
            throw platform::EReadError();
        }
        list.resize(count);
        for (auto& item : list) {
            (*this)(item);
        }
    }

    template <typename... TKinds>
    void operator()(std::variant<TKinds...>& value) {
        const size_t wanted = Reader_.ReadU8();
        size_t index = 0;
        const bool known = ((index++ == wanted && (value = TKinds{}, true)) || ...);
        if (!known) {
            throw platform::EReadError();
        }
        std::visit(*this, value);
    }

    template <typename TRecord>
    void operator()(TRecord& record) {
        if constexpr (!std::is_empty_v<TRecord>) {
            TRecord::Fields(*this, record);
        }
    }

private:
    platform::TByteReader Reader_;
};

class TRecordWriter {
public:
    platform::TBytes Take() { return Writer_.Take(); }

    void operator()(bool value) { Writer_.WriteU8(value ? 1 : 0); }
    void operator()(char value) { Writer_.WriteU8(static_cast<uint8_t>(value)); }
    void operator()(uint8_t value) { Writer_.WriteU8(value); }
    void operator()(uint16_t value) { Writer_.WriteU16(value); }
    void operator()(uint32_t value) { Writer_.WriteU32(value); }
    void operator()(uint64_t value) { Writer_.WriteU64(value); }
    void operator()(int32_t value) { Writer_.WriteI32(value); }
    void operator()(const TGuid& guid);

    template <size_t N>
    void operator()(const std::array<uint8_t, N>& bytes) {
        Writer_.WriteBytes(bytes);
    }

    template <typename TList>
    void operator()(const TList& list, size_t limit) {
        if (list.size() > limit) {
            throw platform::EWriteError();
        }
        Writer_.WriteU16(static_cast<uint16_t>(list.size()));
        for (const auto& item : list) {
            (*this)(item);
        }
    }

    template <typename... TKinds>
    void operator()(const std::variant<TKinds...>& value) {
        Writer_.WriteU8(static_cast<uint8_t>(value.index()));
        std::visit(*this, value);
    }

    template <typename TRecord>
    void operator()(const TRecord& record) {
        if constexpr (!std::is_empty_v<TRecord>) {
            TRecord::Fields(*this, record);
        }
    }

private:
    platform::TByteWriter Writer_;
};

// Raises EWriteError when a text or a list is over its limit.
template <typename TRecord>
platform::TBytes Encode(const TRecord& record) {
    TRecordWriter writer;
    writer(record);
    return writer.Take();
}

// Nothing unless the bytes are exactly one record within its limits.
template <typename TRecord>
std::optional<TRecord> Decode(platform::TByteView bytes) {
    try {
        TRecordReader reader(bytes);
        TRecord record;
        reader(record);
        return reader.AtEnd() ? std::optional(std::move(record)) : std::nullopt;
    } catch (const platform::EReadError&) {
        return std::nullopt;
    }
}

}  // namespace transport
