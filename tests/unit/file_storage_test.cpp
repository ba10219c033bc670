// The documents folder's storage: saves that are whole or absent, never half; temporary names
// that cannot be turned against the game; copies that never replace; the folder's lock.
#include "platform/file_storage.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

struct StorageFixture : ::testing::Test {
  fs::path root, dir;
  std::unique_ptr<qm::FileStorage> storage;
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("qm-storage-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(getpid()));
    fs::remove_all(root);
    dir = root / "docs";
    storage = std::make_unique<qm::FileStorage>(dir.string());
  }
  void TearDown() override {
    storage.reset();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  static void put(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  static std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<std::string> namesInFolder() {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// A save cut off part way (the process may write no more than a few kilobytes, as on a disk
// that fills up): the file keeps its old bytes, whole.
TEST_F(StorageFixture, ASaveCutOffPartWayLeavesTheOldFileWhole) {
  const std::string old = "{\"lastLevelOpened\": 17}";
  ASSERT_TRUE(storage->write("settings.json", old));
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);  // past the limit a write fails instead
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool wrote = storage->write("settings.json", std::string(64 * 1024, 'x'));
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(wrote);
  EXPECT_EQ(bytesOf(dir / "settings.json"), old);
  EXPECT_EQ(namesInFolder(), std::vector<std::string>{"settings.json"});  // no temp left
}

// kill -9 at any moment of a save: what is left is one whole generation or the other.
TEST_F(StorageFixture, AKilledSaveLeavesOneWholeGeneration) {
  const std::string a(200 * 1024, 'a'), b(300 * 1024, 'b');
  ASSERT_TRUE(storage->write("settings.json", a));
  std::mt19937 rng(7);
  for (int round = 0; round < 30; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      qm::FileStorage mine(dir.string());
      for (int i = 0;; ++i) mine.write("settings.json", i % 2 ? a : b);
    }
    usleep(std::uniform_int_distribution<int>(200, 20000)(rng));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    std::string left = bytesOf(dir / "settings.json");
    ASSERT_TRUE(left == a || left == b) << "round " << round << ": " << left.size() << " bytes";
  }
}

TEST_F(StorageFixture, ATempNamePlantedAsALinkLeadsNowhere) {
  fs::path outside = root / "outside.txt";
  put(outside, "not yours");
  fs::create_symlink(outside, dir / "settings.json.tmp");  // what earlier versions used
  ASSERT_TRUE(storage->write("settings.json", "{}"));
  EXPECT_EQ(bytesOf(outside), "not yours");
  EXPECT_EQ(bytesOf(dir / "settings.json"), "{}");
  EXPECT_FALSE(fs::is_symlink(dir / "settings.json"));
  EXPECT_EQ(namesInFolder(), (std::vector<std::string>{"settings.json", "settings.json.tmp"}));
}

// Only what the game's own naming made goes, and only by the game that holds the folder: a
// second game must not pull a save in progress from under the first.
TEST_F(StorageFixture, StaleTempsOfTheGamesOwnNamingGoWhileTheFolderIsHeld) {
  put(dir / ".settings.json.aB3xY9.tmp", "half a sa");
  fs::create_symlink(root / "nowhere", dir / ".window.txt.Q1w2E3.tmp");
  fs::create_directory(dir / ".folder.ZZZZZZ.tmp");  // not ours to remove
  put(dir / "notes.tmp", "the player's");
  put(dir / "settings.json.tmp", "the player's too");
  put(dir / ".short.abc.tmp", "not the pattern");
  put(dir / "settings.json", "{}");
  const std::vector<std::string> everything = namesInFolder();
  storage->removeStaleTemps();  // no lock: nothing goes
  EXPECT_EQ(namesInFolder(), everything);
  ASSERT_EQ(storage->lock(), qm::FileStorage::Lock::Held);
  storage->removeStaleTemps();
  EXPECT_EQ(namesInFolder(),
            (std::vector<std::string>{".folder.ZZZZZZ.tmp", ".short.abc.tmp", "notes.tmp",
                                      "settings.json", "settings.json.tmp"}));
}

TEST_F(StorageFixture, ALinkedSettingsFileKeepsPointingAtTheSavedData) {
  fs::create_directories(root / "synced");
  fs::path real = root / "synced" / "real.json";
  put(real, "{\"old\": 1}");
  fs::create_symlink("../synced/real.json", dir / "settings.json");
  storage->allowLink("settings.json");
  ASSERT_TRUE(storage->write("settings.json", "{\"new\": 2}"));
  EXPECT_TRUE(fs::is_symlink(dir / "settings.json"));
  EXPECT_EQ(bytesOf(real), "{\"new\": 2}");
  EXPECT_EQ(*storage->read("settings.json"), "{\"new\": 2}");
  // The save was made beside the real file, and nothing of it was left anywhere.
  EXPECT_EQ(namesInFolder(), std::vector<std::string>{"settings.json"});
  EXPECT_EQ(std::distance(fs::directory_iterator(root / "synced"), {}), 1);
}

TEST_F(StorageFixture, ACopyNeverReplacesAnotherFile) {
  put(dir / "settings.json", "first");
  EXPECT_EQ(storage->keepCopy("settings.json", ".corrupt"), "settings.json.corrupt");
  // The same file once more (a start that could not save after keeping it): no second copy.
  EXPECT_EQ(storage->keepCopy("settings.json", ".corrupt"), "settings.json.corrupt");
  put(dir / "settings.json.new", "second");
  fs::rename(dir / "settings.json.new", dir / "settings.json");
  EXPECT_EQ(storage->keepCopy("settings.json", ".corrupt"), "settings.json.corrupt.1");
  EXPECT_EQ(bytesOf(dir / "settings.json.corrupt"), "first");
  EXPECT_EQ(bytesOf(dir / "settings.json.corrupt.1"), "second");

  // A folder, or a link, at the next name is passed over and left alone.
  ASSERT_TRUE(storage->write("settings.json", "third"));
  fs::create_directory(dir / "settings.json.corrupt.2");
  fs::create_symlink(root / "elsewhere", dir / "settings.json.corrupt.3");
  EXPECT_EQ(storage->keepCopy("settings.json", ".corrupt"), "settings.json.corrupt.4");
  EXPECT_FALSE(fs::exists(root / "elsewhere"));
  EXPECT_EQ(bytesOf(dir / "settings.json.corrupt.4"), "third");
  // Later saves replace settings.json; the copies keep their bytes.
  ASSERT_TRUE(storage->write("settings.json", "fourth"));
  EXPECT_EQ(bytesOf(dir / "settings.json.corrupt.4"), "third");
  EXPECT_EQ(bytesOf(dir / "settings.json.corrupt.1"), "second");
}

TEST_F(StorageFixture, AReadTellsMissingFromUnreadable) {
  put(dir / "small", "12345");
  fs::create_directory(dir / "folder");
  fs::create_symlink(root / "nowhere", dir / "dangling");
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);  // must not wait for a writer
  put(dir / "huge", "");
  fs::resize_file(dir / "huge", std::uintmax_t(1) << 32);  // sparse: never taken in
  struct Case {
    const char* name;
    size_t limit;
    qm::ReadStatus status;
  };
  const Case cases[] = {
      {"small", 5, qm::ReadStatus::Ok},
      {"small", 4, qm::ReadStatus::TooLarge},
      {"absent", 5, qm::ReadStatus::Missing},
      {"dangling", 5, qm::ReadStatus::Missing},
      {"folder", 5, qm::ReadStatus::Unreadable},
      {"fifo", 5, qm::ReadStatus::Unreadable},
      {"huge", 1 << 20, qm::ReadStatus::TooLarge},
  };
  for (const Case& c : cases) {
    qm::ReadResult r = storage->readChecked(c.name, c.limit);
    EXPECT_EQ(r.status, c.status) << c.name << " within " << c.limit;
    if (c.status == qm::ReadStatus::Unreadable) {
      EXPECT_FALSE(r.error.empty()) << c.name;
    }
  }
  EXPECT_EQ(storage->readChecked("small", 5).bytes, "12345");
}

TEST_F(StorageFixture, OneStorageAtATimeHoldsTheFolder) {
  EXPECT_EQ(storage->lock(), qm::FileStorage::Lock::Held);
  qm::FileStorage second(dir.string());
  EXPECT_EQ(second.lock(), qm::FileStorage::Lock::Busy);
  storage.reset();
  EXPECT_EQ(second.lock(), qm::FileStorage::Lock::Held);
}

}  // namespace

