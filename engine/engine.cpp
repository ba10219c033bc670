/*
 * Turns queued input and the passing of time into changes of the display tree, and that tree into
 * a flat list of draw commands. The input calls only append to one queue; deliver() drains it, and
 * handle() routes each entry to the stage, the focus ring, the key handlers or the resume hooks.
 * Scene changes are applied between entries, so the next one meets the new scene. frame() delivers
 * first, then runs timers, tweens and scroll views, and speaks last, once the focus ring has
 * settled. drawList() is a separate step: Builder walks the layers back to front.
 */
#include "engine/engine.h"

#include <cmath>
#include <iostream>

#include "engine/scroll_view.h"
#include "engine/text_layout.h"

namespace qm {

Engine::Engine(Platform& p) : platform_(p), scenes_(*this), alerts_(stage_), narration_(p) {
  setTextMetrics(p.text);
  alerts_.onShown = [this](const AlertInfo& a) { narration_.say(spokenAlert(a)); };
  // Only marks the move; frame() speaks the label later, so several moves in one frame are spoken
  // once.
  focus_.onChange([this](const FocusTarget&) { focusMoved_ = true; });
}

Engine::~Engine() {
  // Must come first: timers, tweens, alerts and the focus ring are declared after scenes_, so they
  // are destroyed before it. Here they still exist, and so do the text metrics.
  scenes_.shutdown();
  setTextMetrics(nullptr);
}

void Engine::log(const std::string& line) {
  if (platform_.log) {
    platform_.log->line(line);
  } else {
    std::cerr << line << "\n";
  }
}

PicturePtr Engine::picture(const std::string& path, float w, float h, float x, float y) {
  auto p = newPicture(path, w, h, x, y);
  if (platform_.pictures) p->setHandle(platform_.pictures->acquire(path));
  return p;
}

void Engine::touch(TouchPhase phase, float x, float y, int id) {
  queue_.push_back({Input::Touch, phase, x, y, id, {}, {}});
}

// "Escape" is renamed before queueing, so the code behind the queue has to know only "back".
void Engine::key(const std::string& name, const std::string& phase) {
  queue_.push_back(
      {Input::Key, TouchPhase::Began, 0, 0, 0, name == "Escape" ? "back" : name, phase});
}

void Engine::button(const std::string& name, const std::string& phase) {
  const char* k = keyForButton(name);
  // An unknown button gives null and an unassigned one, such as "X", an empty name; neither queues
  // anything.
  if (k && *k) key(k, phase);
}

void Engine::wheel(float x, float y, float dy) {
  Input in{Input::Wheel, TouchPhase::Began, x, y, 0, {}, {}};
  in.dy = dy;
  queue_.push_back(in);
}

// Called while an event is being handled, this lands at the back of the queue and is delivered by
// the same deliver() loop.
void Engine::syntheticTouch(TouchPhase phase, float x, float y) {
  Input in{Input::Touch, phase, x, y, kFocusTouchId, {}, {}};
  in.synthetic = true;
  queue_.push_back(in);
}

void Engine::resume() {
  queue_.push_back({Input::Resume, TouchPhase::Began, 0, 0, 0, {}, {}});
}

void Engine::handle(const Input& in) {
  switch (in.type) {
    case Input::Touch:
      if (!in.synthetic) focus_.touched();
      stage_.dispatchTouch(in.phase, in.id, in.x, in.y);
      break;
    case Input::Wheel:
      focus_.wheel(in.x, in.y, in.dy);
      break;
    case Input::Key:
      // As a native dialog does, an open alert takes the back key: its release closes the
      // alert without a button, and the scene beneath never sees it.
      if (in.name == "back" && alerts_.count() > 0) {
        if (in.keyPhase == "up") alerts_.dismissTop();
        break;
      }
      // The ring has first refusal. It takes its own keys in every phase, so the release of "Tab",
      // say, does not reach keys_ either.
      if (focus_.key(in.name, in.keyPhase)) break;
      keys_.dispatch({in.name, in.keyPhase, scenes_.currentName()});
      break;
    case Input::Resume: {
      // Runs over a copy, because a hook may call onResume() and make the vector reallocate under
      // the loop.
      auto hooks = resumeHooks_;
      for (auto& h : hooks) h();
      break;
    }
  }
}

void Engine::deliver() {
  scenes_.applyPending();
  while (!queue_.empty()) {
    // Copied and removed before handling, since a handler may queue more: a focus tap adds a Began
    // and an Ended, which this loop then delivers too.
    Input in = queue_.front();
    queue_.pop_front();
    handle(in);
    scenes_.applyPending();
  }
  focus_.refresh();
}

void Engine::frame(double dtMs) {
  deliver();
  timers_.advance(dtMs);
  // A scene change asked for by a timer is carried out before the tweens advance.
  scenes_.applyPending();
  tweens_.advance(dtMs);
  for (auto it = scrollViews_.begin(); it != scrollViews_.end();) {
    if (auto v = it->lock(); v && !v->removed()) {
      v->step(dtMs);
      ++it;
    } else {
      // Views that are gone or removed are dropped here; erase() returns the next valid iterator,
      // so only the other branch increments.
      it = scrollViews_.erase(it);
    }
  }
  scenes_.applyPending();
  focus_.refresh();
  narration_.poll();
  FocusTarget t;
  const bool ring = focus_.shown() && focus_.current(&t);
  // A move, or the focused thing's own label changing (a ring turned, an item selected).
  const bool label = ring && (focusMoved_ || t.label != spokenFocus_);
  // What the player's key brought cuts off what was being said; the label comes after the
  // descriptions, so the view is heard before what the ring is on in it.
  const bool said = narration_.flush(label);
  if (label) narration_.sayNow(t.label, !said);
  // Cleared while no ring shows, so the same label is spoken again when the ring comes back.
  spokenFocus_ = ring ? t.label : std::string();
  focusMoved_ = false;
}

bool Engine::animating() const {
  if (tweens_.active() > 0 || timers_.active() > 0 || !queue_.empty()) return true;
  if (scenes_.waiting()) return true;  // the files it waits for come in between frames
  for (auto& w : scrollViews_) {
    auto v = w.lock();
    if (v && !v->removed() && v->effectivelyVisible()) {
      float s = v->scrollY();
      // A view pulled past its end still counts: with maxScroll 200, a scrollY of 215 keeps this
      // true even if moving() is false.
      if (v->moving() || s < 0 || s > v->maxScroll()) return true;
    }
  }
  return false;
}

void Engine::registerScrollView(const std::shared_ptr<ScrollView>& v) {
  scrollViews_.push_back(v);
}

// ---- drawing ----

namespace {

struct Builder {
  DrawList out;

