"""The city the career is driven in: a grid of two-lane roads, the sites the
levels deliver to, the traffic lanes and the helpers levels use to lay their
routes along the roads.

Coordinates: x east, z north, y up; trucks drive on the right.
"""
import heapq
import math
import sys

import people
from lib import obj, mr, box, write
from art import citydress, city as art_city

XS = [-400, -200, 0, 200, 400]   # north-south roads
ZS = [0, 200, 400, 600]          # east-west roads
ROAD_WIDTH = 14.0
LANE = 3.5                       # lane centre from the road's centre line
TURN = 10.0                      # where a turn leaves the straight, from the crossing

# Each site sits beside one road segment, `at` metres along it from its first
# node, on the `side` (+1 right of the direction first node -> second, -1 left).
# `depth` is how far its lot reaches from the road edge; `width` along the road.
SITES = {
    "Warehouse":     dict(seg=((0, 200), (0, 400)), at=100, side=+1, width=60, depth=50, color="#5a5a62"),
    "ParkingLot":    dict(seg=((0, 0), (0, 200)), at=150, side=-1, width=50, depth=40, color="#4a4a52"),
    "Port":          dict(seg=((-400, 0), (-400, 200)), at=100, side=-1, width=70, depth=60, color="#50606c"),
    "Construction":  dict(seg=((200, 400), (400, 400)), at=100, side=-1, width=70, depth=55, color="#8a7a50"),
    "LoggingYard":   dict(seg=((-400, 600), (-200, 600)), at=100, side=-1, width=70, depth=55, color="#6a5a3a"),
    "CarDealer":     dict(seg=((200, 0), (200, 200)), at=100, side=+1, width=60, depth=50, color="#6a6a78"),
    "FoodCourt":     dict(seg=((-200, 200), (-200, 400)), at=100, side=-1, width=60, depth=45, color="#7a5a5a"),
    "Hospital":      dict(seg=((0, 600), (200, 600)), at=100, side=-1, width=60, depth=50, color="#d0d0d8"),
    "Fire":          dict(seg=((400, 200), (400, 400)), at=100, side=+1, width=60, depth=50, color="#5a4a44"),
    "Refinery":      dict(seg=((200, 0), (400, 0)), at=100, side=+1, width=80, depth=60, color="#5c5c50"),
    "GasStation":    dict(seg=((-200, 0), (0, 0)), at=100, side=+1, width=50, depth=40, color="#606068"),
    "Fairground":    dict(seg=((-400, 400), (-400, 600)), at=100, side=-1, width=70, depth=60, color="#6a5a7a"),
    "RailwayYard":   dict(seg=((400, 400), (400, 600)), at=100, side=+1, width=70, depth=55, color="#58524c"),
    "Airfield":      dict(seg=((-400, 0), (-200, 0)), at=100, side=+1, width=80, depth=70, color="#56605a"),
}

# Sites another map of this city adds beside the career's own (same fields).
# The career's blocks do not make room for them; that map clears its own.
EXTRA_SITES = {}


def _spec(name):
    return SITES[name] if name in SITES else EXTRA_SITES[name]


def _sub(a, b): return (a[0] - b[0], a[1] - b[1])
def _add(a, b): return (a[0] + b[0], a[1] + b[1])
def _mul(a, k): return (a[0] * k, a[1] * k)
def _len(a): return math.hypot(a[0], a[1])
def _unit(a):
    n = _len(a)
    return (a[0] / n, a[1] / n)
def right_of(d):
    """The right-hand normal of a heading (x, z)."""
    return (d[1], -d[0])
def heading_deg(d):
    """Yaw in degrees for a heading (x, z): 0 faces north (+z), 90 east."""
    return math.degrees(math.atan2(d[0], d[1]))


def nodes():
    return [(x, z) for x in XS for z in ZS]


def neighbours(n):
    x, z = n
    i, j = XS.index(x), ZS.index(z)
    out = []
    if i > 0: out.append((XS[i - 1], z))
    if i + 1 < len(XS): out.append((XS[i + 1], z))
    if j > 0: out.append((x, ZS[j - 1]))
    if j + 1 < len(ZS): out.append((x, ZS[j + 1]))
    return out


