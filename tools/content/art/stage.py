"""Sets built from the art library: trucks and trailers made of models only
(no physics), for cut-scenes and the garage."""
import math

from art.dress import model
from lib import obj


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
