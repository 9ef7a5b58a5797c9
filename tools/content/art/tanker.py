"""The oil-tanker levels' own pieces: the tank cut open while the fuel moves
(so the level inside shows), the diesel generator the generator levels fill,
the refinery's loading rack and the yellow bollards round the fill points."""
import math

from art.model import Model, WINDOW, GLOW

STEEL = "#8c9096"
DARK = "#26282c"


def tank_cutaway(name, color, diameter, length=9.4):
    """The far half of a tank's shell, its hoops all round and both end caps,
    origin at the middle of the tank's axis: the near side (+x, where the
    valve and the pipe are) is open."""
    m = Model(name)
    r = diameter / 2
    inner = "#5a5e64"
    steps = 16
    chord = 2 * r * math.sin(math.pi / steps) + 0.02
    for k in range(steps):
        a = 2 * math.pi * (k + 0.5) / steps  # 0 on +x, counter-clockwise seen from behind
        x, y = r * math.cos(a), r * math.sin(a)
        turn = math.degrees(a)
        if math.cos(a) < 0.2:  # the far half of the shell
            m.box([0.05, chord, length], [x, y, 0], color, rot=[0, 0, turn])
            m.box([0.02, chord, length - 0.1], [x * 0.97, y * 0.97, 0], inner, rot=[0, 0, turn])
        for z in [-length / 2 + 0.1 + i * (length - 0.2) / 5 for i in range(6)]:  # hoops
            m.box([0.1, chord, 0.14], [x * 1.02, y * 1.02, z], STEEL, rot=[0, 0, turn])
    for z in (-length / 2, length / 2):
        m.cyl(r, 0.08, [0, 0, z], color, axis="z", segments=steps)
    m.box([0.7, 0.08, length - 0.6], [-0.3, r + 0.06, 0], "#606468")  # walkway
    return m


def tank_trailer(name, color, stripe, diameter, length=9.4):
    """A road tanker's tank, origin at the middle of its axis (+z forward):
    the barrel with rounded ends, the stripe along each side, the walkway
    with its handrail and manhole lids, the ladder at the back, the hose
    tube along the right, mudguards and the rear bumper with its lamps."""
    m = Model(name)
    r = diameter / 2
    m.cyl(r, length - 0.6, [0, 0, 0], color, axis="z", segments=18)
    for z in (-(length - 0.6) / 2, (length - 0.6) / 2):
        m.ball([diameter, diameter, 0.7], [0, 0, z], color, segments=14)
    for x in (-r - 0.01, r + 0.01):
        m.box([0.04, 0.25, length - 1.0], [x, -0.4, 0], stripe)
    for z in [-(length - 0.6) / 2 + 0.3 + i * (length - 1.2) / 4 for i in range(5)]:  # hoop bands
        m.cyl(r + 0.02, 0.08, [0, 0, z], "#b8bcc2", axis="z", segments=18)
    m.box([0.7, 0.06, length - 1.6], [0, r + 0.05, 0], "#606468")  # walkway
    for x in (-0.4, 0.4):
        m.box([0.04, 0.04, length - 1.6], [x, r + 0.55, 0], "#e0e0e0")  # handrail, folded up
        for z in (-3.2, 0, 3.2):
            m.box([0.04, 0.5, 0.04], [x, r + 0.3, z], "#e0e0e0")
    for z in (-2.4, 0, 2.4):
        m.cyl(0.28, 0.12, [0, r + 0.12, z], DARK, segments=10)  # manhole lids
    for k in range(6):  # ladder at the back
        m.box([0.5, 0.04, 0.04], [-0.6, -r + 0.3 + k * 0.4, -length / 2 + 0.05], "#a0a4aa")
    m.cyl(0.1, length - 2.0, [r + 0.05, -r + 0.25, 0], "#a0a4aa", axis="z", segments=8)  # hose tube
    for x in (-1.0, 1.0):
        m.box([0.6, 0.08, 2.4], [x, -r - 0.05, -length / 2 + 1.6], DARK)  # mudguards
        m.box([0.3, 0.15, 0.06], [x, -r - 0.35, -length / 2 - 0.08], "#701414")  # lamp housings
    m.box([2.4, 0.25, 0.12], [0, -r - 0.4, -length / 2 - 0.02], "#303236")
    return m


