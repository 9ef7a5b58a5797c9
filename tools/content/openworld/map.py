"""The open world's map, loaded with the open-world and free scenes: the town
(blocks of buildings round a five-by-five grid of roads: the market, the car
dealer, the construction zone and the depot), the port and the factory on
the western and eastern spurs, the logging area and the warehouse on the
northern and southern ones, the highway ring with the sawmill and the farm
on it, and the open country inside and outside the ring (fields and woods),
with the traffic's lanes on every road.
"""
import math

from lib import obj, mr, box, write
from art import city, dress, sites
from art.vehicles import TRAFFIC_MODELS
from career import world
from openworld import roads
from openworld.roads import TOWN, RING

pos3 = world.pos3


def _sub(a, b): return (a[0] - b[0], a[1] - b[1])
def _unit(a):
    n = math.hypot(a[0], a[1])
    return (a[0] / n, a[1] / n)


def _roads():
    out = []
    for a, b, kind in roads.edges():
        w = roads.width(kind)
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        d = _unit(_sub(b, a))
        seg_len = math.hypot(*_sub(b, a)) - w
        colour = "#34343a" if kind == "ring" else "#3a3a40"
        out.append(obj("Road_%d_%d_%d_%d" % (a + b), [mr(6, [w, 0.05, seg_len], colour, texture="laneMarks")],
                       pos=pos3(mid, 0.02), rot=[0, world.heading_deg(d), 0]))
    for n in roads.nodes():
        w = roads.HIGHWAY_WIDTH if abs(n[0]) == RING or abs(n[1]) == RING else roads.ROAD_WIDTH
        out.append(obj("Crossing_%d_%d" % n, [mr(0, [w, 0.05, w], "#404046")], pos=pos3(n, 0.02)))
    return out


def _sites():
    out = []
    for name, s in roads.SITES.items():
        lot, (sx, sz) = roads.lot_rect(name)
        gate, _, inward = roads.site(name)
        apron = (gate[0] + inward[0] * (roads.ROAD_WIDTH / 2 + 1), gate[1] + inward[1] * (roads.ROAD_WIDTH / 2 + 1))
        ax, az = (4, 14) if abs(inward[0]) > 0.5 else (14, 4)
        out.append(obj(name, None, [
            obj("Lot", [mr(0, [sx, 0.06, sz], s["color"])], pos=pos3(lot, 0.03)),
            obj("Apron", [mr(0, [ax, 0.06, az], s["color"])], pos=pos3(apron, 0.03)),
        ] + _site_props(name)))
    return out


