"""The sites' own look, placed in each lot: warehouses with loading bays, the
port's cranes, water and stacked containers, the refinery's tanks, the
airfield's hangar and plane, and a small office with a fence elsewhere."""
import math

from art.model import Model, CYLINDER, PLAIN, WINDOW, GLOW
from art.dress import model
from lib import obj, box

GLASS = "#2b3c50"


def site_models():
    wh = Model("site_warehouse")
    wh.box([34, 9, 20], [0, 4.5, 0], "#9aa0a8")
    wh.wedge([34, 2.5, 10], [0, 10.25, 5], "#5a6068", rot=[0, 0, 0])
    wh.wedge([34, 2.5, 10], [0, 10.25, -5], "#5a6068", rot=[0, 180, 0])
    for i in range(5):
        x = -13.6 + i * 6.8
        wh.box([4.2, 4.6, 0.1], [x, 2.5, -10.05], "#6c7076")  # roller doors
        for y in range(6):
            wh.box([4.2, 0.05, 0.12], [x, 0.5 + y * 0.75, -10.1], "#50545a")
        wh.box([4.8, 0.3, 1.6], [x, 5.2, -10.7], "#3a3e44")  # canopy
        wh.box([4.6, 1.1, 1.8], [x, 0.55, -10.9], "#4a4c50")  # dock
        wh.box([0.5, 0.3, 0.3], [x - 2.2, 1.3, -11.8], "#202020")
    wh.box([34.2, 0.6, 20.2], [0, 8.7, 0], "#c8501e")
    wh.box([10, 1.6, 0.1], [0, 7.6, -10.1], "#f4f4f4")
    wh.box([9.4, 1.0, 0.12], [0, 7.6, -10.12], "#c8501e")
    for z in (-6, 0, 6):
        wh.box([0.06, 1.0, 3.0], [17.03, 6.5, z], GLASS, WINDOW)
        wh.box([0.06, 1.0, 3.0], [-17.03, 6.5, z], GLASS, WINDOW)
    crane = Model("port_crane")
    for x in (-6, 6):
        for z in (-4, 4):
            crane.box([0.8, 22, 0.8], [x, 11, z], "#d0a020")
    crane.box([13, 1.6, 1.6], [0, 21, -4], "#d0a020")
    crane.box([13, 1.6, 1.6], [0, 21, 4], "#d0a020")
    crane.box([2.5, 2.0, 48], [0, 23, 10], "#d0a020")
    crane.box([4, 3, 4], [0, 21, 0], "#f0f0f0")
    crane.box([3.4, 1.6, 3.4], [0, 18.5, 14], "#303030")
    crane.box([0.1, 4.5, 0.1], [0, 20.6, 14], "#202020")
    crane.box([3.0, 0.5, 10], [0, 16, 14], "#404448")
    for x in (-6, 6):
        crane.box([1.6, 1.0, 10], [x, 0.5, 0], "#404448")
    tank = Model("refinery_tank")
    tank.cyl(8, 12, [0, 6, 0], "#e4e6e8", segments=20)
    tank.cyl(8.1, 0.6, [0, 12.1, 0], "#b8bcc2", segments=20)
    tank.cyl(8.05, 1.0, [0, 4, 0], "#2c6cc8", segments=20)
    for i in range(8):
        a = i * math.pi / 4
        tank.box([0.3, 12, 0.3], [math.cos(a) * 8.05, 6, math.sin(a) * 8.05], "#c0c4ca")
    tank.box([1.0, 12.4, 1.0], [8.6, 6.2, 0], "#8a8e94")
    tank.lamp([0, 13.5, 0], "#ffe0b0", 20)
    pipes = Model("refinery_pipes")
    for y in (1.2, 2.0):
        pipes.cyl(0.35, 40, [0, y, 0], "#a0a4aa", axis="x", segments=8)
    for x in range(-18, 20, 6):
        pipes.box([0.3, 2.4, 0.3], [x, 1.2, 0], "#505458")
    pipes.cyl(1.4, 28, [20, 14, 10], "#c0c4ca", segments=10)
    pipes.cyl(0.8, 3, [20, 29, 10], "#d02020", segments=10)
    hangar = Model("airfield_hangar")
    hangar.cyl(18, 44, [0, 0, 0], "#a8b0b8", axis="z", segments=18)
    hangar.box([40, 18, 1], [0, 9, -22], "#8a929a")
    hangar.box([30, 14, 0.5], [0, 7, -22.4], "#5a6068")
    hangar.box([36, 2, 0.2], [0, 19, -22.2], "#2060c0")
    hangar.box([60, 40, 0.2], [0, -9.2, 0], "#a8b0b8")
    tower = Model("airfield_tower")
    tower.cyl(2.0, 18, [0, 9, 0], "#d8d8d4", segments=12)
    tower.cyl(4.0, 3.5, [0, 19.5, 0], GLASS, look=WINDOW, segments=12)
    tower.cyl(4.4, 0.5, [0, 21.5, 0], "#404448", segments=12)
    tower.box([0.2, 3, 0.2], [0, 23.5, 0], "#404448")
    tower.box([0.5, 0.5, 0.5], [0, 25, 0], "#ff2020", GLOW)
    office = Model("site_office")
    office.box([12, 4.2, 7], [0, 2.1, 0], "#e0dcd2")
    office.box([12.4, 0.3, 7.4], [0, 4.35, 0], "#4a4c52")
    for x in (-3.6, 0, 3.6):
        office.box([2.4, 1.3, 0.06], [x, 2.4, -3.53], GLASS, WINDOW)
    office.box([1.2, 2.3, 0.08], [5, 1.15, -3.53], "#4a3a2c")
    office.box([6, 1.2, 0.2], [0, 5.2, -3.4], "#2c6cc8")
    water = Model("port_water")
    water.box([80, 1.0, 140], [0, -1.2, 0], "#22507a")
    water.box([82, 1.6, 2.0], [0, -0.2, 70], "#707070")
    for i in range(12):
        water.box([1.0, 1.0, 1.0], [-39.5, 0.0, -66 + i * 12], "#303030")  # bollards on the quay
    return wh, crane, tank


