/*
 * Checks which models the garage displays leave visible: the one picked by a saved number, the one
 * whose turn has come on a timer, or the trailer that suits the kind of level. The tests create
 * plain objects, put them into a component's lists and compare the indices that are still active.
 * Usually the component's host is inactive while this happens, and activating it is what makes the
 * component choose.
 */
#include <gtest/gtest.h>

#include "game/SaveKeys.h"
#include "gameplay/GameControllerScript.h"
#include "menu/MenuTypes.h"
#include "menu/TrailerSelection.h"
#include "menu/TruckSwitch.h"
#include "platform/ui/Ui.h"
#include "support/Fixture.h"
#include "vehicle/VehicleSequence.h"
#include "vehicle/VehicleTypes.h"

namespace lh::test {
namespace {

// Objects are named by prefix and index, such as Truck0 to Truck2, and start out active. A
// component therefore has to hide the others for its choice to stand alone.
std::vector<Handle<GameObject>> models(Fixture& f, const std::string& name, int n) {
  std::vector<Handle<GameObject>> out;
  for (int i = 0; i < n; ++i) out.emplace_back(f.object(name + std::to_string(i)));
  return out;
}

// Returns the indices of the active objects in ascending order, and an empty list if none is
// active. Each handle is dereferenced, so none of them may be empty.
std::vector<int> shown(const std::vector<Handle<GameObject>>& l) {
  std::vector<int> out;
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i]->activeSelf()) out.push_back(static_cast<int>(i));
  return out;
}

TEST(VehicleSequence, ShowsTheChosenEntryOfEveryFlaggedList) {
  Fixture f;
  registerMenuTypes(f.engine().types());
  registerVehicleTypes(f.engine().types());
  f.engine().save().set(keys::SelectedVehicle, 2);
  f.engine().save().set(keys::SelectedTrailer, 1);
  GameObject& host = f.object("Sequence");
  // The host stays inactive until all lists and flags are filled. Otherwise the component could
  // make its choice from empty lists.
  host.setActive(false);
  auto& seq = host.addComponent<VehicleSequence>();
  seq.dummyTrucks = true;
  seq.truck = models(f, "Truck", 3);
  seq.dummyCargoTrailers = true;
  seq.cargoTrailer = models(f, "Cargo", 3);
  seq.dummyTrailers = true;
  seq.Trailer = models(f, "Trailer", 3);
  seq.trailerBody = models(f, "Body", 3);  // its flag is off
  seq.dummyTrailerBodyCanvasImage = true;
  // The component keeps Image handles, while shown() needs the objects that carry them, so the
  // objects are kept in a list of their own.
  std::vector<Handle<GameObject>> imageObjects = models(f, "Image", 2);
  for (auto& o : imageObjects) seq.trailerBodyCanvasImage.emplace_back(o->addComponent<Image>());
  host.setActive(true);

  EXPECT_EQ(VehicleSequence::instance.get(), &seq);
  EXPECT_EQ(seq._selectedTruck, 2);
  EXPECT_EQ(seq._selectedTrailer, 1);
  EXPECT_EQ(shown(seq.truck), std::vector<int>{2});
  EXPECT_EQ(shown(seq.cargoTrailer), std::vector<int>{2});  // follows the truck
  EXPECT_EQ(shown(seq.Trailer), std::vector<int>{1});
  EXPECT_EQ(shown(seq.trailerBody), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(shown(imageObjects), std::vector<int>{1});

  // Each enable shows the choice read at creation again.
  seq.truck[0]->setActive(true);
  // Truck 0 was switched on by hand, so two trucks are visible now. Disabling and enabling the
  // host must hide it again and leave only truck 2.
  host.setActive(false);
  host.setActive(true);
  EXPECT_EQ(shown(seq.truck), std::vector<int>{2});
}

TEST(VehicleSequence, AChoiceBeyondTheListIsReportedAndShowsNone) {
  Fixture f;
  // Number 5 does not exist in a list of two. The error must not stop the lists that follow: no
  // trailer is saved, so trailer 0 is still shown.
  f.engine().save().set(keys::SelectedVehicle, 5);
  GameObject& host = f.object("Sequence");
  host.setActive(false);
  auto& seq = host.addComponent<VehicleSequence>();
  seq.dummyTrucks = true;
  seq.truck = models(f, "Truck", 2);
  seq.dummyTrailers = true;
  seq.Trailer = models(f, "Trailer", 2);
  host.setActive(true);
  EXPECT_TRUE(shown(seq.truck).empty());
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "truck has no entry 5"));
  EXPECT_EQ(shown(seq.Trailer), std::vector<int>{0});
}

