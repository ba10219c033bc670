/*
 * Plays a text script against a game, turning each line into touches, keys, frames or a check of
 * the resulting state. The runner cuts the text into lines, splits each into words and hands them
 * to one dispatcher, whose helpers read the words through shared state that must be set before
 * each command. The script moves time forward itself, frame by frame, so waiting does not depend
 * on a clock. A helper at any depth ends its command by throwing a failure, which the line loop
 * turns into a message and a result code; the first one ends the script.
 */
#include "app/script_runner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "engine/tree_dump.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/settings_json.h"
#include "services/ads_management.h"

namespace game {

// Quotes and # count only where a word starts: a#b is one word, while a quoted "a # b" keeps its
// blanks and its #. There are no escapes, and "" gives an empty word. False means an unclosed
// quote; the words found before it are still in the list.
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

// The longest step that wait gives the engine, about 33.3 ms.
constexpr double kFrameMs = 1000.0 / 30.0;

// Thrown to leave nested helpers at once. The code tells a line that makes no sense from a check
// that did not hold.
struct Failure {
  ScriptResult code;
  std::string message;
};

bool number(const std::string& s, double* out) {
  try {
    size_t used = 0;
    *out = std::stod(s, &used);
    // The whole word has to be used up, so 12px is refused, and the finite test turns away nan and
    // inf, which stod accepts.
    return used == s.size() && std::isfinite(*out);
  } catch (...) {
    // stod throws when there is no number at all or when it is out of range; both mean the word is
    // not usable.
    return false;
  }
}

// Default stream formatting gives six significant digits, so 100000 prints as it is and 1000000 as
// 1e+06.
std::string fmt(double v) {
  std::ostringstream ss;
  ss << v;
  return ss.str();
}

// Points and radii are content units; far beyond the 320 x 480 canvas they mean nothing, and
// bounding them keeps every conversion to float and on into the engine in range.
constexpr double kMaxCoordinate = 100000;
// Angles of an arc, in degrees.
constexpr double kMaxAngle = 1e6;
// Counts a script compares with (events, sounds): far beyond any run.
constexpr double kMaxCount = 1e9;

}  // namespace

// State for one run of a script. The line loop refills w and raw before each command, and w is
// never empty when command is called.
struct ScriptRunner::Impl {
  GameHost& host;
  ScriptOptions& options;
  qm::Engine& e;
  std::vector<std::string> w;
  std::string raw;  // the line as written (setting values are JSON, quotes included)

  // The text after the first n words of the raw line, without a trailing comment.
  std::string rawAfterWords(size_t n) {
    // Passes n times over blanks and the word after them. For expect setting ratedUsOnAppStore
    // "No" and n = 3, what remains is "No" with its quotes, which splitting into words drops and
    // JSON needs to see a string.
    size_t i = 0;
    for (size_t k = 0; k < n; ++k) {
      while (i < raw.size() && std::isspace(static_cast<unsigned char>(raw[i]))) ++i;
      while (i < raw.size() && !std::isspace(static_cast<unsigned char>(raw[i]))) ++i;
    }
    std::string rest = raw.substr(std::min(i, raw.size()));
    auto trim = [](std::string t) {
      // A text of blanks alone has no first position, so it comes back empty.
      size_t a = t.find_first_not_of(" \t"), b = t.find_last_not_of(" \t");
      return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
    };
    return trim(rest);
  }

  Impl(GameHost& h, ScriptOptions& o) : host(h), options(o), e(h.engine()) {}

  // Marked as not returning, so callers can go on to use a value or pointer without another
  // branch. This one blames the script's wording, the next the game's state.
  [[noreturn]] void unreadable(const std::string& why) { throw Failure{kScriptUnreadable, why}; }
  [[noreturn]] void failed(const std::string& what) { throw Failure{kExpectationFailed, what}; }

