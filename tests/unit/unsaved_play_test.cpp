// A save folder the game must not trust: the whole game plays on, says once why it does not
// save, and leaves nothing of its own in the folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/game_host.h"
#include "game/gamesettings.h"

namespace {

namespace fs = std::filesystem;

TEST(UnsavedPlay, AFolderOthersCanWriteToIsPlayedInWithoutSaving) {
  const fs::path docs = fs::temp_directory_path() / ("qm-unsaved-" + std::to_string(getpid()));
  fs::remove_all(docs);
  fs::create_directories(docs);
  ASSERT_EQ(::chmod(docs.c_str(), 0777), 0);
  {
    game::HostOptions o;
    o.documentsDir = docs.string();
    o.assetRoot = QM_BUILD_DIR;
    o.quiet = true;
    game::GameHost host(o);
    ASSERT_FALSE(host.alreadyRunning());
    const auto& lines = host.log().lines;
    const auto said = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("other users can write to it; playing without saving") != std::string::npos;
    });
    EXPECT_NE(said, lines.end());
    host.engine().frame(1000.0 / 30);
    game::gamesettings().raiseLastLevelOpened(6);
    game::gamesettings().save();
    EXPECT_EQ(game::gamesettings().lastLevelOpened(), 6);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                              return l.find("could not save") != std::string::npos;
                            }),
              0);
  }
  EXPECT_TRUE(fs::is_empty(docs));
  fs::remove_all(docs);
}

}  // namespace
