#include "engine/focus.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scroll_view.h"

namespace qm {

namespace {

Box intersect(const Box& a, const Box& b) {
  float l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  float r = std::min(a.x + a.w, b.x + b.w), btm = std::min(a.y + a.h, b.y + b.h);
  return {l, t, std::max(0.f, r - l), std::max(0.f, btm - t)};
}

Point centreOf(const Box& b) {
  return {b.x + b.w / 2, b.y + b.h / 2};
}

Box boundsOf(const DisplayObject& o) {
  if (o.kind() == Kind::Circle) {
    Point c = o.worldPosition();
    float r = static_cast<const Shape&>(o).radius;
    return {c.x - r, c.y - r, 2 * r, 2 * r};
  }
  Point org = o.worldOrigin();
  return {org.x, org.y, o.width, o.height};
}

bool within(const DisplayObject* o, const DisplayObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

std::string labelOf(const DisplayObject& o) {
  if (!o.label.empty()) return o.label;
  if (!o.name.empty()) return o.name;
  if (o.kind() == Kind::Text) return static_cast<const Text&>(o).text;
  if (o.kind() == Kind::Picture) {
    const std::string& p = static_cast<const Picture&>(o).path();
    size_t slash = p.find_last_of('/'), dot = p.find_last_of('.');
    size_t from = slash == std::string::npos ? 0 : slash + 1;
    return p.substr(from, dot == std::string::npos || dot < from ? std::string::npos : dot - from);
  }
  return {};
}

// Whether a touch at p reaches `owner` before anything else that takes touches: objects in
// `inside` count as the owner (a scroll view's cells, seen while scrolled away).
bool reaches(Group& root, Point p, const DisplayObject* owner, const DisplayObject* inside) {
  if (!kCanvas.contains(p.x, p.y)) return false;
  for (auto& o : hitList(root, p.x, p.y)) {
    if (!o->effectivelyVisible()) continue;
    if (o.get() == owner || (inside && within(o.get(), inside))) return true;
    if (o->focus.mode != FocusMode::Skip) return false;
  }
  return false;
}

// The first point of the box, centre first, where a touch reaches the owner.
bool reachPoint(Group& root, const Box& box, const DisplayObject* owner,
                const DisplayObject* inside, Point* at) {
  static constexpr float kFractions[] = {0.5f, 0.2f, 0.8f};
  for (float fy : kFractions) {
    for (float fx : kFractions) {
      Point p{box.x + box.w * fx, box.y + box.h * fy};
      if (reaches(root, p, owner, inside)) {
        *at = p;
        return true;
      }
    }
  }
  return false;
}

struct Collector {
  Group& root;
  bool drops;  // an item is carried: only drop spots count
  std::vector<FocusTarget> out;
  bool modal = false;  // a modal object showed: `out` holds only what lies in and above it
  std::vector<std::weak_ptr<DisplayObject>>* claiming = nullptr;  // objects that claim the ring

  void object(DisplayObject& o, const ScrollView* scroll) {
    if (o.focus.spots) {
      auto spots = o.focus.spots();
      for (size_t i = 0; i < spots.size(); ++i) {
        const FocusSpot& s = spots[i];
        if (s.drop != drops) continue;
        FocusTarget t;
        t.object = o.shared_from_this();
        t.spot = static_cast<int>(i);
        t.box = intersect(s.box, kCanvas);
        t.label = s.label;
        t.drop = s.drop;
        if (t.box.w <= 0 || t.box.h <= 0) continue;
        // A drop spot is reached by the carried item's drag, not by a touch of its own.
        if (s.drop) {
          t.at = centreOf(t.box);
        } else if (s.at.x >= 0) {
          if (!reaches(root, s.at, &o, nullptr)) continue;
          t.at = s.at;
        } else if (!reachPoint(root, t.box, &o, nullptr, &t.at)) {
          continue;
        }
        out.push_back(std::move(t));
      }
      return;
    }
    if (drops || o.focus.mode != FocusMode::Auto || !o.hasTouchHandlers()) return;
    FocusTarget t;
    t.object = o.shared_from_this();
    t.label = labelOf(o);
    if (scroll) {
      Box whole = boundsOf(o);
      t.box = whole;
      // Scrolled out of the viewport: it counts while the view itself can be reached, and
      // scrolls into view when it takes the ring.
      Box view = scroll->clipBox;
      Box seen = intersect(whole, view);
      if (seen.w > 0 && seen.h > 0 && reachPoint(root, seen, &o, nullptr, &t.at)) {
        out.push_back(std::move(t));
      } else if (reachPoint(root, view, scroll, scroll, &t.at)) {
        t.at = centreOf(whole);
        out.push_back(std::move(t));
      }
      return;
    }
    t.box = intersect(boundsOf(o), kCanvas);
    if (t.box.w <= 0 || t.box.h <= 0) return;
    if (reachPoint(root, t.box, &o, nullptr, &t.at)) out.push_back(std::move(t));
  }

  void walk(DisplayObject& o, const ScrollView* scroll) {
    if (!o.visible) return;
    if (o.focus.claimsRing && claiming) claiming->push_back(o.shared_from_this());
    if (o.focus.modal) {
      out.clear();
      modal = true;
    }
    object(o, scroll);
    if (o.kind() != Kind::Group) return;
    auto& g = static_cast<Group&>(o);
    if (auto* sv = dynamic_cast<const ScrollView*>(&g)) scroll = sv;
    for (auto& c : g.children()) walk(*c, scroll);
  }
};

// Top to bottom in rows, left to right within a row.
void readingOrder(std::vector<FocusTarget>& v) {
  std::stable_sort(v.begin(), v.end(), [](const FocusTarget& a, const FocusTarget& b) {
    return centreOf(a.box).y < centreOf(b.box).y;
  });
  size_t rowStart = 0;
  for (size_t i = 1; i <= v.size(); ++i) {
    // A new row begins where a centre lies below the row's first box.
    bool newRow = i == v.size() || centreOf(v[i].box).y > v[rowStart].box.y + v[rowStart].box.h;
    if (!newRow) continue;
    std::stable_sort(v.begin() + rowStart, v.begin() + i,
                     [](const FocusTarget& a, const FocusTarget& b) {
                       return centreOf(a.box).x < centreOf(b.box).x;
                     });
    rowStart = i;
  }
}

bool isDigitKey(const std::string& k, std::string* digit) {
  std::string d = k.rfind("KP_", 0) == 0 ? k.substr(3) : k;
  if (d.size() != 1 || d[0] < '0' || d[0] > '9') return false;
  *digit = d;
  return true;
}

}  // namespace

bool isRingKey(const std::string& name) {
  static const char* kKeys[] = {"Tab",  "Shift+Tab", "Left",  "Right",    "Up",
                                "Down", "Return",    "space", "KP_Enter", "BackSpace"};
  std::string digit;
  return std::find(std::begin(kKeys), std::end(kKeys), name) != std::end(kKeys) ||
         isDigitKey(name, &digit);
}

const std::vector<std::string>& knownKeyNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v = {"back", "Escape", "Tab",    "Shift+Tab", "Left",     "Right",
                                  "Up",   "Down",   "Return", "space",     "KP_Enter", "BackSpace"};
    for (char d = '0'; d <= '9'; ++d) {
      v.push_back(std::string(1, d));
      v.push_back(std::string("KP_") + d);
    }
    return v;
  }();
  return names;
}

