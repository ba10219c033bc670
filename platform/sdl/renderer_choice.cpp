// The renderer choice: the plan from what is known without GL, the renderer itself, the
// memory file, and the check in a child process.
#include "platform/sdl/renderer_choice.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "platform/file_storage.h"
#include "platform/sdl/sdl_internal.h"

extern char** environ;

namespace qm {

namespace {

// The check waits this long after the start, so it never competes with the first frames.
constexpr int kCheckDelayMs = 3000;
// A probe that has not answered by then is ended; the memory stays as it was.
constexpr int kProbeTimeoutMs = 20000;

std::string g_probeExecutable;

// The GL driver's own name: SDL only says "opengl", which is also what llvmpipe is.
std::string glRendererString() {
  using GetString = const unsigned char* (*)(unsigned int);
  auto fn = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!fn) return "";
  const unsigned char* s = fn(0x1F01 /* GL_RENDERER */);
  return s ? reinterpret_cast<const char*>(s) : "";
}

std::string firstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

}  // namespace

bool runsOnCpu(const std::string& glName) {
  for (const char* soft : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
    if (glName.find(soft) != std::string::npos) return true;
  return false;
}

std::string formatRendererMemory(const RendererMemory& m) {
  return std::string(m.software ? "software" : "accelerated") + "\nmachine " +
         firstLine(m.machine) + "\nwhy " + firstLine(m.why) + "\n";
}

std::optional<RendererMemory> parseRendererMemory(const std::string& text) {
  std::istringstream in(text);
  std::string kind, machine, why;
  if (!std::getline(in, kind) || !std::getline(in, machine) || !std::getline(in, why))
    return std::nullopt;
  if ((kind != "software" && kind != "accelerated") || machine.rfind("machine ", 0) != 0 ||
      why.rfind("why ", 0) != 0)
    return std::nullopt;
  return RendererMemory{kind == "software", machine.substr(8), why.substr(4)};
}

RendererPlan planRenderer(const RendererFacts& f) {
  RendererPlan p;
  if (f.forced == "software") {
    p.why = "QM_RENDERER=software";
    return p;
  }
  if (f.forced == "accelerated") {
    // For comparing: the accelerated renderer even when it runs on the CPU.
    p.trySoftwareOnly = false;
    p.keepOnCpu = true;
    return p;
  }
  const bool known = f.memory && f.memory->machine == f.machine;
  if (known && f.memory->software) {
    p.why = f.memory->why + ", as an earlier start found";
    // With a GPU present, its driver may since have been mended.
    p.checkLater = f.gpuDevice;
    return p;
  }
  p.remember = true;
  if (!known && !f.gpuDevice) {
    // Without a GPU, GL can only run on the CPU.
    p.why = "no GPU device";
    return p;
  }
  // A GPU that worked last time, or an unknown machine with one: making the accelerated
  // renderer tells for sure, and it is kept when it runs on the GPU.
  p.trySoftwareOnly = false;
  return p;
}

bool hasGpuDevice() {
#ifdef __linux__
  if (DIR* d = opendir("/dev/dri")) {
    bool found = false;
    while (dirent* e = readdir(d))
      found = found || std::strncmp(e->d_name, "card", 4) == 0 ||
              std::strncmp(e->d_name, "renderD", 7) == 0;
    closedir(d);
    if (found) return true;
  }
  struct stat st;
  return ::stat("/dev/nvidia0", &st) == 0;
#else
  return true;  // elsewhere GL is on the GPU as a rule; the accelerated renderer tells
#endif
}

std::string machineFingerprint(const std::string& videoDriver) {
  std::string display;
  for (const char* var : {"WAYLAND_DISPLAY", "DISPLAY"})
    if (const char* v = std::getenv(var); v && *v) {
      display = v;
      break;
    }
  std::vector<std::string> nodes;
#ifdef __linux__
  if (DIR* d = opendir("/dev/dri")) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') nodes.push_back(e->d_name);
    closedir(d);
  }
  struct stat st;
  if (::stat("/dev/nvidia0", &st) == 0) nodes.push_back("nvidia0");
#endif
  std::sort(nodes.begin(), nodes.end());
  std::string gpus;
  for (const std::string& n : nodes) gpus += (gpus.empty() ? "" : ",") + n;
  return (videoDriver.empty() ? "-" : videoDriver) + " " + (display.empty() ? "-" : display) + " " +
         (gpus.empty() ? "no-gpu" : gpus);
}

