/*
 * Plays named clips through SDL_mixer and lets callers address a started sound by a voice id
 * instead of a mixer channel. Open has to get a device running first, since AddClip converts
 * samples to that device's format and Play needs the resulting chunks. Play links voice and
 * channel in two tables, voices and channelVoices, and the later controls go through ChannelOf,
 * which compares them. Calls on a voice whose channel was handed on therefore do nothing.
 */
#include "desktop/MixerAudioOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

namespace tankyard {
namespace {

constexpr int CHANNELS = 32;

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // Undoes the init so that a second attempt starts the subsystem afresh and reads
        // SDL_AUDIODRIVER again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<MixerAudioOutput> MixerAudioOutput::Open(engine::Log& log, Volumes volumes) {
    if (!OpenDevice()) {
        log.Warning(std::string("MixerAudioOutput :: no sound device (") + SDL_GetError() +
                    "); playing to SDL's dummy driver");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!OpenDevice()) {
            log.Error(std::string("MixerAudioOutput :: audio unavailable: ") + SDL_GetError());
            return nullptr;
        }
    }
    Mix_AllocateChannels(CHANNELS);
    return std::unique_ptr<MixerAudioOutput>(new MixerAudioOutput(log, volumes));
}

// Channel entries start at 0, which no voice uses because ids count up from 1.
MixerAudioOutput::MixerAudioOutput(engine::Log& log, Volumes volumes)
    : log(log), volumes(volumes), channelVoices(CHANNELS, 0) {}

MixerAudioOutput::~MixerAudioOutput() {
    Mix_HaltChannel(-1);
    // Chunks go before the mixer closes; the sample buffers they point into are released later,
    // with the map.
    for (auto& [name, clip] : clips) {
        Mix_FreeChunk(clip.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioOutput::AddClip(const std::string& name, ClipKind kind,
                               const std::vector<float>& samples, int sampleRate) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, AUDIO_F32SYS, 1, sampleRate, format,
                          static_cast<Uint8>(channels), frequency) < 0) {
        log.Error("MixerAudioOutput :: cannot convert clip " + name + ": " + SDL_GetError());
        return;
    }
    const auto bytes = samples.size() * sizeof(float);
    // SDL converts in place, so the buffer needs room for the largest stage: 1000 mono floats at
    // 22050 Hz take 4000 bytes and become about 8000 as 44100 Hz 16-bit stereo.
    Clip clip{kind,
              std::vector<std::uint8_t>(bytes *
                                        static_cast<std::size_t>(std::max(conversion.len_mult, 1))),
              nullptr};
    std::memcpy(clip.data.data(), samples.data(), bytes);
    conversion.buf = clip.data.data();
    conversion.len = static_cast<int>(bytes);
    if (conversion.needed != 0) {
        SDL_ConvertAudio(&conversion);
    }
    clip.data.resize(
            static_cast<std::size_t>(conversion.needed != 0 ? conversion.len_cvt : conversion.len));
    // The chunk only points into clip.data. It is made after the last resize, and moving the
    // vector into the map keeps the same buffer.
    clip.chunk = Mix_QuickLoad_RAW(clip.data.data(), static_cast<Uint32>(clip.data.size()));
    if (auto existing = clips.find(name); existing != clips.end()) {
        // Freeing the chunk also halts channels playing it, so this has to come before erase
        // releases its samples.
        Mix_FreeChunk(existing->second.chunk);
        clips.erase(existing);
    }
    clips.emplace(name, std::move(clip));
}

engine::VoiceId MixerAudioOutput::Play(const std::string& clipName, bool loop, float volume) {
    const engine::VoiceId voice = ++lastVoice;
    const auto clip = clips.find(clipName);
    if (clip == clips.end() || clip->second.chunk == nullptr) {
        log.Warning("MixerAudioOutput :: no clip named " + clipName);
        return voice;
    }
    // Channel -1 picks a free one; with all 32 busy the call fails and the voice stays unlinked,
    // so later calls on it do nothing.
    const int channel = Mix_PlayChannel(-1, clip->second.chunk, loop ? -1 : 0);
    if (channel < 0) {
        return voice;
    }
    Mix_Volume(channel, MixerVolume(clip->second.kind, volume));
    auto& owner = channelVoices[static_cast<std::size_t>(channel)];
    voices.erase(owner);
    owner = voice;
    voices[voice] = {channel, clip->second.kind};
    return voice;
}

void MixerAudioOutput::Pause(engine::VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Pause(channel);
    }
}

void MixerAudioOutput::Resume(engine::VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Resume(channel);
    }
}

void MixerAudioOutput::Stop(engine::VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        channelVoices[static_cast<std::size_t>(channel)] = 0;
    }
    voices.erase(voice);
}

void MixerAudioOutput::SetVolume(engine::VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, MixerVolume(voices.at(voice).kind, volume));
    }
}

bool MixerAudioOutput::IsPlaying(engine::VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // Mix_Playing also counts paused channels, hence the second check.
    return channel >= 0 && Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

int MixerAudioOutput::ChannelOf(engine::VoiceId voice) const {
    const auto found = voices.find(voice);
    if (found == voices.end() ||
        channelVoices[static_cast<std::size_t>(found->second.channel)] != voice) {
        return -1;
    }
    return found->second.channel;
}

// Half volume in a category set to half gives 0.25 * 128 = 32; products above 1 are cut to full
// volume.
int MixerAudioOutput::MixerVolume(ClipKind kind, float volume) const {
    const float category = kind == ClipKind::Music ? volumes.music : volumes.effects;
    return static_cast<int>(
            std::lround(std::clamp(volume * category, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

}  // namespace tankyard