  // Indexes count from 0 with the command itself as word 0; messages count from 1.
  double num(size_t i) {
    double v;
    if (i >= w.size() || !number(w[i], &v))
      unreadable("expected a number as word " + std::to_string(i + 1));
    return v;
  }
  // A number within +-limit, checked before it is converted.
  double bounded(size_t i, double limit, const char* what) {
    double v = num(i);
    if (std::fabs(v) > limit)
      unreadable(std::string(what) + " (word " + std::to_string(i + 1) + ") lies within +-" +
                 fmt(limit));
    return v;
  }
  float coord(size_t i) { return static_cast<float>(bounded(i, kMaxCoordinate, "a coordinate")); }
  // A whole number from lo to hi, checked before it is converted.
  long long whole(size_t i, double lo, double hi, const std::string& what) {
    // The value passes through a double, so 3.0 is accepted as 3 and 2.5 is not. The limits used
    // here are small enough for a double to hold exactly.
    double v = num(i);
    if (v != std::floor(v) || v < lo || v > hi)
      unreadable(what + " takes a whole number from " + std::to_string(static_cast<long long>(lo)) +
                 " to " + std::to_string(static_cast<long long>(hi)));
    return static_cast<long long>(v);
  }
  const std::string& word(size_t i) {
    if (i >= w.size()) unreadable("missing word " + std::to_string(i + 1));
    return w[i];
  }
  // The count includes the command word: tap X Y needs n = 3, and the message then speaks of 2
  // arguments.
  void arity(size_t n) {
    if (w.size() != n)
      unreadable("\"" + w[0] + "\" takes " + std::to_string(n - 1) + " argument(s)");
  }

  // A frame of zero length lets the engine act on input while script time stands still.
  void step() { e.frame(0); }
  void touch(qm::TouchPhase p, float x, float y) {
    e.touch(p, x, y, 0);
    step();
  }

  void wait(double ms) {
    // Waiting 50 ms runs one frame of 33.3 and one of 16.7, and waiting 0 runs none. The small
    // threshold keeps a rounding remainder from causing an extra frame.
    while (ms > 1e-9) {
      double dt = std::min(ms, kFrameMs);
      e.frame(dt);
      ms -= dt;
    }
  }

  // Takes the first match in walking order, visible or not, since a check for a hidden picture has
  // to find it too.
  std::shared_ptr<qm::Picture> findPicture(const std::string& suffix) {
    std::shared_ptr<qm::Picture> found;
    qm::walk(e.stage().root(), [&](qm::DisplayObject& o, int) {
      if (found || o.kind() != qm::Kind::Picture) return;
      auto& p = static_cast<qm::Picture&>(o);
      const std::string& path = p.path();
      // The length is tested first because the subtraction is unsigned and would wrap for a path
      // shorter than the suffix.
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
      // Each match replaces the one before, so the last object walked wins. That is the topmost as
      // long as walk goes from back to front.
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
    // Both coordinates are taken before the first touch, because the frame it runs may move or
    // remove the object.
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

  // The whole text has to be equal, not just contain the words, and the object has to be
  // effectively visible.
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
    // The name is judged before the folder is made, so a refused name leaves nothing on disk. Two
    // dots anywhere are refused, even inside a word.
    if (p.is_absolute() || name.find("..") != std::string::npos)
      unreadable("file names must be plain relative names: " + name);
    // So a shot called end is written as end.png, while a name that already has an extension keeps
    // it.
    if (p.extension().empty()) p += ext;
    std::filesystem::path dir = options.shotsDir.empty() ? "." : options.shotsDir;
    std::error_code ec;
    // Only the shots folder itself is created, not a subfolder named within the file name.
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir))
      unreadable("the shots folder " + dir.string() + " cannot be used");
    return (dir / p).string();
  }

