#pragma once
// The music loop on channel 1 and the touch sound on channel 2, honouring soundOn.
namespace game::sfx {

constexpr int kMusicChannel = 1, kTouchChannel = 2;
constexpr float kMusicVolume = 0.2f, kTouchVolume = 0.7f;

void init();
void playBackgroundMusic();
void playTouchSound();
void stopMusic();
// The music comes in after the start (the browser fetches it after the screens' files):
// nothing is loaded for it until musicArrived(), which starts it if the game is playing it.
void holdMusicUntilArrived();
void musicArrived();
// Forgets the loaded sounds (a new run of the game in the same process).
void reset();

}  // namespace game::sfx
