/*
 * Plays through the garage by calling the menu's button handlers, then checks the save data, the
 * visible models and buttons, the messages and the click count. The scene is opened first and the
 * garage is entered through the play screen, with enough time advanced for the loading canvas to
 * finish. Two saved numbers run through the tests: the Current keys follow the model being looked
 * at, while the Selected keys change only when the player confirms with Next. Ownership is stored
 * separately, as a text under the model's name and number.
 */
#include <gtest/gtest.h>

#include "menu/MenuScene.h"

namespace lh::test {
namespace {

// Prices: truck i costs 1000 × i, trailer i costs 500 × i; 1000 coins on a first run.
class Garage : public ::testing::Test {
 protected:
  // The menu is opened before each test body runs, but the garage is not. A test can still prepare
  // save values and then call openGarage().
  Garage() { m.open(); }
  MainMenuScript& menu() { return *m.menu; }
  // Through the play button and the loading canvas, as the player gets there.
  void openGarage() {
    menu().playScreenOptions(0);
    // The panels change only after the loading canvas, so time must be advanced past it before the
    // garage can be checked.
    m.f.advance(5.1);
  }
  MenuScene m;
};

TEST_F(Garage, TheFirstVisitOwnsTruckZero) {
  // The first truck is not owned from the start. The key is still empty here and is written when
  // the garage opens.
  ASSERT_EQ(m.save().getString("Vehicle0"), "");
  openGarage();
  EXPECT_EQ(m.save().getString("Vehicle0"), "Unlocked");
  EXPECT_EQ(MenuScene::shown(menu().trucks), std::vector<int>{0});
  EXPECT_EQ(MenuScene::shown(menu().trucks_Specs), std::vector<int>{0});
  EXPECT_TRUE(MenuScene::on(menu().next));
  EXPECT_FALSE(MenuScene::on(menu().buy));
  EXPECT_FALSE(MenuScene::on(menu().priceTagParent));
  EXPECT_EQ(menu().vehCheck, "Unlocked");
  EXPECT_EQ(menu().coinsText->text, "1000");
  EXPECT_TRUE(menu().vehicleSelectionPanel->activeSelf());
  EXPECT_FALSE(menu().playScreenCanvas->activeSelf());
}

TEST_F(Garage, BrowsingWrapsAtBothEndsAndFollowsTheSavedPosition) {
  openGarage();
  struct Step {
    int button;
    int shown;
  };
  // Button 3 goes back and 2 goes forward. With three trucks the first step wraps from 0 to 2 and
  // the second from 2 to 0. The rest walk through the whole list and wrap once more.
  for (const Step s : {Step{3, 2}, Step{2, 0}, Step{2, 1}, Step{2, 2}, Step{2, 0}}) {
    menu().VehicleSelectionButtons(s.button);
    EXPECT_EQ(menu().index, s.shown);
    EXPECT_EQ(m.save().get(keys::CurrentVehicle), s.shown);
    EXPECT_EQ(MenuScene::shown(menu().trucks), std::vector<int>{s.shown});
    EXPECT_EQ(MenuScene::shown(menu().trucks_Specs), std::vector<int>{s.shown});
  }
}

TEST_F(Garage, ATruckNotOwnedShowsItsPriceAndCannotBeConfirmed) {
  openGarage();
  // One step back from truck 0 wraps to truck 2, which has not been bought.
  menu().VehicleSelectionButtons(3);
  EXPECT_FALSE(MenuScene::on(menu().next));
  EXPECT_TRUE(MenuScene::on(menu().buy));
  EXPECT_TRUE(MenuScene::on(menu().priceTagParent));
  EXPECT_EQ(menu().priceText->text, "2000");
  EXPECT_EQ(menu().vehCheck, "");
}

TEST_F(Garage, BuyingNeedsEnoughCoinsAndExactlyEnoughIsEnough) {
  openGarage();
  // Clicks are compared as differences, because opening the garage may already have made some.
  const int clicksBefore = m.clicks();
  menu().VehicleSelectionButtons(3);  // truck 2, 2000 coins
  menu().VehicleSelectionButtons(4);
  Text& message = *menu().context;
  EXPECT_TRUE(message.gameObject().activeSelf());
  EXPECT_EQ(message.text, "Not Enough Coins. ");
  EXPECT_EQ(message.color, Color(1, 0, 0, 1));
  EXPECT_EQ(m.save().get(keys::coins), 1000);
  EXPECT_FALSE(m.save().hasKey("Vehicle2"));
  EXPECT_TRUE(MenuScene::on(menu().buy));
  // One click for each button pressed: the step to truck 2 and the refused purchase. A successful
  // purchase adds a second click of its own, as checked further down.
  EXPECT_EQ(m.clicks() - clicksBefore, 2);
  // The message stays for 2.5 seconds, so it is checked shortly before that, at 2.45, and shortly
  // after, at 2.55.
  m.f.advance(2.45);
  EXPECT_TRUE(message.gameObject().activeSelf());
  m.f.advance(0.1);
  EXPECT_FALSE(message.gameObject().activeSelf());

  menu().VehicleSelectionButtons(3);  // truck 1 costs the whole balance
  const int clicksBeforeBuy = m.clicks();
  menu().VehicleSelectionButtons(4);
  EXPECT_EQ(m.clicks() - clicksBeforeBuy, 2);  // the button and the purchase
  // The price of 1000 equals the balance, so the purchase must succeed and leave exactly 0.
  // Requiring more coins than the price would refuse it.
  EXPECT_EQ(m.save().get(keys::coins), 0);
  EXPECT_EQ(m.save().getString("Vehicle1"), "Unlocked");
  EXPECT_EQ(message.text, "You have Successfully Purchased the Vehicle. ");
  EXPECT_EQ(message.color, Color(0, 1, 0, 1));
  EXPECT_EQ(menu().coinsText->text, "0");
  EXPECT_TRUE(MenuScene::on(menu().next));
  EXPECT_FALSE(MenuScene::on(menu().buy));
  EXPECT_FALSE(MenuScene::on(menu().priceTagParent));

  // The failed attempt also has to replace the success message of the purchase before it.
  menu().VehicleSelectionButtons(2);  // truck 2 again, now with nothing left
  menu().VehicleSelectionButtons(4);
  EXPECT_EQ(message.text, "Not Enough Coins. ");
  EXPECT_EQ(m.save().get(keys::coins), 0);
  EXPECT_FALSE(m.save().hasKey("Vehicle2"));
}

TEST_F(Garage, AMessageShownAgainStaysItsFullTime) {
  openGarage();
  menu().VehicleSelectionButtons(3);
  menu().VehicleSelectionButtons(4);
  // The second press comes at 2.0 seconds, while the first message is still visible. The first
  // timer would hide it at 2.5, yet it must still be there at 3.0. It disappears 2.5 seconds after
  // the second press, at 4.5, so it is gone at 4.6.
  m.f.advance(2.0);
  menu().VehicleSelectionButtons(4);
  m.f.advance(1.0);
  EXPECT_TRUE(menu().context->gameObject().activeSelf());
  m.f.advance(1.6);
  EXPECT_FALSE(menu().context->gameObject().activeSelf());
}

TEST_F(Garage, BackKeepsTheChoiceAndTheGarageReopensOnTheLastTruckSeen) {
  // A selected truck is saved explicitly, so the test can show that browsing to truck 2 and
  // leaving with Back does not change it.
  m.save().set(keys::SelectedVehicle, 0);
  openGarage();
  menu().VehicleSelectionButtons(3);
  // Button 1 is Back. The garage closes at once, while the play screen appears only after the
  // loading canvas.
  menu().VehicleSelectionButtons(1);
  EXPECT_FALSE(menu().vehicleSelectionPanel->activeSelf());
  EXPECT_FALSE(menu().trucksParent->activeSelf());
  EXPECT_EQ(menu().currentState, MainMenuState::PlayScreen);
  m.f.advance(5.1);
  EXPECT_TRUE(menu().playScreenCanvas->activeSelf());
  EXPECT_EQ(m.save().get(keys::SelectedVehicle), 0);

  openGarage();
  // The garage reopens from the position last looked at, not from the selected truck, which is
  // still 0.
  EXPECT_EQ(MenuScene::shown(menu().trucks), std::vector<int>{2});
  EXPECT_EQ(menu().priceText->text, "2000");
  EXPECT_TRUE(MenuScene::on(menu().buy));
}

TEST_F(Garage, NextChoosesTheTruckAndOpensTheModes) {
  openGarage();
  menu().VehicleSelectionButtons(2);
  // Button 0 is Next. It saves the truck on display as the selected one and changes the state at
  // once, and the modes appear after the loading canvas.
  menu().VehicleSelectionButtons(0);
  EXPECT_EQ(m.save().get(keys::SelectedVehicle), 1);
  EXPECT_EQ(menu().currentState, MainMenuState::ModeSelectionScreen);
  m.f.advance(5.1);
  EXPECT_TRUE(menu().modeSelectionScreen->activeSelf());
  EXPECT_FALSE(menu().vehicleSelectionPanel->activeSelf());
  EXPECT_FALSE(menu().trucksParent->activeSelf());
}

TEST_F(Garage, TheTrailerPanelOwnsTrailerZeroAndBuysLikeTheTrucks) {
  openGarage();
  // Button 6 changes to the trailers directly. No loading canvas is involved, so the panels are
  // checked without advancing time.
  menu().VehicleSelectionButtons(6);
  EXPECT_EQ(menu().currentState, MainMenuState::TrailerSelectionScreen);
  EXPECT_FALSE(menu().loadingScrenCanvas->activeSelf());
  EXPECT_TRUE(menu().trailerSelectionPanel->activeSelf());
  EXPECT_FALSE(menu().vehicleSelectionPanel->activeSelf());
  EXPECT_TRUE(menu().trailersParent->activeSelf());
  EXPECT_FALSE(menu().trucksParent->activeSelf());
  EXPECT_EQ(m.save().getString("Trailer0"), "Unlocked");
  EXPECT_EQ(MenuScene::shown(menu().trailer), std::vector<int>{0});
  EXPECT_TRUE(MenuScene::on(menu().nextTrailer));

  menu().TrailerSelectionButtons(3);  // trailer 1, 500 coins; the last one before 0
  EXPECT_EQ(m.save().get(keys::CurrentTrailer), 1);
  EXPECT_EQ(menu().priceTextTrailer->text, "500");
  EXPECT_TRUE(MenuScene::on(menu().buyTrailer));
  // Trucks and trailers are paid from the same balance: 1000 minus 500 leaves 500, and the shared
  // coin display must follow.
  menu().TrailerSelectionButtons(4);
  EXPECT_EQ(m.save().get(keys::coins), 500);
  EXPECT_EQ(m.save().getString("Trailer1"), "Unlocked");
  EXPECT_EQ(menu().contextTrailer->text, "You have Successfully Purchased the Vehicle. ");
  EXPECT_EQ(menu().contextTrailer->color, Color(0, 1, 0, 1));
  EXPECT_EQ(menu().coinsText->text, "500");
  m.f.advance(2.6);
  EXPECT_FALSE(menu().contextTrailer->gameObject().activeSelf());

  m.save().set(keys::coins, 100);
  m.save().setString("Trailer1", "");
  // The save data was changed behind the menu's back, so the lock state of trailer 1 has to be
  // worked out again before its buy button is used. With 100 coins against a price of 500 the
  // purchase is now refused.
  menu().ManageLockSysTrailer(1);
  menu().TrailerSelectionButtons(4);
  EXPECT_EQ(menu().contextTrailer->text, "Not Enough Coins. ");
  EXPECT_EQ(menu().contextTrailer->color, Color(1, 0, 0, 1));
  EXPECT_EQ(m.save().get(keys::coins), 100);
}

TEST_F(Garage, LeavingTheTrailersWithNextChoosesAndWithBackKeepsTheChoice) {
  m.save().set(keys::SelectedTrailer, 0);
  openGarage();
  menu().VehicleSelectionButtons(6);
  // Forward to trailer 1, then Back: the look at trailer 1 must not replace the selected trailer
  // 0.
  menu().TrailerSelectionButtons(2);
  menu().TrailerSelectionButtons(1);
  EXPECT_EQ(m.save().get(keys::SelectedTrailer), 0);
  // Back and Next both return to the truck panel but leave different states behind, GamePlayScreen
  // here and VehicleSelectionScreen after Next.
  EXPECT_EQ(menu().currentState, MainMenuState::GamePlayScreen);
  EXPECT_TRUE(menu().vehicleSelectionPanel->activeSelf());
  EXPECT_FALSE(menu().trailerSelectionPanel->activeSelf());
  EXPECT_TRUE(menu().trucksParent->activeSelf());
  EXPECT_FALSE(menu().trailersParent->activeSelf());
  EXPECT_FALSE(menu().loadingScrenCanvas->activeSelf());

  menu().VehicleSelectionButtons(6);
  EXPECT_EQ(MenuScene::shown(menu().trailer), std::vector<int>{1});  // reopens on the one seen last
  const int before = m.clicks();
  menu().TrailerSelectionButtons(0);
  // One press of Next on the trailer panel makes two clicks, so the expected difference is 2
  // although only one handler is called.
  EXPECT_EQ(m.clicks() - before, 2);
  EXPECT_EQ(m.save().get(keys::SelectedTrailer), 1);
  EXPECT_EQ(menu().currentState, MainMenuState::VehicleSelectionScreen);
  EXPECT_TRUE(menu().vehicleSelectionPanel->activeSelf());
}

// Three trucks and two trailers: a saved position past either end shows the nearest model.
TEST(GarageSavedPosition, APositionOutsideTheListsShowsTheNearestModelWithItsButtons) {
  struct Case {
    int truck, truckShown, trailer, trailerShown;
  };
  // The cases are far past the end, below zero and inside the lists: 99 becomes truck 2 and
  // trailer 1, and negative numbers become 0. The lowest int is written as a subtraction because
  // 2147483648 does not fit into an int.
  for (const Case c : {Case{99, 2, 99, 1}, Case{-4, 0, -2147483647 - 1, 0}, Case{1, 1, 1, 1}}) {
    MenuScene m;
    // The positions are saved before the menu is opened, so they are there from the beginning, as
    // after an earlier session. That is also why this test creates its own scene instead of using
    // the fixture.
    m.save().set(keys::CurrentVehicle, c.truck);
    m.save().set(keys::CurrentTrailer, c.trailer);
    m.open();
    MainMenuScript& menu = *m.menu;
    menu.playScreenOptions(0);
    m.f.advance(5.1);
    const std::string where = std::to_string(c.truck) + "/" + std::to_string(c.trailer);
    EXPECT_EQ(MenuScene::shown(menu.trucks), std::vector<int>{c.truckShown}) << where;
    EXPECT_EQ(MenuScene::shown(menu.trucks_Specs), std::vector<int>{c.truckShown}) << where;
    // Exactly one of the two buttons may be visible: Next for an owned model, Buy for any other.
    EXPECT_NE(MenuScene::on(menu.next), MenuScene::on(menu.buy)) << where;
    // The corrected position is saved as well, so the invalid number does not come back the next
    // time.
    EXPECT_EQ(m.save().get(keys::CurrentVehicle), c.truckShown) << where;
    // A warning is expected only if the number had to be changed. The in-range case must stay
    // silent.
    EXPECT_EQ(m.f.log.contains(LogLevel::Warning, "CurrentVehicle"), c.truck != c.truckShown) << where;

    menu.VehicleSelectionButtons(6);
    EXPECT_EQ(MenuScene::shown(menu.trailer), std::vector<int>{c.trailerShown}) << where;
    EXPECT_NE(MenuScene::on(menu.nextTrailer), MenuScene::on(menu.buyTrailer)) << where;
    EXPECT_EQ(m.f.log.contains(LogLevel::Warning, "CurrentTrailer"), c.trailer != c.trailerShown) << where;
    menu.TrailerSelectionButtons(1);
    // After going back from the trailers, Next must save the corrected truck number, not the one
    // originally stored.
    menu.VehicleSelectionButtons(0);
    EXPECT_EQ(m.save().get(keys::SelectedVehicle), c.truckShown) << where;
    EXPECT_FALSE(m.f.log.contains(LogLevel::Error, "")) << where;
  }
}

TEST_F(Garage, OwnershipKeysHaveNoBlankBeforeTheNumber) {
  MenuShape shape;
  // Twelve trucks give the last one the two-digit number 11, which shows how a longer number is
  // joined to the key.
  shape.trucks = 12;
  MenuScene big(shape);
  // A first run starts with 1000 coins, so the save is marked as already used to keep the 100000
  // set below.
  big.save().set(keys::FirstTime, 1);
  big.save().set(keys::coins, 100000);
  big.open();
  // The handlers are called without opening the garage. From truck 0 the step back wraps to truck
  // 11, whose price of 11 × 1000 leaves 89000 coins.
  big.menu->VehicleSelectionButtons(3);  // truck 11
  big.menu->VehicleSelectionButtons(4);
  EXPECT_EQ(big.save().getString("Vehicle11"), "Unlocked");
  EXPECT_EQ(big.save().get(keys::coins), 100000 - 11000);
}

}  // namespace
}  // namespace lh::test
