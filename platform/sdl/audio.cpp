// Sound through SDL_mixer: its channels play the short sounds (decoded whole by our own
// decoders, handed over as raw samples), and its music hook plays a stream, decoded piece by
// piece as the device asks, so a loop runs from its last sample into its first. SDL_mixer's
// own decoders are never used: it opens the device, mixes and keeps the channels' rules.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/sdl/sdl_internal.h"
#include "platform/sdl/sound_stream.h"

namespace qm {

namespace {

constexpr int kMinChannels = 8;
// SDL's ids of devices opened by name start at 2 (1 is the old single-device API's).
constexpr SDL_AudioDeviceID kFirstDeviceId = 2, kLastDeviceId = 32;

// The ids of the devices open now, as a bit set.
uint64_t openDevices() {
  uint64_t open = 0;
  for (SDL_AudioDeviceID id = kFirstDeviceId; id <= kLastDeviceId; ++id)
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) open |= uint64_t(1) << id;
  return open;
}

std::shared_ptr<const std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream ss;
  ss << in.rdbuf();
  return std::make_shared<const std::string>(ss.str());
}

// What the device plays: its sample format, rate and channel count.
struct DeviceSpec {
  Uint16 format = AUDIO_S16SYS;
  int rate = 0, channels = 0;
};

// Interleaved 16-bit samples at (rate, channels) into the device's format.
bool toDevice(const int16_t* pcm, size_t samples, int channels, int rate, const DeviceSpec& dev,
              std::vector<uint8_t>& out) {
  out.clear();
  const size_t len = samples * sizeof(int16_t);
  if (len == 0) return false;
  if (dev.format == AUDIO_S16SYS && rate == dev.rate && channels == dev.channels) {
    out.resize(len);
    std::memcpy(out.data(), pcm, len);
    return true;
  }
  SDL_AudioStream* cvt = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(channels), rate, dev.format,
                                            Uint8(dev.channels), dev.rate);
  if (!cvt) return false;
  // In pieces: SDL 2.26 keeps back the resampler's last samples of a long put, and its flush
  // hands them over only for what went through its staging buffer, which short puts do.
  const size_t piece = 1024 * size_t(channels);
  bool ok = true;
  for (size_t at = 0; at < samples && ok; at += piece)
    ok = SDL_AudioStreamPut(cvt, pcm + at, int(std::min(piece, samples - at) * sizeof(int16_t))) ==
         0;
  ok = ok && SDL_AudioStreamFlush(cvt) == 0;
  if (ok) {
    out.resize(size_t(SDL_AudioStreamAvailable(cvt)));
    ok = SDL_AudioStreamGet(cvt, out.data(), int(out.size())) == int(out.size());
  }
  SDL_FreeAudioStream(cvt);
  return ok && !out.empty();
}

// Samples SDL_mixer plays from our memory: the chunk points into pcm and never frees it.
struct RawChunk {
  std::vector<uint8_t> pcm;
  Mix_Chunk* chunk = nullptr;
  RawChunk() = default;
  RawChunk(const RawChunk&) = delete;
  RawChunk& operator=(const RawChunk&) = delete;
  ~RawChunk() {
    if (chunk) Mix_FreeChunk(chunk);
  }
  bool make() {
    chunk = pcm.empty() ? nullptr : Mix_QuickLoad_RAW(pcm.data(), Uint32(pcm.size()));
    return chunk != nullptr;
  }
};

struct Sound {
  std::string path;
  bool stream = false;
  SoundFormat format = SoundFormat::Aac;
  std::shared_ptr<const std::string> bytes;  // the file; a short sound's until decoded
  std::unique_ptr<RawChunk> decoded;         // a short sound, once first played
};

}  // namespace

// SDL_mixer is one per process; so is this. `m` guards what the game's thread and a speech
// worker share; the music hook's stream is handed over only while the hook is off, which
// SDL_mixer switches under the device's lock.
struct SdlAudio::Mixer {
  std::mutex m;
  DeviceSpec dev;
  SDL_AudioDeviceID device = 0;  // the device SDL_mixer opened, when it could be told
  bool leftOpen = false;
  std::vector<std::unique_ptr<Sound>> sounds;
  std::unordered_map<std::string, int> byPath;
  // Samples handed over whole (speech), one per game channel that played some.
  std::unordered_map<int, std::unique_ptr<RawChunk>> own;
  // The stream on the music hook, and the game channel it plays on (0: none).
  std::unique_ptr<SoundStream> stream;
  int streamChannel = 0;
  std::atomic<int> streamVolume{MIX_MAX_VOLUME};
  std::vector<uint8_t> scratch;  // the hook's

