#include "platform/web/page.h"

#include <emscripten.h>

// Each call goes to window.quillmere, which the page sets up before the game starts; a page
// without it (a bare test page) simply hears nothing.
EM_JS(void, qm_page_saves_changed, (), {
  if (window.quillmere && window.quillmere.savesChanged) window.quillmere.savesChanged();
});
EM_JS(void, qm_page_frame, (double count), {
  if (!window.quillmere) return;
  // No "===" in here: the formatter would split it.
  if (!window.quillmere.firstFrameAt) {
    window.quillmere.firstFrameAt = performance.now();
    // The pictures the page decoded for the first frame and the first frame did not take.
    if (window.quillmere.decoded) window.quillmere.decoded.clear();
  }
  window.quillmere.frames = count;
});
EM_JS(void, qm_page_woke, (double count), {
  if (window.quillmere) window.quillmere.wakes = count;
});
EM_JS(void, qm_page_scene, (const char* name), {
  if (window.quillmere) window.quillmere.scene = UTF8ToString(name);
});

EM_JS(void, qm_page_want_scene, (const char* name, int first), {
  if (window.quillmere && window.quillmere.wantScene)
    window.quillmere.wantScene(UTF8ToString(name), first != 0);
});
// 1 when the page fetches nothing (a bare test page): everything was packed at the start.
EM_JS(double, qm_page_scene_progress, (const char* name), {
  if (!window.quillmere || !window.quillmere.sceneProgress) return 1;
  return window.quillmere.sceneProgress(UTF8ToString(name));
});
EM_JS(void, qm_page_fetch_the_rest, (), {
  if (window.quillmere && window.quillmere.fetchTheRest) window.quillmere.fetchTheRest();
});

EM_JS(int, qm_page_reduced_motion, (), {
  return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});

EM_JS(void, qm_page_say, (const char* text, int interrupt), {
  if (window.quillmere && window.quillmere.say) window.quillmere.say(UTF8ToString(text), interrupt);
});

namespace qm::web {

void PageSpeech::say(const std::string& text, bool interrupt) {
  qm_page_say(text.c_str(), interrupt ? 1 : 0);
}

void savesChanged() {
  qm_page_saves_changed();
}

void framePresented(long count) {
  qm_page_frame(double(count));
}

void loopWoke(long count) {
  qm_page_woke(double(count));
}

void sceneShown(const std::string& name) {
  qm_page_scene(name.c_str());
}

bool prefersReducedMotion() {
  return qm_page_reduced_motion() != 0;
}

void PagePacks::want(const std::string& scene, bool first) {
  qm_page_want_scene(scene.c_str(), first ? 1 : 0);
}

float PagePacks::progress(const std::string& scene) {
  return static_cast<float>(qm_page_scene_progress(scene.c_str()));
}

void PagePacks::fetchTheRest() {
  qm_page_fetch_the_rest();
}

namespace {
std::function<void()> g_musicIn;
}

void PagePacks::whenMusicIn(std::function<void()> f) {
  g_musicIn = std::move(f);
}

}  // namespace qm::web

// The page's word that the music's pack is in (web/shell.html).
extern "C" EMSCRIPTEN_KEEPALIVE void qm_music_in() {
  if (auto f = std::move(qm::web::g_musicIn)) f();
}