def _yaw(inward):
    return math.degrees(math.atan2(inward[0], inward[1]))


def _place(lot, inward, along, across):
    """A point `across` metres further into the lot and `along` to the right."""
    right = (inward[1], -inward[0])
    return (lot[0] + inward[0] * across + right[0] * along, lot[1] + inward[1] * across + right[1] * along)


def dress_site(name, lot, inward, width, depth):
    """The models a site shows, placed around the lot's middle and back so its
    working area stays clear: (list of objects)."""
    yaw = _yaw(inward)
    out = []

    def put(look, along, across, turn=0, collider=None, static=False):
        p = _place(lot, inward, along, across)
        comps = [model(look)]
        if collider: comps.insert(0, box(collider[0], center=collider[1]))
        out.append(obj(look.title().replace("_", "") + str(len(out)), comps,
                       pos=[round(p[0], 2), 0, round(p[1], 2)], rot=[0, round(yaw + turn, 1), 0]))

    back = depth / 2 + 18
    if name == "Warehouse":
        put("site_warehouse", 0, back, 180, ([34, 9, 20], [0, 4.5, 0]))
    elif name == "Port":
        put("port_water", 0, depth / 2 + 42, 0)
        # Either side of the quay, clear of the ship lift and the ship at its middle.
        put("port_crane", -26, depth / 2 + 6, 0)
        put("port_crane", 26, depth / 2 + 6, 0)
        cols = ["port_container_blue", "port_container_green", "port_container_yellow", "cargo_container"]
        places = []
        for i in range(4):
            for k in range(2):
                places.append((-width / 2 - 6, 1.3 + k * 2.6, -18 + i * 12, 0))
        for i, p in enumerate(places):
            q = _place(lot, inward, p[0], p[2])
            out.append(obj("Stack%d" % i, [model(cols[i % 4])], pos=[round(q[0], 2), p[1], round(q[1], 2)],
                           rot=[0, round(yaw, 1), 0]))
    elif name == "Refinery":
        for i, along in enumerate((-22, 0, 22)):
            put("refinery_tank", along, back + 4, 0, ([16, 12, 16], [0, 6, 0]))
        put("refinery_pipes", 0, depth / 2 - 4, 0)
    elif name == "Airfield":
        put("airfield_hangar", -14, back + 14, 180, ([36, 18, 44], [0, 9, 0]))
        put("airfield_tower", 30, back, 0, ([4, 20, 4], [0, 10, 0]))
        put("airplane", 18, depth / 2 - 14, 200)
    else:
        put("site_office", width / 2 - 8, depth / 2 - 2, 180, ([12, 4.2, 7], [0, 2.1, 0]))
    return out


def site_fence(name, lot, inward, width, depth, gate_width=16):
    """Fence panels down both sides of a lot: the road side stays open for the
    gate, the back for the site's own buildings."""
    yaw = _yaw(inward)
    places = []
    for side in (-1, 1):
        for i in range(int(depth / 4)):
            places.append((side * (width / 2 + 1), -depth / 2 + 2 + i * 4, 90))
    inst = []
    for along, across, turn in places:
        p = _place(lot, inward, along, across)
        inst.append((p[0], 0, p[1], yaw + turn))
    return obj(name + "Fence", [model("fence_panel", instances=inst, static=True)])


