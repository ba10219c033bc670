// What a link, or a file that is not a plain file, in the save folder can do to the game:
// nothing. The game's own small files treat a link as absent and replace it; the settings
// file may lead only to a regular file of the player's own; a folder that others could write
// to, or that is someone else's, is not saved in at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "foreign_files.h"
#include "platform/analytics_file.h"
#include "platform/file_storage.h"
#include "platform/headless/headless_backend.h"

namespace {

namespace fs = std::filesystem;
using qm::testing::bytesOf;

struct LinkFixture : ::testing::Test {
  fs::path root, dir;
  qm::ConsoleLog log{true};
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("qm-links-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(getpid()));
    fs::remove_all(root);
    dir = root / "docs";
    fs::create_directories(root / "elsewhere");
    qm::FileStorage made(dir.string());
  }
  static void put(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  static bool isKind(const fs::path& p, mode_t kind) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
  }

  // What a planted link may lead to, each with how to tell it was left as it was.
  struct Target {
    std::string what;
    fs::path path;
    mode_t kind;
    std::string bytes;  // regular files: what they must still hold
  };
  std::vector<Target> targets() {
    const fs::path e = root / "elsewhere";
    std::vector<Target> out;
    const fs::path device = qm::testing::deviceNode(e);
    if (!device.empty()) out.push_back({"a device node", device, S_IFCHR, ""});
    const fs::path foreign = qm::testing::otherUsersFile(e, "{\"theirs\": 1}");
    if (!foreign.empty())
      out.push_back({"another user's file", foreign, S_IFREG, bytesOf(foreign)});
    if (::mkfifo((e / "fifo").c_str(), 0600) == 0)
      out.push_back({"a FIFO", e / "fifo", S_IFIFO, ""});
    fs::create_directory(e / "folder");
    out.push_back({"a folder", e / "folder", S_IFDIR, ""});
    return out;
  }
  void expectUntouched(const Target& t) {
    EXPECT_TRUE(isKind(t.path, t.kind)) << t.what << " was replaced";
    if (t.kind == S_IFREG) {
      EXPECT_EQ(bytesOf(t.path), t.bytes) << t.what;
    }
  }
};

TEST_F(LinkFixture, AGameFileThatIsALinkIsAbsentAndReplacedByAPlainFile) {
  std::vector<Target> all = targets();
  ASSERT_GE(all.size(), 4u) << "a fixture could not be made";
  put(root / "elsewhere" / "mine.txt", "the player's own");
  all.push_back(
      {"the player's own file", root / "elsewhere" / "mine.txt", S_IFREG, "the player's own"});
  for (const Target& t : all) {
    SCOPED_TRACE(t.what);
    qm::FileStorage storage(dir.string());
    fs::remove(dir / "window.txt");
    fs::create_symlink(t.path, dir / "window.txt");
    EXPECT_EQ(storage.readChecked("window.txt", qm::kSmallFileBytes).status,
              qm::ReadStatus::Missing);
    ASSERT_TRUE(storage.write("window.txt", "10 20 640 960\n"));
    EXPECT_TRUE(isKind(dir / "window.txt", S_IFREG));
    EXPECT_EQ(bytesOf(dir / "window.txt"), "10 20 640 960\n");
    expectUntouched(t);
  }
}

TEST_F(LinkFixture, TheSettingsFileMayLeadOnlyToThePlayersOwnRegularFile) {
  std::vector<Target> all = targets();
  ASSERT_GE(all.size(), 4u) << "a fixture could not be made";
  all.push_back({"nothing", root / "elsewhere" / "unmounted" / "settings.json", 0, ""});
  for (const Target& t : all) {
    SCOPED_TRACE(t.what);
    qm::FileStorage storage(dir.string());
    storage.allowLink("settings.json");
    storage.setLog(&log);
    log.lines.clear();
    fs::remove(dir / "settings.json");
    fs::create_symlink(t.path, dir / "settings.json");
    const qm::ReadResult r = storage.readChecked("settings.json", 1 << 20);
    EXPECT_EQ(r.status, t.kind ? qm::ReadStatus::Unreadable : qm::ReadStatus::Missing);
    EXPECT_FALSE(storage.write("settings.json", "{\"lastLevelOpened\": 1}"));
    EXPECT_FALSE(storage.keepCopy("settings.json", ".corrupt"));
    EXPECT_TRUE(fs::is_symlink(dir / "settings.json"));
    EXPECT_EQ(fs::read_symlink(dir / "settings.json"), t.path);
    if (t.kind) expectUntouched(t);
    EXPECT_FALSE(fs::exists(root / "elsewhere" / "unmounted"));
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().find("settings.json is a link to"), std::string::npos)
        << log.lines.back();
  }
}

