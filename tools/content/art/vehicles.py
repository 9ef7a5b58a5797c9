"""Vehicle models: the trucks' cab and chassis, wheels, trailers and every
cargo, the machines the levels hand the player, traffic cars and the people
on foot. Sizes follow the vehicle templates in career/vehicles.py: a truck's
origin is its chassis, about a metre above the road, +z forward."""
from art.model import Model, BOX, PLAIN, PAINT, WINDOW, GLOW

DARK = "#26282c"
STEEL = "#8c9096"
CHROME = "#c8ccd2"
GLASS = "#27384a"
RUBBER = "#1b1b1d"
WHITE = "#ffffff"


def wheel(name, radius, width=0.42, rim="#b8bcc4"):
    m = Model(name)
    m.cyl(radius, width, [0, 0, 0], RUBBER, axis="x", segments=14)
    m.cyl(radius * 0.62, width + 0.02, [0, 0, 0], rim, axis="x", segments=10)
    m.cyl(radius * 0.22, width + 0.06, [0, 0, 0], DARK, axis="x", segments=8)
    # Two flat spokes across the rim make the roll visible.
    m.box([width + 0.04, radius * 1.1, radius * 0.12], [0, 0, 0], "#6c7078")
    m.box([width + 0.04, radius * 0.12, radius * 1.1], [0, 0, 0], "#6c7078")
    return m


TRACTORS = ["truck_tractor", "truck_tractor_sleeper", "truck_tractor_heavy", "truck_tractor_longhaul"]


