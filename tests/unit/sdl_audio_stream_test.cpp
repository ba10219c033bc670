// The streamed music: decoded piece by piece, it must give exactly the samples of the whole
// track, and run from its last sample into its first without a gap, in both shipped formats;
// and the mixer channel that plays it must carry those samples.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sound_stream.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

#ifdef QM_BUILD_DIR

std::shared_ptr<const std::string> assetBytes(const std::string& rel) {
  std::ifstream in(fs::path(QM_BUILD_DIR) / rel, std::ios::binary);
  if (!in) return nullptr;
  std::stringstream s;
  s << in.rdbuf();
  return std::make_shared<const std::string>(s.str());
}

// Reads `frames` frames out of the stream in pieces of uneven sizes, as a mixer would.
std::vector<int16_t> drain(SoundStream& s, size_t frames, int channels) {
  static const size_t pieces[] = {1, 7, 1024, 333, 4096, 2, 1500};
  std::vector<int16_t> out(frames * size_t(channels));
  size_t at = 0;
  for (size_t i = 0; at < frames; ++i) {
    const size_t n = std::min(pieces[i % 7], frames - at);
    s.fill(reinterpret_cast<uint8_t*>(out.data() + at * size_t(channels)),
           int(n * size_t(channels) * sizeof(int16_t)));
    at += n;
  }
  return out;
}

// The first index where the looped stream differs from the whole track repeated; npos when
// it never does.
size_t firstMismatch(const std::vector<int16_t>& looped, const std::vector<int16_t>& whole) {
  for (size_t i = 0; i < looped.size(); ++i)
    if (looped[i] != whole[i % whole.size()]) return i;
  return std::string::npos;
}

class MusicStream : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

TEST_F(MusicStream, AacLoopIsTheWholeTrackAgainAndAgain) {
  auto bytes = assetBytes("assets/audio/music.aac");
  if (!bytes) GTEST_SKIP() << "no assets drawn yet";
  std::vector<int16_t> whole;
  int rate = 0, channels = 0;
  // The whole-track decoding is the one the loop test against the Ogg track checks.
  ASSERT_TRUE(decodeAdtsAac(*bytes, whole, rate, channels));
  auto stream = SoundStream::create(openSoundDecoder(bytes, SoundFormat::Aac), true, AUDIO_S16SYS,
                                    rate, channels);
  ASSERT_NE(stream, nullptr);
  const size_t frames = whole.size() / size_t(channels);
  const auto looped = drain(*stream, 2 * frames + 5000, channels);
  EXPECT_EQ(firstMismatch(looped, whole), std::string::npos);
  EXPECT_FALSE(stream->finished());
}

TEST_F(MusicStream, OggLoopIsWhatTheMixerDecodesWholeAgainAndAgain) {
  auto bytes = assetBytes("assets/audio/music.ogg");
  if (!bytes) GTEST_SKIP() << "no assets drawn yet";
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
    GTEST_SKIP() << "no audio device";
  Mix_Chunk* chunk = Mix_LoadWAV((fs::path(QM_BUILD_DIR) / "assets/audio/music.ogg").c_str());
  ASSERT_NE(chunk, nullptr);
  const auto* o = reinterpret_cast<const int16_t*>(chunk->abuf);
  const std::vector<int16_t> whole(o, o + chunk->alen / 2);
  Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);

  auto decoder = openSoundDecoder(bytes, SoundFormat::Vorbis);
  ASSERT_NE(decoder, nullptr);
  ASSERT_EQ(decoder->channels(), 2);
  ASSERT_EQ(decoder->rate(), 44100);
  auto stream = SoundStream::create(std::move(decoder), true, AUDIO_S16SYS, 44100, 2);
  ASSERT_NE(stream, nullptr);
  const auto looped = drain(*stream, whole.size() + 5000, 2);
  EXPECT_EQ(firstMismatch(looped, whole), std::string::npos);
}

