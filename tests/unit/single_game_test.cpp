// One game per documents folder: a second one on the same folder says so and ends, touching
// neither the settings file nor the first game's state.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_host.h"
#include "game/gamesettings.h"
#include "game/globals.h"

namespace {

namespace fs = std::filesystem;

game::HostOptions onFolder(const fs::path& docs) {
  game::HostOptions o;
  o.documentsDir = docs.string();
  o.assetRoot = QM_BUILD_DIR;
  o.quiet = true;
  return o;
}

// A fresh folder, removed when the test ends: declared before the hosts, it outlives them.
struct ScratchFolder {
  fs::path path;
  explicit ScratchFolder(fs::path p) : path(std::move(p)) { fs::remove_all(path); }
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SingleGame, ASecondGameOnTheSameFolderEndsAndChangesNothing) {
  const ScratchFolder scratch(fs::temp_directory_path() /
                              ("qm-single-game-" + std::to_string(getpid())));
  const fs::path& docs = scratch.path;
  game::GameHost first(onFolder(docs));
  ASSERT_FALSE(first.alreadyRunning());
  game::gamesettings().raiseLastLevelOpened(17);
  game::gamesettings().save();
  game::globals().levelInPlay = 17;
  const std::string saved = bytesOf(docs / "settings.json");
  const auto stamp = fs::last_write_time(docs / "settings.json");

  {
    // What used to wipe the first game's progress: the second game's sound toggle.
    game::GameHost second(onFolder(docs));
    EXPECT_TRUE(second.alreadyRunning());
    ASSERT_FALSE(second.log().lines.empty());
    EXPECT_NE(second.log().lines.back().find("already running"), std::string::npos);
    EXPECT_EQ(second.runWindow(""), game::GameHost::kAlreadyRunningExit);
  }
  EXPECT_EQ(bytesOf(docs / "settings.json"), saved);
  EXPECT_EQ(fs::last_write_time(docs / "settings.json"), stamp);
  // The first game goes on as it was: its tables and its saves.
  EXPECT_EQ(game::globals().levelInPlay, 17);
  EXPECT_EQ(game::gamesettings().lastLevelOpened(), 17);
  first.engine().frame(1000.0 / 30);
  game::gamesettings().setSoundOn(false);
  game::gamesettings().save();
  EXPECT_EQ(nlohmann::json::parse(bytesOf(docs / "settings.json"))["soundOn"], false);
}

TEST(SingleGame, TheFolderIsFreeOnceTheGameEnds) {
  const ScratchFolder scratch(fs::temp_directory_path() /
                              ("qm-single-free-" + std::to_string(getpid())));
  const fs::path& docs = scratch.path;
  { game::GameHost first(onFolder(docs)); }
  game::GameHost again(onFolder(docs));
  EXPECT_FALSE(again.alreadyRunning());
}

}  // namespace