def truck_cab(style=0):
    """Cab, chassis, tanks, bumpers, mirrors and lamp housings of a six-wheel
    tractor. Paint takes the truck's colour. Styles: 0 day cab, 1 high-roof
    sleeper, 2 heavy with a bull bar and roof lamps, 3 long-haul with a
    sleeper pod and side skirts."""
    m = Model(TRACTORS[style])
    # Chassis rails and the fifth wheel.
    m.box([1.1, 0.35, 7.3], [0, 0.0, -0.1], DARK)
    m.box([1.6, 0.12, 1.4], [0, 0.25, -2.1], "#3a3c40")
    m.cyl(0.35, 0.1, [0, 0.33, -2.1], "#505258", segments=12)
    # Cab: lower body, upper body, roof fairing.
    m.box([2.5, 1.1, 2.3], [0, 0.75, 2.55], WHITE, PAINT)
    m.box([2.46, 1.5, 2.2], [0, 2.05, 2.5], WHITE, PAINT)
    m.wedge([2.3, 0.6, 1.6], [0, 3.1, 2.1], WHITE, PAINT)
    m.box([2.52, 0.12, 2.32], [0, 1.32, 2.55], "#dcdcdc")
    # Windscreen and side windows.
    m.box([2.2, 0.95, 0.06], [0, 2.2, 3.61], GLASS, WINDOW)
    for x in (-1.24, 1.24):
        m.box([0.05, 0.8, 1.0], [x, 2.25, 3.0], GLASS, WINDOW)
        m.box([0.06, 0.9, 0.05], [x, 1.0, 1.75], DARK)  # door seam
        # Mirror arm and glass.
        m.box([0.4, 0.06, 0.06], [x * 1.12, 2.5, 3.4], DARK)
        m.box([0.1, 0.55, 0.28], [x * 1.24, 2.3, 3.4], DARK)
        # Steps under the door.
        m.box([0.25, 0.06, 0.6], [x * 0.98, 0.1, 2.9], STEEL)
    # Grille, bumper and lamp housings.
    m.box([1.6, 0.8, 0.06], [0, 1.0, 3.71], "#1e2024")
    for y in (0.75, 0.95, 1.15):
        m.box([1.5, 0.05, 0.04], [0, y, 3.75], CHROME)
    m.box([2.6, 0.4, 0.32], [0, 0.25, 3.8], "#303236")
    for x in (-0.95, 0.95):
        m.box([0.5, 0.24, 0.06], [x, 0.62, 3.74], "#d8d8d0")  # headlamp lens, unlit
    m.box([2.3, 0.14, 0.06], [0, 2.82, 3.58], "#f0a020", GLOW)  # cab marker lamps
    # Fuel tanks, exhaust stack, mudguards.
    for x in (-1.0, 1.0):
        m.cyl(0.32, 1.4, [x, 0.05, 0.6], CHROME, axis="z", segments=10)
        m.box([0.6, 0.08, 1.6], [x, 0.62, -2.25], DARK)
        m.box([0.6, 0.08, 0.9], [x, 0.78, 2.6], DARK)
    m.cyl(0.09, 2.0, [1.05, 2.5, 1.3], CHROME, segments=8)
    # Rear: light bar with tail lamps (the brake lamps light over them).
    m.box([2.3, 0.2, 0.1], [0, 0.15, -3.7], DARK)
    for x in (-1.0, 1.0):
        m.box([0.3, 0.15, 0.06], [x, 0.15, -3.77], "#701414")
    # The back of the cab, what a driver behind sees of a truck running solo:
    # the rear window, the ribs, the air and light lines on their bracket and
    # the deck plate over the chassis behind the cab.
    back = 0.25 if style == 3 else 1.4
    m.box([1.1, 0.45, 0.05], [0, 2.35, back - 0.02], GLASS, WINDOW)
    for x in (-0.9, 0.9):
        m.box([0.08, 2.3, 0.05], [x, 1.6, back - 0.02], "#b8b8b8")
    m.box([0.5, 0.5, 0.08], [0, 1.5, back - 0.06], DARK)
    for x, c in ((-0.12, "#d02020"), (0.0, "#f0c020"), (0.12, "#2050d0")):
        m.cyl(0.05, 0.9, [x, 1.0, back - 0.2], c, axis="y", segments=6)
    m.box([1.7, 0.06, 0.9], [0, 0.22, back - 0.5], STEEL)
    for x in (-0.6, 0.6):
        m.box([0.04, 0.05, 0.85], [x, 0.26, back - 0.5], "#a0a4aa")
    if style == 1:
        m.box([2.4, 0.9, 1.4], [0, 3.25, 1.9], WHITE, PAINT)
        m.box([2.0, 0.3, 0.05], [0, 3.4, 2.62], GLASS, WINDOW)
    elif style == 2:
        m.box([2.7, 0.12, 0.12], [0, 0.9, 4.05], CHROME)
        for x in (-1.2, -0.4, 0.4, 1.2):
            m.box([0.1, 0.7, 0.1], [x, 0.6, 4.05], CHROME)
        for x in (-0.75, -0.25, 0.25, 0.75):
            m.box([0.3, 0.22, 0.1], [x, 3.05, 3.3], "#e8e8dc")
        m.cyl(0.09, 2.0, [-1.05, 2.5, 1.3], CHROME, segments=8)
    elif style == 3:
        m.box([2.46, 1.3, 1.2], [0, 2.0, 0.85], WHITE, PAINT)
        m.wedge([2.3, 0.7, 2.6], [0, 3.15, 1.6], WHITE, PAINT)
        for x in (-1.22, 1.22):
            m.box([0.06, 0.5, 3.0], [x, 0.05, -0.3], WHITE, PAINT)
    return m


