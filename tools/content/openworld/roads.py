"""The open world's road network: the town grid in the middle, a highway ring
round the open country and the four spurs that join them. Unlike the career
city this is not one grid, so routes are found on an explicit graph; the
lane geometry (lanes, rounded turns, spacing) is the career city's.

Coordinates: x east, z north, y up; trucks drive on the right.
"""
import heapq
import math

from career import world

TOWN = [-600, -300, 0, 300, 600]   # the town's roads run on these x and z lines
RING = 1100                        # the highway ring's half size
ROAD_WIDTH = world.ROAD_WIDTH
HIGHWAY_WIDTH = 18.0

WORLD_MIN = [-1300, -1300]
WORLD_MAX = [1300, 1300]


def _town_nodes():
    return [(x, z) for x in TOWN for z in TOWN]


def _ring_nodes():
    r = RING
    return [(-r, -r), (0, -r), (r, -r), (r, 0), (r, r), (0, r), (-r, r), (-r, 0)]


def nodes():
    return _town_nodes() + _ring_nodes()


def edges():
    """Every road once, as (a, b, kind) with kind "town", "ring" or "spur"."""
    out = []
    for x in TOWN:
        for i in range(len(TOWN) - 1):
            out.append(((x, TOWN[i]), (x, TOWN[i + 1]), "town"))
    for z in TOWN:
        for i in range(len(TOWN) - 1):
            out.append(((TOWN[i], z), (TOWN[i + 1], z), "town"))
    ring = _ring_nodes()
    for i in range(len(ring)):
        out.append((ring[i], ring[(i + 1) % len(ring)], "ring"))
    e = TOWN[-1]
    for a, b in [((0, -e), (0, -RING)), ((0, e), (0, RING)), ((-e, 0), (-RING, 0)), ((e, 0), (RING, 0))]:
        out.append((a, b, "spur"))
    return out


def width(kind):
    return HIGHWAY_WIDTH if kind == "ring" else ROAD_WIDTH


def neighbours(n):
    out = []
    for a, b, _k in edges():
        if a == n: out.append(b)
        elif b == n: out.append(a)
    return out


def _dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def _segment_of(p):
    for a, b, _k in edges():
        ab = (b[0] - a[0], b[1] - a[1])
        t = ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1]) / (ab[0] ** 2 + ab[1] ** 2)
        q = (a[0] + ab[0] * t, a[1] + ab[1] * t)
        if -1e-6 <= t <= 1 + 1e-6 and _dist(p, q) < 1e-3:
            return a, b
    raise ValueError("%s is not on a road of the open world" % (p,))


def route(start, toward, end):
    """Centre-line points of the shortest way along the roads from the road
    point `start`, first heading for the node `toward`, to the road point `end`."""
    a, b = _segment_of(end)
    # Straight on along the same road.
    if {a, b} == set(_segment_of(start)) | {toward} and _dist(start, toward) > _dist(end, toward):
        return [start, end]
    dist, prev, q = {toward: 0.0}, {}, [(0.0, toward)]
    while q:
        d, n = heapq.heappop(q)
        if d > dist.get(n, 1e18): continue
        for m in neighbours(n):
            nd = d + _dist(n, m)
            if nd < dist.get(m, 1e18):
                dist[m], prev[m] = nd, n
                heapq.heappush(q, (nd, m))
    _, last = min((dist[n] + _dist(end, n), n) for n in (a, b) if n in dist)
    path = [last]
    while path[-1] != toward:
        path.append(prev[path[-1]])
    pts = [start] + path[::-1] + [end]
    out = []
    for p in pts:
        if not out or _dist(p, out[-1]) > 1e-6: out.append(p)
    return out


