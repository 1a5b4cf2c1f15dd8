#include "desktop/SoundSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <span>
#include <stdexcept>
#include <string>

namespace tankyard {
namespace {

constexpr double RATE = SoundSynthesizer::SAMPLE_RATE;
constexpr double TWO_PI = 2.0 * std::numbers::pi;
// Below this a decaying partial is more than 100 dB down and no longer worth computing.
constexpr double INAUDIBLE = 1e-5;

double MidiFrequency(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// One overtone of a voice: frequency ratio to the fundamental, loudness, and how much faster
// than the fundamental it dies away (bright attack, mellow tail).
struct Partial {
    double ratio;
    double amplitude;
    double decayFactor = 1.0;
};

constexpr Partial SINE[] = {{1.0, 1.0}};
constexpr Partial PLUCK[] = {{1.0, 1.0}, {2.0, 0.35, 2.0}, {3.0, 0.12, 3.0}};
constexpr Partial BELL[] = {{1.0, 1.0}, {2.76, 0.4, 1.8}, {5.4, 0.2, 3.0}, {8.93, 0.08, 4.5}};
constexpr Partial COIN[] = {{1.0, 1.0}, {2.0, 0.5, 1.5}, {3.01, 0.35, 2.0}, {4.2, 0.15, 3.0}};
constexpr Partial BRASS[] = {
        {1.0, 1.0}, {2.0, 0.5, 1.2}, {3.0, 0.33, 1.5}, {4.0, 0.25, 1.8}, {5.0, 0.2, 2.1}};
constexpr Partial SOFT[] = {{1.0, 1.0}, {2.0, 0.15, 1.5}};
constexpr Partial CLICK[] = {{1.0, 1.0}, {1.5, 0.4, 1.5}};
constexpr Partial BUZZ[] = {{1.0, 1.0}, {3.0, 0.3}, {5.0, 0.12}};

// A struck or plucked note: fast attack, exponential decay, a few partials.
struct Voice {
    double frequency;
    double start;
    double length;
    double loudness;
    double attack = 0.004;
    double decay = 0.2;
    std::span<const Partial> partials = SINE;
};

// Samples that wrap around when `loop` is set, so a tail past the end lands at the start.
class Track {
public:
    Track(double seconds, bool loop)
        : samples(static_cast<std::size_t>(std::lround(seconds * RATE)), 0.0F), loop(loop) {}

    void Add(std::size_t index, double value) {
        if (index >= samples.size()) {
            if (!loop) {
                return;
            }
            index %= samples.size();
        }
        samples[index] += static_cast<float>(value);
    }

    void Play(const Voice& voice) {
        const auto first = static_cast<std::size_t>(std::lround(voice.start * RATE));
        const auto count = static_cast<std::size_t>(voice.length * RATE);
        // A short fade at the end keeps a cut-off tail from clicking.
        const double fade = std::min(0.01, voice.length / 4);
        const auto fadeStart =
                static_cast<std::size_t>(std::max(0.0, (voice.length - fade) * RATE));
        std::vector<double> notes(count, 0.0);
        for (const auto& partial : voice.partials) {
            AddPartial(voice, partial, notes);
        }
        // The attack as 1 - e^(-t / attack), its exponential kept up by one multiplication
        // per sample; sums of thousands of notes would spend most of their time in exp().
        const double attackStep = std::exp(-1.0 / (voice.attack * RATE));
        double attackLeft = 1.0;
        for (std::size_t i = 0; i < count; ++i) {
            double value = notes[i] * (1.0 - attackLeft);
            attackLeft *= attackStep;
            if (i >= fadeStart) {
                value *= std::max(0.0, voice.length - static_cast<double>(i) / RATE) / fade;
            }
            Add(first + i, voice.loudness * value);
        }
    }

    // A tone whose pitch and loudness follow functions of time (sweeps, swells).
    void Sweep(double start, double length, const std::function<double(double)>& frequency,
               const std::function<double(double)>& loudness, std::span<const Partial> partials) {
        const auto first = static_cast<std::size_t>(std::lround(start * RATE));
        const auto count = static_cast<std::size_t>(length * RATE);
        double phase = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / RATE;
            phase += TWO_PI * frequency(t) / RATE;
            double value = 0.0;
            for (const auto& partial : partials) {
                value += partial.amplitude * std::sin(phase * partial.ratio);
            }
            Add(first + i, loudness(t) * value);
        }
    }

    // Low-passed noise shaped by an envelope: the air of a whoosh or the body of a click.
    void Noise(double start, double length, double smoothing,
               const std::function<double(double)>& loudness) {
        const auto first = static_cast<std::size_t>(std::lround(start * RATE));
        const auto count = static_cast<std::size_t>(length * RATE);
        std::uint32_t state = 0x9E3779B9U;
        double filtered = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            state = state * 1664525U + 1013904223U;
            const double white =
                    static_cast<double>(state >> 8) / static_cast<double>(1U << 24) * 2.0 - 1.0;
            filtered += (white - filtered) * smoothing;
            Add(first + i, loudness(static_cast<double>(i) / RATE) * filtered);
        }
    }