  // The audio thread: the stream at its channel's volume onto the silence SDL_mixer gives.
  static void SDLCALL hook(void* self, Uint8* out, int len) {
    auto* mx = static_cast<Mixer*>(self);
    if (!mx->stream || mx->stream->finished()) return;
    if (mx->scratch.size() < size_t(len)) mx->scratch.resize(size_t(len));
    mx->stream->fill(mx->scratch.data(), len);
    SDL_MixAudioFormat(out, mx->scratch.data(), mx->dev.format, Uint32(len), mx->streamVolume);
  }

  // The rest runs with `m` held.

  void ensureChannel(int channel) {
    if (channel > Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel);
  }

  // Off the hook and gone; the audio thread is out of the hook once Mix_HookMusic returns.
  void dropStream() {
    if (!stream) return;
    Mix_HookMusic(nullptr, nullptr);
    stream.reset();
    streamChannel = 0;
  }

  // Game channel c (from 1) plays nothing any more; 0 or less: every channel.
  void silence(int channel) {
    if (channel <= 0 || channel == streamChannel) dropStream();
    if (channel <= 0)
      Mix_HaltChannel(-1);
    else if (channel <= Mix_AllocateChannels(-1))
      Mix_HaltChannel(channel - 1);
  }

  void playStream(int channel, const Sound& s, bool loopForever, std::string* problem) {
    auto next = SoundStream::create(openSoundDecoder(s.bytes, s.format), loopForever, dev.format,
                                    dev.rate, dev.channels);
    if (!next) {
      *problem = "sound cannot be streamed: " + s.path;
      return;
    }
    if (channel > 0) silence(channel);
    dropStream();
    streamChannel = std::max(channel, 0);
    if (channel > 0) {
      ensureChannel(channel);
      streamVolume = Mix_Volume(channel - 1, -1);
    }
    stream = std::move(next);
    Mix_HookMusic(&Mixer::hook, this);
  }

  Mix_Chunk* chunkOf(Sound& s, std::string* problem) {
    if (!s.decoded && s.bytes) {
      auto decoder = openSoundDecoder(s.bytes, s.format);
      std::vector<int16_t> pcm;
      auto raw = std::make_unique<RawChunk>();
      if (decoder && decodeWhole(*decoder, pcm) &&
          toDevice(pcm.data(), pcm.size(), decoder->channels(), decoder->rate(), dev, raw->pcm) &&
          raw->make())
        s.decoded = std::move(raw);
      else
        *problem = "sound cannot be decoded: " + s.path;
      s.bytes.reset();
    }
    return s.decoded ? s.decoded->chunk : nullptr;
  }
};