# A site sits beside one road, `at` metres along it from its first node, on the
# `side` (+1 right of the direction first node -> second, -1 left); `depth` is
# how far its lot reaches from the road edge, `width` its length along the road.
SITES = {
    "Port":          dict(seg=((-RING, 0), (-600, 0)), at=250, side=-1, width=120, depth=90, color="#50606c"),
    "LoggingArea":   dict(seg=((0, 600), (0, RING)), at=260, side=+1, width=110, depth=80, color="#6a5a3a"),
    "Sawmill":       dict(seg=((0, RING), (-RING, RING)), at=300, side=-1, width=100, depth=70, color="#7a6040"),
    "Factory":       dict(seg=((600, 0), (RING, 0)), at=250, side=+1, width=100, depth=70, color="#6a6a60"),
    "Construction":  dict(seg=((300, -300), (600, -300)), at=150, side=+1, width=110, depth=70, color="#8a7a50"),
    "CarDealer":     dict(seg=((-300, 0), (-300, 300)), at=150, side=-1, width=100, depth=60, color="#6a6a78"),
    "Warehouse":     dict(seg=((0, -600), (0, -RING)), at=250, side=+1, width=100, depth=70, color="#5a5a62"),
    "Market":        dict(seg=((0, 0), (300, 0)), at=150, side=+1, width=90, depth=55, color="#7a5a5a"),
    "Depot":         dict(seg=((-600, -300), (-600, -600)), at=150, side=+1, width=100, depth=60, color="#58524c"),
    "Farm":          dict(seg=((RING, RING), (0, RING)), at=500, side=+1, width=140, depth=100, color="#8a9a4a"),
}


def _unit(a):
    n = math.hypot(a[0], a[1])
    return (a[0] / n, a[1] / n)


def site(name):
    """A site's road gate, lot centre and facing into the lot: (gate, lot, inward)."""
    s = SITES[name]
    a, b = s["seg"]
    d = _unit((b[0] - a[0], b[1] - a[1]))
    gate = (a[0] + d[0] * s["at"], a[1] + d[1] * s["at"])
    r = world.right_of(d)
    inward = (r[0] * s["side"], r[1] * s["side"])
    reach = ROAD_WIDTH / 2 + 2 + s["depth"] / 2
    return gate, (gate[0] + inward[0] * reach, gate[1] + inward[1] * reach), inward


def site_point(name, along=0.0, across=0.0):
    """A point in a site's lot: `across` metres further in from the lot centre,
    `along` metres to the right of someone facing into the lot."""
    _, lot, inward = site(name)
    r = world.right_of(inward)
    return (lot[0] + inward[0] * across + r[0] * along, lot[1] + inward[1] * across + r[1] * along)


def lot_rect(name):
    s = SITES[name]
    _, lot, inward = site(name)
    w, d = s["width"], s["depth"] + 4
    return (lot, (d, w)) if abs(inward[0]) > 0.5 else (lot, (w, d))


def drive_path(start, toward, site_name, into=0.0):
    """Right-lane waypoints from a road point to a site's lot: along the roads
    to its gate, then `into` metres past the lot centre's line."""
    gate, lot, inward = site(site_name)
    pts = world.lane_points(route(start, toward, gate))
    d = _unit((pts[-1][0] - pts[-2][0], pts[-1][1] - pts[-2][1]))
    r = world.right_of(d)
    before = (gate[0] - d[0] * 14 + r[0] * world.LANE, gate[1] - d[1] * 14 + r[1] * world.LANE)
    entry = (gate[0] + inward[0] * ROAD_WIDTH / 2, gate[1] + inward[1] * ROAD_WIDTH / 2)
    final = (lot[0] + inward[0] * into, lot[1] + inward[1] * into)
    return pts[:-1] + [before, entry, final]


def lane_point(a, b, at):
    """The right-lane point `at` metres along the road from node a towards b, and its heading."""
    d = _unit((b[0] - a[0], b[1] - a[1]))
    r = world.right_of(d)
    return (a[0] + d[0] * at + r[0] * world.LANE, a[1] + d[1] * at + r[1] * world.LANE), world.heading_deg(d)


def centre_point(a, b, at):
    d = _unit((b[0] - a[0], b[1] - a[1]))
    return (a[0] + d[0] * at, a[1] + d[1] * at)
