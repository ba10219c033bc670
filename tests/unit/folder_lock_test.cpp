// One game per folder where the file system has no locks (a network share answers ENOLCK):
// a lock file stands in, and one left by a game that is gone is taken over.
#include "platform/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "foreign_files.h"
#include "platform/file_storage.h"

namespace {

namespace fs = std::filesystem;

struct NoLocksFixture : ::testing::Test {
  fs::path dir = fs::temp_directory_path() /
                 ("qm-no-locks-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + std::to_string(getpid()));
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
  // A storage on a file system that has no locks.
  std::unique_ptr<qm::FileStorage> onShare() {
    auto s = std::make_unique<qm::FileStorage>(dir.string());
    s->lockCall = [](int, int) {
      errno = ENOLCK;
      return -1;
    };
    return s;
  }
  void plantLock(const std::string& text) { std::ofstream(dir / ".lock") << text; }
};

TEST_F(NoLocksFixture, ALockFileKeepsASecondGameOutUntilTheFirstEnds) {
  auto first = onShare();
  ASSERT_EQ(first->lock(), qm::FileStorage::Lock::Held);
  EXPECT_EQ(qm::testing::bytesOf(dir / ".lock"), qm::FolderLock::ownText());
  auto second = onShare();
  EXPECT_EQ(second->lock(), qm::FileStorage::Lock::Busy);
  first.reset();
  EXPECT_FALSE(fs::exists(dir / ".lock"));
  EXPECT_EQ(second->lock(), qm::FileStorage::Lock::Held);
}

TEST_F(NoLocksFixture, AStaleLockFileIsTakenOverAndALiveOneIsNot) {
  pid_t gone = fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const std::string own = qm::FolderLock::ownText();
  const std::string machine = own.substr(own.rfind(' ') + 1);
  const std::string ownStart = own.substr(own.find(' ') + 1, own.rfind(' ') - own.find(' ') - 1);
  struct Case {
    std::string what, text;
    qm::FileStorage::Lock want;
  };
  const Case cases[] = {
      {"a game that has ended", std::to_string(gone) + " 1 " + machine,
       qm::FileStorage::Lock::Held},
      {"a reused pid", std::to_string(getpid()) + " 1 " + machine, qm::FileStorage::Lock::Held},
      {"this very game", own, qm::FileStorage::Lock::Busy},
      {"a game on another machine", std::to_string(gone) + " " + ownStart + " elsewhere\n",
       qm::FileStorage::Lock::Busy},
      {"a file just begun", "", qm::FileStorage::Lock::Busy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    auto storage = onShare();
    plantLock(c.text + (c.text.empty() || c.text.back() == '\n' ? "" : "\n"));
    EXPECT_EQ(storage->lock(), c.want);
    if (c.want == qm::FileStorage::Lock::Held) {
      EXPECT_EQ(qm::testing::bytesOf(dir / ".lock"), own);
    }
  }
}

TEST_F(NoLocksFixture, WithoutEitherLockTheFolderCannotBeHeld) {
  auto storage = onShare();
  ASSERT_EQ(::chmod(dir.c_str(), 0500), 0);
  if (::geteuid() == 0) {
    // Root writes anywhere: a file system that refuses the lock file is what is meant.
    storage->lockCall = [](int, int) {
      errno = EBADF;
      return -1;
    };
  }
  EXPECT_EQ(storage->lock(), qm::FileStorage::Lock::Unavailable);
  ::chmod(dir.c_str(), 0700);
}

}  // namespace