def fire_hall():
    """The burning hall of the fire level, 26 by 10 m and 10 high, origin on
    the ground at its middle, its front (-z) to the road: brick walls with
    pilasters, soot over the charred windows and the roller door, a roof
    parapet with vents, a faded company sign."""
    m = Model("fire_hall")
    brick, pier, soot = "#7a5646", "#6a4a3c", "#2a2420"
    m.box([26, 9.6, 10], [0, 4.8, 0], brick)
    m.box([26.2, 0.5, 10.2], [0, 0.25, 0], "#5a5450")  # plinth
    m.box([26.4, 0.6, 10.4], [0, 9.9, 0], "#3a3634")  # parapet
    for x in (-12.8, -4.4, 4.4, 12.8):  # pilasters front and back
        for z in (-5.08, 5.08):
            m.box([0.7, 9.6, 0.16], [x, 4.8, z], pier)
    for z in (-3, 0, 3):  # pilasters on the ends
        for x in (-13.08, 13.08):
            m.box([0.16, 9.6, 0.6], [x, 4.8, z], pier)
    for i in range(12):  # brick courses, a darker line every metre
        m.box([26.02, 0.05, 10.02], [0, 1.0 + i * 0.75, 0], "#6a4a3c")
    # The front: the roller door half up over the dark inside, and soot.
    m.box([6.4, 5.4, 0.2], [0, 2.7, -5.02], "#3a3634")  # door frame
    m.box([6.0, 2.2, 0.1], [0, 3.9, -5.1], "#5a5e62")  # the door, half up
    for k in range(5):
        m.box([6.0, 0.04, 0.12], [0, 3.0 + k * 0.42, -5.12], "#42464a")
    m.box([6.0, 2.8, 0.08], [0, 1.4, -5.08], "#120e0c")  # the dark inside below it
    m.box([7.0, 2.6, 0.04], [0, 6.5, -5.1], soot)
    for i, x in enumerate((-8, 0, 8)):
        m.box([3.4, 2.4, 0.14], [x, 7, -5.05], "#3a3634")  # frame
        m.box([3.0, 2.0, 0.12], [x, 7, -5.08], "#141010")  # the burnt-out window
        m.box([0.08, 2.0, 0.14], [x, 7, -5.12], "#3a3634")  # mullion
        m.box([3.6, 1.2 + 0.3 * (i % 2), 0.04], [x, 8.7, -5.1], soot)  # soot above
    m.box([6, 1.0, 0.1], [-8, 9.0, -5.15], "#c8c0b0")  # sign
    m.box([5.4, 0.5, 0.12], [-8, 9.0, -5.17], "#8a3a2a")
    # Roof vents and a ladder up the side.
    for x in (-8, 0, 8):
        m.box([1.4, 0.9, 1.4], [x, 10.6, 1.5], "#585450")
        m.box([1.6, 0.12, 1.6], [x, 11.1, 1.5], "#3a3634")
    for x in (12.2, 12.8):
        m.box([0.08, 9.6, 0.08], [x, 4.8, -5.2], "#505458")
    for i in range(18):
        m.box([0.7, 0.05, 0.06], [12.5, 0.6 + i * 0.52, -5.2], "#505458")
    hydrant = Model("fire_hydrant")
    hydrant.cyl(0.16, 0.7, [0, 0.35, 0], "#d02020", segments=10)
    hydrant.cyl(0.22, 0.08, [0, 0.04, 0], "#a01818", segments=10)
    hydrant.cyl(0.2, 0.1, [0, 0.72, 0], "#a01818", segments=10)
    hydrant.ball([0.34, 0.22, 0.34], [0, 0.8, 0], "#d02020", segments=10)
    for x in (-0.2, 0.2):
        hydrant.cyl(0.07, 0.14, [x, 0.48, 0], "#c0c4c8", axis="x", segments=8)
    hydrant.cyl(0.09, 0.14, [0, 0.45, -0.2], "#c0c4c8", axis="z", segments=8)
    post = Model("cordon_post")
    post.cyl(0.05, 1.05, [0, 0.55, 0], "#f0f0f0", segments=6)
    post.cyl(0.22, 0.08, [0, 0.04, 0], "#303030", segments=10)
    for y in (0.3, 0.7):
        post.cyl(0.055, 0.12, [0, y, 0], "#e02020", segments=6)


def port_lifter():
    """The port's container handler, split where the unloading moves it: the
    machine (origin on the ground at its middle, +z towards its mast: body,
    raised cab, counterweight, mast with its rams, four big wheels) and the
    side spreader on the mast (origin at the height of the container's middle,
    +z towards the container: the clamping frame and the arms that reach over
    its top)."""
    yellow, dark, steel = "#e0a020", "#2c2e32", "#6c7076"
    m = Model("port_lifter")
    m.box([2.8, 1.2, 6.2], [0, 1.3, -0.2], yellow)
    m.box([2.9, 1.4, 1.4], [0, 1.6, -3.4], "#3a3c40")  # counterweight
    m.box([2.7, 0.3, 0.5], [0, 0.6, 3.0], dark)  # front bumper under the mast
    for z in (-1.9, 2.0):  # wheel arches
        for x in (-1.42, 1.42):
            m.box([0.7, 0.12, 1.8], [x, 2.0, z], dark)
    # The cab on the left, glazed all round, with a roof beacon.
    m.box([1.5, 1.9, 1.9], [-0.55, 2.85, -1.3], yellow)
    m.box([1.52, 1.2, 1.7], [-0.55, 3.1, -1.3], "#2b3c50", WINDOW)
    m.box([1.6, 0.1, 2.0], [-0.55, 3.85, -1.3], dark)
    m.box([0.22, 0.2, 0.22], [-0.55, 4.0, -1.3], "#ffa000", GLOW)
    # Engine hood on the right, exhaust, steps.
    m.box([1.1, 0.5, 2.8], [0.8, 2.15, -1.6], "#c89018")
    m.cyl(0.08, 1.2, [1.1, 2.9, -2.6], steel, segments=8)
    m.box([0.4, 0.06, 0.5], [-1.45, 1.0, -0.3], steel)
    # The mast: two posts, a crossbeam, the lift rams.
    for x in (-1.2, 1.2):
        m.box([0.32, 6.0, 0.36], [x, 3.0, 4.4], dark)
        m.cyl(0.1, 4.2, [x * 0.65, 2.3, 4.1], "#c8ccd2", segments=8)
    m.box([2.8, 0.3, 0.4], [0, 5.9, 4.4], dark)
    m.box([2.8, 0.3, 0.4], [0, 0.6, 4.4], dark)
    m.box([1.0, 0.2, 0.05], [-0.55, 2.4, -0.34], "#ffffff")  # a number plate on the cab
    for z in (-1.9, 2.0):
        for x in (-1.4, 1.4):
            m.cyl(0.75, 0.6, [x, 0.75, z], "#1b1b1d", axis="x", segments=14)
            m.cyl(0.45, 0.62, [x, 0.75, z], "#b8bcc4", axis="x", segments=10)
            m.cyl(0.15, 0.66, [x, 0.75, z], dark, axis="x", segments=8)
    s = Model("port_lifter_spreader")
    s.box([3.0, 0.3, 0.3], [0, -0.2, 0], dark)  # the carriage on the mast
    s.box([6.0, 2.2, 0.2], [0, 0, 0.3], yellow)  # the frame against the container's side
    for x in (-2.0, 0, 2.0):
        s.box([0.2, 2.2, 0.24], [x, 0, 0.32], "#c89018")
    s.box([6.2, 0.3, 0.35], [0, 1.45, 0.3], dark)
    for x in (-2.8, 2.8):
        s.box([0.3, 0.3, 1.1], [x, 1.45, 0.9], dark)  # arms over the top
        s.box([0.25, 0.35, 0.25], [x, 1.2, 1.35], steel)  # twistlocks
    s.box([5.6, 0.25, 0.4], [0, -1.2, 0.45], dark)  # bottom pads