def trailer_deck():
    """A flatbed trailer 10 m long, origin at its middle, a metre above the road."""
    m = Model("trailer_flatbed")
    m.box([2.5, 0.25, 10.0], [0, 0.72, 0], WHITE, PAINT)  # the deck takes the trailer's colour
    m.box([1.0, 0.35, 9.6], [0, 0.42, 0], DARK)
    for x in (-1.22, 1.22):
        m.box([0.08, 0.3, 10.0], [x, 0.82, 0], "#c07a20")  # side rails
        m.box([0.12, 0.9, 0.12], [x * 0.7, 0.05, 2.4], STEEL)  # landing legs
        m.box([0.6, 0.08, 2.4], [x * 0.9, 0.45, -4.0], DARK)  # mudguards
    m.box([0.9, 0.08, 0.3], [0, -0.35, 2.4], STEEL)
    m.box([2.4, 0.25, 0.12], [0, 0.3, -5.0], "#303236")
    for x in (-1.0, 1.0):
        m.box([0.3, 0.15, 0.06], [x, 0.35, -5.08], "#701414")
    for i in range(6):  # reflective strip
        m.box([0.02, 0.08, 0.8], [-1.27, 0.72, -4.2 + i * 1.7], "#e0e0e0")
        m.box([0.02, 0.08, 0.8], [1.27, 0.72, -4.2 + i * 1.7], "#e0e0e0")
    return m


def tanker():
    m = Model("trailer_tanker")
    m.box([1.0, 0.35, 9.6], [0, 0.42, 0], DARK)
    m.cyl(1.2, 9.4, [0, 1.75, 0], "#d0d4da", axis="z", segments=16)
    m.ball([2.4, 2.4, 0.8], [0, 1.75, 4.7], "#c4c8ce", segments=12)
    m.ball([2.4, 2.4, 0.8], [0, 1.75, -4.7], "#c4c8ce", segments=12)
    m.box([0.6, 0.1, 8.5], [0, 2.98, 0], STEEL)  # walkway
    for z in (-3, 0, 3):
        m.cyl(0.3, 0.2, [0, 2.98, z], DARK, segments=8)
    m.cyl(1.22, 0.5, [0, 1.75, 0], "#e05020", axis="z", segments=16)
    for x in (-1.0, 1.0):
        m.box([0.6, 0.08, 2.4], [x, 0.45, -4.0], DARK)
    return m


def container(name="cargo_container", color="#b04020", length=9.0):
    m = Model(name)
    m.box([2.4, 2.6, length], [0, 0, 0], color)
    n = int(length / 0.6)
    for i in range(n):  # corrugation ribs
        z = -length / 2 + 0.3 + i * (length - 0.6) / max(n - 1, 1)
        for x in (-1.21, 1.21):
            m.box([0.03, 2.4, 0.12], [x, 0, z], color)
    for x in (-1.15, 1.15):
        for y in (-1.25, 1.25):
            m.box([0.14, 0.14, length + 0.02], [x, y, 0], "#5a2a1a")
    # Doors and locking bars at the back.
    m.box([2.3, 2.5, 0.04], [0, 0, -length / 2 - 0.02], color)
    for x in (-0.8, -0.3, 0.3, 0.8):
        m.box([0.06, 2.4, 0.06], [x, 0, -length / 2 - 0.06], STEEL)
    return m


def crates():
    veg = Model("cargo_vegetable_box")
    veg.box([1.1, 0.8, 1.1], [0, 0, 0], "#b98b52")
    for y in (-0.2, 0.15):
        veg.box([1.12, 0.08, 1.12], [0, y, 0], "#8a6234")
    veg.ball([0.95, 0.3, 0.95], [0, 0.4, 0], "#5aa83a")
    for x, z, c in ((-0.25, -0.25, "#d84020"), (0.25, 0.2, "#e8a020"), (0.2, -0.25, "#d84020")):
        veg.ball([0.3, 0.3, 0.3], [x, 0.48, z], c, segments=6)
    wood = Model("cargo_wooden_box")
    wood.box([1.2, 1.0, 1.6], [0, 0, 0], "#a07840")
    for x in (-0.61, 0.61):
        wood.box([0.03, 0.12, 1.62], [x, 0.3, 0], "#6e4e22")
        wood.box([0.03, 0.12, 1.62], [x, -0.3, 0], "#6e4e22")
        wood.box([0.03, 1.0, 0.12], [x, 0, 0], "#6e4e22", rot=[37, 0, 0])
    log = Model("cargo_log")
    log.cyl(0.35, 9.0, [0, 0, 0], "#6a4424", axis="y", segments=9)
    log.cyl(0.3, 9.04, [0, 0, 0], "#c8a070", axis="y", segments=9)
    log.cyl(0.36, 0.3, [0, 2.0, 0], "#5a3a1e", axis="y", segments=9)