namespace {

// The browser build copies the folder into the browser's storage when it hears of a change:
// every save and kept copy that reached the folder is told, and a write that failed is not.
TEST_F(StorageFixture, EveryChangeThatReachedTheFolderIsTold) {
  int told = 0;
  storage->onChanged = [&] { ++told; };
  ASSERT_TRUE(storage->write("settings.json", "{}"));
  EXPECT_EQ(told, 1);
  ASSERT_TRUE(storage->keepCopy("settings.json", ".corrupt"));
  EXPECT_EQ(told, 2);
  EXPECT_FALSE(storage->keepCopy("missing.json", ".corrupt"));
  fs::create_directory(dir / "busy.json");  // a folder cannot be saved over
  EXPECT_FALSE(storage->write("busy.json", "{}"));
  EXPECT_EQ(told, 2);
}

}  // namespace

namespace {

// A save is durable only when the new bytes reach the disk before the rename, and the rename
// itself after it: the temporary file is flushed while the old bytes still stand, and the
// folder once the new ones do.
TEST_F(StorageFixture, ASaveFlushesTheNewFileBeforeTheRenameAndTheFolderAfter) {
  ASSERT_TRUE(storage->write("settings.json", "old"));
  struct stat folder {};
  ASSERT_EQ(stat(dir.c_str(), &folder), 0);
  struct Flush {
    ino_t inode;
    bool folder;
    std::string standing;  // settings.json's bytes at that moment
  };
  std::vector<Flush> flushes;
  storage->sync = [&](int fd) {
    struct stat st {};
    fstat(fd, &st);
    flushes.push_back({st.st_ino, S_ISDIR(st.st_mode), bytesOf(dir / "settings.json")});
    return fsync(fd);
  };
  ASSERT_TRUE(storage->write("settings.json", "new"));
  struct stat saved {};
  ASSERT_EQ(stat((dir / "settings.json").c_str(), &saved), 0);
  bool fileBeforeRename = false, folderAfterRename = false;
  for (const Flush& f : flushes) {
    if (!f.folder && f.inode == saved.st_ino && f.standing == "old") fileBeforeRename = true;
    if (f.folder && f.inode == folder.st_ino && f.standing == "new") folderAfterRename = true;
  }
  EXPECT_TRUE(fileBeforeRename) << "the new file was not flushed before it replaced the old";
  EXPECT_TRUE(folderAfterRename) << "the folder was not flushed after the rename";
}

}  // namespace