def generator_unit():
    """A diesel generator on skids, 2.2 by 3.6 m and 1.6 high, origin on the
    ground: the housing with louvres and doors, the control panel, the
    exhaust, the fuel inlet at the front (+z) and the running lamp."""
    m = Model("generator_unit")
    y = "#e0a020"
    m.box([2.2, 1.6, 3.6], [0, 1.0, 0], y)
    m.box([2.3, 0.1, 3.7], [0, 1.85, 0], "#c08a18")
    for x in (-1.11, 1.11):
        for z in (-1.2, 0.0, 1.2):
            m.box([0.03, 1.1, 0.9], [x, 1.0, z], "#c89018")  # doors
            for k in range(5):
                m.box([0.04, 0.05, 0.7], [x * 1.01, 0.7 + k * 0.15, z], "#6a5010")  # louvres
    m.box([0.9, 0.7, 0.05], [0.5, 1.2, 1.82], "#303438")  # control panel
    m.box([0.5, 0.15, 0.06], [0.5, 1.35, 1.85], "#40ff60", GLOW)
    m.box([2.4, 0.2, 3.8], [0, 0.1, 0], "#404040")  # skids
    m.cyl(0.12, 1.0, [0.7, 2.3, -1.2], "#505050", segments=8)
    m.cyl(0.16, 0.12, [0.7, 2.85, -1.2], "#303030", segments=8)
    m.cyl(0.15, 0.2, [-0.4, 1.0, 1.9], DARK, axis="z", segments=8)  # fuel inlet
    m.ball([0.3, 0.3, 0.3], [-0.7, 1.95, 1.4], "#ff4020", GLOW)
    return m


def loading_rack():
    """The refinery's loading rack, origin at its post's foot: the post, the
    swing arm reaching over the truck (-x) with the drop pipe, the metering
    cabinet and a platform with railings."""
    m = Model("loading_rack")
    y = "#c8a030"
    m.box([0.5, 5.0, 0.5], [0, 2.5, 0], y)
    m.box([1.2, 0.3, 1.2], [0, 0.15, 0], "#707478")
    m.box([3.6, 0.3, 0.3], [-1.6, 4.6, 0], y)  # the arm
    m.box([0.12, 1.2, 0.12], [-0.9, 4.0, 0], y, rot=[0, 0, 40])  # its brace
    m.cyl(0.16, 2.4, [-3.1, 3.35, 0], "#202020", segments=8)  # the drop pipe
    m.cyl(0.22, 0.2, [-3.1, 2.1, 0], STEEL, segments=8)
    m.box([1.8, 0.1, 1.6], [0.9, 3.0, 0], "#707478")  # platform
    for z in (-0.78, 0.78):
        m.box([1.8, 0.05, 0.05], [0.9, 4.0, z], "#f0f0f0")
        m.box([0.05, 1.0, 0.05], [1.78, 3.5, z], "#f0f0f0")
    for k in range(8):  # ladder
        m.box([0.5, 0.04, 0.04], [0.9, 0.35 + k * 0.35, 0.85], "#909498")
    m.box([0.8, 1.0, 0.5], [0.9, 1.4, -0.4], "#303840")  # meter cabinet
    m.box([0.5, 0.3, 0.05], [0.9, 1.6, -0.67], "#40ff60", GLOW)
    b = Model("bollard")
    b.cyl(0.2, 1.0, [0, 0.5, 0], "#f0c020", segments=10)
    for yb in (0.35, 0.75):
        b.cyl(0.205, 0.12, [0, yb, 0], "#202020", segments=10)
    b.ball([0.4, 0.16, 0.4], [0, 1.0, 0], "#f0c020", segments=10)
    return m


def generate(tankers):
    """`tankers` as the rigs' trailers: (name, mass, colour, stripe, diameter)."""
    for i, (_n, _m, color, stripe, d) in enumerate(tankers):
        tank_cutaway("tank_cutaway%d" % i, color, d)
        tank_trailer("tank_trailer%d" % i, color, stripe, d)
    generator_unit()
    loading_rack()
