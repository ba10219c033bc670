// Every text the game writes reads against what lies behind it: a contrast of at least 4.5:1
// (3:1 for large text, 24 units or 19 bold), measured on the screen as drawn, without its
// texts, under nine in ten of the text's pixels. At both text sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_backend.h"
#include "text_screens.h"

namespace {

constexpr float kScale = 2;  // pixels a content unit: a small text's box still holds many

double linear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(double r, double g, double b) {
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}
double contrast(double a, double b) {
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool largeText(const qm::DrawCmd& t) {
  return t.fontSize >= 24 || (t.bold && t.fontSize >= 18.66f);
}

// The contrast that nine in ten of the pixels behind the text reach or pass, the text's own
// colour laid over each as it is drawn (blended by its opacity, or added).
double contrastBehind(const qm::DrawCmd& t, const qm::PixelImage& behind) {
  std::vector<double> ratios;
  const int x0 = int(t.box.x * kScale), y0 = int(t.box.y * kScale);
  const int x1 = int((t.box.x + t.box.w) * kScale), y1 = int((t.box.y + t.box.h) * kScale);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const auto p = behind.at(x, y);
      const double bg[3] = {p.r / 255.0, p.g / 255.0, p.b / 255.0};
      const double c[3] = {t.color.r, t.color.g, t.color.b};
      const double a = t.color.a * t.alpha;
      double ink[3];
      for (int i = 0; i < 3; ++i)
        ink[i] = t.additive ? std::min(1.0, bg[i] + c[i] * a) : c[i] * a + bg[i] * (1 - a);
      ratios.push_back(contrast(luminance(ink[0], ink[1], ink[2]), luminance(bg[0], bg[1], bg[2])));
    }
  }
  if (ratios.empty()) return 21;
  std::sort(ratios.begin(), ratios.end());
  return ratios[ratios.size() / 10];
}

// Under something drawn over it (an alert's veil).
bool coveredLater(const qm::DrawList& list, size_t i) {
  const qm::Box& b = list[i].box;
  for (size_t j = i + 1; j < list.size(); ++j) {
    const qm::DrawCmd& c = list[j];
    if (c.type != qm::DrawCmd::Picture && c.type != qm::DrawCmd::Polygon) continue;
    if (c.alpha * (c.type == qm::DrawCmd::Polygon ? c.color.a : 1) < 0.3f) continue;
    const qm::Box o = text_screens::boundsOf(c);
    if (o.x <= b.x && o.y <= b.y && o.x + o.w >= b.x + b.w && o.y + o.h >= b.y + b.h) return true;
  }
  return false;
}

TEST(TextContrast, EveryTextReadsAgainstWhatLiesBehindIt) {
  for (bool large : {false, true}) {
    for (const text_screens::Screen& s : text_screens::screens()) {
      SCOPED_TRACE(s.what + (large ? ", large text" : ""));
      menus_test::GameRun g(text_screens::options(s, large));
      ASSERT_TRUE(text_screens::open(g, s)) << g.errors;
      const qm::DrawList list = g.engine().drawList();
      // What each text is written on: the screen drawn without its texts.
      qm::DrawList bare;
      for (const qm::DrawCmd& c : list)
        if (c.type != qm::DrawCmd::Text) bare.push_back(c);
      auto* metrics = dynamic_cast<qm::SdlTextMetrics*>(g.host->platform().text);
      ASSERT_NE(metrics, nullptr);
      const qm::PixelImage behind = qm::renderOffscreen(bare, kScale, *metrics);
      std::vector<qm::Box> clips{qm::kCanvas};
      for (size_t i = 0; i < list.size(); ++i) {
        const qm::DrawCmd& t = list[i];
        if (t.type == qm::DrawCmd::ClipPush) clips.push_back(t.box);
        if (t.type == qm::DrawCmd::ClipPop && clips.size() > 1) clips.pop_back();
        if (t.type != qm::DrawCmd::Text || t.text.empty() || t.text == "*") continue;
        // Scrolled out of its view, or under something drawn over it: not there to be read.
        const qm::Box& c = clips.back();
        if (t.box.y >= c.y + c.h || t.box.y + t.box.h <= c.y || coveredLater(list, i)) continue;
        const double need = largeText(t) ? 3 : 4.5, got = contrastBehind(t, behind);
        EXPECT_GE(got, need) << "\"" << t.text << "\" at " << t.box.x << ", " << t.box.y << " ("
                             << t.fontSize << (t.bold ? " bold" : "") << ")";
      }
    }
  }
}

}  // namespace
