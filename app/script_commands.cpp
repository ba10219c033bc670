/*
 * Turns the lines of a play script into input for the running game and checks of its state. Each
 * row of one table holds a command's name, argument form, help text, an optional check and the
 * function that carries it out. checkScriptLine finds the row by the line's first words, holds the
 * line to the form and the row's check, and returns the row without running it. The functions that
 * run read words at fixed positions, so a line has to pass that check first. A malformed line ends
 * in ScriptLine::bad, an expectation that does not hold in ScriptPlay::failed.
 */
#include "app/script_commands.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

#include "engine/focus.h"
#include "engine/tree_dump.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/settings_json.h"
#include "services/ads_management.h"

namespace game {

namespace {

// "%20" and the like back to their characters (a file:// URL's path).
std::string percentDecoded(const std::string& text) {
  std::string out;
  // In "a%20b" the two digits after the percent sign are read as hex 20, which is 32, a space, and
  // i jumps past them, giving "a b". A percent sign without two hex digits behind it is kept as it
  // stands.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() &&
        std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

using Line = const ScriptLine&;
using Play = ScriptPlay&;

// The lines said since the last expect said, one a line; empty when none was.
std::string saidSinceCheck(Play p) {
  auto* speech = p.host.recordedSpeech();
  std::string heard;
  if (!speech) return heard;
  // saidChecked counts from the first line ever said, while the list holds only what has not been
  // dropped, so dropped is taken off to index it. With 3 dropped and 5 held, the numbers run from
  // 3 to 7, and a mark of 2 starts at 3.
  for (size_t i = std::max(p.saidChecked, speech->dropped);
       i < speech->dropped + speech->lines.size(); ++i)
    heard += "\n    \"" + speech->lines[i - speech->dropped] + "\"";
  return heard;
}

// expect said TEXT: a line said since the last expect said that held contains TEXT; the next
// one reads on after it.
void expectSaid(Play p, Line l) {
  auto* speech = p.host.recordedSpeech();
  if (!speech) p.failed("nothing is recorded as said");
  const size_t end = speech->dropped + speech->lines.size();
  for (size_t i = std::max(p.saidChecked, speech->dropped); i < end; ++i) {
    if (speech->lines[i - speech->dropped].find(l[2]) == std::string::npos) continue;
    // The mark goes just past the line that matched, so lines skipped on the way are not looked at
    // again: successive checks must follow the order of speaking. When nothing matches, the mark
    // stays where it was.
    p.saidChecked = i + 1;
    return;
  }
  std::string heard = saidSinceCheck(p);
  p.failed(heard.empty() ? "nothing was said since the last check"
                         : "no line said since the last check contains it; said:" + heard);
}

// expect nothing said: no line was said since the last expect said; checks read on from here.
void expectNothingSaid(Play p, Line) {
  std::string heard = saidSinceCheck(p);
  // Moved before the failure is raised, so the mark advances whether or not the check holds. With
  // no speech recorder this check passes, whereas expect said fails.
  if (auto* speech = p.host.recordedSpeech())
    p.saidChecked = speech->dropped + speech->lines.size();
  if (!heard.empty()) p.failed("said:" + heard);
}

// The values are dropped: each word is read only so that a bad coordinate is refused while the
// line is being checked, before any touch begins.
void coordinates(Line l, size_t from, size_t count) {
  for (size_t i = from; i < from + count; ++i) l.coordinate(i);
}

// shot and dump write only into the shots folder.
void plainName(Line l, size_t i) {
  const std::string& name = l.word(i);
  // Two dots anywhere refuse the name, not just as a folder of their own, so "a..b" is turned down
  // as well.
  if (std::filesystem::path(name).is_absolute() || name.find("..") != std::string::npos)
    ScriptLine::bad("file names must be plain relative names: " + name);
}

// The optional last word of drag and arc, from 1 to 10000; a line that ends before word i takes
// the default. Check and run must pass the same default and position.
int moves(Line l, size_t i, int byDefault, const char* what) {
  return l.size() > i ? static_cast<int>(l.whole(i, 1, 10000, what)) : byDefault;
}

void drag(Play p, Line l) {
  float x1 = l.coordinate(1), y1 = l.coordinate(2), x2 = l.coordinate(3), y2 = l.coordinate(4);
  int n = moves(l, 5, 10, "drag's moves");
  // The last move already lands on the end point, and the touch ends there too. From x 0 to 100 in
  // 10 moves the finger is seen at 10, 20 and so on to 100.
  p.touch(qm::TouchPhase::Began, x1, y1);
  for (int i = 1; i <= n; ++i)
    p.touch(qm::TouchPhase::Moved, x1 + (x2 - x1) * i / n, y1 + (y2 - y1) * i / n);
  p.touch(qm::TouchPhase::Ended, x2, y2);
}

// The limit on the angles is held only here; arc itself reads them as plain numbers.
void arcCheck(Line l) {
  coordinates(l, 1, 3);
  l.bounded(4, kMaxAngle, "an angle");
  l.bounded(5, kMaxAngle, "an angle");
  moves(l, 6, 36, "arc's moves");
}

// A finger going round (CX, CY) at radius R from angle A1 to A2, clockwise on screen.
void arc(Play p, Line l) {
  double cx = l.coordinate(1), cy = l.coordinate(2), r = l.coordinate(3);
  double a1 = l.number(4), a2 = l.number(5);
  int n = moves(l, 6, 36, "arc's moves");
  auto at = [&](double deg) {
    double rad = deg * M_PI / 180.0;
    return qm::Point{static_cast<float>(cx + r * std::cos(rad)),
                     static_cast<float>(cy + r * std::sin(rad))};
  };
  qm::Point pt = at(a1);
  p.touch(qm::TouchPhase::Began, pt.x, pt.y);
  // Each point is worked out from the start angle and not from the point before, so rounding does
  // not add up. From 0 to 360 in 36 moves the steps are 10 degrees; an A2 below A1 goes the other
  // way round.
  for (int i = 1; i <= n; ++i) {
    pt = at(a1 + (a2 - a1) * i / n);
    p.touch(qm::TouchPhase::Moved, pt.x, pt.y);
  }
  p.touch(qm::TouchPhase::Ended, pt.x, pt.y);
}

// An empty word, which quotes could give, is refused on its own, since all_of holds for no
// characters at all.
void typeCheck(Line l) {
  const std::string& digits = l[1];
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char d) { return d >= '0' && d <= '9'; }))
    ScriptLine::bad("type takes digits only");
}

