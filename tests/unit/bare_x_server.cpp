/*
 * Runs an X server as a child process, learns its display number through a pipe, and opens a
 * connection to it separate from SDL's. Placement and pixel queries use that connection, so they
 * report the server's state, while event delivery syncs SDL's own. After a failed start the
 * queries still work and return zeros or false.
 */
#include "bare_x_server.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace qm {

BareXServer::BareXServer(const std::string& screen) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    why_ = "no pipe";
    return;
  }
  const std::string fd = std::to_string(fds[1]);
  pid_ = fork();
  if (pid_ == 0) {
    // The server goes with the test, however the test ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Clears close-on-exec in the child alone, so the write end survives execlp under the number
    // passed to -displayfd.
    fcntl(fds[1], F_SETFD, 0);
    // Its built-in fonts only: a fresh machine may have no X font package at all.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
           "tcp", "-fp", "built-ins", static_cast<char*>(nullptr));
    _exit(127);
  }
  // With the parent's copy closed, a child that dies gives end of file at once rather than a wait
  // for the deadline.
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    why_ = "cannot fork";
    return;
  }
  // The server writes its display number once it takes connections.
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (char c = 0; c != '\n';) {
    // One deadline covers the whole number, so slow single bytes cannot extend the wait.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd p{fds[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, int(left.count())) != 1 || read(fds[0], &c, 1) != 1) break;
    if (c >= '0' && c <= '9') number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    // Ended at once (not there at all: exit 127), or silent too long.
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // A server killed by a signal did not exit with 127, so it counts as installed.
    installed_ = !WIFEXITED(status) || WEXITSTATUS(status) != 127;
    why_ = installed_ ? "Xvfb took no connections (its own lines say why)"
                      : "Xvfb is not installed (apt install xvfb)";
    return;
  }
  x_ = XOpenDisplay((":" + number).c_str());
  if (!x_) {
    why_ = "cannot reach Xvfb on :" + number;
    return;
  }
  display_ = ":" + number;
}

BareXServer::~BareXServer() {
  // Close first: by default Xlib ends the process when it finds its connection broken.
  if (x_) XCloseDisplay(x_);
  // Signalling pid -1 would reach every process this user may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

WindowPlacement BareXServer::onScreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!x_ || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  XWindowAttributes a;
  if (!XGetWindowAttributes(x_, info.info.x11.window, &a) || a.map_state != IsViewable) return {};
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(x_, info.info.x11.window, DefaultRootWindow(x_), 0, 0, &x, &y, &child);
  return {x, y, a.width, a.height};
}

void BareXServer::deliverEvents(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    XSync(info.info.x11.display, False);
}

bool BareXServer::shows(int x, int y, Color c) {
  if (!x_) return false;
  XImage* img = XGetImage(x_, DefaultRootWindow(x_), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!img) return false;
  const unsigned long p = XGetPixel(img, 0, 0);
  // Shifts the mask down to bit 0: 0xff00 gives shift 8 and mask 0xff, so a pixel of 0x8000 yields
  // 128/255, about 0.5.
  const auto channel = [&](unsigned long mask) {
    int shift = 0;
    for (; mask && !(mask & 1); mask >>= 1) ++shift;
    return mask ? float((p >> shift) & mask) / float(mask) : 0.f;
  };
  const float off =
      std::max({std::fabs(channel(img->red_mask) - c.r), std::fabs(channel(img->green_mask) - c.g),
                std::fabs(channel(img->blue_mask) - c.b)});
  XDestroyImage(img);
  // With 8-bit channels, 10 levels off passes (0.039) and 11 fails (0.043).
  return off < 0.04f;
}

}  // namespace qm
