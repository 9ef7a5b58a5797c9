"""The school's furniture on the career's roads: rule and alert volumes,
signs, painted lines, traffic lights, pedestrians, barriers and the U-turn
bay. Every builder returns scene objects for a lesson template.

Positions are (x, z) on the city grid of career.world; a heading d is a unit
(x, z); the learner drives in the right lane, LANE metres right of the centre.
"""
import math

from lib import obj, mr, box
from art import city, dress
from career import world

LANE = world.LANE
HALF = world.ROAD_WIDTH / 2


def add(a, b): return (a[0] + b[0], a[1] + b[1])
def sub(a, b): return (a[0] - b[0], a[1] - b[1])
def mul(a, k): return (a[0] * k, a[1] * k)
def unit(a):
    n = math.hypot(a[0], a[1])
    return (a[0] / n, a[1] / n)
def right(d): return world.right_of(d)
def yaw(d): return round(world.heading_deg(d), 1)
def p3(p, y=0.0): return world.pos3(p, y)


# The town's street names, for the lesson report: north-south roads by x, east-west roads by z.
AVENUES = {-400: "Harbour Road", -200: "Mill Street", 0: "Main Street", 200: "Park Avenue", 400: "Station Road"}
STREETS = {0: "South Road", 200: "Market Street", 400: "High Street", 600: "North Road"}


def street(a, b):
    """The name of the road from a to b (both on one road)."""
    if abs(a[0] - b[0]) < 1e-6 and a[0] in AVENUES: return AVENUES[a[0]]
    if abs(a[1] - b[1]) < 1e-6 and a[1] in STREETS: return STREETS[a[1]]
    return "the turning circle"


def junction(node):
    names = [AVENUES.get(node[0]), STREETS.get(node[1])]
    names = [n for n in names if n]
    return "the corner of " + " and ".join(names) if len(names) == 2 else "the junction"


def lane(p, d, offset=LANE):
    """The point `offset` metres right of p for a driver heading d."""
    return add(p, mul(right(d), offset))


def rule_volume(name, p, d, size, place=None, **flags):
    """A "DSOperations" volume judged by the truck's judge; `place` is where the report says it was."""
    w, l = size
    if place: flags["place"] = place
    return obj(name, [box([w, 4, l], center=[0, 2, 0], trigger=True), {"DS_TriggerCollider": flags}],
               pos=p3(p), rot=[0, yaw(d), 0], tag="DSOperations")


def alert_volume(name, p, d, size=(8, 10), **flags):
    """An "Alert" volume: the sign or guide of the rule ahead comes up on screen."""
    w, l = size
    return obj(name, [box([w, 4, l], center=[0, 2, 0], trigger=True), {"DS_AlertTrigger": flags}],
               pos=p3(p), rot=[0, yaw(d), 0], tag="Alert")


def painted(name, p, d, size, color="#f0f0f0"):
    """A line or patch painted on the road."""
    return obj(name, [mr(4, [size[0], 1, size[1]], color, emissive=False)], pos=p3(p, 0.06), rot=[0, yaw(d), 0])


def sign(name, p, d, color, board=(1.2, 1.2), shape=0, label_color=None):
    """A sign on a post beside the road, facing the driver coming along d."""
    kids = [obj("Board", [mr(shape, [board[0], board[1], 0.1], color, center=[0, 2.6, 0])])]
    if label_color:
        kids.append(obj("Mark", [mr(0, [board[0] * 0.6, board[1] * 0.18, 0.12], label_color, center=[0, 2.6, 0.02])]))
    return obj(name, [mr(3, [0.12, 2.2, 0.12], "#909090", center=[0, 1.1, 0])], kids, pos=p3(p), rot=[0, yaw(d) + 180, 0])


def stop_line(name, node, d_in, back=9.0):
    return painted(name, lane(sub(node, mul(d_in, back)), d_in), d_in, (6.5, 0.6))


def traffic_light(name, p, d, initial=0):
    """A three-lamp light facing the driver coming along d; it starts red."""
    lamp = lambda n, c, y: obj(n, [mr(1, [0.45, 0.45, 0.45], c, emissive=True)], pos=[0, y, 0.2], active=False)
    return obj(name, [mr(3, [0.18, 4.0, 0.18], "#404040", center=[0, 2.0, 0]), mr(0, [0.7, 1.8, 0.4], "#202020", center=[0, 4.6, 0]),
                      {"TrafficLight": {"redLight": "Red", "yellowLight": "Yellow",
                                        "greenLight": "Green", "currentColor": initial,
                                        "redLightDuration": 6, "yellowLightDuration": 2, "greenLightDuration": 10}}],
               [lamp("Red", "#ff2020", 5.2), lamp("Yellow", "#ffc020", 4.6), lamp("Green", "#20e040", 4.0)],
               pos=p3(p), rot=[0, yaw(d) + 180, 0])