  // The second word picks the check. A check that holds returns without a word; one that does not
  // throws.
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
      // A picture that no longer exists counts as not visible, so expect exit hidden also passes
      // when there is none.
      bool visible = exit && exit->effectivelyVisible();
      if ((w[2] == "visible") != visible)
        failed(std::string("the exit picture is ") +
               (exit ? (visible ? "visible" : "hidden") : "absent"));
    } else if (what == "setting") {
      if (w.size() < 4) unreadable("expect setting KEY VALUE");
      std::string valueText = rawAfterWords(3);
      // Reads the stored file and not the table in memory, so the check holds only if the game has
      // really saved the value.
      qm::ReadResult bytes = host.storage().readChecked(kSettingsFile, kMaxSettingsBytes);
      if (bytes.status == qm::ReadStatus::Missing) failed("settings.json does not exist");
      nlohmann::json file;
      std::string why;
      if (bytes.status != qm::ReadStatus::Ok || !decodeSettings(bytes.bytes, &file, &why))
        failed("settings.json cannot be decoded" + (why.empty() ? "" : ": " + why));
      auto want = nlohmann::json::parse(valueText, nullptr, false);
      if (want.is_discarded()) unreadable("the value " + valueText + " is not JSON");
      if (!file.contains(w[2])) failed("settings.json has no member " + w[2]);
      // The comparison is between JSON values: 1 equals 1.0, but the text "1" equals neither.
      if (file[w[2]] != want) failed(w[2] + " is " + file[w[2]].dump());
    } else if (what == "opened") {
      arity(3);
      auto* out = host.recordedOutward();
      if (!out || out->opened.empty()) failed("nothing was opened");
      // Only the latest opened item is looked at, and the script's word needs to match just its
      // beginning.
      if (out->opened.back().rfind(w[2], 0) != 0)
        failed("the last opened was " + out->opened.back());
    } else if (what == "nothing") {
      // expect nothing opened
      arity(3);
      auto* out = host.recordedOutward();
      // Without a recorder this passes, since nothing is known to have been opened; the opened
      // check fails in the same case.
      if (out && !out->opened.empty()) failed("opened " + out->opened.back());
    } else if (what == "event") {
      arity(3);
      if (!host.analytics().sentDesignEvent(w[2])) failed("no design event \"" + w[2] + "\"");
    } else if (what == "events") {
      arity(3);
      auto n = static_cast<size_t>(whole(2, 0, kMaxCount, "expect events"));
      size_t sent = host.analytics().designEventCount();
      if (sent != n) failed(std::to_string(sent) + " design events were sent");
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
      // Part of a line is enough, and any line the log holds counts, however long before this
      // command it was written.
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
      auto want = static_cast<size_t>(whole(2, 0, kMaxCount, "expect touchsounds"));
      auto* a = host.recordedAudio();
      size_t n = a ? a->playCount(2) : 0;
      if (n != want) failed(std::to_string(n) + " touch sounds played");
    } else if (what == "quit") {
      arity(2);
      auto* out = host.recordedOutward();
      if (!out || !out->exitRequested) failed("the app did not ask to end");
    } else if (what == "running") {
      arity(2);
      // A missing recorder reads as still running here, whereas the quit check above fails without
      // one.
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
    // The line is read whole before the tree is searched: a property the runner does not know
    // is an unreadable line whether or not such a picture is on screen.
    const bool state =
        prop == "visible" || prop == "hidden" || prop == "highlighted" || prop == "plain";
    const bool measure = prop == "rotation" || prop == "x" || prop == "y" || prop == "alpha";
    if (!state && !measure) unreadable("unknown picture property \"" + prop + "\"");
    // State words stand alone and measures carry a number, hence 4 or 5 words in all.
    arity(state ? 4 : 5);
    const double wanted = measure ? num(4) : 0;
    auto p = findPicture(suffix);
    if (!p) failed("no picture ends with " + suffix);
    // Absorbs float rounding: 45.04 passes for 45 and 45.1 does not. The same margin serves alpha,
    // where 0.46 passes for 0.5.
    auto close = [](double a, double b) { return std::fabs(a - b) < 0.05; };
    if (prop == "visible" || prop == "hidden") {
      bool v = p->effectivelyVisible();
      if (v != (prop == "visible")) failed(suffix + " is " + (v ? "visible" : "hidden"));
    } else if (prop == "highlighted" || prop == "plain") {
      if (p->highlighted() != (prop == "highlighted"))
        failed(suffix + " is " + (p->highlighted() ? "highlighted" : "not highlighted"));
    } else if (prop == "rotation") {
      const double v = wanted;
      // Degrees are compared as stored, without wrapping, so a picture turned to 360 does not
      // match 0.
      if (!close(p->rotation, v)) failed(suffix + " is at " + fmt(p->rotation) + " degrees");
    } else if (prop == "x" || prop == "y") {
      const double v = wanted;
      // Positions are compared in world terms, so the offsets of parent groups are included.
      qm::Point pos = p->worldPosition();
      double have = prop == "x" ? pos.x : pos.y;
      if (!close(have, v)) failed(suffix + " has " + prop + " " + fmt(have));
    } else if (prop == "alpha") {
      const double v = wanted;
      // This is the picture's own alpha, not multiplied by that of its parents.
      if (!close(p->alpha, v)) failed(suffix + " has alpha " + fmt(p->alpha));
    }
  }

  // Each branch checks its word count before reading w by index. Failures leave by exception, so
  // what a command did before failing stays done.
  void command() {
    const std::string& c = w[0];
    if (c == "tap") {
      arity(3);
      // Both numbers are read before the finger goes down, so an unreadable second one sends no
      // touch.
      float x = coord(1), y = coord(2);
      touch(qm::TouchPhase::Began, x, y);
      touch(qm::TouchPhase::Ended, x, y);
    } else if (c == "type") {
      // type DIGITS: each key of the open code pad, then Enter.
      arity(2);
      // type 407 taps 4, 0, 7 and then enter. Each key is searched for afresh, so a pad that
      // slides away early fails at the next key.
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
      // The path is tried only when no visible object has that name, so a name wins over a picture
      // that ends the same way.
      if (!o) o = topmostVisible([&](qm::DisplayObject& d) { return pathEndsWith(d, w[1]); });
      if (!o) failed("nothing visible is called \"" + w[1] + "\"");
      tapCentreOf(*o);
    } else if (c == "drag") {
      if (w.size() != 5 && w.size() != 6) unreadable("drag X1 Y1 X2 Y2 [N]");
      float x1 = coord(1), y1 = coord(2), x2 = coord(3), y2 = coord(4);
      int n = w.size() == 6 ? static_cast<int>(whole(5, 1, 10000, "drag's moves")) : 10;
      touch(qm::TouchPhase::Began, x1, y1);
      // With 10 moves from 0 to 100 the finger stops at 10, 20 and so on to 100. The last move
      // already lands on the end point, where the finger then lifts.
      for (int i = 1; i <= n; ++i)
        touch(qm::TouchPhase::Moved, x1 + (x2 - x1) * i / n, y1 + (y2 - y1) * i / n);
      touch(qm::TouchPhase::Ended, x2, y2);
    } else if (c == "arc") {
      // arc CX CY R A1 A2 [N]: a finger going round (CX, CY) at radius R from angle A1 to A2
      // (degrees, clockwise on screen) in N moves.
      if (w.size() != 6 && w.size() != 7) unreadable("arc CX CY R A1 A2 [N]");
      double cx = coord(1), cy = coord(2), r = coord(3);
      double a1 = bounded(4, kMaxAngle, "an angle"), a2 = bounded(5, kMaxAngle, "an angle");
      int n = w.size() == 7 ? static_cast<int>(whole(6, 1, 10000, "arc's moves")) : 36;
      // Angle 0 lies to the right of the centre and 90 below it, because y grows downwards.
      auto at = [&](double deg) {
        double rad = deg * M_PI / 180.0;
        return qm::Point{static_cast<float>(cx + r * std::cos(rad)),
                         static_cast<float>(cy + r * std::sin(rad))};
      };
      qm::Point p = at(a1);
      touch(qm::TouchPhase::Began, p.x, p.y);
      for (int i = 1; i <= n; ++i) {
        // From 0 to 90 in 36 moves each step is 2.5 degrees. Angles are not wrapped, so 0 to 720
        // goes round twice, and an end below the start runs the other way.
        p = at(a1 + (a2 - a1) * i / n);
        touch(qm::TouchPhase::Moved, p.x, p.y);
      }
      touch(qm::TouchPhase::Ended, p.x, p.y);
    } else if (c == "down" || c == "move" || c == "up") {
      arity(3);
      // With the phases sent separately, a script can hold a finger down across waits and checks.
      auto p = c == "down"   ? qm::TouchPhase::Began
               : c == "move" ? qm::TouchPhase::Moved
                             : qm::TouchPhase::Ended;
      touch(p, coord(1), coord(2));
    } else if (c == "key") {
      arity(2);
      e.key(w[1], "down");
      // The frame between the two lets the game see the press before the release.
      step();
      e.key(w[1], "up");
      step();
    } else if (c == "wait") {
      arity(2);
      double ms = num(1);
      // The limit is one hour of script time, which is 108000 frames.
      if (ms < 0 || ms > 3.6e6) unreadable("wait takes 0 to 3600000 ms");
      wait(ms);
    } else if (c == "answer") {
      arity(2);
      qm::Point at;
      // Tested first because the message below reads the title of the top alert.
      if (!e.alerts().top()) failed("no alert is open to answer \"" + w[1] + "\"");
      if (!e.alerts().buttonCentre(w[1], &at))
        failed("the top alert \"" + e.alerts().top()->title + "\" has no button \"" + w[1] + "\"");
      // The answer is given by touching the button's centre, so it takes the same path as a
      // player's tap; dismiss calls the alerts directly instead.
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
      // Steps through three pairs of network and state. Their order is free, and if a letter is
      // repeated its last state holds.
      for (int i = 1; i < 7; i += 2) {
        if ((w[i] != "A" && w[i] != "B" && w[i] != "C") ||
            (w[i + 1] != "fill" && w[i + 1] != "none"))
          unreadable("ads A fill|none B fill|none C fill|none");
        host.ads().setFill(w[i][0], w[i + 1] == "fill");
      }
    } else if (c == "seed") {
      arity(2);
      // The upper limit is the largest 32-bit unsigned value, so the cast keeps the number
      // unchanged.
      seedAdDraw(static_cast<unsigned>(whole(1, 0, 4294967295.0, "seed")));
    } else if (c == "shot") {
      arity(2);
      std::string path = pathIn(w[1], ".png");
      // No frame is run first: the picture shows what the last command left. A host without a
      // screen fails here too.
      if (!host.screen() || !host.screen()->screenshot(e.drawList(), path, options.shotScale))
        failed("could not write the screenshot " + path);
    } else if (c == "dump") {
      arity(2);
      std::string path = pathIn(w[1], ".json");
      std::ofstream out(path);
      out << qm::dumpTree(e.stage().root(), 1) << "\n";
      // A file that could not be opened leaves the stream in a failed state through the writes, so
      // this one test covers that as well.
      if (!out) failed("could not write " + path);
    } else {
      unreadable("unknown command \"" + c + "\"");
    }
  }
};

