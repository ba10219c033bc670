#pragma once
// Sounds decoded piece by piece: the music is never held decoded whole, it is decoded as the
// mixer asks for it, and a loop joins its last sample to its first without a gap.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _SDL_AudioStream;

namespace qm {

// One pass through a sound file as interleaved 16-bit frames at the file's own rate.
class SoundDecoder {
 public:
  virtual ~SoundDecoder() = default;
  int rate() const { return rate_; }
  int channels() const { return channels_; }
  // Up to `frames` frames into out (room for frames * channels() samples); fewer only at the
  // end of the sound, 0 once it has ended.
  virtual size_t read(int16_t* out, size_t frames) = 0;
  // Starts the sound again from its first frame; the next pass gives the very same samples.
  virtual bool rewind() = 0;

 protected:
  int rate_ = 0, channels_ = 0;
};

enum class SoundFormat { Aac, Vorbis };
// The format a file name says (".aac" or ".ogg", any case); false for anything else.
bool soundFormatOf(const std::string& path, SoundFormat* format);

// Opens a decoder over the file's bytes and decodes its first frame, so a file that cannot be
// played is told at once; nullptr then. The bytes are shared, never copied.
std::unique_ptr<SoundDecoder> openSoundDecoder(std::shared_ptr<const std::string> bytes,
                                               SoundFormat format);

// An AAC decoder over ADTS frames, or nullptr when the bytes cannot be played or the build has
// no AAC decoder.
std::unique_ptr<SoundDecoder> openAacDecoder(std::shared_ptr<const std::string> bytes);

// Every frame of one pass, for sounds short enough to hold whole.
bool decodeWhole(SoundDecoder& d, std::vector<int16_t>& pcm);

// What one mixer channel plays of a sound: samples in the device's format, rate and channel
// count, converted from the file's as they are decoded. Looping, the end of a pass runs
// straight into the start of the next; played once, silence follows the end.
class SoundStream {
 public:
  // nullptr when the decoder's format cannot be converted to the device's (an SDL audio
  // format, rate and channel count).
  static std::unique_ptr<SoundStream> create(std::unique_ptr<SoundDecoder> decoder, bool loop,
                                             uint16_t deviceFormat, int deviceRate,
                                             int deviceChannels);
  ~SoundStream();
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;

  // Writes exactly len bytes. Runs on the audio thread.
  void fill(uint8_t* out, int len);
  // A sound played once has given its last sample.
  bool finished() const { return finished_.load(); }

 private:
  SoundStream(std::unique_ptr<SoundDecoder> d, bool loop);
  size_t pull(int16_t* out, size_t frames);
  std::unique_ptr<SoundDecoder> decoder_;
  bool loop_;
  int deviceFrameBytes_ = 4;
  uint8_t silence_ = 0;
  _SDL_AudioStream* convert_ = nullptr;  // only when the formats differ
  std::vector<int16_t> block_;
  size_t passFrames_ = 0;
  bool drained_ = false;
  std::atomic<bool> finished_{false};
};

}  // namespace qm
