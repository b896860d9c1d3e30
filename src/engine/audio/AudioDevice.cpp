#include "engine/audio/AudioDevice.h"

#include <SDL_mixer.h>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

/// 23 ms: short enough for a hit to be heard as it is seen.
constexpr int BlockFrames = 1024;
/// SDL converts to whatever the hardware needs.
constexpr int NoFormatChanges = 0;

void FillBlock(void* mixer, Uint8* block, int bytes) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(block), static_cast<std::size_t>(bytes) / sizeof(float)});
}

} // namespace

AudioDevice::AudioDevice(Mixer& mixer, Log& log) {
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        log.Warning("Playing without sound: the audio device is in use");
    } else if (Mix_OpenAudioDevice(AudioFormat::SampleRate, AUDIO_F32SYS, AudioFormat::Channels, BlockFrames, nullptr,
                                   NoFormatChanges) != 0) {
        log.Warning("Playing without sound: {}", Mix_GetError());
    } else {
        _isOpen = true;
        Mix_HookMusic(FillBlock, &mixer);
    }
}

AudioDevice::~AudioDevice() {
    if (_isOpen) {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
    }
}

} // namespace engine
