"""Pedestrians for the maps: walkers that follow a loop of waypoints on the
pavement, stop while a truck or a traffic car stands right in front of them
and fall limp when a vehicle runs into them. The career city and the open
world each place their own loops; a loop is given as its corner points and
the walker starts at one of them.
"""
from art import stage
from lib import obj, box, write

ANIMATION = {"name": "Pedestrian", "parameters": [{"name": "IsWalking", "type": "bool", "default": False}],
             "defaultState": "Idle", "states": [
                 {"name": "Idle", "loop": True, "length": 1.0, "curves": [
                     {"path": "Body/Torso/ArmL", "property": "localEulerAngles", "keys": [{"t": 0, "value": [0, 0, 0]}]},
                     {"path": "Body/Torso/ArmR", "property": "localEulerAngles", "keys": [{"t": 0, "value": [0, 0, 0]}]}]},
                 {"name": "Walk", "loop": True, "length": 1.0, "curves": [
                     {"path": "Body/Torso/ArmL", "property": "localEulerAngles",
                      "keys": [{"t": 0, "value": [30, 0, 0]}, {"t": 0.5, "value": [-30, 0, 0]}, {"t": 1, "value": [30, 0, 0]}]},
                     {"path": "Body/Torso/ArmR", "property": "localEulerAngles",
                      "keys": [{"t": 0, "value": [-30, 0, 0]}, {"t": 0.5, "value": [30, 0, 0]}, {"t": 1, "value": [-30, 0, 0]}]}]}],
             "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "IsWalking", "mode": "if"}]},
                             {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "IsWalking", "mode": "ifNot"}]}]}

def _ragdoll():
    # The body rides along kinematically and falls once limp, its limbs with
    # it: one body of the whole figure keeps the physics as cheap as a crate.
    return [{"Rigidbody": {"mass": 48, "isKinematic": True}}, box([0.5, 1.7, 0.3], center=[0, 0.9, 0])]


def walker(name, group, points, start=0, speed=1.4, coat=0):
    """A walker and its loop: `points` are (x, z) on the ground, walked in order
    from the one after `start`; `group` is the path of the object holding both."""
    path = group + "/" + name + "Loop"
    x, z = points[start]
    kind = stage.PEOPLE[coat % len(stage.PEOPLE)]
    person = obj(name, [
        {"Rigidbody": {"mass": 70, "isKinematic": True}},
        box([0.6, 1.8, 0.6], center=[0, 0.9, 0]),
        {"Animator": {"controller": "Pedestrian"}},
        {"Passenger": {"targetWaypoints": ["%s/P%02d" % (path, (start + 1 + i) % len(points)) for i in range(len(points))],
                       "currentWaypointIndex": 0, "movementSpeed": speed}},
    ], [
        # The art library's jointed figure, the same the streets' strollers are.
        obj("Body", None, stage.limbs(kind, body_name="Torso", body=_ragdoll())),
    ], pos=[round(x, 2), 0.0, round(z, 2)], tag="Passenger")
    loop = obj(name + "Loop", None, [obj("P%02d" % i, pos=[round(px, 2), 0.0, round(pz, 2)]) for i, (px, pz) in enumerate(points)])
    return [person, loop]


def block_loop(cx, cz, half):
    """The pavement round a square block, anticlockwise."""
    return [(cx - half, cz - half), (cx + half, cz - half), (cx + half, cz + half), (cx - half, cz + half)]


def group(name, loops):
    """`loops`: [(walker name, points, start)]; all walkers under one root object."""
    root = "/" + name
    kids = []
    for i, (n, points, start) in enumerate(loops):
        kids += walker(n, root, points, start, coat=i, speed=1.2 + 0.1 * (i % 4))
    return obj(name, None, kids)


def open_world():
    """Walkers downtown: round the blocks beside the truck's start and across the
    main street, where the driver first sets off."""
    loops = [
        ("Walker01", block_loop(-150, 150, 138), 0),
        ("Walker02", block_loop(150, 150, 138), 2),
        ("Walker03", block_loop(150, -150, 138), 1),
        ("Walker04", block_loop(-150, -150, 138), 3),
        # Over the main street and back, a little ahead of the truck.
        ("Walker05", [(-12, 115), (-12, 140), (12, 140), (12, 115)], 3),
        ("Walker06", block_loop(-150, 450, 138), 1),
        ("Walker07", block_loop(150, 450, 138), 3),
    ]
    return [group("Pedestrians", loops)]


def career_city():
    """Walkers in the career city: round the blocks by the warehouse and the
    food court, and across the road outside the hospital."""
    loops = [
        ("Walker01", block_loop(100, 300, 88), 0),
        ("Walker02", block_loop(-100, 300, 88), 2),
        ("Walker03", block_loop(-300, 300, 88), 1),
        ("Walker04", block_loop(300, 100, 88), 3),
        ("Walker05", [(130, 588), (160, 588), (160, 612), (130, 612)], 0),
    ]
    return [group("Pedestrians", loops)]


def generate():
    write("animations/Pedestrian.json", ANIMATION, "Animation controller Pedestrian: standing, and walking with swinging arms.")