// The topmost visible object named NAME, or else the picture whose path ends with it.
void tapOn(Play p, Line l) {
  // Two passes over the tree: an object of that exact name wins even when a picture whose path
  // matches lies above it.
  qm::DisplayObject* o = p.topmostVisible([&](qm::DisplayObject& d) { return d.name == l[1]; });
  if (!o) o = p.topmostVisible([&](qm::DisplayObject& d) { return p.pathEndsWith(d, l[1]); });
  if (!o) p.failed("nothing visible is called \"" + l[1] + "\"");
  p.tapCentreOf(*o);
}

void answer(Play p, Line l) {
  qm::Point at;
  if (!p.e.alerts().top()) p.failed("no alert is open to answer \"" + l[1] + "\"");
  // The button is pressed by a touch at its centre, as a player would do it, so the answer takes
  // the same way as any tap. The open alert is tested first because the message here reads the top
  // alert's title.
  if (!p.e.alerts().buttonCentre(l[1], &at))
    p.failed("the top alert \"" + p.e.alerts().top()->title + "\" has no button \"" + l[1] + "\"");
  p.tap(at.x, at.y);
}

// The form reader takes a bare A, B or C as a placeholder for any word, so the network letters at
// words 1, 3 and 5 are checked here; fill or none between them is held by the form. The order of
// the letters is not fixed.
void adsCheck(Line l) {
  for (size_t i = 1; i < 7; i += 2)
    if (l[i] != "A" && l[i] != "B" && l[i] != "C")
      ScriptLine::bad("ads A fill|none B fill|none C fill|none");
}

