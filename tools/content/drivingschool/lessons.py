"""The twenty lessons of the driving school, from a first left turn to a full
town route. A lesson is a route on the city's roads (centre-line points) and
the rules along it; from those the lesson template (truck placement, rule and
alert volumes, signs, lights, pedestrians, checkpoints, destination) and the
legs a scenario drives are both made, so they cannot drift apart.

Feature kinds, each at a route point (index into the route) or segment:
  left / right    a turn at route point i, judged on the indicator
  stop / yield    a line before route point i; the truck must stand still
  light           a traffic light before route point i; enter on green
  speed / school  a zone on the segment from route point i (51 / 41 km/h)
  crossing        pedestrians at share t of segment i; touching one is a violation
  closed / works / noentry   a road leaving route point i that must not be taken
  courtesy        a turn restriction kept, after route point i
  noparking       a no-parking bay at share t of segment i, beside the road
  uturn           the turning circle south of the crossing at (0, 0)
"""
from lib import obj, mr, box
from career import world
from drivingschool import town
from drivingschool.town import add, sub, mul, unit, lane, p3, yaw

# Where a leg of the drive ends before a route point, in metres before it.
ALERT_AT, ALERT_BREAK = 45.0, 36.0        # the alert volume's centre, and where a panel lesson stops in it
SIGNAL_BREAK = 48.0                       # where the learner switches the indicator on
STOP_BREAK, STOP_ZONE = 30.0, (9.0, 40.0) # where the truck stops, and the stop zone's span before the line
LIGHT_BREAK, LIGHT_ZONE = 32.0, (9.0, 13.0)
PANEL_ALERT_AT, PANEL_ALERT_BREAK = 60.0, 52.0
ZONE_MARGIN = 60.0                        # a zone stays this far from the route points at its ends
TURN_RULE_AT = 30.0                       # a turn's rule volume, past the route point

ENTRY_RULES = {"left", "right", "light", "uturn"}


