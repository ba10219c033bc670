// Sound on SDL's audio device, with a small mixer of our own: a handful of channels, each
// playing a short sound decoded whole or a stream decoded as it plays, at its own volume.
// SDL_mixer did the same with a dozen decoder libraries the game never uses, loaded at
// every start. The device opens and closes on threads of their own, so neither the first
// frame nor the end of the game waits for the sound system.
#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/sdl/sdl_internal.h"
#include "platform/sdl/sound_stream.h"

namespace qm {

namespace {

constexpr int kMinChannels = 8;
constexpr int kMaxVolume = 128;  // SDL_MixAudioFormat's full volume

// Runs f(core) on a thread of SDL's own, left to end by itself: SDL frees what it keeps for
// a thread only for threads it made.
template <typename Core>
void detached(void (*f)(std::shared_ptr<Core>), std::shared_ptr<Core> core, const char* name) {
  struct Call {
    void (*f)(std::shared_ptr<Core>);
    std::shared_ptr<Core> core;
  };
  auto* call = new Call{f, std::move(core)};
  SDL_Thread* t = SDL_CreateThread(
      [](void* data) {
        std::unique_ptr<Call> c(static_cast<Call*>(data));
        c->f(std::move(c->core));
        return 0;
      },
      name, call);
  if (t) {
    SDL_DetachThread(t);
    return;
  }
  // No thread to be had: done here and now instead.
  std::unique_ptr<Call> c(call);
  c->f(std::move(c->core));
}

std::shared_ptr<const std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream ss;
  ss << in.rdbuf();
  return std::make_shared<const std::string>(ss.str());
}

// One device at a time in the process: a new one opens only once the last has closed. Never
// freed, so a thread still closing a device at the very end of the process finds it intact.
struct DeviceSlot {
  std::mutex m;
  std::condition_variable cv;
  bool busy = false;
};
DeviceSlot& deviceSlot() {
  static auto* slot = new DeviceSlot;
  return *slot;
}

// The device's format: 16-bit samples always (SDL converts if the hardware differs), at the
// rate and channel count it gave.
struct DeviceFormat {
  bool open = false;
  int rate = 0, channels = 0;
};

// The whole sound at the device's rate and channel count.
bool decodeForDevice(std::shared_ptr<const std::string> bytes, SoundFormat format,
                     const DeviceFormat& dev, std::vector<uint8_t>& out) {
  out.clear();
  auto decoder = openSoundDecoder(std::move(bytes), format);
  std::vector<int16_t> pcm;
  if (!decoder || !decodeWhole(*decoder, pcm)) return false;
  const size_t len = pcm.size() * sizeof(int16_t);
  if (decoder->rate() == dev.rate && decoder->channels() == dev.channels) {
    out.resize(len);
    std::memcpy(out.data(), pcm.data(), len);
    return true;
  }
  SDL_AudioStream* cvt =
      SDL_NewAudioStream(AUDIO_S16SYS, Uint8(decoder->channels()), decoder->rate(), AUDIO_S16SYS,
                         Uint8(dev.channels), dev.rate);
  if (!cvt) return false;
  bool ok = SDL_AudioStreamPut(cvt, pcm.data(), int(len)) == 0 && SDL_AudioStreamFlush(cvt) == 0;
  if (ok) {
    out.resize(size_t(SDL_AudioStreamAvailable(cvt)));
    ok = SDL_AudioStreamGet(cvt, out.data(), int(out.size())) == int(out.size());
  }
  SDL_FreeAudioStream(cvt);
  return ok && !out.empty();
}

struct Sound {
  std::string path;
  bool stream = false;
  SoundFormat format = SoundFormat::Aac;
  std::shared_ptr<const std::string> bytes;  // the file, for streams
  // Short sounds: the decoding under way, then what it made, in the device's format.
  std::future<bool> decoding;
  bool decoded = false;
  std::vector<uint8_t> pcm;
};

struct Channel {
  int volume = kMaxVolume;
  bool active = false;
  bool loop = false;
  const std::vector<uint8_t>* pcm = nullptr;  // a short sound, or
  std::vector<uint8_t> own;  // samples handed over whole (speech), which pcm then points at
  size_t at = 0;
  std::unique_ptr<SoundStream> stream;  // a stream
};

}  // namespace

