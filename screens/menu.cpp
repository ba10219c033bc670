#include "screens/menu.h"

#include "game/context.h"
#include "game/sfx.h"
#include "screens/artassets.h"
#include "services/ads_management.h"
#include "services/rating.h"

namespace game {

namespace {
class MenuScene : public qm::Scene {
 public:
  void create() override {
    background_ = artassets::getBackground();
    icons_ = artassets::getMenuSceneIcons();
    download_ = artassets::getPreviousGameLink();
    view().insert(background_);
    for (auto& icon : icons_) view().insert(icon);
    view().insert(download_);
  }
  void showWill() override {
    sfx::init();
    // The options screen may have switched the sound since the toggle was drawn.
    artassets::showSoundState(*icons_.front());
  }
  void showDid() override {
    showBanner();
    // Every other screen is built afresh when next shown.
    engine().scenes().purgeHidden();
    sfx::playBackgroundMusic();
    engine().narration().say("Main menu.");
    ratingPromptStep();
  }
  void destroy() override {
    background_.reset();
    icons_.clear();
    download_.reset();
  }

 private:
  qm::PicturePtr background_, download_;
  std::vector<qm::PicturePtr> icons_;
};
}  // namespace

void registerMenu() {
  engine().scenes().add("menu", [] { return std::make_unique<MenuScene>(); });
}

}  // namespace game
