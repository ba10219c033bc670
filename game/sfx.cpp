#include "game/sfx.h"

#include "game/context.h"
#include "game/gamesettings.h"

namespace game::sfx {

namespace {
struct Sounds {
  bool loaded = false;
  int music = -1, touch = -1;
  bool musicWanted = false;  // playing, as far as the game is concerned
};
Sounds g_sounds;
bool g_musicLater = false;

qm::Audio* audio() {
  return services().engine ? platform().audio : nullptr;
}

// Android and the browser ship OGG, every other platform AAC.
std::string soundFile(const char* name) {
  return std::string("assets/audio/") + name + (isAndroid() || isBrowser() ? ".ogg" : ".aac");
}

// Loaded once, on first use. The music is streamed, decoded as it plays, so the menu's first
// frame never waits for a whole track; the touch sound is decoded whole, away from the start,
// before a room can ask for it.
void ensureLoaded() {
  if (g_sounds.loaded || !audio()) return;
  g_sounds.loaded = true;
  if (!g_musicLater) g_sounds.music = audio()->loadStream(soundFile("music"));
  g_sounds.touch = audio()->loadSound(soundFile("touch"));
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
  g_sounds.musicWanted = true;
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
  g_sounds.musicWanted = false;
  if (audio()) audio()->stop(kMusicChannel);
}

void holdMusicUntilArrived() {
  g_musicLater = true;
}

void musicArrived() {
  if (!g_musicLater) return;
  g_musicLater = false;
  if (!g_sounds.loaded) return;  // loaded with the rest on first use
  if (audio()) g_sounds.music = audio()->loadStream(soundFile("music"));
  if (g_sounds.musicWanted && gamesettings().soundOn()) playBackgroundMusic();
}

void reset() {
  g_sounds = Sounds{};
}

}  // namespace game::sfx
