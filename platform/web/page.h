#pragma once
// What the game tells the page it runs in (web/shell.html), and through it the browser test.
#include <functional>
#include <string>

#include "engine/port/services.h"

namespace qm::web {

// The saves folder changed: the page copies it into IndexedDB.
void savesChanged();
// A frame reached the canvas; the first one marks the time to first frame.
void framePresented(long count);
// The frame loop woke, to a frame that is put on screen or not: how often it looks.
void loopWoke(long count);
// The scene now on screen.
void sceneShown(const std::string& name);

// Reading aloud in the page: its speech synthesis says each line, and an ARIA live region
// holds it too, so the phone's own screen reader reads it as well.
class PageSpeech : public Speech {
 public:
  void say(const std::string& text, bool interrupt) override;
};
// The system asks for less motion (the browser's prefers-reduced-motion media query).
bool prefersReducedMotion();

// The rooms' packs, which the page fetches as the game asks for them.
class PagePacks : public ScenePacks {
 public:
  void want(const std::string& scene, bool first) override;
  float progress(const std::string& scene) override;
  void fetchTheRest() override;
  // Called once, when the page has the music, which comes after the screens' files.
  static void whenMusicIn(std::function<void()> f);
};

}  // namespace qm::web
