// libFuzzer target for the settings loader: any bytes as settings.json, with or without a
// last good generation beside it. After loading, and after one more save:
// - nothing crashes or trips the sanitizers;
// - the original bytes survive: settings.json is unchanged, or a copy of it was kept first;
// - once the file is written, it decodes and its known members are valid;
// - lastLevelOpened never falls below what was loaded, nor below the progress that the file
//   or its backup still plainly holds;
// - a backup is replaced only once its bytes were kept, or when it was a whole good save.
// Build and run: bench/fuzz_settings.sh (needs clang and libFuzzer).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/port/services.h"
#include "game/gamesettings.h"
#include "game/settings_json.h"
#include "rooms/table/room_table.h"

namespace {

// The documents folder in memory.
struct MemoryStorage : qm::Storage {
  std::map<std::string, std::string> files;
  qm::ReadResult readChecked(const std::string& name, size_t maxBytes) override {
    qm::ReadResult r;
    auto it = files.find(name);
    if (it == files.end()) return r;
    if (it->second.size() > maxBytes) {
      r.status = qm::ReadStatus::TooLarge;
      return r;
    }
    r.status = qm::ReadStatus::Ok;
    r.bytes = it->second;
    return r;
  }
  bool write(const std::string& name, const std::string& bytes) override {
    files[name] = bytes;
    return true;
  }
  std::optional<std::string> keepCopy(const std::string& name, const std::string& suffix) override {
    for (int n = 0; n < 1000; ++n) {
      std::string copy = name + suffix + (n ? "." + std::to_string(n) : "");
      if (files.count(copy)) continue;
      files[copy] = files[name];
      return copy;
    }
    return std::nullopt;
  }
  int pruneCopies(const std::string& name, const std::string& suffix, int keep) override {
    // Copies are made in number order here, so the lowest numbers are the oldest.
    std::vector<std::string> copies;
    for (int n = 0; n < 1000; ++n) {
      std::string copy = name + suffix + (n ? "." + std::to_string(n) : "");
      if (files.count(copy)) copies.push_back(copy);
    }
    int removed = 0;
    for (size_t i = 0; i + static_cast<size_t>(keep) < copies.size(); ++i, ++removed)
      files.erase(copies[i]);
    return removed;
  }
  std::string documentsDir() const override { return "/memory"; }
};

void check(bool ok) {
  if (!ok) std::abort();
}

// The known members, each of its type and in range.
void checkMembers(const nlohmann::json& t) {
  check(t.at("soundOn").is_boolean());
  check(t.at("playerType").is_string() && t.at("latesthighlight").is_string());
  check(t.at("levelData").is_array() && t.at("levelData").size() >= size_t(game::roomCount()));
  double level = t.at("lastLevelOpened").get<double>();
  check(level >= 1 && level <= std::max<double>(game::roomCount(), t.at("levelData").size()));
  const std::string rated = t.at("ratedUsOnAppStore").get<std::string>();
  check(rated == "No" || rated == "Yes" || rated == "Never");
  double count = t.at("ratedUsCount").get<double>();
  check(count >= 0 && count <= game::kMaxRatedUsCount);
  check(t.at("version").get<double>() >= game::kSettingsVersion);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the backup: none, a good one, or the rest of the input itself.
  const int backup = data[0] % 3;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  MemoryStorage storage;
  storage.files[game::kSettingsFile] = bytes;
  if (backup == 1) {
    nlohmann::json good = game::firstRunSettings();
    good["lastLevelOpened"] = 17;
    storage.files[game::kSettingsBackupFile] = good.dump();
  } else if (backup == 2) {
    storage.files[game::kSettingsBackupFile] = bytes;
  }

  game::resetGameSettings();
  game::loadSettings(storage, nullptr);
  game::GameSettings& s = game::gamesettings();
  const std::string& now = storage.files[game::kSettingsFile];
  if (now != bytes) {
    check(storage.files.count(std::string(game::kSettingsFile) + game::kCorruptSuffix) == 1);
    check(storage.files[std::string(game::kSettingsFile) + game::kCorruptSuffix] == bytes);
    nlohmann::json written;
    std::string why;
    check(game::decodeSettings(now, &written, &why));
    checkMembers(written);
  }
  const int loaded = s.lastLevelOpened();
  check(loaded >= 1 && loaded <= game::roomCount());
  // A whole good save (of this build or an earlier one) needs no repair; any other file is
  // repaired, and progress is then at least what it or its backup holds.
  nlohmann::json whole;
  std::string why;
  const bool decoded = game::decodeSettings(bytes, &whole, &why);
  bool good = decoded;
  if (good) {
    game::migrateSettings(whole);
    good = game::repairSettings(whole, nlohmann::json::object()).empty();
  }
  const nlohmann::json held = game::scanDamagedSettings(bytes);
  if (!decoded && held.contains("lastLevelOpened"))
    check(loaded >= held["lastLevelOpened"].get<double>());
  if (backup == 1 && !good) check(loaded >= 17);
  s.raiseLastLevelOpened(loaded < game::roomCount() ? loaded + 1 : game::roomCount());
  s.setRatedUsCount(s.ratedUsCount() + 1);
  s.save();
  nlohmann::json after;
  check(game::decodeSettings(storage.files[game::kSettingsFile], &after, &why));
  checkMembers(after);
  check(after["lastLevelOpened"].get<double>() >= loaded);
  if (backup == 2 && storage.files[game::kSettingsBackupFile] != bytes) {
    const std::string kept = std::string(game::kSettingsBackupFile) + game::kCorruptSuffix;
    check(good || (storage.files.count(kept) && storage.files[kept] == bytes));
  }
  game::resetGameSettings();
  return 0;
}
