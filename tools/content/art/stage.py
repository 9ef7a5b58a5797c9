"""Cut-scene sets built from the art library: a truck and trailer made of
models only (no physics), and the reverse-parking finale whose camera frames
the truck backing into its bay as the player slides it in."""
import math

from art.dress import model
from lib import obj


def truck_with_trailer(name, color="#e0a020"):
    """A truck and trailer for cut-scenes: models at the same places as the
    drivable templates, origin on the road under the tractor's middle."""
    wheels = [obj("W%d" % i, [model("wheel_truck")], pos=[x, 0.55, z])
              for i, (x, z) in enumerate([(-1.1, 2.6), (1.1, 2.6), (-1.1, -1.6), (1.1, -1.6), (-1.1, -2.9), (1.1, -2.9)])]
    wheels += [obj("T%d" % i, [model("wheel_trailer")], pos=[x, 0.5, z - 6.9])
               for i, (x, z) in enumerate([(-1.1, -3.4), (1.1, -3.4), (-1.1, -4.6), (1.1, -4.6)])]
    return obj(name, None, [
        obj("Tractor", [model("truck_tractor", color)], pos=[0, 0.95, 0]),
        obj("Trailer", [model("trailer_flatbed")], pos=[0, 0.95, -6.9]),
        obj("Load", [model("cargo_container")], pos=[0, 3.1, -6.9]),
    ] + wheels)


def parking_ending(level_path, bay, inward, reach=18.0):
    """The finale of a reverse park into a bay at `bay` (x, z) whose lot faces
    `inward`: the rig stands facing out of the bay, the truck starts `reach`
    metres out and backs in with the slider; the camera looks on from the
    side of the bay's mouth, high enough to see the truck and the bay."""
    yaw = math.degrees(math.atan2(-inward[0], -inward[1]))
    right = (inward[1], -inward[0])
    cam = (bay[0] - inward[0] * (reach + 6) + right[0] * 16, bay[1] - inward[1] * (reach + 6) + right[1] * 16)
    path = level_path + "/Ending"
    return obj("Ending", None, [
        obj("Rig", [{"Animator": {"controller": "ReverseParking"}}],
            [truck_with_trailer("Truck")], pos=[round(bay[0], 2), 0, round(bay[1], 2)], rot=[0, round(yaw, 1), 0]),
        obj("Focus", pos=[round(bay[0] - inward[0] * reach * 0.4, 2), 1.5, round(bay[1] - inward[1] * reach * 0.4, 2)]),
        obj("View", [{"VirtualCamera": {"priority": 40, "lookAt": path + "/Focus", "fieldOfView": 55}}],
            pos=[round(cam[0], 2), 11, round(cam[1], 2)]),
    ], active=False)


def parking_animation(reach=18.0):
    """The truck's way into the bay, timed by the parking slider's value."""
    return {"name": "ReverseParking", "defaultState": "Park",
            "parameters": [{"name": "SliderValue", "type": "float", "default": 0}],
            "states": [{"name": "Park", "length": 1, "timeParameter": "SliderValue", "curves": [
                {"path": "Truck", "property": "localPosition",
                 "keys": [{"t": 0, "value": [0, 0, reach]}, {"t": 1, "value": [0, 0, -2]}]}]}]}


def showroom_truck(style, color):
    """A garage's truck on its wheels: the tractor model of that style."""
    from art.vehicles import TRACTORS
    wheels = [obj("W%d" % i, [model("wheel_truck")], pos=[x, 0.55, z])
              for i, (x, z) in enumerate([(-1.1, 2.6), (1.1, 2.6), (-1.1, -1.6), (1.1, -1.6), (-1.1, -2.9), (1.1, -2.9)])]
    return [obj("Tractor", [model(TRACTORS[style], color)], pos=[0, 0.95, 0])] + wheels


def showroom_trailer(kind):
    """A garage's trailer: 0 a flatbed with a container, 1 a box body."""
    wheels = [obj("W%d" % i, [model("wheel_trailer")], pos=[x, 0.5, z])
              for i, (x, z) in enumerate([(-1.1, -3.4), (1.1, -3.4), (-1.1, -4.6), (1.1, -4.6)])]
    load = model("cargo_container") if kind == 0 else model("port_container_blue")
    return [obj("Deck", [model("trailer_flatbed")], pos=[0, 0.95, 0]),
            obj("Load", [load], pos=[0, 3.1, 0])] + wheels
