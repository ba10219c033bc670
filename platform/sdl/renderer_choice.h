#pragma once
// Which renderer the window gets. On a machine without a GPU, SDL's accelerated renderer is
// OpenGL on the CPU (llvmpipe and the like): slower than the software renderer, and loading
// it costs about 100 ms and tens of MB for the whole run. So a normal start never makes a GL
// context just to find that out: with no GPU device at all the answer is plain; otherwise the
// last start's answer, kept in a small file of its own in the documents folder, is used, and
// checked again off the start path by a separate process.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/port/services.h"

struct SDL_Renderer;
struct SDL_Window;

namespace qm {

// What a start found, for the next one.
struct RendererMemory {
  bool software = true;
  std::string machine;  // the fingerprint it was found on
  std::string why;
  bool operator==(const RendererMemory& o) const {
    return software == o.software && machine == o.machine && why == o.why;
  }
};
constexpr const char* kRendererMemoryFile = "renderer.txt";
// Three lines: "software" or "accelerated", "machine ...", "why ...".
std::string formatRendererMemory(const RendererMemory& m);
// Nothing when the text is not such a file.
std::optional<RendererMemory> parseRendererMemory(const std::string& text);
// What the folder's renderer.txt remembers. A few bytes of the game's own: a link, a FIFO,
// a device or a huge file there is as good as none, and a damaged one means deciding afresh.
std::optional<RendererMemory> readRendererMemory(const std::string& documentsDir);

struct RendererFacts {
  std::string forced;                    // QM_RENDERER: "software", "accelerated" or empty
  std::optional<RendererMemory> memory;  // what the last start found
  std::string machine;                   // this start's fingerprint
  bool gpuDevice = false;                // the system has a GPU device at all
};
struct RendererPlan {
  bool trySoftwareOnly = true;  // false: try the accelerated renderer first
  bool keepOnCpu = false;       // keep the accelerated renderer even when it runs on the CPU
  bool remember = false;        // keep what this start finds for the next one
  bool checkLater = false;      // ask a separate process about GL once the game runs
  std::string why;              // for the log, when the software renderer is chosen at once
};
RendererPlan planRenderer(const RendererFacts& f);

// The video driver, the display and the GPU device nodes: a remembered answer holds only
// where all three are the same.
std::string machineFingerprint(const std::string& videoDriver);
bool hasGpuDevice();
// Whether a GL renderer string names a rasteriser that runs on the CPU.
bool runsOnCpu(const std::string& glName);

// Only an executable whose main answers --probe-renderer with probeRendererMain() may be
// started for the later check; the game's own main says so here.
void allowRendererProbe(const std::string& executable);
// The child's side: makes an accelerated renderer in a hidden window and prints one line,
// "accelerated NAME" or "software WHY". Returns the exit code.
int probeRendererMain();
// The parent's side: the line a probe printed, as a memory for this machine.
std::optional<RendererMemory> parseProbeAnswer(const std::string& line, const std::string& machine);

// Writes the memory file, and runs the probe in a child process, on a thread of its own
// after a delay; gives up, ending the child, when the game ends first.
class RendererCheck {
 public:
  // Writes `found` when it differs from `stored`. With a probe executable, first waits
  // delayMs, asks the probe and writes its answer instead.
  RendererCheck(std::string documentsDir, std::optional<RendererMemory> stored,
                RendererMemory found, std::string probeExecutable, int delayMs);
  ~RendererCheck();
  RendererCheck(const RendererCheck&) = delete;
  RendererCheck& operator=(const RendererCheck&) = delete;
  // Waits for the work to end (tests).
  void wait();

 private:
  void run();
  std::optional<RendererMemory> probe();
  std::string dir_;
  std::optional<RendererMemory> stored_;
  RendererMemory found_;
  std::string exe_;
  int delayMs_;
  std::mutex m_;
  std::condition_variable cv_;
  bool cancelled_ = false;
  std::atomic<int> child_{0};
  std::thread thread_;
};

struct RendererOutcome {
  SDL_Renderer* renderer = nullptr;
  std::string name;  // "software", or the accelerated renderer's name and GL driver
  std::string why;   // why software, when it is
  std::unique_ptr<RendererCheck> check;
};
// Makes the window's renderer as planned from QM_RENDERER, the memory in the documents
// folder (none when documentsDir is empty) and this machine.
RendererOutcome createRenderer(SDL_Window* window, const std::string& documentsDir);

}  // namespace qm
