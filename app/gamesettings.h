#pragma once
// The persisted settings: one JSON object, written whole to settings.json after every change.
// Members the game does not know are kept and written back.
#include <nlohmann/json.hpp>
#include <string>

namespace qm {
class Storage;
class Log;
}  // namespace qm

namespace game {

constexpr const char* kSettingsFile = "settings.json";
constexpr int kLevelCount = 50;

class GameSettings {
 public:
  nlohmann::json table = nlohmann::json::object();

  bool soundOn() const;  // off only when the member is exactly false
  void setSoundOn(bool on) { table["soundOn"] = on; }
  int lastLevelOpened() const;
  // Never lowers the value.
  void raiseLastLevelOpened(int candidate);
  std::string ratedUsOnAppStore() const;
  void setRatedUsOnAppStore(const std::string& state) { table["ratedUsOnAppStore"] = state; }
  int ratedUsCount() const;
  void setRatedUsCount(int n) { table["ratedUsCount"] = n; }

  // Writes the whole table; the result is not looked at by the game.
  void save();
  // Where saves go (set by start-up).
  void bind(qm::Storage* storage, qm::Log* log) {
    storage_ = storage;
    log_ = log;
  }
  qm::Storage* storage() const { return storage_; }

 private:
  qm::Storage* storage_ = nullptr;
  qm::Log* log_ = nullptr;
};

GameSettings& gamesettings();
void resetGameSettings();

// First-run defaults, in their order.
nlohmann::json firstRunSettings();

// Loads settings.json into gamesettings, or writes the first-run defaults. A file that is
// not an object, or whose known members are missing or of the wrong type, keeps what is
// valid, fills the rest with defaults, keeps the original bytes in settings.json.corrupt
// and says so in one log line.
void loadSettings(qm::Storage& storage, qm::Log* log);

}  // namespace game
