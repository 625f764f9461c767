// A warm CSoundBank::Play against the SDL queue call alone.
#include "BenchSupport.h"

#include "platform/DataFiles.h"
#include "platform/SoundOutput.h"
#include "play/SoundBank.h"

#include <SDL.h>

#include <vector>

namespace {

// Times a warm play through CSoundBank against clearing and filling an SDL queue directly with the
// same sound, so the ratio shows what the bank costs on top.
constexpr int kShoot = 9;

void BM_WarmPlay(benchmark::State& state)
{
    CSoundBank bank(true);
    bank.Play(kShoot);  // opens the device and reads the file: from here on it is warm
    std::vector<std::uint8_t> samples;
    if (!CSoundOutput::DecodeWavFile(FindDataFile(CSoundBank::FileName(kShoot)), samples)) {
        state.SkipWithError("SShoot.wav not found: run from the folder of the game");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = CSoundOutput::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = CSoundOutput::kChannels;
    want.samples = CSoundOutput::kBufferFrames;
    // The callback in the spec stays null, which is what lets SDL_QueueAudio feed this device.
    const SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (dev == 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(dev, 0);
    // Each clock reading covers 64 calls, so a batch of 128 us, clock cost already taken off,
    // counts as 2 us a call.
    MeasureAgainstFloor(
        state, [&] { bank.Play(kShoot); },
        [&] {
            // Emptying the queue first keeps it at one copy of the sound, however many calls a
            // batch makes.
            SDL_ClearQueuedAudio(dev);
            SDL_QueueAudio(dev, samples.data(), static_cast<Uint32>(samples.size()));
        },
        64);
    SDL_CloseAudioDevice(dev);
    CSoundOutput::Instance().Stop();
}
BENCHMARK(BM_WarmPlay)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