// The member of settings.json on disk, as JSON.
void expectSetting(Play p, Line l) {
  // Read from storage and not from the settings in memory, so the check is on what has been saved.
  // A missing file is told apart from one that is too damaged to decode.
  qm::ReadResult bytes = p.host.storage().readChecked(kSettingsFile, kMaxSettingsBytes);
  if (bytes.status == qm::ReadStatus::Missing) p.failed("settings.json does not exist");
  nlohmann::json file;
  std::string why;
  if (bytes.status != qm::ReadStatus::Ok || !decodeSettings(bytes.bytes, &file, &why))
    p.failed("settings.json cannot be decoded" + (why.empty() ? "" : ": " + why));
  const std::string& key = l[2];
  if (!file.contains(key)) p.failed("settings.json has no member " + key);
  // Both sides are compared as parsed JSON, so spacing and the order of an object's members make
  // no difference.
  if (file[key] != nlohmann::json::parse(l.rawFrom(3))) p.failed(key + " is " + file[key].dump());
}

bool isState(const std::string& prop) {
  return prop == "visible" || prop == "hidden" || prop == "highlighted" || prop == "plain";
}

void pictureCheck(Line l) {
  const std::string& prop = l[3];
  const bool measure = prop == "rotation" || prop == "x" || prop == "y" || prop == "alpha";
  if (!isState(prop) && !measure) ScriptLine::bad("unknown picture property \"" + prop + "\"");
  // The words are counted from "expect" itself: expect, picture, SUFFIX and PROPERTY make four,
  // and a measured property adds its number as the fifth. The form only knows that the number may
  // be left out, not which properties need it.
  if (l.size() != (measure ? 5u : 4u))
    ScriptLine::bad(prop + (measure ? " needs a number" : " takes no number"));
  if (measure) l.number(4);
}

void expectPicture(Play p, Line l) {
  const std::string& suffix = l[2];
  const std::string& prop = l[3];
  auto pic = p.findPicture(suffix);
  if (!pic) p.failed("no picture ends with " + suffix);
  // Measures are floats, so they match within 0.05: a wanted 10 accepts 10.04 but not 10.06.
  auto close = [](double a, double b) { return std::fabs(a - b) < 0.05; };
  auto fmt = [](double v) {
    std::ostringstream ss;
    ss << v;
    return ss.str();
  };
  if (prop == "visible" || prop == "hidden") {
    bool v = pic->effectivelyVisible();
    if (v != (prop == "visible")) p.failed(suffix + " is " + (v ? "visible" : "hidden"));
  } else if (prop == "highlighted" || prop == "plain") {
    if (pic->highlighted() != (prop == "highlighted"))
      p.failed(suffix + " is " + (pic->highlighted() ? "highlighted" : "not highlighted"));
  } else {
    const double wanted = l.number(4);
    // x and y are compared with the position on the stage, after the groups around the picture
    // have had their effect, while rotation and alpha are the picture's own values.
    qm::Point pos = pic->worldPosition();
    const double have = prop == "rotation" ? pic->rotation
                        : prop == "x"      ? pos.x
                        : prop == "y"      ? pos.y
                                           : pic->alpha;
    if (!close(have, wanted)) p.failed(suffix + " has " + prop + " " + fmt(have));
  }
}

// The analytics or sound count a line compares with.
size_t count(Line l, const char* what) {
  // Word 2, after "expect" and the name of what is counted. The row's check and its run both read
  // it through here, so they share one range.
  return static_cast<size_t>(l.whole(2, 0, kMaxCount, what));
}