def segments():
    """Every road segment once, from its west or south node."""
    seen = []
    for n in nodes():
        for m in neighbours(n):
            if (m, n) not in seen and (n, m) not in seen:
                seen.append((n, m) if (n[0] < m[0] or n[1] < m[1]) else (m, n))
    return seen


def site(name):
    """A site's road gate, lot centre and facing into the lot: (gate, lot, inward)."""
    s = _spec(name)
    a, b = s["seg"]
    d = _unit(_sub(b, a))
    gate = _add(a, _mul(d, s["at"]))
    inward = _mul(right_of(d), s["side"])
    lot = _add(gate, _mul(inward, ROAD_WIDTH / 2 + 2 + s["depth"] / 2))
    return gate, lot, inward


def site_point(name, along=0.0, across=0.0):
    """A point in a site's lot: `across` metres further in from the lot centre,
    `along` metres to the right of someone facing into the lot."""
    _, lot, inward = site(name)
    return _add(_add(lot, _mul(inward, across)), _mul(right_of(inward), along))


def _dijkstra(start, goals):
    dist = {start: 0.0}
    prev = {}
    q = [(0.0, start)]
    while q:
        d, n = heapq.heappop(q)
        if d > dist.get(n, 1e18): continue
        if n in goals: break
        for m in neighbours(n):
            nd = d + _len(_sub(m, n))
            if nd < dist.get(m, 1e18):
                dist[m], prev[m] = nd, n
                heapq.heappush(q, (nd, m))
    return dist, prev


def _on_segment(p):
    """The segment a road point lies on, as (a, b) in the grid's order."""
    for a, b in segments():
        ab = _sub(b, a)
        t = ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1]) / (ab[0] ** 2 + ab[1] ** 2)
        q = _add(a, _mul(ab, t))
        if -1e-6 <= t <= 1 + 1e-6 and _len(_sub(p, q)) < 1e-3:
            return a, b
    raise ValueError("%s is not on a road" % (p,))


def road_route(start, toward, end):
    """Centre-line points of the quickest way along the roads from the road
    point `start`, first driving towards the node `toward`, to the road point
    `end`. Returns [(point, heading)] with the turns rounded."""
    a, b = _on_segment(end)
    dist, prev = _dijkstra(toward, {a, b})
    cands = []
    for n in (a, b):
        if n in dist:
            cands.append((dist[n] + _len(_sub(end, n)), n))
    _, last = min(cands)
    path = [last]
    while path[-1] != toward:
        path.append(prev[path[-1]])
    path.reverse()
    pts = [start] + path + [end]
    # Drop a node the path passes through straight back (start beyond it).
    out = []
    for i, p in enumerate(pts):
        if out and _len(_sub(p, out[-1])) < 1e-6: continue
        out.append(p)
    return out


def lane_points(centre_pts, lane=LANE, turn=TURN):
    """Turns a centre-line polyline into right-lane waypoints with the corners
    cut on a short arc, so a truck and trailer can follow them."""
    out = []
    for i, p in enumerate(centre_pts):
        if i == 0 or i == len(centre_pts) - 1:
            d = _unit(_sub(centre_pts[1], centre_pts[0])) if i == 0 else _unit(_sub(p, centre_pts[i - 1]))
            out.append(_add(p, _mul(right_of(d), lane)))
            continue
        din = _unit(_sub(p, centre_pts[i - 1]))
        dout = _unit(_sub(centre_pts[i + 1], p))
        if abs(din[0] * dout[0] + din[1] * dout[1]) > 0.99:  # straight on
            out.append(_add(p, _mul(right_of(din), lane)))
            continue
        r_in, r_out = right_of(din), right_of(dout)
        enter = _add(_sub(p, _mul(din, turn)), _mul(r_in, lane))
        leave = _add(_add(p, _mul(dout, turn)), _mul(r_out, lane))
        corner = _add(_add(p, _mul(r_in, lane)), _mul(r_out, lane))
        mid = _mul(_add(_add(enter, leave), _mul(corner, 2.0)), 0.25)
        out += [enter, mid, leave]
    return out


