"""What every tanker level is made of, so that a level module only says where
it runs and how it ends: the level template (spawn point, route, checkpoints,
the drop-off and the props of the place), the opening with its typed
briefing, the ending stage at the drop-off and the fuel panel that plays it.

Stage space: the drop-off's park pose at the origin, +z the way the truck
faces into the lot, +x to its right. The rig's tank valve is on the right of
the trailer, so whatever the tanker fills from or empties into stands at
RECEIVER, right of the trailer.
"""
from lib import *
from art import dress, vehicles as art_vehicles
from career import world as city
from career import vehicles as fleet
from oiltanker import vehicles as tankers
from career.common import checkpoints_along, destination, level_parts

LEVELS = 17
OPENING_TIME = 7.0
SKIP_AT = 1.0
# Seconds per letter of the briefing, and before the first one.
TYPE_DELAY, TYPE_START = 0.03, 0.6
PANEL_AT = 2.5        # seconds into the ending when the fuel panel opens
HITCH_CLEAR_AT = 4.0  # level 1: seconds into the ending when the level is cleared
VALVE = [1.3, 0.9, -8.5]
RECEIVER = (7.0, -8.5)

# The fuel transfer's variants, as the fuel panel's flags.
FILL, HALF, EMPTY = "toFillTanker", "toHalfEmptyTanker", "toEmptyTanker"
HINTS = {
    FILL: "Slide the pipe over to the tanker, then hold FILL until the tank is full",
    HALF: "Slide the pipe over, then hold EMPTY until the tank is below half",
    EMPTY: "Slide the pipe over, then hold EMPTY until the tank is dry",
}


def _add(a, b): return (a[0] + b[0], a[1] + b[1])
def _mul(a, k): return (a[0] * k, a[1] * k)


