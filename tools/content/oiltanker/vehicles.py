"""The tanker rigs: each of the career's four trucks hitched to a fuel tanker
trailer (a long tank on a low frame, with a walkway and the hose valve on the
right). Level 1 hands out the truck alone (the tractor unit), every other
level the rig of the chosen truck. Both carry the auto-steer that cruise
control hands the steering to."""
from lib import obj, mr, box, write
from career import vehicles as fleet

TANK_COLOR = "#d8dade"


def tank_trailer(rig):
    wheels = [fleet.wheel(n, x, z, a, 0.5) for n, x, z, a in [
        ("WheelL1", -1.1, -3.4, 1), ("WheelR1", 1.1, -3.4, 1), ("WheelL2", -1.1, -4.6, 2), ("WheelR2", 1.1, -4.6, 2)]]
    return obj("Trailer", [
        {"Rigidbody": {"mass": 7000, "drag": 0.02, "angularDrag": 0.5}},
        {"HitchJoint": {"connectedBody": "/%s/Truck" % rig, "anchor": [0, 0.2, 4.6]}},
    ], [
        obj("Frame", [box([2.5, 1.2, 10.0], center=[0, 0.4, 0]), mr(0, [2.3, 0.3, 10.0], "#3a3a3e", center=[0, 0.45, 0])]),
        obj("Tank", [mr(3, [2.4, 9.4, 2.4], TANK_COLOR)], pos=[0, 1.9, 0], rot=[90, 0, 0]),
        obj("Walkway", [mr(0, [0.8, 0.1, 8.0], "#606468", center=[0, 3.15, 0])]),
        obj("Stripe", [mr(0, [2.45, 0.25, 9.0], "#d02a2a", center=[0, 1.5, 0])]),
        obj("Valve", [mr(3, [0.35, 0.4, 0.35], "#202020", center=[1.3, 0.9, -1.6])]),
    ] + wheels, pos=[0, 0, -6.9])


# Cruise control steers the front wheels along the level's path.
AUTO_STEER = {"CarEngine": {"wheelFL": "WheelFL", "wheelFR": "WheelFR", "maxSteerAngle": 35, "lerpSpeed": 3}}


def rig_name(truck):
    return "Tanker%s" % truck[len("Career"):]


def tractor_name(truck):
    return "TankerTractor%s" % truck[len("CareerTruck"):]


def generate():
    for name, color, mass, speed in fleet.TRUCKS:
        rig = rig_name(name)
        write("templates/%s.json" % rig,
              obj(rig, None, [fleet.truck_object("Truck", color, mass, speed, extra=[AUTO_STEER]), tank_trailer(rig)]),
              """A tanker rig: the truck of the same colour with a fuel tanker trailer
hitched to its fifth wheel, and the auto-steer of cruise control.""")
        solo = tractor_name(name)
        write("templates/%s.json" % solo, fleet.truck_object(solo, color, mass, speed, extra=[AUTO_STEER]),
              """A tanker rig's truck on its own, as the first tanker level hands it out,
with the auto-steer of cruise control.""")


def truck_fields():
    return {"truckArray": ["@" + tractor_name(t[0]) for t in fleet.TRUCKS],
            "truckTrailerArray": ["@" + rig_name(t[0]) for t in fleet.TRUCKS]}