def along(points, distances):
    """Points at the given distances along a polyline, with their headings."""
    res = []
    for s in distances:
        acc = 0.0
        for i in range(len(points) - 1):
            seg = _len(_sub(points[i + 1], points[i]))
            if acc + seg >= s or i == len(points) - 2:
                d = _unit(_sub(points[i + 1], points[i]))
                t = min(max((s - acc) / seg, 0.0), 1.0) if seg > 0 else 0.0
                res.append((_add(points[i], _mul(_sub(points[i + 1], points[i]), t)), d))
                break
            acc += seg
    return res


def dense(points, step=30.0):
    """The same polyline with extra points so that no two are more than `step` apart."""
    out = [points[0]]
    for i in range(len(points) - 1):
        a, b = points[i], points[i + 1]
        n = max(1, int(math.ceil(_len(_sub(b, a)) / step)))
        for k in range(1, n + 1):
            out.append(_add(a, _mul(_sub(b, a), k / n)))
    return out


def length(points):
    return sum(_len(_sub(points[i + 1], points[i])) for i in range(len(points) - 1))


def drive_path(start, toward, site_name, into=0.0):
    """Right-lane waypoints from a road point to a site's lot: along the roads
    to the site's gate, then `into` metres past the lot centre's line (negative
    stops short of it)."""
    gate, lot, inward = site(site_name)
    pts = lane_points(road_route(start, toward, gate))
    last_dir = _unit(_sub(pts[-1], pts[-2]))
    # Swing in: keep the lane to the gate, then head into the lot.
    entry = _add(gate, _mul(inward, ROAD_WIDTH / 2))
    final = _add(lot, _mul(inward, into))
    pts = pts[:-1] + [_add(_sub(gate, _mul(last_dir, 12)), _mul(right_of(last_dir), LANE)), entry, final]
    return pts


def pos3(p, y=0.0):
    return [round(p[0], 2), y, round(p[1], 2)]


def waypoints(points, prefix="W"):
    """Child objects of a route, one per waypoint, as the runner's `follow` takes them."""
    return [obj("%s%02d" % (prefix, i + 1), pos=pos3(p)) for i, p in enumerate(points)]


# ---------------------------------------------------------------- the scene

def _road_objects():
    out = []
    for a, b in segments():
        mid = _mul(_add(a, b), 0.5)
        d = _unit(_sub(b, a))
        seg_len = _len(_sub(b, a)) - ROAD_WIDTH
        out.append(obj("Road_%d_%d_%d_%d" % (a + b), [mr(6, [ROAD_WIDTH, 0.05, seg_len], "#3a3a40", texture="laneMarks")],
                       pos=pos3(mid, 0.02), rot=[0, heading_deg(d), 0]))
    for n in nodes():
        out.append(obj("Crossing_%d_%d" % n, [mr(0, [ROAD_WIDTH, 0.05, ROAD_WIDTH], "#404046")], pos=pos3(n, 0.02)))
    return out


def _lot_rect(name):
    s = _spec(name)
    _, lot, inward = site(name)
    w, d = s["width"], s["depth"] + 4
    if abs(inward[0]) > 0.5:
        return lot, (d, w)
    return lot, (w, d)


def _site_objects():
    out = []
    for name, s in SITES.items():
        lot, (sx, sz) = _lot_rect(name)
        gate, _, inward = site(name)
        apron = _add(gate, _mul(inward, ROAD_WIDTH / 2 + 1))
        ax, az = (4, 12) if abs(inward[0]) > 0.5 else (12, 4)
        out.append(obj(name, None, [
            obj("Lot", [mr(0, [sx, 0.06, sz], s["color"])], pos=pos3(lot, 0.03)),
            obj("Apron", [mr(0, [ax, 0.06, az], s["color"])], pos=pos3(apron, 0.03)),
        ]))
    return out


def _overlaps(c1, s1, c2, s2, margin=4):
    return (abs(c1[0] - c2[0]) * 2 < s1[0] + s2[0] + margin) and (abs(c1[1] - c2[1]) * 2 < s1[1] + s2[1] + margin)


