#include "app/script_runner.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "app/globals.h"
#include "engine/tree_dump.h"
#include "services/ads_management.h"

namespace game {

bool splitScriptLine(const std::string& line, std::vector<std::string>* words) {
  words->clear();
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == '#') break;
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    std::string w;
    if (c == '"') {
      size_t end = line.find('"', i + 1);
      if (end == std::string::npos) return false;
      w = line.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) w += line[i++];
    }
    words->push_back(w);
  }
  return true;
}

namespace {

constexpr double kFrameMs = 1000.0 / 30.0;

struct Failure {
  ScriptResult code;
  std::string message;
};

bool number(const std::string& s, double* out) {
  try {
    size_t used = 0;
    *out = std::stod(s, &used);
    return used == s.size() && std::isfinite(*out);
  } catch (...) {
    return false;
  }
}

std::string fmt(double v) {
  std::ostringstream ss;
  ss << v;
  return ss.str();
}

}  // namespace

struct ScriptRunner::Impl {
  GameHost& host;
  ScriptOptions& options;
  qm::Engine& e;
  std::vector<std::string> w;
  std::string raw;  // the line as written (setting values are JSON, quotes included)

  // The text after the first n words of the raw line, without a trailing comment.
  std::string rawAfterWords(size_t n) {
    size_t i = 0;
    for (size_t k = 0; k < n; ++k) {
      while (i < raw.size() && std::isspace(static_cast<unsigned char>(raw[i]))) ++i;
      while (i < raw.size() && !std::isspace(static_cast<unsigned char>(raw[i]))) ++i;
    }
    std::string rest = raw.substr(std::min(i, raw.size()));
    auto trim = [](std::string t) {
      size_t a = t.find_first_not_of(" \t"), b = t.find_last_not_of(" \t");
      return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
    };
    return trim(rest);
  }

  Impl(GameHost& h, ScriptOptions& o) : host(h), options(o), e(h.engine()) {}

  [[noreturn]] void unreadable(const std::string& why) { throw Failure{kScriptUnreadable, why}; }
  [[noreturn]] void failed(const std::string& what) { throw Failure{kExpectationFailed, what}; }

  double num(size_t i) {
    double v;
    if (i >= w.size() || !number(w[i], &v))
      unreadable("expected a number as word " + std::to_string(i + 1));
    return v;
  }
  const std::string& word(size_t i) {
    if (i >= w.size()) unreadable("missing word " + std::to_string(i + 1));
    return w[i];
  }
  void arity(size_t n) {
    if (w.size() != n)
      unreadable("\"" + w[0] + "\" takes " + std::to_string(n - 1) + " argument(s)");
  }

  void step() { e.frame(0); }
  void touch(qm::TouchPhase p, float x, float y) {
    e.touch(p, x, y, 0);
    step();
  }

  void wait(double ms) {
    while (ms > 1e-9) {
      double dt = std::min(ms, kFrameMs);
      e.frame(dt);
      ms -= dt;
    }
  }