// The second string of a row is more than help: readForms takes it apart to check lines. Square
// brackets mark an optional word, bars separate the words allowed, a trailing "..." takes the rest
// of the line, and any other word stands for one argument. A null check means the form alone is
// enough.
const std::vector<ScriptCommand> kCommands = {
    // Input.
    {"tap", "X Y", "a touch begins and ends at (X, Y), content units",
     [](Line l) { coordinates(l, 1, 2); },
     [](Play p, Line l) { p.tap(l.coordinate(1), l.coordinate(2)); }},
    {"drag", "X1 Y1 X2 Y2 [N]", "a touch from the first point to the second in N moves (10)",
     [](Line l) {
       coordinates(l, 1, 4);
       moves(l, 5, 10, "drag's moves");
     },
     drag},
    {"arc", "CX CY R A1 A2 [N]", "a finger round (CX, CY) from angle A1 to A2 in N moves (36)",
     arcCheck, arc},
    {"type", "DIGITS", "taps those keys of the code pad on screen, then Enter", typeCheck,
     [](Play p, Line l) {
       // The digits go in one at a time, and Enter follows by itself: "type 42" taps 4, 2 and
       // enter.
       for (char d : l[1]) p.tapPadKey(std::string(1, d));
       p.tapPadKey("enter");
     }},
    {"tap-on", "NAME", "taps the topmost visible object or picture of that name", nullptr, tapOn},
    {"down", "X Y", "a touch begins at (X, Y)", [](Line l) { coordinates(l, 1, 2); },
     [](Play p, Line l) { p.touch(qm::TouchPhase::Began, l.coordinate(1), l.coordinate(2)); }},
    {"move", "X Y", "the touch moves to (X, Y)", [](Line l) { coordinates(l, 1, 2); },
     [](Play p, Line l) { p.touch(qm::TouchPhase::Moved, l.coordinate(1), l.coordinate(2)); }},
    {"up", "X Y", "the touch ends at (X, Y)", [](Line l) { coordinates(l, 1, 2); },
     [](Play p, Line l) { p.touch(qm::TouchPhase::Ended, l.coordinate(1), l.coordinate(2)); }},
    {"key", "NAME", "press and release of a key (back, Tab, Return, Left, 7, ...)",
     [](Line l) {
       const auto& names = scriptKeyNames();
       if (std::find(names.begin(), names.end(), l[1]) == names.end())
         ScriptLine::bad("no key is called \"" + l[1] + "\"");
     },
     [](Play p, Line l) { p.key(l[1]); }},
    {"button", "NAME", "press and release of a gamepad button (A, B, DPadLeft, ...)",
     [](Line l) {
       if (!qm::keyForButton(l[1])) ScriptLine::bad("no gamepad button is called \"" + l[1] + "\"");
     },
     [](Play p, Line l) {
       // The step between down and up lets a frame see the button held; without it both would fall
       // into the same frame.
       p.e.button(l[1], "down");
       p.step();
       p.e.button(l[1], "up");
       p.step();
     }},
    {"wheel", "X Y DY", "the wheel or a two-finger scroll over (X, Y), DY units (+: down)",
     [](Line l) { coordinates(l, 1, 3); },
     [](Play p, Line l) {
       p.e.wheel(l.coordinate(1), l.coordinate(2), l.coordinate(3));
       p.step();
     }},
    {"resume", "", "the app comes back from the background", nullptr,
     [](Play p, Line) {
       p.e.resume();
       p.step();
     }},
    {"wait", "MS", "advance the clock by MS milliseconds, frame by frame",
     [](Line l) {
       double ms = l.number(1);
       if (ms < 0 || ms > 3.6e6) ScriptLine::bad("wait takes 0 to 3600000 ms");
     },
     [](Play p, Line l) { p.wait(l.number(1)); }},
    {"answer", "\"BUTTON\"", "tap that button of the topmost alert", nullptr, answer},
    {"dismiss", "", "close the topmost alert without a button", nullptr,
     [](Play p, Line) {
       if (!p.e.alerts().top()) p.failed("no alert is open to dismiss");
       p.e.alerts().dismissTop();
       p.step();
     }},
    {"ads", "A fill|none B fill|none C fill|none", "the simulated networks' fill", adsCheck,
     [](Play p, Line l) {
       // The words come in pairs, so i is the network's letter at 1, 3 and 5 and i + 1 says
       // whether it fills.
       for (size_t i = 1; i < 7; i += 2) p.host.ads().setFill(l[i][0], l[i + 1] == "fill");
     }},
    {"seed", "N", "seed the random source of the advert draw",
     [](Line l) { l.whole(1, 0, 4294967295.0, "seed"); },
     [](Play, Line l) { seedAdDraw(static_cast<unsigned>(l.whole(1, 0, 4294967295.0, "seed"))); }},
    {"shot", "NAME", "write NAME.png of the whole screen into the shots folder",
     [](Line l) { plainName(l, 1); },
     [](Play p, Line l) {
       std::string path = p.pathIn(l[1], ".png");
       if (!p.host.screen() ||
           !p.host.screen()->screenshot(p.e.drawList(), path, p.options.shotScale))
         p.failed("could not write the screenshot " + path);
     }},
    {"dump", "FILE", "write the display tree as JSON into the shots folder",
     [](Line l) { plainName(l, 1); },
     [](Play p, Line l) {
       std::string path = p.pathIn(l[1], ".json");
       std::ofstream out(path);
       qm::FocusTarget focused;
       const bool ring = p.e.focus().shown() && p.e.focus().current(&focused);
       out << qm::dumpTree(p.e.stage().root(), 1, ring ? &focused : nullptr) << "\n";
       // Looked at after writing, so a file that could not be opened is caught by the same test.
       if (!out) p.failed("could not write " + path);
     }},

    // Expectations.
    {"expect scene", "NAME", "NAME is the scene on screen", nullptr,
     [](Play p, Line l) {
       if (p.e.scenes().currentName() != l[2])
         p.failed("scene is \"" + p.e.scenes().currentName() + "\"");
     }},
    {"expect alert", "\"TITLE\"", "the topmost alert has that title", nullptr,
     [](Play p, Line l) {
       auto* top = p.e.alerts().top();
       if (!top) p.failed("no alert is open");
       if (top->title != l[2]) p.failed("the top alert is \"" + top->title + "\"");
     }},
    {"expect no alert", "", "no alert is open", nullptr,
     [](Play p, Line) {
       if (auto* top = p.e.alerts().top()) p.failed("alert \"" + top->title + "\" is open");
     }},
    {"expect exit", "visible|hidden", "the room's exit picture is shown / not", nullptr,
     [](Play p, Line l) {
       auto exit = globals().exitPicture.lock();
       // The picture is held weakly, so it may be gone. A missing one counts as not visible:
       // "expect exit hidden" passes without it, and the failure message tells absent from hidden.
       bool visible = exit && exit->effectivelyVisible();
       if ((l[2] == "visible") != visible)
         p.failed(std::string("the exit picture is ") +
                  (exit ? (visible ? "visible" : "hidden") : "absent"));
     }},
    {"expect focus", "\"LABEL\"", "the shown focus ring is on the thing of that label", nullptr,
     [](Play p, Line l) {
       qm::FocusTarget t;
       if (!p.e.focus().shown()) p.failed("the focus ring is hidden");
       if (!p.e.focus().current(&t)) p.failed("the focus ring is on nothing");
       if (t.label != l[2]) p.failed("the focus ring is on \"" + t.label + "\"");
     }},
    {"expect setting", "KEY VALUE...", "member KEY of settings.json on disk equals VALUE (JSON)",
     [](Line l) {
       // Parsed without exceptions, so a bad value is refused as a script error when the line is
       // checked, and the parse in expectSetting gets text known to be JSON.
       if (nlohmann::json::parse(l.rawFrom(3), nullptr, false).is_discarded())
         ScriptLine::bad("the value " + l.rawFrom(3) + " is not JSON");
     },
     expectSetting},
    {"expect opened", "PREFIX", "the last link, store or mail popup starts with PREFIX", nullptr,
     [](Play p, Line l) {
       auto* out = p.host.recordedOutward();
       if (!out || out->opened.empty()) p.failed("nothing was opened");
       // Only the newest entry counts, and rfind from position 0 matches nowhere but at its start.
       if (out->opened.back().rfind(l[2], 0) != 0)
         p.failed("the last opened was " + out->opened.back());
     }},
    {"expect guide", "ROOM", "the last link opened is the walkthrough guide on disk, at room ROOM",
     [](Line l) { l.whole(2, 1, 1000, "expect guide"); },
     [](Play p, Line l) {
       auto* out = p.host.recordedOutward();
       if (!out || out->opened.empty()) p.failed("nothing was opened");
       const std::string& url = out->opened.back();
       const std::string end =
           "/guide/index.html#room" + std::to_string(l.whole(2, 1, 1000, "expect guide"));
       // The size is compared before the subtraction, which would wrap round for a shorter
       // address. As the ending includes "#room", room 2 does not match an address that ends in
       // room 12.
       if (url.rfind("file://", 0) != 0 || url.size() < end.size() ||
           url.compare(url.size() - end.size(), end.size(), end) != 0)
         p.failed("the last opened was " + url);
       const std::string file =
           percentDecoded(url.substr(7, url.size() - 7 - end.size())) + "/guide/index.html";
       if (!std::filesystem::is_regular_file(file)) p.failed("no guide at " + file);
     }},
    {"expect nothing opened", "", "no link or popup has been opened", nullptr,
     [](Play p, Line) {
       auto* out = p.host.recordedOutward();
       if (out && !out->opened.empty()) p.failed("opened " + out->opened.back());
     }},
    {"expect event", "TEXT", "an analytics design event TEXT was sent", nullptr,
     [](Play p, Line l) {
       if (!p.host.analytics().sentDesignEvent(l[2])) p.failed("no design event \"" + l[2] + "\"");
     }},
    {"expect events", "N", "N analytics design events were sent",
     [](Line l) { count(l, "expect events"); },
     [](Play p, Line l) {
       size_t sent = p.host.analytics().designEventCount();
       if (sent != count(l, "expect events"))
         p.failed(std::to_string(sent) + " design events were sent");
     }},
    {"expect ad", "A|B|C", "that network's interstitial the latest offer showed", nullptr,
     [](Play p, Line l) {
       if (lastOfferShown() != l[2])
         p.failed(lastOfferShown().empty() ? "no advert was shown"
                                           : "network " + lastOfferShown() + " showed");
     }},
    {"expect no ad", "", "the latest offer showed no advert", nullptr,
     [](Play p, Line) {
       if (!lastOfferShown().empty()) p.failed("network " + lastOfferShown() + " showed an advert");
     }},
    {"expect picture", "SUFFIX PROPERTY [N]",
     "the first picture ending SUFFIX: visible, hidden, highlighted, plain; x, y, rotation, alpha "
     "N",
     pictureCheck, expectPicture},
    {"expect text", "\"TEXT\"", "a visible text object reads TEXT", nullptr,
     [](Play p, Line l) {
       if (!p.textOnScreen(l[2])) p.failed("no visible text \"" + l[2] + "\"");
     }},
    {"expect log", "TEXT", "one of the newest console lines contains TEXT", nullptr,
     [](Play p, Line l) {
       auto& lines = p.host.log().lines;
       if (std::none_of(lines.begin(), lines.end(),
                        [&](const std::string& s) { return s.find(l[2]) != std::string::npos; }))
         p.failed("no console line contains \"" + l[2] + "\"");
     }},
    {"expect said", "\"TEXT\"", "a line read aloud since the last expect said contains TEXT",
     nullptr, expectSaid},
    {"expect nothing said", "", "nothing was read aloud since the last expect said", nullptr,
     expectNothingSaid},
    {"expect music", "playing|stopped", "the music channel", nullptr,
     [](Play p, Line l) {
       auto* a = p.host.recordedAudio();
       // Without an audio recorder the music counts as stopped, and the touch sounds below as
       // played 0 times.
       bool playing = a && a->playing(1);
       if ((l[2] == "playing") != playing)
         p.failed(std::string("the music is ") + (playing ? "playing" : "stopped"));
     }},
    {"expect touchsounds", "N", "the touch sound has played N times",
     [](Line l) { count(l, "expect touchsounds"); },
     [](Play p, Line l) {
       auto* a = p.host.recordedAudio();
       size_t n = a ? a->playCount(2) : 0;
       if (n != count(l, "expect touchsounds"))
         p.failed(std::to_string(n) + " touch sounds played");
     }},
    {"expect quit", "", "the game asked to end", nullptr,
     [](Play p, Line) {
       auto* out = p.host.recordedOutward();
       // With no recorder this fails, as nothing shows a request to end, while "expect running"
       // passes for the same reason.
       if (!out || !out->exitRequested) p.failed("the app did not ask to end");
     }},
    {"expect running", "", "the game did not ask to end", nullptr,
     [](Play p, Line) {
       auto* out = p.host.recordedOutward();
       if (out && out->exitRequested) p.failed("the app asked to end");
     }},
};

