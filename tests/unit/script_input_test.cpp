// Lines the script runner cannot read end the run with exit 2 before anything converts them:
// counts and numbers out of range, and expectations it does not know, whatever is on screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_host.h"
#include "app/script_runner.h"

namespace {

namespace fs = std::filesystem;

// Feeds the script runner one line at a time and checks which of three results comes back: passed,
// expectation failed or unreadable. One game host, opened on level2, is built for the whole suite,
// and each call of run puts a new runner on it, so whatever an earlier line changed in the game is
// still there for the next. The last test needs no host and checks the reading of script files
// itself.
struct ScriptInput : ::testing::Test {
  static inline std::unique_ptr<game::GameHost> host;
  static inline fs::path docs;
  static void SetUpTestSuite() {
    // The process id keeps test processes running at the same time out of each other's folders.
    docs = fs::temp_directory_path() / ("qm-script-input-" + std::to_string(getpid()));
    fs::remove_all(docs);
    game::HostOptions o;
    o.documentsDir = docs.string();
    o.assetRoot = QM_BUILD_DIR;
    o.quiet = true;
    o.firstScene = "level2";
    o.adsFill = false;
    host = std::make_unique<game::GameHost>(o);
  }
  static void TearDownTestSuite() {
    // The host goes first, so its documents folder still exists while it shuts down.
    host.reset();
    fs::remove_all(docs);
  }
  game::ScriptResult run(const std::string& line, std::string* message = nullptr) {
    std::ostringstream err;
    game::ScriptRunner runner(*host, {(docs / "shots").string(), 1, {}, false}, err);
    game::ScriptResult r = runner.run(line + "\n", "input.qms");
    if (message) *message = err.str();
    return r;
  }
};

// Some values are one step past a limit: 4294967296 is 2^32, and 100001 is one more than the
// largest coordinate the next test accepts. Others overflow the number type itself: 3.5e38 and
// 1e39 are beyond a float, 1e400 beyond a double.
TEST_F(ScriptInput, NumbersOutOfRangeAreUnreadable) {
  const char* lines[] = {
      "drag 10 10 20 20 1e10",
      "drag 10 10 20 20 0",
      "drag 10 10 20 20 2.5",
      "arc 160 240 50 0 90 3e9",
      "arc 160 240 50 0 1e300",
      "seed -1",
      "seed 1e20",
      "seed 4294967296",
      "expect events -1",
      "expect events 1e19",
      "expect touchsounds -5",
      "tap 1e39 10",
      "tap 10 -1e39",
      "tap 100001 10",
      "drag 0 0 3.5e38 0",
      "down 1e300 1",
      "arc 1e39 240 50 0 90",
      "arc 160 240 1e39 0 90",
      "tap nan 10",
      "tap inf 10",
      "wait -1",
      "wait 1e400",
  };
  for (const char* line : lines) {
    std::string message;
    EXPECT_EQ(run(line, &message), game::kScriptUnreadable) << line;
    EXPECT_NE(message.find("input.qms:1"), std::string::npos) << message;
  }
}

TEST_F(ScriptInput, TheLimitsThemselvesAreReadable) {
  const char* lines[] = {
      "seed 0", "seed 4294967295", "tap -100000 100000", "drag 0 0 1 1 10000", "expect events 0",
  };
  for (const char* line : lines) EXPECT_EQ(run(line), game::kScriptPassed) << line;
}

TEST_F(ScriptInput, ACommentAfterASettingsValueIsNotPartOfIt) {
  std::string message;
  EXPECT_EQ(run("expect setting soundOn true # a comment", &message), game::kScriptPassed)
      << message;
  // A failed expectation, not an unreadable line: the value was parsed without the comment and
  // then compared.
  EXPECT_EQ(run("expect setting soundOn false # a comment"), game::kExpectationFailed);
}

TEST_F(ScriptInput, AnUnknownPicturePropertyIsUnreadableEvenWithNoSuchPicture) {
  EXPECT_EQ(run("expect picture no/such/picture.png badproperty"), game::kScriptUnreadable);
  // A measure without its number is unreadable, while the complete line below gets as far as
  // looking for the picture.
  EXPECT_EQ(run("expect picture no/such/picture.png rotation"), game::kScriptUnreadable);
  EXPECT_EQ(run("expect picture no/such/picture.png visible"), game::kExpectationFailed);
}

TEST_F(ScriptInput, AShotsFolderThatCannotBeMadeIsUnreadable) {
  std::ostringstream err;
  // A regular file stands where the parent folder should be, so creating the folder below it must
  // fail.
  fs::path file = docs / "a-file";
  std::ofstream(file) << "x";
  game::ScriptRunner runner(*host, {(file / "shots").string(), 1, {}, false}, err);
  EXPECT_EQ(runner.run("shot menu\n", "input.qms"), game::kScriptUnreadable);
}

TEST(ScriptFile, OnlyTextFilesAreScripts) {
  fs::path dir = fs::temp_directory_path() / ("qm-script-file-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "ok.qms") << "wait 10\n";
  std::string text, why;
  EXPECT_TRUE(game::readScriptFile((dir / "ok.qms").string(), &text, &why));
  EXPECT_EQ(text, "wait 10\n");
  // A folder, a device that can be opened but never reaches an end, and a missing file.
  for (std::string bad : {dir.string(), std::string("/dev/zero"), (dir / "none.qms").string()}) {
    EXPECT_FALSE(game::readScriptFile(bad, &text, &why)) << bad;
    EXPECT_FALSE(why.empty()) << bad;
  }
  fs::remove_all(dir);
}

}  // namespace