def car(name, length=4.4, height=1.4, style="sedan"):
    """A car body: origin at the axles' height, paint takes its colour."""
    m = Model(name)
    half = length / 2
    low = -0.05
    body_h = height * 0.5
    m.box([1.86, body_h, length], [0, low + body_h / 2, 0], WHITE, PAINT)
    # Bonnet slope and boot.
    m.wedge([1.8, 0.18, half * 0.55], [0, low + body_h + 0.09, half * 0.7], WHITE, PAINT)
    if style == "hatch":
        cabin_len, cabin_z = length * 0.55, -length * 0.1
    elif style == "wagon":
        cabin_len, cabin_z = length * 0.68, -length * 0.12
    elif style == "pickup":
        cabin_len, cabin_z = length * 0.32, length * 0.08
    else:
        cabin_len, cabin_z = length * 0.46, -length * 0.04
    top = height * 0.45
    cy = low + body_h + top / 2
    m.box([1.68, top, cabin_len], [0, cy, cabin_z], WHITE, PAINT)
    m.box([1.7, top * 0.75, cabin_len * 0.92], [0, cy - 0.02, cabin_z], GLASS, WINDOW)
    m.box([1.6, 0.06, cabin_len * 0.98], [0, cy + top / 2, cabin_z], WHITE, PAINT)
    if style == "pickup":
        m.box([1.8, 0.3, length * 0.4], [0, low + body_h + 0.15, -length * 0.28], "#2c2c30")
    # Bumpers, lamps, wheel arches.
    m.box([1.9, 0.22, 0.15], [0, low + 0.1, half], "#2a2a2e")
    m.box([1.9, 0.22, 0.15], [0, low + 0.1, -half], "#2a2a2e")
    for x in (-0.65, 0.65):
        m.box([0.36, 0.14, 0.04], [x, low + body_h * 0.75, half + 0.01], "#e8e8dc")
        m.box([0.34, 0.14, 0.04], [x, low + body_h * 0.75, -half - 0.01], "#8a1010")
    m.box([0.7, 0.2, 0.04], [0, low + body_h * 0.5, half + 0.01], "#1e1e22")
    for x in (-0.95, 0.95):
        m.box([0.14, 0.14, 0.22], [x, cy - top * 0.2, cabin_z + cabin_len * 0.45], "#2a2a2e")  # mirrors
    return m


def traffic_car(name, length=4.3, height=1.4, style="sedan", wheel_r=0.33):
    """A whole traffic car on its wheels, origin on the road."""
    m = car(name, length, height, style)
    for p in m.parts:
        p["p"][1] = round(p["p"][1] + wheel_r, 3)
    for x in (-0.82, 0.82):
        for z in (length * 0.31, -length * 0.31):
            m.cyl(wheel_r, 0.26, [x, wheel_r, z], RUBBER, axis="x", segments=10)
            m.cyl(wheel_r * 0.6, 0.28, [x, wheel_r, z], "#a8acb4", axis="x", segments=8)
    return m


