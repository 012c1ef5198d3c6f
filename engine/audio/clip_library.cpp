#include "engine/audio/clip_library.hpp"

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#ifndef MECHSHIFT_WEB
#include <thread>
#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif
#endif

#include "engine/audio/synth_clips.hpp"

namespace ms {
namespace {

struct Recipe {
    std::string_view name;
    synth::Buffer (*make)();
    float peak;      // loudness relative to the other clips
    double seconds;  // the length `make` gives (a test holds them to it)
    bool loops = false;
};

// Short clips first: that is the order the worker makes them in when nothing is asked first.
constexpr std::array<Recipe, 14> kRecipes{{
    {"tick", synth::Tick, 0.45f, 0.08},
    {"button", synth::ButtonClick, 0.5f, 0.12},
    {"coin", synth::Coin, 0.5f, 0.3},
    {"shot", synth::Shot, 0.8f, 0.25},
    {"missile", synth::Missile, 0.8f, 0.9},
    {"explosion", synth::Explosion, 0.95f, 1.2},
    {"transform", synth::TransformWhirr, 0.8f, 1.5},
    {"engine", synth::EngineLoop, 0.5f, 2.0, true},
    {"victory", synth::VictoryFanfare, 0.8f, 2.5},
    {"failure", synth::FailurePhrase, 0.8f, 2.5},
    {"voice_kill", synth::VoiceKill, 0.9f, 0.8},
    {"voice_go", synth::VoiceGo, 0.9f, 0.5},
    {"voice_mission", synth::VoiceMission, 0.9f, 1.0},
    {"music", synth::MusicLoop, 0.6f, 32.0, true},
}};

constexpr std::array<std::string_view, kRecipes.size()> kNames = [] {
    std::array<std::string_view, kRecipes.size()> names{};
    for (std::size_t i = 0; i < kRecipes.size(); ++i) names[i] = kRecipes[i].name;
    return names;
}();

constexpr std::size_t kNone = kRecipes.size();

std::size_t IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < kRecipes.size(); ++i)
        if (kRecipes[i].name == name) return i;
    return kNone;
}

ClipData Synthesize(const Recipe& recipe) {
    synth::Buffer samples = recipe.make();
    synth::Normalize(samples, recipe.peak);
    if (!recipe.loops) synth::FadeEdges(samples);  // no click at either end
    return ClipData{recipe.name, synth::kSampleRate, synth::ToPcm16(samples)};
}

// The clips of this process. A slot is written once, by whoever synthesizes
// it, and read without a lock once `ready` is set.
class ClipStore {
public:
    static ClipStore& Instance() {
        static ClipStore store;
        return store;
    }

    ~ClipStore() {
#ifndef MECHSHIFT_WEB
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        // The clip under way is finished first: a recipe cannot stop half-way.
        if (worker_.joinable()) worker_.join();
#endif
    }

    const ClipData* Ready(std::size_t i) const {
        return slots_[i].ready.load(std::memory_order_acquire) ? &slots_[i].clip : nullptr;
    }

    void Ask(std::size_t i, bool first) {
        if (Ready(i)) return;
        std::lock_guard lock(mutex_);
        State& state = slots_[i].state;
        if (state == State::Idle || (first && state == State::Asked)) state = first ? State::First : State::Asked;
        StartWorker();
        changed_.notify_all();
    }

    const ClipData* Wait(std::size_t i) {
        if (const ClipData* clip = Ready(i)) return clip;
        std::unique_lock lock(mutex_);
        State& state = slots_[i].state;
        if (state == State::Busy)
            changed_.wait(lock, [&] { return state == State::Done; });
        else if (state != State::Done)  // it may have become ready since the look above
            Make(i, lock);
        return &slots_[i].clip;
    }

    void Hold(bool hold) {
        {
            std::lock_guard lock(mutex_);
            held_ = hold;
        }
        changed_.notify_all();
    }

    void Pump() {
#ifdef MECHSHIFT_WEB
        std::unique_lock lock(mutex_);
        if (held_) return;
        if (std::size_t i = NextJob(); i != kNone) Make(i, lock);
#endif
    }

private:
    enum class State { Idle, Asked, First, Busy, Done };
    struct Slot {
        State state = State::Idle;  // under the mutex
        std::atomic<bool> ready{false};
        ClipData clip;
    };

    ClipStore() = default;

    // What was asked for first, then the rest that was asked for, each in recipe order.
    std::size_t NextJob() const {
        for (State wanted : {State::First, State::Asked})
            for (std::size_t i = 0; i < slots_.size(); ++i)
                if (slots_[i].state == wanted) return i;
        return kNone;
    }

    // Synthesizes slot i with the mutex released; `lock` holds it on entry and on return.
    void Make(std::size_t i, std::unique_lock<std::mutex>& lock) {
        slots_[i].state = State::Busy;
        lock.unlock();
        ClipData clip = Synthesize(kRecipes[i]);
        lock.lock();
        slots_[i].clip = std::move(clip);
        slots_[i].state = State::Done;
        slots_[i].ready.store(true, std::memory_order_release);
        changed_.notify_all();
    }

#ifdef MECHSHIFT_WEB
    void StartWorker() {}
#else
    void StartWorker() {
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }

    void Run() {
#ifdef __linux__
        // Background work: where cores are few, the frame's thread goes first (nice is per thread on Linux).
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [&] { return stopping_ || (!held_ && NextJob() != kNone); });
            if (stopping_) return;
            Make(NextJob(), lock);
        }
    }
#endif

    std::array<Slot, kRecipes.size()> slots_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
#ifndef MECHSHIFT_WEB
    bool stopping_ = false;
    std::thread worker_;  // started on the first request, joined at exit
#endif
};

}  // namespace

bool IsClip(std::string_view name) { return IndexOf(name) != kNone; }

std::span<const std::string_view> ClipNames() { return kNames; }

double ClipLengthSeconds(std::string_view clip) {
    const std::size_t i = IndexOf(clip);
    if (i == kNone) return 0.0;
    return static_cast<double>(synth::SamplesFor(kRecipes[i].seconds)) / synth::kSampleRate;
}

const ClipData* ClipIfReady(std::string_view name) {
    const std::size_t i = IndexOf(name);
    if (i == kNone) return nullptr;
    ClipStore& store = ClipStore::Instance();
    if (const ClipData* clip = store.Ready(i)) return clip;
    store.Ask(i, true);
    return nullptr;
}

void PrepareClips() {
    ClipStore& store = ClipStore::Instance();
    for (std::size_t i = 0; i < kRecipes.size(); ++i) store.Ask(i, false);
}

const ClipData* FindClip(std::string_view name) {
    const std::size_t i = IndexOf(name);
    return i == kNone ? nullptr : ClipStore::Instance().Wait(i);
}

void PumpClipSynthesis() { ClipStore::Instance().Pump(); }

void HoldClipSynthesis(bool hold) { ClipStore::Instance().Hold(hold); }

}  // namespace ms