// Everything the device side keeps, shared by the game's SdlAudio and the threads that open
// and close the device. `m` guards all of it against the game and those threads; the
// channels are also the audio callback's, so changing them takes the device's lock as well.
struct SdlAudio::Core {
  enum class State { Opening, Open, Silent };

  std::mutex m;
  State state = State::Opening;
  std::string problem;   // why it is silent, until it is logged
  bool closing = false;  // the SdlAudio has gone
  std::promise<DeviceFormat> formatPromise;
  // What the device turned out to be, once the opener has tried.
  std::shared_future<DeviceFormat> opened = formatPromise.get_future().share();
  DeviceFormat dev;
  SDL_AudioDeviceID device = 0;
  int reserved = 0;
  std::vector<std::unique_ptr<Sound>> sounds;
  std::unordered_map<std::string, int> byPath;
  std::vector<Channel> channels = std::vector<Channel>(kMinChannels);
  std::vector<uint8_t> scratch;  // the audio callback's
  // Asked for while the device opens; done in order once it is open.
  std::vector<std::function<void()>> pending;
  // Channels asked to play while the device opens (what playing() says meanwhile).
  std::vector<bool> asked = std::vector<bool>(kMinChannels, false);

  ~Core() {
    for (auto& s : sounds)
      if (s->decoding.valid()) s->decoding.wait();
  }

  // The audio thread: every active channel, at its volume, onto silence.
  static void SDLCALL mix(void* self, Uint8* out, int len) {
    auto* core = static_cast<Core*>(self);
    std::memset(out, 0, size_t(len));
    if (core->scratch.size() < size_t(len)) core->scratch.resize(size_t(len));
    uint8_t* buf = core->scratch.data();
    for (Channel& ch : core->channels) {
      if (!ch.active) continue;
      if (ch.stream) {
        ch.stream->fill(buf, len);
        if (ch.stream->finished()) ch.active = false;
      } else {
        size_t done = 0;
        while (done < size_t(len) && ch.pcm && !ch.pcm->empty()) {
          const size_t n = std::min(size_t(len) - done, ch.pcm->size() - ch.at);
          std::memcpy(buf + done, ch.pcm->data() + ch.at, n);
          done += n;
          ch.at += n;
          if (ch.at < ch.pcm->size()) continue;
          ch.at = 0;
          if (!ch.loop) break;
        }
        std::memset(buf + done, 0, size_t(len) - done);
        if (!ch.loop && ch.at == 0) ch.active = false;
      }
      SDL_MixAudioFormat(out, buf, AUDIO_S16SYS, Uint32(len), ch.volume);
    }
  }

  // Runs on a thread of its own.
  static void open(std::shared_ptr<Core> core) {
    DeviceSlot& slot = deviceSlot();
    {
      std::unique_lock<std::mutex> lock(slot.m);
      slot.cv.wait(lock, [&] { return !slot.busy; });
      slot.busy = true;
    }
    DeviceFormat s;
    std::string problem;
    SDL_AudioDeviceID device = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      problem = std::string("audio: silent, no audio: ") + SDL_GetError();
    } else {
      SDL_AudioSpec want{}, have{};
      want.freq = 44100;
      want.format = AUDIO_S16SYS;
      want.channels = 2;
      want.samples = 1024;
      want.callback = &Core::mix;
      want.userdata = core.get();
      device =
          SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                              SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
      if (device == 0) {
        problem = std::string("audio: silent, cannot open the device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      } else {
        s = DeviceFormat{true, have.freq, have.channels};
      }
    }
    if (!s.open) {
      std::lock_guard<std::mutex> lock(slot.m);
      slot.busy = false;
      slot.cv.notify_all();
    }
    core->formatPromise.set_value(s);
    std::unique_lock<std::mutex> lock(core->m);
    if (!s.open) {
      core->state = State::Silent;
      core->problem = problem;
      core->pending.clear();
      return;
    }
    core->dev = s;
    core->device = device;
    core->state = State::Open;
    if (core->closing) {
      lock.unlock();
      close(std::move(core));
      return;
    }
    // The device is still paused: what the game asked for meanwhile starts with its first
    // buffer.
    for (auto& f : core->pending) f();
    core->pending.clear();
    SDL_PauseAudioDevice(device, 0);
  }