// On a device at another rate the loop goes through the converter as one unbroken signal:
// the same as converting the track twice over, end to start. SDL's converter gives slightly
// different samples for different piece sizes, so the reference is fed in the stream's own
// pieces of 1024 frames, straddling the join as the stream's do.
TEST_F(MusicStream, ConvertedLoopIsTheTrackTwiceConvertedAsOne) {
  auto bytes = assetBytes("assets/audio/music.aac");
  if (!bytes) GTEST_SKIP() << "no assets drawn yet";
  std::vector<int16_t> whole;
  int rate = 0, channels = 0;
  ASSERT_TRUE(decodeAdtsAac(*bytes, whole, rate, channels));
  std::vector<int16_t> joined = whole;
  joined.insert(joined.end(), whole.begin(), whole.end());
  SDL_AudioStream* cvt =
      SDL_NewAudioStream(AUDIO_S16SYS, Uint8(channels), rate, AUDIO_S16SYS, Uint8(channels), 48000);
  ASSERT_NE(cvt, nullptr);
  const size_t block = 1024 * size_t(channels);
  for (size_t at = 0; at + block <= joined.size(); at += block)
    ASSERT_EQ(SDL_AudioStreamPut(cvt, joined.data() + at, int(block * 2)), 0);
  std::vector<int16_t> twice(size_t(SDL_AudioStreamAvailable(cvt)) / 2);
  SDL_AudioStreamGet(cvt, twice.data(), int(twice.size() * 2));
  SDL_FreeAudioStream(cvt);

  auto stream = SoundStream::create(openSoundDecoder(bytes, SoundFormat::Aac), true, AUDIO_S16SYS,
                                    48000, channels);
  ASSERT_NE(stream, nullptr);
  const auto looped = drain(*stream, twice.size() / size_t(channels), channels);
  // Past the first pass, well into the second: the join was crossed.
  ASSERT_GT(looped.size(), whole.size() * 48000 / size_t(rate) + 48000u);
  size_t bad = std::string::npos;
  for (size_t i = 0; i < looped.size() && bad == std::string::npos; ++i)
    if (looped[i] != twice[i]) bad = i;
  EXPECT_EQ(bad, std::string::npos);
}

TEST_F(MusicStream, PlayedOnceItEndsAndThenIsSilent) {
  auto bytes = assetBytes("assets/audio/touch.aac");
  if (!bytes) GTEST_SKIP() << "no assets drawn yet";
  std::vector<int16_t> whole;
  int rate = 0, channels = 0;
  ASSERT_TRUE(decodeAdtsAac(*bytes, whole, rate, channels));
  auto stream = SoundStream::create(openSoundDecoder(bytes, SoundFormat::Aac), false, AUDIO_S16SYS,
                                    rate, channels);
  ASSERT_NE(stream, nullptr);
  const size_t frames = whole.size() / size_t(channels);
  const auto out = drain(*stream, frames + 3000, channels);
  EXPECT_TRUE(std::equal(whole.begin(), whole.end(), out.begin()));
  EXPECT_TRUE(
      std::all_of(out.begin() + long(whole.size()), out.end(), [](int16_t v) { return v == 0; }));
  EXPECT_TRUE(stream->finished());
}

size_t firstLoud(const std::vector<int16_t>& s, size_t from = 0) {
  for (size_t i = from; i < s.size(); ++i)
    if (s[i] != 0) return i;
  return s.size();
}

size_t fileSize(const fs::path& p) {
  std::error_code ec;
  const auto n = fs::file_size(p, ec);
  return ec ? 0 : size_t(n);
}

// Sets an environment variable for the scope, then puts back what was there.
struct Env {
  std::string name;
  bool had;
  std::string was;
  Env(const char* n, const std::string& value) : name(n), had(getenv(n) != nullptr) {
    if (had) was = getenv(n);
    setenv(n, value.c_str(), 1);
  }
  ~Env() {
    if (had)
      setenv(name.c_str(), was.c_str(), 1);
    else
      unsetenv(name.c_str());
  }
};

