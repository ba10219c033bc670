#include "app/script_runner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

#include "app/script_by_keys.h"
#include "app/script_commands.h"
#include "app/script_line.h"
#include "app/script_play.h"

namespace game {

namespace {

// Calls `each(line, raw)` for every line that holds words, line by line over the text itself
// (a long generated script is held once, not twice), until it returns a result other than
// kScriptPassed; `other(raw)` for the rest (comments, blank lines) when given.
template <typename Each>
ScriptResult forEachLine(const std::string& text, const std::string& name, std::ostream& err,
                         Each each, const std::function<void(const std::string&)>& other = {}) {
  std::string raw;
  ScriptLine line;
  int number = 0;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    raw.assign(text, at, end - at);
    at = end + 1;
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (!line.parse(raw)) {
      err << name << ":" << number << ": unclosed quote\n";
      return kScriptUnreadable;
    }
    if (line.empty()) {
      if (other) other(raw);
      continue;
    }
    try {
      ScriptResult r = each(line, raw);
      if (r != kScriptPassed) return r;
    } catch (const BadScriptLine& bad) {
      err << name << ":" << number << ": cannot read \"" << raw << "\": " << bad.why << "\n";
      return kScriptUnreadable;
    } catch (const ExpectationFailed& f) {
      err << name << ":" << number << ": " << raw << "\n  failed: " << f.what << "\n";
      return kExpectationFailed;
    }
  }
  return kScriptPassed;
}

}  // namespace

bool checkScript(const std::string& text, const std::string& name, std::ostream& err) {
  return forEachLine(text, name, err, [](const ScriptLine& line, const std::string&) {
           checkScriptLine(line);
           return kScriptPassed;
         }) == kScriptPassed;
}

ScriptRunner::ScriptRunner(GameHost& host, ScriptOptions options, std::ostream& err)
    : host_(host), options_(std::move(options)), err_(err) {}

ScriptResult ScriptRunner::run(const std::string& text, const std::string& name) {
  if (!checkScript(text, name, err_)) return kScriptUnreadable;
  ScriptPlay play(host_, options_);
  if (options_.byKeysOut.empty()) {
    return forEachLine(text, name, err_, [&](const ScriptLine& line, const std::string&) {
      checkScriptLine(line).run(play, line);
      return kScriptPassed;
    });
  }
  // Played by keys: every line goes to the new script as it is, but a touch line becomes a
  // comment followed by the keys that did its work.
  play.byKeys = std::make_unique<ByKeys>(host_.engine(), options_.byGamepad);
  std::string written;
  ScriptResult r = forEachLine(
      text, name, err_,
      [&](const ScriptLine& line, const std::string& raw) {
        checkScriptLine(line).run(play, line);
        bool played = false;
        std::string keys = play.byKeys->take(&played);
        written += played ? "# " + raw + "\n" + keys : raw + "\n";
        return kScriptPassed;
      },
      [&](const std::string& raw) { written += raw + "\n"; });
  std::ofstream out(options_.byKeysOut);
  out << written;
  if (!out) {
    err_ << "cannot write " << options_.byKeysOut << "\n";
    return kScriptUnreadable;
  }
  return r;
}

ScriptResult ScriptRunner::runFile(const std::string& path) {
  std::string text, why;
  if (!readScriptFile(path, &text, &why)) {
    err_ << "cannot read the script " << path << ": " << why << "\n";
    return kScriptUnreadable;
  }
  return run(text, std::filesystem::path(path).filename().string());
}
bool readScriptFile(const std::string& path, std::string* text, std::string* why) {
  text->clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    *why = std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    *why = "it is a folder";
    return false;
  }
  // Pipes are welcome (a generated script); a device that never ends is stopped by the size
  // limit, or at once by its first NUL byte.
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *why = std::strerror(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    if (std::memchr(buffer, '\0', static_cast<size_t>(n))) {
      *why = "it holds NUL bytes, so it is not a text script";
      ::close(fd);
      return false;
    }
    if (text->size() + static_cast<size_t>(n) > kMaxScriptBytes) {
      *why = "it is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
      ::close(fd);
      return false;
    }
    text->append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

}  // namespace game
