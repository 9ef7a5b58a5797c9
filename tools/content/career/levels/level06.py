"""Career level 6: a hall is burning at the Fire site. The fire truck leaves
from the south of the city, runs north past the car dealer, east and up the
east road to the fire, then the hose is run out with the slider and the
water held on the fires until they are out."""
from lib import *
from art import dress, stage
from career import world
from career.common import MARKER, FlyOver, checkpoints_along, level_parts
from career.operations import firetruck

NUMBER = 6
TIME = 240
NAME = "CareerLevel06"
START = (200, 40)
SITE = "Fire"


def _elements():
    hall = [0, 0, firetruck.HALL_Z]
    out = [obj("Hall", [box([26, 10, 10], center=[0, 5, 0]), dress.model("fire_hall")], pos=hall)]
    # Cordon tape posts and the crowd kept back behind them, watching the hall.
    out += [obj("Cordon%d" % i, [dress.model("cordon_post")], [
        obj("Tape", [mr(0, [0.03, 0.08, 5.0], "#ffd020", center=[0, 0.95, 2.5])])] if i < 3 else None, pos=[-9, 0, -6 + 5 * i])
        for i in range(4)]
    out += [stage.person("Onlooker%d" % i, stage.PEOPLE[i], (-11.5 - (i % 2), 0, -4 + 4 * i), 15 + 10 * (i % 3))
            for i in range(4)]
    out.append(obj("Hydrant", [dress.model("fire_hydrant")], pos=[5, 0, -2]))
    return obj("Elements", None, out, pos=world.pos3(firetruck.PARK), rot=[0, firetruck.HEADING, 0])


def template():
    path = world.drive_path(START, (200, 200), SITE, into=-10)
    cps = checkpoints_along(path, [0.25, 0.5, 0.8])
    spawn = world.lane_points([START, (200, 200)])[0]
    smoke = {"ParticleSystem": {"playOnAwake": True, "looping": True, "maxParticles": 150, "emissionRate": 30, "lifetime": 5,
                                "startSpeed": 3, "startSize": 2.5, "endSize": 7, "startColor": "#303030c0", "endColor": "#80808000",
                                "coneAngle": 20, "gravityModifier": -0.1}}
    return obj(NAME, [{"LevelController": {
        "isPlayerOn": True, "isLevelElementsOn": True, "isTrafficOn": True, "firTruck": True,
        "startingMessage": "A hall is on fire. Get the truck to the Fire site.",
        **level_parts("/" + NAME)}}], [
        obj("SpawnPoint", pos=world.pos3(spawn, 1.0)),
        _elements(),
        obj("CheckPoints", [{"checkPointsManager": {"counter": 0}}], cps),
        obj("Destination", [
            box([8, 4, 12], center=[0, 2, 0], trigger=True),
            {"AudioSource": {"playOnAwake": False, "clip": "winning"}},
            {"Destination": {"_positionReset": "/%s/ParkSpot" % NAME}},
            MARKER,
        ], [
            obj("Bay", [mr(4, [8, 1, 12], "#ffd040", emissive=True)], pos=[0, 0.05, 0]),
            obj("Arrow", [mr(5, [1.2, 1.5, 1.2], "#ffd040", emissive=True)], pos=[0, 5, 0], rot=[180, 0, 0]),
            # The smoke and the glowing windows seen from the road, put away when the truck
            # arrives; the fire-fighting stage brings the fires themselves.
            obj("SmokeColumn", [smoke], pos=[0, 8, firetruck.HALL_Z - 4], rot=[-90, 0, 0]),
        ] + [
            obj("WindowGlow%d" % i, [mr(0, [2.6, 1.6, 0.1], "#ff7020", emissive=True, center=[-8 + 8 * i, 7, firetruck.HALL_Z - 5.12])])
            for i in range(3)
        ], pos=world.pos3(firetruck.PARK), rot=[0, firetruck.HEADING, 0]),
        obj("ParkSpot", pos=world.pos3(firetruck.PARK, 1.0), rot=[0, firetruck.HEADING, 0]),
        obj("Route", None, world.waypoints(world.dense(path))),
    ])


def opening():
    # The camera sweeps in over the roofs towards the smoke.
    hall = world.site_point(SITE, across=firetruck.HALL_Z - 10)
    keys = [(0, world.pos3((hall[0] - 140, hall[1] - 90), 60)), (6.0, world.pos3((hall[0] - 45, hall[1] - 30), 22))]
    return FlyOver(NUMBER, "Smoke over the east side: a hall is burning.", keys, world.pos3(hall, 6), 6.0)