class Level:
    def __init__(self, number, time, site, start, toward, variant, message, elements=(), generator=False,
                 opening_signals=(), done=None, fail=None, view=(13, 6, -2)):
        self.number = number
        self.time = time
        self.site = site
        self.start = start
        self.toward = toward
        self.variant = variant        # FILL, HALF, EMPTY, or None (level 1: the hitch)
        self.message = message        # the driver's line when the engine starts
        self.elements = elements      # props of the place: a list, or a function of the level giving one
        self.generator = generator    # a generator stands at the receiver
        self.opening_signals = list(opening_signals)  # [(t, target, operation, argument)]
        self.done = done              # components of the closing camera (fireworks, ...)
        self.fail = fail              # a fail volume: (name, stage x, z, size) or None
        self.view = list(view)        # where the ending's camera stands, in stage space
        self.name = "OilTankerLevel%02d" % number
        self.root = "/" + self.name
        self.cut = "/CutScenes/Level%02d" % number
        self.ending_path = self.cut + "/Ending"
        self.panel = "/HUD/Level%02dFuel" % number
        self.intro = "/HUD/Level%02dIntro" % number
        _, _, inward = city.site(site)
        self.inward = inward
        self.heading = round(city.heading_deg(inward), 1)
        self.park = city.site_point(site, across=4)

    # ------------------------------------------------------------ geometry
    def stage(self, x, z):
        """A stage-space point in the world, (x, z)."""
        return _add(_add(self.park, _mul(city.right_of(self.inward), x)), _mul(self.inward, z))

    def stage3(self, x, z, y=0.0):
        return city.pos3(self.stage(x, z), y)

    def at_receiver(self, name, comps, children=None, turn=0.0):
        """A prop standing where the tanker's pipe reaches, facing the truck's way (turned)."""
        return obj(name, comps, children, pos=self.stage3(*RECEIVER), rot=[0, round(self.heading + turn, 1), 0])

    def route(self):
        return city.drive_path(self.start, self.toward, self.site, into=4)

    def spawn(self):
        p = city.lane_points([self.start, self.toward])[0]
        d = (self.toward[0] - self.start[0], self.toward[1] - self.start[1])
        return p, round(city.heading_deg(d), 1)

    # ------------------------------------------------------------ the template
    def template(self):
        path = self.route()
        spawn, spawn_heading = self.spawn()
        kids = list(self.elements(self) if callable(self.elements) else self.elements)
        if self.generator:
            kids.append(self.at_receiver("Generator", [{"GeneratorEngaged": {"_generator": "Unit"}}], [generator_unit()], turn=-90))
        extra = []
        if self.fail:
            name, x, z, size = self.fail
            kids.append(obj(name, [box(size, center=[0, size[1] / 2, 0], trigger=True)], pos=self.stage3(x, z),
                            rot=[0, self.heading, 0], tag="LevelFailed"))
            # The way a careless driver goes: the route up to the gate, then across the lot into it.
            extra.append(obj("FailRoute", None, city.waypoints(city.dense(path[:-1] + [self.stage(x, z)]), "F")))
        return obj(self.name, [{"LevelController": {
            "isEndingCutScene": True, "isPlayerOn": True, "isLevelElementsOn": True, "isTrafficOn": True,
            "startingMessage": self.message, **level_parts(self.root)}}], [
            obj("SpawnPoint", pos=city.pos3(spawn, 1.0), rot=[0, spawn_heading, 0]),
            obj("Elements", None, kids),
            obj("CheckPoints", [{"checkPointsManager": {"counter": 0}}], checkpoints_along(path, [0.25, 0.5, 0.75])),
            destination(self.root + "/ParkSpot", city.pos3(city.site_point(self.site, across=2)), self.heading,
                        trigger=(10, 4, 8), bay=(5, 20), bay_z=-6),
            obj("ParkSpot", pos=city.pos3(self.park, 1.0), rot=[0, self.heading, 0]),
            obj("Route", None, city.waypoints(city.dense(path))),
        ] + extra)

    # ------------------------------------------------------------ the opening
    def animation(self):
        spawn, _ = self.spawn()
        d = (self.toward[0] - self.start[0], self.toward[1] - self.start[1])
        n = (d[0] ** 2 + d[1] ** 2) ** 0.5
        # First a look round the place the fuel goes to, then down behind the truck.
        high = city.pos3(city.site_point(self.site, along=-34, across=-30), 30)
        low = city.pos3(city.site_point(self.site, along=26, across=-24), 12)
        behind = city.pos3((spawn[0] - d[0] / n * 36, spawn[1] - d[1] / n * 36), 11)
        site = city.pos3(city.site_point(self.site, across=6), 3)
        # Between the two the view climbs over the blocks rather than through them.
        over = [(low[0] + behind[0]) / 2, 48, (low[2] + behind[2]) / 2]
        t1, t2 = OPENING_TIME * 0.4, OPENING_TIME * 0.65
        return {"name": "OilTankerLevel%02dOpening" % self.number, "states": [{"name": "Sweep", "length": OPENING_TIME, "curves": [
            {"path": "View", "property": "localPosition", "keys": [
                {"t": 0, "value": high}, {"t": t1, "value": low}, {"t": t2, "value": over}, {"t": OPENING_TIME, "value": behind}]},
            {"path": "Focus", "property": "localPosition",
             "keys": [{"t": 0, "value": site}, {"t": t1, "value": site}, {"t": OPENING_TIME, "value": city.pos3(spawn, 2)}]}]}]}

    def opening(self):
        """The starting cut-scene: the view sweeps from over the place the fuel
        goes to down behind the truck while the briefing is typed; at its end,
        or on Skip, the level starts as a skip starts it."""
        # Skip comes up a moment after the opening, once the level is in place:
        # a skip before that would find no truck to hand over to.
        signals = [(0, self.intro, "SetActive", "true"), (SKIP_AT, self.intro + "/Skip", "SetActive", "true")] + self.opening_signals + [
            (OPENING_TIME, self.intro, "SetActive", "false"), (OPENING_TIME, self.cut + "/Opening", "SkipEmmitter.SkipSignal", "")]
        return obj("Opening", [
            {"Animator": {"controller": "OilTankerLevel%02dOpening" % self.number}},
            {"SkipEmmitter": {}},
            _timeline(signals),
        ], [
            obj("Focus", pos=city.pos3(city.site_point(self.site), 2)),
            obj("View", [{"VirtualCamera": {"priority": 30, "lookAt": self.cut + "/Opening/Focus", "fieldOfView": 50}}]),
        ], active=False)

    def intro_hud(self, own_text=""):
        typer = {"textTypeDelay": TYPE_START, "delay": TYPE_DELAY}
        if own_text: typer["fullText"] = own_text
        return panel("Level%02dIntro" % self.number, [
            text("Title", "TANKER RUN %d" % self.number, (0, 430), (1200, 90), 60),
            obj("Briefing", [rt((0, -300), (1500, 200)), img("#000000a0", ray=False), txt("", 42, 3), {"TextTyper": typer}]),
            button("Skip", (820, -440), (220, 100), "Skip",
                   [[self.intro, "SetActive", False], [self.cut + "/Opening:SkipEmmitter", "SkipSignal"]], "#303848", active=False),
        ], active=False)

    # ------------------------------------------------------------ the ending
    def ending(self):
        """The ending cut-scene at the drop-off: a view of the rig standing in
        the bay with the pipe coiled at the receiver; the fuel panel comes up
        with it (level 1: the tanker is hitched and the level clears)."""
        kids = [
            obj("Focus", pos=[3.0, 1.5, -7.0]),
            obj("View", [{"VirtualCamera": {"priority": 30, "lookAt": self.ending_path + "/Focus", "fieldOfView": 50}}], pos=self.view),
            stage_rig(self.variant is None),
            obj("DoneCam", [{"VirtualCamera": {"priority": 40, "lookAt": self.ending_path + "/Focus", "fieldOfView": 55}}] + (self.done or []),
                pos=[-12, 9, 6], active=False),
        ]
        seq = {"VehicleSequence": {"dummyTrucks": True, "truck": [self.ending_path + "/Rig/Cab%d" % i for i in range(len(fleet.TRUCKS))],
                                   "dummyTrailers": True,
                                   "Trailer": [self.ending_path + "/Rig/Trailer/TankerBody/Body%d" % i for i in range(len(tankers.TANKERS))]}}
        if self.variant is None:
            comps = [seq, {"LevelToClear": {}}, _timeline([(2.0, self.ending_path + "/DoneCam", "SetActive", "true"),
                                                          (HITCH_CLEAR_AT, self.ending_path, "LevelToClear.LevelToClearFunc", "")])]
        else:
            seq["VehicleSequence"].update({"dummyTrailerBodyCanvasImage": True,
                                           "trailerBodyCanvasImage": [self.panel + "/TankerDisplay/Trailer%d" % i for i in range(2)]})
            kids += [
                obj("Pipe", [{"SplineTube": {"points": [[RECEIVER[0] - 0.6, 1.0, RECEIVER[1]], [5.0, 0.15, RECEIVER[1] + 0.4],
                                                        [3.0, 0.15, RECEIVER[1] + 0.3], VALVE],
                                             "radius": 0.12, "segments": 24, "color": "#202428", "clipTo": 0}}]),
                # Runs while the pipe is coupled: a mist of fuel vapour at the valve.
                obj("Flow", [{"ParticleSystem": {"playOnAwake": True, "looping": True, "emissionRate": 12, "lifetime": 1.2,
                                                 "startSpeed": 0.6, "startSize": 0.4, "startColor": "#c0c8d060", "endColor": "#ffffff00"}}],
                    pos=VALVE, active=False),
            ]
            comps = [seq, _timeline([(PANEL_AT, self.panel, "SetActive", "true")])]
        return obj("Ending", comps, kids, pos=city.pos3(self.park), rot=[0, self.heading, 0], active=False)

    def fuel_panel(self):
        if self.variant is None: return None
        c = self.panel + ":FuelScript"
        e = self.ending_path

        def hold(name, pos, s, color, press, release):
            return obj(name, [rt(pos, (300, 150)), img(color), {"Button": {"onPointerDown": [[c, press]], "onPointerUp": [[c, release]]}}],
                       [label(s, 48)])
        return panel("Level%02dFuel" % self.number, [
            text("Hint", HINTS[self.variant], (0, 440), (1700, 80), 46),
            obj("Pipe", [rt((0, -420), (1000, 90)), img("#40485880"),
                         {"Slider": {"value": 0, "onValueChanged": [[c, "FillPipeMesh"]]}}], [label("pipe   >>>", 36)]),
            obj("Buttons", [rt((720, -140), (320, 360))], [
                hold("Fill", (0, 90), "FILL", "#2a8f3a", "FillPressed", "FillUnPressed"),
                hold("Empty", (0, -90), "EMPTY", "#c05020", "EmptyPressed", "EmptyUnPressed")]),
            # Above the chat at the bottom left, so a driver's message is never under it.
            obj("Gauge", [rt((-800, 210), (110, 400)), img("#181c20", ray=False)], [
                obj("Level", [FULL, {"Image": {"color": "#40c040", "type": 1, "fillMethod": 1, "fillAmount": 0, "raycastTarget": False}}]),
                text("Label", "FUEL", (0, -230), (200, 60), 36)]),
            obj("TankerDisplay", [rt((-560, 200), (260, 70)), img("#181c20", ray=False)], [
                obj("Trailer%d" % i, [FULL, {"Image": {"color": col, "type": 1, "fillMethod": 0, "fillAmount": 0, "raycastTarget": False}}])
                for i, col in enumerate(["#e0e4e8", "#f0c040"])] + [text("Label", "TANK", (0, -60), (200, 50), 30)]),
        ], active=False, extra=[
            {"AudioSource": {"playOnAwake": False, "loop": True, "clip": "pumping"}},
            {"FuelScript": {
                "oilTankerMode": True, self.variant: True, "_vehicleSequence": e,
                "fillBG": self.panel + "/Gauge/Level", "_fillBodyCanvas": self.panel + "/TankerDisplay",
                "_tankerBody": e + "/Rig/Trailer/TankerBody", "_meshBody": e + "/Rig/Trailer/MeshBody",
                "fillButton": self.panel + "/Buttons", "connectPipeSlider": self.panel + "/Pipe", "_tubeGenerator": e + "/Pipe",
                "subTimeline": e + "/Flow", "_camOnLevelComplete": e + "/DoneCam", "_oilFilling": self.panel,
                "lowFuel": "#e04030", "midFuel": "#f0c020", "highFuel": "#40c040"}},
        ])