ScriptRunner::ScriptRunner(GameHost& host, ScriptOptions options, std::ostream& err)
    : host_(host), options_(std::move(options)), err_(err) {}

// One set of script state serves all lines. Only Failure is caught here; any other exception
// passes on to the caller.
ScriptResult ScriptRunner::run(const std::string& text, const std::string& name) {
  Impl impl(host_, options_);
  std::string line;
  int number = 0;
  // Line by line over the text itself: a long generated script is held once, not twice.
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    // A last line without a newline ends at the end of the text; at then moves past it and the
    // loop stops.
    if (end == std::string::npos) end = text.size();
    line.assign(text, at, end - at);
    at = end + 1;
    // Counted before blank lines are skipped, so messages give the line number an editor shows.
    ++number;
    // Accepts files with Windows line ends, whose carriage return would otherwise stay in raw.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!splitScriptLine(line, &impl.w)) {
      err_ << name << ":" << number << ": unclosed quote\n";
      return kScriptUnreadable;
    }
    // Skips blank and comment lines, which also guarantees that command finds a first word.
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

// The file is read whole before the first command runs, so an unreadable one leaves the game as it
// was.
ScriptResult ScriptRunner::runFile(const std::string& path) {
  std::string text, why;
  if (!readScriptFile(path, &text, &why)) {
    err_ << "cannot read the script " << path << ": " << why << "\n";
    return kScriptUnreadable;
  }
  return run(text, std::filesystem::path(path).filename().string());
}

