// The save folder under the XDG data directory, the move of an earlier version's folder into
// it, and the lock that makes choosing the folder and holding it one step.
#include "platform/save_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/game_host.h"
#include "platform/file_storage.h"

namespace {

namespace fs = std::filesystem;

struct SaveFolderTest : ::testing::Test {
  fs::path data = fs::temp_directory_path() /
                  ("qm-save-folder-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   "-" + std::to_string(getpid()));
  fs::path old = data / "Quillmere" / "Quillmere";
  fs::path now = data / "quillmere";
  void SetUp() override {
    fs::remove_all(data);
    fs::create_directories(data);
  }
  void TearDown() override { fs::remove_all(data); }
  static void put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::string progress(int room) {
    return "{\"lastLevelOpened\": " + std::to_string(room) + "}";
  }
  qm::SaveFolder open() { return qm::openSaveFolder(data.string(), game::savedProgress); }
  // The folders in data, other than the two the game knows.
  std::vector<fs::path> datedCopies() {
    std::vector<fs::path> found;
    for (auto& e : fs::directory_iterator(data))
      if (e.path().filename().string().rfind("quillmere.", 0) == 0) found.push_back(e.path());
    return found;
  }
};

TEST_F(SaveFolderTest, AnEarlierVersionsFolderIsMovedAcrossWithEveryFile) {
  put(old / "settings.json", progress(17));
  put(old / "window.txt", "10 20 640 960");
  qm::SaveFolder first = open();
  EXPECT_EQ(first.storage->documentsDir(), now.string());
  EXPECT_EQ(first.lock, qm::FileStorage::Lock::Held);
  EXPECT_NE(first.note.find("moved"), std::string::npos) << first.note;
  EXPECT_EQ(text(now / "settings.json"), progress(17));
  EXPECT_EQ(text(now / "window.txt"), "10 20 640 960");
  EXPECT_FALSE(fs::exists(data / "Quillmere"));  // the emptied parent goes too
}

TEST_F(SaveFolderTest, OtherFilesBesideTheOldFolderKeepItsParent) {
  put(old / "settings.json", "{}");
  put(data / "Quillmere" / "notes.txt", "mine");
  EXPECT_EQ(open().storage->documentsDir(), now.string());
  EXPECT_EQ(text(data / "Quillmere" / "notes.txt"), "mine");
  EXPECT_FALSE(fs::exists(old));
}

TEST_F(SaveFolderTest, AFolderInUseByAnotherGameStaysWhereItIsAndIsPlayedThere) {
  put(old / "settings.json", progress(9));
  qm::FileStorage running(old.string());
  ASSERT_EQ(running.lock(), qm::FileStorage::Lock::Held);
  qm::SaveFolder f = open();
  EXPECT_EQ(f.storage->documentsDir(), old.string());
  EXPECT_EQ(f.lock, qm::FileStorage::Lock::Busy);
  EXPECT_NE(f.note.find("in use"), std::string::npos) << f.note;
  EXPECT_EQ(text(old / "settings.json"), progress(9));
  EXPECT_FALSE(fs::exists(now));
}

TEST_F(SaveFolderTest, AFirstStartMakesTheNewFolderForThePlayerAlone) {
  qm::SaveFolder f = open();
  EXPECT_EQ(f.storage->documentsDir(), now.string());
  EXPECT_EQ(f.note, "");
  EXPECT_EQ(f.lock, qm::FileStorage::Lock::Held);
  struct stat st;
  ASSERT_EQ(stat(now.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_FALSE(fs::exists(data / "Quillmere"));
}

// Both folders hold progress (an old version was played again after the move, or the new
// folder came from elsewhere): the higher room is played on, the other kept beside it.
TEST_F(SaveFolderTest, WhenBothFoldersHoldProgressTheHigherRoomIsKept) {
  struct Case {
    int oldRoom, nowRoom;  // 0: no settings file
    int kept;              // the room in the folder played on
    int copied;  // the room in the dated copy; -1: one with no progress; 0: none, old untouched
  };
  const Case cases[] = {
      {33, 5, 33, 5}, {5, 33, 33, 5}, {12, 12, 12, 12}, {33, 0, 33, -1}, {0, 5, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("old " + std::to_string(c.oldRoom) + ", new " + std::to_string(c.nowRoom));
    fs::remove_all(data);
    fs::create_directories(old);
    fs::create_directories(now);
    if (c.oldRoom) put(old / "settings.json", progress(c.oldRoom));
    if (c.nowRoom) put(now / "settings.json", progress(c.nowRoom));
    qm::SaveFolder f = open();
    ASSERT_EQ(f.storage->documentsDir(), now.string());
    EXPECT_EQ(f.lock, qm::FileStorage::Lock::Held);
    EXPECT_EQ(text(now / "settings.json"), progress(c.kept));
    const std::vector<fs::path> copies = datedCopies();
    if (c.copied == 0) {
      EXPECT_TRUE(copies.empty());
      EXPECT_TRUE(fs::exists(old));
      EXPECT_EQ(f.note, "");
      continue;
    }
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].filename().string().size(), std::string("quillmere.YYYY-MM-DD").size());
    if (c.copied > 0) {
      EXPECT_EQ(text(copies[0] / "settings.json"), progress(c.copied));
    }
    EXPECT_FALSE(fs::exists(data / "Quillmere"));
    EXPECT_NE(f.note.find("room " + std::to_string(c.kept)), std::string::npos) << f.note;
    EXPECT_NE(f.note.find(copies[0].string()), std::string::npos) << f.note;
  }
}

// Twenty games started together on an old folder: the move happens once, exactly one game
// plays, and none plays from defaults in a re-created old folder.
TEST_F(SaveFolderTest, GamesStartedTogetherOnAnOldFolderLetExactlyOnePlay) {
  put(old / "settings.json", progress(21));
  constexpr int kGames = 20;
  int go[2], said[2], done[2];
  ASSERT_EQ(pipe(go), 0);
  ASSERT_EQ(pipe(said), 0);
  ASSERT_EQ(pipe(done), 0);
  std::vector<pid_t> games;
  for (int i = 0; i < kGames; ++i) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(go[1]);
      close(done[1]);
      char c;
      if (read(go[0], &c, 1) < 0) _exit(9);  // all start at once
      qm::SaveFolder f = open();
      // Held: plays; Busy: says another game runs; anything else would play, unsaved.
      char answer = f.lock == qm::FileStorage::Lock::Held   ? 'H'
                    : f.lock == qm::FileStorage::Lock::Busy ? 'B'
                                                            : 'U';
      if (f.lock == qm::FileStorage::Lock::Held && f.storage->documentsDir() != now.string())
        answer = 'W';
      if (write(said[1], &answer, 1) != 1) _exit(9);
      // Hold on until every game has decided.
      while (read(done[0], &c, 1) > 0) {
      }
      _exit(0);
    }
    games.push_back(child);
  }
  close(go[0]);
  close(said[1]);
  close(done[0]);
  ASSERT_EQ(write(go[1], std::string(kGames, 'g').data(), kGames), kGames);
  std::string answers;
  char c;
  while (answers.size() < size_t(kGames) && read(said[0], &c, 1) == 1) answers += c;
  close(go[1]);
  close(done[1]);
  for (pid_t g : games) waitpid(g, nullptr, 0);
  close(said[0]);
  EXPECT_EQ(std::count(answers.begin(), answers.end(), 'H'), 1) << answers;
  EXPECT_EQ(std::count(answers.begin(), answers.end(), 'B'), kGames - 1) << answers;
  EXPECT_EQ(text(now / "settings.json"), progress(21));
  EXPECT_FALSE(fs::exists(old));
}

TEST(XdgDataHome, XdgDataHomeThenHomeThenThePasswordDatabase) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* password;
    std::string want;
  };
  const Case cases[] = {{"/data", "/home/p", "/home/q", "/data"},
                        {"relative/data", "/home/p", "/home/q", "/home/p/.local/share"},
                        {"", "/home/p", nullptr, "/home/p/.local/share"},
                        {nullptr, "/home/p", "/home/q", "/home/p/.local/share"},
                        {nullptr, nullptr, "/home/q", "/home/q/.local/share"},
                        {nullptr, "relative", "", ""},
                        {nullptr, nullptr, nullptr, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(unset)") +
                 " / " + (c.password ? c.password : "(none)"));
    EXPECT_EQ(qm::xdgDataHome(c.xdg, c.home, c.password), c.want);
  }
}

}  // namespace
