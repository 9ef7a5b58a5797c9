"""The two working vehicles the career hands the player for a job: the fire
engine and the food van. The player's templates and the operation stages
draw the same models, so the truck frozen at the job looks like the one that
drove there. Origins as the other vehicles: the fire engine's at its chassis
(a truck's wheels and lamps, career/vehicles.py), the van's at its axles;
+z forward, +x to the right."""
from art.model import Model, PAINT, WINDOW, GLOW
from art.vehicles import DARK, STEEL, CHROME, GLASS, WHITE

RED = "#c81e1e"
SHUTTER = "#d4d6da"
YELLOW = "#e8c020"

# The hub of the fire engine's hose reel, in the model's space; the
# operation stage runs its hose out from the drum's underside.
REEL = (1.45, 1.35, -1.0)
REEL_RADIUS = 0.45


def _stripe(m, y, z0, z1, color=WHITE, h=0.16, width=2.52):
    m.box([width, h, z1 - z0], [0, y, (z0 + z1) / 2], color)


def fire_truck():
    """A fire engine on the six-wheel chassis: a flat-nosed crew cab, the
    body with roller-shutter lockers, the hose reel in an open bay on the
    right, the ladder on its roof rack, a light-bar housing on the cab
    (its blue and red lamps are the siren's own objects), bumpers, mirrors
    and lamp housings. Paint is the engine's red."""
    m = Model("fire_truck")
    # Chassis rails, side skirts between the axles, rear step.
    m.box([1.1, 0.35, 7.3], [0, 0.0, -0.1], DARK)
    for x in (-1.2, 1.2):
        m.box([0.1, 0.55, 1.5], [x, 0.05, 0.55], WHITE, PAINT)
        m.box([0.3, 0.06, 1.3], [x * 1.02, -0.22, 0.55], STEEL)  # side step
    # Crew cab: lower body, glazed upper, roof; flat front.
    m.box([2.5, 1.15, 2.25], [0, 0.95, 2.62], WHITE, PAINT)
    m.box([2.48, 1.25, 2.15], [0, 2.15, 2.62], WHITE, PAINT)
    m.box([2.42, 0.12, 2.1], [0, 2.83, 2.6], "#e8e8e8")
    m.box([2.2, 0.95, 0.06], [0, 2.15, 3.7], GLASS, WINDOW)  # windscreen
    m.box([2.3, 0.08, 0.08], [0, 2.68, 3.72], DARK)  # sun visor
    for x in (-1.25, 1.25):
        m.box([0.05, 0.75, 0.85], [x, 2.2, 3.15], GLASS, WINDOW)  # driver's door
        m.box([0.05, 0.75, 0.85], [x, 2.2, 2.1], GLASS, WINDOW)  # crew door
        m.box([0.06, 1.9, 0.05], [x, 1.45, 2.62], DARK)  # door seam
        m.box([0.06, 0.05, 0.3], [x * 1.01, 1.5, 2.95], CHROME)  # handle
        m.box([0.06, 0.05, 0.3], [x * 1.01, 1.5, 1.9], CHROME)
        # Mirror arm and glass.
        m.box([0.42, 0.06, 0.06], [x * 1.1, 2.45, 3.5], DARK)
        m.box([0.1, 0.6, 0.3], [x * 1.22, 2.25, 3.5], DARK)
        m.box([0.02, 0.5, 0.22], [x * 1.26, 2.25, 3.5], "#9fb4c8")
    # Grille, bumper, lamp housings, the white band round the cab.
    m.box([1.3, 0.55, 0.06], [0, 1.05, 3.76], "#1e2024")
    for y in (0.9, 1.05, 1.2):
        m.box([1.2, 0.04, 0.04], [0, y, 3.8], CHROME)
    m.box([2.6, 0.36, 0.34], [0, 0.32, 3.82], CHROME)
    for x in (-0.95, 0.95):
        m.box([0.56, 0.32, 0.26], [x, 0.62, 3.85], "#d8d8d0")  # headlamp housings (the lamps light over them)
        m.box([0.22, 0.14, 0.06], [x * 1.15, 0.95, 3.76], "#f0a020", GLOW)
    m.box([2.54, 0.16, 2.29], [0, 1.55, 2.62], WHITE)
    m.box([0.9, 0.18, 0.06], [0, 1.55, 3.76], "#e02020")  # the band's badge
    # Light-bar housing on the cab roof.
    m.box([1.9, 0.12, 0.4], [0, 2.95, 3.2], "#202226")
    m.box([0.4, 0.16, 0.36], [0, 3.0, 3.2], "#e8e8e8", GLOW)
    # The body: roller-shutter lockers on each side, ribbed.
    m.box([2.5, 2.1, 4.95], [0, 1.45, -1.22], WHITE, PAINT)
    m.box([2.44, 0.1, 4.9], [0, 2.55, -1.22], "#b0b4ba")  # roof walkway
    for side in (-1, 1):
        x = side * 1.255
        for z0, z1 in ((0.9, -0.2), (-0.2, -1.8), (-1.8, -3.55)):
            if side > 0 and z0 == -0.2:
                continue  # the hose reel's open bay
            mid, ln = (z0 + z1) / 2, abs(z0 - z1) - 0.12
            m.box([0.03, 1.55, ln], [x, 1.55, mid], SHUTTER)
            for i in range(6):
                m.box([0.04, 0.03, ln], [x, 0.9 + i * 0.25, mid], "#a8acb2")
            m.box([0.05, 0.08, 0.3], [x * 1.005, 0.85, mid], DARK)  # shutter handle
        m.box([0.04, 0.14, 4.95], [x, 0.55, -1.22], WHITE)  # lower band
        m.box([0.04, 0.1, 4.95], [x, 2.45, -1.22], "#f0c020")  # reflective top strip
    # The reel bay on the right: a dark recess with the drum of yellow hose.
    rx, ry, rz = REEL
    m.box([0.05, 1.55, 1.5], [1.24, 1.55, rz], "#2a2c30")
    for dx in (-0.15, 0.15):  # flanges
        m.cyl(REEL_RADIUS + 0.1, 0.05, [rx + dx, ry, rz], "#b01818", axis="x", segments=16)
    m.cyl(REEL_RADIUS, 0.26, [rx, ry, rz], YELLOW, axis="x", segments=16)
    for i in range(3):  # the turns of hose on the drum
        m.cyl(REEL_RADIUS + 0.01, 0.03, [rx - 0.08 + i * 0.08, ry, rz], "#b09010", axis="x", segments=16)
    m.cyl(0.09, 0.5, [rx - 0.05, ry, rz], CHROME, axis="x", segments=8)
    m.box([0.25, 0.12, 0.12], [1.33, ry - 0.5, rz], STEEL)  # bracket
    # Rear: locker door, step bumper, tail lamps, grab rails.
    m.box([2.0, 1.55, 0.04], [0, 1.55, -3.71], SHUTTER)
    for i in range(6):
        m.box([2.0, 0.03, 0.05], [0, 0.9 + i * 0.25, -3.72], "#a8acb2")
    m.box([2.4, 0.22, 0.1], [0, 0.15, -3.72], "#303236")
    m.box([2.3, 0.05, 0.35], [0, 0.3, -3.85], STEEL)
    for x in (-1.05, 1.05):
        m.box([0.26, 0.4, 0.06], [x, 0.75, -3.72], "#701414")
        m.box([0.06, 1.4, 0.06], [x * 1.13, 1.6, -3.74], CHROME)  # grab rails
    # Roof rack and the ladder on it, reaching over the cab.
    for z in (-3.3, -0.6, 1.15):
        for x in (-0.55, 0.55):
            m.box([0.08, 0.35, 0.08], [x, 2.76, z], STEEL)
    for x in (-0.42, 0.42):
        m.box([0.08, 0.12, 6.6], [x, 2.98, -0.7], "#d8d8dc")
    for i in range(14):
        m.box([0.84, 0.05, 0.05], [0, 2.98, -3.85 + i * 0.48], "#c8c8cc")
    m.cyl(0.1, 2.4, [-0.95, 2.72, -1.8], "#e8e8e8", axis="z", segments=8)  # suction hose tube
    # Exhaust stack behind the cab.
    m.cyl(0.08, 1.6, [-1.05, 2.0, 1.37], CHROME, segments=8)
    # Scene lights high on each side, lighting the crew's work round the truck at night.
    for x in (-1.27, 1.27):
        m.box([0.06, 0.2, 0.5], [x, 2.3, 0.2], "#fff6e0", GLOW)
        m.lamp([x * 1.6, 2.3, 0.2], "#fff2d0", 12)
    return m


