#pragma once
// Writing synthesised sound to the two formats the game ships: Ogg Vorbis and ADTS AAC-LC.
#include <string>
#include <vector>

namespace art::audio {

constexpr int kRate = 44100;

// Interleaved float samples in -1..1.
struct Pcm {
  int channels = 1;
  std::vector<float> samples;
  size_t frames() const { return samples.size() / size_t(channels); }
};

// Both are deterministic: the Ogg stream has a fixed serial number and no comments but the
// vendor string; the AAC encoder has no clock or random state.
bool writeOgg(const Pcm& pcm, const std::string& path, float quality);
bool writeAac(const Pcm& pcm, const std::string& path, int bitRate);

}  // namespace art::audio