  // With y growing downwards, positive degrees turn clockwise: (10, 0) about (0, 0) by 90 becomes
  // (0, 10).
  static Point rotate(Point p, Point pivot, float deg) {
    if (deg == 0) return p;
    double r = deg * M_PI / 180.0;
    double c = std::cos(r), s = std::sin(r);
    double dx = p.x - pivot.x, dy = p.y - pivot.y;
    return {static_cast<float>(pivot.x + dx * c - dy * s),
            static_cast<float>(pivot.y + dx * s + dy * c)};
  }

  // One triangle per edge, from the centre, the last edge closing the ring. The fill is exact only
  // when the centre sees each edge from inside.
  void fan(const std::vector<Point>& ring, Point centre, Color c, float alpha) {
    if (ring.size() < 3 || c.a * alpha <= 0) return;
    DrawCmd d;
    d.type = DrawCmd::Polygon;
    d.color = c;
    d.alpha = alpha;
    for (size_t i = 0; i < ring.size(); ++i) {
      d.triangles.push_back(centre);
      d.triangles.push_back(ring[i]);
      d.triangles.push_back(ring[(i + 1) % ring.size()]);
    }
    out.push_back(std::move(d));
  }

  // The stroke lies inside the ring, made by pulling each point w towards the centre. On a 100 by
  // 100 square with w 10, a corner 70.7 from the centre moves about 7.07 along each axis.
  void outline(const std::vector<Point>& ring, Point centre, float w, Color c, float alpha) {
    if (ring.size() < 3 || w <= 0 || c.a * alpha <= 0) return;
    DrawCmd d;
    d.type = DrawCmd::Polygon;
    d.color = c;
    d.alpha = alpha;
    auto inset = [&](Point p) {
      float dx = p.x - centre.x, dy = p.y - centre.y;
      float len = std::sqrt(dx * dx + dy * dy);
      // A point nearer than w stops at the centre instead of crossing it; this also keeps a zero
      // length out of the division.
      if (len <= w) return centre;
      float k = (len - w) / len;
      return Point{centre.x + dx * k, centre.y + dy * k};
    };
    for (size_t i = 0; i < ring.size(); ++i) {
      Point a = ring[i], b = ring[(i + 1) % ring.size()];
      Point ai = inset(a), bi = inset(b);
      d.triangles.insert(d.triangles.end(), {a, b, bi, a, bi, ai});
    }
    out.push_back(std::move(d));
  }

