"""The tanker rigs: each of the career's four trucks with the garage's two
trailers built as fuel tankers (a long tank on a low frame, with a walkway
and the hose valve on the right; the second a bigger tank in the depot's
yellow), both hitched and switched off until the trailer selection shows the
chosen one. Level 1 hands out the career's truck alone, every other level the
rig of the chosen truck."""
from lib import obj, mr, box, write
from art import dress, tanker as tanker_art
from career import vehicles as fleet

# (name, mass, tank colour, stripe colour, tank diameter) per garage trailer, in the garage's order.
TANKERS = [
    ("Trailer", 7000, "#d8dade", "#d02a2a", 2.4),
    ("BigTrailer", 8200, "#f0c040", "#303438", 2.6),
]


def tank_trailer(rig, name, mass, color, stripe, diameter, look):
    wheels = [fleet.wheel(n, x, z, a, 0.5) for n, x, z, a in [
        ("WheelL1", -1.1, -3.4, 1), ("WheelR1", 1.1, -3.4, 1), ("WheelL2", -1.1, -4.6, 2), ("WheelR2", 1.1, -4.6, 2)]]
    return obj(name, [
        {"Rigidbody": {"mass": mass, "drag": 0.02, "angularDrag": 0.5}},
        {"HitchJoint": {"connectedBody": "/%s/Truck" % rig, "anchor": [0, 0.2, 4.6]}},
    ], [
        obj("Frame", [box([2.5, 1.2, 10.0], center=[0, 0.4, 0]), mr(0, [2.3, 0.3, 10.0], "#3a3a3e", center=[0, 0.45, 0])]),
        # The barrel with its stripe, walkway, ladder and lamps (art/tanker.py).
        obj("Tank", [dress.model(look)], pos=[0, 0.7 + diameter / 2, 0]),
        obj("Valve", [mr(3, [0.35, 0.4, 0.35], "#202020", center=[1.3, 0.9, -1.6])]),
    ] + wheels, pos=[0, 0, -6.9], active=False)


def rig_name(truck):
    return "Tanker%s" % truck[len("Career"):]


def generate():
    tanker_art.generate(TANKERS)
    for name, color, mass, speed in fleet.TRUCKS:
        rig = rig_name(name)
        trailers = [tank_trailer(rig, *t, look="tank_trailer%d" % i) for i, t in enumerate(TANKERS)]
        write("templates/%s.json" % rig, obj(rig, [{"TrailerSelection": {
            "Trailers": [t[0] for t in TANKERS], "cargoTrailer": "Trailer", "carTransporter": "Trailer"}}],
            [fleet.truck_object("Truck", color, mass, speed)] + trailers),
              """A tanker rig: the truck of the same colour with the garage's two
trailers built as fuel tankers, hitched to its fifth wheel and switched off
until the trailer selection shows the chosen one.""")


def truck_fields():
    return {"truckArray": ["@" + t[0] for t in fleet.TRUCKS],
            "truckTrailerArray": ["@" + rig_name(t[0]) for t in fleet.TRUCKS]}