namespace {
const char* const kButtons[][2] = {
    {"A", "Return"},
    {"B", "back"},
    {"X", ""},
    {"Y", ""},
    {"Back", ""},
    {"Start", ""},
    {"LeftShoulder", "Shift+Tab"},
    {"RightShoulder", "Tab"},
    {"DPadUp", "Up"},
    {"DPadDown", "Down"},
    {"DPadLeft", "Left"},
    {"DPadRight", "Right"},
};
}  // namespace

const std::vector<std::string>& buttonNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (auto& b : kButtons) v.push_back(b[0]);
    return v;
  }();
  return names;
}

const char* keyForButton(const std::string& button) {
  for (auto& b : kButtons)
    if (button == b[0]) return b[1];
  return nullptr;
}

std::vector<FocusTarget> FocusRing::targets(bool* modal) const {
  return collect(modal, nullptr);
}

std::vector<FocusTarget> FocusRing::collect(bool* modal, Shown* claiming) const {
  Stage& stage = engine_.stage();
  Collector c{stage.root(), carrying(), {}};
  c.claiming = claiming;
  c.walk(stage.scenes(), nullptr);
  c.walk(stage.overlays(), nullptr);
  c.walk(stage.alerts(), nullptr);
  readingOrder(c.out);
  if (modal) *modal = c.modal;
  return c.out;
}

