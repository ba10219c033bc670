// Start-up: the shared tables, the platform rules and the sounds each device gets.
#include "app/startup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "app/game_host.h"
#include "app/script_runner.h"
#include "engine/tree_dump.h"
#include "every_scene.h"
#include "game/context.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/sfx.h"

namespace {

namespace fs = std::filesystem;

// Every documents folder a test makes goes when the test ends, after its game hosts.
class Startup : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const std::string& d : made_) fs::remove_all(d);
  }
  game::HostOptions headless(const std::string& device, const std::string& scene = "") {
    game::HostOptions o;
    // Tests run in parallel: each gets a folder of its own.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    o.documentsDir = (fs::temp_directory_path() /
                      ("qm-startup-" + test + "-" + device + "-" + std::to_string(getpid())))
                         .string();
    fs::remove_all(o.documentsDir);
    made_.push_back(o.documentsDir);
    o.assetRoot = QM_BUILD_DIR;
    o.device = device;
    o.firstScene = scene;
    o.quiet = true;
    return o;
  }

 private:
  std::vector<std::string> made_;
};
using Assets = Startup;

TEST_F(Startup, EachDeviceGetsItsOwnIdentifiersSoundsAndKeyHandling) {
  struct Case {
    std::string device;
    bool android;
    bool ogg;  // the browser build ships its sounds as Ogg Vorbis too
  };
  for (const Case& c :
       {Case{"android", true, true}, Case{"iphone", false, false}, Case{"ipad", false, false},
        Case{"desktop", false, false}, Case{"browser", false, true}}) {
    SCOPED_TRACE(c.device);
    game::GameHost host(headless(c.device));
    const game::Globals& g = game::globals();
    const game::StudioSettings& s = game::services().studio;
    EXPECT_EQ(g.bannerAdUnitID, c.android ? s.bannerAdUnitIDAndroid : s.bannerAdUnitIDiOS);
    EXPECT_EQ(g.networkCAppID, c.android ? s.networkCAppIDAndroid : s.networkCAppIDiOS);
    EXPECT_EQ(g.networkCAppSig, c.android ? s.networkCAppSigAndroid : s.networkCAppSigiOS);
    EXPECT_EQ(g.networkBiOSId, s.networkBiOSId);  // network B gets both keys everywhere
    EXPECT_EQ(g.networkBAndroidId, s.networkBAndroidId);
    EXPECT_EQ(g.levelInPlay, 0);
    EXPECT_EQ(g._hW, 160);
    EXPECT_EQ(g._hH, 240);
    EXPECT_EQ(game::appKeyListener() >= 0, c.android);
    EXPECT_TRUE(host.recordedOutward()->statusBarHidden);
    ASSERT_GE(host.recordedAudio()->sounds.size(), 2u);
    std::string ext = c.ogg ? ".ogg" : ".aac";
    EXPECT_EQ(host.recordedAudio()->sounds[0], "assets/audio/music" + ext);
    EXPECT_EQ(host.recordedAudio()->sounds[1], "assets/audio/touch" + ext);
    EXPECT_FLOAT_EQ(host.recordedAudio()->volumes[1], 0.2f);
    EXPECT_FLOAT_EQ(host.recordedAudio()->volumes[2], 0.7f);
  }
}

TEST_F(Startup, TheAnalyticsSecretIsNeverWrittenOut) {
  auto o = headless("desktop");
  {
    game::GameHost host(o);
    host.engine().frame(100);
    ASSERT_FALSE(game::globals().analyticsSecretKey.empty());
    for (auto& line : host.log().lines)
      EXPECT_EQ(line.find(game::globals().analyticsSecretKey), std::string::npos) << line;
    EXPECT_TRUE(host.analytics().started());
  }
  std::ifstream in(fs::path(o.documentsDir) / "analytics.jsonl");
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_FALSE(all.empty());
  EXPECT_EQ(all.find("0f1e2d3c4b5a69788796"), std::string::npos);
}

TEST_F(Startup, MusicPlaysOnceAcrossVisits) {
  game::GameHost host(headless("desktop"));
  host.engine().scenes().gotoScene("levels");
  host.engine().frame(0);
  host.engine().scenes().gotoScene("menu");
  host.engine().frame(0);
  size_t loops = 0;
  for (auto& p : host.recordedAudio()->plays) loops += p.loop;
  EXPECT_EQ(loops, 1u);
  EXPECT_TRUE(host.recordedAudio()->playing(1));
}