def airfield_shed():
    """A 30 by 20 m steel shed with an arched roof, origin on the ground at
    its middle, its doors to -z."""
    m = Model("airfield_shed")
    m.box([30, 8, 20], [0, 4, 0], "#8a9098")
    m.part(CYLINDER, [30.4, 20.4, 8], [0, 8, 0], "#6a7078", rot=[90, 0, 0], segments=16)
    for x in range(-14, 15, 2):  # wall ribs
        m.box([0.12, 8, 20.1], [x, 4, 0], "#7a8088")
    m.box([16, 7, 0.2], [0, 3.5, -10.05], "#5a6068")  # the doors
    for k in range(4):
        m.box([0.1, 7, 0.25], [-6 + k * 4, 3.5, -10.1], "#4a5058")
    m.box([14, 1.2, 0.15], [0, 9.4, -10.1], "#2060c0")  # sign
    for x in (-12, 12):
        m.box([2.4, 1.2, 0.1], [x, 6, -10.05], GLASS, WINDOW)


def shed_model(w, h, d, color, doors=2, roof="#4a4e54"):
    """A steel shed w by d and h high, origin on the ground at its middle,
    its doors to -z: ribbed walls, a pitched roof, roller doors with a canopy,
    windows high on the sides, a gutter and downpipes. Named by its figures,
    so the same shed is one model wherever it stands."""
    name = "shed_%d_%d_%d_%s" % (w, h, d, color.lstrip("#"))
    m = Model(name)
    m.box([w, h, d], [0, h / 2, 0], color)
    m.wedge([w + 0.4, 2.0, d / 2 + 0.2], [0, h + 1.0, d / 4], roof)
    m.wedge([w + 0.4, 2.0, d / 2 + 0.2], [0, h + 1.0, -d / 4], roof, rot=[0, 180, 0])
    step = 2.0
    for i in range(int(w / step) + 1):  # ribs on the long walls
        x = -w / 2 + i * (w / int(w / step))
        for z in (-d / 2 - 0.04, d / 2 + 0.04):
            m.box([0.12, h, 0.08], [x, h / 2, z], _shade(color))
    for i in range(int(d / step) + 1):  # and on the ends
        z = -d / 2 + i * (d / int(d / step))
        for x in (-w / 2 - 0.04, w / 2 + 0.04):
            m.box([0.08, h, 0.12], [x, h / 2, z], _shade(color))
    door_w = min(6.0, w / (doors + 1))
    for k in range(doors):
        x = -w / 2 + (k + 1) * w / (doors + 1)
        dh = min(5.0, h * 0.6)
        m.box([door_w, dh, 0.1], [x, dh / 2, -d / 2 - 0.1], "#6c7076")
        for y in range(int(dh / 0.6)):
            m.box([door_w, 0.05, 0.12], [x, 0.4 + y * 0.6, -d / 2 - 0.12], "#50545a")
        m.box([door_w + 0.8, 0.25, 1.4], [x, dh + 0.5, -d / 2 - 0.7], "#3a3e44")
    for k in range(max(2, int(w / 8))):
        x = -w / 2 + (k + 0.5) * w / max(2, int(w / 8))
        for z in (-d / 2 - 0.07, d / 2 + 0.07):
            m.box([2.4, 0.9, 0.06], [x, h - 1.4, z], GLASS, WINDOW)
    m.box([w + 0.5, 0.25, 0.3], [0, h, -d / 2 - 0.15], "#8a8e94")  # gutter
    for x in (-w / 2 + 0.3, w / 2 - 0.3):
        m.box([0.18, h, 0.18], [x, h / 2, -d / 2 - 0.2], "#8a8e94")
    m.box([w + 0.2, 0.6, d + 0.2], [0, 0.3, 0], "#5a5a5e")  # plinth
    return name


def _shade(color):
    """A colour a fifth darker, for ribs and trims."""
    c = color.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02x%02x%02x" % (int(r * 0.8), int(g * 0.8), int(b * 0.8))