bool FocusRing::resolve(const Id& id, const std::vector<FocusTarget>& all, FocusTarget* out) const {
  auto obj = id.object.lock();
  if (!obj) return false;
  for (const FocusTarget& t : all) {
    if (t.object != obj || (t.spot < 0) != (id.spot < 0)) continue;
    if (t.spot >= 0 &&
        (t.box.x != id.box.x || t.box.y != id.box.y || t.box.w != id.box.w || t.box.h != id.box.h))
      continue;
    *out = t;
    return true;
  }
  return false;
}

bool FocusRing::current(FocusTarget* out) const {
  return resolve(current_, targets(), out);
}

DisplayObject* FocusRing::focusedObject() const {
  FocusTarget t;
  return current(&t) ? t.object.get() : nullptr;
}

void FocusRing::moveTo(const FocusTarget& t) {
  bool same = current_.object.lock() == t.object && current_.spot == t.spot;
  current_ = {t.object, t.spot, t.box};
  lastCentre_ = centreOf(t.box);
  // A cell scrolled out of view comes into it.
  for (Group* g = t.object->parent(); g; g = g->parent()) {
    auto* scroll = dynamic_cast<ScrollView*>(g);
    if (!scroll) continue;
    const Box& view = scroll->clipBox;
    constexpr float kMargin = 8;
    if (t.box.y < view.y + kMargin) {
      scroll->setScrollY(scroll->scrollY() - (view.y + kMargin - t.box.y));
    } else if (t.box.y + t.box.h > view.y + view.h - kMargin) {
      scroll->setScrollY(scroll->scrollY() + (t.box.y + t.box.h - (view.y + view.h - kMargin)));
    }
    break;
  }
  if (same) return;
  FocusTarget now;
  if (!current(&now)) now = t;
  listeners_.call(now);
}

bool FocusRing::claim(const std::vector<FocusTarget>& all, Shown claiming) {
  const FocusTarget* to = nullptr;
  for (auto& weak : claiming) {
    auto o = weak.lock();
    bool seen = std::any_of(claimsSeen_.begin(), claimsSeen_.end(),
                            [&](const auto& s) { return s.lock() == o; });
    if (seen || to) continue;
    // One that came into sight where the ring cannot reach it is left alone.
    for (const FocusTarget& t : all)
      if (t.object == o && t.spot < 0) to = &t;
  }
  claimsSeen_ = std::move(claiming);
  if (to) moveTo(*to);
  return to;
}

void FocusRing::refresh() {
  if (!shown_) return;
  bool modal = false;
  Shown claiming;
  auto all = collect(&modal, &claiming);
  if (claim(all, std::move(claiming))) return;
  FocusTarget t;
  if (resolve(current_, all, &t)) {
    lastCentre_ = centreOf(t.box);
    return;
  }
  if (all.empty()) {
    current_ = {};
    return;
  }
  // A modal object opened over the ring: the ring goes to its first target.
  auto was = current_.object.lock();
  if (modal && was && was->effectivelyVisible()) {
    moveTo(all.front());
    return;
  }
  // The nearest to where the ring last was, so closing a close-up or an overlay leaves it
  // close by; the first in reading order when it was never anywhere.
  const FocusTarget* best = &all.front();
  if (lastCentre_.x >= 0) {
    float bestD = 1e30f;
    for (const FocusTarget& c : all) {
      Point p = centreOf(c.box);
      float d = std::hypot(p.x - lastCentre_.x, p.y - lastCentre_.y);
      if (d < bestD) {
        bestD = d;
        best = &c;
      }
    }
  }
  moveTo(*best);
}

void FocusRing::step(int by) {
  auto all = targets();
  if (all.empty()) return;
  FocusTarget now;
  int n = static_cast<int>(all.size());
  int at = -1;
  if (resolve(current_, all, &now))
    for (int i = 0; i < n; ++i)
      if (all[i].object == now.object && all[i].spot == now.spot) at = i;
  int next = at < 0 ? (by > 0 ? 0 : n - 1) : ((at + by) % n + n) % n;
  moveTo(all[next]);
}