  // Runs on a thread of its own, or on the opener's.
  static void close(std::shared_ptr<Core> core) {
    // SDL waits for the last buffers to drain before this returns.
    SDL_CloseAudioDevice(core->device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    DeviceSlot& slot = deviceSlot();
    std::lock_guard<std::mutex> lock(slot.m);
    slot.busy = false;
    slot.cv.notify_all();
  }

  // The rest runs with `m` held and the device open.

  // The channel's state changes under the device's lock, between two callbacks.
  template <typename F>
  void withDevice(F f) {
    SDL_LockAudioDevice(device);
    f();
    SDL_UnlockAudioDevice(device);
  }

  const std::vector<uint8_t>* pcmOf(Sound& s) {
    if (s.decoding.valid()) {
      s.decoded = s.decoding.get() && !s.pcm.empty();
      if (!s.decoded) problem = "sound cannot be decoded: " + s.path;
    }
    return s.decoded ? &s.pcm : nullptr;
  }

  void ensureChannel(int c) {
    if (c >= int(channels.size())) withDevice([&] { channels.resize(size_t(c) + 1); });
  }

  // Game channel 0 (or less) means every channel for volume and stop, any free one for play.
  void volumeNow(int channel, float volume) {
    const int v = int(std::clamp(volume, 0.f, 1.f) * kMaxVolume + 0.5f);
    if (channel > 0) ensureChannel(channel - 1);
    withDevice([&] {
      for (int c = 0; c < int(channels.size()); ++c)
        if (channel <= 0 || c == channel - 1) channels[size_t(c)].volume = v;
    });
  }

  void playNow(int channel, int sound, bool loopForever) {
    if (sound < 0 || sound >= int(sounds.size())) return;
    Sound& s = *sounds[size_t(sound)];
    int c = channel - 1;
    if (channel > 0) {
      ensureChannel(c);
    } else {
      // Any channel that is not reserved and not busy.
      c = -1;
      for (int i = reserved; i < int(channels.size()) && c < 0; ++i)
        if (!channels[size_t(i)].active) c = i;
      if (c < 0) return;
    }
    std::unique_ptr<SoundStream> stream;
    const std::vector<uint8_t>* pcm = nullptr;
    if (s.stream) {
      stream = SoundStream::create(openSoundDecoder(s.bytes, s.format), loopForever, AUDIO_S16SYS,
                                   dev.rate, dev.channels);
      if (!stream) {
        problem = "sound cannot be streamed: " + s.path;
        return;
      }
    } else if (!(pcm = pcmOf(s))) {
      return;
    }
    std::unique_ptr<SoundStream> old;
    withDevice([&] {
      Channel& ch = channels[size_t(c)];
      old = std::move(ch.stream);
      ch.stream = std::move(stream);
      ch.pcm = pcm;
      ch.at = 0;
      ch.loop = loopForever;
      ch.active = true;
    });
  }

  void playSamplesNow(int channel, const std::vector<int16_t>& mono, int rate) {
    if (channel <= 0 || mono.empty()) return;
    ensureChannel(channel - 1);
    std::vector<uint8_t> pcm;
    SDL_AudioStream* cvt =
        SDL_NewAudioStream(AUDIO_S16SYS, 1, rate, AUDIO_S16SYS, Uint8(dev.channels), dev.rate);
    if (!cvt) return;
    const int len = int(mono.size() * sizeof(int16_t));
    if (SDL_AudioStreamPut(cvt, mono.data(), len) == 0 && SDL_AudioStreamFlush(cvt) == 0) {
      pcm.resize(size_t(SDL_AudioStreamAvailable(cvt)));
      if (SDL_AudioStreamGet(cvt, pcm.data(), int(pcm.size())) != int(pcm.size())) pcm.clear();
    }
    SDL_FreeAudioStream(cvt);
    if (pcm.empty()) return;
    std::unique_ptr<SoundStream> old;
    withDevice([&] {
      Channel& ch = channels[size_t(channel - 1)];
      old = std::move(ch.stream);
      ch.own.swap(pcm);
      ch.pcm = &ch.own;
      ch.at = 0;
      ch.loop = false;
      ch.active = true;
    });
  }

  void stopNow(int channel) {
    std::vector<std::unique_ptr<SoundStream>> old;
    withDevice([&] {
      for (int c = 0; c < int(channels.size()); ++c) {
        if (channel > 0 && c != channel - 1) continue;
        Channel& ch = channels[size_t(c)];
        ch.active = false;
        old.push_back(std::move(ch.stream));
      }
    });
  }

  bool playingNow(int channel) {
    bool any = false;
    withDevice([&] {
      for (int c = 0; c < int(channels.size()); ++c)
        if ((channel <= 0 || c == channel - 1) && channels[size_t(c)].active) any = true;
    });
    return any;
  }

  // Done now when the device is open, kept for later while it opens, dropped when silent.
  // True when kept.
  bool doOrKeep(std::function<void()> f) {
    if (state == State::Open) f();
    if (state != State::Opening) return false;
    pending.push_back(std::move(f));
    return true;
  }
  void noteAsked(int channel, bool on) {
    if (channel <= 0) {
      std::fill(asked.begin(), asked.end(), on);
      return;
    }
    if (int(asked.size()) < channel) asked.resize(size_t(channel), false);
    asked[size_t(channel - 1)] = on;
  }
};

SdlAudio::SdlAudio(std::string assetRoot, Log* log, bool openDevice)
    : root_(std::move(assetRoot)), log_(log) {
  if (!openDevice) return;
  core_ = std::make_shared<Core>();
  detached(&Core::open, core_, "qm-audio-open");
}

SdlAudio::~SdlAudio() {
  if (!core_) return;
  std::shared_ptr<Core> core = std::move(core_);
  std::unique_lock<std::mutex> lock(core->m);
  core->closing = true;
  core->pending.clear();
  if (core->state != Core::State::Open) return;  // the opener closes what it opens
  // Silent at once; the device itself closes behind, keeping the sounds until it has.
  SDL_PauseAudioDevice(core->device, 1);
  lock.unlock();
  detached(&Core::close, std::move(core), "qm-audio-close");
}

void SdlAudio::settle() {
  DeviceSlot& slot = deviceSlot();
  std::unique_lock<std::mutex> lock(slot.m);
  slot.cv.wait(lock, [&] { return !slot.busy; });
}

bool SdlAudio::silent() const {
  if (!core_) return true;
  const bool open = core_->opened.get().open;
  logProblem();
  return !open;
}

void SdlAudio::logProblem() const {
  if (!core_) return;
  std::string problem;
  {
    std::lock_guard<std::mutex> lock(core_->m);
    problem.swap(core_->problem);
  }
  if (!problem.empty()) sdl::logLine(log_, problem);
}

int SdlAudio::loadSound(const std::string& path) {
  return load(path, false);
}

int SdlAudio::loadStream(const std::string& path) {
  return load(path, true);
}

int SdlAudio::load(const std::string& path, bool stream) {
  logProblem();
  if (core_) {
    std::lock_guard<std::mutex> lock(core_->m);
    auto known = core_->byPath.find(path);
    if (known != core_->byPath.end()) return known->second;
  } else if (auto known = byPath_.find(path); known != byPath_.end()) {
    return known->second;
  }
  const std::string file = sdl::joinPath(root_, path);
  if (!sdl::fileExists(file)) {
    sdl::logLine(log_, "sound missing: " + path);
    return -1;
  }
  if (!core_) {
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
  // played is told now, for the price of a millisecond at most.
  auto bytes = readFile(file);
  if (!bytes || !openSoundDecoder(bytes, format)) {
    sdl::logLine(log_, "sound cannot be loaded: " + path + " (not a sound it can decode)");
    return -1;
  }
  auto s = std::make_unique<Sound>();
  s->path = path;
  s->format = format;
  if (stream) {
    s->stream = true;
    s->bytes = std::move(bytes);
  } else {
    // Decoded for the device once it is open, away from the game's thread.
    Sound* raw = s.get();
    std::shared_future<DeviceFormat> device = core_->opened;
    // Without threads, the first play decodes it instead.
    const auto when = sdl::kWorkerThreads ? std::launch::async : std::launch::deferred;
    raw->decoding = std::async(when, [raw, bytes, format, device] {
      const DeviceFormat dev = device.get();
      return dev.open && decodeForDevice(bytes, format, dev, raw->pcm);
    });
  }
  std::lock_guard<std::mutex> lock(core_->m);
  core_->sounds.push_back(std::move(s));
  const int id = int(core_->sounds.size()) - 1;
  core_->byPath[path] = id;
  return id;
}

void SdlAudio::reserveChannels(int count) {
  if (!core_) return;
  std::lock_guard<std::mutex> lock(core_->m);
  Core* c = core_.get();
  c->doOrKeep([c, count] {
    c->ensureChannel(std::max(count, kMinChannels) - 1);
    c->reserved = std::max(count, 0);
  });
}

void SdlAudio::setVolume(int channel, float volume) {
  if (!core_) return;
  std::lock_guard<std::mutex> lock(core_->m);
  Core* c = core_.get();
  c->doOrKeep([c, channel, volume] { c->volumeNow(channel, volume); });
}

void SdlAudio::play(int channel, int sound, bool loopForever) {
  if (!core_) return;
  {
    std::lock_guard<std::mutex> lock(core_->m);
    Core* c = core_.get();
    if (sound < 0 || sound >= int(c->sounds.size())) return;
    if (c->doOrKeep([c, channel, sound, loopForever] { c->playNow(channel, sound, loopForever); }))
      c->noteAsked(channel, true);
  }
  logProblem();
}

void SdlAudio::playSamples(int channel, std::vector<int16_t> mono, int rate) {
  if (!core_) return;
  std::lock_guard<std::mutex> lock(core_->m);
  Core* c = core_.get();
  if (c->doOrKeep(
          [c, channel, mono = std::move(mono), rate] { c->playSamplesNow(channel, mono, rate); }))
    c->noteAsked(channel, true);
}

void SdlAudio::stop(int channel) {
  if (!core_) return;
  std::lock_guard<std::mutex> lock(core_->m);
  Core* c = core_.get();
  if (c->doOrKeep([c, channel] { c->stopNow(channel); })) c->noteAsked(channel, false);
}

bool SdlAudio::playing(int channel) const {
  if (!core_) return false;
  std::lock_guard<std::mutex> lock(core_->m);
  Core& c = *core_;
  if (c.state == Core::State::Open) return c.playingNow(channel);
  if (c.state == Core::State::Silent) return false;
  // Still opening: what the calls kept for later will leave playing.
  for (size_t i = 0; i < c.asked.size(); ++i)
    if ((channel <= 0 || int(i) == channel - 1) && c.asked[i]) return true;
  return false;
}

}  // namespace qm
