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


def lesson_start(lesson, level=None):
    n = lesson.NUMBER
    return [
        "set-int DrivingSchoolLevel %d" % (level or n),
        "set-int DrivingSchoolLevelsCleared %d" % (level or n),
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


def lesson_scenario(lesson):
    legs = lesson.legs()
    out = ["# Lesson %d, %s, driven by the rules: %s." % (lesson.NUMBER, lesson.TITLE, ", ".join(lesson.RULES)),
           "# Generated from the lesson's legs by tools/content/drivingschool/scenarios.py."]
    out += lesson_start(lesson)
    root = "/%s(Clone)/Route" % lesson.name()
    for k, (name, _, action) in enumerate(legs):
        if k > 0:
            # The next rule volume's entry is judged once the last popup has gone.
            out.append("wait-until field %s DS_CheckPointTrigger.dsOperationHandled == false 8" % TRUCK)
        out.append('follow "%s/%s" %d 120' % (root, name, speed_for(lesson, action)))
        out += leg_end(lesson, action, name)
    verdicts = expected_verdicts(lesson)
    out += [
        "# The destination parks the truck; the celebration leads to the dialog.",
        "wait-until active /HUD/LevelClear 15",
        'expect-text /HUD/LevelClear/Pages/Page0/Reward == "500"',
        'expect-text /HUD/LevelClear/Pages/Page0/Report contains "Rules followed: %d   broken: 0"' % verdicts,
    ]
    for rule in sorted(set(lesson.RULES) - {"pedestrians", "road closed", "road works", "no left turn", "no parking"}):
        out.append('expect-text /HUD/LevelClear/Pages/Page0/Report contains "Followed  %s at"' % rule)
    low, high = START_COINS + 500 + 30 * verdicts, START_COINS + 500 + 54 * verdicts
    nxt = min(lesson.NUMBER + 1, 21)
    out += [
        "# Every verdict paid 30 to 54 coins at once, and the lesson 500.",
        "expect-save int coins >= %d" % low,
        "expect-save int coins <= %d" % high,
        "expect-save int DrivingSchoolLevel == %d" % nxt,
        "expect-save int DrivingSchoolLevelsCleared == %d" % nxt,
    ]
    return "\n".join(out) + "\n"


def generate():
    folder = os.path.join(OUT, "scenarios", "drivingschool")
    os.makedirs(folder, exist_ok=True)
    for lesson in lessons.all_lessons():
        with open(os.path.join(folder, "lesson%02d.scn" % lesson.NUMBER), "w") as f:
            f.write(lesson_scenario(lesson))