void FocusRing::arrow(const std::string& dir) {
  auto all = targets();
  FocusTarget now;
  if (!resolve(current_, all, &now)) {
    if (!all.empty()) moveTo(all.front());
    return;
  }
  if (now.object->focus.onKey && now.spot < 0 && now.object->focus.onKey(dir, now.at)) return;
  const float dx = dir == "Left" ? -1 : dir == "Right" ? 1 : 0;
  const float dy = dir == "Up" ? -1 : dir == "Down" ? 1 : 0;
  // Within 45 degrees of the direction first, then anywhere on that side; by centres, and
  // boxes sharing a centre (rings of one dial) by their top-left corners.
  for (int pass = 0; pass < 3; ++pass) {
    auto ref = [pass](const Box& b) { return pass < 2 ? centreOf(b) : Point{b.x, b.y}; };
    Point from = ref(now.box);
    const FocusTarget* best = nullptr;
    float bestScore = 1e30f;
    for (const FocusTarget& c : all) {
      if (c.object == now.object && c.spot == now.spot) continue;
      Point p = ref(c.box);
      float along = (p.x - from.x) * dx + (p.y - from.y) * dy;
      float across = std::fabs((p.x - from.x) * dy) + std::fabs((p.y - from.y) * dx);
      if (along <= 0.5f || (pass == 0 && across > along)) continue;
      float score = along + 2 * across;
      if (score < bestScore) {
        bestScore = score;
        best = &c;
      }
    }
    if (best) {
      moveTo(*best);
      return;
    }
  }
}

void FocusRing::tap(Point at) {
  engine_.syntheticTouch(TouchPhase::Began, at.x, at.y);
  engine_.syntheticTouch(TouchPhase::Ended, at.x, at.y);
}

bool FocusRing::shortcut(const std::string& key) {
  FocusTarget hit, confirm;
  bool found = false, hasConfirm = false;
  for (const FocusTarget& t : targets()) {
    if (t.spot >= 0) continue;
    if (!found && t.object->focus.shortcut == key) {
      hit = t;
      found = true;
    }
    if (!hasConfirm && t.object->focus.shortcut == "Return") {
      confirm = t;
      hasConfirm = true;
    }
  }
  if (!found) return false;
  tap(hit.at);
  // Typing a code leaves the ring on its Enter, so Return then confirms it.
  if (hasConfirm && key != "Return" && key != "BackSpace") moveTo(confirm);
  return true;
}

void FocusRing::activate(bool keypadEnter) {
  if (keypadEnter && shortcut("Return")) return;
  FocusTarget now;
  if (!current(&now)) {
    if (shortcut("Return")) return;
    step(1);
    return;
  }
  if (now.drop) {
    drop(now);
    return;
  }
  if (now.spot < 0 && now.object->focus.carried) {
    carried_ = now.object;
    auto spots = targets();
    if (spots.empty()) {
      carried_.reset();
      return;
    }
    moveTo(spots.front());
    return;
  }
  tap(now.at);
}

void FocusRing::drop(const FocusTarget& spot) {
  auto item = carried_.lock();
  carried_.reset();
  if (!item || !item->effectivelyVisible()) return;
  Point from = centreOf(boundsOf(*item)), to = centreOf(spot.box);
  // Short moves: an item that follows the finger stays under it all the way.
  const int moves = std::max(1, static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) / 8));
  std::vector<Point> path;
  for (int i = 0; i <= moves; ++i)
    path.push_back({from.x + (to.x - from.x) * i / moves, from.y + (to.y - from.y) * i / moves});
  syntheticDrag(engine_, path);
  // The ring goes back to the item's place, to the next one waiting there.
  lastCentre_ = from;
}

bool FocusRing::key(const std::string& name, const std::string& phase) {
  if (name == "back" && carrying()) {
    // Escape puts the carried item back: it never moved.
    if (phase == "up") {
      auto item = carried_.lock();
      carried_.reset();
      FocusTarget t;
      for (const FocusTarget& c : targets())
        if (c.object == item && c.spot < 0) moveTo(c);
    }
    return true;
  }
  if (!isRingKey(name)) return false;
  if (phase != "down") return true;
  if (!shown_) {
    // What came into sight while the ring was hidden claims nothing now.
    claimsSeen_.clear();
    collect(nullptr, &claimsSeen_);
    shown_ = true;
  }
  std::string digit;
  if (name == "Tab") {
    step(1);
  } else if (name == "Shift+Tab") {
    step(-1);
  } else if (name == "Left" || name == "Right" || name == "Up" || name == "Down") {
    arrow(name);
  } else if (name == "Return" || name == "space" || name == "KP_Enter") {
    activate(name == "KP_Enter");
  } else if (isDigitKey(name, &digit)) {
    shortcut(digit);
  } else if (name == "BackSpace") {
    shortcut("BackSpace");
  }
  return true;
}

