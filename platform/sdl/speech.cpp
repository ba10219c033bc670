// Reading aloud on the desktop. speech-dispatcher first: it is the service the desktop's
// screen reader speaks through, so the player's own voice, rate and volume apply. When no
// such service runs, espeak-ng renders each line into samples on a thread of its own, and the
// game's audio plays them. Either library may be missing at build time.
#include <dirent.h>
#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/sdl/sdl_internal.h"

#ifdef QM_HAVE_SPEECHD
#include <libspeechd.h>
#endif
#ifdef QM_HAVE_ESPEAK
#include <espeak-ng/speak_lib.h>
#endif

namespace qm {

namespace {

#ifdef QM_HAVE_SPEECHD
// Where speech-dispatcher listens: the address it is told to use, else its socket in the
// session's runtime folder (or, without one, the user's cache).
bool speechServiceRuns() {
  if (const char* address = std::getenv("SPEECHD_ADDRESS"); address && *address) return true;
  std::string socket;
  if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run)
    socket = std::string(run) + "/speech-dispatcher/speechd.sock";
  else if (const char* home = std::getenv("HOME"); home && *home)
    socket = std::string(home) + "/.cache/speech-dispatcher/speechd.sock";
  struct stat st {};
  return !socket.empty() && ::stat(socket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}
#endif

#ifdef QM_HAVE_ESPEAK
// espeak-ng keeps one voice per process and calls back with the samples it makes.
int collectSamples(short* wav, int count, espeak_EVENT* events) {
  if (wav && count > 0 && events && events->user_data) {
    auto* out = static_cast<std::vector<int16_t>*>(events->user_data);
    out->insert(out->end(), wav, wav + count);
  }
  return 0;
}

// The lines to say, one after another, on a worker; a line said with `interrupt` drops
// those still waiting and cuts off the one playing.
class EspeakVoice {
 public:
  EspeakVoice(SdlAudio* audio, int rate) : audio_(audio), rate_(rate) {
    worker_ = std::thread([this] { run(); });
  }
  ~EspeakVoice() {
    {
      std::lock_guard<std::mutex> lock(m_);
      ending_ = true;
    }
    cv_.notify_all();
    worker_.join();
    espeak_Terminate();
  }
  void say(const std::string& text, bool interrupt) {
    {
      std::lock_guard<std::mutex> lock(m_);
      if (interrupt) {
        waiting_.clear();
        ++generation_;
        audio_->stop(DesktopSpeech::kChannel);
      }
      waiting_.push_back(text);
    }
    cv_.notify_all();
  }

 private:
  void run() {
    std::unique_lock<std::mutex> lock(m_);
    for (;;) {
      cv_.wait(lock, [&] { return ending_ || !waiting_.empty(); });
      if (ending_) return;
      std::string text = std::move(waiting_.front());
      waiting_.pop_front();
      const long generation = generation_;
      lock.unlock();
      std::vector<int16_t> samples;
      espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                   &samples);
      lock.lock();
      // Follows the line still playing, unless something newer cut in meanwhile.
      while (!ending_ && generation == generation_ && audio_->playing(DesktopSpeech::kChannel))
        cv_.wait_for(lock, std::chrono::milliseconds(30));
      if (ending_) return;
      if (generation == generation_) audio_->playSamples(DesktopSpeech::kChannel, samples, rate_);
    }
  }
  SdlAudio* audio_;
  int rate_;
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::string> waiting_;
  long generation_ = 0;
  bool ending_ = false;
  std::thread worker_;
};
#endif

}  // namespace

struct DesktopSpeech::Voices {
  SdlAudio* audio = nullptr;
  bool opened = false;
#ifdef QM_HAVE_SPEECHD
  SPDConnection* service = nullptr;
#endif
#ifdef QM_HAVE_ESPEAK
  std::unique_ptr<EspeakVoice> espeak;
#endif

  // At the first line, not at start: a player who never turns reading aloud on pays nothing
  // for it, and the first frame waits for no voice.
  void open() {
    if (opened) return;
    opened = true;
#ifdef QM_HAVE_SPEECHD
    // Only a service that runs already (its socket is there): one started for us would speak
    // with no voice the player chose.
    if (speechServiceRuns()) {
      char* error = nullptr;
      service = spd_open2("quillmere", "main", nullptr, SPD_MODE_THREADED, nullptr, 0, &error);
      free(error);
      if (service) return;
    }
#endif
#ifdef QM_HAVE_ESPEAK
    if (audio && sdl::kWorkerThreads) {
      const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
      if (rate > 0) {
        espeak_SetSynthCallback(collectSamples);
        espeak = std::make_unique<EspeakVoice>(audio, rate);
      }
    }
#endif
  }
};

DesktopSpeech::DesktopSpeech(SdlAudio* audio, Log* log) : voices_(std::make_unique<Voices>()) {
  voices_->audio = audio;
  (void)log;
}

DesktopSpeech::~DesktopSpeech() {
#ifdef QM_HAVE_SPEECHD
  if (voices_->service) spd_close(voices_->service);
#endif
}

void DesktopSpeech::say(const std::string& text, bool interrupt) {
  voices_->open();
#ifdef QM_HAVE_SPEECHD
  if (voices_->service) {
    if (interrupt) spd_cancel(voices_->service);
    spd_say(voices_->service, SPD_TEXT, text.c_str());
    return;
  }
#endif
#ifdef QM_HAVE_ESPEAK
  if (voices_->espeak) voices_->espeak->say(text, interrupt);
#endif
  (void)text;
  (void)interrupt;
}

bool DesktopSpeech::screenReaderRunning() {
  // Orca is the Linux desktop's screen reader; a process of that name is all there is to
  // ask without a session bus library.
  DIR* proc = opendir("/proc");
  if (!proc) return false;
  bool found = false;
  while (dirent* d = readdir(proc)) {
    if (d->d_name[0] < '0' || d->d_name[0] > '9') continue;
    std::ifstream comm(std::string("/proc/") + d->d_name + "/comm");
    std::string name;
    if (std::getline(comm, name) && name == "orca") {
      found = true;
      break;
    }
  }
  closedir(proc);
  return found;
}

}  // namespace qm
