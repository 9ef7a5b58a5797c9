"""The lesson scenarios: each lesson driven by the rules to its clear, written
from the same legs the lesson template is made of. Between two legs the
learner does what the leg's end asks (switch an indicator on, answer the alert
panel, stand still at a line, wait for green), as a player would; at the end
the scenario checks the lesson report, the coins every verdict paid and the
saved progress.
"""
from lib import OUT
import os

from drivingschool import lessons

TRUCK = '"/SchoolTruck01(Clone)"'
POPUP = '"/HUD/VehicleCanvas/ClaimReward(Clone)/Context"'
START_COINS = 1000
# The speeds a learner keeps: inside a school zone below 41 km/h, elsewhere below 51.
CRUISE = 32
SLOW = 18


def expected_verdicts(lesson):
    """How many verdicts a clean drive earns: one per judged rule feature."""
    judged = {"left", "right", "stop", "yield", "light", "speed", "school", "courtesy", "uturn"}
    return sum(1 for f in lesson.features if f[0] in judged)


# Lesson 7 is played by someone who has cleared more: the unlock counter stays.
CLEARED = {7: 12}


def lesson_start(lesson, level=None):
    n = lesson.NUMBER
    return [
        "set-int DrivingSchoolLevel %d" % (level or n),
        "set-int DrivingSchoolLevelsCleared %d" % CLEARED.get(n, level or n),
        "set-int coins %d" % START_COINS,
        "set-string Mode DrivingSchool",
        "load DrivingSchool",
        "# The loading panel, then the lesson's instruction typed out.",
        "wait-until active /HUD/Lesson/MissionInstruction 6",
        'expect-text /HUD/Lesson/MissionInstruction/Title == "Lesson %d: %s"' % (n, lesson.TITLE),
        "wait-until text /HUD/Lesson/MissionInstruction/Context == \"%s\" 12" % lesson.INSTRUCTION.replace('"', '\\"'),
        "wait-until inactive /HUD/StartLoading 2",
        "press /HUD/Lesson/MissionInstruction/Continue",
        "press /HUD/EngineStart/StartEngine",
        "expect-active /HUD/Controller",
    ]


def leg_end(lesson, action, leg_path):
    if "+" in action:
        return [line for part in action.split("+") for line in leg_end(lesson, part, leg_path)]
    if action == "alert":
        kind = lesson.panel_kind()
        overlay = {"left": "LeftIndicator", "right": "RightIndicator"}.get(kind, "BrakePedal")
        return [
            "# The alert panel holds the game in slow motion until the control it points at is pressed.",
            "wait-until active /HUD/Lesson/MissionAlert 3",
            'expect-text /HUD/Lesson/MissionAlert/Context == "%s"' % lesson.ALERT,
            "press /HUD/Lesson/MissionAlert/OK",
            "expect-active /HUD/Highlights/%s" % overlay,
            "press /HUD/Highlights/%s" % overlay,
            "expect-inactive /HUD/Highlights/%s" % overlay,
        ]
    if action.startswith("signal-"):
        side = "LeftInd" if action.endswith("left") else "RightInd"
        return ["press /HUD/Controller/%s" % side]
    if action == "standstill":
        return ["wait-until speed < 0.5 8",
                "wait-until text %s == \"  Rule Followed:  \" 3" % POPUP]
    if action == "green":
        light = '"/%s(Clone)/Props/Light' % lesson.name()
        return ["# Stand at the line with the pedals let go (the brake held at a standstill reverses), and",
                "# take a fresh green: wait out the red first.",
                "wait-until speed < 0.5 8",
                "drive 0 0 0 0.05",
                "wait-until active %s/Red\" 20" % light,
                "wait-until active %s/Green\" 20" % light]
    return []


def speed_for(lesson, action):
    # Through a school zone, and up to a red light, the learner drives slowly.
    if any(f[0] == "school" for f in lesson.features) or action.startswith("green"):
        return SLOW
    return CRUISE


