"""The world's edge: hills that rise where the ground ends, a band in front of
them that fails the level when a vehicle reaches it, solid walls behind, and
a volume far below for anything that falls through."""
from art.model import Model
from art.dress import model
from lib import obj, box

HILL_GREENS = ["#4d7436", "#557c3a", "#486c32", "#5c843e"]


def hills_model(name, lo, hi, rise=40.0, depth=120.0):
    """Slopes all round the rectangle lo..hi (x, z), each a wedge rising away
    from the city, with rocks and pines on top."""
    m = Model(name)
    (x0, z0), (x1, z1) = lo, hi
    w, d = x1 - x0, z1 - z0
    k = 0
    def slope(cx, cz, length, yaw):
        nonlocal k
        step = 80.0
        n = max(1, int(length / step))
        for i in range(n):
            t = -length / 2 + step * (i + 0.5) * length / (n * step)
            h = rise * (0.8 + 0.4 * ((i * 7 + k) % 5) / 4)
            # A wedge's top falls towards its +z, so turn it to face the city.
            import math
            a = math.radians(yaw)
            px = cx + math.cos(a) * t
            pz = cz - math.sin(a) * t
            m.wedge([length / n + 20, h, depth], [px, h / 2 - 0.5, pz], HILL_GREENS[(i + k) % 4], rot=[0, yaw, 0])
            m.ball([18, 10, 14], [px - math.sin(a) * depth * 0.3, h * 0.9, pz - math.cos(a) * depth * 0.3], "#7a7468")
        k += 1
    slope((x0 + x1) / 2, z1 + depth / 2, w + depth * 2, 180)   # north, facing south
    slope((x0 + x1) / 2, z0 - depth / 2, w + depth * 2, 0)     # south, facing north
    slope(x1 + depth / 2, (z0 + z1) / 2, d, -90)                # east, facing west
    slope(x0 - depth / 2, (z0 + z1) / 2, d, 90)                 # west, facing east
    return name


def world_edge(name, lo, hi, band=40.0):
    """Everything at the edge of a rectangular ground lo..hi (x, z): the hills,
    the failing band just inside the ground's edge, walls on the edge and the
    volume below."""
    (x0, z0), (x1, z1) = lo, hi
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    w, d = x1 - x0, z1 - z0
    hills_model(name + "_hills", lo, hi)
    fails, walls = [], []
    for side, (px, pz, sx, sz) in enumerate([
            (cx, z1 - band / 2, w, band), (cx, z0 + band / 2, w, band),
            (x1 - band / 2, cz, band, d), (x0 + band / 2, cz, band, d)]):
        fails.append(obj("Band%d" % side, [box([sx, 6, sz], center=[0, 3, 0], trigger=True)],
                         pos=[round(px, 2), 0, round(pz, 2)], tag="LevelFailed"))
    for side, (px, pz, sx, sz) in enumerate([
            (cx, z1 + 1, w + 4, 2), (cx, z0 - 1, w + 4, 2), (x1 + 1, cz, 2, d + 4), (x0 - 1, cz, 2, d + 4)]):
        walls.append(obj("Wall%d" % side, [box([sx, 20, sz], center=[0, 10, 0])], pos=[round(px, 2), 0, round(pz, 2)]))
    below = obj("Below", [box([w + 400, 10, d + 400], center=[0, 0, 0], trigger=True)],
                pos=[cx, -60, cz], tag="LevelFailed")
    return obj("WorldEdge", None, [obj("Hills", [model(name + "_hills")]), obj("FailBands", None, fails),
                                   obj("Walls", None, walls), below])
