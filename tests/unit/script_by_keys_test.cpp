// A touch script played by the focus ring (--by-keys, --by-gamepad): it passes as the touches
// did, and what it writes holds no touch at all and passes on its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/game_host.h"
#include "app/script_runner.h"

namespace {

namespace fs = std::filesystem;

// Room 2 by touches: the spot that brings the pad, a tap on nothing, the code and the door.
const char* kTouches =
    "expect scene level2\n"
    "tap 300 20\n"
    "tap 50 150\n"
    "wait 400\n"
    "type 4143\n"
    "expect exit visible\n"
    "tap 160 200\n"
    "expect scene level3\n";

struct ByKeys : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("qm-by-keys-" + std::to_string(getpid()));
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // Plays `script` in room 2 on a fresh documents folder; `out` set: by keys into it.
  game::ScriptResult play(const std::string& script, const std::string& out, bool gamepad,
                          std::string* err = nullptr) {
    static int run = 0;
    game::HostOptions o;
    o.documentsDir = (dir / ("docs" + std::to_string(++run))).string();
    o.assetRoot = QM_BUILD_DIR;
    o.quiet = true;
    o.firstScene = "level2";
    o.adsFill = false;
    game::GameHost host(o);
    std::ostringstream messages;
    game::ScriptRunner runner(host, {(dir / "shots").string(), 1, out, gamepad}, messages);
    game::ScriptResult r = runner.run(script, "room2.qms");
    if (err) *err = messages.str();
    return r;
  }
  static std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The words that begin the lines that are not comments.
  static std::set<std::string> commands(const std::string& script) {
    std::set<std::string> words;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#') words.insert(line.substr(0, line.find(' ')));
    return words;
  }
};

TEST_F(ByKeys, TheKeysPlayTheTouchesAndWriteAScriptOfKeysThatPassesAlone) {
  struct Case {
    bool gamepad;
    std::set<std::string> words;
  } cases[] = {
      {false, {"expect", "key", "wait"}},
      {true, {"expect", "button", "wait"}},
  };
  for (const Case& c : cases) {
    const fs::path out = dir / (c.gamepad ? "gamepad.qms" : "keys.qms");
    std::string err;
    ASSERT_EQ(play(kTouches, out.string(), c.gamepad, &err), game::kScriptPassed) << err;
    const std::string written = read(out);
    EXPECT_EQ(commands(written), c.words) << written;
    // Each touch line stays as a comment; the tap on nothing says so.
    EXPECT_NE(written.find("# tap 50 150\n"), std::string::npos) << written;
    EXPECT_NE(written.find("# tap 300 20\n# (nothing there for the ring)\n"), std::string::npos)
        << written;
    ASSERT_EQ(play(written, "", false, &err), game::kScriptPassed) << err << written;
  }
}

TEST_F(ByKeys, AnExpectationTheKeysDoNotMeetFailsTheRun) {
  std::string err;
  // By touch the pad stays parked after a tap on the rectangle's very edge; so by keys.
  EXPECT_EQ(play("tap 100 150\nwait 400\nexpect picture numpad/numpad.jpg x 160\n",
                 (dir / "k.qms").string(), false, &err),
            game::kExpectationFailed);
}

}  // namespace