def lesson_scenario(lesson, broken=None):
    """The lesson driven to its clear; with `broken`, one rule is broken on the
    way (see VIOLATIONS) and the scenario checks the popup, the coins taken and
    that the lesson goes on."""
    legs = lesson.legs()
    b = broken or {}
    if b:
        out = ["# Lesson %d, %s: %s" % (lesson.NUMBER, lesson.TITLE, b["what"])]
    else:
        out = ["# Lesson %d, %s, driven by the rules: %s." % (lesson.NUMBER, lesson.TITLE, ", ".join(lesson.RULES))]
    out.append("# Generated from the lesson's legs by tools/content/drivingschool/scenarios.py.")
    out += lesson_start(lesson)
    root = "/%s(Clone)/Route" % lesson.name()
    for k, (name, _, action) in enumerate(legs):
        if k > 0:
            # The next rule volume's entry is judged once the last popup has gone.
            out.append("wait-until field %s DS_CheckPointTrigger.dsOperationHandled == false 8" % TRUCK)
        if k == b.get("leg"):
            out += b.get("before", [])
            if b.get("stop_here") and "before" in b:
                return "\n".join(out + violated(b) + goes_on()) + "\n"
        if k == b.get("leg") and b.get("approach"):
            # Up to the broken rule, the verdict, then back onto the leg ahead.
            out += b["approach"] + violated(b) + b.get("recover", [])
        follow = 'follow "%s/%s" %d 120' % (root, name, b.get("speed", {}).get(k, speed_for(lesson, action)))
        if not (k == b.get("leg") and b.get("recover")):
            out.append(follow)
        end = leg_end(lesson, action, name)
        if k == b.get("leg") and "after" in b:
            # What the learner leaves out at the leg's end, then on past the rule; the next leg carries on.
            out += [line for line in end if line not in b.get("drop", [])]
            out += b["after"] + violated(b)
            if b.get("stop_here"):
                return "\n".join(out + goes_on()) + "\n"
        else:
            out += end
    verdicts = expected_verdicts(lesson)
    broken_count = 1 if b else 0
    if b.get("adds"): verdicts += 1
    out += [
        "# The destination parks the truck; the celebration leads to the dialog.",
        "wait-until active /HUD/LevelClear 15",
        'expect-text /HUD/LevelClear/Pages/Page0/Reward == "500"',
        'expect-text /HUD/LevelClear/Pages/Page0/Report contains "Rules followed: %d   broken: %d"' % (verdicts - broken_count, broken_count),
    ]
    if b:
        out.append('expect-text /HUD/LevelClear/Pages/Page0/Report contains "Broken    %s at"' % b["rule"])
    for rule in sorted(set(lesson.RULES) - {"pedestrians", "road closed", "road works", "no left turn", "no parking", b.get("rule")}):
        out.append('expect-text /HUD/LevelClear/Pages/Page0/Report contains "Followed  %s at"' % rule)
    won = verdicts - broken_count
    low, high = START_COINS + 500 + 30 * won - 54 * broken_count, START_COINS + 500 + 54 * won - 30 * broken_count
    nxt = min(lesson.NUMBER + 1, 21)
    out += [
        "# Every verdict paid or took 30 to 54 coins at once, and the lesson paid 500.",
        "expect-save int coins >= %d" % low,
        "expect-save int coins <= %d" % high,
        "expect-save int DrivingSchoolLevel == %d" % nxt,
        "expect-save int DrivingSchoolLevelsCleared == %d" % max(nxt, CLEARED.get(lesson.NUMBER, 0)),
    ]
    if not b and lesson.NUMBER == len(lessons.all_lessons()):
        out += ["# Past the last lesson, next goes back to the menu.", "press /HUD/LevelClear/Next", "wait-until scene MainMenu 3"]
    if not b and lesson.NUMBER == len(lessons.all_lessons()) - 1:
        out += ["# Again takes the advance back and plays the same lesson.", "press /HUD/LevelClear/Restart",
                "expect-save int DrivingSchoolLevel == %d" % lesson.NUMBER,
                "wait-until active /HUD/Lesson/MissionInstruction 8",
                'expect-text /HUD/Lesson/MissionInstruction/Title == "Lesson %d: %s"' % (lesson.NUMBER, lesson.TITLE)]
    return "\n".join(out) + "\n"


def goes_on():
    return ["# The lesson goes on: still driving, controls on screen.",
            "expect-field /GameController DS_GameController.currentState == 3",
            "expect-active /HUD/Controller"]


def _waypoints_through(lesson, leg, rule, metres):
    import math
    template = lesson.template()
    rules = next(c for c in template["children"] if c["name"] == "Rules")
    target = next(c for c in rules["children"] if c["name"] == rule)["transform"]["position"]
    _, points, _ = lesson.legs()[leg]
    dist = [math.hypot(p[0] - target[0], p[1] - target[2]) for p in points]
    nearest = dist.index(min(dist))
    last = next((i for i in range(nearest, len(points)) if dist[i] >= metres), len(points) - 1)
    return ['"%s/Route/Leg%d/W%02d"' % (L(lesson.NUMBER), leg + 1, i + 1) for i in range(max(0, nearest - 2), last + 1)]


