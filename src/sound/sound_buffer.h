#pragma once

#include <memory>

#include "sound/api/tonara.h"
#include "sound/mixer.h"

namespace sound {

struct TPcmFormat {
    uint32_t SamplesPerSec;
    uint16_t BitsPerSample;
    uint16_t BlockAlign;
    int Channels;
};

// The samples of a sound, at the mixer's rate. It keeps its mixer alive, so it stays safe to use
// after the engine has stopped.
class TSoundBuffer final : public DSoundBuffer {
public:
    // Silent at first. Null for an impossible format or size.
    static std::unique_ptr<TSoundBuffer> Create(std::shared_ptr<TMixer> mixer,
                                                const TPcmFormat& format, uint32_t bytes);

    TSoundBuffer(std::shared_ptr<TMixer> mixer, std::shared_ptr<TSamples> samples,
                 const TPcmFormat& format);
    TSoundBuffer(const TSoundBuffer&) = delete;
    TSoundBuffer& operator=(const TSoundBuffer&) = delete;
    ~TSoundBuffer() { Stop(); }

    uint32_t AddRef() override { return ++References_; }
    uint32_t Release() override;
    int32_t IsPlaying() override { return Mixer_->IsPlaying(Voice_); }

    std::unique_ptr<TSoundBuffer> Duplicate(std::shared_ptr<TMixer> mixer) const;

    // Samples at another rate than the mixer's are converted to it here, once. False, with the
    // samples unchanged, when they are fewer than `bytes` or `fill` fails.
    bool Fill(uint32_t bytes, TFillSoundProc& fill, void* user);

    int32_t Lend(const void* samples, uint32_t bytes, TReleaseLent* release, void* user) override;

    void Play(const TPlayOrder& order) { Mixer_->Play(Voice_, order); }
    void Stop() { Mixer_->Stop(Voice_); }

private:
    bool IsMixerFormat() const;

    // Into values of the mixer's kind, at the sound's own rate.
    bool Read(uint32_t bytes, TFillSoundProc& fill, void* user, std::vector<int16_t>& values) const;

    std::shared_ptr<TMixer> Mixer_;
    std::shared_ptr<TSamples> Samples_;
    TPcmFormat Format_;
    size_t Bytes_ = 0;  // as asked for, a broken last frame included
    TVoice Voice_;
    uint32_t References_ = 1;
};

}  // namespace sound
