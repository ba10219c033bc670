/*
 * Builds the simulated adverts from plain shapes and text and puts them on the stage's overlay
 * layer. An interstitial is one named group holding a full-screen backdrop, the picture and texts
 * of the network's made-up game, and a close area that removes the whole group. The banner is
 * another named group, replaced on each call and put at the bottom of the layer. No state is kept
 * between calls: a group is found again by its name alone.
 */
#include "services/ad_standins.h"

#include <cmath>
#include <vector>

namespace game {

namespace {
// Each network advertises its own made-up game, so a screenshot tells them apart.
struct Creative {
  const char* title;
  const char* tagline;
  qm::Color sky, ground, accent;
};
// Any name other than "A" or "B" gets the last creative, so an unexpected network still shows a
// complete advert.
Creative creativeFor(const std::string& network) {
  if (network == "A")
    return {"Gem Garden Quest",
            "Match gems, grow your garden",
            {0.45f, 0.72f, 0.95f, 1},
            {0.36f, 0.7f, 0.32f, 1},
            {0.95f, 0.36f, 0.55f, 1}};
  if (network == "B")
    return {"Sky Harbor Tycoon",
            "Build the busiest port in the clouds",
            {0.98f, 0.7f, 0.45f, 1},
            {0.25f, 0.45f, 0.7f, 1},
            {0.98f, 0.85f, 0.3f, 1}};
  return {"Word Lantern",
          "Light the night, one word at a time",
          {0.2f, 0.18f, 0.42f, 1},
          {0.14f, 0.3f, 0.3f, 1},
          {1, 0.78f, 0.35f, 1}};
}

const qm::Color kWhite{1, 1, 1, 1};
const qm::Color kInk{0.12f, 0.13f, 0.16f, 1};
const qm::Color kMuted{0.45f, 0.47f, 0.52f, 1};
const qm::Color kInstall{0.1f, 0.62f, 0.35f, 1};
const qm::Color kStar{1, 0.76f, 0.1f, 1};

// Ten corners alternate between radius r and 0.45 r in steps of 36 degrees, starting straight up
// at -pi/2. With r = 7 the inner corners lie 3.15 from the centre.
qm::ShapePtr star(float x, float y, float r, qm::Color fill) {
  std::vector<qm::Point> pts;
  for (int i = 0; i < 10; ++i) {
    float a = -1.5707963f + i * 0.6283185f;
    float rr = i % 2 ? r * 0.45f : r;
    pts.push_back({rr * std::cos(a), rr * std::sin(a)});
  }
  return qm::newPolygon(x, y, pts, fill);
}

// The picture of the advert: a little landscape of the advertised game, on a card with
// rounded corners (the hills are clipped above a rounded strip of ground).
qm::GroupPtr heroCard(const Creative& c) {
  const qm::Box box{24, 86, 272, 220};
  const float r = 16, groundH = 44;
  float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
  // A copy of the ground colour at 80% brightness; the alpha stays as it was.
  auto far = c.ground;
  far.r *= 0.8f;
  far.g *= 0.8f;
  far.b *= 0.8f;
  auto card = qm::newGroup();
  card->insert(qm::newRoundedRect(cx, cy, box.w, box.h, r, c.sky));
  card->insert(qm::newRoundedRect(cx, box.y + box.h - groundH / 2, box.w, groundH, r, far));
  auto land = qm::newGroup();
  land->clip = true;
  // The clip ends at y 284, halfway down the ground strip (262 to 306). The strip's corners start
  // to curve at 290, so the hills overlap its top without squaring off the card's lower corners.
  land->clipBox = {box.x, box.y, box.w, box.h - groundH / 2};
  land->insert(qm::newCircle(box.x + 205, box.y + 62, 30, {1, 0.95f, 0.75f, 0.95f}));
  // Both hills are circles reaching past the card's sides, where the clip cuts them. The far one
  // goes in first so that the near one overlaps it.
  land->insert(qm::newCircle(box.x + 230, box.y + 270, 130, far));
  land->insert(qm::newCircle(box.x + 60, box.y + 250, 120, c.ground));
  card->insert(land);
  // The game's hero object: a gem-like badge in the accent colour.
  card->insert(qm::newPolygon(cx, cy + 10, {{0, -46}, {40, -12}, {24, 40}, {-24, 40}, {-40, -12}},
                              c.accent));
  card->insert(
      qm::newPolygon(cx, cy + 10, {{0, -46}, {16, -12}, {0, 40}, {-16, -12}}, {1, 1, 1, 0.35f}));
  return card;
}
}  // namespace

// The shared prefix lets a test count interstitials of any network, and the suffix tells which one
// is up.
std::string interstitialStandInName(const std::string& network) {
  return "interstitial:" + network;
}

void showInterstitialStandIn(qm::Engine& e, const std::string& network) {
  const Creative c = creativeFor(network);
  auto g = qm::newGroup();
  g->name = interstitialStandInName(network);
  // A full-screen advert keeps every touch from the game beneath it.
  auto back = qm::newRect(160, 240, 400, 640, {0.95f, 0.95f, 0.96f, 1});
  back->bleed = true;
  back->addTouchHandler([](qm::TouchEvent&) { return true; });
  back->focus.mode = qm::FocusMode::Cover;
  g->insert(back);

  auto badge = qm::newRoundedRect(44, 40, 58, 20, 4, {1, 0.8f, 0.2f, 1});
  g->insert(badge);
  g->insert(qm::newText("Test Ad", 44, 40, 11, true, kInk));
  g->insert(qm::newText("network " + network, 44, 60, 9, false, kMuted));

  g->insert(heroCard(c));
  g->insert(qm::newText(c.title, 160, 330, 20, true, kInk));
  g->insert(qm::newText(c.tagline, 160, 352, 12, false, kMuted));
  // The centres run from x 124 to 196, which puts the row's middle at 160.
  for (int i = 0; i < 5; ++i) g->insert(star(124 + 18 * i, 374, 7, kStar));
  g->insert(qm::newText("4.8  |  Free", 160, 392, 11, false, kMuted));
  auto install = qm::newRoundedRect(160, 428, 220, 44, 22, kInstall);
  // Takes the tap and does nothing: the button neither opens a page nor closes the advert.
  install->addTouchHandler([](qm::TouchEvent&) { return true; });
  g->insert(install);
  g->insert(qm::newText("INSTALL", 160, 428, 17, true, kWhite));
  g->insert(qm::newText("This is a test advertisement.", 160, 464, 9, false, kMuted));

  // Close: a pill in the top right with a generous touch area around it.
  std::weak_ptr<qm::Group> weak = g;
  // The touch area spans x 240 to 320 and y 18 to 62, wider than the 68 by 26 pill drawn over it,
  // and is all but transparent.
  auto closeHit = qm::newRect(kInterstitialCloseX, kInterstitialCloseY, 80, 44, {1, 1, 1, 0.01f});
  closeHit->label = "Close";
  // The handler belongs to a child of the group, so a strong pointer here would form a cycle and
  // keep the group alive after its removal.
  closeHit->addTouchHandler([weak](qm::TouchEvent& t) {
    // Only the end of a touch closes the advert; the other phases are taken without effect. The
    // locked pointer holds the group while it removes itself.
    if (t.phase == qm::TouchPhase::Ended)
      if (auto s = weak.lock()) s->removeSelf();
    return true;
  });
  g->insert(closeHit);
  auto pill = qm::newRoundedRect(kInterstitialCloseX, kInterstitialCloseY, 68, 26, 13,
                                 {0.2f, 0.21f, 0.25f, 0.9f});
  g->insert(pill);
  g->insert(qm::newText("Close", kInterstitialCloseX, kInterstitialCloseY, 13, true, kWhite));
  e.stage().overlays().insert(g);
}

void showBannerStandIn(qm::Engine& e, float x, float y) {
  // With x = -20 the width is 360, so the strip runs from -20 to 340.
  const float w = 320 - 2 * x;
  // At most one banner stays up. The loop must stop right after the removal, which changes the
  // list it walks.
  for (auto& c : e.stage().overlays().children()) {
    if (c->name == kBannerStandInName) {
      c->removeSelf();
      break;
    }
  }
  // Drawn inside a group whose origin is the banner's top-left corner.
  auto g = qm::newGroup();
  g->name = kBannerStandInName;
  g->x = x;
  g->y = y;
  const float h = kBannerHeight, mid = h / 2;
  auto strip = qm::newRect(w / 2, mid, w, h, {0.98f, 0.98f, 0.99f, 1});
  strip->stroke = {0.8f, 0.81f, 0.84f, 1};
  strip->strokeWidth = 1;
  g->insert(strip);
  g->insert(qm::newRoundedRect(22, mid, 34, 14, 3, {1, 0.8f, 0.2f, 1}));
  g->insert(qm::newText("Test Ad", 22, mid, 8, true, kInk));
  g->insert(qm::newRoundedRect(54, mid, 22, 22, 5, {0.95f, 0.36f, 0.55f, 1}));
  auto title = qm::newText("Gem Garden Quest - play free", 72, mid, 11, true, kInk);
  // Anchored at its left end, the title starts at 72, just past the icon's edge at 65.
  title->anchorX = 0;
  g->insert(title);
  // Placed from the right edge, so the button follows the strip's width.
  g->insert(qm::newRoundedRect(w - 32, mid, 48, 20, 10, kInstall));
  g->insert(qm::newText("OPEN", w - 32, mid, 10, true, kWhite));
  // Under every interstitial stand-in.
  e.stage().overlays().insertAt(0, g);
}

}  // namespace game