def machines():
    # The container lifter's mast and forks, on the truck's cab and chassis.
    lift = Model("lifter_mast")
    for x in (-0.7, 0.7):
        lift.box([0.22, 5.0, 0.3], [x, 2.5, 4.6], "#f0b020")
    lift.box([1.7, 0.25, 0.3], [0, 4.9, 4.6], "#f0b020")
    lift.box([1.6, 0.3, 0.25], [0, 1.2, 4.8], DARK)
    lift.cyl(0.1, 3.5, [0, 2.2, 4.45], CHROME, segments=8)
    for x in (-0.5, 0.5):
        lift.box([0.15, 0.1, 1.4], [x, 0.5, 5.4], STEEL)
    # Ambulance box and stripes (on the small-car body).
    amb = Model("ambulance_body")
    amb.box([2.0, 1.5, 3.3], [0, 1.15, -0.9], "#f4f4f4")
    amb.box([2.02, 0.25, 3.32], [0, 0.75, -0.9], "#e02020")
    amb.box([0.04, 0.7, 0.22], [1.02, 1.35, -0.9], "#e02020")
    amb.box([0.04, 0.22, 0.7], [1.02, 1.35, -0.9], "#e02020")
    amb.box([0.04, 0.7, 0.22], [-1.02, 1.35, -0.9], "#e02020")
    amb.box([0.04, 0.22, 0.7], [-1.02, 1.35, -0.9], "#e02020")
    amb.box([1.2, 0.15, 0.3], [0, 1.98, 0.9], "#202020")
    amb.box([0.4, 0.14, 0.28], [-0.35, 2.06, 0.9], "#2050ff", GLOW)
    amb.box([0.4, 0.14, 0.28], [0.35, 2.06, 0.9], "#ff2020", GLOW)