def food_van():
    """A step van turned food van, on a car's axles: cab with windscreen and
    doors, the kitchen box with its serving hatch open on the right (the box
    is hollow there, so the cook shows at the counter), a striped awning, the
    menu board, a lit roof sign, bumpers, mirrors and lamp housings. Paint is
    the van's colour."""
    m = Model("food_van")
    low = -0.1  # the body's underside, a hand below the axles
    top = low + 2.3
    z0, z1 = -2.85, 1.05  # the kitchen box, back to front
    mid, ln = (z0 + z1) / 2, z1 - z0
    # The hatch opening in the right wall.
    hz0, hz1, hy0, hy1 = -1.7, 0.5, low + 1.05, low + 1.95
    # The kitchen box: thin walls, so the inside has faces of its own.
    m.box([2.0, 0.05, ln], [0, low + 0.125, mid], WHITE, PAINT)
    m.box([2.0, 0.05, ln], [0, top - 0.025, mid], WHITE, PAINT)
    m.box([0.05, 2.2, ln], [-0.975, low + 1.2, mid], WHITE, PAINT)
    m.box([2.0, 2.2, 0.05], [0, low + 1.2, z0 + 0.025], WHITE, PAINT)
    m.box([2.0, 2.2, 0.05], [0, low + 1.2, z1 - 0.025], WHITE, PAINT)
    x = 0.975
    m.box([0.05, hy0 - low - 0.1, ln], [x, (low + 0.1 + hy0) / 2, mid], WHITE, PAINT)
    m.box([0.05, top - hy1, ln], [x, (hy1 + top) / 2, mid], WHITE, PAINT)
    m.box([0.05, hy1 - hy0, z1 - hz1], [x, (hy0 + hy1) / 2, (hz1 + z1) / 2], WHITE, PAINT)
    m.box([0.05, hy1 - hy0, hz0 - z0], [x, (hy0 + hy1) / 2, (z0 + hz0) / 2], WHITE, PAINT)
    # The kitchen: steel back wall and shelves, the griddle, a hood over it.
    m.box([0.02, 1.3, 3.6], [-0.94, low + 1.45, mid], "#8a9098")
    for y in (low + 1.7, low + 2.0):
        m.box([0.3, 0.04, 3.4], [-0.8, y, mid], "#b0b4ba")
    m.box([0.7, 0.95, 2.4], [-0.6, low + 0.6, hz0 + 1.1], "#c0c4c8")
    m.box([0.66, 0.04, 1.0], [-0.6, low + 1.09, hz0 + 0.6], "#303030")  # griddle plate
    m.box([0.6, 0.25, 1.2], [-0.65, top - 0.2, hz0 + 0.6], "#9aa0a6")
    # Cab ahead of the box.
    m.box([1.96, 1.15, 1.9], [0, low + 0.6, 1.95], WHITE, PAINT)
    m.box([1.9, 0.85, 1.45], [0, low + 1.6, 1.77], WHITE, PAINT)
    m.box([1.8, 0.7, 0.05], [0, low + 1.6, 2.5], GLASS, WINDOW)  # windscreen
    for sx in (-0.965, 0.965):
        m.box([0.05, 0.55, 0.95], [sx, low + 1.62, 1.8], GLASS, WINDOW)
        m.box([0.05, 1.0, 0.05], [sx * 1.02, low + 0.65, 1.25], DARK)  # door seam
        m.box([0.05, 0.05, 0.22], [sx * 1.03, low + 1.0, 1.45], CHROME)
        m.box([0.3, 0.05, 0.05], [sx * 1.12, low + 1.7, 2.35], DARK)  # mirror arm
        m.box([0.08, 0.32, 0.2], [sx * 1.22, low + 1.55, 2.35], DARK)
    # A cream band along the bottom and a red one along the top.
    m.box([2.03, 0.3, ln + 0.02], [0, low + 0.35, mid], "#f4ecd8")
    m.box([2.03, 0.16, ln + 0.02], [0, top - 0.12, mid], "#d03a2a")
    # Bumpers, grille, lamp housings.
    m.box([2.0, 0.25, 0.16], [0, low + 0.12, 2.92], "#2a2a2e")
    m.box([2.0, 0.25, 0.16], [0, low + 0.12, -2.88], "#2a2a2e")
    m.box([0.9, 0.3, 0.04], [0, low + 0.6, 2.92], "#1e1e22")
    for lx in (-0.7, 0.7):
        # Housings round the lamps (the lamps light over them).
        m.box([0.42, 0.24, 0.06], [lx, low + 0.43, 2.92], "#e8e8dc")
        m.box([0.36, 0.24, 0.06], [lx, low + 0.43, -2.88], "#8a1010")
    # Rear doors.
    m.box([0.04, 1.7, 0.04], [0, low + 1.1, -2.87], DARK)
    for dx in (-0.3, 0.3):
        m.box([0.05, 0.05, 0.18], [dx, low + 1.1, -2.88], CHROME)
    # The hatch's steel frame and counter.
    m.box([0.06, 0.08, hz1 - hz0 + 0.1], [1.0, hy1, (hz0 + hz1) / 2], "#c0c4c8")
    for fz in (hz0, hz1):
        m.box([0.06, hy1 - hy0, 0.08], [1.0, (hy0 + hy1) / 2, fz], "#c0c4c8")
    m.box([0.42, 0.06, hz1 - hz0 + 0.1], [1.18, hy0, (hz0 + hz1) / 2], "#b8bcc2")
    for cz in (hz0 + 0.2, hz1 - 0.2):
        m.box([0.04, 0.04, 0.3], [1.32, hy0 - 0.12, cz], STEEL, rot=[0, 0, 45])  # counter brackets
    # The striped awning over the hatch, sloping out, with its valance.
    n = 6
    w = (hz1 - hz0 + 0.2) / n
    for i in range(n):
        c = "#ffffff" if i % 2 else "#e84040"
        z = hz0 - 0.1 + w * (i + 0.5)
        m.box([0.75, 0.04, w], [1.33, top - 0.1, z], c, rot=[0, 0, -18])
        m.box([0.03, 0.18, w], [1.69, top - 0.3, z], c)
    # The menu board beside the hatch, its lines lit at night.
    m.box([0.04, 0.75, 0.48], [1.0, low + 1.5, 0.78], "#202020")
    for i in range(4):
        m.box([0.02, 0.05, 0.36], [1.025, low + 1.72 - i * 0.14, 0.78], "#f0e0a0", GLOW)
    # Roof sign: a burger on a lit box.
    m.box([0.4, 0.3, 1.6], [0, top + 0.15, -0.6], "#202020")
    m.box([0.42, 0.2, 1.5], [0, top + 0.15, -0.6], "#ffd040", GLOW)
    m.ball([0.6, 0.16, 0.6], [0, top + 0.38, -0.6], "#d08030")
    m.ball([0.62, 0.08, 0.62], [0, top + 0.47, -0.6], "#40a030")
    m.ball([0.58, 0.2, 0.58], [0, top + 0.58, -0.6], "#e0a050")
    # Gas bottles and a chimney on the roof, wheel arches.
    for gx in (-0.5, 0.5):
        m.cyl(0.14, 0.5, [gx, top + 0.25, -2.4], "#e0e0e0", segments=8)
    m.cyl(0.08, 0.4, [-0.6, top + 0.2, -1.2], STEEL, segments=8)
    for az in (1.4, -1.4):
        for ax in (-1.0, 1.0):
            m.box([0.06, 0.1, 0.95], [ax, low + 0.45, az], "#2a2a2e")
    # The kitchen's light falls out of the hatch onto the counter and the
    # ground in front of it, at night.
    m.box([0.3, 0.05, 1.6], [0.3, top - 0.08, -0.6], "#fff0d0", GLOW)
    m.lamp([1.6, low + 1.2, -0.6], "#ffd9a0", 9)
    return m


