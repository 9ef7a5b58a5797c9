#pragma once
// The reward popup of a verdict: the headline and amount in green with a happy
// face, or in red with a crying one; it goes after four seconds and lets the
// next rule volume's entry be judged.
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Ui.h"

namespace lh {

class DS_ClaimRewards : public Behaviour {
  LH_COMPONENT(DS_ClaimRewards)

 public:
  static constexpr float kLifetime = 4.0f;

  // --- settings
  Handle<Text> contextText;
  Handle<Text> creditText;
  Handle<GameObject> happyEmoji;
  Handle<GameObject> cryEmoji;

  void onEnable() override;
  void onDestroy() override;

  static void reflect(TypeBuilder<DS_ClaimRewards>& t) {
    t.field(LH_FIELD(DS_ClaimRewards, contextText))
        .field(LH_FIELD(DS_ClaimRewards, creditText))
        .field(LH_FIELD(DS_ClaimRewards, happyEmoji))
        .field(LH_FIELD(DS_ClaimRewards, cryEmoji));
  }
};

}  // namespace lh