    // Scales the whole track so that its loudest sample has the given level.
    std::vector<float> Normalized(double peak) && {
        float loudest = 0.0F;
        for (float sample : samples) {
            loudest = std::max(loudest, std::abs(sample));
        }
        if (loudest > 0.0F) {
            const auto scale = static_cast<float>(peak / loudest);
            for (float& sample : samples) {
                sample *= scale;
            }
        }
        return std::move(samples);
    }

private:
    // One decaying sine added into `notes`. The sine comes from a turning unit vector and the
    // decay from a factor per sample, both re-normalised now and then so that rounding cannot
    // build up over a long note.
    static void AddPartial(const Voice& voice, const Partial& partial, std::vector<double>& notes) {
        const double step = TWO_PI * voice.frequency * partial.ratio / RATE;
        const double turnCos = std::cos(step);
        const double turnSin = std::sin(step);
        const double decayStep = std::exp(-partial.decayFactor / (voice.decay * RATE));
        double c = 1.0;
        double sine = 0.0;
        double envelope = partial.amplitude;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            notes[i] += envelope * sine;
            const double nextCos = c * turnCos - sine * turnSin;
            sine = c * turnSin + sine * turnCos;
            c = nextCos;
            envelope *= decayStep;
            if (envelope < INAUDIBLE) {
                break;
            }
            if ((i & 1023U) == 1023U) {
                const double length = std::hypot(c, sine);
                c /= length;
                sine /= length;
            }
        }
    }

    std::vector<float> samples;
    bool loop;
};

constexpr double PEAK = 0.8;

// A short, bright two-note blip: one more step bought.
std::vector<float> BuyUpgrade() {
    Track track(0.2, false);
    track.Play({MidiFrequency(81), 0.0, 0.12, 0.8, 0.002, 0.05, PLUCK});
    track.Play({MidiFrequency(88), 0.055, 0.145, 1.0, 0.002, 0.06, PLUCK});
    return std::move(track).Normalized(PEAK);
}

// A rising major arpeggio that rings out: the last step bought.
std::vector<float> BuyUpgradeComplete() {
    Track track(0.7, false);
    const double notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const double start = 0.07 * i;
        track.Play({MidiFrequency(notes[i]), start, 0.7 - start, i == 3 ? 1.0 : 0.7, 0.003,
                    i == 3 ? 0.25 : 0.1, BELL});
    }
    return std::move(track).Normalized(PEAK);
}

// A shimmering bell fifth with a quick sparkle above it: something new is available.
std::vector<float> ItemUnlock() {
    Track track(0.75, false);
    track.Play({MidiFrequency(79), 0.0, 0.75, 0.8, 0.003, 0.28, BELL});
    track.Play({MidiFrequency(86), 0.03, 0.72, 0.6, 0.003, 0.24, BELL});
    const double sparkle[] = {91, 95, 98};
    for (int i = 0; i < 3; ++i) {
        track.Play({MidiFrequency(sparkle[i]), 0.08 + 0.05 * i, 0.25, 0.25, 0.002, 0.05, PLUCK});
    }
    return std::move(track).Normalized(PEAK);
}

// A rising, swelling sweep over a rush of air: a boost starts.
std::vector<float> BoostUse() {
    constexpr double LENGTH = 0.55;
    Track track(LENGTH, false);
    auto pitch = [](double t) {
        return 220.0 * std::pow(4.0, t / LENGTH);
    };
    auto swell = [](double t) {
        return std::sin(std::numbers::pi * std::min(1.0, t / LENGTH * 1.1)) * 0.6;
    };
    track.Sweep(0.0, LENGTH, pitch, swell, BUZZ);
    track.Noise(0.0, LENGTH, 0.08,
                [](double t) { return 0.9 * std::sin(std::numbers::pi * t / LENGTH); });
    track.Play({MidiFrequency(84), 0.42, 0.13, 0.5, 0.002, 0.05, PLUCK});
    return std::move(track).Normalized(PEAK);
}

// Two metallic coin rings, the second one higher and longer.
std::vector<float> MoneyEarn() {
    Track track(0.55, false);
    track.Play({MidiFrequency(83), 0.0, 0.12, 0.7, 0.001, 0.05, COIN});
    track.Play({MidiFrequency(88), 0.08, 0.47, 1.0, 0.001, 0.16, COIN});
    track.Noise(0.0, 0.02, 0.6, [](double t) { return 0.3 * (1.0 - t / 0.02); });
    return std::move(track).Normalized(PEAK);
}

