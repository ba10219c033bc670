// The save folder under the XDG data directory, and the one move of an earlier version's
// folder into it.
#include "platform/save_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/file_storage.h"

namespace {

namespace fs = std::filesystem;

// Runs qm::saveFolder on a throwaway data directory and checks the path it returns, its note and
// what is left on disk. Each test gets a directory named after itself, which SetUp empties and
// TearDown removes. Tests lay out old and new folders with put, call saveFolder, then read the
// files back with text. A separate table test covers how xdgDataHome chooses the data directory.
struct SaveFolderTest : ::testing::Test {
  fs::path data = fs::temp_directory_path() /
                  ("qm-save-folder-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  fs::path old = data / "Quillmere" / "Quillmere";
  fs::path now = data / "quillmere";
  void SetUp() override {
    // Cleared before use as well as after, so leftovers of a run that crashed cannot pass for
    // files this test made.
    fs::remove_all(data);
    fs::create_directories(data);
  }
  void TearDown() override { fs::remove_all(data); }
  static void put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // saveFolder looks for it.
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    // A file that does not exist reads as "", the same as an empty one, so the tests compare
    // against text that is not empty.
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(SaveFolderTest, AnEarlierVersionsFolderIsMovedAcrossOnceWithEveryFile) {
  put(old / "settings.json", "{\"lastLevelOpened\": 17}");
  put(old / "window.txt", "10 20 640 960");
  qm::SaveFolder first = qm::saveFolder(data.string());
  EXPECT_EQ(first.path, now.string());
  EXPECT_NE(first.note.find("moved"), std::string::npos) << first.note;
  EXPECT_EQ(text(now / "settings.json"), "{\"lastLevelOpened\": 17}");
  EXPECT_EQ(text(now / "window.txt"), "10 20 640 960");
  EXPECT_FALSE(fs::exists(data / "Quillmere"));  // the emptied parent goes too

  // An old folder that turns up again later (an old copy started once more) is left alone.
  put(old / "settings.json", "{\"lastLevelOpened\": 2}");
  qm::SaveFolder second = qm::saveFolder(data.string());
  EXPECT_EQ(second.path, now.string());
  EXPECT_EQ(second.note, "");
  // Still 17 and not 2: once the new folder exists, the second call neither merges into it nor
  // overwrites it.
  EXPECT_EQ(text(now / "settings.json"), "{\"lastLevelOpened\": 17}");
  EXPECT_EQ(text(old / "settings.json"), "{\"lastLevelOpened\": 2}");
}

TEST_F(SaveFolderTest, OtherFilesBesideTheOldFolderKeepItsParent) {
  put(old / "settings.json", "{}");
  put(data / "Quillmere" / "notes.txt", "mine");
  EXPECT_EQ(qm::saveFolder(data.string()).path, now.string());
  EXPECT_EQ(text(data / "Quillmere" / "notes.txt"), "mine");
  EXPECT_FALSE(fs::exists(old));
}

TEST_F(SaveFolderTest, AFolderInUseByAnotherGameStaysWhereItIsAndIsPlayedThere) {
  put(old / "settings.json", "{\"lastLevelOpened\": 9}");
  qm::FileStorage running(old.string());
  // An ASSERT, since without the lock held the rest would only test an ordinary move. The lock's
  // owner lives to the end of the test.
  ASSERT_EQ(running.lock(), qm::FileStorage::Lock::Held);
  qm::SaveFolder f = qm::saveFolder(data.string());
  EXPECT_EQ(f.path, old.string());
  EXPECT_NE(f.note.find("in use"), std::string::npos) << f.note;
  EXPECT_EQ(text(old / "settings.json"), "{\"lastLevelOpened\": 9}");
  EXPECT_FALSE(fs::exists(now));
}

TEST_F(SaveFolderTest, AFirstStartNamesTheNewFolderAndMakesNothing) {
  qm::SaveFolder f = qm::saveFolder(data.string());
  EXPECT_EQ(f.path, now.string());
  EXPECT_EQ(f.note, "");
  EXPECT_FALSE(fs::exists(now));
}

TEST(XdgDataHome, AnAbsoluteXdgDataHomeElseHomesLocalShare) {
  struct Case {
    const char* xdg;
    const char* home;
    std::string want;
  };
  // A relative path counts as unset in either variable, and with neither usable the answer is the
  // empty string.
  const Case cases[] = {{"/data", "/home/p", "/data"},
                        {"relative/data", "/home/p", "/home/p/.local/share"},
                        {"", "/home/p", "/home/p/.local/share"},
                        {nullptr, "/home/p", "/home/p/.local/share"},
                        {nullptr, nullptr, ""},
                        {"relative", "also-relative", ""}};
  for (const Case& c : cases) {
    // A null pointer must not reach std::string, so an unset variable is spelled out for the
    // trace.
    SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(unset)"));
    EXPECT_EQ(qm::xdgDataHome(c.xdg, c.home), c.want);
  }
}

}  // namespace
