// The game's two sounds, synthesised from nothing:
//  - music: a slow A-minor loop (pad chords, a plucked arpeggio, a soft bass, a music-box
//    tune, a small room reverb). It is built in a ring buffer exactly 8 bars long, so every
//    note's tail and the reverb's tail wrap round to the start and the loop joins without a
//    click.
//  - touch: a soft wooden tick for every tap.
#include <algorithm>
#include <array>
#include <cmath>
#include <thread>
#include <vector>

#include "tools/artgen/audio_encode.h"
#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"

namespace art::audio {
namespace {

using art::paint::kPi;
constexpr int kBpm = 72;
constexpr int kBeat = kRate * 60 / kBpm;  // 36750 samples, exact
static_assert(kRate * 60 % kBpm == 0, "a beat must be a whole number of samples");
constexpr int kBar = kBeat * 4;
constexpr int kBars = 8;
constexpr int kLoop = kBar * kBars;  // 1,176,000 samples: 26.67 s

double midiHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// A sine table: fast and exactly the same on every run.
struct SineTable {
  static constexpr int kSize = 4096;
  std::array<float, kSize + 1> t;
  SineTable() {
    for (int i = 0; i <= kSize; ++i) t[i] = float(std::sin(2 * kPi * i / kSize));
  }
  float operator()(double phase) const {  // phase in turns
    phase -= std::floor(phase);
    const double p = phase * kSize;
    const int i = int(p);
    const float f = float(p - i);
    return t[i] + (t[i + 1] - t[i]) * f;
  }
};
const SineTable& sine() {
  static const SineTable s;
  return s;
}

// A stereo ring buffer: writes past the end land at the start.
struct Ring {
  std::vector<float> l, r;
  explicit Ring(size_t n) : l(n, 0.f), r(n, 0.f) {}
  void add(long at, float v, double pan) {  // pan -1..1, equal-power
    if (pan != lastPan_) {
      const double a = (pan + 1) * kPi / 4;
      gl_ = float(std::cos(a));
      gr_ = float(std::sin(a));
      lastPan_ = pan;
    }
    const long n = long(l.size());
    const size_t i = size_t(((at % n) + n) % n);
    l[i] += v * gl_;
    r[i] += v * gr_;
  }