def site_machines():
    """The forklift and the excavator, split where their animations move them."""
    body = Model("forklift_body")
    body.box([1.3, 1.0, 2.0], [0, 0.8, -0.35], "#f0b020")
    body.wedge([1.28, 0.35, 0.7], [0, 1.45, 0.35], "#f0b020")
    body.box([1.34, 1.0, 0.55], [0, 0.85, -1.55], "#3a3c40")
    body.box([0.6, 0.12, 0.55], [0, 1.4, -0.6], "#202020")
    body.box([0.6, 0.6, 0.12], [0, 1.7, -0.9], "#202020")
    body.box([1.2, 0.08, 1.5], [0, 2.35, -0.4], "#303030")
    for x in (-0.55, 0.55):
        for z in (0.25, -1.05):
            body.box([0.08, 0.95, 0.08], [x, 1.85, z], "#303030")
    body.cyl(0.12, 0.35, [0.3, 1.6, 0.1], "#202020", segments=8)  # steering column
    body.cyl(0.22, 0.04, [0.3, 1.8, 0.05], "#202020", segments=10)
    body.box([0.2, 0.2, 0.2], [0, 2.45, -0.9], "#ffa000", GLOW)
    mast = Model("forklift_mast")
    for x in (-0.45, 0.45):
        mast.box([0.12, 3.4, 0.14], [x, 1.7, 0], "#505458")
    mast.box([1.0, 0.12, 0.14], [0, 3.35, 0], "#505458")
    mast.cyl(0.06, 2.6, [0, 1.4, -0.08], CHROME, segments=6)
    fork = Model("forklift_carriage")
    fork.box([1.1, 0.5, 0.08], [0, 0.25, 0.1], "#606468")
    for y in (0.12, 0.38):
        fork.box([1.12, 0.06, 0.1], [0, y, 0.12], "#404448")
    for x in (-0.35, 0.35):
        fork.box([0.12, 0.06, 1.8], [x, 0, 1.0], "#707478")
    tracks = Model("excavator_tracks")
    for x in (-1.2, 1.2):
        tracks.box([0.8, 0.7, 3.6], [x, 0.4, 0], "#2a2a2c")
        for z in (-1.9, 1.9):  # the track's rounded ends
            tracks.cyl(0.4, 0.8, [x, 0.4, z], "#2a2a2c", axis="x", segments=10)
        for z in (-1.8, -0.6, 0.6, 1.8):
            tracks.cyl(0.28, 0.84, [x, 0.35, z], "#505054", axis="x", segments=8)
        for i in range(12):
            tracks.box([0.84, 0.06, 0.14], [x, 0.82, -2.1 + i * 0.38], "#1a1a1c")
        tracks.box([0.2, 0.3, 3.0], [x * 1.02, 0.55, 0], "#e0b020")  # track frame
    tracks.box([1.6, 0.5, 2.4], [0, 0.75, 0], "#3a3a3c")
    tracks.cyl(0.9, 0.3, [0, 1.05, 0], "#2a2a2c", segments=14)  # slewing ring
    upper = Model("excavator_upper")
    y = "#e0b020"
    upper.box([2.8, 0.9, 2.9], [0.4, 1.65, 0], y)  # the house
    upper.box([1.8, 0.9, 2.9], [1.0, 2.5, 0.2], y)  # engine deck, raised
    upper.cyl(1.45, 1.0, [1.45, 1.65, 0], "#3a3c40", axis="y", segments=14)  # rounded counterweight
    for z in (-0.8, -0.3, 0.2, 0.7):
        upper.box([1.0, 0.04, 0.3], [1.2, 2.96, z + 0.2], "#2a2a2c")  # engine grille
    # The cab on the left front: glazed all round, a door, a roof.
    upper.box([1.3, 1.6, 1.05], [-0.55, 2.9, -0.85], y)
    upper.box([1.32, 1.0, 0.9], [-0.58, 3.1, -0.85], GLASS, WINDOW)
    upper.box([1.34, 0.08, 1.1], [-0.55, 3.74, -0.85], "#2a2a2c")
    upper.box([0.2, 0.2, 0.2], [-0.2, 3.88, -0.85], "#ffa000", GLOW)
    upper.cyl(0.08, 1.0, [1.4, 3.3, 0.9], "#303030", segments=6)  # exhaust
    for x in (0.2, 1.8):  # handrails
        upper.box([0.05, 0.5, 0.05], [x, 3.2, 1.35], "#f0f0f0")
    upper.box([1.7, 0.05, 0.05], [1.0, 3.45, 1.35], "#f0f0f0")
    upper.box([0.6, 0.4, 0.9], [-0.75, 1.95, 0.55], "#505458")  # the boom's foot
    boom = Model("excavator_boom")
    # The boom rises from its foot to the knuckle, the stick drops from there
    # to the bucket; the rams push them.
    boom.box([3.6, 0.5, 0.55], [-1.7, 0.75, 0], y, rot=[0, 0, -25])
    boom.box([0.6, 0.6, 0.6], [-3.3, 1.5, 0], y)  # the knuckle
    boom.box([0.4, 2.4, 0.45], [-3.8, 0.45, 0], y, rot=[0, 0, -25])  # the stick
    boom.cyl(0.1, 2.6, [-1.5, 0.2, 0], CHROME, axis="x", segments=6)
    boom.cyl(0.09, 1.6, [-3.2, 2.0, 0], CHROME, axis="x", segments=6)
    boom.box([0.9, 0.8, 1.4], [-4.3, -0.7, 0], "#505458")  # bucket
    boom.wedge([0.9, 0.4, 1.4], [-4.3, -1.3, 0], "#505458", rot=[0, 0, 180])
    for z in (-0.6, -0.2, 0.2, 0.6):
        boom.box([0.15, 0.25, 0.12], [-4.75, -1.35, z], "#303030")  # teeth
    for z in (-0.6, 0.6):
        boom.box([0.15, 0.7, 0.15], [-4.3, -1.1, z], "#404448")


