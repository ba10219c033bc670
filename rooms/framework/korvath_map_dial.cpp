// The dial overlay: ring pictures on black touch circles over a dimmed room; a finger that
// starts on a circle turns that circle's ring (or, for a fixed ring, lights it) until lifted.
#include <cmath>
#include <memory>

#include "game/context.h"
#include "game/globals.h"
#include "rooms/framework/korvath_map.h"

namespace game::Korvath_Map {

namespace {

constexpr const char* kOverlayName = "dial overlay";
constexpr float kCircleScale[4] = {1.0f, 0.7f, 0.485f, 0.25f};

// The touch a circle holds, from its start to its end.
struct Hold {
  bool holding = false;
  int id = 0;
  qm::Point last;
};

float degreesAbout(float x, float y, float cx, float cy) {
  return static_cast<float>(std::atan2(y - cy, x - cx) * 180.0 / M_PI);
}

// The scene view the rings live in: the top-level group under the stage's scene layer.
qm::Group* sceneViewOf(qm::DisplayObject& obj) {
  qm::Group& scenes = engine().stage().scenes();
  for (qm::Group* g = obj.parent(); g; g = g->parent())
    if (g->parent() == &scenes) return g;
  return nullptr;
}

}  // namespace

float notchTurn(float rotation, float inLine, bool clockwise) {
  // How far the next notch lies that way; a ring within half a degree of one is on it.
  float off = std::fmod(clockwise ? inLine - rotation : rotation - inLine, kNotchDegrees);
  if (off < 0) off += kNotchDegrees;
  if (off < 0.5f) off += kNotchDegrees;
  return clockwise ? off : -off;
}

qm::GroupPtr roundPuzzle(const std::array<qm::PicturePtr, 4>& rings,
                         const std::array<bool, 4>& movable, const std::array<float, 4>& inLine) {
  const Globals& g = globals();
  qm::Group* host = sceneViewOf(*rings[0]);
  if (!host) {
    qm::Scene* current = engine().scenes().current();
    if (!current) return nullptr;
    host = &current->view();
  }
  // An earlier overlay around these rings, open or closed, is dropped once they leave it.
  qm::Group* earlier = rings[0]->parent();
  if (earlier && earlier->name != kOverlayName) earlier = nullptr;

  const float cx = rings[0]->x, cy = rings[0]->y;
  const float radius = rings[0]->width / 2;

  auto overlay = qm::newGroup();
  overlay->name = kOverlayName;
  auto backdrop = qm::newRect(g._hW, g._hH - 50, 384, 380, {0, 0, 0, 1});
  backdrop->alpha = 0.6f;
  backdrop->name = "dial backdrop";
  backdrop->bleed = true;  // dims the room's overhang in the margins too
  // The ring keeps to the dial while it is open.
  backdrop->focus.mode = qm::FocusMode::Cover;
  overlay->insert(backdrop);

  std::array<qm::ShapePtr, 4> circles;
  for (int k = 0; k < 4; ++k) {
    auto circle = qm::newCircle(cx, cy, radius * kCircleScale[k], {0, 0, 0, 1});
    circle->name = "touch circle " + std::to_string(k + 1);
    auto hold = std::make_shared<Hold>();
    qm::PicturePtr ring = rings[k];
    const bool turns = movable[k];
    circle->addTouchHandler([hold, ring, turns, cx, cy](qm::TouchEvent& e) {
      if (e.phase == qm::TouchPhase::Began) {
        engine().stage().setFocus(e.target, e.id);
        *hold = {true, e.id, {e.x, e.y}};
        if (!turns) ring->setHighlight(true);
        return true;
      }
      // A touch that did not start here is taken and ignored.
      if (!hold->holding || hold->id != e.id) return true;
      if (e.phase == qm::TouchPhase::Moved) {
        // Not wrapped: crossing the line left of the centre makes one step 360 off, which
        // shows no change on screen.
        float a = degreesAbout(hold->last.x, hold->last.y, cx, cy);
        float b = degreesAbout(e.x, e.y, cx, cy);
        if (turns) ring->rotation += b - a;
        hold->last = {e.x, e.y};
      } else {
        engine().stage().releaseFocus(e.id);
        hold->holding = false;
        if (!turns) ring->setHighlight(false);
      }
      return true;
    });
    // Keys and the wheel turn the ring by the same handler: a finger going round the centre
    // at the distance of a point of the circle that a touch reaches, from the top, so the
    // turn never crosses the line left of the centre where the angle jumps.
    circle->label = "ring " + std::to_string(k + 1);
    const float line = inLine[k];
    std::weak_ptr<qm::Picture> weakRing = ring;
    circle->focus.onKey = [turns, cx, cy, radius, line, weakRing](const std::string& key,
                                                                  qm::Point at) {
      const bool clockwise = key == "Right" || key == "WheelDown";
      auto turned = weakRing.lock();
      if (!turns || !turned || (!clockwise && key != "Left" && key != "WheelUp")) return false;
      // The innermost circle is reached at the very centre, where a finger turns nothing.
      float r = std::hypot(at.x - cx, at.y - cy);
      if (r < 4) r = radius * kCircleScale[3] / 2;
      qm::syntheticTurn(engine(), {cx, cy}, r, -90, notchTurn(turned->rotation, line, clockwise));
      return true;
    };
    circle->focus.value = [weakRing] {
      auto turned = weakRing.lock();
      return turned ? turned->rotation : 0.f;
    };
    circles[k] = circle;
    overlay->insert(circle);
    overlay->insert(ring);  // keeps its angle
  }

  auto ok = engine().picture("assets/ok_btn.png", 90, 30, g._hW, 350);
  ok->name = "dial OK";
  ok->pressable = true;
  std::weak_ptr<qm::Picture> weakOk = ok;
  std::weak_ptr<qm::Shape> weakBackdrop = backdrop;
  std::array<std::weak_ptr<qm::Shape>, 4> weakCircles;
  for (int k = 0; k < 4; ++k) weakCircles[k] = circles[k];
  ok->addTouchHandler([rings, weakCircles, weakBackdrop, weakOk](qm::TouchEvent&) {
    // The first touch event of any phase closes the overlay.
    for (auto& ring : rings) ring->visible = false;
    for (auto& c : weakCircles)
      if (auto circle = c.lock()) circle->visible = false;
    if (auto b = weakBackdrop.lock()) b->visible = false;
    if (auto self = weakOk.lock()) self->visible = false;
    return true;
  });
  overlay->insert(ok);

  if (earlier) earlier->removeSelf();
  host->insert(overlay);
  return overlay;
}

}  // namespace game::Korvath_Map
