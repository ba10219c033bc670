// Reading settings bytes: whole (decodeSettings), or what a damaged file still plainly holds.
#include "game/gamesettings.h"
#include "game/settings_json.h"

namespace game {

using nlohmann::json;

namespace {

// Nesting is counted before parsing: the tree of a file nested without limit would take the
// stack with it wherever it is walked recursively (printing, comparing).
bool withinDepth(const char* begin, const char* end) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (const char* p = begin; p != end; ++p) {
    const char c = *p;
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxSettingsDepth) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

bool space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The end of the JSON value that starts at `at`: past its closing quote or bracket, or at the
// first byte that cannot be part of a number or word. npos when `limit` comes first.
size_t valueEnd(const std::string& s, size_t at, size_t limit) {
  if (at >= limit) return std::string::npos;
  const char first = s[at];
  if (first == '"' || first == '{' || first == '[') {
    int depth = 0;
    bool inString = false, escaped = false;
    for (size_t i = at; i < limit; ++i) {
      const char c = s[i];
      if (inString) {
        if (escaped)
          escaped = false;
        else if (c == '\\')
          escaped = true;
        else if (c == '"') {
          inString = false;
          if (depth == 0) return i + 1;
        }
      } else if (c == '"') {
        inString = true;
      } else if (c == '{' || c == '[') {
        ++depth;
      } else if ((c == '}' || c == ']') && --depth == 0) {
        return i + 1;
      }
    }
    return std::string::npos;
  }
  size_t i = at;
  while (i < limit && !space(s[i]) && s[i] != ',' && s[i] != '}' && s[i] != ']') ++i;
  return i < limit ? i : std::string::npos;
}

size_t skipSpace(const std::string& s, size_t i) {
  while (i < s.size() && space(s[i])) ++i;
  return i;
}

// Parses s[begin, end) as one JSON value; discarded when it is not one.
json parsePart(const std::string& s, size_t begin, size_t end) {
  if (!withinDepth(s.data() + begin, s.data() + end)) return json(json::value_t::discarded);
  return json::parse(s.begin() + static_cast<std::ptrdiff_t>(begin),
                     s.begin() + static_cast<std::ptrdiff_t>(end), nullptr, false);
}

}  // namespace

bool decodeSettings(const std::string& bytes, json* out, std::string* why) {
  if (bytes.size() > kMaxSettingsBytes) {
    *why = "larger than " + std::to_string(kMaxSettingsBytes) + " bytes";
    return false;
  }
  if (!withinDepth(bytes.data(), bytes.data() + bytes.size())) {
    *why = "nested deeper than " + std::to_string(kMaxSettingsDepth) + " levels";
    return false;
  }
  try {
    // The parser rejects truncated text, invalid UTF-8 and numbers beyond a double's range.
    *out = json::parse(bytes);
  } catch (const json::exception& e) {
    std::string what = e.what();
    size_t at = what.find("] ");
    *why = at == std::string::npos ? what : what.substr(at + 2);
    // The message quotes the bytes it stopped at; only printable ones go to the console.
    for (char& c : *why)
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = '?';
    return false;
  }
  if (!out->is_object()) {
    *why = "not a JSON object";
    return false;
  }
  return true;
}

json scanDamagedSettings(const std::string& s) {
  json found = json::object();
  if (s.size() > kMaxSettingsBytes) return found;
  size_t i = skipSpace(s, 0);
  if (i >= s.size() || s[i] != '{') return found;
  ++i;
  // In the game's own layout a member ends before the next one's line: no value is looked for
  // past it, and that line is found once, so that the scan of any text stays linear.
  size_t next = 0;
  while (i < s.size()) {
    // One member: "key": value, then a comma or the closing brace.
    bool read = false, last = false;
    size_t at = skipSpace(s, i);
    if (next != std::string::npos && next <= at) next = s.find("\n  \"", at + 1);
    const size_t limit = next == std::string::npos ? s.size() : next;
    size_t keyEnd = at < s.size() && s[at] == '"' ? valueEnd(s, at, limit) : std::string::npos;
    if (keyEnd != std::string::npos) {
      json key = parsePart(s, at, keyEnd);
      size_t colon = skipSpace(s, keyEnd);
      if (key.is_string() && colon < s.size() && s[colon] == ':') {
        size_t begin = skipSpace(s, colon + 1);
        size_t end = valueEnd(s, begin, limit);
        size_t after = end == std::string::npos ? end : skipSpace(s, end);
        if (after < s.size() && (s[after] == ',' || s[after] == '}')) {
          json value = parsePart(s, begin, end);
          const std::string& name = key.get_ref<const std::string&>();
          if (!value.is_discarded() && validSetting(name, value)) found[name] = value;
          read = !value.is_discarded();
          last = s[after] == '}';
          i = after + 1;
        }
      }
    }
    if (last) break;
    if (!read) {
      // Past the damage: the next member of the game's own layout, if there is one.
      if (next == std::string::npos) break;
      i = next + 3;
    }
  }
  return found;
}

}  // namespace game
