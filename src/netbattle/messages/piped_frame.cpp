/*
 * Writes and reads the envelope of a piped message: kind, sequence, addressee, payload and a
 * closing pad byte. The payload's length is not stored, so a reader must be given exactly the
 * bytes of one frame.
 */
#include "netbattle/messages/piped_frame.h"

#include "platform/errors.h"

namespace netbattle {
namespace {

// One byte of kind, four of sequence and four of addressee. An 11-byte payload thus makes a frame
// of 21 bytes.
constexpr size_t kHeaderBytes = 9;
constexpr size_t kPadBytes = 1;

}  // namespace

size_t TPipedFrame::Size() const {
    return kHeaderBytes + Payload.size() + kPadBytes;
}

void WriteFrame(platform::TByteWriter& writer, const TPipedFrame& frame) {
    writer.WriteU8(static_cast<uint8_t>(frame.Kind));
    writer.WriteI32(frame.Sequence);
    writer.WriteU32(frame.Addressee);
    writer.WriteBytes(frame.Payload);
    writer.WriteZeros(kPadBytes);
}

TPipedFrame ReadFrame(platform::TByteView bytes) {
    platform::TByteReader reader(bytes);
    TPipedFrame frame{.Kind = static_cast<TPipedKind>(reader.ReadU8()),
                      .Sequence = reader.ReadI32(),
                      .Addressee = reader.ReadU32()};
    const platform::TByteView padded = reader.ReadRest();
    if (padded.size() < kPadBytes) {
        throw platform::EReadError();
    }
    // The payload may be empty, but the pad must be there; its value is ignored.
    frame.Payload.assign(padded.begin(), padded.end() - kPadBytes);
    return frame;
}

}  // namespace netbattle
