// What the desktop is given about the game: the desktop entry starts the installed binary and
// names an icon the art tool draws at every hicolor size; the AppStream metadata describes
// that entry and the version being built. The validators check each file's form, not that the
// files agree.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

const std::string kAppId = "com.quillmere.roomescape";

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The [Desktop Entry] group's keys.
std::map<std::string, std::string> desktopEntry(const std::string& text) {
  std::map<std::string, std::string> keys;
  std::istringstream in(text);
  bool inEntry = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] == '[') inEntry = line == "[Desktop Entry]";
    const auto eq = line.find('=');
    if (inEntry && eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return keys;
}

// Width and height from a PNG's header; -1 when it is not one.
std::pair<int, int> pngSize(const std::string& b) {
  if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return {-1, -1};
  auto be32 = [&](size_t i) {
    return int(uint8_t(b[i])) << 24 | int(uint8_t(b[i + 1])) << 16 | int(uint8_t(b[i + 2])) << 8 |
           int(uint8_t(b[i + 3]));
  };
  return {be32(16), be32(20)};
}

TEST(DesktopFiles, EntryStartsTheGameWithAnIconDrawnAtEveryHicolorSize) {
  const std::string path = std::string(QM_SOURCE_DIR) + "/packaging/" + kAppId + ".desktop";
  auto keys = desktopEntry(slurp(path));
  ASSERT_FALSE(keys.empty()) << "no desktop entry at " << path;
  EXPECT_EQ(keys["Exec"], "quillmere");
  EXPECT_EQ(keys["Terminal"], "false");
  ASSERT_FALSE(keys["Icon"].empty());
  for (int px : {16, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string n = std::to_string(px);
    const std::string icon = std::string(QM_BUILD_DIR) + "/icons/hicolor/" + n + "x" + n +
                             "/apps/" + keys["Icon"] + ".png";
    EXPECT_EQ(pngSize(slurp(icon)), std::make_pair(px, px)) << icon;
  }
}

TEST(DesktopFiles, MetadataDescribesTheEntryAndTheBinary) {
  // As the build writes it from packaging/<id>.metainfo.xml.in.
  const std::string xml =
      slurp(std::string(QM_BUILD_DIR) + "/packaging/" + kAppId + ".metainfo.xml");
  ASSERT_FALSE(xml.empty());
  // Only addresses that exist: none of the placeholder hosts the studio config still carries.
  EXPECT_EQ(xml.find("example."), std::string::npos);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(xml, m, std::regex("<id>([^<]*)</id>")));
  EXPECT_EQ(m[1], kAppId);
  ASSERT_TRUE(std::regex_search(
      xml, m, std::regex("<launchable type=\"desktop-id\">([^<]*)</launchable>")));
  EXPECT_EQ(m[1], kAppId + ".desktop");
  ASSERT_TRUE(std::regex_search(xml, m, std::regex("<binary>([^<]*)</binary>")));
  EXPECT_EQ(m[1], "quillmere");
  ASSERT_TRUE(std::regex_search(xml, m, std::regex("<icon type=\"stock\">([^<]*)</icon>")));
  EXPECT_EQ(m[1], desktopEntry(slurp(std::string(QM_SOURCE_DIR) + "/packaging/" + kAppId +
                                     ".desktop"))["Icon"]);
  // The newest release, listed first, is the version the build gives the game and the .deb.
  ASSERT_TRUE(std::regex_search(xml, m, std::regex("<release version=\"([^\"]*)\"")));
  EXPECT_EQ(m[1], QM_VERSION);
}

}  // namespace