void FocusRing::wheel(float x, float y, float dy) {
  if (dy == 0) return;
  for (auto& o : hitList(engine_.stage().root(), x, y)) {
    if (!o->effectivelyVisible()) continue;
    if (o->focus.onKey) {
      // A trackpad scrolls in fractions of a notch: they add up to one turn or step.
      wheelSum_ += dy;
      if (std::fabs(wheelSum_) < kWheelNotch) return;
      const char* k = wheelSum_ > 0 ? "WheelDown" : "WheelUp";
      wheelSum_ = 0;
      if (o->focus.onKey(k, {x, y})) return;
      continue;
    }
    if (auto* scroll = dynamic_cast<ScrollView*>(o.get())) {
      scroll->setScrollY(scroll->scrollY() + dy);
      return;
    }
    if (o->focus.mode != FocusMode::Skip) return;
  }
}

namespace {
// Two outlines, dark outside and light inside, so the ring shows on every background.
void frame(DrawList& out, Box b, float w, Color c) {
  DrawCmd d;
  d.type = DrawCmd::Polygon;
  d.color = c;
  d.bleed = true;
  Point o0{b.x, b.y}, o1{b.x + b.w, b.y}, o2{b.x + b.w, b.y + b.h}, o3{b.x, b.y + b.h};
  Point i0{b.x + w, b.y + w}, i1{b.x + b.w - w, b.y + w}, i2{b.x + b.w - w, b.y + b.h - w},
      i3{b.x + w, b.y + b.h - w};
  d.triangles = {o0, o1, i1, o0, i1, i0, o1, o2, i2, o1, i2, i1,
                 o2, o3, i3, o2, i3, i2, o3, o0, i0, o3, i0, i3};
  out.push_back(std::move(d));
}

const Color kDark{0.05f, 0.05f, 0.1f, 1}, kLight{1, 0.92f, 0.3f, 1};

void ring(DrawList& out, Box b) {
  // Kept on the canvas: a target as large as a room's view (the open door) shows it too.
  b = intersect({b.x - 3, b.y - 3, b.w + 6, b.h + 6}, kCanvas);
  frame(out, b, 4, kDark);
  frame(out, {b.x + 1, b.y + 1, b.w - 2, b.h - 2}, 2, kLight);
}

// A round target (a dial's ring) gets a round ring, at `r` out to `r + w`.
void circle(DrawList& out, Point c, float r, float w, Color colour) {
  DrawCmd d;
  d.type = DrawCmd::Polygon;
  d.color = colour;
  d.bleed = true;
  constexpr int kSides = 96;
  auto at = [&](int i, float radius) {
    double a = 2 * M_PI * i / kSides;
    return Point{static_cast<float>(c.x + radius * std::cos(a)),
                 static_cast<float>(c.y + radius * std::sin(a))};
  };
  for (int i = 0; i < kSides; ++i) {
    Point a0 = at(i, r), a1 = at(i + 1, r), b0 = at(i, r + w), b1 = at(i + 1, r + w);
    d.triangles.insert(d.triangles.end(), {a0, b0, b1, a0, b1, a1});
  }
  out.push_back(std::move(d));
}
}  // namespace

void FocusRing::draw(DrawList& out) const {
  if (!shown_) return;
  FocusTarget t;
  if (!current(&t)) return;
  if (auto item = carried_.lock()) {
    // The item in hand: a thinner ring of the same two colours.
    Box held = boundsOf(*item);
    frame(out, {held.x - 3, held.y - 3, held.w + 6, held.h + 6}, 3, kDark);
    frame(out, {held.x - 2, held.y - 2, held.w + 4, held.h + 4}, 1.5f, kLight);
  }
  if (t.spot < 0 && t.object->kind() == Kind::Circle) {
    Point c = t.object->worldPosition();
    float r = static_cast<const Shape&>(*t.object).radius;
    circle(out, c, r - 4, 6, kDark);
    circle(out, c, r - 3, 3, kLight);
    return;
  }
  ring(out, t.box);
}

void syntheticDrag(Engine& e, const std::vector<Point>& path) {
  if (path.empty()) return;
  e.syntheticTouch(TouchPhase::Began, path.front().x, path.front().y);
  for (size_t i = 1; i < path.size(); ++i)
    e.syntheticTouch(TouchPhase::Moved, path[i].x, path[i].y);
  e.syntheticTouch(TouchPhase::Ended, path.back().x, path.back().y);
}

void syntheticTurn(Engine& e, Point centre, float r, float fromDeg, float degrees) {
  std::vector<Point> path;
  constexpr int kMoves = 6;
  for (int i = 0; i <= kMoves; ++i) {
    double a = (fromDeg + degrees * i / kMoves) * M_PI / 180.0;
    path.push_back({static_cast<float>(centre.x + r * std::cos(a)),
                    static_cast<float>(centre.y + r * std::sin(a))});
  }
  syntheticDrag(e, path);
}

}  // namespace qm