def past(lesson, leg, rule, metres=12.0):
    """The first waypoint of a leg at least `metres` beyond a rule volume."""
    return _waypoints_through(lesson, leg, rule, metres)[-1]


def through(lesson, leg, rule, kmh=25, metres=12.0):
    """Along the leg's lane into a rule volume and out beyond it, waypoint by waypoint."""
    return ["drive-to %s %d 60" % (w, kmh) for w in _waypoints_through(lesson, leg, rule, metres)]


def violated(b):
    """The verdict of the broken rule: the red popup, the crying face and the coins taken at once."""
    return [
        "wait-until text %s == \"  Rule Violated:  \" 6" % POPUP,
        'expect-text "/HUD/VehicleCanvas/ClaimReward(Clone)/Credit" contains "-"',
        'expect-active "/HUD/VehicleCanvas/ClaimReward(Clone)/Cry"',
        'expect-active "/HUD/VehicleCanvas/CryEmoji(Clone)"',
        "expect-save int coins <= %d" % (START_COINS + b.get("earned_before", 0) * 54 - 30),
        "expect-save int coins >= %d" % (START_COINS + b.get("earned_before", 0) * 30 - 54),
    ]


def L(n): return "/DSLesson%02d(Clone)" % n


# One scenario per rule kind in which the learner breaks it: which lesson, the
# leg where it happens, what the learner leaves out (`drop`) and how the truck
# is driven up to the broken rule (`after` the leg's end, or an `approach`
# before the leg), and whether the scenario ends there with the lesson still on.
def violations():
    les = {l.NUMBER: l for l in lessons.all_lessons()}
    stand = ["wait-until speed < 0.5 8", 'wait-until text %s == "  Rule Followed:  " 3' % POPUP]
    return [
        ("no-left-indicator", 12, dict(what="the left turn without the indicator.", rule="left turn", leg=0,
                                       drop=["press /HUD/Controller/LeftInd"], after=through(les[12], 1, "Left1Rule"))),
        ("no-right-indicator", 10, dict(what="the right turn without the indicator.", rule="right turn", leg=0,
                                        drop=["press /HUD/Controller/RightInd"], after=through(les[10], 1, "Right1Rule"))),
        ("uturn-unsignalled", 8, dict(what="the U-turn without the indicator.", rule="U-turn", leg=0, stop_here=True,
                                      drop=["press /HUD/Controller/RightInd"],
                                      after=['drive-to "%s/Rules/UTurnRule" 20 60' % L(8)])),
        ("red-light", 13, dict(what="through the red light.", rule="traffic light", leg=0,
                               drop=['wait-until active "%s/Props/Light/Red" 20' % L(13),
                                     'wait-until active "%s/Props/Light/Green" 20' % L(13)],
                               # Off as the light turns yellow: red follows before the truck is at the line.
                               after=['wait-until active "%s/Props/Light/Yellow" 20' % L(13)] + through(les[13], 1, "Light1Rule", 25, 5.0))),
        ("speeding", 5, dict(what="too fast in the 50 zone.", rule="speed limit", leg=0, speed={0: 70},
                             approach=['drive-to "%s/Rules/Speed1Zone" 70 60' % L(5)])),
        ("school-zone-speeding", 6, dict(what="too fast past the school.", rule="school zone", leg=0, speed={0: 55},
                                         approach=['drive-to "%s/Rules/School1Zone" 55 60' % L(6)])),
        ("rolling-stop", 14, dict(what="rolling through the stop sign.", rule="stop sign", leg=0, earned_before=1, drop=stand,
                                  after=["drive-to %s 25 60" % past(les[14], 1, "Stop2Rule", 22)])),
        ("no-yield", 7, dict(what="through the yield line without stopping.", rule="yield", leg=0, drop=stand,
                             after=["drive-to %s 25 60" % past(les[7], 1, "Yield1Rule", 22)])),
        ("pedestrian", 15, dict(what="hitting a pedestrian at the zebra crossing.", rule="pedestrian", leg=0, adds=True,
                                approach=['drive-to "%s/Rules/Pedestrians/Walker1" 18 60' % L(15)],
                                recover=['drive-to "%s/Route/Leg1/W%02d" 18 60' % (L(15), len(les[15].legs()[0][1]))])),
        ("road-closed", 10, dict(what="past the road-closed sign.", rule="no entry", leg=1, stop_here=True, before=[
            'drive-to "%s/Rules/Closed1Forbidden" 20 40' % L(10)])),
        ("road-works", 11, dict(what="into the road works.", rule="no entry", leg=1, stop_here=True, before=[
            'drive-to "%s/Rules/Works1Forbidden" 20 40' % L(11)])),
        ("no-left-turn", 16, dict(what="turning left where it is not allowed.", rule="no entry", leg=0, stop_here=True, before=[
            'drive-to "%s/Rules/Noentry1Forbidden" 20 60' % L(16)])),
        ("no-parking", 17, dict(what="stopping in the no-parking bay.", rule="no entry", leg=0, stop_here=True, before=[
            'drive-to "%s/Rules/Noparking0Bay" 20 60' % L(17)])),
    ]