def market_stall():
    m = Model("market_stall")
    for x in (-2.8, 2.8):
        for z in (-1.8, 1.8):
            m.box([0.12, 2.6, 0.12], [x, 1.3, z], "#8a6a40")
    m.box([5.8, 0.9, 1.2], [0, 0.45, -1.3], "#a07a4a")  # counter
    for i in range(7):
        m.box([0.9, 0.12, 4.2], [-2.7 + i * 0.9, 2.75, 0], "#f4f4f4" if i % 2 else "#d04030", rot=[12, 0, 0])
    for x, c in ((-1.8, "#e04020"), (-0.6, "#f0c020"), (0.6, "#40a030"), (1.8, "#e08020")):
        m.ball([0.9, 0.3, 0.7], [x, 1.0, -1.3], c, segments=6)
    return "market_stall"


def building_site():
    """The building site's pieces: a plastic road barrier 2 m long (along
    x), the site cabin (6 by 3 m, door to -z), a tower crane (mast 30 m, jib
    along +x) and a half-built frame (10 m square, two floors)."""
    k = Model("concrete_barrier")  # 2 m long along x, origin on the ground
    k.box([2.0, 0.35, 0.6], [0, 0.175, 0], "#b8b4ac")
    k.box([2.0, 0.5, 0.36], [0, 0.6, 0], "#c4c0b8")
    k.box([2.0, 0.12, 0.22], [0, 0.9, 0], "#b0aca4")
    for x in (-0.6, 0.6):
        k.box([0.3, 0.12, 0.38], [x, 0.7, 0], "#e02020")
        k.box([0.3, 0.12, 0.38], [x, 0.58, 0], "#f4f4f4")
    b = Model("site_barrier")
    b.box([2.0, 0.3, 0.5], [0, 0.15, 0], "#e05a18")
    b.box([1.96, 0.6, 0.3], [0, 0.6, 0], "#f06a20")
    b.box([1.9, 0.12, 0.2], [0, 0.96, 0], "#e05a18")
    for x in (-0.5, 0.5):
        b.box([0.5, 0.22, 0.32], [x, 0.62, 0], "#f4f4f4")
    b.box([0.14, 0.14, 0.14], [-0.85, 1.1, 0], "#ffb000", GLOW)
    c = Model("site_cabin")
    c.box([6, 2.7, 3], [0, 1.45, 0], "#4a6a3a")
    c.box([6.1, 0.1, 3.1], [0, 2.85, 0], "#3a4a30")
    for x in (-2.9, 2.9):
        for z in (-1.4, 1.4):
            c.box([0.2, 2.9, 0.2], [x, 1.45, z], "#3a4a30")  # corner posts
    c.box([1.0, 2.0, 0.06], [1.6, 1.1, -1.53], "#2a2a2a")
    for x in (-1.8, -0.2):
        c.box([1.2, 0.8, 0.06], [x, 1.7, -1.53], GLASS, WINDOW)
    c.box([1.4, 0.25, 0.8], [1.6, 0.12, -1.9], "#7a7a7a")  # step
    for x in (-2, 2):
        c.box([0.5, 0.15, 3.2], [x, 0.07, 0], "#5a5a5a")  # skids
    t = Model("tower_crane")
    yellow = "#e0b020"
    for x in (-0.7, 0.7):
        for z in (-0.7, 0.7):
            t.box([0.18, 30, 0.18], [x, 15, z], yellow)
    for i in range(10):  # the mast's lattice
        y = 1.5 + i * 3
        for side in range(4):
            rot = [0, 90 * side, 45]
            off = [(0, 0.7), (0.7, 0), (0, -0.7), (-0.7, 0)][side]
            t.box([0.1, 2.0, 0.1], [off[0], y, off[1]], yellow, rot=rot)
    t.box([2.6, 0.6, 2.6], [0, 0.3, 0], "#6a6a6a")
    t.box([2.0, 2.2, 2.0], [0, 31, 0], yellow)  # slewing unit and cab
    t.box([1.2, 1.2, 1.6], [1.2, 30.4, -1.2], "#dcdcdc")
    t.box([1.0, 0.8, 0.06], [1.2, 30.5, -2.02], GLASS, WINDOW)
    for z in (-0.5, 0.5):
        t.box([24, 0.16, 0.16], [8, 32.2, z], yellow)  # jib chords
    t.box([24, 0.16, 0.16], [8, 33.1, 0], yellow)
    for i in range(12):
        t.box([0.08, 1.1, 0.08], [-3.5 + i * 2, 32.65, 0], yellow, rot=[0, 0, 40])
    t.box([8, 0.3, 1.0], [-7, 32.2, 0], yellow)  # counter-jib
    t.box([2.2, 2.0, 1.4], [-9.5, 31.4, 0], "#8a8a8a")  # counterweights
    t.box([0.2, 4.5, 0.2], [0, 35, 0], yellow)  # tower head
    t.box([0.06, 0.06, 20], [7, 34, 0], "#303030", rot=[0, 90, -10])  # pendant
    t.box([1.0, 0.4, 1.0], [14, 31.8, 0], "#404040")  # trolley
    t.box([0.04, 12, 0.04], [14, 25.6, 0], "#303030")
    t.box([0.5, 0.6, 0.3], [14, 19.4, 0], "#e02020")  # hook block
    f = Model("building_frame")
    concrete = "#a6a39c"
    for x in (-4.75, 0, 4.75):
        for z in (-4.75, 0, 4.75):
            f.box([0.5, 9, 0.5], [x, 4.5, z], concrete)
    f.box([10.2, 0.35, 10.2], [0, 4.5, 0], concrete)
    f.box([10.2, 0.35, 10.2], [0, 9.0, 0], concrete)
    for x in (-4.75, 0, 4.75):  # rebar sticking up for the next floor
        for z in (-4.75, 0, 4.75):
            f.box([0.05, 1.2, 0.05], [x + 0.1, 9.8, z + 0.1], "#6a4a3a")
    f.box([3, 1.2, 1.2], [2.5, 0.6, -3], "#b0a890")  # a pallet of blocks
    f.box([10.3, 1.0, 0.04], [0, 5.2, -5.1], "#f0f0f0")  # safety netting
    f.box([0.04, 1.0, 10.3], [5.1, 5.2, 0], "#f0f0f0")