void allowRendererProbe(const std::string& executable) {
  g_probeExecutable = executable;
}

int probeRendererMain() {
  // It never competes with the game that started it.
  if (nice(10) == -1) {
  }
  std::string answer;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    answer = std::string("software no video (") + SDL_GetError() + ")";
  } else if (SDL_Window* w = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_HIDDEN); !w) {
    answer = std::string("software no window (") + SDL_GetError() + ")";
  } else {
    if (SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED); !r) {
      answer = std::string("software no accelerated renderer (") + SDL_GetError() + ")";
    } else {
      SDL_RendererInfo info;
      SDL_GetRendererInfo(r, &info);
      std::string name = info.name;
      const std::string gl = name.rfind("opengl", 0) == 0 ? glRendererString() : "";
      if (runsOnCpu(gl))
        answer = "software accelerated renderer runs on the CPU (" + gl + ")";
      else
        answer = "accelerated " + name + (gl.empty() ? "" : " (" + gl + ")");
      SDL_DestroyRenderer(r);
    }
    SDL_DestroyWindow(w);
  }
  std::printf("%s\n", firstLine(answer).c_str());
  std::fflush(stdout);
  SDL_Quit();
  return 0;
}

std::optional<RendererMemory> parseProbeAnswer(const std::string& text,
                                               const std::string& machine) {
  const std::string line = firstLine(text);
  for (const char* kind : {"software ", "accelerated "}) {
    const size_t n = std::strlen(kind);
    if (line.size() > n && line.compare(0, n, kind) == 0)
      return RendererMemory{kind[0] == 's', machine, line.substr(n)};
  }
  return std::nullopt;
}

RendererCheck::RendererCheck(std::string documentsDir, std::optional<RendererMemory> stored,
                             RendererMemory found, std::string probeExecutable, int delayMs)
    : dir_(std::move(documentsDir)),
      stored_(std::move(stored)),
      found_(std::move(found)),
      exe_(std::move(probeExecutable)),
      delayMs_(delayMs) {
  thread_ = std::thread([this] { run(); });
}

RendererCheck::~RendererCheck() {
  {
    std::lock_guard<std::mutex> lock(m_);
    cancelled_ = true;
  }
  cv_.notify_all();
  wait();
}

void RendererCheck::wait() {
  if (thread_.joinable()) thread_.join();
}

void RendererCheck::run() {
  RendererMemory result = found_;
  if (!exe_.empty()) {
    {
      std::unique_lock<std::mutex> lock(m_);
      if (cv_.wait_for(lock, std::chrono::milliseconds(delayMs_), [&] { return cancelled_; }))
        return;
    }
    const std::optional<RendererMemory> answer = probe();
    if (!answer) return;  // ended early or failed: what is stored stays
    result = *answer;
  }
  if (stored_ && *stored_ == result) return;
  // Its own storage object: the game's may already be gone when a late check ends.
  FileStorage(dir_).write(kRendererMemoryFile, formatRendererMemory(result));
}

std::optional<RendererMemory> RendererCheck::probe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  // Nothing of the game's (its folder lock, its sockets) goes along.
  posix_spawn_file_actions_addclosefrom_np(&fa, STDERR_FILENO + 1);
