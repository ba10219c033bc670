// The renderer choice: no GL context on a normal start, the decision remembered in a file of
// its own, QM_RENDERER forcing either way, and the later check that runs in a child process.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/sdl/renderer_choice.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

const std::string kMachine = "x11 :0 no-gpu";

RendererFacts facts(std::optional<RendererMemory> memory, bool gpu, std::string forced = "") {
  RendererFacts f;
  f.forced = std::move(forced);
  f.memory = std::move(memory);
  f.machine = kMachine;
  f.gpuDevice = gpu;
  return f;
}

TEST(RendererChoice, ForcedEitherWayWhateverIsRemembered) {
  for (bool gpu : {false, true})
    for (bool software : {false, true}) {
      const RendererMemory m{software, kMachine, "whatever"};
      const RendererPlan s = planRenderer(facts(m, gpu, "software"));
      EXPECT_TRUE(s.trySoftwareOnly);
      EXPECT_FALSE(s.remember || s.checkLater);
      const RendererPlan a = planRenderer(facts(m, gpu, "accelerated"));
      EXPECT_FALSE(a.trySoftwareOnly);
      EXPECT_TRUE(a.keepOnCpu);
      EXPECT_FALSE(a.remember || a.checkLater);
    }
}

TEST(RendererChoice, WithoutAGpuDeviceItIsSoftwareAtOnce) {
  const RendererPlan p = planRenderer(facts(std::nullopt, false));
  EXPECT_TRUE(p.trySoftwareOnly);
  EXPECT_TRUE(p.remember);
  EXPECT_FALSE(p.checkLater);
}

TEST(RendererChoice, WhatTheLastStartFoundIsUsedOnTheSameMachineOnly) {
  // Software found on a machine with a GPU: used at once, checked again later.
  RendererPlan p = planRenderer(facts(RendererMemory{true, kMachine, "llvmpipe"}, true));
  EXPECT_TRUE(p.trySoftwareOnly);
  EXPECT_TRUE(p.checkLater);
  EXPECT_FALSE(p.remember);
  // Without a GPU there is nothing to check.
  p = planRenderer(facts(RendererMemory{true, kMachine, "no GPU device"}, false));
  EXPECT_TRUE(p.trySoftwareOnly);
  EXPECT_FALSE(p.checkLater);
  // An accelerated renderer that worked: made again, and dropped if it now runs on the CPU.
  p = planRenderer(facts(RendererMemory{false, kMachine, "opengl"}, true));
  EXPECT_FALSE(p.trySoftwareOnly);
  EXPECT_FALSE(p.keepOnCpu);
  // Found on another machine (or display): decided afresh, here by making the renderer.
  p = planRenderer(facts(RendererMemory{true, "x11 :1 renderD128", "llvmpipe"}, true));
  EXPECT_FALSE(p.trySoftwareOnly);
  EXPECT_TRUE(p.remember);
}

