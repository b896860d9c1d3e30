/*
 * One tune is decoded twice, streamed from its file and from a copy of the bytes in memory, and
 * both must give the same samples.
 */
#include "engine/audio/OggStream.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioFormat.h"
#include "engine/data/Assets.h"
#include "engine/data/Directories.h"

namespace engine {
namespace {

std::vector<float> Decode(OggStream& stream, double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * AudioFormat::SampleRate) * AudioFormat::Channels);
    // Read returns how many samples it filled, so a stream that ends early gives a shorter vector,
    // without silence at its end.
    samples.resize(stream.Read(samples));
    return samples;
}

TEST(OggStreamTest, ATuneReadFromItsFileSoundsAsOneInMemory) {
    const std::string file = FindAssetsDirectory() + "/audio/music/menu.ogg";
    const std::string bytes = ReadFile(file).value();
    // The braces matter: with parentheses this line would declare a function.
    OggStream fromFile{std::filesystem::path(file)};
    OggStream fromMemory{std::string_view(bytes)};

    EXPECT_EQ(fromFile.Seconds(), fromMemory.Seconds());
    const std::vector<float> heard = Decode(fromFile, 3);
    EXPECT_EQ(heard.size(), 3u * AudioFormat::SampleRate * AudioFormat::Channels);
    EXPECT_TRUE(heard == Decode(fromMemory, 3));
    // A missing file is no exception but a stream of length 0.
    EXPECT_EQ(OggStream(std::filesystem::path(file + ".missing")).Seconds(), 0);
}

} // namespace
} // namespace engine
