/*
 * Builds the driver-message panel around a fixture the test owns and wires it into a
 * PassengerMsgsController. The constructor registers types and installs tweens first, clears the
 * controller's static, creates the objects and fills in the controller's fields last. Tests then
 * act on the controller and read the resulting chat entries back by index. The scene keeps a
 * reference to the fixture, so the fixture must outlive it.
 */
#pragma once
// The driver-message channel built in code: a chat panel with its list, the
// chat entry template, a scroll bar, the new-message marker and the banner
// with its show and hide tweens (a fade of the banner's group from 0 to 1
// and back, half a second each).
#include <string>
#include <vector>

#include "game/PassengerMsgsController.h"
#include "game/SharedTypes.h"
#include "openworld/OpenWorldTypes.h"
#include "platform/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"
#include "support/Fixture.h"

namespace lh::test {

struct DriverMessagesScene {
  explicit DriverMessagesScene(Fixture& fx) : f(fx) {
    Engine& e = f.engine();
    registerUiTypes(e.types());
    registerTweenTypes(e.types());
    registerOpenWorldTypes(e.types());
    registerSharedTypes(e.types());
    tweens = &installTweens(e);
    // Statics outlive scenes, and so outlive a test.
    PassengerMsgsController::instance.reset();

    chat = &f.object("Chat");
    list = &f.object("Messages", chat);
    GameObject& tpl = e.defineTemplate("DriverMsg");
    // Creation order fixes the child indices: the portrait is child 0 and the text child 1, which
    // entrySprite and entryText rely on.
    e.createObject("Portrait", &tpl).addComponent<Image>();
    e.createObject("Text", &tpl).addComponent<Text>();
    bar = &f.object("ChatScroll").addComponent<Scrollbar>();
    bar->setValue(0.8f);
    marker = &f.object("NewMsg");
    marker->setActive(false);

    GameObject& banner = f.object("Banner");
    group = &banner.addComponent<CanvasGroup>();
    group->setAlpha(0.0f);
    bannerText = &banner.addComponent<Text>();
    // The show tween alone is kept and handed to the controller; the hide tween sits on the same
    // banner and is told apart by its id.
    show = &fade(banner, PassengerMsgsController::kShowTween, 1.0f);
    fade(banner, PassengerMsgsController::kHideTween, 0.0f);

    GameObject& host = f.object("DriverMessages");
    controller = &host.addComponent<PassengerMsgsController>();
    controller->chatTransform = chat->transform();
    controller->MsgContainerParent = list->transform();
    controller->driverMsgTemplate = tpl;
    controller->driverProfileIcon = icons;
    controller->sliderBar = bar;
    controller->notificationIcon = marker;
    controller->psngrFeedBacksMsgsDt = show;
    controller->psngrFeedBacksMsgsText = bannerText;
  }

  TweenAnimation& fade(GameObject& go, const char* id, float to) {
    auto& t = go.addComponent<TweenAnimation>();
    t.id = id;
    t.animationType = TweenAnimationType::Fade;
    // The target alpha travels in x: 1 for the show tween, 0 for the hide tween.
    t.endValue = Vec3(to, 0.0f, 0.0f);
    t.duration = 0.5f;
    t.autoPlay = false;
    t.autoKill = false;
    return t;
  }

  int entryCount() const { return list->childCount(); }
  std::string entryText(int i) const {
    const Text* t = part<Text>(i, 1);
    return t ? t->text : "<no text>";
  }
  std::string entrySprite(int i) const {
    const Image* im = part<Image>(i, 0);
    return im ? im->sprite : "<no image>";
  }
  // Returns null for an entry outside the list or a child past the entry's last, so callers can
  // answer with a placeholder. With two entries, entryText(2) gives the no-text placeholder and
  // the test fails on a string comparison instead of crashing. The child index must be zero or
  // more.
  template <class T>
  const T* part(int entry, int child) const {
    if (entry < 0 || entry >= list->childCount()) return nullptr;
    const GameObject* e = list->children()[static_cast<std::size_t>(entry)].get();
    if (child >= e->childCount()) return nullptr;
    return e->children()[static_cast<std::size_t>(child)]->getComponent<T>();
  }

  Fixture& f;
  // Distinct names, so entrySprite shows which of the three an entry was given.
  const std::vector<std::string> icons{"driverA", "driverB", "driverC"};
  TweenSystem* tweens = nullptr;
  GameObject* chat = nullptr;
  GameObject* list = nullptr;
  Scrollbar* bar = nullptr;
  GameObject* marker = nullptr;
  CanvasGroup* group = nullptr;
  Text* bannerText = nullptr;
  TweenAnimation* show = nullptr;
  PassengerMsgsController* controller = nullptr;
};

}  // namespace lh::test