def hook_lifter():
    """The container lifter's frame on the truck's nose (origin the truck's,
    the posts 4.7 m ahead of it, 1.3 m either side: posts in hazard stripes,
    the boom with its sheaves, the rams and the braces back to the chassis)
    and the spreader its hook carries (origin the hook's: a 6 m frame with
    corner twistlocks and the chains up to the boom's sheaves)."""
    m = Model("hook_lifter_mast")
    dark = "#2c2e32"
    for x in (-1.3, 1.3):
        m.box([0.36, 5.6, 0.36], [x, 2.75, 4.7], YELLOW)
        for i in range(6):  # hazard bands
            m.box([0.38, 0.2, 0.38], [x, 0.6 + i * 0.8, 4.7], "#202020")
        m.box([0.6, 0.2, 0.8], [x, -0.05, 4.7], dark)  # foot
        m.cyl(0.09, 3.4, [x * 0.72, 1.9, 4.45], CHROME, segments=8)  # ram
        m.box([0.14, 0.14, 1.9], [x * 0.9, 1.5, 3.8], dark, rot=[40, 0, 0])  # brace to the chassis
    m.box([3.2, 0.4, 0.5], [0, 5.55, 4.7], YELLOW)
    m.box([3.2, 0.08, 0.52], [0, 5.3, 4.7], "#202020")
    for x in (-1.0, 1.0):
        m.cyl(0.18, 0.16, [x, 5.3, 4.95], dark, axis="x", segments=10)  # sheaves
    m.box([2.6, 0.3, 0.3], [0, 0.4, 4.7], dark)  # bottom crossbar
    m.box([0.3, 0.2, 0.3], [0, 5.85, 4.7], "#ffa000", GLOW)  # beacon
    h = Model("hook_spreader")
    h.box([6.0, 0.22, 0.3], [0, 0.2, 0], YELLOW)
    h.box([2.4, 0.25, 0.8], [0, 0, 0], dark)
    for x in (-2.9, 2.9):
        h.box([0.3, 0.3, 0.9], [x, 0.2, 0], dark)
        h.box([0.2, 0.25, 0.2], [x, -0.05, 0], STEEL)  # twistlocks
    for x in (-1.0, 1.0):
        h.box([0.08, 0.9, 0.08], [x, 0.75, 0.25], "#404448")  # chains
        h.cyl(0.12, 0.1, [x, 0.3, 0.25], STEEL, axis="x", segments=8)  # lugs
    return m