SdlAudio::SdlAudio(std::string assetRoot, Log* log, bool openDevice)
    : root_(std::move(assetRoot)), log_(log) {
  if (!openDevice) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    sdl::logLine(log_, std::string("audio: silent, no audio: ") + SDL_GetError());
    return;
  }
  // 16-bit samples always (SDL converts if the hardware differs), at the rate and channel
  // count the device likes.
  const uint64_t before = openDevices();
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    sdl::logLine(log_, std::string("audio: silent, cannot open the device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  auto mx = std::make_unique<Mixer>();
  int rate = 0, channels = 0;
  Mix_QuerySpec(&rate, &mx->dev.format, &channels);
  mx->dev.rate = rate;
  mx->dev.channels = channels;
  Mix_AllocateChannels(kMinChannels);
  // SDL_mixer keeps its device's id to itself; it is the one that opened just now.
  const uint64_t opened = openDevices() & ~before;
  for (SDL_AudioDeviceID id = kFirstDeviceId; id <= kLastDeviceId && !mx->device; ++id)
    if (opened & (uint64_t(1) << id)) mx->device = id;
  mixer_ = std::move(mx);
}

SdlAudio::~SdlAudio() {
  if (!mixer_) return;
  {
    std::lock_guard<std::mutex> lock(mixer_->m);
    mixer_->silence(0);
  }
  if (mixer_->leftOpen) {
    // Nothing plays any of our samples now; the device goes with the process.
    mixer_.reset();
    return;
  }
  Mix_CloseAudio();
  mixer_.reset();  // the chunks, once nothing can play them
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::leaveOpenAtExit() {
  if (!mixer_) return;
  // Silent at once. Closing would wait two buffers' time for the sound to drain, SDL's rule,
  // at the end of every game; the system closes the device for free.
  if (mixer_->device) SDL_PauseAudioDevice(mixer_->device, 1);
  mixer_->leftOpen = true;
}

bool SdlAudio::silent() const {
  return !mixer_;
}

int SdlAudio::loadSound(const std::string& path) {
  return load(path, false);
}

int SdlAudio::loadStream(const std::string& path) {
  return load(path, true);
}

int SdlAudio::load(const std::string& path, bool stream) {
  if (mixer_) {
    std::lock_guard<std::mutex> lock(mixer_->m);
    auto known = mixer_->byPath.find(path);
    if (known != mixer_->byPath.end()) return known->second;
  } else if (auto known = byPath_.find(path); known != byPath_.end()) {
    return known->second;
  }
  const std::string file = sdl::joinPath(root_, path);
  if (!sdl::fileExists(file)) {
    sdl::logLine(log_, "sound missing: " + path);
    return -1;
  }
  if (!mixer_) {
    // No device: ids only, nothing read.
    const int id = int(byPath_.size());
    byPath_[path] = id;
    return id;
  }
  SoundFormat format;
  if (!soundFormatOf(path, &format)) {
    sdl::logLine(log_, "sound cannot be loaded: " + path + " (neither .aac nor .ogg)");
    return -1;
  }
  // Opening a decoder reads the headers and the first frame only: a file that cannot be
  // played is told now, for the price of a millisecond at most. A short sound is decoded
  // whole when it is first played, off the way to the first frame.
  auto bytes = readFile(file);
  if (!bytes || !openSoundDecoder(bytes, format)) {
    sdl::logLine(log_, "sound cannot be loaded: " + path + " (not a sound it can decode)");
    return -1;
  }
  auto s = std::make_unique<Sound>();
  s->path = path;
  s->format = format;
  s->stream = stream;
  s->bytes = std::move(bytes);
  std::lock_guard<std::mutex> lock(mixer_->m);
  mixer_->sounds.push_back(std::move(s));
  const int id = int(mixer_->sounds.size()) - 1;
  mixer_->byPath[path] = id;
  return id;
}

void SdlAudio::reserveChannels(int count) {
  if (!mixer_) return;
  std::lock_guard<std::mutex> lock(mixer_->m);
  mixer_->ensureChannel(std::max(count, kMinChannels));
  Mix_ReserveChannels(std::max(count, 0));
}

void SdlAudio::setVolume(int channel, float volume) {
  if (!mixer_) return;
  const int v = int(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
  std::lock_guard<std::mutex> lock(mixer_->m);
  if (channel > 0) mixer_->ensureChannel(channel);
  Mix_Volume(channel > 0 ? channel - 1 : -1, v);
  if (channel <= 0 || channel == mixer_->streamChannel) mixer_->streamVolume = v;
}

void SdlAudio::play(int channel, int sound, bool loopForever) {
  if (!mixer_) return;
  std::string problem;
  {
    std::lock_guard<std::mutex> lock(mixer_->m);
    Mixer& mx = *mixer_;
    if (sound < 0 || sound >= int(mx.sounds.size())) return;
    Sound& s = *mx.sounds[size_t(sound)];
    if (s.stream) {
      mx.playStream(channel, s, loopForever, &problem);
    } else if (Mix_Chunk* chunk = mx.chunkOf(s, &problem)) {
      if (channel > 0) {
        mx.ensureChannel(channel);
        if (channel == mx.streamChannel) mx.dropStream();
      }
      // Channel -1: the first free one that is not reserved, or none.
      Mix_PlayChannel(channel > 0 ? channel - 1 : -1, chunk, loopForever ? -1 : 0);
    }
  }
  if (!problem.empty()) sdl::logLine(log_, problem);
}

void SdlAudio::playSamples(int channel, std::vector<int16_t> mono, int rate) {
  if (!mixer_ || channel <= 0) return;
  auto raw = std::make_unique<RawChunk>();
  if (!toDevice(mono.data(), mono.size(), 1, rate, mixer_->dev, raw->pcm) || !raw->make()) return;
  std::lock_guard<std::mutex> lock(mixer_->m);
  Mixer& mx = *mixer_;
  mx.ensureChannel(channel);
  // Halted first: the samples it played are let go only once no mixing can reach them.
  mx.silence(channel);
  auto& slot = mx.own[channel];
  slot = std::move(raw);
  Mix_PlayChannel(channel - 1, slot->chunk, 0);
}

void SdlAudio::stop(int channel) {
  if (!mixer_) return;
  std::lock_guard<std::mutex> lock(mixer_->m);
  mixer_->silence(channel);
}

bool SdlAudio::playing(int channel) const {
  if (!mixer_) return false;
  std::lock_guard<std::mutex> lock(mixer_->m);
  const Mixer& mx = *mixer_;
  if ((channel <= 0 || channel == mx.streamChannel) && mx.stream && !mx.stream->finished())
    return true;
  if (channel <= 0) return Mix_Playing(-1) > 0;
  return channel <= Mix_AllocateChannels(-1) && Mix_Playing(channel - 1) != 0;
}

}  // namespace qm
