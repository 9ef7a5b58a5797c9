"""The city's look: buildings with windows, doors, roofs and shop fronts;
pavements with kerbs, crossings, stop lines and lane arrows; street lamps,
trees, benches and signs; the sites' buildings and machines; and the hills
and water at the world's edge. Road-grid dressing takes any grid, so every
mode's roads can wear it."""
import math

from art.model import Model, PLAIN, PAINT, WINDOW, GLOW
from art.dress import model
from lib import obj, box

FACADES = ["#b8ada0", "#9aa3ad", "#c9b79a", "#8f7d6e", "#a9b5a0", "#c2a08a", "#8d949e", "#d0c8bc"]
ROOFS = ["#4a4c52", "#5a4a44", "#3e4a52"]
GLASS = "#2b3c50"


def _facade_windows(m, w, d, h, floors, ground, color_frame, shop):
    """Window bands on all four sides: shop fronts or doors on the ground floor."""
    floor_h = (h - ground) / max(floors, 1)
    for side in range(4):
        along = w if side % 2 == 0 else d
        out = (d if side % 2 == 0 else w) / 2 + 0.03
        cols = max(2, int(along / 7.5))
        step = along / cols
        def put(size, u, y, color, look=PLAIN):
            sx, sy, sz = size
            if side == 0: m.box([sx, sy, sz], [u, y, out], color, look)
            elif side == 2: m.box([sx, sy, sz], [-u, y, -out], color, look)
            elif side == 1: m.box([sz, sy, sx], [out, y, -u], color, look)
            else: m.box([sz, sy, sx], [-out, y, u], color, look)
        for f in range(floors):
            y = ground + floor_h * (f + 0.55)
            # One long glass band per floor reads as a row of windows behind its mullions.
            put([along - 1.6, floor_h * 0.5, 0.06], 0, y, GLASS, WINDOW)
            for c in range(cols + 1):
                put([0.35, floor_h * 0.56, 0.1], -along / 2 + 0.8 + c * (along - 1.6) / cols, y, color_frame)
            put([along - 1.0, 0.25, 0.14], 0, ground + floor_h * (f + 1) - 0.1, color_frame)
        if shop:
            put([along - 2.0, ground * 0.62, 0.06], 0, ground * 0.42, "#3a5060", WINDOW)
            put([along - 1.6, 0.5, 0.12], 0, ground * 0.85, shop)  # sign band
            put([along - 1.2, 0.12, 1.6], 0, ground * 0.75, shop)  # awning
        else:
            put([2.0, 2.6, 0.08], 0, 1.3, "#4a3a2c")  # door
            put([2.6, 0.2, 0.8], 0, 2.75, color_frame)  # canopy
        put([along, 0.5, 0.12], 0, 0.25, "#5a5a5e")  # plinth
    m.box([w + 0.4, 0.5, d + 0.4], [0, h + 0.25, 0], color_frame)  # parapet


SHOP_COLOURS = ["#c83c2c", "#2c6cc8", "#3c9a4c", "#e0a020", "#8a3ca0", "#208a8a"]


def building_model(w, d, h, k):
    name = "bldg_%d_%d_%d_%d" % (w, d, h, k % 4)
    m = Model(name)
    facade = FACADES[k % len(FACADES)]
    frame = "#e4e0d8" if k % 3 else "#5c5a58"
    m.box([w, h, d], [0, h / 2, 0], facade)
    m.box([w - 1.0, 0.1, d - 1.0], [0, h + 0.05, 0], ROOFS[k % len(ROOFS)])
    ground = 4.0
    floors = max(1, int((h - ground) / 3.4))
    shop = SHOP_COLOURS[k % len(SHOP_COLOURS)] if k % 4 != 1 else None
    _facade_windows(m, w, d, h, floors, ground, frame, shop)
    # Roof clutter: a plant room, a water tank, vents.
    m.box([w * 0.25, 2.4, d * 0.2], [w * 0.2, h + 1.2, -d * 0.15], "#8a8c90")
    m.cyl(1.5, 2.5, [-w * 0.25, h + 1.25, d * 0.2], "#70747a", segments=10)
    m.box([1.2, 0.8, 1.2], [-w * 0.1, h + 0.4, -d * 0.3], "#606468")
    return name


def building(name, pos, size, h, k):
    """A city block's building: its collider and its model."""
    w, d = int(size[0]), int(size[1])
    return obj(name, [box([w, h, d], center=[0, h / 2, 0]), model(building_model(w, d, int(h), k))], pos=pos)


