/*
 * Works out what a player could do in a room right now, as gestures with a description in words,
 * then plays such a move and reports the outcome. movesIn calls one helper for each kind of
 * control; each reads the visible display objects and the room's table entry and appends its
 * moves. play feeds a move's gestures to the engine and settles it, and observe turns the
 * resulting state into text that can be compared. Gestures hold coordinates taken from the current
 * positions, so a list of moves fits just the state it was made in and has to be built again after
 * a move is played.
 */
#include "app/player_moves.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>

#include "game/globals.h"
#include "rooms/framework/code_pad.h"
#include "rooms/framework/puzzle_panel.h"
#include "rooms/framework/room_scene.h"
#include "rooms/table/asset_contract.h"

namespace game {

namespace {

constexpr double kFrameMs = 1000.0 / 30.0;
// Longer than anything a room animates by itself (the sorting items fall for 800 ms).
constexpr double kSettleLimitMs = 5000;

// The dial's touch circles (korvath_map.h): ring k is turned by a finger between circle k
// and circle k + 1.
constexpr float kCircleScale[5] = {1.0f, 0.7f, 0.485f, 0.25f, 0};
constexpr float kStripStep = 100;

// Only the words are rounded; the gestures keep the exact coordinates.
std::string point(float x, float y) {
  std::ostringstream s;
  s << "(" << std::lround(x) << ", " << std::lround(y) << ")";
  return s.str();
}

// The file name without folder or extension: "a/glass1.png" gives "glass1".
std::string stem(const std::string& file) {
  return std::filesystem::path(file).stem().string();
}

// The list "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& words) {
  std::string out;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i) out += i + 1 == words.size() ? " and " : ", ";
    out += words[i];
  }
  return out;
}

void walkVisible(qm::DisplayObject& root, const std::function<void(qm::DisplayObject&)>& fn) {
  qm::walk(root, [&](qm::DisplayObject& o, int) {
    if (o.effectivelyVisible()) fn(o);
  });
}

// The topmost visible object of the room that `match` picks.
qm::DisplayObject* topmost(RoomScene& room, const std::function<bool(qm::DisplayObject&)>& match) {
  // Each match replaces the one before, so the last object visited wins. That is the topmost one
  // as long as qm::walk goes in drawing order.
  qm::DisplayObject* found = nullptr;
  walkVisible(room.view(), [&](qm::DisplayObject& o) {
    if (match(o)) found = &o;
  });
  return found;
}
// Null when no visible object has the name, which callers also use to tell whether an overlay such
// as the dial is open.
qm::DisplayObject* named(RoomScene& room, const std::string& name) {
  return topmost(room, [&](qm::DisplayObject& o) { return o.name == name; });
}
// The kind is tested before the cast, so path() is asked of pictures alone.
qm::Picture* pictureOf(RoomScene& room, const std::string& path) {
  return static_cast<qm::Picture*>(topmost(room, [&](qm::DisplayObject& o) {
    return o.kind() == qm::Kind::Picture && static_cast<qm::Picture&>(o).path() == path;
  }));
}

// worldOrigin is the top-left corner here, hence the half sizes; the dial, strips and sorting
// items use worldPosition instead.
qm::Point centreOf(qm::DisplayObject& o) {
  qm::Point origin = o.worldOrigin();
  return {origin.x + o.width / 2, origin.y + o.height / 2};
}

