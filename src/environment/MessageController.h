#pragma once
// Hands message texts from scene events and timeline signals to the driver
// message channel.
#include <string>

#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

class MessageController : public Behaviour {
  LH_COMPONENT(MessageController)

 public:
  void ShowMessage(const std::string& msg);
  void ShowMessageForTimeline(const std::string& msg);

  static void reflect(TypeBuilder<MessageController>& t);
};

}  // namespace lh
