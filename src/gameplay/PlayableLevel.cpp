/*
 * Turns a saved level number into one whose template exists, and corrects the save when the two
 * differ. choosePlayableLevel() only decides and gathers its reasons as text.
 * settlePlayableLevel() acts on the result: an empty reason means nothing to change, level 0 means
 * nothing to play.
 */
#include "gameplay/PlayableLevel.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace lh {

namespace {
constexpr int kMainMenuScene = 1;

bool hasTemplate(const std::vector<Handle<GameObject>>& templates, int level) {
  return level >= 1 && static_cast<std::size_t>(level) <= templates.size() &&
         templates[static_cast<std::size_t>(level - 1)].get() != nullptr;
}
}  // namespace

LevelChoice choosePlayableLevel(int saved, const std::vector<Handle<GameObject>>& templates) {
  const int count = static_cast<int>(templates.size());
  if (hasTemplate(templates, saved)) return {saved, {}};
  LevelChoice choice;
  int level = saved;
  // With five templates a saved 9 becomes 5; if template 5 is missing, both reasons are joined and
  // level 1 is tried. With no templates a saved 3 becomes 0, which hasTemplate() rejects, as it
  // then does level 1.
  if (saved < 1 || saved > count) {
    level = saved < 1 ? 1 : count;
    choice.reason = "the saved level " + std::to_string(saved) + " is outside 1.." + std::to_string(count);
  }
  if (!hasTemplate(templates, level)) {
    if (!choice.reason.empty()) choice.reason += ", and ";
    choice.reason += "level " + std::to_string(level) + " has no level template";
    level = 1;
  }
  choice.level = hasTemplate(templates, level) ? level : 0;
  return choice;
}

bool settlePlayableLevel(Engine& engine, const std::string& who, IntKey key,
                         const std::vector<Handle<GameObject>>& templates, int& level) {
  const LevelChoice choice = choosePlayableLevel(level, templates);
  if (choice.reason.empty()) return true;
  if (choice.level == 0) {
    Log::error(who + ": " + choice.reason + " and level 1 has none either; back to the main menu");
    // On this path neither `level` nor the saved value is changed.
    engine.scenes().loadScene(kMainMenuScene);
    return false;
  }
  Log::error(who + ": " + choice.reason + "; playing level " + std::to_string(choice.level) + " and saving it as \"" +
             std::string(key.name) + "\"");
  level = choice.level;
  engine.save().set(key, level);
  return true;
}

}  // namespace lh
