// The asset tree artgen writes into the build: every listed file is there, every picture has
// its @2x sibling at twice the size, the shared pictures have the sizes the game places them
// at, and the sounds are real Ogg Vorbis / ADTS AAC-LC streams of the right length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kRoot = std::string(QM_BUILD_DIR) + "/";

// A missing file gives an empty vector, which the callers report as missing or empty.
std::vector<uint8_t> slurp(const std::string& rel) {
  std::ifstream in(kRoot + rel, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Keeps the file's own order and any repeats, since the first test checks both.
std::vector<std::string> manifest() {
  std::ifstream in(kRoot + "assets/manifest.txt");
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The size is compared first because the subtraction would wrap for a shorter s.
bool endsWith(const std::string& s, const std::string& t) {
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

std::string retina(const std::string& p) {
  const auto dot = p.find_last_of('.');
  return p.substr(0, dot) + "@2x" + p.substr(dot);
}

struct Size {
  int w = -1, h = -1;
  bool operator==(const Size& o) const { return w == o.w && h == o.h; }
};

// Pixel size from a PNG's IHDR or a JPEG's start-of-frame; {-1,-1} when unreadable.
Size pictureSize(const std::vector<uint8_t>& b) {
  // Both formats store numbers with the high byte first: 0x01 0x80 gives 384. Neither helper
  // checks bounds, so the conditions around the calls must.
  auto be16 = [&](size_t i) { return int(b[i]) << 8 | b[i + 1]; };
  auto be32 = [&](size_t i) { return int(b[i]) << 24 | int(b[i + 1]) << 16 | be16(i + 2); };
  if (b.size() > 24 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') {
    // Eight signature bytes, a four-byte length and the four-byte "IHDR" come before the width at
    // 16; the height follows at 20.
    return {be32(16), be32(20)};
  }
  if (b.size() > 4 && b[0] == 0xFF && b[1] == 0xD8) {
    // Walks the segments after the two-byte start marker. The bound covers the furthest byte read,
    // i + 8, the low byte of the width.
    for (size_t i = 2; i + 9 < b.size();) {
      if (b[i] != 0xFF) return {};
      const uint8_t m = b[i + 1];
      // Markers C0 to CF open a frame, except C4 (Huffman tables), C8 (reserved) and CC
      // (arithmetic coding conditioning).
      if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
        // Marker, length and one precision byte take five bytes; then comes the height, before the
        // width.
        return {be16(i + 7), be16(i + 5)};
      }
      // The stored length counts its own two bytes but not the marker's. A segment of length 16 at
      // 2 is followed by one at 20.
      i += 2 + size_t(be16(i + 2));
    }
  }
  return {};
}

TEST(ArtgenAssets, ManifestIsSortedAndEveryPictureHasItsDoubleSizeSibling) {
  const auto lines = manifest();
  ASSERT_FALSE(lines.empty()) << "no " << kRoot << "assets/manifest.txt";
  EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
  // The set drops repeats, so a smaller size than the list's betrays a duplicate.
  const std::set<std::string> listed(lines.begin(), lines.end());
  EXPECT_EQ(listed.size(), lines.size()) << "a path is listed twice";
  for (const auto& p : lines) {
    const auto bytes = slurp(p);
    ASSERT_FALSE(bytes.empty()) << p << " is missing or empty";
    const bool picture = endsWith(p, ".png") || endsWith(p, ".jpg");
    // Sounds and @2x pictures have been checked for content by now; only the plain pictures need a
    // sibling.
    if (!picture || p.find("@2x") != std::string::npos) continue;
    const Size one = pictureSize(bytes);
    // Stops here because an unreadable picture would otherwise ask for a sibling of -2 by -2.
    ASSERT_GT(one.w, 0) << p << " is not a readable PNG/JPEG";
    ASSERT_TRUE(listed.count(retina(p))) << retina(p) << " is not listed";
    const Size two = pictureSize(slurp(retina(p)));
    EXPECT_EQ(two, (Size{one.w * 2, one.h * 2})) << retina(p);
  }
}

TEST(ArtgenAssets, SharedPicturesHaveTheSizesTheGamePlacesThemAt) {
  struct Case {
    const char* path;
    int w, h;
  };
  // Plain sizes only; the test above ties each @2x picture to them.
  const Case cases[] = {
      {"assets/background.jpg", 384, 568},
      {"assets/background2.jpg", 384, 568},
      {"assets/speaker.png", 48, 48},
      {"assets/play.png", 92, 92},
      {"assets/more-apps.png", 48, 48},
      {"assets/gear.png", 48, 48},
      {"assets/download-btn.png", 235, 51},
      {"assets/levelbkground_locked.png", 50, 50},
      {"assets/levelbkground_unlocked.png", 50, 50},
      {"assets/back.png", 57, 57},
      {"assets/promo/game1.png", 110, 110},
      {"assets/promo/game2.png", 110, 110},
      {"assets/promo/game3.png", 110, 110},
      {"assets/home.png", 52, 52},
      {"assets/hint.png", 52, 52},
      {"assets/briefcase.jpg", 50, 50},
      {"assets/numpad/numpad.jpg", 300, 350},
      {"assets/icon.png", 64, 64},
      {"assets/numpad/clear.png", 81, 35},
      {"assets/numpad/enter.png", 81, 35},
      {"assets/ok_btn.png", 90, 30},
      {"assets/numpad/0.png", 57, 57},
      {"assets/numpad/1.png", 57, 57},
      {"assets/numpad/2.png", 57, 57},
      {"assets/numpad/3.png", 57, 57},
      {"assets/numpad/4.png", 57, 57},
      {"assets/numpad/5.png", 57, 57},
      {"assets/numpad/6.png", 57, 57},
      {"assets/numpad/7.png", 57, 57},
      {"assets/numpad/8.png", 57, 57},
      {"assets/numpad/9.png", 57, 57},
  };
  const auto lines = manifest();
  const std::set<std::string> listed(lines.begin(), lines.end());
  for (const Case& c : cases) {
    EXPECT_TRUE(listed.count(c.path)) << c.path << " is not in the manifest";
    EXPECT_EQ(pictureSize(slurp(c.path)), (Size{c.w, c.h})) << c.path;
  }
}

TEST(ArtgenAssets, SoundsAreOggVorbisAndAdtsAacLcAtCdRate) {
  struct Case {
    const char* name;
    int channels;
    double minSeconds, maxSeconds;
  };
  const Case cases[] = {{"music", 2, 20, 40}, {"touch", 1, 0.02, 0.3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ogg: the identification header gives channels and rate; the last page's granule
    // position is the stream's length in samples.
    const auto ogg = slurp(std::string("assets/audio/") + c.name + ".ogg");
    ASSERT_GT(ogg.size(), 64u);
    ASSERT_TRUE(std::equal(ogg.begin(), ogg.begin() + 4, "OggS"));
    // Packet type 1 and the word "vorbis" open the identification header.
    const uint8_t id[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    const auto at = std::search(ogg.begin(), ogg.end(), std::begin(id), std::end(id));
    ASSERT_NE(at, ogg.end());
    // Past these seven bytes come a four-byte version, the channel count at v + 4 and the rate
    // from v + 5, low byte first: 44100 is 44 AC 00 in hex.
    const size_t v = size_t(at - ogg.begin()) + 7;
    EXPECT_EQ(ogg[v + 4], c.channels);
    EXPECT_EQ(ogg[v + 5] | ogg[v + 6] << 8 | ogg[v + 7] << 16, 44100);
    const uint8_t caps[] = {'O', 'g', 'g', 'S'};
    // The last "OggS" starts the final page, whose granule position counts the samples of the
    // whole stream.
    const auto last = std::find_end(ogg.begin(), ogg.end(), std::begin(caps), std::end(caps));
    uint64_t granule = 0;
    // The eight bytes at offset 6 are stored low byte first, so the loop builds the number from
    // the highest down. A value of 882000 would be 20 seconds.
    for (int i = 7; i >= 0; --i) granule = granule << 8 | last[6 + i];
    EXPECT_GE(granule / 44100.0, c.minSeconds);
    EXPECT_LE(granule / 44100.0, c.maxSeconds);

    // AAC: a leading ID3 tag tells a player how much of the decoded sound to keep, which
    // must be exactly the sound the Ogg stream holds; then the ADTS frames, each LC,
    // 44.1 kHz, the right channel count.
    const auto aac = slurp(std::string("assets/audio/") + c.name + ".aac");
    ASSERT_GT(aac.size(), 10u);
    ASSERT_TRUE(std::equal(aac.begin(), aac.begin() + 3, "ID3"));
    // ID3 sizes use seven bits per byte and leave out the ten-byte header: 0, 0, 2, 1 means 257,
    // so the audio starts at 267.
    const size_t tagEnd = 10 + (size_t(aac[6] & 0x7f) << 21 | size_t(aac[7] & 0x7f) << 14 |
                                size_t(aac[8] & 0x7f) << 7 | size_t(aac[9] & 0x7f));
    // The smaller of the two sizes keeps the copy inside the file if the tag claims more than
    // there is.
    const std::string tag(aac.begin(), aac.begin() + long(std::min(tagEnd, aac.size())));
    // The name is searched with its closing zero, eight bytes in all, so the two numbers begin at
    // gapless + 8.
    const size_t gapless = tag.find(std::string("gapless") + '\0');
    ASSERT_NE(gapless, std::string::npos);
    long skip = -1, keep = -1;
    ASSERT_EQ(std::sscanf(tag.c_str() + gapless + 8, "%ld %ld", &skip, &keep), 2);
    EXPECT_GE(skip, 0);
    EXPECT_EQ(uint64_t(keep), granule);
    size_t frames = 0;
    // Each pass needs the seven bytes of a frame header, then jumps by the length found in it.
    for (size_t i = tagEnd; i + 7 <= aac.size();) {
      ASSERT_EQ(aac[i], 0xFF) << "lost ADTS sync at byte " << i;
      ASSERT_EQ(aac[i + 1] & 0xF0, 0xF0);
      EXPECT_EQ(aac[i + 2] >> 6, 1) << "profile is not AAC-LC";
      EXPECT_EQ((aac[i + 2] >> 2) & 0xF, 4) << "not 44100 Hz";
      // The channel field straddles two bytes: its top bit ends one and its lower two begin the
      // next.
      EXPECT_EQ((aac[i + 2] & 1) << 2 | aac[i + 3] >> 6, c.channels);
      // Thirteen bits spread over three bytes, as 2, 8 and 3. The length includes the header.
      const size_t len = size_t(aac[i + 3] & 3) << 11 | size_t(aac[i + 4]) << 3 | aac[i + 5] >> 5;
      // A length below the header's own size is invalid, and zero would keep the loop on the same
      // frame for ever.
      ASSERT_GE(len, 7u);
      i += len;
      ++frames;
    }
    // An AAC-LC frame decodes to 1024 samples. Whole frames run longer than the kept sound, so the
    // upper bound allows 0.1 seconds more, about four frames.
    const double seconds = frames * 1024 / 44100.0;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds + 0.1);
  }
}

}  // namespace
