/*
 * Splits a script line into words and converts words to numbers within limits. Parsing fills three
 * parallel lists, the words and the start and end of each in the raw text, and replaces what the
 * object held, so one object serves line after line. The readers build on each other, checking
 * first the index, then the spelling, then the range, and throw BadScriptLine when a check fails.
 */
#include "app/script_line.h"

#include <cctype>
#include <cmath>
#include <sstream>

namespace game {

namespace {

bool space(char c) {
  // The cast is needed because std::isspace is undefined for negative values, which a byte beyond
  // ASCII has where char is signed.
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string fmt(double v) {
  std::ostringstream ss;
  ss << v;
  return ss.str();
}

}  // namespace

bool ScriptLine::parse(const std::string& raw) {
  raw_ = raw;
  words_.clear();
  begins_.clear();
  ends_.clear();
  size_t i = 0;
  while (i < raw.size()) {
    char c = raw[i];
    if (c == '#') break;
    if (space(c)) {
      ++i;
      continue;
    }
    size_t begin = i;
    if (c == '"') {
      size_t end = raw.find('"', i + 1);
      if (end == std::string::npos) return false;
      words_.push_back(raw.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      while (i < raw.size() && !space(raw[i])) ++i;
      words_.push_back(raw.substr(begin, i - begin));
    }
    // For say "a b" the second word is a b but its span is 4 to 9, so rawFrom gives the quotes
    // back.
    begins_.push_back(begin);
    ends_.push_back(i);
  }
  return true;
}

std::string ScriptLine::rawFrom(size_t i) const {
  if (i >= words_.size()) return {};
  return raw_.substr(begins_[i], ends_.back() - begins_[i]);
}

const std::string& ScriptLine::word(size_t i) const {
  if (i >= words_.size()) bad("missing word " + std::to_string(i + 1));
  return words_[i];
}

double ScriptLine::number(size_t i) const {
  // Read outside the try, or catch (...) would swallow the missing word message.
  const std::string& s = word(i);
  try {
    size_t used = 0;
    double v = std::stod(s, &used);
    // "12px" stops after 2 of 4 characters and is refused; so are "inf" and "nan".
    if (used == s.size() && std::isfinite(v)) return v;
  } catch (...) {
  }
  bad("expected a number as word " + std::to_string(i + 1));
}

double ScriptLine::bounded(size_t i, double limit, const char* what) const {
  double v = number(i);
  if (std::fabs(v) > limit)
    bad(std::string(what) + " (word " + std::to_string(i + 1) + ") lies within +-" + fmt(limit));
  return v;
}

float ScriptLine::coordinate(size_t i) const {
  return static_cast<float>(bounded(i, kMaxCoordinate, "a coordinate"));
}

long long ScriptLine::whole(size_t i, double lo, double hi, const std::string& what) const {
  double v = number(i);
  // The range is tested while v is still a double, as converting one that does not fit is
  // undefined.
  if (v != std::floor(v) || v < lo || v > hi)
    bad(what + " takes a whole number from " + std::to_string(static_cast<long long>(lo)) + " to " +
        std::to_string(static_cast<long long>(hi)));
  return static_cast<long long>(v);
}

}  // namespace game
