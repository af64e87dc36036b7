/*
 * Reads and writes a GUID through one shared field list, so both directions keep the same order,
 * down to Part4's single bytes.
 */
#include "transport/wire/records.h"

namespace transport {
namespace {

void GuidFields(auto& io, auto& guid) {
    io(guid.Part1);
    io(guid.Part2);
    io(guid.Part3);
    for (auto& byte : guid.Part4) {
        io(byte);
    }
}

}  // namespace

void TRecordReader::operator()(TGuid& guid) {
    GuidFields(*this, guid);
}

void TRecordWriter::operator()(const TGuid& guid) {
    GuidFields(*this, guid);
}

}  // namespace transport
