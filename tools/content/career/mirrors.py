"""The side mirrors: a camera on each side of every player vehicle looking
back along it, drawn into a framed view on the driving screen when its
button is on, and the controller that switches them."""
from lib import *

H = "/HUD/Controller/"
MIRRORS = "/SideMirrors:SideMirrorController"
# The views on the 1920 x 1080 screen: centre and size, and the camera's
# rect (from the bottom left, 0..1) that matches them.
VIEW_SIZE = (320, 180)
VIEWS = {"Left": (-420, 180), "Right": (420, 180)}


def _rect(centre):
    w, h = VIEW_SIZE
    return [round((centre[0] - w / 2 + 960) / 1920, 4), round((centre[1] - h / 2 + 540) / 1080, 4),
            round(w / 1920, 4), round(h / 1080, 4)]


def cameras(half_width, height, z):
    """The two mirror cameras of a vehicle whose mirrors stand `half_width`
    out from its centre line, `height` up and `z` forward."""
    def cam(side, sign):
        return obj(side, [{"Camera": {"fieldOfView": 35, "depth": 5, "rect": _rect(VIEWS[side])}}],
                   pos=[sign * half_width, height, z], rot=[4, 180 + sign * 10, 0], active=False)
    return obj("MirrorCams", None, [cam("Left", -1), cam("Right", 1)])


MANAGER_FIELDS = {"leftMirrorCam": "MirrorCams/Left", "rightMirrorCam": "MirrorCams/Right"}


def _frame(side):
    # Only a border: the camera draws inside it, under the interface.
    w, h = VIEW_SIZE
    t = 6
    strips = [("Top", (0, h / 2), (w + t, t)), ("Bottom", (0, -h / 2), (w + t, t)),
              ("LeftEdge", (-w / 2, 0), (t, h + t)), ("RightEdge", (w / 2, 0), (t, h + t))]
    return obj("%sMirror" % side, [rt(VIEWS[side], VIEW_SIZE)],
               [obj(n, [rt(p, s), img("#202020", ray=False)]) for n, p, s in strips], active=False)


def icon():
    """The lamp along a button's foot that a controller colours: white off, lit when on."""
    return look("Icon", "#ffffff", True, size=(90, 10), pos=(0, -34))


def controls():
    """The two mirror buttons and the two views, for the driving controls."""
    return [
        button("LeftMirrorButton", (-445, 460), (110, 90), "|<", [[MIRRORS, "LeftMirrorBtnPressed"]], "#303848",
               children=[icon()]),
        button("RightMirrorButton", (500, 460), (110, 90), ">|", [[MIRRORS, "RightMirrorBtnPressed"]], "#303848",
               children=[icon()]),
        _frame("Left"), _frame("Right"),
    ]


def scene():
    return [obj("SideMirrors", [{"SideMirrorController": {
        "leftMirror": H + "LeftMirror", "rightMirror": H + "RightMirror",
        "leftMirrorIcon": H + "LeftMirrorButton/Icon", "rightMirrorIcon": H + "RightMirrorButton/Icon",
        "pressColor": "#ffa000"}}])]
