/*
 * Posts a message to the driver in two places at once, a lasting chat entry and a passing banner.
 * showDriverMsg is the main path: it adds the entry through createNewDriverMsg, fills the banner,
 * plays the show tween and schedules hidePassengerMsg. start picks one portrait, which later
 * entries share through selectedDriverSprite. A missing scene reference is logged by name and
 * skips the part that needs it, so a broken banner does not stop the chat.
 */
#include "game/PassengerMsgsController.h"

#include "game/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"

namespace lh {

namespace {
// Returns void, which lets createNewDriverMsg log and leave in a single return statement.
void missing(const PassengerMsgsController& c, const char* field) {
  Log::error("PassengerMsgsController on '" + c.gameObject().path() + "': " + field + " is not set");
}
}  // namespace

// The last one to awake takes over the shared handle.
void PassengerMsgsController::awake() { instance = this; }

void PassengerMsgsController::start() {
  if (driverProfileIcon.empty()) {
    Log::error("PassengerMsgsController on '" + gameObject().path() +
               "': driverProfileIcon is empty, no driver portrait can be picked");
    return;
  }
  // The index is used directly, so the upper end has to be excluded: three icons allow 0, 1 and 2.
  // The empty list was turned away above, as it has no valid index.
  const int pick = engine().random().range(0, static_cast<int>(driverProfileIcon.size()));
  selectedDriverSprite = driverProfileIcon[static_cast<std::size_t>(pick)];
}

void PassengerMsgsController::update() {
  // Goes through the same path as a real message, so it adds a chat entry too.
  if (engine().device().keyDown("l")) showDriverMsg(kTestMessage);
}

void PassengerMsgsController::showDriverMsg(const std::string& Msg) {
  createNewDriverMsg(Msg);
  // A newer message takes over the banner and its whole six seconds.
  cancelInvoke("hidePassengerMsg");
  if (Text* banner = psngrFeedBacksMsgsText.get()) {
    banner->text = Msg;
  } else {
    missing(*this, "psngrFeedBacksMsgsText");
  }
  if (TweenAnimation* tweens = psngrFeedBacksMsgsDt.get()) {
    tweens->restartById(kShowTween);
  } else {
    missing(*this, "psngrFeedBacksMsgsDt");
  }
  // The name must be the same text as in cancelInvoke above, or an older hide would still fire. A
  // message at 0 seconds and another at 4 hide the banner at 10, not at 6.
  invoke("hidePassengerMsg", kBannerSeconds);
}

// Only the stored value 1 mutes the line; with any other value it is posted as usual.
void PassengerMsgsController::ShowMsgForTimeline(const std::string& Msg) {
  // A skipped cut-scene must not leave its lines behind in the chat.
  if (engine().save().get(keys::SkipCutScene) == 1) return;
  showDriverMsg(Msg);
}

void PassengerMsgsController::createNewDriverMsg(const std::string& Msg) {
  GameObject* entryTemplate = driverMsgTemplate.get();
  Transform* list = MsgContainerParent.get();
  // Both references are checked before anything is created, so a failure here leaves no half-made
  // entry behind.
  if (!entryTemplate) return missing(*this, "driverMsgTemplate");
  if (!list) return missing(*this, "MsgContainerParent");

  GameObject* entry = engine().instantiate(*entryTemplate, list->gameObject(), false);
  if (!entry) return;
  // The count is tested before the child is fetched. A template lacking the portrait or the text
  // still gives an entry: the part that exists is filled and the other is logged.
  Image* portrait = entry->childCount() > 0 ? entry->child(0)->getComponent<Image>() : nullptr;
  Text* text = entry->childCount() > 1 ? entry->child(1)->getComponent<Text>() : nullptr;
  if (portrait) {
    portrait->sprite = selectedDriverSprite;
  } else {
    Log::error("PassengerMsgsController on '" + gameObject().path() + "': chat entry '" + entry->path() +
               "' has no image as child 0");
  }
  if (text) {
    text->text = Msg;
  } else {
    Log::error("PassengerMsgsController on '" + gameObject().path() + "': chat entry '" + entry->path() +
               "' has no text as child 1");
  }

  if (Scrollbar* bar = sliderBar.get()) {
    bar->setValue(0.0f);
  } else {
    missing(*this, "sliderBar");
  }
  // This class only switches the marker on; hidechat leaves it as it is.
  if (GameObject* marker = notificationIcon.get()) {
    marker->setActive(true);
  } else {
    missing(*this, "notificationIcon");
  }
}

// Only plays the hide tween. The banner keeps its text until the next message replaces it.
void PassengerMsgsController::hidePassengerMsg() {
  if (TweenAnimation* tweens = psngrFeedBacksMsgsDt.get()) {
    tweens->restartById(kHideTween);
  } else {
    missing(*this, "psngrFeedBacksMsgsDt");
  }
}

void PassengerMsgsController::hidechat() {
  if (Transform* chat = chatTransform.get()) {
    // Collapses the chat to zero width and leaves its object active, unlike setActive(false).
    chat->setLocalScale(Vec3(0.0f, 1.0f, 1.0f));
  } else {
    missing(*this, "chatTransform");
  }
}

// Lists what can be reached by name, for example as a field in readLive. A new setting or
// operation must be added here to be found that way.
void PassengerMsgsController::reflect(TypeBuilder<PassengerMsgsController>& t) {
  t.field(LH_FIELD(PassengerMsgsController, chatTransform))
      .field(LH_FIELD(PassengerMsgsController, MsgContainerParent))
      .field(LH_FIELD(PassengerMsgsController, driverMsgTemplate))
      .field(LH_FIELD(PassengerMsgsController, driverProfileIcon))
      .field(LH_FIELD(PassengerMsgsController, sliderBar))
      .field(LH_FIELD(PassengerMsgsController, notificationIcon))
      .field(LH_FIELD(PassengerMsgsController, psngrFeedBacksMsgsDt))
      .field(LH_FIELD(PassengerMsgsController, psngrFeedBacksMsgsText))
      .field(LH_FIELD(PassengerMsgsController, selectedDriverSprite))
      .op(LH_OP(PassengerMsgsController, showDriverMsg))
      .op(LH_OP(PassengerMsgsController, ShowMsgForTimeline))
      .op(LH_OP(PassengerMsgsController, createNewDriverMsg))
      .op(LH_OP(PassengerMsgsController, hidePassengerMsg))
      .op(LH_OP(PassengerMsgsController, hidechat));
}

}  // namespace lh