def props():
    lamp = Model("street_lamp")
    lamp.cyl(0.12, 7.0, [0, 3.5, 0], "#3c4046", segments=8)
    lamp.box([0.1, 0.1, 1.6], [0, 6.9, 0.75], "#3c4046")
    lamp.box([0.45, 0.16, 0.7], [0, 6.8, 1.45], "#2c3036")
    lamp.box([0.36, 0.05, 0.6], [0, 6.7, 1.45], "#fff0c8", GLOW)
    lamp.cyl(0.22, 0.4, [0, 0.2, 0], "#3c4046", segments=8)
    lamp.lamp([0, 6.4, 1.45], "#ffd9a0", 22)
    tree = Model("tree_round")
    tree.cyl(0.22, 2.6, [0, 1.3, 0], "#6a4a2c", segments=7)
    tree.ball([3.4, 3.0, 3.4], [0, 3.6, 0], "#3f7a32", segments=8)
    tree.ball([2.4, 2.2, 2.4], [0.6, 4.6, 0.3], "#4b8a3a", segments=7)
    tree.ball([2.2, 2.0, 2.2], [-0.7, 4.2, -0.4], "#356a2a", segments=7)
    pine = Model("tree_pine")
    pine.cyl(0.2, 2.0, [0, 1.0, 0], "#5a3e24", segments=6)
    for i, (r, y) in enumerate(((2.0, 3.0), (1.6, 4.4), (1.1, 5.7))):
        pine.cone(r, 2.4, [0, y, 0], ["#2e5e2c", "#356a32", "#3c7436"][i])
    bench = Model("bench")
    bench.box([1.8, 0.08, 0.45], [0, 0.45, 0], "#8a5a30")
    bench.box([1.8, 0.4, 0.06], [0, 0.72, -0.22], "#8a5a30")
    for x in (-0.8, 0.8):
        bench.box([0.06, 0.45, 0.45], [x, 0.22, 0], "#303034")
    sign = Model("road_sign")
    sign.cyl(0.05, 2.6, [0, 1.3, 0], "#a0a4aa", segments=6)
    sign.cyl(0.4, 0.05, [0, 2.5, 0.04], "#d02020", axis="z", segments=12)
    sign.cyl(0.32, 0.06, [0, 2.5, 0.05], "#f4f4f4", axis="z", segments=12)
    hydrant = Model("bin")
    hydrant.cyl(0.3, 0.9, [0, 0.45, 0], "#2c5a3a", segments=8)
    hydrant.cyl(0.32, 0.08, [0, 0.92, 0], "#203c2a", segments=8)
    light = Model("traffic_light_pole")
    light.cyl(0.1, 4.2, [0, 2.1, 0], "#2c2e32", segments=8)
    light.box([0.4, 1.1, 0.3], [0, 4.5, 0], "#1c1e22")
    for y, c in ((4.85, "#501010"), (4.5, "#504010"), (4.15, "#104a18")):
        light.cyl(0.12, 0.05, [0, y, 0.16], c, axis="z", segments=10)
    fence = Model("fence_panel")
    for x in (-2.0, 0.0, 2.0):
        fence.box([0.08, 1.8, 0.08], [x, 0.9, 0], "#707478")
    fence.box([4.0, 0.05, 0.05], [0, 1.75, 0], "#707478")
    fence.box([4.0, 0.05, 0.05], [0, 0.1, 0], "#707478")
    fence.box([4.0, 1.6, 0.02], [0, 0.9, 0], "#9aa0a6")
    gate = Model("barrier_gate")
    gate.box([0.5, 1.1, 0.5], [0, 0.55, 0], "#e0c020")
    gate.box([6.0, 0.14, 0.14], [3.0, 1.0, 0], "#f4f4f4")
    for i in range(3):
        gate.box([0.9, 0.15, 0.15], [1.0 + i * 2.0, 1.0, 0], "#d02020")
    cone = Model("traffic_cone")
    cone.cone(0.3, 0.8, [0, 0.45, 0], "#ff6a00")
    cone.box([0.62, 0.06, 0.62], [0, 0.03, 0], "#202020")
    cone.cyl(0.18, 0.1, [0, 0.55, 0], "#f4f4f4", segments=8)


def _rotate(p, yaw):
    a = math.radians(yaw)
    return (p[0] * math.cos(a) + p[1] * math.sin(a), -p[0] * math.sin(a) + p[1] * math.cos(a))