def car_carrier(bed_top, trailer_z, ramp_length):
    """The car transporter's trailer in three pieces, as its unloading moves
    them: the bed (in the truck's space: the deck with its two wheel tracks,
    side rails, mudguards, lamps and the landing legs), the upper deck
    (origin at its middle: the same tracks on a lighter frame, with chocks)
    and the ramp (origin at its hinge, reaching back along -z: a ribbed plate
    with side kerbs)."""
    bed = Model("carrier_bed")
    y, z = bed_top - 0.15, trailer_z
    bed.box([1.0, 0.35, 9.6], [0, y - 0.3, z], DARK)
    for x in (-0.75, 0.75):  # the wheel tracks, ribbed
        bed.box([0.8, 0.3, 10.0], [x, y, z], "#60646c")
        for i in range(20):
            bed.box([0.8, 0.04, 0.08], [x, y + 0.17, z - 4.8 + i * 0.5], "#80848c")
    for x in (-1.22, 1.22):
        bed.box([0.08, 0.4, 10.0], [x, y + 0.1, z], "#c07a20")  # side rails
        bed.box([0.6, 0.08, 2.4], [x * 0.9, y - 0.35, z - 3.1], DARK)  # mudguards
        bed.box([0.12, 0.9, 0.12], [x * 0.7, y - 0.85, z + 3.6], STEEL)  # landing legs
        bed.box([0.3, 0.15, 0.06], [x * 0.82, y - 0.2, z - 5.05], "#701414")  # tail lamps
    bed.box([2.4, 0.25, 0.12], [0, y - 0.25, z - 5.0], "#303236")
    up = Model("carrier_upper")
    up.box([2.4, 0.08, 9.6], [0, -0.02, 0], "#5a5e66")
    for x in (-0.75, 0.75):
        up.box([0.8, 0.12, 9.6], [x, 0.05, 0], "#8a9098")
        for i in range(19):
            up.box([0.8, 0.03, 0.08], [x, 0.12, -4.5 + i * 0.5], "#a0a4aa")
    for x in (-1.18, 1.18):
        up.box([0.08, 0.3, 9.6], [x, 0.15, 0], "#c07a20")
    for zc in (-4.6, 4.6):
        up.box([2.0, 0.15, 0.2], [0, 0.15, zc], "#e0b020")  # chocks at the ends
    ramp = Model("carrier_ramp")
    ramp.box([2.4, 0.12, ramp_length], [0, 0, -ramp_length / 2], "#909498")
    for i in range(int(ramp_length / 0.5)):
        ramp.box([2.3, 0.04, 0.06], [0, 0.08, -0.25 - i * 0.5], "#70747a")
    for x in (-1.18, 1.18):
        ramp.box([0.06, 0.18, ramp_length], [x, 0.1, -ramp_length / 2], "#e0b020")


def generate():
    fire_truck()
    food_van()
    hook_lifter()
