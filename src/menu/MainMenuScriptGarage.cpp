// The garage of the main menu: browsing, buying and choosing trucks and trailers.
#include <algorithm>
#include <string>

#include "game/SaveKeys.h"
#include "menu/MainMenuScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ScriptError.h"

namespace lh {
namespace {

// Both messages go to the same text object of their side, so the later purchase attempt replaces
// what the earlier one wrote.
constexpr const char* kNotEnoughCoins = "Not Enough Coins. ";
// Trailers share the trucks' wording.
constexpr const char* kPurchased = "You have Successfully Purchased the Vehicle. ";
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

// The truck and trailer sides differ only in their fields and keys.
struct MainMenuScript::Garage {
  const char* what;
  // These members are references into the script, so a Garage is a short-lived view: what browse()
  // or manageLock() writes to shown or check lands in the script's own fields. models, specs and
  // prices are parallel lists read with the same position.
  std::vector<Handle<GameObject>>& models;
  std::vector<Handle<GameObject>>& specs;
  std::vector<int>& prices;
  Handle<GameObject>& next;
  Handle<GameObject>& buy;
  Handle<GameObject>& priceTag;
  Handle<Text>& priceText;
  Handle<Text>& context;
  int& shown;
  std::string& check;
  IntKey currentKey;
  std::string (*ownershipKey)(int);
  // The name passed to invoke() and cancelInvoke(), so it must stay equal to the name of the
  // method that hides this side's message.
  const char* vanish;
};

MainMenuScript::Garage MainMenuScript::truckGarage() {
  return {"trucks",  trucks,  trucks_Specs, truckPrices, next,
          buy,       priceTagParent, priceText, context, index,
          vehCheck,  keys::CurrentVehicle, &keys::vehicleKey, "VanishedText"};
}

MainMenuScript::Garage MainMenuScript::trailerGarage() {
  return {"trailer",     trailer,     trailer_Specs, trailerPrices, nextTrailer,
          buyTrailer,    priceTagParentTrailer, priceTextTrailer, contextTrailer, indexTrailer,
          trailerCheck,  keys::CurrentTrailer, &keys::trailerKey, "VanishedTextTrailer"};
}

// Moves one position on for a positive step and one back otherwise, wrapping at both ends: with 5
// models, 4 goes on to 0 and 0 goes back to 4. Only the sign of step matters, not its size.
void MainMenuScript::browse(Garage& g, int step) {
  const int count = static_cast<int>(g.models.size());
  if (count == 0) {
    Log::error(gameObject().path() + ": MainMenuScript." + g.what + " is empty; there is nothing to browse");
    return;
  }
  // Only a position inside the list has a model to hide; a stale one such as 7 of 5 would index
  // past the end in the next lines.
  const bool inRange = g.shown >= 0 && g.shown < count;
  if (inRange) {
    g.models[static_cast<std::size_t>(g.shown)]->setActive(false);
    at(g.specs, g.shown, "the truck details panels")->setActive(false);
  }
  // A position saved for a longer list wraps like the end of the list.
  if (step > 0) g.shown = (inRange && g.shown + 1 < count) ? g.shown + 1 : 0;
  else g.shown = (inRange && g.shown > 0) ? g.shown - 1 : count - 1;

  store().set(g.currentKey, g.shown);
  g.models[static_cast<std::size_t>(g.shown)]->setActive(true);
  at(g.specs, g.shown, "the truck details panels")->setActive(true);
  manageLock(g, g.shown);
}

// Buys the model at the shown position. A balance equal to the price is enough; with too few coins
// nothing is saved and only the red message appears.
void MainMenuScript::purchase(Garage& g) {
  SaveStore& s = store();
  const int price = at(g.prices, g.shown, "the prices");
  const int balance = s.get(keys::coins);
  Text& message = *g.context;
  if (balance < price) {
    message.gameObject().setActive(true);
    message.color = kRed;
    message.text = kNotEnoughCoins;
  } else {
    buttonClick();
    // A negative price is taken as 0, since subtracting it would add coins. With 500 coins, a
    // price of 200 leaves 300 and a price of -50 leaves 500.
    s.set(keys::coins, keys::saturatingAdd(balance, -std::max(price, 0)));
    s.setString(g.ownershipKey(g.shown), keys::kUnlocked);
    g.next->setActive(true);
    g.buy->setActive(false);
    g.priceTag->setActive(false);
    coinsText->text = std::to_string(s.get(keys::coins));
    message.gameObject().setActive(true);
    message.color = kGreen;
    message.text = kPurchased;
  }
  // A message shown again stays its full time.
  cancelInvoke(g.vanish);
  invoke(g.vanish, kMessageSeconds);
}

// Brings the garage in line with the save: repairs the saved position, shows that model alone and
// sets its buttons.
void MainMenuScript::refreshGarage(Garage& g) {
  SaveStore& s = store();
  const int count = static_cast<int>(g.models.size());
  // A position the lists do not hold would show no model and no button: the nearest one shows.
  int current = s.get(g.currentKey);
  if (count > 0 && (current < 0 || current >= count)) {
    // With 5 models, a saved -2 becomes 0 and a saved 7 becomes 4. The repaired value is saved
    // below, so the warning does not come back at the next refresh.
    const int fixed = current < 0 ? 0 : count - 1;
    Log::warning(gameObject().path() + ": saved \"" + std::string(g.currentKey.name) + "\" " + std::to_string(current) +
                 " is outside MainMenuScript." + g.what + " (" + std::to_string(count) + "); showing " +
                 std::to_string(fixed));
    current = fixed;
    s.set(g.currentKey, current);
  }
  if (g.shown < 0 || g.shown >= count) g.shown = current;
  // The first model is always owned once the garage has shown it.
  if (g.shown == 0) s.setString(g.ownershipKey(0), keys::kUnlocked);
  // Runs after the first model's ownership is saved, so manageLock() below already finds it
  // unlocked.
  for (std::size_t i = 0; i < g.models.size(); ++i) {
    const bool on = static_cast<int>(i) == current;
    g.models[i]->setActive(on);
    at(g.specs, static_cast<long long>(i), "the truck details panels")->setActive(on);
    if (on) manageLock(g, current);
  }
}

// Ownership is a saved string compared with kUnlocked; any other value counts as not owned. Next
// shows only for an owned model, the buy button and price tag only for one still to be bought.
void MainMenuScript::manageLock(Garage& g, int num) {
  g.check = store().getString(g.ownershipKey(num));
  const bool owned = g.check == keys::kUnlocked;
  g.next->setActive(owned);
  g.buy->setActive(!owned);
  g.priceTag->setActive(!owned);
  if (!owned) g.priceText->text = std::to_string(at(g.prices, num, "the prices"));
}

void MainMenuScript::VehicleSelectionButtons(int number) {
  buttonClick();
  Garage g = truckGarage();
  switch (number) {
    case 0:
      // Browsing saves only CurrentVehicle; SelectedVehicle changes here, when the shown truck is
      // confirmed.
      store().set(keys::SelectedVehicle, index);
      transitionTo(MainMenuState::ModeSelectionScreen);
      break;
    case 1:
      vehicleSelectionPanel->setActive(false);
      trucksParent->setActive(false);
      transitionTo(MainMenuState::PlayScreen);
      break;
    case 2: browse(g, +1); break;
    case 3: browse(g, -1); break;
    case 4: purchase(g); break;
    case 5: refreshGarage(g); break;
    case 6:
      // The state is set directly, not through transitionTo(), so the panels and parents are
      // switched by hand here.
      currentState = MainMenuState::TrailerSelectionScreen;
      vehicleSelectionPanel->setActive(false);
      trailerSelectionPanel->setActive(true);
      vehiclesCamera->setActive(true);
      trucksParent->setActive(false);
      trailersParent->setActive(true);
      TrailerSelectionButtons(5);
      break;
    default: break;
  }
}

void MainMenuScript::TrailerSelectionButtons(int number) {
  buttonClick();
  Garage g = trailerGarage();
  switch (number) {
    case 0:
      store().set(keys::SelectedTrailer, indexTrailer);
      currentState = MainMenuState::VehicleSelectionScreen;
      returnFromTrailers();
      break;
    case 1:
      // No transition starts from here, so this state is never acted on.
      currentState = MainMenuState::GamePlayScreen;
      returnFromTrailers();
      break;
    case 2: browse(g, +1); break;
    case 3: browse(g, -1); break;
    case 4: purchase(g); break;
    case 5: refreshGarage(g); break;
    default: break;
  }
}

// Both ways out of the trailer screen end here. The closing call with 5 only refreshes the trailer
// garage and does not lead back here, so the recursion stops after one level.
void MainMenuScript::returnFromTrailers() {
  vehicleSelectionPanel->setActive(true);
  trailerSelectionPanel->setActive(false);
  vehiclesCamera->setActive(true);
  trucksParent->setActive(true);
  trailersParent->setActive(false);
  TrailerSelectionButtons(5);
}

void MainMenuScript::ManageLockSys(int num) {
  Garage g = truckGarage();
  manageLock(g, num);
}

void MainMenuScript::ManageLockSysTrailer(int num) {
  Garage g = trailerGarage();
  manageLock(g, num);
}

void MainMenuScript::VanishedText() { context->gameObject().setActive(false); }

void MainMenuScript::VanishedTextTrailer() { contextTrailer->gameObject().setActive(false); }

}  // namespace lh