def street_model(name, segments, nodes, road_width, kerb=4.0):
    """One model for a whole road grid's pavements and markings, in world
    space: pavements with kerbs along every segment, a zebra crossing and a
    stop line at each end, lane arrows before every crossing."""
    m = Model(name)
    half = road_width / 2
    for a, b in segments:
        dx, dz = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dz)
        ux, uz = dx / length, dz / length
        yaw = math.degrees(math.atan2(ux, uz))
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        run = length - road_width - 2 * kerb
        for side in (-1, 1):
            off = side * (half + kerb / 2)
            cx, cz = mid[0] + uz * off, mid[1] - ux * off
            m.box([kerb, 0.18, run], [cx, 0.09, cz], "#8f8e8a", rot=[0, yaw, 0])
            ko = side * (half + 0.12)
            m.box([0.25, 0.2, run], [mid[0] + uz * ko, 0.1, mid[1] - ux * ko], "#d0d0cc", rot=[0, yaw, 0])
        for end, sign in ((a, 1), (b, -1)):
            base = half + 1.8
            # Zebra stripes across the road, then the stop line before them on the lane that arrives.
            for i in range(6):
                t = -half + 1.2 + i * (road_width - 2.4) / 5
                px = end[0] + ux * sign * base + uz * t
                pz = end[1] + uz * sign * base - ux * t
                m.box([0.7, 0.03, 2.6], [px, 0.055, pz], "#ececec", rot=[0, yaw, 0])
            lane_side = -sign  # the lane that drives towards this end
            stop = base + 1.9
            sx = end[0] + ux * sign * stop + uz * lane_side * half / 2
            sz = end[1] + uz * sign * stop - ux * lane_side * half / 2
            m.box([half - 0.4, 0.03, 0.4], [sx, 0.055, sz], "#f4f4f4", rot=[0, yaw, 0])
            # An arrow on the arriving lane: shaft and head.
            ar = stop + 6
            ax = end[0] + ux * sign * ar + uz * lane_side * 3.5
            az = end[1] + uz * sign * ar - ux * lane_side * 3.5
            ayaw = yaw if sign == -1 else yaw + 180
            m.box([0.3, 0.03, 3.0], [ax, 0.055, az], "#f0f0f0", rot=[0, ayaw, 0])
            hx, hz = ax - ux * sign * 1.8, az - uz * sign * 1.8
            m.box([0.3, 0.03, 1.2], [hx + uz * 0.3, 0.055, hz - ux * 0.3], "#f0f0f0", rot=[0, ayaw + 40, 0])
            m.box([0.3, 0.03, 1.2], [hx - uz * 0.3, 0.055, hz + ux * 0.3], "#f0f0f0", rot=[0, ayaw - 40, 0])
    for n in nodes:
        # Pavement corners where the kerbs of two roads meet.
        for sx in (-1, 1):
            for sz in (-1, 1):
                m.box([kerb, 0.18, kerb], [n[0] + sx * (half + kerb / 2), 0.09, n[1] + sz * (half + kerb / 2)], "#8f8e8a")
    return name


def street_furniture(segments, nodes, road_width, kerb=4.0, skip=None):
    """Placements of lamps, trees, benches and bins along a grid's pavements,
    and of traffic-light poles at the corners: (model, [(x, y, z, yaw)])."""
    half = road_width / 2
    lamps, trees, benches, bins, signs, poles = [], [], [], [], [], []
    for si, (a, b) in enumerate(segments):
        dx, dz = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dz)
        ux, uz = dx / length, dz / length
        yaw = math.degrees(math.atan2(ux, uz))
        n = int((length - road_width - 2 * kerb) / 30)
        for i in range(n + 1):
            t = (half + kerb + 8) + i * (length - 2 * (half + kerb + 8)) / max(n, 1)
            for side in (-1, 1):
                p = (a[0] + ux * t, a[1] + uz * t)
                off = side * (half + 0.8)
                lx, lz = p[0] + uz * off, p[1] - ux * off
                if skip and skip((lx, lz)): continue
                # The lamp's arm reaches over the road.
                lamps.append((lx, 0, lz, yaw + (90 if side < 0 else -90)))
                tt = off + side * 2.2
                tx, tz = p[0] + uz * tt + ux * 12, p[1] - ux * tt + uz * 12
                if i < n and not (skip and skip((tx, tz))):
                    trees.append((tx, 0, tz, (si * 37 + i * 53) % 360))
                    if (i + si) % 3 == 0:
                        benches.append((tx + ux * 5, 0, tz + uz * 5, yaw + (90 if side > 0 else -90)))
                    elif (i + si) % 3 == 1:
                        bins.append((tx - ux * 5, 0, tz - uz * 5, 0))
    for nd in nodes:
        for sx in (-1, 1):
            for sz in (-1, 1):
                x, z = nd[0] + sx * (half + 1.0), nd[1] + sz * (half + 1.0)
                if skip and skip((x, z)): continue
                poles.append((x, 0, z, 0 if sz < 0 else 180))
                signs.append((x + sx * 2.5, 0, z, 0 if sz < 0 else 180))
    return [("street_lamp", lamps), ("tree_round", trees), ("bench", benches), ("bin", bins),
            ("traffic_light_pole", poles), ("road_sign", signs)]


def dress_grid(name, segments, nodes, road_width, skip=None):
    """Everything a road grid wears, as one object: the street model and the
    street furniture, each a single static model renderer."""
    street_model(name + "_streets", segments, nodes, road_width)
    kids = [obj("Streets", [model(name + "_streets")])]
    for look, places in street_furniture(segments, nodes, road_width, skip=skip):
        # One renderer per 200 m cell, so the renderer can leave out the cells behind the camera.
        cells = {}
        for p in places:
            cells.setdefault((int(p[0] // 200), int(p[2] // 200)), []).append(p)
        for (cx, cz), group in sorted(cells.items()):
            kids.append(obj("%s_%d_%d" % (look.title().replace("_", ""), cx, cz), [model(look, instances=group, static=True)]))
    return obj("Dressing", None, kids)
