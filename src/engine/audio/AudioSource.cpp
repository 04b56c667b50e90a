/*
 * Keeps at most one voice of the device's audio output per source, with 0 standing for none.
 * Changes of volume, pitch or the mixer reach a live voice through Apply, which sends all of its
 * settings anew.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"

namespace tarnwick::engine {

namespace {

IAudioOutput& Output() {
    return Engine::Current().GetDevice().Audio();
}

} // namespace

void AudioSource::Play() {
    // Without this, the old voice's number would be overwritten below and that voice could no
    // longer be stopped.
    Stop();
    if (Clip != nullptr && IsRunning()) {
        voice = Output().Play(Clip->path, VoiceSettings());
    }
}

void AudioSource::Stop() {
    if (voice != 0) {
        Output().Stop(std::exchange(voice, 0));
    }
}

bool AudioSource::IsPlaying() const {
    return voice != 0 && Output().IsPlaying(voice);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    Apply();
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    Apply();
}

void AudioSource::OnCreate() {
    GetEngine().System<AudioMixer>().Changed.Subscribe(this, &AudioSource::Apply);
}

IAudioOutput::Settings AudioSource::VoiceSettings() const {
    return {volume * GetEngine().System<AudioMixer>().Gain(Group), pitch, Loop};
}

void AudioSource::Apply() {
    if (voice != 0) {
        Output().Change(voice, VoiceSettings());
    }
}

} // namespace tarnwick::engine