// The browser fetches the music after the start: nothing asks for it before it is in, and the
// menu's loop starts once it is, a single time.
TEST_F(Startup, MusicHeldUntilItArrivesStartsThenOnce) {
  game::sfx::holdMusicUntilArrived();
  game::GameHost host(headless("browser"));
  host.engine().frame(0);
  const auto& audio = *host.recordedAudio();
  for (const std::string& s : audio.sounds) EXPECT_EQ(s.find("music"), std::string::npos) << s;
  EXPECT_FALSE(audio.playing(1));
  game::sfx::musicArrived();
  host.engine().scenes().gotoScene("levels");
  host.engine().frame(0);
  EXPECT_EQ(audio.sounds.back(), "assets/audio/music.ogg");
  size_t loops = 0;
  for (auto& p : audio.plays) loops += p.loop;
  EXPECT_EQ(loops, 1u);
  EXPECT_TRUE(audio.playing(1));
}

// The page's start pack (web/start-files.txt) is all the first screen waits for: every
// picture the menu draws and every sound it loads must be in it, at double size as the page
// ships them.
TEST_F(Assets, TheWebStartPackHoldsWhatTheMenuDrawsAndPlays) {
  std::set<std::string> start;
  std::ifstream list(fs::path(QM_SOURCE_DIR) / "web" / "start-files.txt");
  for (std::string line; std::getline(list, line);)
    if (!line.empty() && line[0] != '#') start.insert("assets/" + line);
  ASSERT_FALSE(start.empty());
  game::sfx::holdMusicUntilArrived();  // as the page does
  game::GameHost host(headless("browser"));
  host.engine().frame(0);
  std::set<std::string> wanted(host.recordedAudio()->sounds.begin(),
                               host.recordedAudio()->sounds.end());
  for (auto& o : nlohmann::json::parse(qm::dumpTree(host.engine().stage().root()))) {
    if (!o.contains("path")) continue;
    std::string p = o["path"].get<std::string>();
    wanted.insert(p.insert(p.rfind('.'), "@2x"));
  }
  EXPECT_GT(wanted.size(), 4u);
  for (const std::string& p : wanted) EXPECT_TRUE(start.count(p)) << p;
  game::sfx::musicArrived();
}

// Every picture any scene builds, in any view, exists among the drawn assets.
TEST_F(Assets, EveryPictureAScenePutsOnScreenExists) {
  game::GameHost host(headless("desktop"));
  qm::Engine& e = host.engine();
  std::set<std::string> paths;
  for (const std::string& name :
       every_scene::screensThenRooms({"menu", "levels", "postgameselfpromo"})) {
    if (!every_scene::open(e, name)) continue;
    e.frame(0);
    for (auto& o : nlohmann::json::parse(qm::dumpTree(e.stage().root())))
      if (o.contains("path")) paths.insert(o["path"].get<std::string>());
  }
  for (const char* sound : {"assets/audio/music.ogg", "assets/audio/music.aac",
                            "assets/audio/touch.ogg", "assets/audio/touch.aac"})
    paths.insert(sound);
  EXPECT_GT(paths.size(), 20u);
  for (const std::string& p : paths) EXPECT_TRUE(fs::exists(fs::path(QM_BUILD_DIR) / p)) << p;
}

}  // namespace

namespace {

// What Show Answer opens in room 7, with the studio settings of `assetRoot`.
std::string showAnswerIn(game::HostOptions o, const std::string& assetRoot) {
  o.assetRoot = assetRoot;
  game::GameHost host(o);
  std::ostringstream err;
  game::ScriptRunner runner(host, {}, err);
  EXPECT_EQ(runner.run("tap 235 410\nanswer \"Show Answer\"\n", "show answer"), game::kScriptPassed)
      << err.str();
  const auto& opened = host.recordedOutward()->opened;
  return opened.empty() ? "" : opened.back();
}

}  // namespace

TEST_F(Startup, ShowAnswerOpensOurGuideAtTheRoomUnlessTheStudioNamesItsPage) {
  // The build's own config names no page: our guide, which the build wrote, at room 7.
  const fs::path guide = fs::absolute(fs::path(QM_BUILD_DIR) / "guide" / "index.html");
  ASSERT_TRUE(fs::is_regular_file(guide));
  EXPECT_EQ(showAnswerIn(headless("desktop", "level7"), QM_BUILD_DIR),
            "file://" + guide.lexically_normal().string() + "#room7");

  // A studio's guideLink wins, and opens as it is.
  const fs::path studio = fs::path(headless("desktop").documentsDir + "-assets");
  fs::create_directories(studio / "assets");
  std::ofstream(studio / "assets" / "config.json")
      << R"({"guideLink": "https://studio.example/walkthrough"})";
  EXPECT_EQ(showAnswerIn(headless("desktop", "level7"), studio.string()),
            "https://studio.example/walkthrough");
  fs::remove_all(studio);
}