TEST(TruckSwitch, ShowsTheNextModelAfterFiveSecondsThenEveryTwoAndAHalf) {
  Fixture f;
  registerMenuTypes(f.engine().types());
  registerVehicleTypes(f.engine().types());
  std::vector<Handle<GameObject>> trucks = models(f, "Model", 3);
  // Model 0 is left as the only active one, which makes it the model from which the rotation
  // starts.
  trucks[1]->setActive(false);
  trucks[2]->setActive(false);
  GameObject& host = f.object("Switch");
  host.setActive(false);
  auto& sw = host.addComponent<TruckSwitch>();
  for (auto& t : trucks) sw.truck.emplace_back(t->transform());
  host.setActive(true);

  const struct {
    double at;
    int shownModel;
  } steps[] = {{4.95, 0}, {5.05, 1}, {7.45, 1}, {7.55, 2}, {10.05, 0}};
  double now = 0.0;
  for (const auto& s : steps) {
    // The table holds absolute times while advance() takes a duration, so only the difference is
    // passed on, for example 0.1 from 4.95 to 5.05.
    f.advance(s.at - now);
    now = s.at;
    EXPECT_EQ(shown(trucks), std::vector<int>{s.shownModel}) << s.at;
  }
  // After the change the pair still describes it: current is the model that was just hidden and
  // next is the one now visible.
  EXPECT_EQ(sw.current.get(), &trucks[2]->transform());
  EXPECT_EQ(sw.next.get(), &trucks[0]->transform());
}

TEST(TruckSwitch, NothingActiveMeansNothingHappens) {
  Fixture f;
  registerMenuTypes(f.engine().types());
  registerVehicleTypes(f.engine().types());
  std::vector<Handle<GameObject>> trucks = models(f, "Model", 2);
  for (auto& t : trucks) t->setActive(false);
  auto& sw = f.object("Switch").addComponent<TruckSwitch>();
  for (auto& t : trucks) sw.truck.emplace_back(t->transform());
  // Eight seconds cover the times of the first two changes. Without an active model to start from,
  // neither may show anything.
  f.advance(8.0);
  EXPECT_TRUE(shown(trucks).empty());
  EXPECT_TRUE(sw.current.isEmpty());
}

class TrailerSelectionTest : public ::testing::Test {
 protected:
  TrailerSelectionTest() {
    registerMenuTypes(f.engine().types());
    registerVehicleTypes(f.engine().types());
    GameObject& holder = f.object("Controller");
    holder.setActive(false);  // only its flags are read
    controller = &holder.addComponent<GameControllerScript>();
    GameControllerScript::instance = controller;
  }
  // The instance is static, so it is cleared here to keep the next test from finding this
  // fixture's controller.
  ~TrailerSelectionTest() override { GameControllerScript::instance.reset(); }

  // Builds a complete set of trailers and activates the host last, so the controller's flags must
  // be set before the call. The step lets the component finish its start before the result is
  // checked.
  TrailerSelection& make() {
    GameObject& host = f.object("Trailers");
    host.setActive(false);
    auto& sel = host.addComponent<TrailerSelection>();
    sel.Trailers = models(f, "Prepared", 3);
    sel.cargoTrailer = f.object("Cargo");
    sel.carTransporter = f.object("Transporter");
    sel.cargoTrailer->setActive(false);
    sel.carTransporter->setActive(false);
    host.setActive(true);
    f.step();
    return sel;
  }
  Fixture f;
  GameControllerScript* controller = nullptr;
};

TEST_F(TrailerSelectionTest, ANormalLevelShowsOnlyTheChosenTrailer) {
  f.engine().save().set(keys::SelectedTrailer, 1);
  TrailerSelection& sel = make();
  EXPECT_EQ(TrailerSelection::instance.get(), &sel);
  EXPECT_EQ(shown(sel.Trailers), std::vector<int>{1});
  EXPECT_EQ(sel.currentTrailer.get(), sel.Trailers[1].get());
  EXPECT_FALSE(sel.cargoTrailer->activeSelf());
}

TEST_F(TrailerSelectionTest, SpecialLevelsLeaveThePreparedTrailersAlone) {
  struct Case {
    bool cargo, transporter;
    bool cargoShown, transporterShown;
  };
  // In the last case both flags are set and the cargo trailer wins, so the two special trailers
  // are never shown together.
  for (const Case c : {Case{true, false, true, false}, Case{false, true, false, true}, Case{true, true, true, false}}) {
    controller->_cargoTrailer = c.cargo;
    controller->_carTransporter = c.transporter;
    // Each pass creates new objects, so what an earlier case has shown or hidden cannot affect
    // this one.
    TrailerSelection& sel = make();
    EXPECT_EQ(shown(sel.Trailers), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(sel.cargoTrailer->activeSelf(), c.cargoShown);
    EXPECT_EQ(sel.carTransporter->activeSelf(), c.transporterShown);
  }
}

}  // namespace
}  // namespace lh::test