def from_menu():
    """A returning player who has cleared five oil-tanker levels finds the school
    open, picks lesson 1 on its level screen, passes it and goes on to lesson 2."""
    one = lessons.all_lessons()[0]
    drive = lesson_scenario(one).splitlines()
    # The drive from the instruction panel on, without the saved values and the scene load.
    body = drive[drive.index("# The loading panel, then the lesson's instruction typed out."):]
    body = [l for l in body if not l.startswith("expect-save int coins")]
    return "\n".join([
        "# A returning player with five oil-tanker levels cleared finds the driving school open,",
        "# picks lesson 1 on the school's level screen, passes it and goes on to lesson 2.",
        "# Generated by tools/content/drivingschool/scenarios.py.",
        "set-int FirstTime 1", "set-int Once 1", "set-float Sound 1", "set-float Music 1", "set-int coins 1000",
        "set-int LevelsCleared 6", "set-int OilTankerLevelsCleared 6", "set-int DrivingSchoolLevelsCleared 1",
        "load MainMenu",
        "press /UI/PlayScreen/Play",
        "wait-until active /UI/VehiclePanel 6",
        "wait-until inactive /UI/Loading 1",
        "press /UI/VehiclePanel/Next",
        "wait-until active /UI/ModeScreen 6",
        "wait-until inactive /UI/Loading 1",
        "expect-inactive /UI/ModeScreen/DrivingSchool/Locked",
        "# The open world waits for five lessons.",
        "expect-active /UI/ModeScreen/OpenWorld/Locked",
        "press /UI/ModeScreen/DrivingSchool/Card",
        'expect-save string Mode == "DrivingSchool"',
        "press /UI/ModeScreen/Next",
        "wait-until active /UI/SchoolLevels 6",
        "wait-until inactive /UI/Loading 1",
        "expect-inactive /UI/SchoolLevels/Levels/Level01/Lock",
        "expect-active /UI/SchoolLevels/Levels/Level02/Lock",
        "expect-active /UI/SchoolLevels/Levels/Level20/Lock",
        'expect-text /UI/SchoolLevels/Progress/Remaining == "20"',
        "press /UI/SchoolLevels/Levels/Level01/Button",
        "expect-save int DrivingSchoolLevel == 1",
        "press /UI/SchoolLevels/Play",
        "wait-until scene DrivingSchool 3",
    ] + body + [
        "expect-save int coins >= 1530",
        "# Next lesson: the scene loads again with lesson 2.",
        "press /HUD/LevelClear/Next",
        "wait-until active /HUD/Lesson/MissionInstruction 8",
        'expect-text /HUD/Lesson/MissionInstruction/Title == "Lesson 2: %s"' % lessons.all_lessons()[1].TITLE,
        "wait-until active \"/DSLesson02(Clone)\" 2",
    ]) + "\n"


def lesson_failed():
    ten = lessons.all_lessons()[9]
    start = lesson_start(ten)
    return "\n".join([
        "# Lesson 10 failed: the learner drives on past the road-closed barrier into the works",
        "# behind it. The barrier holds traffic back, but the road stopper lets the learner's",
        "# truck through, so the rule judges the entry. The game-over dialog shows the lesson",
        "# report with the broken rule; the saved lesson stays.",
        "# Generated by tools/content/drivingschool/scenarios.py.",
    ] + start + [
        'follow "%s/Route/Leg1" 32 120' % L(10),
        'drive-to "%s/Rules/Closed1Forbidden" 20 40' % L(10),
        'wait-until text %s == "  Rule Violated:  " 4' % POPUP,
        'drive-to "%s/Rules/Closed1Fail" 20 40' % L(10),
        "wait-until active /HUD/GameOver 3",
        'expect-text /HUD/GameOver/Pages/Page0/Reward == "000"',
        'expect-text /HUD/GameOver/Pages/Page0/Report contains "broken: 1"',
        'expect-text /HUD/GameOver/Pages/Page0/Report contains "Broken    no entry at the closed road at the corner of Park Avenue and High Street"',
        "expect-log \"Lesson 10 report:\"",
        "expect-save int DrivingSchoolLevel == 10",
        "expect-save int coins < 1000",
        "press /HUD/GameOver/Restart",
        "wait-until active /HUD/Lesson/MissionInstruction 8",
        'expect-text /HUD/Lesson/MissionInstruction/Title == "Lesson 10: %s"' % ten.TITLE,
    ]) + "\n"