  std::shared_ptr<qm::Picture> findPicture(const std::string& suffix) {
    std::shared_ptr<qm::Picture> found;
    qm::walk(e.stage().root(), [&](qm::DisplayObject& o, int) {
      if (found || o.kind() != qm::Kind::Picture) return;
      auto& p = static_cast<qm::Picture&>(o);
      const std::string& path = p.path();
      if (path.size() >= suffix.size() &&
          path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
        found = std::static_pointer_cast<qm::Picture>(p.shared_from_this());
    });
    return found;
  }

  // The topmost visible object that `match` picks, or null.
  qm::DisplayObject* topmostVisible(const std::function<bool(qm::DisplayObject&)>& match) {
    qm::DisplayObject* found = nullptr;
    qm::walk(e.stage().root(), [&](qm::DisplayObject& o, int) {
      if (o.effectivelyVisible() && match(o)) found = &o;
    });
    return found;
  }
  static bool pathEndsWith(qm::DisplayObject& o, const std::string& suffix) {
    if (o.kind() != qm::Kind::Picture) return false;
    const std::string& path = static_cast<qm::Picture&>(o).path();
    return path.size() >= suffix.size() &&
           path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
  }
  void tapCentreOf(qm::DisplayObject& o) {
    qm::Point origin = o.worldOrigin();
    float x = origin.x + o.width / 2, y = origin.y + o.height / 2;
    touch(qm::TouchPhase::Began, x, y);
    touch(qm::TouchPhase::Ended, x, y);
  }
  // Taps `key` (a digit, "clear" or "enter") of the code pad on screen.
  void tapPadKey(const std::string& key) {
    const std::string suffix = "assets/numpad/" + key + ".png";
    qm::DisplayObject* k = topmostVisible([&](qm::DisplayObject& o) {
      qm::Point c = o.worldOrigin();
      // Only a pad that has slid in: a parked one lies right of the screen.
      return pathEndsWith(o, suffix) && c.x >= 0 && c.x + o.width <= globals()._W;
    });
    if (!k) failed("no code pad key \"" + key + "\" on screen");
    tapCentreOf(*k);
  }

  bool textOnScreen(const std::string& text) {
    bool seen = false;
    qm::walk(e.stage().root(), [&](qm::DisplayObject& o, int) {
      if (o.kind() == qm::Kind::Text && static_cast<qm::Text&>(o).text == text &&
          o.effectivelyVisible())
        seen = true;
    });
    return seen;
  }

  std::string pathIn(const std::string& name, const std::string& ext) {
    std::filesystem::path p(name);
    if (p.is_absolute() || name.find("..") != std::string::npos)
      unreadable("file names must be plain relative names: " + name);
    if (p.extension().empty()) p += ext;
    std::filesystem::path dir = options.shotsDir.empty() ? "." : options.shotsDir;
    std::filesystem::create_directories(dir);
    return (dir / p).string();
  }

  void expect() {
    const std::string& what = word(1);
    if (what == "scene") {
      arity(3);
      if (e.scenes().currentName() != w[2]) failed("scene is \"" + e.scenes().currentName() + "\"");
    } else if (what == "alert") {
      arity(3);
      auto* top = e.alerts().top();
      if (!top) failed("no alert is open");
      if (top->title != w[2]) failed("the top alert is \"" + top->title + "\"");
    } else if (what == "no") {
      arity(3);
      if (w[2] == "alert") {
        if (auto* top = e.alerts().top()) failed("alert \"" + top->title + "\" is open");
      } else if (w[2] == "ad") {
        if (!lastOfferShown().empty()) failed("network " + lastOfferShown() + " showed an advert");
      } else {
        unreadable("expect no alert|ad");
      }
    } else if (what == "exit") {
      arity(3);
      if (w[2] != "visible" && w[2] != "hidden") unreadable("expect exit visible|hidden");
      auto exit = globals().exitPicture.lock();
      bool visible = exit && exit->effectivelyVisible();
      if ((w[2] == "visible") != visible)
        failed(std::string("the exit picture is ") +
               (exit ? (visible ? "visible" : "hidden") : "absent"));
    } else if (what == "setting") {
      if (w.size() < 4) unreadable("expect setting KEY VALUE");
      std::string valueText = rawAfterWords(3);
      auto bytes = host.storage().read("settings.json");
      if (!bytes) failed("settings.json does not exist");
      auto file = nlohmann::json::parse(*bytes, nullptr, false);
      if (!file.is_object()) failed("settings.json is not a JSON object");
      auto want = nlohmann::json::parse(valueText, nullptr, false);
      if (want.is_discarded()) unreadable("the value " + valueText + " is not JSON");
      if (!file.contains(w[2])) failed("settings.json has no member " + w[2]);
      if (file[w[2]] != want) failed(w[2] + " is " + file[w[2]].dump());
    } else if (what == "opened") {
      arity(3);
      auto* out = host.recordedOutward();
      if (!out || out->opened.empty()) failed("nothing was opened");
      if (out->opened.back().rfind(w[2], 0) != 0)
        failed("the last opened was " + out->opened.back());
    } else if (what == "nothing") {
      // expect nothing opened
      arity(3);
      auto* out = host.recordedOutward();
      if (out && !out->opened.empty()) failed("opened " + out->opened.back());
    } else if (what == "event") {
      arity(3);
      auto& ev = host.analytics().designEvents();
      if (std::find(ev.begin(), ev.end(), w[2]) == ev.end())
        failed("no design event \"" + w[2] + "\"");
    } else if (what == "events") {
      arity(3);
      double n = num(2);
      if (host.analytics().designEvents().size() != static_cast<size_t>(n))
        failed(std::to_string(host.analytics().designEvents().size()) + " design events were sent");
    } else if (what == "ad") {
      arity(3);
      if (lastOfferShown() != w[2])
        failed(lastOfferShown().empty() ? "no advert was shown"
                                        : "network " + lastOfferShown() + " showed");
    } else if (what == "picture") {
      expectPicture();
    } else if (what == "text") {
      arity(3);
      if (!textOnScreen(w[2])) failed("no visible text \"" + w[2] + "\"");
    } else if (what == "log") {
      arity(3);
      auto& lines = host.log().lines;
      bool seen = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(w[2]) != std::string::npos;
      });
      if (!seen) failed("no console line contains \"" + w[2] + "\"");
    } else if (what == "music") {
      arity(3);
      auto* a = host.recordedAudio();
      bool playing = a && a->playing(1);
      if ((w[2] == "playing") != playing)
        failed(std::string("the music is ") + (playing ? "playing" : "stopped"));
    } else if (what == "touchsounds") {
      arity(3);
      auto* a = host.recordedAudio();
      size_t n = 0;
      if (a)
        for (auto& p : a->plays) n += p.channel == 2;
      if (n != static_cast<size_t>(num(2))) failed(std::to_string(n) + " touch sounds played");
    } else if (what == "quit") {
      arity(2);
      auto* out = host.recordedOutward();
      if (!out || !out->exitRequested) failed("the app did not ask to end");
    } else if (what == "running") {
      arity(2);
      auto* out = host.recordedOutward();
      if (out && out->exitRequested) failed("the app asked to end");
    } else {
      unreadable("unknown expectation \"" + what + "\"");
    }
  }

  // expect picture PATH-SUFFIX visible|hidden|highlighted|plain|rotation N|x N|y N|alpha N
  void expectPicture() {
    const std::string& suffix = word(2);
    const std::string& prop = word(3);
    auto p = findPicture(suffix);
    if (!p) failed("no picture ends with " + suffix);
    auto value = [&]() {
      arity(5);
      return num(4);
    };
    auto close = [](double a, double b) { return std::fabs(a - b) < 0.05; };
    if (prop == "visible" || prop == "hidden") {
      arity(4);
      bool v = p->effectivelyVisible();
      if (v != (prop == "visible")) failed(suffix + " is " + (v ? "visible" : "hidden"));
    } else if (prop == "highlighted" || prop == "plain") {
      arity(4);
      if (p->highlighted() != (prop == "highlighted"))
        failed(suffix + " is " + (p->highlighted() ? "highlighted" : "not highlighted"));
    } else if (prop == "rotation") {
      double v = value();
      if (!close(p->rotation, v)) failed(suffix + " is at " + fmt(p->rotation) + " degrees");
    } else if (prop == "x" || prop == "y") {
      double v = value();
      qm::Point pos = p->worldPosition();
      double have = prop == "x" ? pos.x : pos.y;
      if (!close(have, v)) failed(suffix + " has " + prop + " " + fmt(have));
    } else if (prop == "alpha") {
      double v = value();
      if (!close(p->alpha, v)) failed(suffix + " has alpha " + fmt(p->alpha));
    } else {
      unreadable("unknown picture property \"" + prop + "\"");
    }
  }

  void command() {
    const std::string& c = w[0];
    if (c == "tap") {
      arity(3);
      float x = num(1), y = num(2);
      touch(qm::TouchPhase::Began, x, y);
      touch(qm::TouchPhase::Ended, x, y);
    } else if (c == "type") {
      // type DIGITS: each key of the open code pad, then Enter.
      arity(2);
      for (char d : w[1]) {
        if (d < '0' || d > '9') unreadable("type takes digits only");
        tapPadKey(std::string(1, d));
      }
      tapPadKey("enter");
    } else if (c == "tap-on") {
      // tap-on NAME: the centre of the topmost visible object of that name, or else of the
      // picture whose path ends with NAME.
      arity(2);
      qm::DisplayObject* o = topmostVisible([&](qm::DisplayObject& d) { return d.name == w[1]; });
      if (!o) o = topmostVisible([&](qm::DisplayObject& d) { return pathEndsWith(d, w[1]); });
      if (!o) failed("nothing visible is called \"" + w[1] + "\"");
      tapCentreOf(*o);
    } else if (c == "drag") {
      if (w.size() != 5 && w.size() != 6) unreadable("drag X1 Y1 X2 Y2 [N]");
      float x1 = num(1), y1 = num(2), x2 = num(3), y2 = num(4);
      int n = w.size() == 6 ? static_cast<int>(num(5)) : 10;
      if (n < 1 || n > 10000) unreadable("drag takes 1 to 10000 moves");
      touch(qm::TouchPhase::Began, x1, y1);
      for (int i = 1; i <= n; ++i)
        touch(qm::TouchPhase::Moved, x1 + (x2 - x1) * i / n, y1 + (y2 - y1) * i / n);
      touch(qm::TouchPhase::Ended, x2, y2);
    } else if (c == "arc") {
      // arc CX CY R A1 A2 [N]: a finger going round (CX, CY) at radius R from angle A1 to A2
      // (degrees, clockwise on screen) in N moves.
      if (w.size() != 6 && w.size() != 7) unreadable("arc CX CY R A1 A2 [N]");
      double cx = num(1), cy = num(2), r = num(3), a1 = num(4), a2 = num(5);
      int n = w.size() == 7 ? static_cast<int>(num(6)) : 36;
      if (n < 1 || n > 10000) unreadable("arc takes 1 to 10000 moves");
      auto at = [&](double deg) {
        double rad = deg * M_PI / 180.0;
        return qm::Point{static_cast<float>(cx + r * std::cos(rad)),
                         static_cast<float>(cy + r * std::sin(rad))};
      };
      qm::Point p = at(a1);
      touch(qm::TouchPhase::Began, p.x, p.y);
      for (int i = 1; i <= n; ++i) {
        p = at(a1 + (a2 - a1) * i / n);
        touch(qm::TouchPhase::Moved, p.x, p.y);
      }
      touch(qm::TouchPhase::Ended, p.x, p.y);
    } else if (c == "down" || c == "move" || c == "up") {
      arity(3);
      auto p = c == "down"   ? qm::TouchPhase::Began
               : c == "move" ? qm::TouchPhase::Moved
                             : qm::TouchPhase::Ended;
      touch(p, num(1), num(2));
    } else if (c == "key") {
      arity(2);
      e.key(w[1], "down");
      step();
      e.key(w[1], "up");
      step();
    } else if (c == "wait") {
      arity(2);
      double ms = num(1);
      if (ms < 0 || ms > 3.6e6) unreadable("wait takes 0 to 3600000 ms");
      wait(ms);
    } else if (c == "answer") {
      arity(2);
      qm::Point at;
      if (!e.alerts().top()) failed("no alert is open to answer \"" + w[1] + "\"");
      if (!e.alerts().buttonCentre(w[1], &at))
        failed("the top alert \"" + e.alerts().top()->title + "\" has no button \"" + w[1] + "\"");
      touch(qm::TouchPhase::Began, at.x, at.y);
      touch(qm::TouchPhase::Ended, at.x, at.y);
    } else if (c == "dismiss") {
      arity(1);
      if (!e.alerts().top()) failed("no alert is open to dismiss");
      e.alerts().dismissTop();
      step();
    } else if (c == "resume") {
      arity(1);
      e.resume();
      step();
    } else if (c == "expect") {
      expect();
    } else if (c == "ads") {
      arity(7);
      for (int i = 1; i < 7; i += 2) {
        if ((w[i] != "A" && w[i] != "B" && w[i] != "C") ||
            (w[i + 1] != "fill" && w[i + 1] != "none"))
          unreadable("ads A fill|none B fill|none C fill|none");
        host.ads().setFill(w[i][0], w[i + 1] == "fill");
      }
    } else if (c == "seed") {
      arity(2);
      seedAdDraw(static_cast<unsigned>(num(1)));
    } else if (c == "shot") {
      arity(2);
      std::string path = pathIn(w[1], ".png");
      if (!host.screen() || !host.screen()->screenshot(e.drawList(), path, options.shotScale))
        failed("could not write the screenshot " + path);
    } else if (c == "dump") {
      arity(2);
      std::string path = pathIn(w[1], ".json");
      std::ofstream out(path);
      out << qm::dumpTree(e.stage().root()).dump(1) << "\n";
      if (!out) failed("could not write " + path);
    } else {
      unreadable("unknown command \"" + c + "\"");
    }
  }
};

ScriptRunner::ScriptRunner(GameHost& host, ScriptOptions options, std::ostream& err)
    : host_(host), options_(std::move(options)), err_(err) {}

ScriptResult ScriptRunner::run(const std::string& text, const std::string& name) {
  Impl impl(host_, options_);
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!splitScriptLine(line, &impl.w)) {
      err_ << name << ":" << number << ": unclosed quote\n";
      return kScriptUnreadable;
    }
    if (impl.w.empty()) continue;
    impl.raw = line;
    try {
      impl.command();
    } catch (const Failure& f) {
      if (f.code == kScriptUnreadable) {
        err_ << name << ":" << number << ": cannot read \"" << line << "\": " << f.message << "\n";
      } else {
        err_ << name << ":" << number << ": " << line << "\n  failed: " << f.message << "\n";
      }
      return f.code;
    }
  }
  return kScriptPassed;
}

ScriptResult ScriptRunner::runFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    err_ << "cannot open the script " << path << "\n";
    return kScriptUnreadable;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return run(ss.str(), std::filesystem::path(path).filename().string());
}

}  // namespace game
