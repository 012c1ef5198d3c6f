#pragma once
// The sound clips, synthesized from fixed recipes (no sound files): 16-bit
// mono PCM. A clip is the same in every run and on every machine, so its
// samples are made once per process and then only read.
//
// Synthesis never runs on the frame: the mixer asks for clips with
// ClipIfReady, which returns at once, and a worker thread makes them (in the
// browser, which has no threads, the mixer makes one clip a frame through
// PumpClipSynthesis). A clip's length is known from its recipe without
// synthesizing it, so sources know how long they play from the start.
//
// Clips: tick, button, coin, shot, missile, explosion, transform, engine
// (loops), victory, failure, voice_kill, voice_go, voice_mission, music (loops).
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ms {

struct ClipData {
    std::string_view name;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
    double lengthSeconds() const { return sampleRate ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

// Whether a clip of that name exists.
bool IsClip(std::string_view name);

// Every clip name, in a fixed order.
std::span<const std::string_view> ClipNames();

// Length of a clip in seconds, from its recipe; 0 for a name that is not a clip.
double ClipLengthSeconds(std::string_view clip);

// The clip if it is synthesized; otherwise null, and the clip goes first in
// the worker's line. Never waits. Null for a name that is not a clip.
const ClipData* ClipIfReady(std::string_view name);

// Asks for every clip, short ones first, in the background (the mixer does
// when it opens a device that plays sound).
void PrepareClips();

// The clip of that name, synthesized on the calling thread if no worker has
// started it (waiting for the worker if it has); null for a name that is not
// a clip. For tests and tools: it may take tens of milliseconds.
const ClipData* FindClip(std::string_view name);

// Where there are no threads (the browser), synthesizes the next clip asked
// for on the calling thread; elsewhere does nothing. Once a frame.
void PumpClipSynthesis();

// While held, the worker starts no new clip (a test's way to see a sound that
// is asked for before its clip is ready). FindClip still synthesizes.
void HoldClipSynthesis(bool hold);

}  // namespace ms