def _buildings():
    lots = [_lot_rect(n) for n in SITES] + citydress.site_zones(sys.modules[__name__])
    out = []
    k = 0
    for i in range(len(XS) + 1):
        for j in range(len(ZS) + 1):
            x0 = XS[i - 1] if i > 0 else XS[0] - 200
            x1 = XS[i] if i < len(XS) else XS[-1] + 200
            z0 = ZS[j - 1] if j > 0 else ZS[0] - 200
            z1 = ZS[j] if j < len(ZS) else ZS[-1] + 200
            cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
            for ox in (-50, 50):
                for oz in (-50, 50):
                    c = (cx + ox, cz + oz)
                    size = (44 + (k * 7) % 12, 44 + (k * 5) % 12)
                    h = 10 + (k * 13) % 26
                    k += 1
                    if any(_overlaps(c, size, lc, ls) for lc, ls in lots): continue
                    out.append(art_city.building("B%03d" % k, pos3(c), size, h, k))
    return out


def _lane_name(a, b):
    return "Lane_%d_%d_%d_%d" % (a + b)


def _traffic():
    """One lane per direction of every segment, and a short connector for every
    way through each crossing (no U-turns), so the traffic turns smoothly."""
    lanes = []
    conns = []
    directed = []
    for a, b in segments():
        directed += [(a, b), (b, a)]
    for a, b in directed:
        d = _unit(_sub(b, a))
        r = right_of(d)
        p0 = _add(_add(a, _mul(d, TURN)), _mul(r, LANE))
        p1 = _add(_sub(b, _mul(d, TURN)), _mul(r, LANE))
        outs = [m for m in neighbours(b) if m != a]
        nxt = ["/Traffic/Connectors/Via_%d_%d_%d_%d_%d_%d" % (a + b + m) for m in outs]
        lanes.append(obj(_lane_name(a, b), [{"TrafficLane": {"points": [pos3(p0), pos3(p1)], "next": nxt, "speedLimit": 45}}]))
        for m in outs:
            d2 = _unit(_sub(m, b))
            r2 = right_of(d2)
            q0 = p1
            q1 = _add(_add(b, _mul(d2, TURN)), _mul(r2, LANE))
            pts = [pos3(q0)]
            if abs(d[0] * d2[0] + d[1] * d2[1]) < 0.5:
                corner = _add(_add(b, _mul(r, LANE)), _mul(r2, LANE))
                pts.append(pos3(_mul(_add(_add(q0, q1), _mul(corner, 2.0)), 0.25)))
            pts.append(pos3(q1))
            conns.append(obj("Via_%d_%d_%d_%d_%d_%d" % (a + b + m),
                             [{"TrafficLane": {"points": pts, "next": ["/Traffic/Lanes/" + _lane_name(b, m)], "speedLimit": 25}}]))
    return obj("Traffic", None, [obj("Lanes", None, lanes), obj("Connectors", None, conns)])


def scene():
    return {"objects": [
        obj("Sun", [{"Light": {"type": 0, "intensity": 1.0}}], rot=[50, -30, 0]),
        obj("Ground", [box([1400, 1, 1200]), mr(0, [1400, 1, 1200], "#4f7a3a")], pos=[0, -0.5, 300]),
        obj("Roads", None, _road_objects()),
        obj("Sites", None, _site_objects()),
        obj("Buildings", None, _buildings()),
        _traffic(),
    ] + citydress.dress(sys.modules[__name__], (-700, -300), (700, 900)) + people.career_city()}


WORLD_MIN = [-560, -160]
WORLD_MAX = [560, 760]


def generate():
    write("scenes/CareerWorld.json", scene(), """The city the career levels are driven in: a grid of two-lane roads, the
sites the levels deliver to (warehouse, parking lot, port, construction site,
logging yard, car dealer, food court, hospital, fire, refinery, gas station,
fairground, railway yard, airfield), city blocks and the traffic's lanes with
a connector for every way through each crossing. Loaded with the career
scene; each level on top of it comes from its level template.""")