def _site_props(name):
    """What marks each site from the road: cranes and stacks at the port, log
    piles in the woods, the sawmill's shed, the dealer's showroom, and so on.
    All of it stands at the back of the lot, clear of the bays."""
    def at(along, across, y=0.0):
        return pos3(roads.site_point(name, along=along, across=across), y)
    _, _, inward = roads.site(name)
    face = world.heading_deg(inward)
    depth = roads.SITES[name]["depth"]
    back = depth / 2 - 8
    if name == "Port":
        looks = ["port_container_blue", "port_container_green", "port_container_yellow"]
        # The containers lie along the stack's x, as its collider does.
        stacks = [obj("Stack%d" % i, [box([12, 2.6 * (1 + i % 3), 2.5], center=[0, 1.3 * (1 + i % 3), 0]),
                                      dress.model(looks[i % 3], instances=[[0, 1.3 + 2.6 * k, 0, 90] for k in range(1 + i % 3)])],
                      pos=at(-45 + 15 * (i % 7), back - 4 * (i // 7)), rot=[0, face + 90, 0]) for i in range(14)]
        cranes = [obj("Crane%d" % i, [dress.model("port_crane")], pos=at(-40 + 80 * i, back + 4), rot=[0, face, 0])
                  for i in range(2)]
        water = obj("Water", [mr(4, [400, 1, 200], "#2a5a8a")], pos=at(0, depth / 2 + 100, -0.2))
        return stacks + cranes + [water]
    if name == "LoggingArea":
        piles = [obj("Pile%d" % i, None, [obj("Log%d" % k, [mr(3, [0.8, 10, 0.8], "#7a5030")],
                                              pos=[-1.6 + 0.8 * (k % 5), 0.45 + 0.75 * (k // 5), 0], rot=[90, 0, 0]) for k in range(10)],
                     pos=at(-35 + 18 * i, back), rot=[0, face, 0]) for i in range(5)]
        return piles
    if name == "Sawmill":
        return [obj("Shed", [box([40, 12, 20], center=[0, 6, 0]), dress.model(sites.shed_model(40, 12, 20, "#9a7a50", 3))],
                    pos=at(0, back - 4), rot=[0, face, 0]),
                obj("Chimney", [mr(3, [2, 20, 2], "#606060", center=[0, 10, 0])], pos=at(24, back - 4))]
    if name == "Construction":
        frame = [obj("Column%d" % i, [mr(0, [0.6, 14, 0.6], "#909090", center=[0, 7, 0])], pos=[-9 + 6 * (i % 4), 0, -3 + 6 * (i // 4)])
                 for i in range(8)]
        return [obj("Frame", [mr(0, [20, 0.5, 8], "#a0a0a0", center=[0, 10, 0])], frame, pos=at(-25, back - 4)),
                obj("Sand", [mr(5, [8, 4, 8], "#d8b878")], pos=at(30, back)),
                obj("TowerCrane", [mr(0, [2, 36, 2], "#f0c020", center=[0, 18, 0])], [
                    obj("Jib", [mr(0, [1.5, 1.5, 40], "#f0c020", center=[0, 36, 10])])], pos=at(0, back + 2))]
    if name == "CarDealer":
        cars = [obj("Car%d" % i, [dress.model(TRAFFIC_MODELS[i % len(TRAFFIC_MODELS)],
                                              ["#c0c0d0", "#3060a0", "#a03030", "#e0e0e0"][i % 4])],
                    pos=at(-30 + 8 * i, back - 10), rot=[0, face, 0]) for i in range(8)]
        return cars + [obj("Showroom", [box([36, 8, 14], center=[0, 4, 0]), dress.model(sites.showroom_model(36, 8, 14))],
                           pos=at(0, back), rot=[0, face, 0])]
    if name == "Factory":
        return [obj("Works", [box([44, 14, 22], center=[0, 7, 0]), dress.model(sites.shed_model(44, 14, 22, "#8a8a80", 2))],
                    pos=at(0, back - 4), rot=[0, face, 0]),
                obj("Crates", None, [obj("Crate%d" % i, [dress.model("cargo_wooden_box")], pos=[-3 + 2 * (i % 4), 0.5 + 1.0 * (i // 4), 0])
                                     for i in range(8)], pos=at(30, back - 14), rot=[0, face, 0])]
    if name == "Warehouse":
        return [obj("Hall", [box([50, 12, 20], center=[0, 6, 0]), dress.model(sites.shed_model(50, 12, 20, "#7a7a84", 4))],
                    pos=at(0, back - 4), rot=[0, face, 0])]
    if name == "Market":
        return [obj("Stall%d" % i, [dress.model(sites.market_stall())],
                    pos=at(-30 + 12 * i, back), rot=[0, face, 0]) for i in range(6)]
    if name == "Depot":
        return [obj("Shed%d" % i, [box([16, 8, 12], center=[0, 4, 0]), dress.model(sites.shed_model(16, 8, 12, "#6a6458", 1))],
                    pos=at(-30 + 30 * i, back - 2), rot=[0, face, 0]) for i in range(3)]
    if name == "Farm":
        return [obj("Barn", [box([20, 10, 14], center=[0, 5, 0]), dress.model(sites.shed_model(20, 10, 14, "#a03020", 1, "#5a3a30"))],
                    pos=at(-30, back - 6), rot=[0, face, 0]),
                obj("Silo", [mr(3, [6, 16, 6], "#c0c0c0", center=[0, 8, 0])], pos=at(0, back - 6))]
    return []


def _overlaps(c1, s1, c2, s2, margin=4):
    return abs(c1[0] - c2[0]) * 2 < s1[0] + s2[0] + margin and abs(c1[1] - c2[1]) * 2 < s1[1] + s2[1] + margin


# The town's buildings come from a small catalogue of footprints and heights,
# so a few dozen models dress the whole town: downtown towers, lower outside.
FOOTPRINTS = [(52, 52), (60, 54), (54, 60), (58, 58)]
DOWNTOWN_HEIGHTS = [26, 34, 44, 56]
SUBURB_HEIGHTS = [9, 12, 16, 21]


def _buildings():
    """Three by three buildings in every town block, leaving room for the lots;
    taller towards the middle of town."""
    lots = [roads.lot_rect(n) for n in roads.SITES]
    out, k = [], 0
    for i in range(len(TOWN) - 1):
        for j in range(len(TOWN) - 1):
            cx, cz = (TOWN[i] + TOWN[i + 1]) / 2, (TOWN[j] + TOWN[j + 1]) / 2
            downtown = max(abs(cx), abs(cz)) < 300
            for ox in (-90, 0, 90):
                for oz in (-90, 0, 90):
                    k += 1
                    c = (cx + ox, cz + oz)
                    size = FOOTPRINTS[(k * 3) % len(FOOTPRINTS)]
                    h = (DOWNTOWN_HEIGHTS if downtown else SUBURB_HEIGHTS)[(k * 5 // 3) % 4]
                    if any(_overlaps(c, size, lc, ls) for lc, ls in lots): continue
                    out.append(city.building("B%03d" % k, pos3(c), size, h, k % 4))
    return out


def _town_dressing():
    """Pavements, crossings, lamps, trees and benches along the town's roads,
    clear of the sites' lots; the country roads stay bare."""
    town = [(a, b) for a, b, kind in roads.edges() if kind == "town"]
    rects = [roads.lot_rect(n) for n in roads.SITES]

    def skip(p):
        return any(abs(p[0] - c[0]) * 2 < s[0] + 6 and abs(p[1] - c[1]) * 2 < s[1] + 6 for c, s in rects)
    return city.dress_grid("openworld", town, roads._town_nodes(), roads.ROAD_WIDTH, skip=skip)


def _clear_of_roads(p, margin):
    for a, b, kind in roads.edges():
        ab = _sub(b, a)
        t = max(0.0, min(1.0, ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1]) / (ab[0] ** 2 + ab[1] ** 2)))
        q = (a[0] + ab[0] * t, a[1] + ab[1] * t)
        if math.hypot(p[0] - q[0], p[1] - q[1]) < roads.width(kind) / 2 + margin:
            return False
    return True


TREE_LOOKS = ["tree_round", "tree_pine"]


def _country():
    """Woods and fields between the town and the ring and beyond it. The trees
    come from a fixed sequence, so the map is the same on every build."""
    lots = [roads.lot_rect(n) for n in roads.SITES]
    town_edge = TOWN[-1] + 40
    trees, looks, seed = [], [], 7
    for k in range(900):
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        x = (seed % 2500) - 1250
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        z = (seed % 2500) - 1250
        p = (x, z)
        if abs(x) < town_edge and abs(z) < town_edge: continue
        if not _clear_of_roads(p, 8): continue
        if any(_overlaps(p, (4, 4), lc, ls, 10) for lc, ls in lots): continue
        h = 6 + seed % 7
        # The trunk's collider stands alone; the woods are drawn a cell at a time below.
        trees.append(obj("Tree%03d" % len(trees), [box([0.8, h, 0.8], center=[0, h / 2, 0])], pos=pos3(p)))
        looks.append((TREE_LOOKS[seed % len(TREE_LOOKS)], (p[0], 0, p[1], seed % 360)))
    fields = []
    for i, (x, z, w, d, c) in enumerate([(-850, 850, 300, 220, "#a0a04a"), (850, -850, 280, 260, "#8aa050"),
                                         (-850, -850, 260, 240, "#b09a50"), (850, 650, 220, 300, "#7a9a40")]):
        fields.append(obj("Field%d" % i, [mr(0, [w, 0.04, d], c)], pos=[x, 0.02, z]))
    # One static renderer per kind of tree and 200 m cell: the woods are a few
    # draw calls, and the cells out of view cost nothing.
    cells = {}
    for look, p in looks:
        cells.setdefault((look, int(p[0] // 200), int(p[2] // 200)), []).append(p)
    woods = [obj("Wood_%s_%d_%d" % (look, cx, cz), [dress.model(look, instances=group, static=True)])
             for (look, cx, cz), group in sorted(cells.items())]
    return trees + woods, fields


def _traffic():
    lanes, conns = [], []
    directed = []
    for a, b, _k in roads.edges():
        directed += [(a, b), (b, a)]
    turn = world.TURN
    for a, b in directed:
        d = _unit(_sub(b, a))
        r = world.right_of(d)
        lane = world.LANE
        p0 = (a[0] + d[0] * turn + r[0] * lane, a[1] + d[1] * turn + r[1] * lane)
        p1 = (b[0] - d[0] * turn + r[0] * lane, b[1] - d[1] * turn + r[1] * lane)
        outs = [m for m in roads.neighbours(b) if m != a]
        name = "Lane_%d_%d_%d_%d" % (a + b)
        nxt = ["/Traffic/Connectors/Via_%d_%d_%d_%d_%d_%d" % (a + b + m) for m in outs]
        fast = abs(a[0]) == RING or abs(a[1]) == RING or abs(b[0]) == RING or abs(b[1]) == RING
        lanes.append(obj(name, [{"TrafficLane": {"points": [pos3(p0), pos3(p1)], "next": nxt, "speedLimit": 70 if fast else 45}}]))
        for m in outs:
            d2 = _unit(_sub(m, b))
            r2 = world.right_of(d2)
            q1 = (b[0] + d2[0] * turn + r2[0] * lane, b[1] + d2[1] * turn + r2[1] * lane)
            pts = [pos3(p1)]
            if abs(d[0] * d2[0] + d[1] * d2[1]) < 0.5:
                corner = (b[0] + r[0] * lane + r2[0] * lane, b[1] + r[1] * lane + r2[1] * lane)
                pts.append(pos3(((p1[0] + q1[0] + 2 * corner[0]) / 4, (p1[1] + q1[1] + 2 * corner[1]) / 4)))
            pts.append(pos3(q1))
            conns.append(obj("Via_%d_%d_%d_%d_%d_%d" % (a + b + m),
                             [{"TrafficLane": {"points": pts, "next": ["/Traffic/Lanes/Lane_%d_%d_%d_%d" % (b + m)], "speedLimit": 25}}]))
    return obj("Traffic", None, [obj("Lanes", None, lanes), obj("Connectors", None, conns)])


def scene(extra=()):
    trees, fields = _country()
    return {"objects": [
        obj("Sun", [{"Light": {"type": 0, "intensity": 1.0}}], rot=[50, -30, 0]),
        obj("Ground", [box([2800, 1, 2800]), mr(0, [2800, 1, 2800], "#4f7a3a")], pos=[0, -0.5, 0]),
        obj("Roads", None, _roads()),
        obj("Sites", None, _sites()),
        obj("Buildings", None, _buildings()),
        _town_dressing(),
        obj("Country", None, fields + trees),
        _traffic(),
    ] + list(extra)}