def showroom_model(w, h, d, trim="#2c6cc8"):
    """A car dealer's glass showroom w by d and h high, origin on the ground
    at its middle, its glass front to -z: mullions, a coloured fascia with a
    lit name board, a glass door."""
    name = "showroom_%d_%d_%d" % (w, h, d)
    m = Model(name)
    m.box([w, h, d], [0, h / 2, 0], "#d8dce0")
    m.box([w - 2, h * 0.78, 0.08], [0, h * 0.42, -d / 2 - 0.02], "#3a5a78", WINDOW)
    n = max(2, int(w / 4))
    for k in range(n + 1):
        m.box([0.2, h * 0.8, 0.14], [-(w - 2) / 2 + k * (w - 2) / n, h * 0.42, -d / 2 - 0.06], "#c0c4c8")
    m.box([w + 0.6, 0.8, d + 0.6], [0, h + 0.2, 0], trim)
    m.box([w * 0.4, 1.4, 0.2], [0, h + 1.4, -d / 2 - 0.1], "#f4f4f4")
    m.box([w * 0.36, 0.9, 0.22], [0, h + 1.4, -d / 2 - 0.12], trim, GLOW)
    m.box([2.0, 2.6, 0.1], [w * 0.25, 1.3, -d / 2 - 0.1], "#5a7a98", WINDOW)
    m.box([w + 0.2, 0.3, d + 0.2], [0, 0.15, 0], "#8a8e94")
    return name


def fuel_pump():
    """A forecourt pump, 0.9 by 0.6 m and 1.8 high, origin on the ground, its
    face to -z: the red body, the lit price display, a nozzle on its hose."""
    m = Model("fuel_pump")
    m.box([0.9, 1.6, 0.6], [0, 0.8, 0], "#d02a2a")
    m.box([1.0, 0.2, 0.7], [0, 1.7, 0], "#f4f4f4")
    m.box([0.6, 0.35, 0.04], [0, 1.25, -0.31], "#101418")
    m.box([0.5, 0.12, 0.05], [0, 1.3, -0.32], "#40ff60", GLOW)
    m.box([1.0, 0.2, 0.7], [0, 0.1, 0], "#606468")
    for x in (-0.47, 0.47):
        m.box([0.06, 0.3, 0.12], [x, 1.0, 0], "#202020")  # nozzle holsters
        m.cyl(0.03, 0.7, [x * 1.05, 0.6, -0.05], "#202020", segments=6)  # hoses
    return "fuel_pump"


def cargo_plane(length):
    """A high-winged cargo plane the cars drive into, `length` m nose to tail,
    origin on the ground at its middle, nose to +z: the hold's floor and low
    side walls, the round fuselage over them (a ring of panels, so the hold
    stays open inside), the tail swept up over the open ramp, the nose with
    its cockpit windows, wings with four engines, the fin and tailplane, the
    landing gear in its fairings. No colliders: the level places none."""
    name = "cargo_plane_%d" % length
    m = Model(name)
    body, trim, dark = "#c8ced8", "#2c6cc8", "#3a3e44"
    half = length / 2
    z0, z1 = -half + 1, half - 5  # the hold, tail to nose
    mid, run = (z0 + z1) / 2, z1 - z0
    m.box([5.0, 0.1, run], [0, 0.06, mid], "#5a5e66")
    for x in (-2.7, 2.7):
        m.box([0.2, 0.9, run], [x, 0.45, mid], body)
    cy, r = 2.3, 3.0
    steps = 16
    chord = 2 * r * math.sin(math.pi / steps) + 0.05
    for k in range(steps):
        a = 2 * math.pi * (k + 0.5) / steps
        x, y = r * math.cos(a), cy + r * math.sin(a)
        if y < 0.85:
            continue
        m.box([0.12, chord, run], [x, y, mid], body, rot=[0, 0, math.degrees(a)])
        m.box([0.04, chord, run - 0.2], [x * 0.96, cy + (y - cy) * 0.96, mid], "#8a9098", rot=[0, 0, math.degrees(a)])
    for side in (-1, 1):  # a stripe and the windows along each side
        m.box([0.06, 0.3, run], [side * 2.95, 2.6, mid], trim)
        for i in range(6):
            m.box([0.06, 0.4, 0.5], [side * 3.0, 3.2, z1 - 2 - i * 2.2], "#27384a", WINDOW)
    # The nose and its cockpit.
    m.ball([6.0, 5.4, 9.0], [0, 2.45, z1 + 0.5], body, segments=14)
    for x in (-0.9, 0, 0.9):
        m.box([0.8, 0.5, 0.1], [x, 3.9, z1 + 4.2], "#27384a", WINDOW, rot=[-30, 0, 0])
    # The tail swept up over the ramp, the fin and the tailplane.
    m.box([5.8, 1.6, 6.0], [0, 4.5, z0 + 2.0], body)
    m.box([0.4, 7.0, 5.0], [0, 8.0, z0 + 3.0], body)
    m.box([0.44, 1.2, 4.0], [0, 10.2, z0 + 3.0], trim)
    m.box([12.0, 0.3, 3.5], [0, 5.4, z0 + 3.0], body)
    m.box([5.0, 0.15, 4.0], [0, 0.1, z0 - 2.0], "#7a7e86")  # the ramp, down
    # High wings with four engines and their propellers.
    for side in (-1, 1):
        m.box([18.0, 0.5, 5.0], [side * 11.5, 5.3, 2], body)
        m.box([2.0, 0.52, 5.02], [side * 19.5, 5.3, 2], trim)
        for x in (7, 13):
            m.cyl(0.85, 3.8, [side * x, 4.6, 3.2], "#70767e", axis="z", segments=10)
            m.cyl(1.6, 0.06, [side * x, 4.6, 5.2], "#303030", axis="z", segments=12)
        # The gear's fairings along the lower sides, the wheels under them.
        m.box([0.9, 1.4, 7.0], [side * 3.1, 1.0, 1.0], body)
        for z in (-1.0, 3.0):
            m.cyl(0.55, 0.5, [side * 3.2, 0.55, z], "#1b1b1d", axis="x", segments=12)
    m.cyl(0.45, 0.4, [0, 0.45, z1 + 1.0], "#1b1b1d", axis="x", segments=10)  # nose wheel
    m.box([0.2, 1.0, 0.2], [0, 1.1, z1 + 1.0], dark)
    return name


