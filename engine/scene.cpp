/*
 * Changes scenes in two steps: a request only records a name, and applyPending later carries it
 * out, running the handlers of both scenes in order. A scene is built by its factory on its first
 * visit and then stays live, hidden, until it is purged or everything is shut down.
 */
#include "engine/scene.h"

#include "engine/engine.h"

namespace qm {

void SceneManager::add(const std::string& name, SceneFactory f) {
  factories_[name] = std::move(f);
}

void SceneManager::gotoScene(const std::string& name) {
  if (!known(name)) {
    engine_.log("scene \"" + name + "\" does not exist; staying on \"" + current_ + "\"");
    return;
  }
  // Two listeners asking for the same scene in one event open it once; the last request wins.
  pending_ = name;
}

Scene* SceneManager::current() {
  return find(current_);
}

Scene* SceneManager::find(const std::string& name) {
  auto it = live_.find(name);
  return it == live_.end() ? nullptr : it->second.get();
}

void SceneManager::stopWaiting() {
  if (waiting_.empty()) return;
  std::string was = std::move(waiting_);
  waiting_.clear();
  if (onWaiting) onWaiting(was, -1);
}

bool SceneManager::applyPending() {
  if (pending_.empty()) {
    stopWaiting();
    return false;
  }
  // A wait leaves pending_ set, so the next call asks again: at 0.4 it reports 0.4 and returns
  // false, at 1 it goes on.
  if (readiness && pending_ != current_) {
    const float progress = readiness(pending_);
    if (progress < 1) {
      if (waiting_ != pending_) stopWaiting();
      waiting_ = pending_;
      if (onWaiting) onWaiting(waiting_, progress);
      return false;
    }
  }
  stopWaiting();
  std::string next = pending_;
  // Cleared before any handler runs, so a change requested inside one survives for the next call.
  pending_.clear();
  if (next == current_) return false;  // reloading a scene goes through a scene of its own

  Scene* from = current();
  if (from) {
    hiding_ = current_;
    hidingDidDone_ = false;
    from->hideWill();
  }
  Scene* to = find(next);
  if (!to) {
    auto scene = factories_[next]();
    scene->name_ = next;
    scene->engine_ = &engine_;
    to = scene.get();
    live_[next] = std::move(scene);
    engine_.stage().scenes().insert(to->viewPtr());
    to->view().visible = false;
    to->create();
  }
  std::string previous = current_;
  current_ = next;
  // The new scene goes on top of the one it replaces.
  engine_.stage().scenes().insert(to->viewPtr());
  to->view().visible = true;
  to->showWill();
  // Looked up again by name, since showWill may have purged the old scene and left `from`
  // dangling; destroyScene has then already run its hideDid.
  if (Scene* old = find(previous); old && old != to && !hidingDidDone_) {
    old->view().visible = false;
    old->hideDid();
  }
  hiding_.clear();
  to->showDid();
  if (onChange) onChange(current_);
  return true;
}

void SceneManager::destroyScene(const std::string& name) {
  auto it = live_.find(name);
  if (it == live_.end()) return;
  // Out of live_ before its handlers run, so they can't find or destroy it twice; this local keeps
  // it alive until the end.
  std::unique_ptr<Scene> scene = std::move(it->second);
  live_.erase(it);
  // A scene purged while it is being left still gets its hide "did" first.
  if (name == hiding_ && !hidingDidDone_) {
    hidingDidDone_ = true;
    scene->view().visible = false;
    scene->hideDid();
  }
  scene->destroy();
  scene->view().removeSelf();
  scene->view().clear();
  scene->alive_.reset();
}

void SceneManager::purgeHidden() {
  // Names are gathered first because destroyScene erases from live_, which would break a loop over
  // it.
  std::vector<std::string> names;
  for (auto& [name, scene] : live_) {
    if (name != current_) names.push_back(name);
  }
  for (auto& n : names) destroyScene(n);
}

void SceneManager::shutdown() {
  std::vector<std::string> names;
  for (auto& [name, scene] : live_) names.push_back(name);
  for (auto& n : names) destroyScene(n);
  current_.clear();
}

}  // namespace qm
