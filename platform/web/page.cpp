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
  if (!window.quillmere.firstFrameAt) window.quillmere.firstFrameAt = performance.now();
  window.quillmere.frames = count;
});
EM_JS(void, qm_page_scene, (const char* name), {
  if (window.quillmere) window.quillmere.scene = UTF8ToString(name);
});

EM_JS(int, qm_page_reduced_motion, (), {
  return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});

namespace qm::web {

void savesChanged() {
  qm_page_saves_changed();
}

void framePresented(long count) {
  qm_page_frame(double(count));
}

void sceneShown(const std::string& name) {
  qm_page_scene(name.c_str());
}

bool prefersReducedMotion() {
  return qm_page_reduced_motion() != 0;
}

}  // namespace qm::web
