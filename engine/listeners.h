#pragma once
// A list of callbacks, each known by the id it was added under. A call goes to the listeners
// registered when it starts: one added or removed by a listener takes effect after it.
#include <algorithm>
#include <vector>

namespace qm {

template <typename Fn>
class Listeners {
 public:
  int add(Fn fn) {
    int id = next_++;
    entries_.push_back({id, std::move(fn)});
    return id;
  }
  void remove(int id) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [id](const Entry& e) { return e.id == id; }),
                   entries_.end());
  }
  bool has(int id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id; });
  }
  size_t size() const { return entries_.size(); }
  // Calls each with `args`; callEach hands what each returned to `each`.
  template <typename... Args>
  void call(Args&&... args) const {
    auto snapshot = entries_;
    for (auto& e : snapshot) e.fn(args...);
  }
  template <typename Each, typename... Args>
  void callEach(Each each, Args&&... args) const {
    auto snapshot = entries_;
    for (auto& e : snapshot) each(e.fn(args...));
  }

 private:
  struct Entry {
    int id;
    Fn fn;
  };
  std::vector<Entry> entries_;
  int next_ = 1;
};

}  // namespace qm