// Runs of blanks give no empty words, so readForms may look at the first character of every
// argument, and an empty argument string gives no arguments.
std::vector<std::string> split(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// A row's name and arguments, read once.
struct Form {
  // Points into kCommands, which is constant and is never resized, so the pointer stays good as
  // forms are copied.
  const ScriptCommand* row;
  std::vector<std::string> name;
  struct Arg {
    std::string text;
    std::vector<std::string> choices;  // empty: a placeholder
    bool optional = false, rest = false;
  };
  std::vector<Arg> args;
  // How many arguments are not in brackets, the least a line must give.
  size_t required = 0;
};

std::vector<Form> readForms() {
  std::vector<Form> forms;
  for (const ScriptCommand& c : kCommands) {
    Form f{&c, split(c.name), {}, 0};
    for (const std::string& a : split(c.args)) {
      // For drag, "X1 Y1 X2 Y2 [N]" gives five arguments with four required. For expect setting,
      // "KEY VALUE..." gives two, and the second is marked as taking the rest.
      Form::Arg arg{
          a, {}, a.front() == '[', a.size() > 3 && a.compare(a.size() - 3, 3, "...") == 0};
      if (a.find('|') != std::string::npos) {
        std::istringstream in(a);
        for (std::string choice; std::getline(in, choice, '|');) arg.choices.push_back(choice);
      }
      if (!arg.optional) ++f.required;
      f.args.push_back(arg);
    }
    forms.push_back(f);
  }
  return forms;
}

// The forms by their first word.
const std::unordered_map<std::string, std::vector<Form>>& formsByWord() {
  // Built at the first call and kept, so the table is read once. All expectations share the entry
  // "expect", in the order of the table.
  static const auto byWord = [] {
    std::unordered_map<std::string, std::vector<Form>> m;
    for (Form& f : readForms()) m[f.name[0]].push_back(f);
    return m;
  }();
  return byWord;
}

}  // namespace

