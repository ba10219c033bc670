/*
 * Carries out the moves that script commands share on the running game: touches, keys, the passing
 * of time and searches of the stage. Input goes to the engine and is followed by a frame of zero
 * length, so its events arrive without the clock moving; only wait advances time. When byKeys is
 * set, touches, keys and code pad presses go to it instead. Searches walk the stage from its root
 * at the moment of the call, so they see what earlier moves left there.
 */
#include "app/script_play.h"

#include <algorithm>
#include <filesystem>

#include "game/globals.h"

namespace game {

namespace {
constexpr double kFrameMs = 1000.0 / 30.0;
}

void ScriptPlay::touch(qm::TouchPhase p, float x, float y) {
  if (byKeys) return byKeys->touch(p, x, y);
  e.touch(p, x, y, 0);
  step();
}

void ScriptPlay::key(const std::string& name) {
  if (byKeys) return byKeys->key(name);
  // Press and release each get their own step, so the press is delivered before the release is
  // sent.
  e.key(name, "down");
  step();
  e.key(name, "up");
  step();
}

void ScriptPlay::tap(float x, float y) {
  touch(qm::TouchPhase::Began, x, y);
  touch(qm::TouchPhase::Ended, x, y);
}

void ScriptPlay::wait(double ms) {
  // Time passes in frames of at most a thirtieth of a second: 50 ms is one of about 33.3 and one
  // of about 16.7. The small threshold keeps a rounding remainder from becoming a frame of its
  // own, and zero or less plays none.
  while (ms > 1e-9) {
    double dt = std::min(ms, kFrameMs);
    e.frame(dt);
    ms -= dt;
  }
}

bool ScriptPlay::pathEndsWith(qm::DisplayObject& o, const std::string& suffix) {
  // The kind is tested first because the static_cast below is valid only for a picture.
  if (o.kind() != qm::Kind::Picture) return false;
  const std::string& path = static_cast<qm::Picture&>(o).path();
  return path.size() >= suffix.size() &&
         path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::shared_ptr<qm::Picture> ScriptPlay::findPicture(const std::string& suffix) {
  // Keeps the first match of the walk, visible or not, unlike topmostVisible; null when nothing
  // matches.
  std::shared_ptr<qm::Picture> found;
  qm::walk(e.stage().root(), [&](qm::DisplayObject& o, int) {
    if (!found && pathEndsWith(o, suffix))
      found = std::static_pointer_cast<qm::Picture>(o.shared_from_this());
  });
  return found;
}

qm::DisplayObject* ScriptPlay::topmostVisible(
    const std::function<bool(qm::DisplayObject&)>& match) {
  // Each later match replaces the earlier one, so the last visible match of the walk wins.
  qm::DisplayObject* found = nullptr;
  qm::walk(e.stage().root(), [&](qm::DisplayObject& o, int) {
    if (o.effectivelyVisible() && match(o)) found = &o;
  });
  return found;
}

void ScriptPlay::tapCentreOf(qm::DisplayObject& o) {
  qm::Point origin = o.worldOrigin();
  tap(origin.x + o.width / 2, origin.y + o.height / 2);
}

void ScriptPlay::tapPadKey(const std::string& key) {
  if (byKeys) return byKeys->padKey(key);
  const std::string suffix = "assets/numpad/" + key + ".png";
  qm::DisplayObject* k = topmostVisible([&](qm::DisplayObject& o) {
    qm::Point c = o.worldOrigin();
    // Only a pad that has slid in: a parked one lies right of the screen.
    return pathEndsWith(o, suffix) && c.x >= 0 && c.x + o.width <= globals()._W;
  });
  if (!k) failed("no code pad key \"" + key + "\" on screen");
  tapCentreOf(*k);
}

bool ScriptPlay::textOnScreen(const std::string& text) {
  bool seen = false;
  qm::walk(e.stage().root(), [&](qm::DisplayObject& o, int) {
    if (o.kind() == qm::Kind::Text && static_cast<qm::Text&>(o).text == text &&
        o.effectivelyVisible())
      seen = true;
  });
  return seen;
}

std::string ScriptPlay::pathIn(const std::string& name, const std::string& ext) {
  std::filesystem::path p(name);
  // "room" with ".png" becomes "room.png", while a name that has an extension keeps it.
  if (p.extension().empty()) p += ext;
  std::filesystem::path dir = options.shotsDir.empty() ? "." : options.shotsDir;
  std::error_code ec;
  // The error code is read rather than the result, which is also false when the folder already
  // exists.
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir))
    ScriptLine::bad("the shots folder " + dir.string() + " cannot be used");
  return (dir / p).string();
}

}  // namespace game
