#pragma once
// The persisted settings: one JSON object, written whole to settings.json after every change.
// Members the game does not know are kept and written back. The JSON itself stays inside
// game/gamesettings.cpp; game/settings_json.h has the decoder and the first-run table for the
// few that work on the file's text.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace qm {
class Storage;
class Log;
}  // namespace qm

namespace game {

constexpr const char* kSettingsFile = "settings.json";
// The previous good generation of settings.json, written by the game alone at each save.
constexpr const char* kSettingsBackupFile = "settings.json.bak";
// Damaged files are kept as settings.json.corrupt (then .corrupt.1, .corrupt.2, ...), the
// newest kKeptCopies of them.
constexpr const char* kCorruptSuffix = ".corrupt";
constexpr int kKeptCopies = 10;
// The visit count only ever grows by one; it stops here, far past the prompt's threshold.
constexpr int kMaxRatedUsCount = 1000000000;
// A settings file is a few kilobytes; one larger than this, or nested deeper, is damaged.
constexpr size_t kMaxSettingsBytes = 1u << 20;
constexpr int kMaxSettingsDepth = 64;

class GameSettings {
 public:
  GameSettings();
  ~GameSettings();
  GameSettings(GameSettings&&) noexcept;
  GameSettings& operator=(GameSettings&&) noexcept;

  bool soundOn() const;  // off only when the member is exactly false
  void setSoundOn(bool on);
  // Within this build's rooms (a later build's file may hold more).
  int lastLevelOpened() const;
  // Never lowers the value.
  void raiseLastLevelOpened(int candidate);
  std::string ratedUsOnAppStore() const;
  void setRatedUsOnAppStore(const std::string& state);
  int ratedUsCount() const;
  // Held within 0 to kMaxRatedUsCount.
  void setRatedUsCount(int n);
  // A switch of the options screen (game/options.h): its member when that is a boolean,
  // else nothing. The first run writes none of them.
  std::optional<bool> option(const std::string& key) const;
  void setOption(const std::string& key, bool on);

  // Writes the whole table; the result is not looked at by the game. While settings.json is
  // held off (below) each save first tries again to read it or to keep its copy, and writes
  // only once that has worked.
  void save();
  // Where saves go (set by start-up).
  void bind(qm::Storage* storage, qm::Log* log) {
    storage_ = storage;
    log_ = log;
  }
  qm::Storage* storage() const { return storage_; }

  // Why settings.json is left as it is: it exists but cannot be read, or it is damaged and no
  // copy of its bytes could be kept yet.
  enum class Hold { None, Unreadable, Uncopied };
  Hold hold() const { return hold_; }

 private:
  friend struct SettingsFile;
  qm::Storage* storage_ = nullptr;
  qm::Log* log_ = nullptr;
  Hold hold_ = Hold::None;
  // settings.json.bak could not be read, or kept aside when damaged: it is never written.
  bool backupHeld_ = false;
  // The visit count was set back (to 0) this session: while the file is held off, the
  // session's count then stands on its own rather than adding to the file's.
  bool countLowered_ = false;
  // The bytes of the good generation now in settings.json, which the next save that changes
  // something moves to the backup; and the bytes known to be in the backup.
  std::optional<std::string> onDisk_, backup_;
  std::string lastHoldMessage_, lastBackupMessage_;
  // The JSON object itself, and the table as start-up left it (game/gamesettings.cpp).
  struct Tables;
  std::unique_ptr<Tables> tables_;
};

GameSettings& gamesettings();
void resetGameSettings();

// Loads settings.json into gamesettings, or writes the first-run defaults when there is none.
// - A file of an earlier build is migrated (game/settings_json.h): nothing counts as repaired.
// - A missing file with a last good generation (settings.json.bak) is restored from it.
// - A file that exists but cannot be read is never written over: the game plays on with the
//   defaults in memory, says so once, and tries the read again at each save; once it can be
//   read, its members win over what this session never changed.
// - A file that cannot be decoded (truncated, not JSON, too large, too deep) is rebuilt from
//   the last good generation, or the defaults when there is none, with what the damaged
//   text still plainly holds laid over it.
// - A file whose known members are missing or of the wrong type keeps every valid member;
//   the others come from the last good generation, or the defaults.
// In every repair progress is the highest that the file or its backup holds, and the
// original bytes are first kept under a name of their own (settings.json.corrupt,
// .corrupt.1, ...; the newest kKeptCopies); settings.json is only replaced once that copy is
// on disk. A damaged backup is kept aside the same way before a save replaces it. One log
// line says what happened.
void loadSettings(qm::Storage& storage, qm::Log* log);

}  // namespace game
