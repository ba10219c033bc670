#pragma once
// Scenes by name, with the lifecycle create, show will/did, hide will/did, destroy.
// A change from A to B runs: A hide will, B create (if new), B show will, A hide did,
// B show did. A change asked for inside a handler happens after that handler returns.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/lifetime.h"

namespace qm {

class Engine;

class Scene {
 public:
  virtual ~Scene() = default;
  virtual void create() {}
  virtual void showWill() {}
  virtual void showDid() {}
  virtual void hideWill() {}
  virtual void hideDid() {}
  virtual void destroy() {}

  const std::string& name() const { return name_; }
  Group& view() { return *view_; }
  GroupPtr viewPtr() { return view_; }
  Engine& engine() { return *engine_; }
  // Expires when the scene is destroyed; give it to timers and alerts that point into it.
  Lifetime lifetime() const { return alive_; }

 private:
  friend class SceneManager;
  std::string name_;
  Engine* engine_ = nullptr;
  GroupPtr view_ = newGroup();
  LifetimeOwner alive_ = newLifetime();
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

class SceneManager {
 public:
  explicit SceneManager(Engine& e) : engine_(e) {}
  void add(const std::string& name, SceneFactory f);
  bool known(const std::string& name) const { return factories_.count(name) > 0; }
  // Asks for a change; carried out by applyPending(). An unknown name logs one line and
  // leaves the current scene on screen.
  void gotoScene(const std::string& name);
  bool applyPending();
  bool pending() const { return !pending_.empty(); }
  // True while an asked-for change waits for its scene's files (see `readiness`).
  bool waiting() const { return !waiting_.empty(); }
  const std::string& currentName() const { return current_; }
  Scene* current();
  Scene* find(const std::string& name);
  // Destroys every scene that is not on screen.
  void purgeHidden();
  size_t liveCount() const { return live_.size(); }
  // Destroys everything (end of the process).
  void shutdown();
  // Called after every scene change with the new scene's name (analytics follows it).
  std::function<void(const std::string&)> onChange;
  // How much of the files a scene needs is in, 0 to 1, where they arrive while the game runs
  // (the browser fetches each room's pictures as they are needed); unset: always 1. A change
  // to a scene below 1 waits, asked again at every frame, so no scene is built without its
  // pictures; another change asked for meanwhile replaces it.
  std::function<float(const std::string&)> readiness;
  // Told while a change waits (the scene and how much is in), and once with progress -1 when
  // the wait is over, whether the change went ahead or gave way to another.
  std::function<void(const std::string& scene, float progress)> onWaiting;

 private:
  void destroyScene(const std::string& name);
  Engine& engine_;
  std::map<std::string, SceneFactory> factories_;
  std::map<std::string, std::unique_ptr<Scene>> live_;
  // Ends a wait, telling onWaiting.
  void stopWaiting();
  std::string current_, pending_, hiding_, waiting_;
  bool hidingDidDone_ = false;
};

}  // namespace qm