  void shape(const Shape& s, float alpha) {
    Point pos = s.worldPosition();
    Point o = s.worldOrigin();
    Point centre{o.x + s.width / 2, o.y + s.height / 2};
    std::vector<Point> ring;
    switch (s.kind()) {
      case Kind::Rect:
        ring = {{o.x, o.y},
                {o.x + s.width, o.y},
                {o.x + s.width, o.y + s.height},
                {o.x, o.y + s.height}};
        break;
      case Kind::RoundedRect: {
        // Capped at half the shorter side, so opposite corners cannot overlap.
        float r = std::min({s.cornerRadius, s.width / 2, s.height / 2});
        Point corners[4] = {{o.x + s.width - r, o.y + r},
                            {o.x + s.width - r, o.y + s.height - r},
                            {o.x + r, o.y + s.height - r},
                            {o.x + r, o.y + r}};
        // Clockwise from the top right, seven points per corner in steps of 15 degrees: corner 1,
        // step 2 lies at -90 + 90 + 30 = 30 degrees.
        for (int c = 0; c < 4; ++c) {
          for (int i = 0; i <= 6; ++i) {
            double a = (-90 + 90 * c + 15 * i) * M_PI / 180.0;
            ring.push_back({static_cast<float>(corners[c].x + r * std::cos(a)),
                            static_cast<float>(corners[c].y + r * std::sin(a))});
          }
        }
        break;
      }
      case Kind::Circle: {
        centre = pos;
        // Larger circles get more sides: radius 10 gives 24, radius 100 gives 150.
        int n = std::max(24, static_cast<int>(s.radius * 1.5f));
        for (int i = 0; i < n; ++i) {
          double a = 2 * M_PI * i / n;
          ring.push_back({static_cast<float>(pos.x + s.radius * std::cos(a)),
                          static_cast<float>(pos.y + s.radius * std::sin(a))});
        }
        break;
      }
      case Kind::Polygon: {
        float cx = 0, cy = 0;
        for (auto& p : s.points) {
          ring.push_back({pos.x + p.x, pos.y + p.y});
          cx += p.x;
          cy += p.y;
        }
        // The mean of the vertices: (0, 0), (30, 0), (0, 30) gives (10, 10) from the position. An
        // empty ring would divide by zero.
        if (!ring.empty()) centre = {pos.x + cx / ring.size(), pos.y + cy / ring.size()};
        break;
      }
      default:
        return;
    }
    // Turned about the object's position, not the middle of its box, so the centre has to turn as
    // well.
    for (auto& p : ring) p = rotate(p, pos, s.rotation);
    centre = rotate(centre, pos, s.rotation);
    const size_t first = out.size();
    fan(ring, centre, s.fill, alpha);
    outline(ring, centre, s.strokeWidth, s.stroke, alpha);
    blendAndLight(first, s);
  }

  // Shapes and texts are drawn in their own colours: their additive blending goes with their
  // commands, and the highlight lights their colours up by 2^exposure (pictures get theirs
  // from the backend, which brightens their pixels).
  void blendAndLight(size_t first, const DisplayObject& o) {
    // Exposure 1 doubles the colour: 0.3 becomes 0.6, and 0.7 stops at 1. Zero or negative
    // exposure changes nothing.
    const float gain = o.exposure > 0 ? std::pow(2.f, o.exposure) : 1.f;
    for (size_t i = first; i < out.size(); ++i) {
      out[i].additive = o.additive;
      Color& c = out[i].color;
      c.r = std::min(1.f, c.r * gain);
      c.g = std::min(1.f, c.g * gain);
      c.b = std::min(1.f, c.b * gain);
    }
  }

