/*
 * Opens a FLIC animation, keeps one frame's chunk in memory at a time and steps through the frames
 * in a loop. Loading reads the header, skips an optional prefix chunk and buffers frame 1; each
 * step after that processes the buffered frame and reads the next. Frames build on the ones
 * before, so moving back means starting again at frame 1, or at frame 2 straight after the ring
 * frame, which follows the last frame and leads back to the first picture. Offsets inside the
 * stream count from frame 1, while those in the header count from the start of the file.
 */
#include "media/animation/fli_decoder.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>

namespace media {
namespace {

TFlicHeader ReadHeader(std::istream& stream) {
    platform::TBytes bytes(kFlicHeaderSize);
    ReadExactly(stream, bytes);
    platform::TByteReader reader(bytes);
    TFlicHeader header;
    header.Size = reader.ReadU32();
    header.Magic = static_cast<TFlicMagic>(reader.ReadU16());
    header.Frames = reader.ReadU16();
    header.Width = reader.ReadU16();
    header.Height = reader.ReadU16();
    reader.Skip(2);  // depth
    header.Flags = reader.ReadU16();
    header.Speed = reader.ReadU32();
    if ((header.Magic != TFlicMagic::Fli && header.Magic != TFlicMagic::Flc) ||
        !DibIsPossible(header.Width, header.Height, 8)) {
        throw EFlicError("Tried to load a corrupt or invalid .FLC file!!");
    }
    return header;
}

// Answers the size of the prefix chunk: 0 when there is none.
int64_t SkipPrefix(std::istream& stream) {
    // Measured before the header is read, as the chunk's size counts from there too.
    const int64_t available = BytesLeft(stream);
    platform::TBytes bytes(kFlicFrameHeaderSize);
    ReadExactly(stream, bytes);
    platform::TByteReader reader(bytes);
    const int64_t size = reader.ReadU32();
    const int64_t skipped = TFlicChunkType{reader.ReadU16()} == TFlicChunkType::Prefix ? size : 0;
    if (skipped > available) {
        throw platform::EReadError();
    }
    // Moves relative to the chunk's start: without a prefix it steps back over the header just
    // read, and with one of 100 bytes it lands 100 bytes after that start.
    stream.seekg(skipped - kFlicFrameHeaderSize, std::ios::cur);
    return skipped;
}

}  // namespace

std::unique_ptr<std::istream> OpenFileStream(const std::filesystem::path& path) {
    std::error_code error;
    // Checked first because on Linux a directory can be opened as a stream and fails only when
    // read. The error code keeps a bad path from raising another exception than the one below.
    if (is_regular_file(path, error)) {
        if (auto file = std::make_unique<std::ifstream>(path, std::ios::binary); file->is_open()) {
            return file;
        }
    }
    throw platform::EFileError("Cannot open file " + path.string());
}

std::unique_ptr<std::istream> OpenMemoryStream(platform::TByteView bytes) {
    // The stream owns a copy, so the caller's bytes may go away.
    return std::make_unique<std::istringstream>(std::string(platform::AsText(bytes)));
}

void TFliDecoder::LoadFromStream(std::unique_ptr<std::istream> stream) {
    // The old target was checked against the old frame size, so it cannot stay.
    ReleaseTarget();
    const int64_t fileSize = BytesLeft(*stream);
    Header_ = ReadHeader(*stream);
    // The header may claim more than the file holds.
    Header_.Size = static_cast<uint32_t>(std::min<int64_t>(Header_.Size, fileSize));
    Header_.Frame1Offset = kFlicHeaderSize + SkipPrefix(*stream);

    // The buffered chunk may lie in the old stream's memory, so it is dropped before that stream
    // is replaced.
    FrameBuffer_ = {};
    Frames_ = std::make_unique<TFliStream>(std::move(stream), Header_.Size - Header_.Frame1Offset);
    ResetRange();
    ReadFrame(1);
    // With frame 1 read, the stream stands at frame 2. NextFrame returns here when it loops.
    Frame2Offset_ = Frames_->Position();
    Header_.Frame2Offset = Header_.Frame1Offset + Frame2Offset_;
}

void TFliDecoder::LoadFromFile(const std::filesystem::path& path) {
    LoadFromStream(OpenFileStream(path));
}

int TFliDecoder::GetFrameDelay() const {
    constexpr int64_t kFliUnit = 1427;  // in 1/100 ms
    // In milliseconds. An FLI file counts in units of 14.27 ms, so a speed of 5 gives 5 * 1427 /
    // 100 = 71; an FLC file gives milliseconds already. The product is taken in 64 bits and then
    // capped to fit an int.
    const int64_t delay =
        Header_.Magic == TFlicMagic::Fli ? Header_.Speed * kFliUnit / 100 : Header_.Speed;
    return static_cast<int>(std::min<int64_t>(delay, std::numeric_limits<int>::max()));
}

void TFliDecoder::SetTarget(int x, int y, TDibSection dib) {
    // Without a bitmap the decoder makes its own of exactly the frame's size, and the given origin
    // is ignored.
    if (!dib) {
        dib = std::make_shared<TDib>(DibCreate(Header_.Width, -Header_.Height, 8));
        x = y = 0;
    }
    const platform::TRect frame = MakeBounds({x, y}, FrameSize());
    // The whole frame must lie inside the bitmap, which TargetPixels relies on when it moves the
    // first row without a check.
    platform::Assert(
        dib->Header.BitCount == 8 && IntersectRect(frame, DibPixels(*dib).Bounds()) == frame,
        "Bad target in FliPlay.TFliDecoder.SetTarget!!", "FliPlay");
    TargetDib_ = std::move(dib);
    TargetOrigin_ = {x, y};
}

void TFliDecoder::ReleaseTarget() {
    TargetDib_.reset();
}

void TFliDecoder::SetRange(int first, int last) {
    FirstFrame = FirstFrame == 1 ? LoopStart() : first;
    LastFrame = last;
}

void TFliDecoder::ResetRange() {
    FirstFrame = LoopStart();
    LastFrame = Header_.Frames;
}

void TFliDecoder::PlayFrame() {
    // Must come first, as NextFrame replaces the buffered chunk.
    ProcessFrame();
    NextFrame();
}

void TFliDecoder::NextFrame() {
    if (CurrentFrame_ <= LastFrame && !AtEndOfFile()) {
        ReadFrame(CurrentFrame_ + 1);
        return;
    }
    if (OnLoop) {
        OnLoop();
    }
    // Frame 2 holds only its difference from frame 1, so it can follow nothing but the ring frame.
    const bool afterRing = CurrentFrame_ > std::max<int>(Header_.Frames, 1);
    if (afterRing && FirstFrame >= 2) {
        RestartAt(2, Frame2Offset_);
    } else {
        RestartAt(1, 0);
    }
    // A file may have the ring flag and yet end without a ring frame. Frame 1 then stays current
    // and gets its own turn, instead of being passed on the way to frame 2.
    const bool lacksRing = !afterRing && LastFrame >= Header_.Frames;
    if (!lacksRing || FirstFrame > LoopStart()) {
        SeekFrame(FirstFrame);
    }
}

void TFliDecoder::SeekFrame(int frame) {
    if (frame < CurrentFrame_) {
        RestartAt(1, 0);
    }
    // Every frame on the way is processed, as the next holds only changes to it. Seeking 3 from 1
    // processes 1 and 2 and leaves 3 buffered but not yet processed. The end of the file stops the
    // search early.
    while (CurrentFrame_ < frame && !AtEndOfFile()) {
        ProcessFrame();
        ReadFrame(CurrentFrame_ + 1);
    }
}

platform::TPixelBuffer TFliDecoder::TargetPixels() const {
    if (!TargetDib_) {
        return {};
    }
    platform::TPixelBuffer pixels = DibPixels(*TargetDib_);
    // Moves the first row to the frame's origin inside the bitmap and narrows the size, so that
    // painting cannot touch the rest. The other fields stay those of the whole bitmap.
    pixels.TopRow = pixels.Row(TargetOrigin_.Y) + TargetOrigin_.X;
    pixels.Size = FrameSize();
    return pixels;
}

int TFliDecoder::LoopStart() const {
    // With a ring, frame 1 is shown once and the loop starts at 2, since the ring frame restores
    // the first picture.
    return (Header_.Flags & kFlicRingFlag) != 0 ? 2 : 1;
}

// A file that ends before its last frame is damaged, which the next read reports.
bool TFliDecoder::AtEndOfFile() const {
    return CurrentFrame_ > Header_.Frames ||
           (CurrentFrame_ == Header_.Frames && !Frames_->HasChunk());
}

void TFliDecoder::ReadFrame(int frame) {
    // Cleared first because ReadChunk may move the storage this view points into. If the read
    // raises, the buffer is empty and the frame number unchanged.
    FrameBuffer_ = {};
    FrameBuffer_ = Frames_->ReadChunk(FrameStorage_);
    CurrentFrame_ = frame;
}

void TFliDecoder::RestartAt(int frame, int64_t offset) {
    // The offset must be that of the named frame: 0 for frame 1, Frame2Offset_ for frame 2.
    Frames_->Seek(offset);
    ReadFrame(frame);
}

}  // namespace media