// The analytics file is appended to, never through a link, and a FIFO at its name cannot hold
// the game up.
TEST_F(LinkFixture, AnalyticsAreWrittenOnlyToAPlainFileOfTheFolder) {
  for (const Target& t : targets()) {
    SCOPED_TRACE(t.what);
    fs::remove_all(dir / "analytics.jsonl");
    fs::create_symlink(t.path, dir / "analytics.jsonl");
    qm::FileAnalytics(dir.string(), nullptr).designEvent("room1:solved");
    expectUntouched(t);
    EXPECT_TRUE(isKind(dir / "analytics.jsonl", S_IFREG));
    EXPECT_NE(bytesOf(dir / "analytics.jsonl").find("room1:solved"), std::string::npos);
  }
  fs::remove_all(dir / "analytics.jsonl");
  ASSERT_EQ(::mkfifo((dir / "analytics.jsonl").c_str(), 0600), 0);
  qm::FileAnalytics(dir.string(), nullptr).designEvent("room1:solved");  // returns at once
  EXPECT_TRUE(isKind(dir / "analytics.jsonl", S_IFIFO));
}

// The files the game reads cannot make it wait or fill its memory.
TEST_F(LinkFixture, AReadTakesOnlyARegularFileWithinItsLimit) {
  const fs::path e = root / "elsewhere";
  put(e / "small.txt", "1 2 3 4");
  fs::create_symlink(e / "small.txt", e / "link.txt");
  ASSERT_EQ(::mkfifo((e / "fifo").c_str(), 0600), 0);
  fs::create_directory(e / "folder");
  { std::ofstream(e / "huge.txt"); }
  fs::resize_file(e / "huge.txt", std::uintmax_t(1) << 32);  // sparse: nothing is written
  struct Case {
    const char* name;
    bool follow;
    qm::ReadStatus status;
  };
  const Case cases[] = {
      {"small.txt", false, qm::ReadStatus::Ok},      {"link.txt", true, qm::ReadStatus::Ok},
      {"link.txt", false, qm::ReadStatus::Missing},  {"fifo", false, qm::ReadStatus::Unreadable},
      {"folder", false, qm::ReadStatus::Unreadable}, {"huge.txt", false, qm::ReadStatus::TooLarge},
  };
  for (const Case& c : cases) {
    const qm::ReadResult r =
        qm::readRegularFile((e / c.name).string(), qm::kSmallFileBytes, c.follow);
    EXPECT_EQ(r.status, c.status) << c.name << (c.follow ? ", following links" : "");
  }
  const qm::ReadResult devices = qm::readRegularFile("/dev/zero", qm::kSmallFileBytes, true);
  EXPECT_EQ(devices.status, qm::ReadStatus::Unreadable);
}

// As ssh asks of its folder: the player's own, and writable by no one else. A game on any
// other folder plays on, keeping its saves in memory, and writes nothing there.
TEST_F(LinkFixture, AFolderOthersCouldWriteToOrThatIsNotThePlayersIsNotSavedIn) {
  struct Case {
    const char* what;
    mode_t mode;
    uid_t owner;  // -1: the player
    gid_t group;  // -1: as made
    bool used;
  };
  const uid_t me = uid_t(-1), other = qm::testing::otherUser();
  const gid_t asMade = gid_t(-1), othersGroup = 65534;  // nogroup: nobody's group, not ours
  const Case cases[] = {{"the player's own", 0700, me, asMade, true},
                        {"readable by all", 0755, me, asMade, true},
                        {"writable by all", 0777, me, asMade, false},
                        {"writable by a group of others", 0770, me, othersGroup, false},
                        {"another user's", 0700, other, asMade, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = root / c.what;
    fs::create_directory(folder);
    ASSERT_EQ(::chmod(folder.c_str(), c.mode), 0);
    if ((c.owner != me || c.group != asMade) && ::chown(folder.c_str(), c.owner, c.group) != 0) {
      // Only root may give a folder away; root always can.
      ASSERT_NE(::geteuid(), 0u) << "cannot give a folder away";
      continue;
    }
    qm::FileStorage storage(folder.string());
    EXPECT_EQ(storage.refusal().empty(), c.used) << storage.refusal();
    ASSERT_TRUE(storage.write("settings.json", "{\"lastLevelOpened\": 4}"));
    EXPECT_EQ(fs::exists(folder / "settings.json"), c.used);
    EXPECT_EQ(*storage.read("settings.json"), "{\"lastLevelOpened\": 4}");
  }
  qm::FileStorage none("");
  EXPECT_FALSE(none.refusal().empty());
}

}  // namespace
