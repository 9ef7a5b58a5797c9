"""Small templates every career level uses: the checkpoint arch, the coin
splash it leaves and one line of the driver's chat."""
from lib import *
from career import world


def level_parts(root):
    """The level settings that name the template's standard parts, for a template
    whose absolute paths start with `root` ("/CareerLevelNN")."""
    return {"_spawnPoint": root + "/SpawnPoint", "_levelElements": root + "/Elements",
            "_checkPointsManager": root + "/CheckPoints", "_destination": root + "/Destination"}


# Where a level's drop-off shows on the minimap.
MARKER = {"MinimapMarker": {"icon": "destination", "color": "#ffd040"}}


def destination(reset, pos, heading, trigger=(8, 4, 12), bay=(8, 12), bay_z=0, color="#ffd040", arrow_y=5, flags=None,
                name="Destination", active=True):
    """A drop-off: the volume the truck drives into, with the winning sound,
    its painted bay and a floating arrow. The truck is frozen at `reset` (a
    path); `flags` are the destination's further settings."""
    w, h, l = trigger
    settings = dict(flags or {})
    settings["_positionReset"] = reset
    return obj(name, [
        box([w, h, l], center=[0, h // 2 if h % 2 == 0 else h / 2, 0], trigger=True),
        {"AudioSource": {"playOnAwake": False, "clip": "winning"}},
        {"Destination": settings},
        MARKER,
    ], [
        obj("Bay", [mr(4, [bay[0], 1, bay[1]], color, emissive=True)], pos=[0, 0.05, bay_z]),
        obj("Arrow", [mr(5, [1.2, 1.5, 1.2], color, emissive=True)], pos=[0, arrow_y, 0], rot=[180, 0, 0]),
        # Arrows painted at the bay's mouth flow in towards it.
        obj("Guide", [{"MeshRenderer": {"shape": 4, "size": [6, 1, 2.4], "color": color, "emissive": True,
                                         "texture": "arrowAcross", "textureScale": [3, 1]}},
                      {"ChangeOffset": {"_arrow": ".", "_speed": -0.6}}],
            pos=[0, 0.07, bay_z - bay[1] / 2 - 3.5], rot=[0, 90, 0]),
        # A sign over the bay that always faces the driver.
        obj("Sign", [mr(0, [2.4, 1.0, 0.08], color, emissive=True), {"LookAtCamera": {}}], pos=[0, arrow_y + 2, 0]),
    ], pos=pos, rot=[0, heading, 0], active=active, tag="Parking")


def checkpoints_along(path, fractions):
    """Checkpoints CP1, CP2, ... at those shares of a route's length, each facing along it."""
    total = world.length(path)
    return [checkpoint("CP%d" % (i + 1), p, world.heading_deg(d))
            for i, (p, d) in enumerate(world.along(path, [total * f for f in fractions]))]


def checkpoint(name, p, heading, active=True):
    """A career checkpoint at a point of a route, facing along it."""
    return obj(name, template="CareerCheckpoint", pos=[round(p[0], 2), 0, round(p[1], 2)], rot=[0, round(heading, 1), 0],
               active=active)


def generate():
    # Gold coins thrown up and falling back, with a bright glint where they leave.
    write("templates/CoinSplash.json", obj("CoinSplash", [
        {"ParticleSystem": {"playOnAwake": True, "looping": False, "duration": 0.6, "burst": 24, "lifetime": 0.9,
                            "startSpeed": 5, "startSize": 0.4, "endSize": 0.25, "startColor": "#ffd040",
                            "endColor": "#e0901000", "coneAngle": 35, "gravityModifier": 1}},
        {"Destroyer": {"destroyAfter": 3}}], [
        obj("Glint", [{"ParticleSystem": {"playOnAwake": True, "looping": False, "duration": 0.3, "burst": 12, "lifetime": 0.45,
                                          "startSpeed": 2.5, "startSize": 0.9, "endSize": 0.1, "startColor": "#fff4c0",
                                          "endColor": "#ffc03000", "coneAngle": 70, "additive": True}}])]),
          "A burst of coins over the truck when it takes a checkpoint; it removes itself once spent.")
    write("templates/CareerCheckpoint.json", obj("CareerCheckpoint", [
        {"BoxCollider": {"isTrigger": True, "center": [0, 2, 0], "size": [10, 4, 2]}}], [
        obj("Arch", [mr(0, [10, 0.3, 0.3], "#30d0ff", center=[0, 4.5, 0], emissive=True)]),
        obj("PostL", [mr(0, [0.3, 4.5, 0.3], "#30d0ff", center=[-5, 2.25, 0], emissive=True)]),
        obj("PostR", [mr(0, [0.3, 4.5, 0.3], "#30d0ff", center=[5, 2.25, 0], emissive=True)]),
    ], tag="CheckPoint"), """A career checkpoint: the truck's checkpoint pickup takes it (coins, sound)
and the level's checkpoint list shows the next one.""")
    write("templates/DriverMessage.json", obj("DriverMessage", [rt((0, 0), (700, 90)), img("#0c1420f0", ray=False)], [
        obj("Portrait", [rt((-300, 0), (80, 80)), {"Image": {"color": "#ffffff", "sprite": "icon:driver", "raycastTarget": False}}]),
        obj("Line", [rt((50, 0), (580, 80)), txt("", 32, 3)]),
    ]), "One line of the driver's chat: the portrait first, then the text.")


class FlyOver:
    """A level's opening shot: a camera glides through keyed points looking at
    a focus, with a caption and a Skip button on screen. At its end, or on
    Skip, the shot hands over to the level the way a skip does."""

    def __init__(self, number, caption, keys, focus, length):
        self.number = number
        self.caption = caption
        self.keys = keys      # [(seconds, [x, y, z])], the camera's path
        self.focus = focus    # [x, y, z] the camera looks at
        self.length = length  # seconds
        self.path = "/CutScenes/Level%02d/Opening" % number
        self.intro = "/HUD/Level%02dIntro" % number

    def animation(self):
        return {"name": "Level%02dOpening" % self.number, "states": [{"name": "Sweep", "length": self.length, "curves": [
            {"path": "View", "property": "localPosition", "keys": [{"t": t, "value": v} for t, v in self.keys]}]}]}

    def hud(self):
        return panel("Level%02dIntro" % self.number, [
            text("Caption", self.caption, (0, 380), (1600, 90), 56),
            button("Skip", (820, -440), (220, 100), "Skip",
                   [[self.intro, "SetActive", False], [self.path + ":SkipEmmitter", "SkipSignal"]], "#303848"),
        ], active=False)

    def cutscene(self):
        return obj("Opening", [
            {"Animator": {"controller": "Level%02dOpening" % self.number}},
            {"SkipEmmitter": {}},
            # The caption comes up with the shot; at its end the level starts as a skip would start it.
            {"Timeline": {"playOnAwake": True, "signalTimes": [0, self.length, self.length],
                          "signalTargets": [self.intro, self.intro, self.path],
                          "signalOperations": ["SetActive", "SetActive", "SkipEmmitter.SkipSignal"],
                          "signalArguments": ["true", "false", ""]}},
        ], [
            obj("Focus", pos=self.focus),
            obj("View", [{"VirtualCamera": {"priority": 30, "lookAt": self.path + "/Focus", "fieldOfView": 50}}]),
        ], active=False)
