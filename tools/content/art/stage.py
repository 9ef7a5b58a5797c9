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


PEOPLE = ["walker_blue", "walker_red", "walker_green", "walker_yellow", "walker_purple", "walker_grey"]

# Where the limbs hang from, in the figure's space.
HIPS = [(-0.12, 0.9), (0.12, 0.9)]
SHOULDERS = [(-0.32, 1.48), (0.32, 1.48)]


def limbs(kind, body_name="Body", body=None):
    """The figure's body, legs from the hips and arms from the shoulders, so
    the desktop can swing them as it walks. With `body` (components for the
    body: a ragdoll's rigid body and collider) the limbs hang from the body
    and fall with it; without, they stand beside it."""
    def part(name, look, pos):
        return obj(name, [model(kind + look)], pos=pos)
    swinging = [part("LegL", "_leg", [HIPS[0][0], HIPS[0][1], 0]), part("LegR", "_leg", [HIPS[1][0], HIPS[1][1], 0]),
                part("ArmL", "_arm", [SHOULDERS[0][0], SHOULDERS[0][1], 0]),
                part("ArmR", "_arm", [SHOULDERS[1][0], SHOULDERS[1][1], 0])]
    if body is not None:
        return [obj(body_name, body + [model(kind + "_body")], swinging)]
    return [part(body_name, "_body", None)] + swinging


def person(name, kind="walker_blue", pos=(0, 0, 0), yaw=0.0, tag=None, active=True, components=None):
    """A jointed figure, origin at its feet. Tagged "Pedestrian", it strolls
    to and fro along its facing."""
    return obj(name, components, limbs(kind), pos=[round(float(v), 2) for v in pos], rot=[0, round(yaw, 1), 0],
               tag=tag, active=active)