def figure(name, shirt, trousers="#2c3448", skin="#e0b090", hat=None, hair="#3a2a1e"):
    """A person standing, origin at the feet, 1.8 m tall: the one figure every
    pedestrian, worker, customer and cook is, in its own clothes. The limbs
    are separate models (NAME_body, NAME_leg, NAME_arm) so the walk can
    swing them; art.stage.person puts them together."""
    m = Model(name + "_body")
    m.box([0.5, 0.62, 0.28], [0, 1.2, 0], shirt)
    m.box([0.46, 0.14, 0.26], [0, 0.86, 0], trousers)
    m.ball([0.26, 0.3, 0.28], [0, 1.68, 0], skin, segments=8)
    m.box([0.12, 0.1, 0.1], [0, 1.48, 0], skin)
    if hat:
        m.cyl(0.17, 0.12, [0, 1.84, 0], hat, segments=8)
        m.box([0.36, 0.03, 0.4], [0, 1.79, 0.05], hat)
    elif hair:
        m.ball([0.28, 0.14, 0.3], [0, 1.79, -0.02], hair, segments=8)
    leg = Model(name + "_leg")
    leg.box([0.18, 0.8, 0.2], [0, -0.4, 0], trousers)
    leg.box([0.2, 0.1, 0.3], [0, -0.82, 0.05], "#202020")
    arm = Model(name + "_arm")
    arm.box([0.13, 0.6, 0.14], [0, -0.3, 0], shirt)
    arm.ball([0.13, 0.13, 0.13], [0, -0.64, 0], skin, segments=6)


def plane_and_ship():
    p = Model("airplane")
    p.cyl(1.5, 22, [0, 3.0, 0], "#f0f2f4", axis="z", segments=14)
    p.cone(1.5, 3.5, [0, 3.0, 12.7], "#f0f2f4")
    p.parts[-1]["r"] = [90, 0, 0]
    p.cone(1.5, 5, [0, 3.4, -13.5], "#f0f2f4")
    p.parts[-1]["r"] = [-90, 0, 0]
    p.box([26, 0.35, 4.0], [0, 2.4, 1.0], "#d8dce0")
    p.box([9, 0.25, 2.2], [0, 3.5, -12.5], "#d8dce0")
    p.box([0.3, 4.0, 3.0], [0, 5.6, -12.5], "#2060c0")
    p.box([3.0, 0.5, 22.2], [0, 3.2, 0], "#2060c0")
    for x in (-6, 6):
        p.cyl(0.75, 3.0, [x, 1.6, 2.0], "#b0b4ba", axis="z", segments=12)
    for x in (-1.0, 1.0):
        for i in range(14):
            p.box([0.05, 0.35, 0.35], [x * 1.49, 3.6, -8 + i * 1.2], GLASS, WINDOW)
    p.box([2.2, 0.6, 0.3], [0, 3.9, 12.9], GLASS, WINDOW)
    for x, z in ((-2.5, 1.5), (2.5, 1.5), (0, 10)):
        p.cyl(0.1, 1.5, [x, 0.8, z], STEEL, segments=6)
        p.cyl(0.4, 0.3, [x, 0.4, z], RUBBER, axis="x", segments=10)
    s = Model("cargo_ship")
    s.box([14, 6, 60], [0, 1, 0], "#2a3c58")
    s.wedge([14, 6, 10], [0, 1, 35], "#2a3c58", rot=[0, 0, 0])
    s.box([14.1, 1.2, 70], [0, -1.4, 4], "#a02020")
    s.box([10, 7, 8], [0, 7.5, -24], "#f0f0f0")
    for y in (6.5, 8.5, 10.0):
        s.box([10.05, 0.6, 8.05], [0, y, -24], GLASS, WINDOW)
    s.cyl(1.2, 5, [0, 13, -26], "#d0a020", segments=10)
    cols = ["#b04020", "#2060a0", "#30a050", "#c0a020", "#808890"]
    for i in range(5):
        for j in range(3):
            for k in range(2):
                s.box([2.4, 2.6, 9.0], [-5 + j * 5, 5.3 + k * 2.7, -12 + i * 10],
                      cols[(i + j * 2 + k) % len(cols)])
    return p, s


