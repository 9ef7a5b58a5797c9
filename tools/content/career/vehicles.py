"""The player's vehicles: four trucks, each alone and with a trailer that
carries every level's cargo, and the other vehicles some levels hand the
player (container lifter, fire truck, ambulance, food van, two sedans).

A truck's origin sits at its chassis, about a metre above the road, so a
level's spawn point is placed one metre up. A truck with a trailer is a
plain root holding the truck and the trailer side by side; the trailer's
hitch joins its king pin to the truck's fifth wheel.
"""
from lib import obj, mr, box, write
from art import dress, vehicles as art_vehicles
from career import mirrors

TRUCKS = [  # name, cab colour, mass, top speed
    ("CareerTruck01", "#c83c2c", 9000, 90),
    ("CareerTruck02", "#2c6cc8", 9500, 90),
    ("CareerTruck03", "#e0a020", 10500, 95),
    ("CareerTruck04", "#3c9a4c", 11000, 100),
]

LIGHTS = {"leftInd": "Lamps/LeftIndicator", "rightInd": "Lamps/RightIndicator", "frontLights": "Lamps/HeadLights",
          "indicatorClip": "indicator", "lightsOnClip": "headlight", "hornClip": "horn", "windShieldClip": "wiper",
          "parkClip": "park", "reverseClip": "reverse", "brakeClip": "brake",
          "radioChatterClips": ["radio", "radio2", "radio3", "radio4", "radio5"]}


def wheel(name, x, z, axle, radius=0.55, look="wheel_truck"):
    # The desktop rolls and steers the tyre below the wheel's own object.
    return obj(name, [{"WheelCollider": {"radius": radius, "suspensionDistance": 0.35, "axle": axle}}],
               [obj("Tyre", [dress.model(look)])], pos=[x, -0.1, z])


def lamps(front_z, width=1.2, height=1.2, rear_z=-3.8, rear_height=None):
    return dress.vehicle_lamps(front_z, rear_z, width, height, rear_height)


def player_behaviours(mass, max_speed, manager=None, engine_running=False):
    """What every vehicle the player drives carries: the body, the controller,
    the collision and fail-volume handler, the checkpoint pickup, the lights
    and the pedestrian knock-over."""
    controller = {"maxSpeed": max_speed}
    if engine_running: controller["engineRunning"] = True
    manager = dict(mirrors.MANAGER_FIELDS, **(manager or {}))
    return [
        {"Rigidbody": {"mass": mass, "drag": 0.02, "angularDrag": 0.5}},
        {"VehicleController": controller},
        {"VehicleManager": manager},
        {"checkPointTrigger": {"coinsSplash": ["@CoinSplash"], "splashSound": "."}},
        {"AudioSource": {"playOnAwake": False, "clip": "splash"}},
        {"LightController": dict(LIGHTS)},
        # The air brake sighs as the truck rolls into a drop-off.
        {"TriggerActions": {"otherTag": "Parking", "once": False, "onEnter": [[".", "playParkSound"]]}},
        # Cruise control's auto-steer; it turns the wheels briskly enough for the city's corners.
        {"CarEngine": {"wheelFL": "WheelFL", "wheelFR": "WheelFR", "maxSteerAngle": 35, "lerpSpeed": 6}},
        # Knocks over a pedestrian it runs into.
        {"PassengerCollisionHandler": {}},
    ]


def truck_object(name, color, mass, max_speed, tag="Player", extra=None, children=None, manager=None, style=0, model=None):
    wheels = [wheel(n, x, z, a) for n, x, z, a in [
        ("WheelFL", -1.1, 2.6, 0), ("WheelFR", 1.1, 2.6, 0), ("WheelRL1", -1.1, -1.6, 1), ("WheelRR1", 1.1, -1.6, 1),
        ("WheelRL2", -1.1, -2.9, 2), ("WheelRR2", 1.1, -2.9, 2)]]
    return obj(name, player_behaviours(mass, max_speed, manager) + (extra or []), [
        obj("Chassis", [box([2.5, 1.8, 7.5], center=[0, 0.6, 0])]),
        obj("Cab", [dress.model(model or art_vehicles.TRACTORS[style], color)]),
        lamps(3.98, 0.95, 0.62, -3.8, 0.15),
        mirrors.cameras(1.5, 2.4, 3.3),
    ] + wheels + (children or []), tag=tag)