  void text(const Text& t, float alpha) {
    if (t.text.empty() || t.fill.a * alpha <= 0) return;
    float size = t.fontSize;
    std::vector<std::string> lines = t.wrapWidth > 0 ? wrapText(t.text, size, t.bold, t.wrapWidth)
                                                     : std::vector<std::string>{t.text};
    float blockW = 0;
    for (auto& l : lines) blockW = std::max(blockW, measureText(l, size, t.bold).x);
    if (t.fitWidth > 0 && blockW > t.fitWidth) {
      // Shrinks, never enlarges: 400 wide with fitWidth 300 takes size 24 to 18. The line breaks
      // stay as wrapped at the full size, and the widths are measured afresh.
      size *= t.fitWidth / blockW;
      blockW = 0;
      for (auto& l : lines) blockW = std::max(blockW, measureText(l, size, t.bold).x);
    }
    float lineH = measureText("Ag", size, t.bold).y;
    float blockH = lineH * lines.size();
    Point pos = t.worldPosition();
    float left = pos.x - t.anchorX * blockW, top = pos.y - t.anchorY * blockH;
    const size_t first = out.size();
    for (size_t i = 0; i < lines.size(); ++i) {
      Point m = measureText(lines[i], size, t.bold);
      DrawCmd d;
      d.type = DrawCmd::Text;
      // Each line is centred within the block, whatever the anchor; the shared pivot below makes
      // the lines turn as one.
      d.box = {left + (blockW - m.x) / 2, top + lineH * i, m.x, m.y};
      d.pivot = pos;
      d.rotation = t.rotation;
      d.alpha = alpha;
      d.color = t.fill;
      d.text = lines[i];
      d.fontSize = size;
      d.bold = t.bold;
      out.push_back(std::move(d));
    }
    blendAndLight(first, t);
  }

  // A pressed button or key, and everything in it, is drawn at this share of its brightness.
  static constexpr float kPressedShade = 0.7f;

  // `bleed` and `shade` come down from the object's ancestors.
  void node(DisplayObject& o, float alpha, bool bleed = false, float shade = 1) {
    // An invisible or fully transparent object leaves out its whole subtree, clip commands
    // included.
    if (!o.visible) return;
    alpha *= o.alpha;
    if (alpha <= 0) return;
    bleed = bleed || o.bleed;
    // Shades multiply down the tree: a pressed key in a pressed group is drawn at 0.49.
    if (o.pressed) shade *= kPressedShade;
    const size_t first = out.size();
    switch (o.kind()) {
      case Kind::Group: {
        auto& g = static_cast<Group&>(o);
        if (g.clip) {
          DrawCmd c;
          c.type = DrawCmd::ClipPush;
          c.box = g.clipBox;
          out.push_back(c);
        }
        for (auto& child : g.children()) node(*child, alpha, bleed, shade);
        // Each push needs its pop, so nothing between the two may return early.
        if (g.clip) {
          DrawCmd c;
          c.type = DrawCmd::ClipPop;
          out.push_back(c);
        }
        break;
      }
      case Kind::Picture: {
        auto& p = static_cast<Picture&>(o);
        DrawCmd d;
        d.type = DrawCmd::Picture;
        Point org = p.worldOrigin();
        // Overdraw extends the box but not the pivot: height 100 with 10 above and 20 below gives
        // 130, starting 10 higher.
        d.box = {org.x, org.y - p.overdrawTop, p.width,
                 p.height + p.overdrawTop + p.overdrawBottom};
        d.pivot = p.worldPosition();
        d.rotation = p.rotation;
        d.alpha = alpha;
        d.additive = p.additive;
        d.exposure = p.exposure;
        d.picture = p.handle();
        d.text = p.path();
        out.push_back(std::move(d));
        break;
      }
      case Kind::Text:
        text(static_cast<Text&>(o), alpha);
        break;
      // Whatever is not handled above is cast to Shape, so a new kind of another class needs its
      // own case.
      default:
        shape(static_cast<Shape&>(o), alpha);
        break;
    }
    // Marking them again would apply a pressed group's shade twice.
    if (o.kind() == Kind::Group) return;  // its children marked their own commands
    for (size_t i = first; i < out.size(); ++i) {
      DrawCmd& d = out[i];
      d.bleed = bleed;
      if (shade == 1) continue;
      if (d.type == DrawCmd::Picture) {
        d.shade = shade;
      } else {
        // Applied after the exposure gain and its cap: 0.8 at exposure 1 becomes 1, then 0.7 when
        // pressed.
        d.color.r *= shade;
        d.color.g *= shade;
        d.color.b *= shade;
      }
    }
  }
};

}  // namespace

DrawList Engine::drawList() {
  Builder b;
  b.node(stage_.scenes(), 1);
  b.node(stage_.overlays(), 1);
  b.node(stage_.alerts(), 1);
  if (showHotspots) b.node(stage_.debug(), 1);
  // Added last, so the ring lies over the alerts and the debug layer too.
  focus_.draw(b.out);
  // A member is not moved on return by itself; without std::move the whole list would be copied.
  return std::move(b.out);
}

}  // namespace qm