// The ratchet of a spinning wheel: clicks that come slower and slower.
std::vector<float> WheelSpin() {
    Track track(1.2, false);
    double start = 0.0;
    double gap = 0.045;
    while (start < 1.12) {
        track.Noise(start, 0.006, 0.5, [](double t) { return 0.6 * (1.0 - t / 0.006); });
        track.Play({2100.0, start, 0.03, 0.5, 0.0005, 0.006, CLICK});
        start += gap;
        gap *= 1.09;
    }
    return std::move(track).Normalized(PEAK);
}

// A short brass fanfare ending on a full chord: the wheel has stopped on a prize.
std::vector<float> WheelReward() {
    Track track(1.0, false);
    const double lead[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) {
        track.Play({MidiFrequency(lead[i]), 0.09 * i, 0.12, 0.7, 0.006, 0.08, BRASS});
    }
    for (double note : {72.0, 76.0, 79.0, 84.0}) {
        track.Play({MidiFrequency(note), 0.27, 0.73, 0.55, 0.01, 0.3, BRASS});
    }
    return std::move(track).Normalized(PEAK);
}

}  // namespace

const std::vector<std::string>& SoundSynthesizer::SOUND_NAMES() {
    static const std::vector<std::string> names = {
            "BuyUpgradeSound", "BuyUpgradeCompleteSound", "ItemUnlockSound", "BoostUseSound",
            "MoneyEarnSound",  "WheelSpinSound",          "WheelRewardSound"};
    return names;
}

std::vector<float> SoundSynthesizer::Sound(std::string_view name) {
    using Maker = std::vector<float> (*)();
    static const std::pair<std::string_view, Maker> MAKERS[] = {
            {"BuyUpgradeSound", BuyUpgrade},  {"BuyUpgradeCompleteSound", BuyUpgradeComplete},
            {"ItemUnlockSound", ItemUnlock},  {"BoostUseSound", BoostUse},
            {"MoneyEarnSound", MoneyEarn},    {"WheelSpinSound", WheelSpin},
            {"WheelRewardSound", WheelReward}};
    for (const auto& [soundName, make] : MAKERS) {
        if (soundName == name) {
            return make();
        }
    }
    throw std::invalid_argument("no sound named \"" + std::string(name) + "\"");
}

std::vector<float> SoundSynthesizer::MusicLoop() {
    constexpr double BEAT = 60.0 / MUSIC_BEATS_PER_MINUTE;
    constexpr double BAR = 4 * BEAT;
    Track track(MUSIC_BARS * BAR, true);

    // I - vi - IV - V, then I - vi - ii - V: root of each bar and its chord tones.
    struct Chord {
        double root;
        double tones[3];
    };
    static constexpr Chord CHORDS[MUSIC_BARS] = {
            {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {59, 62, 67}},
            {48, {60, 64, 67}}, {45, {57, 60, 64}}, {50, {57, 62, 65}}, {43, {59, 62, 67}}};
    // A slow melody on the pentatonic scale: (bar, beat, note, beats held).
    struct Note {
        int bar;
        double beat;
        double note;
        double beats;
    };
    static constexpr Note MELODY[] = {
            {0, 0, 76, 1.5},   {0, 1.5, 79, 0.5}, {0, 2, 81, 2}, {1, 0, 79, 2}, {1, 2, 76, 2},
            {2, 0, 72, 1.5},   {2, 1.5, 74, 0.5}, {2, 2, 76, 2}, {3, 0, 74, 4}, {4, 0, 76, 1.5},
            {4, 1.5, 79, 0.5}, {4, 2, 84, 2},     {5, 0, 81, 2}, {5, 2, 79, 2}, {6, 0, 77, 1},
            {6, 1, 76, 1},     {6, 2, 74, 2},     {7, 0, 71, 2}, {7, 2, 74, 2}};

    for (int bar = 0; bar < MUSIC_BARS; ++bar) {
        const Chord& chord = CHORDS[bar];
        const double barStart = bar * BAR;
        for (double tone : chord.tones) {
            track.Play({MidiFrequency(tone), barStart, BAR + 0.4, 0.12, 0.25, 1.6, SOFT});
        }
        for (double beat : {0.0, 2.0, 3.5}) {
            track.Play({MidiFrequency(chord.root), barStart + beat * BEAT, BEAT * 1.4, 0.4, 0.005,
                        0.35, PLUCK});
        }
        for (int step = 0; step < 8; ++step) {
            static constexpr int PATTERN[] = {0, 1, 2, 1, 0, 2, 1, 2};
            const double note = chord.tones[PATTERN[step]] + 12;
            track.Play({MidiFrequency(note), barStart + step * BEAT / 2, BEAT, 0.1, 0.003, 0.12,
                        BELL});
        }
    }
    for (const Note& note : MELODY) {
        const double start = note.bar * BAR + note.beat * BEAT;
        track.Play(
                {MidiFrequency(note.note), start, note.beats * BEAT + 0.3, 0.22, 0.01, 0.6, PLUCK});
    }
    return std::move(track).Normalized(0.6);
}

}  // namespace tankyard
