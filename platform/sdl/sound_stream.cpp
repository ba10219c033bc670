// Ogg Vorbis through libvorbisfile, decoded a frame at a time (ADTS AAC is in
// aac_decoder.cpp), and the per-channel stream that converts them to the device's format.
#include "platform/sdl/sound_stream.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "platform/sdl/sdl_backend.h"

namespace qm {

namespace {

// libvorbisfile over the bytes in memory; it trims the stream to its granule positions, so a
// pass is exactly the samples that were encoded.
class VorbisDecoder : public SoundDecoder {
 public:
  explicit VorbisDecoder(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {}
  ~VorbisDecoder() override { close(); }

  // Called once by openSoundDecoder before any read, since it is what fills in channels_ and
  // rate_.
  bool open() {
    close();
    at_ = 0;
    // The decoder passes itself as the data source, so it must stay at one address while vf_ is
    // open. There is no close callback because bytes_ owns the data.
    const ov_callbacks cb{&VorbisDecoder::readCb, &VorbisDecoder::seekCb, nullptr,
                          &VorbisDecoder::tellCb};
    if (ov_open_callbacks(this, &vf_, nullptr, 0, cb) != 0) return false;
    // Set before the stream's details are checked, so that a stream refused below is still cleared
    // by the destructor.
    open_ = true;
    const vorbis_info* vi = ov_info(&vf_, -1);
    if (!vi || vi->channels <= 0 || vi->channels > 8 || vi->rate <= 0) return false;
    channels_ = vi->channels;
    rate_ = int(vi->rate);
    return true;
  }

  size_t read(int16_t* out, size_t frames) override {
    if (!open_) return 0;
    const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    size_t got = 0;
    while (got < frames) {
      int section = 0;
      // ov_read counts bytes and may return fewer than asked, hence the loop. With 1024 stereo
      // frames left this asks for 1024 * 2 * 2 = 4096 bytes; one request never exceeds 65536.
      const size_t want = std::min<size_t>((frames - got) * size_t(channels_) * 2, 1 << 16);
      const long n = ov_read(&vf_, reinterpret_cast<char*>(out + got * size_t(channels_)),
                             int(want), bigEndian, 2, 1, &section);
      if (n == OV_HOLE) continue;  // a gap in the data; decoding goes on after it
      // Zero is the end of the stream and other negative values are errors; both end the pass with
      // the frames gathered so far.
      if (n <= 0) break;
      got += size_t(n) / (2 * size_t(channels_));
    }
    return got;
  }

  // A seek, not a second open: the headers are read once, and vorbisfile lands on the very
  // first sample again.
  bool rewind() override { return open_ && ov_pcm_seek(&vf_, 0) == 0; }

 private:
  void close() {
    if (open_) ov_clear(&vf_);
    open_ = false;
  }
  static size_t readCb(void* ptr, size_t size, size_t count, void* source) {
    auto* d = static_cast<VorbisDecoder*>(source);
    if (size == 0) return 0;
    // Whole items only, as with fread: 10 bytes left and 5 items of 4 wanted gives min(20, 10) / 4
    // = 2 items. The subtraction cannot wrap, because at_ never passes the end here or in seekCb.
    const size_t n = std::min(size * count, d->bytes_->size() - d->at_) / size;
    std::memcpy(ptr, d->bytes_->data() + d->at_, n * size);
    d->at_ += n * size;
    return n;
  }
  static int seekCb(void* source, ogg_int64_t offset, int whence) {
    auto* d = static_cast<VorbisDecoder*>(source);
    const ogg_int64_t size = ogg_int64_t(d->bytes_->size());
    ogg_int64_t to = whence == SEEK_SET   ? offset
                     : whence == SEEK_CUR ? ogg_int64_t(d->at_) + offset
                                          : size + offset;
    // Landing exactly on the end is allowed; a refused seek leaves at_ where it was.
    if (to < 0 || to > size) return -1;
    d->at_ = size_t(to);
    return 0;
  }
  static long tellCb(void* source) { return long(static_cast<VorbisDecoder*>(source)->at_); }

  std::shared_ptr<const std::string> bytes_;
  size_t at_ = 0;
  OggVorbis_File vf_{};
  bool open_ = false;
};

// Only s is lowercased, so tail must be given in lower case.
bool endsWith(const std::string& s, const char* tail) {
  const size_t n = std::strlen(tail);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != tail[i]) return false;
  return true;
}

constexpr size_t kBlockFrames = 1024;

}  // namespace

// When no ending matches, *format is left untouched.
bool soundFormatOf(const std::string& path, SoundFormat* format) {
  if (endsWith(path, ".aac")) {
    *format = SoundFormat::Aac;
    return true;
  }
  if (endsWith(path, ".ogg")) {
    *format = SoundFormat::Vorbis;
    return true;
  }
  return false;
}

std::unique_ptr<SoundDecoder> openSoundDecoder(std::shared_ptr<const std::string> bytes,
                                               SoundFormat format) {
  if (!bytes) return nullptr;
  if (format == SoundFormat::Aac) return openAacDecoder(std::move(bytes));
  auto d = std::make_unique<VorbisDecoder>(std::move(bytes));
  if (!d->open()) return nullptr;
  return d;
}

bool decodeWhole(SoundDecoder& d, std::vector<int16_t>& pcm) {
  pcm.clear();
  if (d.channels() <= 0) return false;
  const size_t ch = size_t(d.channels());
  for (;;) {
    const size_t at = pcm.size();
    // Grows by a block of 4096 frames, then shrinks to what was read. A stereo sound of 5000
    // frames goes to 8192 samples, then 10000, and the empty third read takes the spare block off
    // again.
    pcm.resize(at + kBlockFrames * 4 * ch);
    const size_t n = d.read(pcm.data() + at, kBlockFrames * 4);
    pcm.resize(at + n * ch);
    if (n == 0) break;
  }
  return !pcm.empty();
}

// Copies the bytes, because a decoder shares ownership of its input. On failure pcm is empty and
// both numbers are 0.
bool decodeAdtsAac(const std::string& bytes, std::vector<int16_t>& pcm, int& sampleRate,
                   int& channels) {
  pcm.clear();
  sampleRate = channels = 0;
  auto d = openSoundDecoder(std::make_shared<const std::string>(bytes), SoundFormat::Aac);
  if (!d || !decodeWhole(*d, pcm)) return false;
  sampleRate = d->rate();
  channels = d->channels();
  return true;
}

SoundStream::SoundStream(std::unique_ptr<SoundDecoder> d, bool loop)
    : decoder_(std::move(d)), loop_(loop) {}

SoundStream::~SoundStream() {
  if (convert_) SDL_FreeAudioStream(convert_);
}

std::unique_ptr<SoundStream> SoundStream::create(std::unique_ptr<SoundDecoder> decoder, bool loop,
                                                 uint16_t deviceFormat, int deviceRate,
                                                 int deviceChannels) {
  if (!decoder || decoder->channels() <= 0 || deviceRate <= 0 || deviceChannels <= 0)
    return nullptr;
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<SoundStream> s(new SoundStream(std::move(decoder), loop));
  s->deviceFrameBytes_ = int(SDL_AUDIO_BITSIZE(deviceFormat) / 8) * deviceChannels;
  // Unsigned 8-bit samples rest at their midpoint, 128, not at zero.
  s->silence_ = deviceFormat == AUDIO_U8 ? 0x80 : 0;
  // fill divides by this size, so it must be positive.
  if (s->deviceFrameBytes_ <= 0) return nullptr;
  const SoundDecoder& d = *s->decoder_;
  if (deviceFormat != AUDIO_S16SYS || d.rate() != deviceRate || d.channels() != deviceChannels) {
    s->convert_ = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(d.channels()), d.rate(), deviceFormat,
                                     Uint8(deviceChannels), deviceRate);
    if (!s->convert_) return nullptr;
  }
  s->block_.resize(kBlockFrames * size_t(d.channels()));
  return s;
}

