"""What the career's screens show of the garage: the loading screen's picture
of the truck and trailer chosen there, and the level-clear dialog's showroom
of the trucks the coins can buy."""
from lib import *
from career import vehicles

TRAILER_NAMES = ["Flatbed", "Box trailer"]


def _truck_picture(name, color, pos=(0, 0), active=True):
    return obj(name, [rt(pos, (300, 120))], [
        look("Chassis", "#3a3a3a", True, pos=(0, -30), size=(300, 40)),
        look("Cab", color, True, pos=(100, 10), size=(100, 100)),
    ], active=active)


def loading_rig():
    """The chosen truck and trailer, one picture each among all of them; the
    vehicle sequence shows the chosen ones when the screen comes up."""
    trucks = [_truck_picture("Truck%d" % i, t[1], (160, 0)) for i, t in enumerate(vehicles.TRUCKS)]
    trailers = [obj("Trailer%d" % i, [rt((-220, -20), (420, 80))], [
        look("Deck", deck, True, size=(420, 40), pos=(0, -20)),
        text("Name", TRAILER_NAMES[i] if i < len(TRAILER_NAMES) else n, (0, 40), (420, 50), 32)])
        for i, (n, _, deck, _) in enumerate(vehicles.GARAGE_TRAILERS)]
    n, m = len(trucks), len(trailers)
    return obj("Rig", [rt((0, -250), (900, 200)), {"VehicleSequence": {
        "dummyTrucks": True, "truck": ["Truck%d" % i for i in range(n)],
        "dummyTrailers": True, "Trailer": ["Trailer%d" % i for i in range(m)]}}], trucks + trailers)


def showroom():
    """The trucks of the garage in turn, a new one every few seconds."""
    trucks = [_truck_picture("Truck%d" % i, t[1], active=i == 0) for i, t in enumerate(vehicles.TRUCKS)]
    return obj("Showroom", [rt((640, 120), (320, 200)), {"TruckSwitch": {"truck": ["Truck%d" % i for i in range(len(trucks))]}}],
               [text("Caption", "In the garage", (0, 90), (320, 40), 28)] + trucks)
