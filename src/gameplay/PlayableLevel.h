#pragma once
// Which level a gameplay scene plays for the level saved for its mode. The
// menu keeps the saved level within the mode's range, but a scene is also
// started straight from saved data (a crash, a hand-edited save, a level
// template missing from the build), and it must then play something rather
// than strand the player on an empty loading screen.
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/SaveStore.h"

namespace lh {

class Engine;

struct LevelChoice {
  int level = 0;       // the level to play, 1 and up; 0 when none can be played
  std::string reason;  // why it differs from the saved one; empty when it does not
};

// Level n is templates[n - 1]. A saved level outside 1..count plays the nearer
// end of the range (0 and below play level 1); a level whose template is
// missing plays level 1 instead; with no template for level 1 either, none.
LevelChoice choosePlayableLevel(int saved, const std::vector<Handle<GameObject>>& templates);

// Applies the choice for the level saved under `key`: `level` becomes the one
// to play and the saved value follows it, so every behaviour of the scene
// that reads the key agrees; each correction is logged under `who`. With no
// level to play at all, the main menu is loaded and false is returned.
bool settlePlayableLevel(Engine& engine, const std::string& who, IntKey key,
                         const std::vector<Handle<GameObject>>& templates, int& level);

}  // namespace lh