// Comes back short only when the sound is over. Looping a 1000-frame sound, a request for 1024
// takes 1000, rewinds on the empty read and takes 24 more, leaving passFrames_ at 24.
size_t SoundStream::pull(int16_t* out, size_t frames) {
  size_t got = 0;
  while (got < frames) {
    const size_t n = decoder_->read(out + got * size_t(decoder_->channels()), frames - got);
    if (n == 0) {
      // A pass that gave nothing at all would spin for ever; it ends the sound instead.
      if (!loop_ || passFrames_ == 0 || !decoder_->rewind()) break;
      passFrames_ = 0;
      continue;
    }
    got += n;
    passFrames_ += n;
  }
  return got;
}

void SoundStream::fill(uint8_t* out, int len) {
  const int frameBytes = deviceFrameBytes_;
  bool ended = finished_;
  if (!convert_) {
    // Formats match, so decoding goes straight into the device's buffer. With 4-byte frames, 4096
    // bytes is 1024 frames; if pull gives 600, the last 1696 bytes become silence and the sound
    // has ended.
    const size_t frames = size_t(std::max(len, 0) / frameBytes);
    const size_t n = ended ? 0 : pull(reinterpret_cast<int16_t*>(out), frames);
    ended = ended || n < frames;
    out += n * size_t(frameBytes);
    len -= int(n) * frameBytes;
  } else {
    while (len >= frameBytes) {
      const int avail = SDL_AudioStreamAvailable(convert_);
      if (avail >= frameBytes) {
        // Rounded down to whole device frames: 1003 bytes available at 4 a frame takes 1000.
        const int want = std::min(avail, len) / frameBytes * frameBytes;
        const int got = SDL_AudioStreamGet(convert_, out, want);
        if (got <= 0) break;
        out += got;
        len -= got;
        continue;
      }
      // Reached only with less than one frame left in the converter, so the flushed tail has been
      // played by then.
      if (drained_) {
        ended = true;
        break;
      }
      const size_t n = pull(block_.data(), kBlockFrames);
      if (n == 0) {
        // The converter may hold back samples while waiting for more input; flushing releases
        // them, and the next turns of the loop play them before the sound counts as ended.
        SDL_AudioStreamFlush(convert_);
        drained_ = true;
        continue;
      }
      SDL_AudioStreamPut(convert_, block_.data(), int(n * size_t(decoder_->channels()) * 2));
    }
  }
  // Covers the end of the sound, a failed conversion and any bytes short of a whole frame.
  if (len > 0) std::memset(out, silence_, size_t(len));
  // Set after the buffer is complete and never cleared, so later calls on the direct path write
  // silence without touching the decoder.
  if (ended) finished_ = true;
}

}  // namespace qm