def cargo_extras():
    dents = Model("wreck_dents")
    dents.box([1.5, 0.12, 1.0], [0.2, 0.72, 1.2], "#3a3c40", rot=[12, 0, 8])
    dents.box([0.08, 0.5, 1.2], [0.95, 0.35, -0.6], "#3a3c40", rot=[0, 10, 0])
    dents.box([1.2, 0.5, 0.1], [0, 1.0, -0.2], "#1c2024", rot=[30, 0, 0])  # smashed glass
    dents.ball([0.6, 0.3, 0.6], [-0.5, 0.1, -2.1], "#2a2a2a")
    deck = Model("carrier_deck")
    # A top deck on posts, its ramp tilted down to the back.
    for x in (-1.1, 1.1):
        for z in (4.2, 0.0, -3.6):
            deck.box([0.14, 1.8, 0.14], [x, 1.75, z], "#c0c4ca")
        deck.box([0.3, 0.12, 10.0], [x * 0.78, 2.6, -0.2], "#8a9098")
    for z in range(-4, 5):
        deck.box([1.5, 0.05, 0.12], [0, 2.62, z * 1.05], "#5a6068")
    return dents, deck


def generate():
    cargo_extras()
    wheel("wheel_truck", 0.55)
    wheel("wheel_trailer", 0.5)
    wheel("wheel_car", 0.35, width=0.28)
    for style in range(len(TRACTORS)):
        truck_cab(style)
    trailer_deck()
    tanker()
    container()
    container("port_container_blue", "#2060a0", 12.0)
    container("port_container_green", "#30a050", 12.0)
    container("port_container_yellow", "#c0a020", 12.0)
    # Twenty-footers: the airfield's container for the hook lifter and the port's short stacks.
    for name, color in SHORT_CONTAINERS.items():
        container(name, color, 6.0)
        # The same box standing on the ground, for what lies about as it is.
        grounded = container(name + "_ground", color, 6.0)
        for part in grounded.parts:
            part["p"][1] = round(part["p"][1] + 1.3, 3)
    crates()
    car("car_body")
    # A low coupe for the transporter's lower deck, clear of the upper one.
    car("carrier_car", 4.4, 1.2)
    car("wreck_body")
    car("van_body", 5.6, 2.2)
    for name, style, length in (("traffic_sedan", "sedan", 4.4), ("traffic_hatch", "hatch", 3.9),
                                ("traffic_wagon", "wagon", 4.7), ("traffic_pickup", "pickup", 5.0)):
        traffic_car(name, length, 1.45, style)
    machines()
    site_machines()
    figure("worker", "#f07010", hat="#f0d020")
    figure("cook", "#f4f4f4", "#404048", hat="#f4f4f4")
    figure("firefighter", "#2e3034", "#2e3034", hat="#e8c020")
    for kind, (shirt, trousers, skin, hair) in WALKERS.items():
        figure(kind, shirt, trousers, skin, hair=hair)
    plane_and_ship()


SHORT_CONTAINERS = {"container20_red": "#b04020", "container20_blue": "#2a70b0", "container20_green": "#3a9040"}

TRAFFIC_MODELS = ["traffic_sedan", "traffic_hatch", "traffic_wagon", "traffic_pickup"]

# The passers-by: shirt, trousers, skin and hair of each.
WALKERS = {
    "walker_blue": ("#3a70c0", "#2c3448", "#e0b090", "#3a2a1e"),
    "walker_red": ("#c03a3a", "#3a3030", "#c89070", "#1e1a18"),
    "walker_green": ("#3a9a4c", "#504030", "#f0c8a0", "#a07030"),
    "walker_yellow": ("#d8a830", "#34405a", "#8a5a3a", "#141210"),
    "walker_purple": ("#7a4a9a", "#2a2a30", "#e8b890", "#c0c0c0"),
    "walker_grey": ("#6a7078", "#3a3a40", "#b07850", "#2a1c14"),
}
TRAFFIC_COLOURS = ["#c83030", "#3060c0", "#e8e8e8", "#202428", "#e0b020", "#3a9a4c", "#8a8f99", "#6a3a8a"]