// What SDL's "disk" driver is given while `play` sets sounds going on an SdlAudio of the
// build's assets: until the channels it names have ended, and a few buffers more so the last
// one is in the file.
struct Heard {
  std::vector<int16_t> samples;
  bool ended = false;   // every channel named came free
  bool silent = false;  // no disk driver: nothing to hear
};
Heard heardOnDisk(const std::string& tag, const std::function<std::vector<int>(SdlAudio&)>& play) {
  Heard h;
  const fs::path out =
      fs::temp_directory_path() / ("qm_" + tag + "_" + std::to_string(getpid()) + ".raw");
  {
    const Env driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", out.string()),
        pace("SDL_DISKAUDIODELAY", "1");
    SdlAudio audio(QM_BUILD_DIR, nullptr);
    const std::vector<int> channels = play(audio);
    h.silent = audio.silent();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto playing = [&] {
      for (int c : channels)
        if (audio.playing(c)) return true;
      return false;
    };
    while (!h.silent && !channels.empty() && playing() &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    h.ended = !channels.empty() && !playing();
    const size_t at = fileSize(out);
    while (!h.silent && fileSize(out) < at + 8 * 4096 &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  h.samples.resize(fileSize(out) / 2);
  std::ifstream(out, std::ios::binary)
      .read(reinterpret_cast<char*>(h.samples.data()), long(h.samples.size() * 2));
  fs::remove(out);
  return h;
}

// SDL's "disk" driver writes what the device is given to a file, faster than real time: the
// game's own mixing, heard end to end.
TEST_F(MusicStream, TheChannelCarriesTheStreamAcrossItsLoopAndStopsWithIt) {
  if (!fs::exists(fs::path(QM_BUILD_DIR) / "assets/audio/music.aac"))
    GTEST_SKIP() << "no assets drawn yet";
  std::vector<int16_t> whole;
  int rate = 0, channels = 0;
  ASSERT_TRUE(decodeAdtsAac(*assetBytes("assets/audio/music.aac"), whole, rate, channels));
  ASSERT_EQ(channels, 2);
  const fs::path out = fs::temp_directory_path() / ("qm_mix_" + std::to_string(getpid()) + ".raw");
  const Env driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", out.string()),
      pace("SDL_DISKAUDIODELAY", "1");
  struct Lines : Log {
    std::vector<std::string> lines;
    void line(const std::string& t) override { lines.push_back(t); }
  } log;
  size_t beforeStop = 0, atEnd = 0;
  {
    SdlAudio audio(QM_BUILD_DIR, &log);
    const int music = audio.loadStream("assets/audio/music.aac");
    ASSERT_GE(music, 0);
    audio.reserveChannels(2);
    audio.setVolume(1, 1);
    audio.play(1, music, true);
    EXPECT_TRUE(audio.playing(1));
    if (audio.silent()) GTEST_SKIP() << "no disk audio driver";
    // A pass and a second more, so the loop's join is in the file.
    const size_t want = (whole.size() + 2 * 44100 * 2) * 2;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (fileSize(out) < want && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Everything written until now was mixed with the music playing.
    beforeStop = fileSize(out);
    audio.stop(1);
    EXPECT_FALSE(audio.playing(1));
    const size_t stopped = fileSize(out);
    while (fileSize(out) < stopped + 16 * 4096 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  atEnd = fileSize(out);

  std::vector<int16_t> got(atEnd / 2);
  std::ifstream(out, std::ios::binary).read(reinterpret_cast<char*>(got.data()), long(atEnd));
  fs::remove(out);
  ASSERT_GE(beforeStop / 2, whole.size()) << "the device was not fed fast enough";
  // The mix starts where the track does (the device may have run before the play), and goes
  // on sample for sample, from the track's last sample straight into its first.
  const size_t a = firstLoud(got), b = firstLoud(whole);
  ASSERT_LT(a, got.size());
  ASSERT_GE(a, b);
  const size_t start = a - b;
  ASSERT_EQ(start % 2, 0u);
  const size_t playedTo = beforeStop / 2;
  ASSERT_GT(playedTo, start + whole.size() + 44100);
  size_t bad = std::string::npos;
  for (size_t i = start; i < playedTo && bad == std::string::npos; ++i)
    if (got[i] != whole[(i - start) % whole.size()]) bad = i - start;
  EXPECT_EQ(bad, std::string::npos) << "of " << whole.size() << " samples a pass";
  // Stopped: silence, from a buffer or two after the stop on.
  const size_t quietFrom = std::min(got.size(), playedTo + 8 * 4096);
  EXPECT_EQ(firstLoud(got, quietFrom), got.size());
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

// The touch sound: decoded whole away from the game's thread, played once on its channel,
// which is free again once the sound has ended.
TEST_F(MusicStream, AShortSoundPlaysOnceWholeAndTheChannelComesFree) {
  if (!fs::exists(fs::path(QM_BUILD_DIR) / "assets/audio/touch.aac"))
    GTEST_SKIP() << "no assets drawn yet";
  std::vector<int16_t> whole;
  int rate = 0, channels = 0;
  ASSERT_TRUE(decodeAdtsAac(*assetBytes("assets/audio/touch.aac"), whole, rate, channels));
  const size_t frames = whole.size() / size_t(channels);
  const Heard h = heardOnDisk("touch", [](SdlAudio& audio) -> std::vector<int> {
    const int touch = audio.loadSound("assets/audio/touch.aac");
    if (touch < 0) return {};
    audio.setVolume(2, 1);
    audio.play(2, touch, false);
    return {2};
  });
  if (h.silent) GTEST_SKIP() << "no disk audio driver";
  EXPECT_TRUE(h.ended);
  const std::vector<int16_t>& got = h.samples;
  // The device is stereo, as the decoded sound is (faad widens mono to stereo).
  size_t first = got.size(), last = 0;
  for (size_t i = 0; i < got.size(); ++i)
    if (got[i] != 0) {
      first = std::min(first, i);
      last = i;
    }
  ASSERT_LT(first, got.size()) << "nothing was heard";
  const size_t firstWhole = firstLoud(whole);
  size_t lastWhole = 0;
  for (size_t i = 0; i < whole.size(); ++i)
    if (whole[i] != 0) lastWhole = i;
  // Once, whole: as long as the sound from its first to its last sound sample, to a frame.
  const long heard = long(last / 2) - long(first / 2),
             made = long(lastWhole / size_t(channels)) - long(firstWhole / size_t(channels));
  EXPECT_NEAR(heard, made, 2) << "of " << frames << " frames";
}

// A channel's volume is its own: the same sound played on the music channel turned down to
// nothing and on the touch channel at half is heard at half, not at full or not at all.
TEST_F(MusicStream, EachChannelPlaysAtItsOwnVolume) {
  if (!fs::exists(fs::path(QM_BUILD_DIR) / "assets/audio/touch.aac"))
    GTEST_SKIP() << "no assets drawn yet";
  std::vector<int16_t> whole;
  int rate = 0, channels = 0;
  ASSERT_TRUE(decodeAdtsAac(*assetBytes("assets/audio/touch.aac"), whole, rate, channels));
  const Heard h = heardOnDisk("volume", [](SdlAudio& audio) -> std::vector<int> {
    const int touch = audio.loadSound("assets/audio/touch.aac");
    if (touch < 0) return {};
    audio.reserveChannels(2);
    audio.setVolume(1, 0);
    audio.setVolume(2, 0.5f);
    audio.play(1, touch, false);
    audio.play(2, touch, false);
    return {1, 2};
  });
  if (h.silent) GTEST_SKIP() << "no disk audio driver";
  EXPECT_TRUE(h.ended);
  const std::vector<int16_t>& got = h.samples;
  auto peak = [](const std::vector<int16_t>& s) {
    int p = 0;
    for (int16_t v : s) p = std::max(p, std::abs(int(v)));
    return p;
  };
  ASSERT_GT(peak(whole), 1000);
  EXPECT_NEAR(peak(got), peak(whole) / 2, peak(whole) / 10);
}

// Speech hands its samples over whole (espeak-ng's mono at its own rate): they are heard on
// their channel at the device's rate, once, and a line that cuts in replaces the one playing.
TEST_F(MusicStream, HandedOverSamplesPlayOnceAtTheDevicesRate) {
  const int rate = 22050, frames = rate / 5;  // a fifth of a second
  std::vector<int16_t> tone(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) tone[size_t(i)] = i % 50 < 25 ? 8000 : -8000;
  const Heard h = heardOnDisk("speech", [&](SdlAudio& audio) -> std::vector<int> {
    audio.playSamples(8, std::vector<int16_t>(size_t(rate) * 5, 8000), rate);  // cut off next
    audio.playSamples(8, tone, rate);
    return {8};
  });
  if (h.silent) GTEST_SKIP() << "no disk audio driver";
  EXPECT_TRUE(h.ended);
  // The tone from its first trough (its 25th frame; the cut-off line, all crest, may have
  // sounded a moment before it) to its last sample.
  size_t first = h.samples.size(), last = 0;
  for (size_t i = 0; i < h.samples.size(); ++i) {
    if (h.samples[i] < -4000) first = std::min(first, i);
    if (h.samples[i] != 0) last = i;
  }
  ASSERT_LT(first, h.samples.size()) << "the tone was not heard";
  // Stereo at 44100: twice the frames, each frame two samples; the long line is gone.
  const long heardFrames = long(last / 2) - long(first / 2);
  EXPECT_NEAR(heardFrames, 2 * (frames - 25), 32);
}

// The game's channel rules on SDL_mixer's channels: a sound played on no channel in
// particular never takes a reserved one, the music's channel plays one thing at a time, and a
// stop reaches its own channel alone.
TEST_F(MusicStream, ChannelsKeepTheGamesRules) {
  if (!fs::exists(fs::path(QM_BUILD_DIR) / "assets/audio/touch.aac"))
    GTEST_SKIP() << "no assets drawn yet";
  SdlAudio audio(QM_BUILD_DIR, nullptr);
  if (audio.silent()) GTEST_SKIP() << "no audio device";
  const int music = audio.loadStream("assets/audio/music.aac");
  const int touch = audio.loadSound("assets/audio/touch.aac");
  ASSERT_GE(music, 0);
  ASSERT_GE(touch, 0);
  audio.reserveChannels(2);
  audio.play(1, music, true);
  // Looping, so nothing ends by itself while the test looks.
  audio.play(0, touch, true);
  EXPECT_TRUE(audio.playing(1));
  EXPECT_FALSE(audio.playing(2));
  EXPECT_TRUE(audio.playing(3)) << "the first channel past the reserved ones";
  audio.play(1, music, true);  // asked again: still the one copy, on its channel
  EXPECT_TRUE(audio.playing(1));
  audio.stop(3);
  EXPECT_FALSE(audio.playing(3));
  EXPECT_TRUE(audio.playing(1));
  // A short sound on the music's channel takes its place; stopping it leaves nothing there.
  audio.play(1, touch, true);
  EXPECT_TRUE(audio.playing(1));
  audio.stop(1);
  EXPECT_FALSE(audio.playing(1));
  EXPECT_FALSE(audio.playing(0));
  audio.play(2, music, true);
  audio.play(4, touch, true);
  audio.stop(0);
  EXPECT_FALSE(audio.playing(2));
  EXPECT_FALSE(audio.playing(4));
}

// Without an audio device the game goes on silent: it says why, and every call is harmless.
TEST(SdlAudioWithoutDevice, RunsSilentAndSaysSo) {
  const Env driver("SDL_AUDIODRIVER", "no-such-driver");
  struct Lines : Log {
    std::vector<std::string> lines;
    void line(const std::string& t) override { lines.push_back(t); }
  } log;
  SdlAudio audio(QM_BUILD_DIR, &log);
  EXPECT_TRUE(audio.silent());
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines[0].rfind("audio: silent", 0), 0u) << log.lines[0];
  const int music = audio.loadStream("assets/audio/music.aac");
  audio.reserveChannels(2);
  audio.setVolume(1, 0.2f);
  audio.play(1, music, true);
  audio.playSamples(8, std::vector<int16_t>(100, 1000), 22050);
  EXPECT_FALSE(audio.playing(1));
  EXPECT_FALSE(audio.playing(8));
  audio.stop(0);
}

#endif

TEST(SoundDecoders, RefuseWhatTheyCannotDecode) {
  for (SoundFormat f : {SoundFormat::Aac, SoundFormat::Vorbis}) {
    EXPECT_EQ(openSoundDecoder(std::make_shared<const std::string>(""), f), nullptr);
    EXPECT_EQ(openSoundDecoder(std::make_shared<const std::string>(std::string(400, '\x5a')), f),
              nullptr);
  }
  SoundFormat f;
  EXPECT_TRUE(soundFormatOf("assets/audio/MUSIC.AAC", &f));
  EXPECT_EQ(f, SoundFormat::Aac);
  EXPECT_TRUE(soundFormatOf("a.ogg", &f));
  EXPECT_EQ(f, SoundFormat::Vorbis);
  EXPECT_FALSE(soundFormatOf("a.wav", &f));
}

}  // namespace
}  // namespace qm