def cargo():
    """Every level's cargo on the trailer bed, hidden until the luggage handler
    shows the one the level carries."""
    def crate(name, look, i, y):
        # Two rows along the bed, stacked where there is room.
        return obj(name, [dress.model(look)], pos=[-0.62 + 1.24 * (i % 2), y, 3.0 - 2.2 * (i // 2)])
    return obj("Cargo", None, [
        obj("Container", [dress.model("cargo_container")], pos=[0, 2.15, 0], active=False),
        obj("VegetableBoxes", None, [crate("Box%d" % i, "cargo_vegetable_box", i, 1.25) for i in range(6)], active=False),
        obj("WreckedCar", [dress.model("wreck_body", "#6a6e74")], [
            obj("Dents", [dress.model("wreck_dents")])], pos=[0, 0.95, 0], rot=[0, 8, 3], active=False),
        obj("Logs", None, [obj("Log%d" % i, [dress.model("cargo_log")],
                               pos=[-0.8 + 0.8 * (i % 3), 1.25 + 0.66 * (i // 3), 0], rot=[90, 0, 0]) for i in range(6)], active=False),
        obj("WoodenBoxes", None, [crate("Box%d" % i, "cargo_wooden_box", i, 1.35) for i in range(5)], active=False),
        obj("DummyCars", [dress.model("carrier_deck")], [
            obj("Car%d" % i, [dress.model("car_body", c)], pos=[0, 0.95 + 1.95 * i, 2.4 - 4.8 * i], rot=[0, 0, 0])
            for i, c in enumerate(["#c0c0d0", "#3060a0"])], active=False),
    ])


# The garage's trailers, by position: the object name in a truck-and-trailer
# template, its mass, deck colour and side boards (none for the flatbed).
GARAGE_TRAILERS = [
    ("Trailer", 6000, "#50545c", None),
    ("BoxTrailer", 6800, "#7a5a34", "#b08a50"),
]


def side_boards(color):
    """Low boards round the deck: the cargo stays in view and in reach of the machines."""
    return obj("Boards", None, [
        obj("Left", [mr(0, [0.12, 1.0, 10.0], color, center=[-1.2, 1.35, 0])]),
        obj("Right", [mr(0, [0.12, 1.0, 10.0], color, center=[1.2, 1.35, 0])]),
        obj("Front", [mr(0, [2.5, 1.6, 0.15], color, center=[0, 1.65, 4.9])]),
    ])


def trailer_object(truck_name, name="Trailer", mass=6000, deck="#50545c", boards=None, active=True):
    kids = [wheel(n, x, z, a, 0.5, "wheel_trailer") for n, x, z, a in [
        ("WheelL1", -1.1, -3.4, 1), ("WheelR1", 1.1, -3.4, 1), ("WheelL2", -1.1, -4.6, 2), ("WheelR2", 1.1, -4.6, 2)]]
    c = cargo()
    if boards:
        kids.append(side_boards(boards))
    return obj(name, [
        {"Rigidbody": {"mass": mass, "drag": 0.02, "angularDrag": 0.5}},
        {"HitchJoint": {"connectedBody": "/%sTrailer/Truck" % truck_name, "anchor": [0, 0.2, 4.6]}},
        {"LuggageHandler": {"_container": "Cargo/Container", "_vagBoxes": "Cargo/VegetableBoxes",
                            "_wreckedCar": "Cargo/WreckedCar", "_logs": "Cargo/Logs",
                            "_woodenBoxes": "Cargo/WoodenBoxes", "_dummyCars": "Cargo/DummyCars"}},
    ], [
        obj("Body", [box([2.5, 1.2, 10.0], center=[0, 0.4, 0]), dress.model("trailer_flatbed", deck)]),
        c,
    ] + kids, pos=[0, 0, -6.9], active=active)


def small_car(name, color, mass=1400, max_speed=110, extra=None, children=None, manager=None, length=4.4, height=1.4,
              engine_running=False, model=None):
    wheels = [wheel(n, x, z, a, 0.35, "wheel_car") for n, x, z, a in [
        ("WheelFL", -0.85, 1.4, 0), ("WheelFR", 0.85, 1.4, 0), ("WheelRL", -0.85, -1.4, 1), ("WheelRR", 0.85, -1.4, 1)]]
    half = length / 2
    # The body's underside stays 0.3 m below the axles, well clear of the road.
    mid = height / 2 - 0.3
    return obj(name, player_behaviours(mass, max_speed, manager, engine_running) + (extra or []), [
        obj("Body", [box([1.9, height, length], center=[0, mid, 0]),
                     dress.model(model or ("van_body" if height > 2 else "car_body"), color)]),
        lamps(half + 0.02, 0.65, 0.33),
        mirrors.cameras(1.05, height * 0.5, half * 0.3),
    ] + wheels + (children or []), tag="Player")


def siren(spacing, y, z, size=0.3):
    """The light bar: a blue and a red lamp that take turns, and the siren's sound."""
    return obj("Siren", [{"AudioSource": {"playOnAwake": False, "loop": True, "clip": "siren", "volume": 0.5}}], [
        obj("Blue", [mr(1, [size, 0.2, size], "#3050ff", emissive=True)], pos=[-spacing / 2, 0, 0]),
        obj("Red", [mr(1, [size, 0.2, size], "#ff2020", emissive=True)], pos=[spacing / 2, 0, 0], active=False),
    ], pos=[0, y, z])


# The fire engine's paint and the food van's, shared with the operation stages' copies.
FIRE_RED = "#d02020"
FOOD_VAN_COLOR = "#f0a040"


# The fire engine's light-bar lamps sit on the housing its model carries on
# the cab roof: height, forward, spacing.
FIRE_SIREN = (3.08, 3.2, 0.9)


def fire_siren():
    y, z, gap = FIRE_SIREN
    return siren(gap, y, z)


def siren_lights():
    return {"SirenLights": {"_blueLight": "Siren/Blue", "_redLight": "Siren/Red", "_sirenOn": True, "_policeSiren": "Siren"}}


def special_vehicles():
    """Name -> object of the vehicles a level hands the player. Operation
    modules may replace one by defining a template of the same name."""
    lifter_hook = obj("FrontHook", [box([2.0, 0.6, 1.0], trigger=True), mr(0, [2.0, 0.3, 1.0], "#303030")],
                      pos=[0, 0.6, 5.0], tag="FrontHook")
    lifter_cam = obj("LifterCam", [{"Camera": {"fieldOfView": 55}}], active=False, pos=[6, 5, 8], rot=[25, -130, 0])
    return {
        "ContainerLifter": truck_object("ContainerLifter", "#f0b020", 12000, 60,
                                        children=[obj("Mast", [dress.model("lifter_mast")]),
                                                  lifter_hook, lifter_cam],
                                        manager={"containerLifter": True, "_frontHook": "FrontHook", "_lifterCam": "LifterCam"}),
        "FireTruck": truck_object("FireTruck", FIRE_RED, 11000, 100, extra=[siren_lights()], model="fire_truck",
                                  children=[fire_siren()]),
        "Ambulance": small_car("Ambulance", "#f0f0f0", 3000, 120, length=5.6, height=2.2, extra=[siren_lights()],
                               children=[obj("Cross", [dress.model("ambulance_body")]), siren(0.4, 2.1, 0.9, 0.25)]),
        "FoodVan": small_car("FoodVan", FOOD_VAN_COLOR, 3200, 100, length=5.8, height=2.4, model="food_van"),
        "SedanCar01": small_car("SedanCar01", "#3a70c0"),
        # Handed over mid-level, with the player already driving: its engine runs.
        "SedanCar02": small_car("SedanCar02", "#c03a3a", engine_running=True),
    }


def generate():
    for style, (name, color, mass, speed) in enumerate(TRUCKS):
        write("templates/%s.json" % name, truck_object(name, color, mass, speed, style=style), """A truck for the levels without a trailer: chassis, cab, six wheels on
ray-cast suspension, its lamps, and the behaviours every player vehicle
carries (checkpoint pickups, fail volumes, lights).""")
        # Every garage trailer waits hitched and switched off; the trailer
        # selection switches on the one chosen in the garage.
        trailers = [trailer_object(name, n, m, deck, boards, active=False) for n, m, deck, boards in GARAGE_TRAILERS]
        t = obj("%sTrailer" % name, [{"TrailerSelection": {
            "Trailers": [n for n, _, _, _ in GARAGE_TRAILERS], "cargoTrailer": "Trailer", "carTransporter": "Trailer"}}],
            [truck_object("Truck", color, mass, speed, style=style)] + trailers)
        write("templates/%sTrailer.json" % name, t, """The same truck with the garage's trailers hitched to its fifth wheel,
all switched off until the trailer selection shows the chosen one. Each
trailer carries every level's cargo, hidden; its luggage handler shows the
one the level needs.""")
    for name, o in special_vehicles().items():
        write("templates/%s.json" % name, o, "A vehicle some career levels hand the player.")


def truck_fields():
    return {
        "truckArray": ["@" + t[0] for t in TRUCKS],
        "truckTrailerArray": ["@%sTrailer" % t[0] for t in TRUCKS],
        "_containerLifter": "@ContainerLifter", "_fireTruck": "@FireTruck", "_ambulance": "@Ambulance",
        "_foodVan": "@FoodVan", "_sedanCar01": "@SedanCar01", "_sedanCar02": "@SedanCar02",
    }
