#include "game/gamesettings.h"

#include <algorithm>
#include <cmath>

#include "engine/port/services.h"
#include "game/settings_json.h"
#include "rooms/table/room_table.h"

namespace game {

using nlohmann::json;

struct GameSettings::Tables {
  json table = json::object();
  // The table as start-up left it. While the file is held off, what differs from it is what
  // this session changed, laid over the file once it can be read.
  json baseline;
};

GameSettings::GameSettings() : tables_(std::make_unique<Tables>()) {}
GameSettings::~GameSettings() = default;
GameSettings::GameSettings(GameSettings&&) noexcept = default;
GameSettings& GameSettings::operator=(GameSettings&&) noexcept = default;

static GameSettings g_settings;

// A JSON number as an int, clamped so that no conversion can overflow.
static int clampedInt(const json& v, double lo, double hi) {
  double d = v.get<double>();
  if (!std::isfinite(d)) d = lo;
  return static_cast<int>(std::clamp(std::floor(d), lo, hi));
}

GameSettings& gamesettings() {
  return g_settings;
}
void resetGameSettings() {
  g_settings = GameSettings{};
}

bool GameSettings::soundOn() const {
  auto it = tables_->table.find("soundOn");
  return !(it != tables_->table.end() && it->is_boolean() && !it->get<bool>());
}

int GameSettings::lastLevelOpened() const {
  auto it = tables_->table.find("lastLevelOpened");
  if (it == tables_->table.end() || !it->is_number()) return 1;
  return clampedInt(*it, 1, roomCount());
}

void GameSettings::setSoundOn(bool on) {
  tables_->table["soundOn"] = on;
}

void GameSettings::setRatedUsOnAppStore(const std::string& state) {
  tables_->table["ratedUsOnAppStore"] = state;
}

void GameSettings::raiseLastLevelOpened(int candidate) {
  // From the value as stored: a later build's progress past this build's rooms stays.
  auto it = tables_->table.find("lastLevelOpened");
  const int stored = it != tables_->table.end() && it->is_number() ? clampedInt(*it, 1, 1e9) : 1;
  tables_->table["lastLevelOpened"] = std::max(stored, candidate);
}

std::string GameSettings::ratedUsOnAppStore() const {
  auto it = tables_->table.find("ratedUsOnAppStore");
  return it != tables_->table.end() && it->is_string() ? it->get<std::string>() : "No";
}

int GameSettings::ratedUsCount() const {
  auto it = tables_->table.find("ratedUsCount");
  return it != tables_->table.end() && it->is_number() ? clampedInt(*it, 0, kMaxRatedUsCount) : 0;
}

void GameSettings::setRatedUsCount(int n) {
  if (n < ratedUsCount()) countLowered_ = true;
  // Saturates, so that a count at its cap is saved as the loader accepts it.
  tables_->table["ratedUsCount"] = std::clamp(n, 0, kMaxRatedUsCount);
}

std::optional<bool> GameSettings::option(const std::string& key) const {
  auto it = tables_->table.find(key);
  if (it == tables_->table.end() || !it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

void GameSettings::setOption(const std::string& key, bool on) {
  tables_->table[key] = on;
}

namespace {

std::string joined(const std::vector<std::string>& parts) {
  std::string s;
  for (const std::string& p : parts) s += (s.empty() ? "" : ", ") + p;
  return s;
}

std::vector<std::string> keysOf(const json& t) {
  std::vector<std::string> keys;
  for (auto& [key, value] : t.items()) keys.push_back(key);
  return keys;
}

}  // namespace

// Reading, judging and repairing settings.json on behalf of gamesettings.
struct SettingsFile {
  GameSettings& s;
  qm::Storage& storage;

  void say(const std::string& text) {
    if (s.log_) s.log_->line("settings: " + text);
  }
  // A message about why a file is held off, said once however many saves try again.
  void sayOnce(const std::string& text, std::string& last) {
    if (text == last) return;
    last = text;
    say(text);
  }
  void sayOnce(const std::string& text) { sayOnce(text, s.lastHoldMessage_); }

  // What one file holds. A file that decodes is migrated; of one that does not, `table` has
  // what it still plainly holds.
  struct Reading {
    qm::ReadStatus status = qm::ReadStatus::Missing;
    bool decoded = false;
    json table = json::object();
    std::string why, bytes;
  };
  Reading read(const char* name) {
    qm::ReadResult r = storage.readChecked(name, kMaxSettingsBytes);
    Reading f;
    f.status = r.status;
    f.why = r.error;
    if (r.status == qm::ReadStatus::TooLarge)
      f.why = "larger than " + std::to_string(kMaxSettingsBytes) + " bytes";
    if (r.status != qm::ReadStatus::Ok) return f;
    f.bytes = std::move(r.bytes);
    f.decoded = decodeSettings(f.bytes, &f.table, &f.why);
    if (f.decoded)
      migrateSettings(f.table);
    else
      f.table = scanDamagedSettings(f.bytes);
    return f;
  }

  // Keeps the present bytes of `name` under its next .corrupt name, the oldest copies beyond
  // the newest kKeptCopies removed first (so the names never run out). The name used, and
  // what was removed in `note`.
  std::optional<std::string> keepAside(const char* name, std::string* note) {
    int removed = storage.pruneCopies(name, kCorruptSuffix, kKeptCopies - 1);
    if (removed > 0)
      *note = "; removed the " + std::to_string(removed) + " oldest copies of " + name +
              ", keeping the newest " + std::to_string(kKeptCopies);
    return storage.keepCopy(name, kCorruptSuffix);
  }

  // The last good generation, with the valid members it has (whole: nothing needed a
  // repair). A backup that is damaged or half valid is kept aside first, as settings.json
  // is, since the next save replaces it; one that cannot be read, or whose copy could not be
  // kept, is never written over.
  struct Backup {
    bool whole = false;
    json table = json::object();  // whole: every member; else what it still plainly holds
  };
  Backup backup() {
    Reading r = read(kSettingsBackupFile);
    Backup b;
    if (r.status == qm::ReadStatus::Missing) return b;
    if (r.status == qm::ReadStatus::Unreadable) {
      s.backupHeld_ = true;
      sayOnce(std::string(kSettingsBackupFile) + " exists but cannot be read (" + r.why +
                  "); it is left as it is, and this session keeps no backup",
              s.lastBackupMessage_);
      return b;
    }
    b.table = r.table;
    b.whole = r.decoded && repairSettings(b.table, json::object()).empty();
    if (b.whole) {
      s.backup_ = r.bytes;
      return b;
    }
    std::string note;
    std::optional<std::string> kept = keepAside(kSettingsBackupFile, &note);
    const std::string problem =
        std::string(kSettingsBackupFile) +
        (r.decoded ? " has members that are not valid" : " could not be read (" + r.why + ")");
    if (!kept) s.backupHeld_ = true;
    sayOnce(problem +
                (kept ? "; kept it as " + *kept
                      : "; no copy of it could be kept, so it is left as it is") +
                note,
            s.lastBackupMessage_);
    if (!r.decoded) return b;
    // Its valid members only: the rest are not a last good save.
    json valid = json::object();
    for (auto& [key, value] : r.table.items())
      if (validSetting(key, value)) valid[key] = value;
    b.table = valid;
    return b;
  }

  // The table when settings.json is missing: the last good save, or what the backup still
  // holds over the defaults (said when there is any), else the first run's.
  json withoutTheFile() {
    Backup good = backup();
    if (good.whole) {
      say("settings.json is missing; restored the last good save from " +
          std::string(kSettingsBackupFile));
      return good.table;
    }
    json t = firstRunSettings();
    if (good.table.empty()) return t;
    for (auto& [key, value] : good.table.items()) t[key] = value;
    migrateSettings(t);
    say("settings.json is missing; took " + joined(keysOf(good.table)) + " from what " +
        kSettingsBackupFile + " still holds, the rest from the defaults");
    return t;
  }

  // Progress never falls through a repair: the highest that any source holds.
  static void keepHighestProgress(json& t, const json& other) {
    auto it = other.find("lastLevelOpened");
    if (it != other.end() && validSetting("lastLevelOpened", *it) &&
        *it > t.value("lastLevelOpened", json(0)))
      t["lastLevelOpened"] = *it;
  }

  // Takes in a settings.json that could be read (decoded or damaged). Sets the table;
  // returns false when the file needs a repair whose copy could not be kept, so the file
  // must be left alone.
  bool adopt(const Reading& file, bool* mustSave) {
    *mustSave = false;
    Backup good = backup();
    std::string problem, outcome;
    if (file.decoded) {
      // Every member is kept, known or not; a known one that is missing or wrong comes from
      // the last good generation when it has it, else from the defaults.
      json loaded = file.table;
      std::vector<std::string> repaired;
      bool onlyMissing = true;
      for (const std::string& key : repairSettings(loaded, good.table)) {
        repaired.push_back(key + (good.table.contains(key) ? " (from the last good save)" : ""));
        if (file.table.contains(key)) onlyMissing = false;
      }
      if (repaired.empty()) {
        s.tables_->table = loaded;
        s.onDisk_ = file.bytes;
        s.hold_ = GameSettings::Hold::None;
        return true;
      }
      if (onlyMissing) {
        // A file of valid members that leaves some out (written by hand: {"readAloud": true})
        // is not damaged: the rest come from the last good save or the defaults, quietly, and
        // the whole table is saved at once.
        keepHighestProgress(loaded, good.table);
        s.tables_->table = loaded;
        s.hold_ = GameSettings::Hold::None;
        s.onDisk_.reset();
        *mustSave = true;
        return true;
      }
      keepHighestProgress(loaded, good.table);
      s.tables_->table = loaded;
      problem = "repaired " + joined(repaired);
      outcome = "every other member was kept";
    } else {
      problem = "settings.json could not be read (" + file.why + ")";
      json t = good.whole ? good.table : firstRunSettings();
      if (good.whole) {
        outcome = "restored the last good save from " + std::string(kSettingsBackupFile);
      } else if (!good.table.empty()) {
        for (auto& [key, value] : good.table.items()) t[key] = value;
        outcome = "took " + joined(keysOf(good.table)) + " from what " + kSettingsBackupFile +
                  " still holds, the rest from the defaults";
      } else {
        outcome = "started from the defaults (there is no last good save)";
      }
      // The damaged file is newer than its backup: what it still plainly holds wins.
      for (auto& [key, value] : file.table.items())
        if (key != "lastLevelOpened") t[key] = value;
      keepHighestProgress(t, file.table);
      if (!file.table.empty())
        outcome += "; took " + joined(keysOf(file.table)) + " from what settings.json still holds";
      // Pieces of files of earlier builds (a version 0, say) are brought up to date too.
      migrateSettings(t);
      s.tables_->table = t;
    }
    // The original bytes go aside first; settings.json is replaced only once they are safe.
    std::string note;
    std::optional<std::string> kept = keepAside(kSettingsFile, &note);
    if (!kept) {
      s.hold_ = GameSettings::Hold::Uncopied;
      sayOnce(problem +
              "; no copy of the original could be kept, so settings.json is left as it "
              "is and the game " +
              outcome + " in memory");
      return false;
    }
    s.hold_ = GameSettings::Hold::None;
    s.lastHoldMessage_.clear();
    say(problem + "; kept the original as " + *kept + "; " + outcome + note);
    // A generation that needed repair is not a good one: the backup keeps what it has.
    s.onDisk_.reset();
    *mustSave = true;
    return true;
  }

  // Called by a save while the file is held off: reads it again, and lays this session's
  // changes over what it holds. True when the save may go ahead.
  bool retry() {
    Reading file = read(kSettingsFile);
    if (file.status == qm::ReadStatus::Unreadable) return false;
    const json session = s.tables_->table;
    const json& baseline = s.tables_->baseline;
    bool ok = true;
    if (file.status == qm::ReadStatus::Missing) {  // gone meanwhile
      s.hold_ = GameSettings::Hold::None;
      s.tables_->table = withoutTheFile();
    } else {
      const bool wasUnreadable = s.hold_ == GameSettings::Hold::Unreadable;
      bool mustSave = false;
      ok = adopt(file, &mustSave);
      if (ok && wasUnreadable)
        say("settings.json can be read again; this session's changes go into it");
    }
    json& t = s.tables_->table;
    const json fromFile = t;
    // What this session changed is what differs from the table start-up left; the file's
    // members win over the rest.
    for (auto& [key, value] : session.items()) {
      auto base = baseline.find(key);
      if (base == baseline.end() || *base != value) t[key] = value;
    }
    // The visit count the session began from was not the file's: its visits add to the
    // file's count, unless the session set it back to 0 (then it counts from there).
    if (!s.countLowered_ && validSetting("ratedUsCount", session.value("ratedUsCount", json()))) {
      const double added = session["ratedUsCount"].get<double>() -
                           baseline.value("ratedUsCount", json(0)).get<double>();
      t["ratedUsCount"] = static_cast<int>(
          std::clamp(fromFile.value("ratedUsCount", json(0)).get<double>() + std::max(added, 0.0),
                     0.0, static_cast<double>(kMaxRatedUsCount)));
    }
    keepHighestProgress(t, fromFile);
    keepHighestProgress(t, session);
    // What the file holds from now on: the merged table once saved, else the file's own
    // reading, so that a later retry lays this session's changes over it again.
    s.tables_->baseline = ok ? t : fromFile;
    s.countLowered_ = false;
    return ok;
  }

  void load() {
    Reading file = read(kSettingsFile);
    json& t = s.tables_->table;
    if (file.status == qm::ReadStatus::Missing) {
      t = withoutTheFile();
      s.tables_->baseline = t;
      s.save();
      return;
    }
    if (file.status == qm::ReadStatus::Unreadable) {
      t = firstRunSettings();
      s.tables_->baseline = t;
      s.hold_ = GameSettings::Hold::Unreadable;
      sayOnce("settings.json exists but cannot be read (" + file.why +
              "); the game plays on with the defaults in memory and leaves the file as it is, "
              "trying again at each save");
      return;
    }
    bool mustSave = false;
    adopt(file, &mustSave);
    s.tables_->baseline = t;
    if (mustSave) s.save();
  }
};

void GameSettings::save() {
  if (!storage_) return;
  if (hold_ != Hold::None && !SettingsFile{*this, *storage_}.retry()) return;
  std::string bytes = tables_->table.dump(2, ' ', false, json::error_handler_t::replace);
  // The generation being replaced becomes the backup, when it is a good one and differs.
  if (onDisk_ && *onDisk_ != bytes && onDisk_ != backup_ && !backupHeld_) {
    if (storage_->write(kSettingsBackupFile, *onDisk_)) backup_ = onDisk_;
  }
  if (storage_->write(kSettingsFile, bytes)) {
    onDisk_ = std::move(bytes);
  } else if (log_) {
    log_->line("settings: could not save " + std::string(kSettingsFile));
  }
}

void loadSettings(qm::Storage& storage, qm::Log* log) {
  GameSettings& s = gamesettings();
  s = GameSettings{};
  s.bind(&storage, log);
  SettingsFile{s, storage}.load();
}

}  // namespace game