 private:
  double lastPan_ = 0;
  float gl_ = float(std::cos(kPi / 4)), gr_ = float(std::sin(kPi / 4));
};

// Slow-swelling pad: a few detuned, softly rolled-off harmonics per note.
void padNote(Ring& ring, long start, long length, double note, double amp, double pan) {
  const double hz = midiHz(note);
  const long attack = long(kRate * 1.4), release = long(kRate * 2.2);
  const long total = length + release;
  const double detune[3] = {-0.0019, 0.0, 0.0023};
  const double harm[5] = {1.0, 0.32, 0.14, 0.06, 0.03};
  const auto& s = sine();
  for (long i = 0; i < total; ++i) {
    double env;
    if (i < attack)
      env = 0.5 - 0.5 * std::cos(kPi * i / attack);
    else if (i < length)
      env = 1.0;
    else
      env = 0.5 + 0.5 * std::cos(kPi * (i - length) / release);
    const double t = double(i) / kRate;
    double v = 0;
    for (int d = 0; d < 3; ++d) {
      const double f = hz * (1 + detune[d]);
      for (int h = 0; h < 5; ++h) v += harm[h] * s(f * (h + 1) * t + 0.13 * d);
    }
    // A slow shimmer so long chords breathe.
    v *= 1.0 + 0.12 * s(0.21 * t + note * 0.07);
    ring.add(start + i, float(v * env * amp / 3), pan);
  }
}

// Plucked string: a handful of harmonics, the higher ones dying faster, as a nylon string
// does. Exactly in tune with the pad (a delay-line string drifts flat on high notes).
void pluck(Ring& ring, long start, double note, double amp, double pan, uint64_t seed) {
  const double hz = midiHz(note);
  kit::Rng rng(seed);
  constexpr int kHarm = 8;
  double gain[kHarm], fall[kHarm], phase[kHarm];
  int harmonics = 0;
  for (int h = 0; h < kHarm && hz * (h + 1) < 12000; ++h, ++harmonics) {
    const int n = h + 1;
    gain[h] = std::pow(double(n), -1.3) * (n % 2 ? 1.0 : 0.7);
    fall[h] = std::exp(-1.0 / (kRate * 1.1 / (1.0 + 0.55 * h)));  // per-sample decay
    phase[h] = rng.uniform();
  }
  const long length = long(kRate * 2.4);
  const auto& s = sine();
  for (long i = 0; i < length; ++i) {
    const double t = double(i) / kRate;
    double v = 0;
    for (int h = 0; h < harmonics; ++h) {
      v += gain[h] * s(hz * (h + 1) * t + phase[h]);
      gain[h] *= fall[h];
    }
    const double fadeIn = std::min(1.0, i / 40.0);
    const double fadeOut = i > length - 4000 ? double(length - i) / 4000 : 1.0;
    ring.add(start + i, float(v * amp * 0.6 * fadeIn * fadeOut), pan);
  }
}

// Music-box bell: a few inharmonic partials with quick decays.
void bell(Ring& ring, long start, double note, double amp, double pan) {
  const double hz = midiHz(note);
  const long length = long(kRate * 3.0);
  const double ratio[4] = {1.0, 2.0, 3.01, 4.17};
  double gain[4] = {1.0, 0.28, 0.12, 0.08};
  const double decay[4] = {1.3, 0.7, 0.4, 0.25};  // seconds
  double fall[4];
  for (int p = 0; p < 4; ++p) fall[p] = std::exp(-1.0 / (kRate * decay[p]));
  const auto& s = sine();
  for (long i = 0; i < length; ++i) {
    const double t = double(i) / kRate;
    double v = 0;
    for (int p = 0; p < 4; ++p) {
      v += gain[p] * s(hz * ratio[p] * t);
      gain[p] *= fall[p];
    }
    const double fadeIn = std::min(1.0, i / 90.0);
    const double fadeOut = i > length - 3000 ? double(length - i) / 3000 : 1.0;
    ring.add(start + i, float(v * amp * fadeIn * fadeOut), pan);
  }
}

void bass(Ring& ring, long start, long length, double note, double amp) {
  const double hz = midiHz(note);
  const long attack = 900, release = long(kRate * 0.6);
  const auto& s = sine();
  for (long i = 0; i < length + release; ++i) {
    const double t = double(i) / kRate;
    double env = i < attack   ? double(i) / attack
                 : i < length ? 1.0 - 0.35 * double(i - attack) / length
                              : 0.65 * (1.0 - double(i - length) / release);
    const double v = s(hz * t) + 0.18 * s(2 * hz * t) + 0.05 * s(3 * hz * t);
    ring.add(start + i, float(v * env * amp), 0.0);
  }
}

// A small room: Schroeder-style combs and all-passes per channel. Run over the loop twice so
// the tail from the end feeds the start, then keep the second pass.
void reverb(Ring& ring, double wet) {
  const size_t n = ring.l.size();
  auto process = [&](std::vector<float>& ch, int spread) {
    const int combLen[4] = {1557 + spread, 1617 + spread, 1491 + spread, 1422 + spread};
    const int apLen[2] = {556 + spread, 441 + spread};
    std::vector<float> comb[4], ap[2];
    float combStore[4] = {0, 0, 0, 0};
    int ci[4] = {0, 0, 0, 0}, ai[2] = {0, 0};
    for (int k = 0; k < 4; ++k) comb[k].assign(size_t(combLen[k]) * 3, 0.f);
    for (int k = 0; k < 2; ++k) ap[k].assign(size_t(apLen[k]), 0.f);
    const float feedback = 0.86f, damp = 0.35f;
    std::vector<float> out(n);
    for (int pass = 0; pass < 2; ++pass) {
      for (size_t i = 0; i < n; ++i) {
        const float in = ch[i] * 0.25f;
        float acc = 0;
        for (int k = 0; k < 4; ++k) {
          const int len = combLen[k] * 3;  // longer combs: a bigger, softer room
          float& cell = comb[k][size_t(ci[k])];
          const float y = cell;
          combStore[k] = y * (1 - damp) + combStore[k] * damp;
          cell = in + combStore[k] * feedback;
          ci[k] = (ci[k] + 1) % len;
          acc += y;
        }
        for (int k = 0; k < 2; ++k) {
          float& cell = ap[k][size_t(ai[k])];
          const float b = cell;
          cell = acc + b * 0.5f;
          acc = b - acc * 0.5f;
          ai[k] = (ai[k] + 1) % apLen[k];
        }
        if (pass == 1) out[i] = acc;
      }
    }
    for (size_t i = 0; i < n; ++i) ch[i] = ch[i] * float(1 - wet * 0.5) + out[i] * float(wet);
  };
  std::thread left([&] { process(ring.l, 0); });
  process(ring.r, 23);
  left.join();
}

Pcm makeMusic() {
  struct Chord {
    int bass;
    std::array<int, 4> pad;  // 0 = unused
    std::array<int, 4> arp;
  };
  // Am | F | C | G | Dm | Am | F | E
  static const Chord chords[kBars] = {
      {45, {57, 60, 64, 0}, {69, 72, 76, 81}}, {41, {53, 57, 60, 64}, {65, 69, 72, 76}},
      {48, {55, 60, 64, 0}, {67, 72, 76, 79}}, {43, {55, 59, 62, 0}, {67, 71, 74, 79}},
      {38, {53, 57, 62, 0}, {62, 65, 69, 74}}, {45, {52, 57, 60, 0}, {64, 69, 72, 76}},
      {41, {53, 57, 60, 0}, {65, 69, 72, 77}}, {40, {52, 56, 59, 62}, {64, 68, 71, 76}},
  };
  // The music-box tune: (bar, beat, note).
  struct Tone {
    int bar;
    double beat;
    int note;
  };
  static const Tone tune[] = {
      {0, 0, 76}, {0, 2, 74}, {0, 3, 72}, {1, 0, 69}, {1, 3, 72}, {2, 0, 76}, {2, 2, 74},
      {2, 3, 76}, {3, 0, 79}, {3, 2, 74}, {4, 0, 77}, {4, 2, 76}, {4, 3, 74}, {5, 0, 72},
      {5, 2, 71}, {5, 3, 72}, {6, 0, 69}, {6, 3, 71}, {7, 0, 68}, {7, 2, 71},
  };
  // Each part is drawn into its own ring on its own thread, then summed in a fixed order, so
  // the result does not depend on timing.
  std::vector<Ring> parts(kBars + 1, Ring(kLoop));
  auto padBar = [&](int b) {
    Ring& ring = parts[size_t(b)];
    const long bar = long(b) * kBar;
    const Chord& c = chords[b];
    int voice = 0;
    for (int note : c.pad) {
      if (!note) continue;
      padNote(ring, bar, kBar, note, 0.055, -0.5 + 0.33 * voice++);
    }
    bass(ring, bar, kBeat * 2, c.bass, 0.15);
    bass(ring, bar + kBeat * 2, kBeat * 2, c.bass + (b % 2 ? 7 : 12), 0.10);
    // Eighth-note arpeggio, resting on the last two eighths of every second bar.
    static const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int e = 0; e < 8; ++e) {
      if (b % 2 == 1 && e >= 6) continue;
      const double accent = e % 2 == 0 ? 1.0 : 0.72;
      pluck(ring, bar + long(e) * kBeat / 2, c.arp[pattern[e]], 0.16 * accent, e % 2 ? 0.45 : -0.35,
            kit::seedOf("pluck") + uint64_t(b * 8 + e));
    }
  };
  auto tunePart = [&] {
    for (const Tone& t : tune) {
      bell(parts[kBars], long(t.bar) * kBar + long(t.beat * kBeat), t.note, 0.09, 0.15);
    }
  };
  {
    std::vector<std::thread> threads;
    for (int b = 0; b < kBars; ++b) threads.emplace_back(padBar, b);
    threads.emplace_back(tunePart);
    for (auto& t : threads) t.join();
  }
  Ring ring(kLoop);
  for (const Ring& p : parts) {
    for (size_t i = 0; i < size_t(kLoop); ++i) {
      ring.l[i] += p.l[i];
      ring.r[i] += p.r[i];
    }
  }
  reverb(ring, 0.45);
  // Normalise to a comfortable peak.
  float peak = 0;
  for (size_t i = 0; i < ring.l.size(); ++i) {
    peak = std::max(peak, std::max(std::fabs(ring.l[i]), std::fabs(ring.r[i])));
  }
  const float g = peak > 0 ? 0.80f / peak : 1.0f;
  Pcm pcm;
  pcm.channels = 2;
  pcm.samples.resize(size_t(kLoop) * 2);
  for (size_t i = 0; i < size_t(kLoop); ++i) {
    pcm.samples[2 * i] = ring.l[i] * g;
    pcm.samples[2 * i + 1] = ring.r[i] * g;
  }
  return pcm;
}

Pcm makeTouch() {
  // 60 ms: a woody knock (two damped body modes) over a tiny filtered-noise contact.
  const int n = kRate * 60 / 1000;
  Pcm pcm;
  pcm.channels = 1;
  pcm.samples.resize(size_t(n));
  kit::Rng rng(kit::seedOf("touch"));
  float lp = 0;
  const auto& s = sine();
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    double v = 0.55 * std::exp(-t / 0.006) * s(1850 * t) +
               0.45 * std::exp(-t / 0.012) * s(760 * t) + 0.25 * std::exp(-t / 0.02) * s(410 * t);
    lp = lp * 0.6f + float(rng.range(-1, 1)) * 0.4f;
    v += lp * std::exp(-t / 0.0015) * 0.6;
    const double fadeIn = std::min(1.0, i / 12.0);
    const double fadeOut = i > n - 400 ? double(n - i) / 400 : 1.0;
    pcm.samples[size_t(i)] = float(v * 0.55 * fadeIn * fadeOut);
  }
  return pcm;
}

const Pcm& music() {
  static const Pcm m = makeMusic();
  return m;
}
const Pcm& touch() {
  static const Pcm t = makeTouch();
  return t;
}

static art::Registrar sounds([] {
  art::sound("assets/audio/music.ogg",
             [](const std::string& p) { return writeOgg(music(), p, 0.3f); });
  art::sound("assets/audio/music.aac",
             [](const std::string& p) { return writeAac(music(), p, 128000); });
  art::sound("assets/audio/touch.ogg",
             [](const std::string& p) { return writeOgg(touch(), p, 0.5f); });
  art::sound("assets/audio/touch.aac",
             [](const std::string& p) { return writeAac(touch(), p, 64000); });
});

}  // namespace
}  // namespace art::audio
