#pragma once
// One line of a script (docs/scripts.md), split into words, and the readers of its arguments.
// Every reader throws BadScriptLine on a word it cannot take, before anything converts it.
#include <string>
#include <vector>

namespace game {

struct BadScriptLine {
  std::string why;
};

class ScriptLine {
 public:
  // Splits `raw` into words: "quoted text" is one word, `#` at the start of a word begins a
  // comment. False on an unclosed quote.
  bool parse(const std::string& raw);

  size_t size() const { return words_.size(); }
  bool empty() const { return words_.empty(); }
  const std::string& operator[](size_t i) const { return words_[i]; }
  const std::vector<std::string>& words() const { return words_; }
  // The text as written from word i to the last word, quotes included (a JSON value), without
  // the comment.
  std::string rawFrom(size_t i) const;

  [[noreturn]] static void bad(const std::string& why) { throw BadScriptLine{why}; }
  const std::string& word(size_t i) const;
  double number(size_t i) const;
  // A number within +-limit.
  double bounded(size_t i, double limit, const char* what) const;
  // A point or radius in content units.
  float coordinate(size_t i) const;
  // A whole number from lo to hi.
  long long whole(size_t i, double lo, double hi, const std::string& what) const;

 private:
  std::string raw_;
  std::vector<std::string> words_;
  std::vector<size_t> begins_, ends_;  // each word's span in raw_, quotes included
};

// Points and radii are content units; far beyond the 320 x 480 canvas they mean nothing, and
// bounding them keeps every conversion to float and on into the engine in range.
constexpr double kMaxCoordinate = 100000;
// Angles of an arc, in degrees.
constexpr double kMaxAngle = 1e6;
// Counts a script compares with (events, sounds): far beyond any run.
constexpr double kMaxCount = 1e9;

}  // namespace game