class Lesson:
    def __init__(self, number, title, rules, instruction, alert, route, features, time=240, panel=False, icon="lesson",
                 traffic=False):
        self.NUMBER = number
        self.TITLE = title
        self.RULES = rules              # what the lesson teaches, for the README and the report check
        self.INSTRUCTION = instruction
        self.ALERT = alert
        self.ICON = icon
        self.TIME = time
        self.route = route              # centre-line points, start first
        self.features = features        # [(kind, index, extra...)]
        self.panel = panel              # the first lessons stop in slow motion to show the control to press
        self.uturn = any(f[0] == "uturn" for f in features)
        self.traffic = traffic          # the town's traffic runs once the engine starts

    def name(self): return "DSLesson%02d" % self.NUMBER
    def root(self): return "/" + self.name()
    def header(self):
        return "Driving-school lesson %d: %s. Teaches %s." % (self.NUMBER, self.TITLE, ", ".join(self.RULES))

    # ------------------------------------------------------------------ geometry
    def seg(self, i):
        a, b = self.route[i], self.route[i + 1]
        return a, b, unit(sub(b, a)), world.length([a, b])

    def before(self, i, metres):
        """The centre-line point `metres` before route point i, on the way in."""
        a, b, d, _ = self.seg(i - 1)
        return sub(b, mul(d, metres)), d

    def breaks(self):
        """(segment, distance from its start, action, feature) where one leg ends and the next begins."""
        out = []
        halts = {f[1] for f in self.features if f[0] in ("stop", "yield", "light")}
        turns = {f[1]: f[0] for f in self.features if f[0] in ("left", "right")}
        for f in self.features:
            kind, i = f[0], f[1]
            if kind in ("left", "right", "stop", "yield", "light"):
                _, _, _, length = self.seg(i - 1)
                panel = self.panel and kind == self.panel_kind()
                if panel:
                    out.append((i - 1, length - (ALERT_BREAK if kind in ("left", "right") else PANEL_ALERT_BREAK), "alert", f))
                # A turn at a line or light is signalled while the truck stands there.
                signal = "+signal-" + turns[i] if i in turns else ""
                if kind in ("left", "right"):
                    # In a panel lesson the highlighter switches the indicator on.
                    if panel or i in halts: continue
                    out.append((i - 1, length - SIGNAL_BREAK, "signal-" + kind, f))
                elif kind in ("stop", "yield"):
                    out.append((i - 1, length - STOP_BREAK, "standstill" + signal, f))
                else:
                    out.append((i - 1, length - LIGHT_BREAK, "green" + signal, f))
        if self.uturn:
            out.append((0, 100.0, "signal-right", ("uturn", 0)))
        out.sort(key=lambda b: (b[0], b[1]))
        return out

    def panel_kind(self):
        for f in self.features:
            if f[0] in ("left", "right", "stop", "yield", "light"):
                return f[0]
        return None

    def legs(self):
        """[(name, lane points, action at its end)]; the last leg ends at the destination."""
        pts = [self.route[0]]
        cuts = []
        bs = self.breaks()
        k = 0
        for s in range(len(self.route) - 1):
            a, b, d, _ = self.seg(s)
            while k < len(bs) and bs[k][0] == s:
                pts.append(add(a, mul(d, bs[k][1])))
                cuts.append((len(pts) - 1, bs[k][2]))
                k += 1
            pts.append(b)
        out = []
        start = 0
        for n, (cut, action) in enumerate(cuts + [(len(pts) - 1, "arrive")]):
            centre = pts[start:cut + 1]
            if self.uturn and action == "arrive":
                lanes = world.dense(world.lane_points([centre[0], (0.0, 25.0)]), 15.0)[:-1] + self.uturn_lanes() + \
                    world.dense([(town.LANE, -5.0), (town.LANE, 120.0)], 15.0)[1:]
            else:
                lanes = world.dense(world.lane_points(centre), 15.0)
            out.append(("Leg%d" % (n + 1), lanes, action))
            start = cut
        return out

    # the turning circle, for the U-turn lesson
    BAY, BAY_R = (0.0, -40.0), 11.0

    def uturn_lanes(self):
        """Round the bay from the southbound lane to the northbound one."""
        down = [(-town.LANE, 25.0), (-town.LANE, 5.0), (-town.LANE, -15.0)]
        ring = town.circle_points(self.BAY, self.BAY_R, -20, -340, 12)
        return down + ring + [(town.LANE, -18.0)]

    # ------------------------------------------------------------------ template
    def template(self):
        legs = self.legs()
        spawn_pts = legs[0][1]
        d0 = unit(sub(spawn_pts[1], spawn_pts[0]))
        end = legs[-1][1][-1]
        d_end = unit(sub(legs[-1][1][-1], legs[-1][1][-2]))
        route = [obj(name, None, world.waypoints(points)) for name, points, _ in legs]
        everything = [p for _, points, _ in legs for p in points]
        cps = []
        total = world.length(everything)
        for n, (p, d) in enumerate(world.along(everything, [total * f for f in (0.35, 0.7)])):
            cps.append(obj("CP%d" % (n + 1), template="CareerCheckpoint", pos=p3(p), rot=[0, yaw(d), 0]))
        rules, alerts, props = self.furniture()
        root = self.root()
        return obj(self.name(), [{"DS_MissionController": {"isTrafficOn": self.traffic, "_spawnPoint": root + "/SpawnPoint"}}], [
            obj("SpawnPoint", pos=p3(spawn_pts[0], 1.0), rot=[0, yaw(d0), 0]),
            obj("Rules", None, rules),
            obj("Alerts", None, alerts),
            obj("Props", None, props),
            obj("CheckPoints", [{"DS_CheckPointsManager": {"counter": 0}}], cps),
            obj("Destination", [box([9, 4, 9], center=[0, 2, 0], trigger=True),
                                {"AudioSource": {"playOnAwake": False, "clip": "winning"}},
                                {"DS_Destination": {"_positionReset": root + "/ParkSpot"}},
                                {"MinimapMarker": {"icon": "destination", "color": "#ffd040"}}], [
                obj("Cone", [mr(5, [1.2, 1.8, 1.2], "#ff6a00")], pos=[0, 0, 3]),
                obj("Bay", [mr(4, [7, 1, 12], "#ffd040", emissive=True)], pos=[0, 0.05, 0]),
                obj("Arrow", [mr(5, [1.2, 1.5, 1.2], "#ffd040", emissive=True)], pos=[0, 5, 0], rot=[180, 0, 0])],
                pos=p3(sub(end, mul(d_end, 3))), rot=[0, yaw(d_end), 0]),
            obj("ParkSpot", pos=p3(end, 1.0), rot=[0, yaw(d_end), 0]),
            obj("Route", None, route),
        ])

    def furniture(self):
        rules, alerts, props = [], [], []
        for f in self.features:
            kind, i = f[0], f[1]
            panel = self.panel and kind == self.panel_kind()
            tag = "%s%d" % (kind.capitalize(), i)
            if kind in ("left", "right"):
                a, b, d_in, _ = self.seg(i - 1)
                _, _, d_out, _ = self.seg(i)
                node = self.route[i]
                flag = "isLeftTurn" if kind == "left" else "isRightTurn"
                rules.append(town.rule_volume(tag + "Rule", lane(add(node, mul(d_out, town.HALF + TURN_RULE_AT)), d_out), d_out, (9, 8),
                                              place=town.junction(node), **{flag: True}))
                alert_at, _ = self.before(i, ALERT_AT)
                flags = {flag: True}
                if panel: flags["isAlertPanel"] = True
                alerts.append(town.alert_volume(tag + "Alert", lane(alert_at, d_in), d_in, **flags))
                props.append(town.painted(tag + "Arrow", lane(sub(node, mul(d_in, 25)), d_in), d_in, (1.2, 4.0), "#f0f0f0"))
            elif kind in ("stop", "yield"):
                node = self.route[i]
                _, _, d_in, _ = self.seg(i - 1)
                near, far = STOP_ZONE
                centre = sub(node, mul(d_in, (near + far) / 2))
                flag = "isStopSign" if kind == "stop" else "isYield"
                rules.append(town.rule_volume(tag + "Rule", lane(centre, d_in), d_in, (8, far - near), place=town.junction(node),
                                              **{flag: True}))
                at, _ = self.before(i, PANEL_ALERT_AT if panel else ALERT_AT + 30)
                flags = {"isStopSign": True} if kind == "stop" else {"isYield": True}
                if panel: flags["isAlertPanel"] = True
                alerts.append(town.alert_volume(tag + "Alert", lane(at, d_in), d_in, **flags))
                props.append(town.stop_line(tag + "Line", node, d_in, near))
                if kind == "stop":
                    props.append(town.sign(tag + "Sign", lane(sub(node, mul(d_in, near)), d_in, town.LANE + 5), d_in, "#d02020",
                                           shape=3, label_color="#ffffff"))
                else:
                    props.append(town.sign(tag + "Sign", lane(sub(node, mul(d_in, near)), d_in, town.LANE + 5), d_in, "#f0f0f0",
                                           shape=5, label_color="#d02020"))
            elif kind == "light":
                node = self.route[i]
                _, _, d_in, _ = self.seg(i - 1)
                near, far = LIGHT_ZONE
                rules.append(town.rule_volume(tag + "Rule", lane(sub(node, mul(d_in, (near + far) / 2)), d_in), d_in, (8, far - near),
                                              place=town.junction(node), isTrafficLights=True))
                at, _ = self.before(i, PANEL_ALERT_AT if panel else ALERT_AT + 20)
                flags = {"isTrafficLights": True}
                if panel: flags.update(isAlertPanel=True, isStopSign=False)
                alerts.append(town.alert_volume(tag + "Alert", lane(at, d_in), d_in, **flags))
                props.append(town.stop_line(tag + "Line", node, d_in, near))
                props.append(town.traffic_light("Light", lane(sub(node, mul(d_in, near)), d_in, town.LANE + 5), d_in))
            elif kind in ("speed", "school"):
                a, b, d, length = self.seg(i)
                s0, s1 = ZONE_MARGIN, length - ZONE_MARGIN
                centre = add(a, mul(d, (s0 + s1) / 2))
                flag = "isSpeedLimit" if kind == "speed" else "isSchoolZone"
                # The zone covers the whole street, both lanes.
                rules.append(town.rule_volume(tag + "Zone", centre, d, (world.ROAD_WIDTH + 1, s1 - s0), place=("the 50 zone on " if kind == "speed" else "the school on ") + town.street(a, b),
                                              **{flag: True}))
                alerts.append(town.alert_volume(tag + "Alert", lane(add(a, mul(d, s0 - 8)), d), d, **{flag: True}))
                props.append(town.sign(tag + "Sign", lane(add(a, mul(d, s0)), d, town.LANE + 5), d,
                                       "#ffffff" if kind == "speed" else "#f0d020", shape=3, label_color="#d02020"))
                if kind == "school":
                    props.append(town.school_building("School", lane(centre, d, town.HALF + 22)))
            elif kind == "crossing":
                a, b, d, length = self.seg(i)
                p = add(a, mul(d, length * f[2]))
                props.append(town.zebra(tag + "Zebra", p, d))
                props.append(town.sign(tag + "Sign", lane(sub(p, mul(d, 20)), d, town.LANE + 5), d, "#2060d0", label_color="#ffffff"))
                rules.append(obj("Pedestrians", None, [
                    town.pedestrian("Walker1", lane(p, d, -town.LANE - 1.2), "#c04040"),
                    town.pedestrian("Walker2", lane(add(p, mul(d, 1.5)), d, town.HALF + 2), "#4060c0"),
                    town.pedestrian("Walker3", lane(sub(p, mul(d, 1.5)), d, -town.HALF - 2), "#40a060")]))
                alerts.append(town.alert_volume(tag + "Alert", lane(sub(p, mul(d, 40)), d), d, isHumanWalking=True))
            elif kind in ("closed", "works", "noentry"):
                node, way = self.route[i], f[2]
                centre = add(node, mul(way, town.HALF + 12))
                flags = {"closed": {"isRoadClosed": True}, "works": {"isConstructionSite": True, "isLaneChanges": True},
                         "noentry": {"isExitRoad": True}}[kind]
                rules.append(town.rule_volume(tag + "Forbidden", centre, way, (14, 10),
                                              place="the closed road at " + town.junction(node), **flags))
                # The barrier is solid for traffic; the learner passes it and is judged instead.
                props.append(town.barrier(tag + "Barrier", add(node, mul(way, town.HALF + 18)), way, layer=town.STOPPER_LAYER))
                # Traffic driving up to the closure, from either side, is taken off the road before it meets the barrier.
                rules.append(obj(tag + "TrafficStop", [box([14, 4, 12], center=[0, 2, 0], trigger=True), {"DS_TrafficCollision": {}}],
                                 pos=p3(add(node, mul(way, town.HALF + 18))), rot=[0, yaw(way), 0]))
                if kind != "noentry":
                    # Crashing on through the closure ends the lesson.
                    rules.append(obj(tag + "Fail", [box([14, 4, 10], center=[0, 2, 0], trigger=True)],
                                     pos=p3(add(node, mul(way, town.HALF + 40))), rot=[0, yaw(way), 0], tag="LevelFailed"))
                if kind == "works":
                    props.append(town.cones(tag + "Cones", add(node, mul(way, town.HALF + 4)), add(node, mul(way, town.HALF + 30)), 7))
                props.append(town.sign(tag + "Sign", lane(add(node, mul(way, town.HALF + 2)), way, town.HALF + 1), mul(way, -1),
                                       "#d02020" if kind != "works" else "#ff9020", shape=3, label_color="#ffffff"))
            elif kind == "courtesy":
                node, flag = self.route[i], f[2]
                _, _, d_out, _ = self.seg(i)
                rules.append(town.rule_volume(tag + "Kept", lane(add(node, mul(d_out, 75)), d_out), d_out, (9, 6),
                                              place=town.junction(node), **{flag: True}))
            elif kind == "noparking":
                a, b, d, length = self.seg(i)
                p = add(a, mul(d, length * f[2]))
                bay = lane(p, d, town.HALF + 4)
                rules.append(town.rule_volume(tag + "Bay", bay, d, (6, 14), place="the no-parking bay on " + town.street(a, b),
                                              isNoParking=True))
                props.append(town.painted(tag + "Paint", bay, d, (6, 14), "#f0d020"))
                props.append(town.sign(tag + "Sign", lane(sub(p, mul(d, 9)), d, town.HALF + 1), d, "#2060d0", label_color="#d02020"))
            elif kind == "uturn":
                props.append(town.uturn_bay(self.BAY, self.BAY_R))
                rules.append(town.rule_volume("UTurnRule", (town.LANE, -24.0), (0, 1), (9, 6), place="the turning circle", isUTurn=True))
                alerts.append(town.alert_volume("UTurnAlert", (-town.LANE, 30.0), (0, -1), isUTurn=True))
        return rules, alerts, props