def cargo_ship(width, z0, z1):
    """A ro-ro cargo ship moored with its deck at the water's level plus a
    hand (the deck from z0 to z1, its origin the deck's height): the hull
    down into the water with its waterline, bulwarks round the deck, the
    raked bow ahead of z1 and the stern at z0, the bridge house with its
    windows, the funnel, a mast, lifeboats and mooring bollards."""
    name = "cargo_ship_%d_%d_%d" % (width, z0, z1)
    m = Model(name)
    hull, red, white = "#203a6a", "#a02a20", "#e8e8e8"
    half = width / 2
    mid, run = (z0 + z1) / 2, z1 - z0
    m.box([width, 4.0, run + 6], [0, -1.6, mid + 3], hull)
    m.box([width + 0.04, 0.5, run + 6.04], [0, -3.4, mid + 3], red)  # below the waterline
    m.box([width + 0.06, 0.15, run + 6.06], [0, -3.1, mid + 3], white)  # the waterline
    for x in (-half + 0.25, half - 0.25):  # bulwarks
        m.box([0.5, 1.4, run + 6], [x, 0.7, mid + 3], hull)
        m.box([0.55, 0.12, run + 6], [x, 1.45, mid + 3], white)
    # The raked bow: a wedge of hull tapering ahead of the deck.
    for k in range(5):
        w = width * (1 - 0.18 * (k + 1))
        m.box([w, 5.4, 1.6], [0, -1.0, z1 + 6.8 + k * 1.5], hull)
    m.box([1.0, 6.0, 1.2], [0, -0.7, z1 + 14.5], hull)
    m.box([width * 0.4, 0.2, 6.0], [0, 1.6, z1 + 10], "#6a6a60")  # the forecastle deck
    # The stern, square, with its name band.
    m.box([width, 5.4, 1.0], [0, -1.0, z0 - 0.5], hull)
    m.box([width * 0.5, 0.6, 0.06], [0, 0.4, z0 - 1.02], white)
    # The bridge house over the bow end, windows all round, the funnel on top.
    m.box([12, 8, 7], [0, 4, z1 + 2.5], white)
    m.box([14, 0.3, 8], [0, 8.15, z1 + 2.5], "#b8b8b8")
    for y in (2.5, 5.0, 7.0):
        m.box([12.04, 0.8, 7.04], [0, y, z1 + 2.5], "#27384a", WINDOW)
    for x in (-7.5, 7.5):  # bridge wings
        m.box([3, 0.3, 2], [x, 7.6, z1 + 0.5], white)
    m.cyl(1.2, 5.0, [0, 10.8, z1 + 4], red, segments=12)
    m.cyl(1.25, 0.8, [0, 12.6, z1 + 4], "#202020", segments=12)
    m.box([0.3, 7, 0.3], [0, 11.5, z1 + 1], "#c0c4c8")  # mast
    m.box([3, 0.2, 0.2], [0, 14, z1 + 1], "#c0c4c8")
    m.ball([0.4, 0.4, 0.4], [0, 15.1, z1 + 1], "#ffffff", GLOW)  # masthead light
    for x in (-6.6, 6.6):  # lifeboats
        m.box([1.2, 1.0, 4.0], [x, 6.0, z1 + 3], "#f07010")
    for z in range(int(z0) + 4, int(z1), 8):  # bollards along the bulwarks
        for x in (-half + 0.8, half - 0.8):
            m.cyl(0.2, 0.6, [x, 0.3, z], "#303030", segments=8)
    return name


