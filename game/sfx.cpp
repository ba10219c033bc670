#include "game/sfx.h"

#include "game/context.h"
#include "game/gamesettings.h"

namespace game::sfx {

namespace {
struct Sounds {
  bool loaded = false;
  int music = -1, touch = -1;
};
Sounds g_sounds;

qm::Audio* audio() {
  return services().engine ? platform().audio : nullptr;
}

// Loaded once, on first use; Android and the browser ship OGG, every other platform AAC. The music
// is streamed, decoded as it plays, so the menu's first frame never waits for a whole track; the
// touch sound is decoded whole, away from the start, before a room can ask for it.
void ensureLoaded() {
  if (g_sounds.loaded || !audio()) return;
  g_sounds.loaded = true;
  const char* ext = isAndroid() || isBrowser() ? ".ogg" : ".aac";
  g_sounds.music = audio()->loadStream(std::string("assets/audio/music") + ext);
  g_sounds.touch = audio()->loadSound(std::string("assets/audio/touch") + ext);
}
}  // namespace

void init() {
  ensureLoaded();
  if (!audio()) return;
  audio()->reserveChannels(2);
  audio()->setVolume(kMusicChannel, kMusicVolume);
  audio()->setVolume(kTouchChannel, kTouchVolume);
}

void playBackgroundMusic() {
  if (!gamesettings().soundOn()) return;
  ensureLoaded();
  // One copy only: a request while the loop already plays leaves it running.
  if (audio() && !audio()->playing(kMusicChannel))
    audio()->play(kMusicChannel, g_sounds.music, true);
}

void playTouchSound() {
  if (!gamesettings().soundOn()) return;
  ensureLoaded();
  if (audio()) audio()->play(kTouchChannel, g_sounds.touch, false);
}

void stopMusic() {
  if (audio()) audio()->stop(kMusicChannel);
}

void reset() {
  g_sounds = Sounds{};
}

}  // namespace game::sfx