def _timeline(signals):
    signals = sorted(signals, key=lambda s: s[0])
    return {"Timeline": {"playOnAwake": True, "signalTimes": [s[0] for s in signals], "signalTargets": [s[1] for s in signals],
                         "signalOperations": [s[2] for s in signals], "signalArguments": [s[3] for s in signals]}}


def generator_unit():
    """A diesel generator on skids: the box, its exhaust, the fuel inlet and a lamp."""
    return obj("Unit", [box([2.2, 1.8, 3.6], center=[0, 0.9, 0]), dress.model("generator_unit")])


def stage_rig(closed):
    """The rig as it stands in the bay: one cab per truck (the chosen one shows)
    and the trailer, its tank cut away while the fuel moves (`closed` shows
    it shut from the start)."""
    # Each truck's own tractor, standing on its wheels as the garage shows it.
    cabs = [obj("Cab%d" % i, [dress.model(art_vehicles.TRACTORS[i], c)], pos=[0, 0.95, 0], active=False)
            for i, (_n, c, _m, _s) in enumerate(fleet.TRUCKS)]
    # The tank cut open on the pipe's side, the fuel inside.
    d0 = tankers.TANKERS[0][4]
    fuel = obj("Fuel", [mr(0, [1.9, 1.2, 8.6], "#6a4a20", center=[0, 2.4, 0])], pos=[0, 0, -6.9])
    shell = obj("Shell", [dress.model("tank_cutaway0")], pos=[0, 1.6 + d0 / 2, -6.9])
    return obj("Rig", None, [
        obj("Chassis"),
    ] + cabs + [
        obj("Trailer", None, [
            obj("Frame", [mr(0, [2.3, 0.3, 10.0], "#3a3a3e", center=[0, 1.45, -6.9])]),
            # One closed tank per garage trailer; the chosen one shows.
            obj("TankerBody", None, [
                obj("Body%d" % i, [mr(3, [d, 9.4, d], color)], [obj("Stripe", [mr(0, [d + 0.05, 0.25, 9.0], stripe)], rot=[-90, 0, 0])],
                    pos=[0, 1.6 + d / 2, -6.9], rot=[90, 0, 0], active=False)
                for i, (_n, _m, color, stripe, d) in enumerate(tankers.TANKERS)], active=closed),
            obj("MeshBody", None, [shell, fuel], active=not closed),
            obj("Valve", [mr(3, [0.35, 0.4, 0.35], "#202020")], pos=VALVE),
        ]),
    ] + [obj("Wheel%d" % i, [dress.model("wheel_truck" if z > -5 else "wheel_trailer")], pos=[x, 0.55 if z > -5 else 0.5, z])
         for i, (x, z) in enumerate([(-1.1, 2.6), (1.1, 2.6), (-1.1, -1.6), (1.1, -1.6), (-1.1, -10.3), (1.1, -10.3), (-1.1, -11.5), (1.1, -11.5)])])
