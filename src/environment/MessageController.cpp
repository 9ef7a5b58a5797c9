/*
 * Forwards a text to the shared PassengerMsgsController, either as a driver message or through its
 * timeline variant. Both operations look the controller up through channel on each call, so
 * nothing is cached between messages.
 */
#include "environment/MessageController.h"

#include "game/PassengerMsgsController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lh {

namespace {
// Returns null after logging when there is no controller, and the callers then drop the message.
// The text is passed in only for that log line.
PassengerMsgsController* channel(const MessageController& from, const std::string& msg) {
  PassengerMsgsController* c = PassengerMsgsController::instance.get();
  if (!c) {
    Log::error("MessageController on '" + from.gameObject().path() +
               "': there is no PassengerMsgsController to show \"" + msg + "\"");
  }
  return c;
}
}  // namespace

void MessageController::ShowMessage(const std::string& msg) {
  if (PassengerMsgsController* c = channel(*this, msg)) c->showDriverMsg(msg);
}

void MessageController::ShowMessageForTimeline(const std::string& msg) {
  if (PassengerMsgsController* c = channel(*this, msg)) c->ShowMsgForTimeline(msg);
}

void MessageController::reflect(TypeBuilder<MessageController>& t) {
  t.op(LH_OP(MessageController, ShowMessage))
      .op(LH_OP(MessageController, ShowMessageForTimeline));
}

}  // namespace lh
