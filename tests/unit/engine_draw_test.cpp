// What the engine hands the backend for shapes and texts: their additive blending goes with
// every command they make, and a highlighted one is drawn in lit-up colours (pictures get
// their highlight from the backend).
#include <gtest/gtest.h>

#include "menus_harness.h"

namespace {

using menus_test::GameRun;

// The commands `o` alone makes.
qm::DrawList drawnAlone(GameRun& g, const qm::ObjectPtr& o) {
  const size_t before = g.engine().drawList().size();
  g.engine().stage().overlays().insert(o);
  qm::DrawList all = g.engine().drawList();
  o->removeSelf();
  // Overlays are drawn after the scenes; no alert or hotspot is up to come after them.
  return qm::DrawList(all.begin() + before, all.end());
}

TEST(EngineDraw, ShapesAndTextsCarryTheirBlendingAndTheirHighlight) {
  GameRun g({});
  auto square = qm::newRect(100, 100, 50, 50, {0.4f, 0.2f, 0.1f, 1});
  square->stroke = {0.3f, 0.3f, 0.3f, 1};
  square->strokeWidth = 2;
  auto text = qm::newText("12", 100, 100, 23, false, {0.4f, 0.4f, 0.3f, 1});
  for (const qm::ObjectPtr& o : {qm::ObjectPtr(square), qm::ObjectPtr(text)}) {
    SCOPED_TRACE(qm::kindName(o->kind()));
    const qm::DrawList plain = drawnAlone(g, o);
    ASSERT_FALSE(plain.empty());
    for (const qm::DrawCmd& c : plain) EXPECT_FALSE(c.additive);

    o->additive = true;
    o->setHighlight(true);
    const qm::DrawList lit = drawnAlone(g, o);
    ASSERT_EQ(lit.size(), plain.size());
    for (size_t i = 0; i < lit.size(); ++i) {
      EXPECT_TRUE(lit[i].additive);
      // Brighter in every channel, by the same gain, never past full.
      EXPECT_GT(lit[i].color.r, plain[i].color.r);
      EXPECT_NEAR(lit[i].color.g / plain[i].color.g, lit[i].color.r / plain[i].color.r, 1e-4);
      EXPECT_LE(lit[i].color.r, 1.f);
      EXPECT_EQ(lit[i].color.a, plain[i].color.a);
    }
    o->additive = false;
    o->setHighlight(false);
  }
}

}  // namespace