TEST(RendererChoice, MemoryFileReadsBackAndRejectsAnythingElse) {
  const RendererMemory m{false, "x11 :0 card0,renderD128", "opengl (Mesa Intel(R) UHD)"};
  EXPECT_EQ(parseRendererMemory(formatRendererMemory(m)), m);
  EXPECT_EQ(parseRendererMemory(formatRendererMemory({true, kMachine, "no GPU device"})),
            (RendererMemory{true, kMachine, "no GPU device"}));
  for (const char* bad : {"", "software", "software\nmachine x\n", "gpu\nmachine x\nwhy y\n",
                          "software\nwhy y\nmachine x\n", "{\"renderer\": 1}"})
    EXPECT_FALSE(parseRendererMemory(bad).has_value()) << bad;
  EXPECT_EQ(parseProbeAnswer("accelerated opengl (AMD)\n", kMachine),
            (RendererMemory{false, kMachine, "opengl (AMD)"}));
  EXPECT_EQ(parseProbeAnswer("software accelerated renderer runs on the CPU (llvmpipe)", kMachine),
            (RendererMemory{true, kMachine, "accelerated renderer runs on the CPU (llvmpipe)"}));
  EXPECT_FALSE(parseProbeAnswer("", kMachine).has_value());
  EXPECT_FALSE(parseProbeAnswer("Segmentation fault", kMachine).has_value());
  EXPECT_TRUE(runsOnCpu("llvmpipe (LLVM 15.0.6, 256 bits)"));
  EXPECT_FALSE(runsOnCpu("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
}

class RendererCheckRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qm_renderer_check_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string memoryText() {
    std::ifstream in(dir_ / kRendererMemoryFile);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
};

TEST_F(RendererCheckRun, WritesWhatWasFoundOnlyWhenItChanged) {
  const RendererMemory found{true, kMachine, "no GPU device"};
  RendererCheck(dir_.string(), std::nullopt, found, "", 0).wait();
  EXPECT_EQ(parseRendererMemory(memoryText()), found);
  // The same again: the file is left as it is.
  fs::remove(dir_ / kRendererMemoryFile);
  RendererCheck(dir_.string(), found, found, "", 0).wait();
  EXPECT_FALSE(fs::exists(dir_ / kRendererMemoryFile));
}

// renderer.txt is the game's own: what is not a plain file of the folder is not read, and
// nothing planted there can hold up the start.
TEST_F(RendererCheckRun, TheMemoryIsReadOnlyFromAPlainFile) {
  const RendererMemory m{true, kMachine, "no GPU device"};
  const fs::path elsewhere = dir_ / "elsewhere.txt";
  std::ofstream(elsewhere) << formatRendererMemory(m);
  const fs::path file = dir_ / kRendererMemoryFile;
  std::ofstream(file) << formatRendererMemory(m);
  EXPECT_EQ(readRendererMemory(dir_.string()), m);
  struct Case {
    const char* what;
    std::function<void()> plant;
  };
  const Case cases[] = {
      {"a link to a good file", [&] { fs::create_symlink(elsewhere, file); }},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
      {"a folder", [&] { fs::create_directory(file); }},
      {"a huge file",
       [&] {
         std::ofstream(file) << formatRendererMemory(m);
         fs::resize_file(file, std::uintmax_t(1) << 32);
       }},
  };
  for (const Case& c : cases) {
    fs::remove_all(file);
    c.plant();
    EXPECT_FALSE(readRendererMemory(dir_.string()).has_value()) << c.what;
  }
}

#ifdef QM_BUILD_DIR
// The game's own executable answers the probe; here on SDL's dummy video driver, which has
// no accelerated renderer, so the answer is software.
TEST_F(RendererCheckRun, AsksTheGameInAChildProcessAndKeepsItsAnswer) {
  const std::string exe = std::string(QM_BUILD_DIR) + "/quillmere";
  if (!fs::exists(exe)) GTEST_SKIP() << "no game built";
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  const RendererMemory stored{false, kMachine, "opengl"};
  RendererCheck(dir_.string(), stored, stored, exe, 0).wait();
  const auto now = parseRendererMemory(memoryText());
  ASSERT_TRUE(now.has_value()) << memoryText();
  EXPECT_TRUE(now->software);
  EXPECT_EQ(now->machine, kMachine);
  EXPECT_NE(now->why.find("no accelerated renderer"), std::string::npos) << now->why;
}

// A game that ends before the check is due never starts the child at all, and its end does
// not wait for the delay.
TEST_F(RendererCheckRun, EndsAtOnceWhenTheGameEndsFirst) {
  const auto start = std::chrono::steady_clock::now();
  {
    const RendererMemory stored{false, kMachine, "opengl"};
    RendererCheck check(dir_.string(), stored, stored, std::string(QM_BUILD_DIR) + "/quillmere",
                        60000);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  EXPECT_FALSE(fs::exists(dir_ / kRendererMemoryFile));
}
#endif

}  // namespace
}  // namespace qm