// On false, why holds the reason, and text may still hold the part read so far; use it only after
// true.
bool readScriptFile(const std::string& path, std::string* text, std::string* why) {
  text->clear();
  // The flags keep the descriptor out of programs started later and stop a terminal given as the
  // path from becoming the controlling one.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    *why = std::strerror(errno);
    return false;
  }
  struct stat st {};
  // Opening a folder for reading succeeds, so it is caught here with a clearer reason than a
  // failed read would give. Asking the descriptor examines the very file that was opened.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    *why = "it is a folder";
    return false;
  }
  // Pipes are welcome (a generated script); a device that never ends is stopped by the size
  // limit, or at once by its first NUL byte.
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal that interrupts the read is no error; the read is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    // The reason is stored before the descriptor is closed, because closing may change errno.
    if (n < 0) {
      *why = std::strerror(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    if (std::memchr(buffer, '\0', static_cast<size_t>(n))) {
      *why = "it holds NUL bytes, so it is not a text script";
      ::close(fd);
      return false;
    }
    // Checked before appending, so text never grows past the limit; a script of exactly that size
    // is still accepted.
    if (text->size() + static_cast<size_t>(n) > kMaxScriptBytes) {
      *why = "it is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
      ::close(fd);
      return false;
    }
    text->append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

}  // namespace game
