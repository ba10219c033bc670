// Every screen that holds text, and every alert, at the usual text size and with Large text
// on: each text lies inside the frame it is written on (the smallest button, plate, panel or
// tile drawn beneath its middle) and on the canvas, no two texts overlap, and with Large text
// on they are drawn half as large again.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "menus_harness.h"
#include "rooms/table/room_table.h"
#include "text_screens.h"

namespace {

using menus_test::GameRun;
constexpr float kSlack = 1;  // content units: antialiasing and rounding

bool inside(const qm::Box& in, const qm::Box& out) {
  return in.x >= out.x - kSlack && in.y >= out.y - kSlack &&
         in.x + in.w <= out.x + out.w + kSlack && in.y + in.h <= out.y + out.h + kSlack;
}

// A text's box holds its line's gap too; the glyphs keep a tenth of the size clear of its top
// and bottom, so two lines set that close still do not touch.
qm::Box ink(const qm::DrawCmd& t) {
  const float gap = t.fontSize * 0.1f;
  return {t.box.x, t.box.y + gap, t.box.w, t.box.h - 2 * gap};
}

bool overlap(const qm::Box& a, const qm::Box& b) {
  return a.x + kSlack < b.x + b.w && b.x + kSlack < a.x + a.w && a.y + kSlack < b.y + b.h &&
         b.y + kSlack < a.y + a.h;
}

bool solid(const qm::DrawCmd& f) {
  if (f.type != qm::DrawCmd::Picture && f.type != qm::DrawCmd::Polygon) return false;
  return f.alpha * (f.type == qm::DrawCmd::Polygon ? f.color.a : 1) >= 0.5f;
}

std::string where(const qm::Box& b) {
  char s[96];
  std::snprintf(s, sizeof s, "(%.0f, %.0f, %.0f x %.0f)", b.x, b.y, b.w, b.h);
  return s;
}

// What is wrong with the texts of a frame as drawn.
std::vector<std::string> layoutFaults(const qm::DrawList& list) {
  std::vector<std::string> out;
  const float canvasArea = qm::kCanvas.w * qm::kCanvas.h;
  std::vector<size_t> texts;
  std::vector<qm::Box> clips{qm::kCanvas};
  for (size_t i = 0; i < list.size(); ++i) {
    const qm::DrawCmd& t = list[i];
    if (t.type == qm::DrawCmd::ClipPush) clips.push_back(t.box);
    if (t.type == qm::DrawCmd::ClipPop && clips.size() > 1) clips.pop_back();
    if (t.type != qm::DrawCmd::Text || t.text.empty()) continue;
    // A scroll view shows what lies within it; what it has scrolled away is not on screen.
    if (clips.size() > 1 && !inside(t.box, clips.back())) continue;
    const std::string name = "\"" + t.text + "\" " + where(t.box);
    if (!inside(t.box, qm::kCanvas)) out.push_back(name + " runs off the screen");
    const float cx = t.box.x + t.box.w / 2, cy = t.box.y + t.box.h / 2;
    // Its frame: the solid thing drawn last before it under its middle (a backdrop larger
    // than the screen is none: the screen is the frame then).
    const qm::DrawCmd* frame = nullptr;
    for (size_t j = i; j-- > 0 && !frame;)
      if (solid(list[j]) && text_screens::boundsOf(list[j]).contains(cx, cy)) frame = &list[j];
    if (frame && text_screens::boundsOf(*frame).w * text_screens::boundsOf(*frame).h < canvasArea &&
        !inside(t.box, text_screens::boundsOf(*frame)))
      out.push_back(name + " leaves its frame " + where(text_screens::boundsOf(*frame)));
    for (size_t o : texts) {
      const qm::Box a = ink(t), b = ink(list[o]);
      if (!overlap(a, b)) continue;
      // Covered meanwhile where they meet (an alert's panel over the screen) is no overlap.
      const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
      const qm::Box meet{x0, y0, std::min(a.x + a.w, b.x + b.w) - x0,
                         std::min(a.y + a.h, b.y + b.h) - y0};
      bool covered = false;
      for (size_t j = o + 1; j < i && !covered; ++j)
        covered = solid(list[j]) && inside(meet, text_screens::boundsOf(list[j]));
      if (!covered)
        out.push_back(name + " overlaps \"" + list[o].text + "\" " + where(list[o].box));
    }
    texts.push_back(i);
  }
  return out;
}

// The largest font size on screen.
float largestText(const qm::DrawList& list) {
  float most = 0;
  for (const qm::DrawCmd& c : list)
    if (c.type == qm::DrawCmd::Text) most = std::max(most, c.fontSize);
  return most;
}

TEST(LargeText, EveryTextStaysInItsFrameAtBothSizes) {
  std::map<bool, std::map<std::string, float>> largest;
  for (bool large : {false, true}) {
    for (const text_screens::Screen& s : text_screens::screens()) {
      SCOPED_TRACE(s.what + (large ? ", large text" : ""));
      // Progress up to the last room, the game not yet rated (the gate stands at 25).
      GameRun g(text_screens::options(s, large));
      ASSERT_TRUE(text_screens::open(g, s)) << g.errors;
      qm::DrawList list = g.engine().drawList();
      for (const std::string& f : layoutFaults(list)) ADD_FAILURE() << f;
      if (s.script == "show panel") {
        // Every word and number the panel's items step through, each item a tap at a time.
        const game::RoomEntry* room = game::findRoom(game::roomOfScene(s.scene));
        size_t steps = 0;
        for (const game::PanelItem& it : room->panel().items)
          steps = std::max(steps, it.texts.size());
        for (size_t step = 0; step < std::max<size_t>(steps, 1); ++step) {
          std::string taps;
          for (const game::PanelItem& it : room->panel().items)
            taps += "tap " + std::to_string(it.x) + " " + std::to_string(it.y) + "\n";
          ASSERT_TRUE(g.run(taps)) << g.errors;
          for (const std::string& f : layoutFaults(g.engine().drawList()))
            ADD_FAILURE() << "step " << step + 1 << ": " << f;
        }
      }
      largest[large][s.what] = largestText(list);
    }
  }
  for (const auto& [what, size] : largest[false]) {
    if (size == 0) continue;
    SCOPED_TRACE(what);
    // At least half as large again: a headline that had to shrink to fit the screen at the
    // usual size wraps instead.
    EXPECT_GE(largest[true][what], size * 1.5f - 0.01f);
  }
}

// The checks themselves, on small drawn frames.
TEST(LargeText, TheCheckFindsTextsOutsideTheirFramesAndOnEachOther) {
  auto text = [](qm::Box b) {
    qm::DrawCmd c;
    c.type = qm::DrawCmd::Text;
    c.text = "OK";
    c.box = b;
    return c;
  };
  auto button = [](qm::Box b) {
    qm::DrawCmd c;
    c.type = qm::DrawCmd::Polygon;
    c.color = {0, 0, 0, 1};
    c.triangles = {{b.x, b.y}, {b.x + b.w, b.y}, {b.x + b.w, b.y + b.h}};
    return c;
  };
  struct Case {
    const char* what;
    qm::DrawList list;
    size_t faults;
  };
  const Case cases[] = {
      {"inside its button", {button({10, 10, 100, 40}), text({20, 20, 80, 20})}, 0},
      {"wider than its button", {button({10, 10, 100, 40}), text({5, 20, 110, 20})}, 1},
      {"off the screen", {text({300, 20, 40, 20})}, 1},
      {"two on each other", {text({10, 10, 50, 20}), text({40, 15, 50, 20})}, 1},
      {"one under the other", {text({10, 10, 50, 20}), text({10, 30, 50, 20})}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(layoutFaults(c.list).size(), c.faults);
  }
}

}  // namespace