def baggage_cart():
    """An airfield's baggage cart, 1.6 by 2.6 m, origin on the ground, its
    tow bar to +z: the bed on four small wheels, the rails round it and a
    canvas roof on posts."""
    m = Model("baggage_cart")
    m.box([1.6, 0.12, 2.6], [0, 0.45, 0], "#d0a020")
    for x in (-0.62, 0.62):
        for z in (-0.95, 0.95):
            m.cyl(0.22, 0.16, [x, 0.22, z], "#1b1b1d", axis="x", segments=8)
            m.box([0.06, 1.3, 0.06], [x * 1.2, 1.1, z * 1.3], "#8a8e94")
    for x in (-0.78, 0.78):
        m.box([0.05, 0.3, 2.6], [x, 0.65, 0], "#b08818")
    m.box([1.7, 0.08, 2.7], [0, 1.76, 0], "#3a5a8a")
    m.box([0.08, 0.08, 1.0], [0, 0.35, 1.8], "#404448")  # tow bar
    return "baggage_cart"


def ship_lift_tower(x, z0, z1, height):
    """The ship lift's gantry over the platform from z0 to z1: four braced
    lattice columns at +-x with hazard bands at their feet and ladders, two
    girders along the top joined by a cross beam at each end, the winch house
    with its window and the cable drums over each corner, warning lamps."""
    name = "ship_lift_tower_%d_%d_%d_%d" % (x, z0, z1, height)
    m = Model(name)
    steel, dark, yellow = "#4a5058", "#2e3238", "#e0b020"
    mid, run = (z0 + z1) / 2, z1 - z0
    for cx in (-x, x):
        for cz in (z0, z1):
            for dx in (-0.5, 0.5):  # each column is four angle posts, braced
                for dz in (-0.5, 0.5):
                    m.box([0.22, height, 0.22], [cx + dx, height / 2, cz + dz], steel)
            for k in range(int(height / 2)):
                y = 1 + 2 * k
                m.box([1.0, 0.12, 0.12], [cx, y, cz - 0.5], dark)
                m.box([1.0, 0.12, 0.12], [cx, y, cz + 0.5], dark)
                m.box([1.42, 0.1, 0.1], [cx, y + 1, cz - 0.5], dark, rot=[0, 0, 45])
            for k in range(4):  # hazard bands
                m.box([1.26, 0.3, 1.26], [cx, 0.15 + 0.6 * k, cz], yellow if k % 2 == 0 else "#1c1c1e")
            m.box([1.6, 0.3, 1.6], [cx, 0.15, cz], "#707078")  # footing
            for k in range(int(height * 2)):  # ladder rungs on the inner face
                m.box([0.5, 0.05, 0.05], [cx - 0.72 * (1 if cx > 0 else -1), 0.4 + k * 0.5, cz], "#a0a4a8")
    for cx in (-x, x):  # girders along the top
        m.box([1.0, 1.2, run + 1.0], [cx, height + 0.6, mid], yellow)
        for z in range(int(z0) + 2, int(z1), 3):
            m.box([1.02, 1.0, 0.12], [cx, height + 0.6, z], "#b08a18")
    for cz in (z0, z1):  # cross beams
        m.box([2 * x + 1.0, 1.0, 1.0], [0, height + 0.5, cz], yellow)
    for cx in (-x, x):  # the cable drums over each corner, their cables down
        for cz in (z0 + 1.5, z1 - 1.5):
            m.cyl(0.6, 0.8, [cx * 0.75, height - 0.2, cz], dark, axis="x", segments=12)
            m.box([0.06, height - 3.2, 0.06], [cx * 0.75, (height + 2.6) / 2, cz], "#202022")
    m.box([4.0, 2.6, 3.0], [0, height + 2.3, z0 + 1], "#d8d8d0")  # winch house
    m.box([3.2, 0.9, 0.06], [0, height + 2.6, z0 - 0.52], "#27384a", WINDOW)
    m.box([4.4, 0.2, 3.4], [0, height + 3.7, z0 + 1], dark)
    for cx in (-x, x):
        for cz in (z0, z1):
            m.ball([0.45, 0.45, 0.45], [cx, height + 1.45, cz], "#ff8020", GLOW)
    return name


def ship_lift_platform(width, run):
    """The ship lift's moving deck (its origin the deck's middle): a ribbed
    yellow plate with hazard-striped kick plates at each end, railings of
    posts and two bars along each side, and lifting lugs at the corners."""
    name = "ship_lift_platform_%d_%d" % (width, run)
    m = Model(name)
    half, yellow, rail = width / 2, "#c0a030", "#f0d040"
    m.box([width, 0.5, run], [0, 0, 0], yellow)
    for z in range(-int(run / 2) + 1, int(run / 2), 1):  # anti-slip ribs
        m.box([width - 0.6, 0.04, 0.12], [0, 0.27, z], "#9a8020")
    for k in range(int(width / 0.8)):  # striped kick plates at the ends
        c = "#1c1c1e" if k % 2 else rail
        for z in (-run / 2 + 0.1, run / 2 - 0.1):
            m.box([0.8, 0.3, 0.2], [-half + 0.4 + 0.8 * k, 0.4, z], c)
    for x in (-half + 0.1, half - 0.1):
        for z in range(-int(run / 2), int(run / 2) + 1, 2):
            m.box([0.1, 1.0, 0.1], [x, 0.75, z], rail)
        m.box([0.12, 0.1, run], [x, 1.25, 0], rail)
        m.box([0.1, 0.08, run], [x, 0.75, 0], rail)
        for z in (-run / 2 + 1.5, run / 2 - 1.5):  # lugs under the cables
            m.box([0.3, 0.6, 0.3], [x * 1.5, 0.3, z], "#707078")
    return name
