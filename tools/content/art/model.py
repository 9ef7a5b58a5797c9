"""A model recipe: parts (a unit shape scaled, turned and placed, with a
colour and a look) and the lamps that light the ground at night."""
from lib import write

BOX, SPHERE, CAPSULE, CYLINDER, CONE, WEDGE = 0, 1, 2, 3, 5, 10
PLAIN, PAINT, WINDOW, GLOW = 0, 1, 2, 3

MODELS = {}


def _r(v):
    return [round(float(x), 3) for x in v]


class Model:
    def __init__(self, name):
        self.name = name
        self.parts = []
        self.lamps = []
        MODELS[name] = self

    def part(self, shape, size, pos, color, look=PLAIN, rot=None, segments=None):
        p = {"s": shape, "z": _r(size), "p": _r(pos), "c": color}
        if rot and any(rot): p["r"] = _r(rot)
        if look: p["k"] = look
        if segments: p["n"] = segments
        self.parts.append(p)
        return self

    def box(self, size, pos, color, look=PLAIN, rot=None):
        return self.part(BOX, size, pos, color, look, rot)

    def wedge(self, size, pos, color, look=PLAIN, rot=None):
        return self.part(WEDGE, size, pos, color, look, rot)

    def cyl(self, radius, length, pos, color, axis="y", look=PLAIN, segments=10):
        """A cylinder of a radius and length along an axis."""
        d = radius * 2
        rot = {"y": None, "x": [0, 0, 90], "z": [90, 0, 0]}[axis]
        return self.part(CYLINDER, [d, length, d], pos, color, look, rot, segments)

    def cone(self, radius, height, pos, color, look=PLAIN, segments=8):
        return self.part(CONE, [radius * 2, height, radius * 2], pos, color, look, None, segments)

    def ball(self, size, pos, color, look=PLAIN, segments=8):
        return self.part(SPHERE, size, pos, color, look, None, segments)

    def lamp(self, pos, color="#ffd9a0", reach=16):
        self.lamps.append({"p": _r(pos), "c": color, "r": reach})
        return self

    def data(self):
        d = {"parts": self.parts}
        if self.lamps: d["lamps"] = self.lamps
        return d


def write_all():
    for name, m in sorted(MODELS.items()):
        write("models/%s.json" % name, m.data(), "Model %s, drawn by the desktop renderer only." % name)