const std::vector<ScriptCommand>& scriptCommands() {
  return kCommands;
}

const std::vector<std::string>& scriptKeyNames() {
  return qm::knownKeyNames();
}

std::string scriptUsage(const ScriptCommand& c) {
  return *c.args ? std::string(c.name) + " " + c.args : std::string(c.name);
}

// The line needs at least one word, since line[0] is read at once. The reference returned is to a
// row of the table and stays valid after the line is gone.
const ScriptCommand& checkScriptLine(const ScriptLine& line) {
  const auto& byWord = formsByWord();
  auto candidates = byWord.find(line[0]);
  const Form* form = nullptr;
  if (candidates != byWord.end())
    for (const Form& f : candidates->second) {
      // The length is tested first, so std::equal does not read past the line's words.
      bool named = f.name.size() <= line.size() &&
                   std::equal(f.name.begin(), f.name.end(), line.words().begin());
      // The name with more words wins, wherever it stands in the table, so a short name cannot
      // hide a longer one that begins with it.
      if (named && (!form || f.name.size() > form->name.size())) form = &f;
    }
  if (!form) {
    if (line[0] == "expect")
      ScriptLine::bad(line.size() < 2 ? "expect what?" : "unknown expectation \"" + line[1] + "\"");
    ScriptLine::bad("unknown command \"" + line[0] + "\"");
  }
  // Cannot wrap below zero, as a form is chosen only if the line has at least as many words as its
  // name. For "drag 1 2 3 4", at is 1 and given is 4.
  const size_t at = form->name.size(), given = line.size() - at;
  const bool rest = !form->args.empty() && form->args.back().rest;
  if (given < form->required || (!rest && given > form->args.size()))
    ScriptLine::bad("\"" + scriptUsage(*form->row) + "\" is the form of " + form->row->name);
  // Stops at whichever ends first, the form or the line, so optional words left out are not looked
  // at. Only arguments with choices are compared; placeholders are left to the row's own check.
  for (size_t i = 0; i < form->args.size() && at + i < line.size(); ++i) {
    const auto& choices = form->args[i].choices;
    if (!choices.empty() &&
        std::find(choices.begin(), choices.end(), line[at + i]) == choices.end())
      ScriptLine::bad(std::string(form->row->name) + " takes " + form->args[i].text + ", not \"" +
                      line[at + i] + "\"");
  }
  // Runs last, so a row's check can count on the required words being there and on listed choices
  // being valid.
  if (form->row->check) form->row->check(line);
  return *form->row;
}

std::string scriptCommandsHelp() {
  std::string out;
  for (const ScriptCommand& c : kCommands) {
    std::string left = "  " + scriptUsage(c);
    // Help texts line up at column 42: "  tap X Y" is 9 characters and gets 33 blanks. A form of
    // 42 or more gets a single blank, which also keeps the subtraction from wrapping.
    out += left + std::string(left.size() < 42 ? 42 - left.size() : 1, ' ') + c.help + "\n";
  }
  return out;
}

}  // namespace game