std::vector<Gesture> tapAt(float x, float y) {
  return {{false, qm::TouchPhase::Began, x, y}, {false, qm::TouchPhase::Ended, x, y}};
}
// The first point begins the touch and the last one ends it, so a path needs at least two points
// for the finger to be lifted. The callers here pass three or more.
std::vector<Gesture> dragAlong(const std::vector<qm::Point>& path) {
  std::vector<Gesture> g;
  for (size_t i = 0; i < path.size(); ++i)
    g.push_back({false,
                 i == 0                 ? qm::TouchPhase::Began
                 : i + 1 == path.size() ? qm::TouchPhase::Ended
                                        : qm::TouchPhase::Moved,
                 path[i].x, path[i].y});
  return g;
}
// A finger moving in steps short enough for a dragged item to stay under it.
std::vector<Gesture> dragLine(qm::Point from, qm::Point to) {
  constexpr float kStep = 8;
  // A drag of 100 units takes ceil(100 / 8) = 13 steps. At least one step is kept so that a drag
  // of no length does not divide by zero below.
  const int steps =
      std::max(1, static_cast<int>(std::ceil(std::hypot(to.x - from.x, to.y - from.y) / kStep)));
  std::vector<qm::Point> path;
  for (int i = 0; i <= steps; ++i)
    path.push_back({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
  path.push_back(to);  // the touch ends where the last move was
  return dragAlong(path);
}

// ---- the room views and their rules

bool itemShown(RoomScene& room, const char* name, bool* selected) {
  // An item counts as shown when its picture is visible. For a name that the room's table lacks,
  // *selected is not written, so callers set it beforehand.
  for (const ItemFile& it : room.entry().items) {
    if (std::string(it.name) != name) continue;
    qm::Picture* p = pictureOf(room, asset_contract::roomFile(room.number(), it.file));
    if (selected) *selected = p && p->highlighted();
    return p != nullptr;
  }
  return false;
}

// RoomScene's own test of a rule, from what the bar shows (a selected item is lit).
bool ruleHolds(RoomScene& room, const ViewRule& r) {
  if (r.need == Need::Nothing) return true;
  bool selected = false;
  bool shown = itemShown(room, r.needItem, &selected);
  // Besides Nothing and ItemHidden, a need is met by an item that is both shown and lit.
  return r.need == Need::ItemHidden ? !shown : shown && selected;
}

// The rule a tap at (x, y) on `view` sets off, or -1.
int ruleActingAt(RoomScene& room, int view, float x, float y) {
  // The first rule in table order that fits wins, so where rectangles overlap a later rule acts
  // only if the earlier ones do not hold.
  const auto& rules = room.entry().rules;
  for (size_t i = 0; i < rules.size(); ++i)
    if (rules[i].view == view && rules[i].rect.contains(x, y) && ruleHolds(room, rules[i]))
      return static_cast<int>(i);
  return -1;
}

// Puts a rule into words, such as "use the key and look at close-up 2". The result is empty when
// the rule has nothing to tell, and viewTaps then leaves out the colon.
std::string effectOf(const ViewRule& r) {
  std::vector<std::string> parts;
  // Skipped when the rule uses items up, because the "use the" part follows and says enough.
  if (r.need == Need::ItemSelected && r.uses.empty())
    parts.push_back(std::string("with the ") + r.needItem + " selected");
  for (const char* u : r.uses) parts.push_back(std::string("use the ") + u);
  for (const char* g : r.gives) parts.push_back(std::string("take the ") + g);
  // View 0 is the room itself and higher numbers are close-ups; a negative number adds no words.
  if (r.goToView == 0) parts.push_back("back to the room");
  if (r.goToView > 0) parts.push_back("look at close-up " + std::to_string(r.goToView));
  switch (r.action) {
    case Action::SlidePad:
      parts.push_back("the code pad opens");
      break;
    case Action::OpenDial:
      parts.push_back("the dial opens");
      break;
    case Action::OpenSlider:
      parts.push_back("the strips open");
      break;
    case Action::OpenPanel:
      parts.push_back("the panel opens");
      break;
    case Action::ShowExit:
      parts.push_back("the door opens");
      break;
    case Action::ShowAnswerText:
      parts.push_back("writing appears");
      break;
    case Action::GoToRememberedView:
      parts.push_back("go back");
      break;
    case Action::None:
      break;
  }
  return listed(parts);
}

// Points of a rectangle to try, its centre first.
std::vector<qm::Point> pointsIn(const HitRect& r) {
  std::vector<qm::Point> pts{{(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2}};
  // Gives 5 by 5 inner points and leaves out the edges: a side from 0 to 60 is tried at 10, 20,
  // 30, 40 and 50. The middle one repeats the centre.
  constexpr int kGrid = 6;
  for (int i = 1; i < kGrid; ++i)
    for (int j = 1; j < kGrid; ++j)
      pts.push_back({r.x1 + (r.x2 - r.x1) * i / kGrid, r.y1 + (r.y2 - r.y1) * j / kGrid});
  return pts;
}

// A rectangle in the table may reach past the canvas, where no tap could land.
bool onCanvas(qm::Point p) {
  const Globals& g = globals();
  return p.x > 0 && p.x < g._W && p.y > 0 && p.y < g._H;
}

// Offers one tap for each different outcome instead of one for each rectangle. If rule 0 covers
// the centre of rule 1's rectangle and holds, that centre would set off rule 0 again, so further
// points are tried until one sets off something new. A rectangle whose points all lead to known
// outcomes adds no tap.
void viewTaps(RoomScene& room, std::vector<Move>* out) {
  const int view = room.visibleView();
  if (view < 0 || !room.takesViewTouches()) return;
  const auto& rules = room.entry().rules;
  std::vector<int> acting;  // one tap per rule that a tap can set off
  for (const ViewRule& r : rules) {
    if (r.view != view) continue;
    for (qm::Point p : pointsIn(r.rect)) {
      if (!onCanvas(p) || !r.rect.contains(p.x, p.y)) continue;
      int a = ruleActingAt(room, view, p.x, p.y);
      // -1, a tap that sets off no rule, is remembered like a rule number, so at most one such tap
      // comes from inside the rectangles.
      if (std::find(acting.begin(), acting.end(), a) != acting.end()) continue;
      acting.push_back(a);
      Move m{Move::Tap, "tap " + point(p.x, p.y), tapAt(p.x, p.y)};
      if (a >= 0) {
        std::string effect = effectOf(rules[a]);
        if (!effect.empty()) m.says += ": " + effect;
      }
      out->push_back(m);
      break;
    }
  }
  // And once where no rectangle of the view is.
  const qm::DisplayObject& v = *room.views()[view];
  qm::Point o = v.worldOrigin();
  // The part of the view that lies on the canvas, cut off at y 340.
  HitRect shown{std::max(o.x, 0.f), std::min(o.x + v.width, globals()._W), std::max(o.y, 0.f),
                std::min(o.y + v.height, 340.f)};
  for (qm::Point p : pointsIn(shown)) {
    bool inAny = false;
    // Rectangles count here even if their rule does not hold at the moment. When they cover every
    // point tried, no empty tap is offered.
    for (const ViewRule& r : rules) inAny = inAny || (r.view == view && r.rect.contains(p.x, p.y));
    if (inAny) continue;
    out->push_back({Move::Tap, "tap " + point(p.x, p.y) + " where nothing is", tapAt(p.x, p.y)});
    break;
  }
}

// A tap on an item in the bar switches its selection, so the words depend on whether it is lit
// now.
void itemTaps(RoomScene& room, std::vector<Move>* out) {
  for (const ItemFile& it : room.entry().items) {
    qm::Picture* p = pictureOf(room, asset_contract::roomFile(room.number(), it.file));
    if (!p) continue;
    qm::Point c = centreOf(*p);
    out->push_back({Move::Item,
                    std::string(p->highlighted() ? "deselect" : "select") + " the " + it.name,
                    tapAt(c.x, c.y)});
  }
}

// ---- the code pad

qm::DisplayObject* padKey(RoomScene& room, const std::string& key) {
  const std::string path = "assets/numpad/" + key + ".png";
  return topmost(room, [&](qm::DisplayObject& o) {
    return o.kind() == qm::Kind::Picture && static_cast<qm::Picture&>(o).path() == path;
  });
}

void padMoves(RoomScene& room, std::vector<Move>* out) {
  qm::DisplayObject* pad = named(room, "numpad");
  // padOpen makes the same test; the two must agree, or movesIn would offer view taps and key taps
  // together.
  if (!pad || pad->x != 0) return;  // parked, or on its way
  // Builds the taps for a whole code: the centre of each digit's key in turn, then Enter.
  auto typing = [&](const std::string& code) {
    std::vector<Gesture> g;
    for (char d : code) {
      qm::DisplayObject* k = padKey(room, std::string(1, d));
      if (!k) return g;
      qm::Point c = centreOf(*k);
      for (const Gesture& t : tapAt(c.x, c.y)) g.push_back(t);
    }
    qm::DisplayObject* enter = padKey(room, "enter");
    if (!enter) return std::vector<Gesture>{};
    qm::Point c = centreOf(*enter);
    for (const Gesture& t : tapAt(c.x, c.y)) g.push_back(t);
    return g;
  };
  const std::string answer = room.entry().answer;
  std::string wrong = answer.empty() ? "1" : answer;
  // Raises the last digit by one, wrapping at ten, so the wrong code is as long as the right one:
  // 1234 becomes 1235 and 4829 becomes 4820.
  wrong.back() = static_cast<char>('0' + (wrong.back() - '0' + 1) % 10);
  out->push_back({Move::Pad, "type " + answer + " on the code pad", typing(answer)});
  out->push_back({Move::Pad, "type a wrong code (" + wrong + ")", typing(wrong)});
  if (qm::DisplayObject* clear = padKey(room, "clear")) {
    qm::Point c = centreOf(*clear);
    out->push_back({Move::Pad, "tap Clear on the code pad", tapAt(c.x, c.y)});
  }
}

// ---- the puzzle panel

// Toggles: 0 not selected, 1 selected. Cycling items: the position from 1.
int valueOf(const PuzzlePanel::Item& it) {
  return it.row->kind == PanelItemKind::Toggle ? (it.selected ? 1 : 0) : it.listPos;
}
int answerOf(const PuzzlePanel::Item& it) {
  return it.row->answer;
}

std::string colourName(const Colour3& c) {
  struct Named {
    Colour3 c;
    const char* name;
  };
  const Named names[] = {{{0, 0, 0}, "empty"},  {{1, 0, 0}, "red"},
                         {{0, 1, 0}, "green"},  {{0, 0, 1}, "blue"},
                         {{1, 1, 0}, "yellow"}, {{0.55f, 0.27f, 0.07f}, "brown"}};
  // Colours are floats, so a total difference under 0.1 over the three channels counts as equal:
  // (0.5, 0.25, 0.05) differs from brown by 0.09 and is called brown.
  for (const Named& n : names)
    if (std::fabs(n.c.r - c.r) + std::fabs(n.c.g - c.g) + std::fabs(n.c.b - c.b) < 0.1f)
      return n.name;
  return "colour";
}

// v counts from 1 for cycling items. A position outside the row's list gives "*" or "empty"
// instead of reading past its end; a toggle's name does not depend on v.
std::string valueName(const PuzzlePanel::Item& it, int v) {
  const PanelItem& row = *it.row;
  switch (row.kind) {
    case PanelItemKind::Toggle:
      return row.text;
    case PanelItemKind::CycleText:
      return v >= 1 && v <= static_cast<int>(row.texts.size()) ? row.texts[v - 1] : "*";
    case PanelItemKind::CycleColour:
      return v >= 1 && v <= static_cast<int>(row.colours.size()) ? colourName(row.colours[v - 1])
                                                                 : "empty";
    case PanelItemKind::CycleShape: {
      const char* shapes[] = {"empty", "red square", "green circle", "blue triangle"};
      return v >= 1 && v <= 4 ? shapes[v - 1] : "empty";
    }
    case PanelItemKind::CyclePicture:
      // Position 1 is the empty state, so position 2 shows pictures[0]. Texts and colours have no
      // such extra place and start at index v - 1.
      return v >= 2 && v - 2 < static_cast<int>(row.pictures.size()) ? stem(row.pictures[v - 2])
                                                                     : "empty";
  }
  return "";
}

// values runs parallel to panel.items(). Toggles are named only when selected, while cycling items
// are all listed in order, as in "select A and B and set the panel to red, empty".
std::string describePanel(const PuzzlePanel& panel, const std::vector<int>& values) {
  std::vector<std::string> selected, cycled;
  bool toggles = false;
  for (size_t i = 0; i < values.size(); ++i) {
    const auto& it = panel.items()[i];
    if (it.row->kind == PanelItemKind::Toggle) {
      toggles = true;
      if (values[i]) selected.push_back(it.row->text);
    } else {
      cycled.push_back(valueName(it, values[i]));
    }
  }
  std::vector<std::string> parts;
  if (toggles) parts.push_back(selected.empty() ? "select nothing" : "select " + listed(selected));
  if (!cycled.empty()) {
    std::string s = "set the panel to ";
    for (size_t i = 0; i < cycled.size(); ++i) s += (i ? ", " : "") + cycled[i];
    parts.push_back(s);
  }
  return listed(parts);
}

// Each combination becomes one move that taps the items from their present values to the wanted
// ones. OK is a move of its own, so setting a combination does not hand it in.
void panelMoves(RoomScene& room, std::vector<Move>* out) {
  const PuzzlePanel* panel = room.puzzlePanel();
  if (!panel || !panel->shown()) return;
  const auto& items = panel->items();
  // The combinations to set: all of them, or the answer and its neighbours.
  std::vector<std::vector<int>> combos;
  size_t all = 1;
  // The product is held at one above the bound, so many items cannot overflow it; that value just
  // means "too many to list".
  for (const auto& it : items) all = std::min(all * it.positions(), kPanelCombinationBound + 1);
  auto first = [](const PuzzlePanel::Item& it) {
    return it.row->kind == PanelItemKind::Toggle ? 0 : 1;
  };
  if (all <= kPanelCombinationBound) {
    std::vector<int> c;
    for (const auto& it : items) c.push_back(first(it));
    // Item 0 turns fastest. A toggle and an item with three positions give (0,1), (1,1), (0,2),
    // (1,2), (0,3), (1,3).
    for (size_t n = 0; n < all; ++n) {
      combos.push_back(c);
      for (size_t i = 0; i < items.size(); ++i) {  // the next, like an odometer
        if (++c[i] < first(items[i]) + items[i].positions()) break;
        c[i] = first(items[i]);
      }
    }
  } else {
    // Too many to list, so only the answer and the combinations that differ from it in one item
    // are tried. Ten items of four positions give 1 + 10 * 3 = 31 instead of over a million.
    std::vector<int> answer;
    for (const auto& it : items) answer.push_back(answerOf(it));
    combos.push_back(answer);
    for (size_t i = 0; i < items.size(); ++i)
      for (int v = first(items[i]); v < first(items[i]) + items[i].positions(); ++v)
        if (v != answer[i]) {
          std::vector<int> c = answer;
          c[i] = v;
          combos.push_back(c);
        }
  }
  for (const auto& combo : combos) {
    Move m{Move::Panel, describePanel(*panel, combo), {}};
    bool changes = false;
    for (size_t i = 0; i < items.size(); ++i) {
      const auto& it = items[i];
      const int n = it.positions();
      // A tap moves forward only, so going back means going round. From position 3 to 1 of 4, (1 -
      // 3) % 4 is -2 in C++, and adding 4 gives 2 taps: 3 to 4, then 4 to 1.
      int taps = ((combo[i] - valueOf(it)) % n + n) % n;
      // A text still showing "*" is shown by going once round.
      if (it.row->kind == PanelItemKind::CycleText && !it.tapped && taps == 0) taps = n;
      qm::Point c = centreOf(*it.item);
      for (int t = 0; t < taps; ++t)
        for (const Gesture& g : tapAt(c.x, c.y)) m.gestures.push_back(g);
      changes = changes || taps > 0;
    }
    // A combination that is already set needs no taps and would be a move without gestures.
    if (changes) out->push_back(m);
  }
  qm::Point ok = centreOf(*panel->okButton());
  out->push_back({Move::Panel, "tap OK on the panel", tapAt(ok.x, ok.y)});
}

// ---- the dial's rings and the strips

// Where the rings and strips are tried: in line (the row's inLine), and a few places off it.
constexpr float kRingsOff[] = {90, 180};
constexpr float kStripsOff[] = {-kStripStep, kStripStep};

// Degrees from `from` to `to` the short way round, in (-180, 180].
float shortTurn(float from, float to) {
  // fmod keeps the sign, so d starts between -360 and 360. From 350 to 10 it is -340, which
  // becomes 20; exactly -180 becomes 180.
  float d = std::fmod(to - from, 360.f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// The visible OK button is the sign that the dial is open, and the dial's data is read only after
// that check. Each movable ring is offered a turn into line and turns to places off it.
void dialMoves(RoomScene& room, std::vector<Move>* out) {
  qm::DisplayObject* ok = named(room, "dial OK");
  if (!ok) return;
  const DialPayload& dial = room.entry().dial();
  for (int k = 0; k < 4; ++k) {
    if (!dial.movable[k]) continue;
    qm::Picture* ring = pictureOf(room, asset_contract::roomFile(room.number(), dial.rings[k]));
    qm::Picture* outer = pictureOf(room, asset_contract::roomFile(room.number(), dial.rings[0]));
    if (!ring || !outer) continue;
    // The finger circles around the ring's own position. With an outer ring 300 wide, the ring at
    // k = 1 is turned at radius 150 * (0.7 + 0.485) / 2, about 89.
    const qm::Point c = ring->worldPosition();
    // A finger between this ring's touch circle and the next one in (their radii are parts of
    // the outer ring's), from the top round.
    const float radius = outer->width / 2 * (kCircleScale[k] + kCircleScale[k + 1]) / 2;
    std::vector<std::pair<float, std::string>> targets{{dial.inLine[k], "into line"}};
    for (float off : kRingsOff)
      targets.push_back(
          {dial.inLine[k] + off, std::to_string(static_cast<int>(off)) + " degrees off the line"});
    for (const auto& [angle, where] : targets) {
      const float turn = shortTurn(ring->rotation, angle);
      // Within half a degree of the target the ring counts as being there already, and no move is
      // offered.
      if (std::fabs(turn) < 0.5f) continue;
      std::vector<qm::Point> path;
      // Steps of at most 10 degrees keep the finger close to the arc: a turn of 95 degrees takes
      // 10 steps of 9.5.
      const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(turn) / 10)));
      for (int i = 0; i <= steps; ++i) {
        // y grows downwards, so -90 degrees is the top of the ring and a positive turn runs
        // clockwise on the screen.
        double rad = (-90 + turn * i / steps) * M_PI / 180;
        path.push_back({static_cast<float>(c.x + radius * std::cos(rad)),
                        static_cast<float>(c.y + radius * std::sin(rad))});
      }
      // Repeats the last point so that the touch ends where the last move was, as in dragLine.
      path.push_back(path.back());
      out->push_back(
          {Move::Overlay, "turn ring " + std::to_string(k + 1) + " " + where, dragAlong(path)});
    }
  }
  qm::Point c = centreOf(*ok);
  out->push_back({Move::Overlay, "tap OK under the dial", tapAt(c.x, c.y)});
}

void stripMoves(RoomScene& room, std::vector<Move>* out) {
  qm::DisplayObject* ok = named(room, "slider OK");
  if (!ok) return;
  const SliderPayload& slider = room.entry().slider();
  for (int k = 0; k < 4; ++k) {
    if (!slider.movable[k]) continue;
    qm::DisplayObject* strip = named(room, "strip " + std::to_string(k + 1));
    if (!strip) continue;
    const qm::Point c = strip->worldPosition();
    // A point of the strip, on the screen and above the OK button.
    qm::Point from{c.x, std::clamp(170.f, c.y - 140, c.y + 140)};
    // The finger prefers y 170 but stays within 140 of the strip's own position: a strip at 400 is
    // touched at 260. This second clamp keeps it on the screen, so a strip at 500 is touched at
    // 330 rather than 360.
    from.y = std::clamp(from.y, 10.f, 330.f);
    std::vector<std::pair<float, std::string>> targets{{slider.inLine[k], "into line"}};
    for (float off : kStripsOff)
      targets.push_back({slider.inLine[k] + off, std::to_string(static_cast<int>(std::fabs(off))) +
                                                     (off < 0 ? " above" : " below") +
                                                     " the line"});
    for (const auto& [y, where] : targets) {
      // The finger travels the distance the strip still lacks, not to the target itself: a strip
      // at 200 that belongs at 170 is dragged 30 up from wherever it is touched.
      const float dy = y - c.y;
      if (std::fabs(dy) < 0.5f) continue;
      out->push_back({Move::Overlay, "slide strip " + std::to_string(k + 1) + " " + where,
                      dragLine(from, {from.x, from.y + dy})});
    }
  }
  qm::Point c = centreOf(*ok);
  out->push_back({Move::Overlay, "tap OK under the strips", tapAt(c.x, c.y)});
}

// ---- the sorting items

// The items land side by side and keep their places until dragged: "the far-left item
// (glass)", by where it landed and, when its file has a word for a name, what it is.
std::string pieceName(size_t index, const std::string& file) {
  const char* places[] = {"far-left item", "second item from the left", "third item from the left",
                          "far-right item"};
  std::string name = std::string("the ") + (index < 4 ? places[index] : "item");
  // Takes the letters up to the first other character, in lower case: "Glass2.png" gives "glass".
  // A single letter, as from "a1.png", is no word and is left out. The casts matter because
  // isalpha is undefined for negative char values.
  std::string word;
  for (char c : stem(file)) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return word.size() > 1 ? name + " (" + word + ")" : name;
}

void dropMoves(RoomScene& room, std::vector<Move>* out) {
  // Null in a room without sorting data, which then has no drop moves.
  const SortingPayload* payload = room.entry().payloadIf<SortingPayload>();
  if (!payload) return;
  const SortingPayload& sorting = *payload;
  const char* binNames3[] = {"left", "middle", "right"};
  const char* binNames2[] = {"left", "right"};
  for (size_t i = 0; i < sorting.items.size(); ++i) {
    qm::DisplayObject* piece = named(room, "sorting item " + std::to_string(i + 1));
    if (!piece) continue;
    const qm::Point at = piece->worldPosition();
    const std::string what = pieceName(i, sorting.items[i].file);
    // Each item is offered every bin, whether or not it belongs there.
    for (size_t z = 0; z < sorting.zones.size(); ++z) {
      const HitRect& r = sorting.zones[z];
      const char* bin =
          sorting.zones.size() == 3 ? binNames3[z] : binNames2[std::min<size_t>(z, 1)];
      out->push_back({Move::Drop, "drag " + what + " into the " + bin + " bin",
                      dragLine(at, {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2})});
    }
    // Outside every bin: just below where it landed.
    qm::Point off{60.f * (i + 1), sorting.restY + 50};
    // The spot is left out when it falls inside a bin, or when the item already lies within one
    // unit of it, so the same drag is not offered twice.
    bool inBin = false;
    for (const HitRect& r : sorting.zones) inBin = inBin || r.contains(off.x, off.y);
    if (!inBin && (std::fabs(at.x - off.x) > 1 || std::fabs(at.y - off.y) > 1))
      out->push_back({Move::Drop, "drag " + what + " off the bins", dragLine(at, off)});
  }
}

// A pad that is still sliding counts as closed here, because x has not reached 0 yet.
bool padOpen(RoomScene& room) {
  qm::DisplayObject* pad = named(room, "numpad");
  return pad && pad->x == 0;
}

}  // namespace

// The room should have settled first, since the helpers take positions as they are at this moment.
// The back key is added without a condition, so the list is not empty even when nothing can be
// tapped.
std::vector<Move> movesIn(RoomScene& room) {
  std::vector<Move> moves;
  // The open pad covers the views and takes every touch on it: its keys are its moves.
  if (!padOpen(room)) viewTaps(room, &moves);
  itemTaps(room, &moves);
  padMoves(room, &moves);
  panelMoves(room, &moves);
  dialMoves(room, &moves);
  stripMoves(room, &moves);
  dropMoves(room, &moves);
  // exitPicture is a weak pointer: lock() gives null once the picture is gone, and otherwise keeps
  // it alive for this block.
  if (auto exit = globals().exitPicture.lock(); exit && exit->effectivelyVisible()) {
    qm::Point c = centreOf(*exit);
    // Keeps the tap on a visible height: a centre at y 20 is tapped at 60.
    c.y = std::clamp(c.y, 60.f, 330.f);
    moves.push_back({Move::Door, "tap the open door", tapAt(c.x, c.y)});
  }
  // The leading true marks a key press; play then ignores the phase and the coordinates.
  moves.push_back({Move::Back, "press the back key", {{true, qm::TouchPhase::Began, 0, 0}}});
  return moves;
}

// Runs the engine until nothing animates, by handing it frame times rather than by waiting. The
// limit allows about 150 frames of 33.3 ms, so an animation that does not end cannot hang the
// caller; the state may then still be moving.
void settle(qm::Engine& e) {
  e.frame(0);
  for (double t = 0; t < kSettleLimitMs && e.animating(); t += kFrameMs) e.frame(kFrameMs);
}

// A frame of no length follows each gesture, so the engine gets a turn between them while no game
// time passes, even in a long drag. Time runs only in the final settle.
void play(qm::Engine& e, const Move& move) {
  for (const Gesture& g : move.gestures) {
    if (g.key) {
      e.key("back", "down");
      e.frame(0);
      e.key("back", "up");
    } else {
      e.touch(g.phase, g.x, g.y, 0);
    }
    e.frame(0);
  }
  settle(e);
}

// Builds a text in which equal states come out equal, so a caller can tell whether a move changed
// anything. It joins the scene, the number of alerts, the completion flag, the room's unseen state
// and the visible objects. Positions are rounded, so tiny shifts do not count as a change.
std::string observe(qm::Engine& e) {
  std::ostringstream s;
  s << e.scenes().currentName() << "|alerts " << e.alerts().count() << "|";
  const int room = globals().levelInPlay;
  // Uses find because operator[] would add an entry to the shared table just by looking.
  auto flag = globals().puzzle1Completed.find(room);
  s << "flag " << (flag != globals().puzzle1Completed.end() && flag->second) << "|";
  qm::Scene* scene = e.scenes().current();
  if (!scene) return s.str();
  if (auto* room = dynamic_cast<RoomScene*>(scene)) s << room->unseenState() << "|";
  walkVisible(scene->view(), [&](qm::DisplayObject& o) {
    // Groups are skipped, but the walk still visits their visible children.
    if (o.kind() == qm::Kind::Group) return;
    qm::Point p = o.worldPosition();
    // Brings the angle into 0 to 359, so equal directions read the same: -90 becomes 270 and 360
    // becomes 0.
    long angle = ((std::lround(o.rotation) % 360) + 360) % 360;
    s << qm::kindName(o.kind()) << ":";
    if (o.kind() == qm::Kind::Picture) s << static_cast<qm::Picture&>(o).path();
    if (o.kind() == qm::Kind::Text) s << static_cast<qm::Text&>(o).text;
    s << ":" << o.name << "@" << std::lround(p.x) << "," << std::lround(p.y) << "r" << angle
      << (o.highlighted() ? "h" : "") << ";";
  });
  return s.str();
}

// True when the room's own view is showing with no pad, panel, dial or strips over it. The dial
// and strips are recognised by their OK buttons, which named finds only while they are visible.
bool atMainView(RoomScene& room) {
  if (room.visibleView() != 0) return false;
  if (padOpen(room)) return false;
  if (room.puzzlePanel() && room.puzzlePanel()->shown()) return false;
  return !named(room, "dial OK") && !named(room, "slider OK");
}

}  // namespace game
