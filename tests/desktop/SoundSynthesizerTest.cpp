/*
 * Judges the generated sounds by measuring their samples, not by comparing them with stored
 * recordings. Each effect in the table must have its stated length, be loud enough, stay under a
 * ceiling and fade out at its end. The effects must also differ from one another, and the music
 * must meet itself where it loops. Peak and Rms are the measures the tests share.
 */
#include "desktop/SoundSynthesizer.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace tankyard {
namespace {

double Peak(const std::vector<float>& samples, std::size_t first, std::size_t last) {
    double peak = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        peak = std::max(peak, static_cast<double>(std::abs(samples[i])));
    }
    return peak;
}

// For no samples this is 0 / 0, a NaN, which fails the greater-than checks below, so an empty
// sound cannot pass as audible.
double Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

struct SoundCase {
    std::string name;
    double seconds;

    friend void PrintTo(const SoundCase& row, std::ostream* out) { *out << row.name; }
};

class SynthesizedSound : public testing::TestWithParam<SoundCase> {};

TEST_P(SynthesizedSound, IsAudibleShortAndEndsWithoutAClick) {
    const auto samples = SoundSynthesizer::Sound(GetParam().name);
    // Rounded and not cut off, since a product such as 0.55 times the rate may land a hair below
    // the whole number.
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::lround(GetParam().seconds *
                                                                   SoundSynthesizer::SAMPLE_RATE)));
    EXPECT_GT(Rms(samples), 0.05);
    // 0.8 held in a float is slightly more than 0.8 in a double, hence the small allowance.
    EXPECT_LE(Peak(samples, 0, samples.size()), 0.8 + 1e-6);
    const std::size_t lastMillisecond = SoundSynthesizer::SAMPLE_RATE / 1000;
    EXPECT_LT(Peak(samples, samples.size() - lastMillisecond, samples.size()), 0.02);
}

INSTANTIATE_TEST_SUITE_P(Effects, SynthesizedSound,
                         testing::Values(SoundCase{"BuyUpgradeSound", 0.2},
                                         SoundCase{"BuyUpgradeCompleteSound", 0.7},
                                         SoundCase{"ItemUnlockSound", 0.75},
                                         SoundCase{"BoostUseSound", 0.55},
                                         SoundCase{"MoneyEarnSound", 0.55},
                                         SoundCase{"WheelSpinSound", 1.2},
                                         SoundCase{"WheelRewardSound", 1.0}),
                         [](const auto& info) { return info.param.name; });

TEST(SoundSynthesizer, EveryNamedSoundExistsAndSoundsDifferent) {
    std::vector<std::vector<float>> sounds;
    for (const auto& name : SoundSynthesizer::SOUND_NAMES()) {
        sounds.push_back(SoundSynthesizer::Sound(name));
    }
    // A new sound needs this count raised and a row in the table above, which is not filled from
    // SOUND_NAMES.
    ASSERT_EQ(sounds.size(), 7U);
    for (std::size_t a = 0; a < sounds.size(); ++a) {
        for (std::size_t b = a + 1; b < sounds.size(); ++b) {
            EXPECT_NE(sounds[a], sounds[b]) << SoundSynthesizer::SOUND_NAMES()[a] << " and "
                                            << SoundSynthesizer::SOUND_NAMES()[b];
        }
    }
    EXPECT_THROW((void)SoundSynthesizer::Sound("NoSuchSound"), std::invalid_argument);
}

TEST(SoundSynthesizer, MusicLoopsWholeBarsWithoutASeam) {
    const auto music = SoundSynthesizer::MusicLoop();
    // A bar has four beats: 8 bars at 120 beats a minute would last 8 * 4 * 60 / 120 = 16 seconds.
    // Writing 60.0 keeps the division from dropping a fraction.
    const double seconds =
            SoundSynthesizer::MUSIC_BARS * 4 * 60.0 / SoundSynthesizer::MUSIC_BEATS_PER_MINUTE;
    ASSERT_EQ(music.size(),
              static_cast<std::size_t>(std::lround(seconds * SoundSynthesizer::SAMPLE_RATE)));
    EXPECT_GT(Rms(music), 0.05);

    // At the seam the wave moves no more than it does between neighbouring samples elsewhere.
    double largestStep = 0.0;
    for (std::size_t i = 1; i < music.size(); ++i) {
        largestStep = std::max(largestStep, static_cast<double>(std::abs(music[i] - music[i - 1])));
    }
    EXPECT_LE(std::abs(music.front() - music.back()), largestStep);
}

}  // namespace
}  // namespace tankyard
