#pragma once
// The game's message channel to the driver: every instruction and status
// text is posted here as a chat entry with the driver's portrait and as a
// banner that shows for six seconds.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/TypeRegistry.h"

namespace lh {

class Scrollbar;
class Text;
class TweenAnimation;

class PassengerMsgsController : public Behaviour {
  LH_COMPONENT(PassengerMsgsController)

 public:
  // The single channel, set when created.
  static inline Handle<PassengerMsgsController> instance;

  // --- settings
  Handle<Transform> chatTransform;
  Handle<Transform> MsgContainerParent;
  // One chat entry: child 0 the portrait image, child 1 the text.
  Handle<GameObject> driverMsgTemplate;
  std::vector<std::string> driverProfileIcon;
  Handle<Scrollbar> sliderBar;
  Handle<GameObject> notificationIcon;
  // Carries the banner's show ("psf11") and hide ("psf22") tweens.
  Handle<TweenAnimation> psngrFeedBacksMsgsDt;
  Handle<Text> psngrFeedBacksMsgsText;

  // --- state
  std::string selectedDriverSprite;

  static constexpr float kBannerSeconds = 6.0f;
  static constexpr const char* kShowTween = "psf11";
  static constexpr const char* kHideTween = "psf22";
  static constexpr const char* kTestMessage =
      "I am blah balh blah....I am blah balh blah....I am blah balh blah....";

  void awake() override;
  void start() override;
  void update() override;

  void showDriverMsg(const std::string& Msg);
  void ShowMsgForTimeline(const std::string& Msg);
  void createNewDriverMsg(const std::string& Msg);
  void hidePassengerMsg();
  void hidechat();

  static void reflect(TypeBuilder<PassengerMsgsController>& t);
};

}  // namespace lh