def saved_level_repaired():
    return "\n".join([
        "# A saved lesson outside the twenty is named in the log and repaired, and the school stays playable.",
        "# Generated by tools/content/drivingschool/scenarios.py.",
        "set-int DrivingSchoolLevel 0", "set-int coins 1000", "set-string Mode DrivingSchool",
        "load DrivingSchool",
        'expect-log "DS_GameController): the saved level 0 is outside 1..20; playing level 1"',
        "expect-save int DrivingSchoolLevel == 1",
        "wait-until active /HUD/Lesson/MissionInstruction 6",
        'expect-text /HUD/Lesson/MissionInstruction/Title == "Lesson 1: %s"' % lessons.all_lessons()[0].TITLE,
        "set-int DrivingSchoolLevel 25",
        "load DrivingSchool",
        'expect-log "DS_GameController): the saved level 25 is outside 1..20; playing level 20"',
        "expect-save int DrivingSchoolLevel == 20",
        "wait-until active /HUD/Lesson/MissionInstruction 6",
        'expect-text /HUD/Lesson/MissionInstruction/Title == "Lesson 20: %s"' % lessons.all_lessons()[19].TITLE,
        "wait-until active \"/DSLesson20(Clone)\" 2",
    ]) + "\n"


def low_memory():
    return "\n".join([
        "# On a device below 3072 MB the school leaves its schoolyard dressing out; at 3072 MB it stays.",
        "# Generated by tools/content/drivingschool/scenarios.py.",
        "set-int DrivingSchoolLevel 1", "set-int coins 1000", "set-string Mode DrivingSchool",
        "memory 3072",
        "load DrivingSchool",
        "wait-until active /HUD/Lesson/MissionInstruction 6",
        "expect-active /Schoolyard/ParkedCars",
        "memory 3071",
        "load DrivingSchool",
        "wait-until active /HUD/Lesson/MissionInstruction 6",
        "expect-inactive /Schoolyard",
        "expect-active /HUD/Highlights",
    ]) + "\n"


def open_world_opens():
    return "\n".join([
        "# Five lessons passed open the open world and free driving on the mode screen.",
        "# Generated by tools/content/drivingschool/scenarios.py.",
        "set-int FirstTime 1", "set-int Once 1", "set-float Sound 1", "set-float Music 1", "set-int coins 1000",
        "set-int LevelsCleared 6", "set-int OilTankerLevelsCleared 6", "set-int DrivingSchoolLevelsCleared 6",
        "load MainMenu",
        "press /UI/PlayScreen/Play",
        "wait-until active /UI/VehiclePanel 6",
        "wait-until inactive /UI/Loading 1",
        "press /UI/VehiclePanel/Next",
        "wait-until active /UI/ModeScreen 6",
        "wait-until inactive /UI/Loading 1",
        "expect-inactive /UI/ModeScreen/OpenWorld/Locked",
        "expect-inactive /UI/ModeScreen/Free/Locked",
        "press /UI/ModeScreen/DrivingSchool/Card",
        "press /UI/ModeScreen/Next",
        "wait-until active /UI/SchoolLevels 6",
        "expect-inactive /UI/SchoolLevels/Levels/Level06/Lock",
        "expect-active /UI/SchoolLevels/Levels/Level07/Lock",
        'expect-text /UI/SchoolLevels/Progress/Remaining == "15"',
    ]) + "\n"


def generate():
    folder = os.path.join(OUT, "scenarios", "drivingschool")
    os.makedirs(folder, exist_ok=True)
    for lesson in lessons.all_lessons():
        with open(os.path.join(folder, "lesson%02d.scn" % lesson.NUMBER), "w") as f:
            f.write(lesson_scenario(lesson))
    for name, text in (("from-menu", from_menu()), ("open-world-opens", open_world_opens()), ("lesson-failed", lesson_failed()),
                       ("saved-level-repaired", saved_level_repaired()), ("low-memory", low_memory())):
        with open(os.path.join(folder, "%s.scn" % name), "w") as f:
            f.write(text)
    by_number = {l.NUMBER: l for l in lessons.all_lessons()}
    for name, number, broken in violations():
        with open(os.path.join(folder, "broken-%s.scn" % name), "w") as f:
            f.write(lesson_scenario(by_number[number], broken))
