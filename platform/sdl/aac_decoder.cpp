// ADTS AAC through faad2, decoded a frame at a time. Not in the browser build, whose sounds
// are all Ogg Vorbis (aac_absent.cpp stands in there).
#include <neaacdec.h>

#include <algorithm>
#include <cstring>

#include "platform/sdl/sound_stream.h"

namespace qm {

namespace {

uint32_t syncSafe(const unsigned char* p) {
  return (uint32_t(p[0] & 0x7f) << 21) | (uint32_t(p[1] & 0x7f) << 14) |
         (uint32_t(p[2] & 0x7f) << 7) | uint32_t(p[3] & 0x7f);
}

// A leading ID3v2 tag: its length, and the gapless TXXX frame ("<skip> <keep>") when there is
// one. Anything malformed just ends the search; the audio after the tag still plays.
size_t readId3(const std::string& bytes, long* skip, long* keep) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < 10 || bytes.compare(0, 3, "ID3") != 0) return 0;
  const bool v4 = p[3] == 4;
  size_t end = std::min(bytes.size(), size_t(10) + syncSafe(p + 6) + ((p[5] & 0x10) ? 10 : 0));
  size_t at = 10;
  while (at + 10 <= end && p[at] != 0) {
    uint32_t size = v4 ? syncSafe(p + at + 4)
                       : (uint32_t(p[at + 4]) << 24) | (uint32_t(p[at + 5]) << 16) |
                             (uint32_t(p[at + 6]) << 8) | uint32_t(p[at + 7]);
    if (at + 10 + size > end) break;
    if (bytes.compare(at, 4, "TXXX") == 0 && size > 1) {
      std::string text = bytes.substr(at + 11, size - 1);  // after the encoding byte
      size_t zero = text.find('\0');
      if (zero != std::string::npos && text.compare(0, zero, "gapless") == 0) {
        long a = -1, b = -1;
        if (std::sscanf(text.c_str() + zero + 1, "%ld %ld", &a, &b) == 2 && a >= 0 && b > 0) {
          *skip = a;
          *keep = b;
        }
      }
    }
    at += 10 + size;
  }
  return end;
}

// faad2 over ADTS frames. The gapless tag's skip (the encoder's look-ahead) is dropped from
// the front and its keep ends the pass, so the encoder's padding never sounds.
class AacDecoder : public SoundDecoder {
 public:
  explicit AacDecoder(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {
    start_ = readId3(*bytes_, &skip_, &keep_);
  }
  ~AacDecoder() override { close(); }

  bool open() {
    close();
    pending_.clear();
    taken_ = 0;
    skipped_ = given_ = 0;
    ended_ = false;
    if (bytes_->size() < start_ + 7) return false;
    dec_ = NeAACDecOpen();
    if (!dec_) return false;
    NeAACDecConfigurationPtr cfg = NeAACDecGetCurrentConfiguration(dec_);
    cfg->outputFormat = FAAD_FMT_16BIT;
    cfg->downMatrix = 0;
    // Low-rate streams would otherwise be doubled on a guess that they carry SBR; the mixer
    // resamples to the device rate anyway.
    cfg->dontUpSampleImplicitSBR = 1;
    NeAACDecSetConfiguration(dec_, cfg);
    // faad takes non-const buffers but does not write to them.
    data_ = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes_->data())) + start_;
    size_ = bytes_->size() - start_;
    unsigned long rate = 0;
    unsigned char ch = 0;
    const long pos = NeAACDecInit(dec_, data_, size_, &rate, &ch);
    if (pos < 0) return false;
    pos_ = size_t(pos);
    // The frames know better than the header when SBR or parametric stereo is in use, so
    // the format is the first decoded frame's.
    const int known = channels_;
    channels_ = 0;
    while (channels_ == 0 && decodeFrame()) {
    }
    if (channels_ == 0) channels_ = known;
    return channels_ > 0 && (pending_.size() > taken_ || !ended_);
  }

  size_t read(int16_t* out, size_t frames) override {
    if (channels_ <= 0) return 0;
    size_t got = 0;
    while (got < frames) {
      if (keep_ > 0 && given_ >= uint64_t(keep_)) break;
      if (taken_ >= pending_.size()) {
        pending_.clear();
        taken_ = 0;
        if (!decodeFrame()) break;
        continue;
      }
      size_t n = std::min(frames - got, (pending_.size() - taken_) / size_t(channels_));
      if (keep_ > 0) n = size_t(std::min<uint64_t>(n, uint64_t(keep_) - given_));
      if (n == 0) {
        // A frame that ends in part of a sample frame: drop the odd samples.
        taken_ = pending_.size();
        continue;
      }
      std::memcpy(out + got * size_t(channels_), pending_.data() + taken_,
                  n * size_t(channels_) * sizeof(int16_t));
      taken_ += n * size_t(channels_);
      got += n;
      given_ += n;
    }
    return got;
  }

  bool rewind() override { return open(); }

 private:
  void close() {
    if (dec_) NeAACDecClose(dec_);
    dec_ = nullptr;
  }

  // The next frame's samples onto pending_, less what is still to be skipped; false at the
  // end or at a damaged frame (the frames before it still play).
  bool decodeFrame() {
    if (ended_ || !dec_ || pos_ >= size_) {
      ended_ = true;
      return false;
    }
    NeAACDecFrameInfo info;
    std::memset(&info, 0, sizeof info);
    void* out = NeAACDecDecode(dec_, &info, data_ + pos_, size_ - pos_);
    if (info.error != 0 || info.bytesconsumed == 0) {
      ended_ = true;
      return false;
    }
    pos_ += info.bytesconsumed;
    if (!out || info.samples == 0) return true;
    if (channels_ == 0) {
      channels_ = info.channels;
      rate_ = int(info.samplerate);
    }
    const auto* s = static_cast<const int16_t*>(out);
    size_t n = info.samples;
    const uint64_t skipSamples = uint64_t(skip_) * uint64_t(channels_);
    if (skipped_ < skipSamples) {
      const size_t drop = size_t(std::min<uint64_t>(n, skipSamples - skipped_));
      skipped_ += drop;
      s += drop;
      n -= drop;
    }
    pending_.insert(pending_.end(), s, s + n);
    return true;
  }

  std::shared_ptr<const std::string> bytes_;
  size_t start_ = 0;
  long skip_ = 0, keep_ = -1;
  NeAACDecHandle dec_ = nullptr;
  unsigned char* data_ = nullptr;
  size_t size_ = 0, pos_ = 0;
  std::vector<int16_t> pending_;
  size_t taken_ = 0;
  uint64_t skipped_ = 0;  // samples
  uint64_t given_ = 0;    // frames
  bool ended_ = false;
};

}  // namespace

std::unique_ptr<SoundDecoder> openAacDecoder(std::shared_ptr<const std::string> bytes) {
  auto d = std::make_unique<AacDecoder>(std::move(bytes));
  if (!d->open()) return nullptr;
  return d;
}

}  // namespace qm
