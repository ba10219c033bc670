// Sound through SDL_mixer. OGG loads natively; ADTS AAC is decoded with faad2 and handed to
// the mixer already in the device's format.
#include <SDL.h>
#include <SDL_mixer.h>
#include <neaacdec.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/sdl/sdl_internal.h"

namespace qm {

namespace {

constexpr int kMinChannels = 8;

bool endsWith(const std::string& s, const char* tail) {
  const size_t n = std::strlen(tail);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != tail[i]) return false;
  return true;
}

bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

}  // namespace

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

}  // namespace

bool decodeAdtsAac(const std::string& bytes, std::vector<int16_t>& pcm, int& sampleRate,
                   int& channels) {
  pcm.clear();
  sampleRate = channels = 0;
  long skip = 0, keep = -1;
  const size_t start = readId3(bytes, &skip, &keep);
  if (bytes.size() < start + 7) return false;
  NeAACDecHandle dec = NeAACDecOpen();
  if (!dec) return false;
  NeAACDecConfigurationPtr cfg = NeAACDecGetCurrentConfiguration(dec);
  cfg->outputFormat = FAAD_FMT_16BIT;
  cfg->downMatrix = 0;
  // Low-rate streams would otherwise be doubled on a guess that they carry SBR; the mixer
  // resamples to the device rate anyway.
  cfg->dontUpSampleImplicitSBR = 1;
  NeAACDecSetConfiguration(dec, cfg);
  // faad takes non-const buffers but does not write to them.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data())) + start;
  const unsigned long size = bytes.size() - start;
  unsigned long rate = 0;
  unsigned char ch = 0;
  long pos = NeAACDecInit(dec, data, size, &rate, &ch);
  bool ok = pos >= 0;
  while (ok && static_cast<unsigned long>(pos) < size) {
    NeAACDecFrameInfo info;
    std::memset(&info, 0, sizeof info);
    void* out = NeAACDecDecode(dec, &info, data + pos, size - pos);
    if (info.error != 0 || info.bytesconsumed == 0) {
      // A damaged tail still leaves the frames before it; nothing decoded at all is a failure.
      ok = !pcm.empty();
      break;
    }
    pos += static_cast<long>(info.bytesconsumed);
    if (out && info.samples > 0) {
      if (channels == 0) {
        // The frames know better than the header when SBR or parametric stereo is in use.
        channels = info.channels;
        sampleRate = static_cast<int>(info.samplerate);
      }
      const auto* s = static_cast<const int16_t*>(out);
      pcm.insert(pcm.end(), s, s + info.samples);
    }
  }
  NeAACDecClose(dec);
  if (channels == 0) ok = false;
  // Drop the encoder's look-ahead and its padding, so a loop joins up without a gap.
  const size_t from = size_t(skip) * size_t(std::max(channels, 1));
  if (ok && keep > 0 && pcm.size() >= from + size_t(keep) * size_t(channels)) {
    pcm.erase(pcm.begin(), pcm.begin() + long(from));
    pcm.resize(size_t(keep) * size_t(channels));
  }
  return ok;
}

SdlAudio::SdlAudio(std::string assetRoot, Log* log, bool openDevice)
    : root_(std::move(assetRoot)), log_(log) {
  if (!openDevice) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    sdl::logLine(log_, std::string("audio: silent, no audio: ") + SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    sdl::logLine(log_, std::string("audio: silent, cannot open the device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_QuerySpec(&rate_, &format_, &channels_);
  allocated_ = Mix_AllocateChannels(kMinChannels);
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& s : sounds_)
    if (s->chunk) Mix_FreeChunk(s->chunk);
  sounds_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::loadAac(const std::string& file, Sound& s) {
  std::string bytes;
  std::vector<int16_t> pcm;
  int rate = 0, ch = 0;
  if (!readFile(file, bytes) || !decodeAdtsAac(bytes, pcm, rate, ch)) {
    Mix_SetError("AAC decoding failed");
    return nullptr;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(ch), rate, format_, Uint8(channels_), rate_) < 0)
    return nullptr;
  const size_t len = pcm.size() * sizeof(int16_t);
  s.pcm.resize(len * std::max(1, cvt.len_mult));
  std::memcpy(s.pcm.data(), pcm.data(), len);
  cvt.buf = s.pcm.data();
  cvt.len = static_cast<int>(len);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
  const size_t outLen = cvt.needed ? size_t(cvt.len_cvt) : len;
  s.pcm.resize(outLen);
  // The mixer only borrows the buffer; s.pcm lives as long as the chunk.
  return Mix_QuickLoad_RAW(s.pcm.data(), Uint32(outLen));
}

int SdlAudio::loadSound(const std::string& path) {
  auto known = byPath_.find(path);
  if (known != byPath_.end()) return known->second;
  const std::string file = sdl::joinPath(root_, path);
  if (!sdl::fileExists(file)) {
    sdl::logLine(log_, "sound missing: " + path);
    return -1;
  }
  auto s = std::make_unique<Sound>();
  s->path = path;
  if (open_) {
    s->chunk = endsWith(path, ".aac") ? loadAac(file, *s) : Mix_LoadWAV(file.c_str());
    if (!s->chunk) {
      sdl::logLine(log_, "sound cannot be loaded: " + path + " (" + Mix_GetError() + ")");
      return -1;
    }
  }
  sounds_.push_back(std::move(s));
  const int id = int(sounds_.size()) - 1;
  byPath_[path] = id;
  return id;
}

void SdlAudio::ensureChannel(int mixerChannel) {
  if (mixerChannel >= allocated_) allocated_ = Mix_AllocateChannels(mixerChannel + 1);
}

void SdlAudio::reserveChannels(int count) {
  if (!open_) return;
  allocated_ = Mix_AllocateChannels(std::max(count, kMinChannels));
  Mix_ReserveChannels(std::max(count, 0));
}

// Game channel 0 (or less) means every channel for volume and stop, any free one for play.
void SdlAudio::setVolume(int channel, float volume) {
  if (!open_) return;
  const int v = int(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
  if (channel > 0) ensureChannel(channel - 1);
  Mix_Volume(channel > 0 ? channel - 1 : -1, v);
}

void SdlAudio::play(int channel, int sound, bool loopForever) {
  if (!open_ || sound < 0 || sound >= int(sounds_.size()) || !sounds_[sound]->chunk) return;
  if (channel > 0) ensureChannel(channel - 1);
  Mix_PlayChannel(channel > 0 ? channel - 1 : -1, sounds_[sound]->chunk, loopForever ? -1 : 0);
}

void SdlAudio::stop(int channel) {
  if (!open_) return;
  if (channel > 0 && channel - 1 >= allocated_) return;
  Mix_HaltChannel(channel > 0 ? channel - 1 : -1);
}

bool SdlAudio::playing(int channel) const {
  if (!open_) return false;
  if (channel > 0 && channel - 1 >= allocated_) return false;
  return Mix_Playing(channel > 0 ? channel - 1 : -1) > 0;
}

}  // namespace qm
