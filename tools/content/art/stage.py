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


def _garage_sign(m, x, y, z):
    """The garage's lit sign: a red truck and trailer on a cream panel, with
    speed lines behind it, facing the camera (-z)."""
    from art.model import GLOW
    red = "#c83c2c"
    m.box([9, 2.2, 0.14], [x, y, z], red)
    m.box([8.4, 1.7, 0.16], [x, y, z - 0.02], "#f4e8c8", GLOW)
    front = z - 0.12
    m.box([3.6, 0.75, 0.08], [x - 0.5, y + 0.12, front], red)  # trailer
    m.box([1.1, 0.9, 0.08], [x + 1.85, y + 0.05, front], red)  # cab
    m.box([0.4, 0.3, 0.04], [x + 2.1, y + 0.25, front - 0.05], "#f4e8c8", GLOW)  # its window
    m.box([0.5, 0.1, 0.08], [x + 1.15, y - 0.25, front], red)  # the hitch
    for wx in (-1.9, -1.4, 0.9, 2.05):
        m.cyl(0.22, 0.08, [x + wx, y - 0.42, front], "#2e2e32", axis="z", segments=12)
    for k, dy in enumerate((0.35, 0.12, -0.11)):  # speed lines
        m.box([0.8 - 0.2 * k, 0.1, 0.08], [x - 3.1 + 0.1 * k, y + dy, front], red)


def garage_set():
    """The garage's hall, drawn round the turntable the trucks stand on; its
    +z runs away from the garage camera: the turntable with its ring, the back
    and side walls with their ribs, a light strip, the roller door and sign,
    the tool cabinets and a stack of tyres. Open to the sky, so the sun lights
    the trucks."""
    from art.model import Model, GLOW
    m = Model("garage_set")
    m.cyl(5.5, 0.08, [0, 0.04, 0], "#3e424c", segments=32)
    m.cyl(5.7, 0.06, [0, 0.03, 0], "#e0b020", segments=32)
    for x in (-8, 8):  # bay lines
        m.box([0.2, 0.02, 14], [x, 0.01, 3], "#e0b020")
    m.box([44, 9, 0.4], [0, 4.5, 13], "#5a606a")
    for x in range(-20, 21, 3):
        m.box([0.2, 9, 0.2], [x, 4.5, 12.75], "#4a5058")
    m.box([44, 0.3, 0.2], [0, 8.4, 12.7], "#fff4d8", GLOW)
    m.box([10, 6, 0.1], [-10, 3, 12.75], "#7a808a")  # roller door
    for k in range(12):
        m.box([10, 0.05, 0.14], [-10, 0.3 + k * 0.5, 12.72], "#626870")
    _garage_sign(m, 8, 6.4, 12.72)
    for x in (-22, 22):  # the side walls
        m.box([0.4, 9, 30], [x, 4.5, -2], "#565c66")
        for z in range(-15, 13, 4):
            m.box([0.2, 9, 0.2], [x * 0.99, 4.5, z], "#4a5058")
    for i in range(3):  # tool cabinets
        m.box([1.6, 1.8, 0.7], [4 + i * 1.7, 0.9, 12.4], "#c83c2c")
        for y in (0.5, 0.9, 1.3):
            m.box([1.4, 0.04, 0.02], [4 + i * 1.7, y, 12.04], "#e0e0e0")
    for k in range(4):  # tyres
        m.cyl(0.55, 0.42, [15, 0.22 + k * 0.44, 11], "#1b1b1d", segments=14)
    m.box([44, 0.1, 30], [0, -0.04, 0], "#2e323a")  # the hall's floor
    return "garage_set"