def pedestrian(name, p, color="#d08040"):
    """A person on foot: touching one is a violation."""
    return obj(name, [box([0.8, 1.8, 0.8], center=[0, 0.9, 0], trigger=True),
                      mr(2, [0.6, 1.7, 0.6], color, center=[0, 0.85, 0]),
                      mr(1, [0.35, 0.35, 0.35], "#f0c8a0", center=[0, 1.85, 0])], pos=p3(p), tag="Civilian")


def zebra(name, p, d):
    """Stripes across the whole road at p, for a road heading d."""
    stripes = [obj("S%d" % i, [mr(4, [0.8, 1, 4.0], "#f4f4f4")], pos=[-6 + 1.6 * i, 0.06, 0]) for i in range(8)]
    return obj(name, None, stripes, pos=p3(p), rot=[0, yaw(d), 0])


# The physics layers the road stopper lets pass through each other: the
# learner's truck, and the closures' barriers that hold traffic back.
LEARNER_LAYER, STOPPER_LAYER = 9, 13


def barrier(name, p, d, width=world.ROAD_WIDTH, color="#e03020", layer=None):
    """A striped barrier across a road heading d. On a layer, it is solid for
    whatever meets that layer; without one it is only a look."""
    comps = [mr(0, [width, 0.9, 0.4], color, center=[0, 0.9, 0]), mr(0, [width, 0.2, 0.42], "#f0f0f0", center=[0, 1.0, 0])]
    if layer is not None:
        comps.append(box([width, 1.8, 0.4], center=[0, 0.9, 0]))
    o = obj(name, comps, pos=p3(p), rot=[0, yaw(d), 0])
    if layer is not None:
        o["layer"] = layer
    return o


def cones(name, a, b, n=6):
    return obj(name, None, [obj("Cone%d" % i, [mr(5, [0.5, 0.8, 0.5], "#ff6a00")],
                                pos=p3(add(a, mul(sub(b, a), i / max(1, n - 1))))) for i in range(n)])


def school_building(name, p):
    # The city's kind of building, with the school's board and its L towards the street.
    return obj(name, [dress.model(city.building_model(30, 18, 9, 2))], [
        obj("Board", [mr(0, [0.2, 2.2, 7], "#f4f4f4", center=[-15.3, 7.2, 0])], [
            obj("L", [mr(0, [0.22, 1.6, 0.35], "#e02020", center=[-15.35, 7.2, 2.6])], [
                obj("Foot", [mr(0, [0.22, 0.35, 0.9], "#e02020", center=[-15.35, 6.55, 2.3])])]),
            obj("Band", [mr(0, [0.22, 0.5, 4.6], "#2050c0", center=[-15.35, 7.2, -0.9])])]),
        obj("Flag", [mr(3, [0.1, 10, 0.1], "#c0c0c0", center=[17, 5, 0])], [
            obj("Cloth", [mr(0, [2, 1.2, 0.05], "#2050c0", center=[18, 9.5, 0])])])],
        pos=p3(p))


def uturn_bay(centre, radius):
    """A paved turning circle with a stub road from the crossing north of it."""
    return obj("UTurnBay", [mr(3, [radius * 2 + 8, 0.05, radius * 2 + 8], "#3a3a40")], [
        obj("Stub", [mr(0, [world.ROAD_WIDTH, 0.05, 30], "#3a3a40")], pos=[0, 0.005, radius + 8]),
        obj("Island", [mr(3, [6, 0.3, 6], "#4f8a3a")], pos=[0, 0.1, 0])], pos=p3(centre, 0.03))


def circle_points(centre, radius, start_deg, end_deg, n):
    """Points on a circle from one angle to another (degrees, 0 = north, 90 = east)."""
    out = []
    for i in range(n + 1):
        a = math.radians(start_deg + (end_deg - start_deg) * i / n)
        out.append((centre[0] + radius * math.sin(a), centre[1] + radius * math.cos(a)))
    return out