N, S, E, W = (0, 1), (0, -1), (1, 0), (-1, 0)

LESSONS = [
    Lesson(1, "Your first turn", ["left turn"],
           "Welcome to the driving school! Start the engine and drive up to the junction. Before you turn left, switch on the left indicator. Then drive to the orange cone.",
           "A left turn is coming. Switch on the left indicator before you turn.",
           [(0, 60), (0, 200), (-110, 200)], [("left", 1)], time=150, panel=True),
    Lesson(2, "Turning right", ["right turn"],
           "This time the road turns right. Signal with the right indicator before the junction, then take the turn and park at the cone.",
           "A right turn is coming. Switch on the right indicator before you turn.",
           [(0, 60), (0, 200), (110, 200)], [("right", 1)], time=150, panel=True),
    Lesson(3, "The stop sign", ["stop sign"],
           "A stop sign means a full stop at the white line, every time. Brake until the truck stands still, then drive on across the junction.",
           "Stop sign ahead. Brake to a full stop at the line.",
           [(200, 40), (200, 200), (200, 330)], [("stop", 1)], time=180, panel=True),
    Lesson(4, "Traffic lights", ["traffic light"],
           "Wait at the line while the light is red or yellow. Drive on only when it turns green.",
           "Traffic light ahead. Stop and wait for green.",
           [(-200, 40), (-200, 200), (-200, 330)], [("light", 1)], time=180, panel=True),
    Lesson(5, "Speed limit", ["speed limit"],
           "The next street has a limit of 50 km/h. Keep the needle at 50 or below until you leave the zone.",
           "Speed limit 50.",
           [(400, 30), (400, 200), (400, 400), (400, 520)], [("speed", 1)], time=180),
    Lesson(6, "School zone", ["school zone"],
           "Children cross near schools. In the school zone drive no faster than 40 km/h.",
           "School zone: 40 km/h.",
           [(-400, 30), (-400, 200), (-400, 400), (-400, 520)], [("school", 1)], time=180),
    Lesson(7, "Give way", ["yield", "right turn"],
           "At a yield line you give way: slow down and stop if you must, look, then turn right with the indicator on.",
           "Yield ahead.",
           [(200, 420), (200, 600), (310, 600)], [("yield", 1), ("right", 1)], time=180),
    Lesson(8, "The U-turn", ["U-turn"],
           "Drive south into the turning circle. Signal with the right indicator before the circle, go round it and come back north.",
           "U-turn ahead: signal first.",
           [(0, 160), (0, -30)], [("uturn", 0)], time=200),
    Lesson(9, "Pedestrian crossing", ["stop sign", "right turn", "pedestrians"],
           "Stop at the line, turn right with the indicator on, and pass the people at the zebra crossing without touching anyone.",
           "Pedestrians ahead.",
           [(-200, 420), (-200, 600), (-80, 600)], [("stop", 1), ("right", 1), ("crossing", 1, 0.45)], time=200),
    Lesson(10, "Road closed", ["right turn", "road closed"],
           "The road ahead is closed. Do not drive past the barrier: turn right with the indicator on and follow the detour.",
           "Road closed ahead.",
           [(200, 230), (200, 400), (330, 400)], [("closed", 1, N), ("right", 1), ("courtesy", 1, "isTurnRightOrLeft")], time=200, traffic=True),
    Lesson(11, "Road works", ["left turn", "road works"],
           "Workers are digging up the road ahead. Keep out of the works: turn left with the indicator on.",
           "Road works ahead.",
           [(-200, 230), (-200, 400), (-330, 400)], [("works", 1, N), ("left", 1)], time=200, traffic=True),
    Lesson(12, "Left, then right", ["left turn", "right turn"],
           "Two turns in a row. Signal left for the first, switch it off, then signal right for the second.",
           "Two turns ahead.",
           [(0, 30), (0, 200), (-200, 200), (-200, 330)], [("left", 1), ("right", 2)], time=240),
    Lesson(13, "Turning at a light", ["traffic light", "left turn"],
           "Wait for green at the light, signal left and turn.",
           "Traffic light and left turn ahead.",
           [(200, 40), (200, 200), (80, 200)], [("light", 1), ("left", 1)], time=240),
    Lesson(14, "Slow down, then stop", ["speed limit", "stop sign"],
           "Keep to 50 km/h on the avenue and stop at the sign at its end.",
           "Speed limit, then a stop sign.",
           [(-200, 30), (-200, 200), (-200, 400), (-200, 520)], [("speed", 1), ("stop", 2)], time=240),
    Lesson(15, "School and crossing", ["school zone", "pedestrians"],
           "A school and a crossing are on this street. Keep to 40 km/h and mind the people.",
           "School zone and pedestrians.",
           [(0, 410), (0, 600), (120, 600)], [("school", 0), ("crossing", 0, 0.5), ("right", 1)], time=240),
    Lesson(16, "No left turn", ["no left turn", "turn restriction"],
           "Turning left is not allowed at the next junction. Go straight on.",
           "No left turn ahead.",
           [(400, 230), (400, 400), (400, 520)], [("noentry", 1, W), ("courtesy", 1, "isNotToTurnLeft")], time=200, traffic=True),
    Lesson(17, "Parking rules", ["no parking", "yield", "right turn"],
           "Do not stop in the yellow no-parking bay. Give way at the yield line and turn right.",
           "No parking, then yield.",
           [(-400, 420), (-400, 600), (-280, 600)], [("noparking", 0, 0.4), ("yield", 1), ("right", 1)], time=240),
    Lesson(18, "Town loop", ["stop sign", "left turn", "right turn"],
           "A short loop through town: stop at the sign, turn left, then right at the next corner.",
           "Stop, then two turns.",
           [(0, 220), (0, 400), (-200, 400), (-200, 520)], [("stop", 1), ("left", 1), ("right", 2)], time=260),
    Lesson(19, "Busy avenue", ["traffic light", "right turn", "speed limit"],
           "Wait for green, turn right, and keep to the limit along the avenue.",
           "Traffic light, right turn and speed limit.",
           [(-400, 230), (-400, 400), (-200, 400), (0, 400), (0, 520)], [("light", 1), ("right", 1), ("speed", 2), ("left", 3)], time=300),
    Lesson(20, "The final test", ["left turn", "traffic light", "school zone", "stop sign", "speed limit", "right turn", "pedestrians"],
           "Your driving test: a full route through town with every rule you have learned. Good luck!",
           "The final test.",
           [(200, 30), (200, 200), (0, 200), (0, 400), (-200, 400), (-200, 600), (-80, 600)],
           [("light", 1), ("left", 1), ("right", 2), ("school", 2), ("crossing", 2, 0.5), ("stop", 3), ("left", 3), ("right", 4),
            ("speed", 4), ("right", 5)],
           time=420),
]


def all_lessons():
    return LESSONS