#endif
  std::string exe = exe_, flag = "--probe-renderer";
  char* argv[] = {exe.data(), flag.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&fa);
  ::close(fds[1]);
  if (spawned != 0) {
    ::close(fds[0]);
    return std::nullopt;
  }
  child_ = pid;
  std::string out;
  bool ended = false;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kProbeTimeoutMs);
  while (!ended) {
    {
      std::lock_guard<std::mutex> lock(m_);
      if (cancelled_) break;
    }
    if (std::chrono::steady_clock::now() > deadline) break;
    pollfd p{fds[0], POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    char buf[256];
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n > 0)
      out.append(buf, size_t(n));
    else if (n == 0 || errno != EINTR)
      ended = true;
  }
  ::close(fds[0]);
  if (!ended) ::kill(pid, SIGKILL);  // our own child, by its id
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  child_ = 0;
  if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return parseProbeAnswer(out, found_.machine);
}

std::optional<RendererMemory> readRendererMemory(const std::string& documentsDir) {
  const ReadResult r =
      readRegularFile(sdl::joinPath(documentsDir, kRendererMemoryFile), kSmallFileBytes, false);
  if (r.status != ReadStatus::Ok) return std::nullopt;
  return parseRendererMemory(r.bytes);
}

RendererOutcome createRenderer(SDL_Window* window, const std::string& documentsDir) {
#ifdef __EMSCRIPTEN__
  // In a web page: WebGL when the browser offers it, else SDL's software renderer onto the
  // canvas. The browser decides where WebGL runs, so there is nothing to probe or remember.
  RendererOutcome web;
  // Flat pictures only: no depth or stencil buffer beside a canvas that is the phone's whole
  // screen in device pixels, which makes the context quicker to make and smaller.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  web.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!web.renderer) {
    web.why = std::string("no WebGL (") + SDL_GetError() + ")";
    web.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  SDL_RendererInfo info;
  if (web.renderer && SDL_GetRendererInfo(web.renderer, &info) == 0) web.name = info.name;
  return web;
#endif
  RendererFacts f;
  if (const char* want = std::getenv("QM_RENDERER")) f.forced = want;
  const char* driver = SDL_GetCurrentVideoDriver();
  f.machine = machineFingerprint(driver ? driver : "");
  f.gpuDevice = hasGpuDevice();
  if (!documentsDir.empty()) f.memory = readRendererMemory(documentsDir);
  const RendererPlan plan = planRenderer(f);

  RendererOutcome out;
  std::string why = plan.why;
  if (!plan.trySoftwareOnly) {
    out.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!out.renderer) {
      why = std::string("no accelerated renderer (") + SDL_GetError() + ")";
    } else {
      SDL_RendererInfo info;
      SDL_GetRendererInfo(out.renderer, &info);
      out.name = info.name;
      if (out.name.rfind("opengl", 0) == 0) {
        const std::string gl = glRendererString();
        if (!plan.keepOnCpu && runsOnCpu(gl)) {
          // A GL rasteriser on the CPU redraws the whole window through GL each frame; the
          // software renderer blits straight to the window and is several times cheaper.
          why = "accelerated renderer runs on the CPU (" + gl + ")";
          sdl::destroyRenderer(out.renderer);
          out.renderer = nullptr;
        } else if (!gl.empty()) {
          out.name += " (" + gl + ")";
        }
      }
    }
  }
  if (!out.renderer) {
    // Straight to the window's own framebuffer, never through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    out.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    out.name = "software";
    if (!out.renderer) return out;
  }
  out.why = why;
  if (!documentsDir.empty() && (plan.remember || plan.checkLater)) {
    const bool software = out.name == "software";
    RendererMemory found = plan.checkLater
                               ? *f.memory
                               : RendererMemory{software, f.machine, software ? why : out.name};
    const std::string exe = plan.checkLater ? g_probeExecutable : "";
    if (!exe.empty() || !(f.memory && *f.memory == found))
      out.check =
          std::make_unique<RendererCheck>(documentsDir, f.memory, found, exe, kCheckDelayMs);
  }
  return out;
}

}  // namespace qm
