"""The driving-school scene: the school's controller with every setting, its
lesson screens (instruction panel, alert panel, highlighters, turn guides,
rule signs and the traffic light's screen copy), the reward popup and emojis
the judge puts on the driving canvas, the dialogs with the lesson report,
the learner trucks and the twenty lesson templates (lessons.py).

The town is the career's city (CareerWorld), loaded with the scene; the
school's own furniture (signals, signs, painted lines, pedestrians) comes
with each lesson template, so a lesson carries everything it judges.
"""
from lib import *
from art import dress
from career import vehicles, world
from drivingschool import lessons, town

G = "/GameController:DS_GameController"
def gc(op, arg=None): return [G, op] if arg is None else [G, op, arg]
H = "/HUD/"

TRUCKS = [("SchoolTruck01", "#f0f0f0", 8000, 80), ("SchoolTruck02", "#f0c020", 8500, 80),
          ("SchoolTruck03", "#40a0e0", 9000, 85), ("SchoolTruck04", "#e05040", 9500, 85)]


def school_truck(name, color, mass, speed):
    """A career truck with the school's behaviours in place of the career's:
    the judge, the school's lights and the school's fail-volume handler."""
    t = vehicles.truck_object(name, color, mass, speed)
    swap = {"VehicleManager": {"DS_VehicleManager": {}},
            "checkPointTrigger": {"DS_CheckPointTrigger": {"coinsSplash": ["@CoinSplash"], "splashSound": "."}},
            "LightController": {"DS_LightController": dict(vehicles.LIGHTS)}}
    comps = []
    for c in t["components"]:
        (kind, _), = c.items()
        comps.append(swap.get(kind, c))
    t["components"] = comps
    # The learner's truck drives on its own physics layer, so the road stopper
    # can let it through closures that are solid for everything else.
    t["layer"] = town.LEARNER_LAYER
    for child in t["children"]:
        if child["name"] == "Chassis":
            child["layer"] = town.LEARNER_LAYER
    # An L-plate on the roof says who is driving.
    t["children"].append(obj("LPlate", [mr(0, [0.9, 0.9, 0.05], "#ffffff", center=[0, 3.3, 2.4])], [
        obj("L", [mr(0, [0.15, 0.6, 0.06], "#e02020", center=[-0.15, 3.3, 2.42]),
                  mr(0, [0.45, 0.15, 0.06], "#e02020", center=[0.0, 3.07, 2.42])])]))
    return t


def schoolyard():
    """The school every learner sets out from: its building beside the first
    lesson's street, learner cars parked in front and a row of practice cones."""
    # Whole cars on their wheels, standing on the ground.
    cars = [obj("LearnerCar%d" % i, [dress.model("traffic_hatch", c)], pos=[15.5, 0.0, 78.0 + 7.0 * i], rot=[0, 90, 0])
            for i, c in enumerate(["#f0c020", "#40a0e0", "#e05040"])]
    return obj("Schoolyard", None, [
        town.school_building("School", (27.5, 100.0)),
        obj("ParkedCars", None, cars),
        town.cones("PracticeCones", (12.0, 112.0), (40.0, 112.0), 6),
    ])


def touch(name, pos, size, s):
    return obj(name, [rt(pos, size), img("#ffffff40"), {"TouchButton": {}},
                      {"Button": {"onPointerDown": [[H + "Controller/%s:TouchButton" % name, "Press"]],
                                  "onPointerUp": [[H + "Controller/%s:TouchButton" % name, "Release"]]}}], [label(s, 36)])


controller = panel("Controller", [
    obj("Pedals", [rt((700, -380), (500, 260))], []),
    touch("Accelerator", (820, -360), (200, 280), "GAS"),
    touch("Brake", (580, -380), (200, 200), "BRAKE"),
    touch("Left", (-820, -380), (200, 200), "<"),
    touch("Right", (-580, -380), (200, 200), ">"),
    obj("SteeringWheel", [rt((-700, -330), (320, 320)), img("#20202080")], active=False),
    obj("Steering", [rt((-700, -380), (500, 260))], []),
    *driving_buttons(gc),
], active=False)


def stats(kind):
    return [text("Time", "", (150, 200), (400, 60)), text("Reward", "", (150, 140), (400, 60)),
            text("Distance", "", (150, 80), (400, 60)), text("Total", "", (150, 20), (400, 60)),
            text("TimeLabel", "Time left", (-250, 200), (400, 60)), text("RewardLabel", "Reward", (-250, 140), (400, 60)),
            text("DistanceLabel", "Distance", (-250, 80), (400, 60)),
            text("TotalLabel", "Coins" if kind == "clear" else "Score", (-250, 20), (400, 60)),
            # Why coins were won or taken: every verdict of the lesson, one line each.
            obj("Report", [rt((0, -190), (1400, 340)), txt("", 30, 1)])]


def dialog(name, title, color, buttons, kind):
    return panel(name, [
        text("Title", title, (0, 420), (1200, 120), 90),
        obj("Tabs", [rt((0, 330), (900, 100))], [obj("Tab0", [rt((0, 0), (400, 90))], [
            look("Highlight", "#f0c040", False, size=(400, 10), pos=(0, -45))])]),
        obj("Pages", [rt((0, 0), (1400, 640))], [obj("Page0", [FULL], stats(kind))]),
    ] + buttons, active=False, color=color)


levelClear = dialog("LevelClear", "LESSON PASSED", "#0c1420e8", [
    button("Next", (420, -440), (340, 110), "Next lesson", [gc("levelClearMenu", 2)], "#2a8f3a"),
    button("Restart", (0, -440), (340, 110), "Again", [gc("levelClearMenu", 1)], "#384458"),
    button("Menu", (-420, -440), (340, 110), "Menu", [gc("levelClearMenu", 0)], "#5a5a66"),
    button("DoubleReward", (760, -300), (300, 90), "Double reward", [gc("DoubleReward")], "#c08a20"),
], "clear")
levelClear["components"].append({"Timeline": {"playOnAwake": True, "signalTimes": [0.5], "signalTargets": [H + "CoinCount"],
                                              "signalOperations": ["DS_CoinsCounter.IncrementHandler"], "signalArguments": ["0.5"]}})
gameOver = dialog("GameOver", "LESSON FAILED", "#200c0ce8", [
    button("Restart", (220, -440), (340, 110), "Retry", [gc("gameOverMenu", 1)], "#2a8f3a"),
    button("Menu", (-220, -440), (340, 110), "Menu", [gc("gameOverMenu", 0)], "#5a5a66"),
], "failed")


def pause_dialog():
    def tabbar():
        return obj("Tabs", [rt((0, 300), (900, 100))], [
            button("Tab%d" % i, (-220 + 440 * i, 0), (400, 90), n, [gc("PauseTabsHandler", i)], "#384458",
                   children=[look("Highlight", "#f0c040", False, size=(400, 10), pos=(0, -45))])
            for i, n in enumerate(["Game", "Controls"])])
    return panel("Pause", [
        text("Title", "PAUSED", (0, 420), (1200, 120), 90), tabbar(),
        obj("Pages", [rt((0, -20), (1200, 500))], [
            obj("Page0", [FULL], [
                text("SoundLabel", "Sound", (-300, 100), (300, 60)),
                obj("SoundSlider", [rt((150, 100), (500, 60)), img("#404858"), {"Slider": {"value": 1}}]),
                text("MusicLabel", "Music", (-300, 0), (300, 60)),
                obj("MusicSlider", [rt((150, 0), (500, 60)), img("#404858"), {"Slider": {"value": 1}}])]),
            obj("Page1", [FULL], [
                button(n, (-420 + 420 * i, 0), (360, 140), n, [gc("PauseselectControls", n)], "#384458",
                       children=[look("Selected", "#40c060", False, size=(360, 14), pos=(0, -60))])
                for i, n in enumerate(["Buttons", "Steering", "Tilt"])]),
        ]),
        button("Resume", (420, -400), (340, 120), "Resume", [gc("pauseElements", 2)], "#2a8f3a"),
        button("Restart", (0, -400), (340, 120), "Restart", [gc("pauseElements", 1)], "#384458"),
        button("Menu", (-420, -400), (340, 120), "Menu", [gc("pauseElements", 0)], "#5a5a66"),
    ], active=False, color="#0c1420e0")


def lesson_screens():
    """The instruction panel before the drive, the alert panel in slow motion,
    and the records of every lesson's texts that fill them."""
    records = [obj("Lesson%02d" % l.NUMBER, [{"InstructionsData": {
        "icon": l.ICON, "contextTitle": "Lesson %d: %s" % (l.NUMBER, l.TITLE),
        "instruction_Context": l.INSTRUCTION, "alert_Context": l.ALERT}}]) for l in lessons.all_lessons()]
    instruction = panel("MissionInstruction", [
        obj("Icon", [rt((-560, 260), (160, 160)), img("#f0c040", ray=False)]),
        obj("Title", [rt((100, 260), (1100, 110)), txt("", 64, 3)]),
        obj("Context", [rt((0, 0), (1400, 340)), txt("", 44, 0),
                        {"DS_TypeWriterEffect": {"delay": 0.03, "typerAudioSource": H + "Lesson/Typer", "typerAudioClip": "typewriter"}}]),
        button("Continue", (0, -360), (420, 130), "Let's drive", [gc("Continue")], "#2a8f3a"),
    ], active=False, color="#0c1420f0")
    alert = panel("MissionAlert", [
        obj("Icon", [rt((-460, 160), (140, 140)), img("#ff8020", ray=False)]),
        obj("Title", [rt((100, 160), (900, 100)), txt("", 56, 3)]),
        obj("Context", [rt((0, -20), (1100, 200)), txt("", 42)]),
        button("OK", (0, -230), (320, 110), "OK", [gc("AlertOK")], "#2a8f3a"),
    ], active=False, color="#201408e0", size=(1300, 650), full=False)
    return obj("Lesson", [FULL, {"DS_InstructionHandler": {
        "instruction_ContextTitle": H + "Lesson/MissionInstruction/Title", "instruction_Icon": H + "Lesson/MissionInstruction/Icon",
        "instruction_Context": H + "Lesson/MissionInstruction/Context",
        "alert_ContextTitle": H + "Lesson/MissionAlert/Title", "alert_Context": H + "Lesson/MissionAlert/Context",
        "alert_Icon": H + "Lesson/MissionAlert/Icon",
        "instructionsData": [H + "Lesson/Records/Lesson%02d:InstructionsData" % l.NUMBER for l in lessons.all_lessons()]}}], [
        obj("Typer", [{"AudioSource": {"playOnAwake": False, "volume": 0.5}}]),
        obj("Records", None, records), instruction, alert])


def highlighter(name, pos, size, s):
    """An overlay over a control the learner must press; pressing it presses the control."""
    return obj(name, [rt(pos, size), img("#ffd04090"), {"Button": {"onClick": [gc("HighlighterButtonClicked")]}}],
               [label(s, 28)], active=False)


def signs():
    lamp = lambda n, c, y: obj(n, [rt((0, y), (70, 70)), img(c, ray=False)], active=False)
    return obj("Signs", [FULL], [
        obj("LeftTurnGuide", [rt((-300, 200), (220, 160)), img("#30c0ff80", ray=False)], [label("<- TURN LEFT", 30)], active=False),
        obj("RightTurnGuide", [rt((300, 200), (220, 160)), img("#30c0ff80", ray=False)], [label("TURN RIGHT ->", 30)], active=False),
        obj("TrafficLight", [rt((-860, 120), (110, 260)), img("#101010d0", ray=False)],
            [lamp("Red", "#ff2020", 80), lamp("Yellow", "#ffc020", 0), lamp("Green", "#20e040", -80)], active=False),
        obj("SpeedLimit", [rt((-860, -120), (150, 150)), img("#ffffff", ray=False)], [label("50", 56)], active=False),
        obj("StopSign", [rt((-700, -120), (150, 150)), img("#d02020", ray=False)], [label("STOP", 40)], active=False),
        obj("SchoolZone", [rt((-860, -300), (200, 150)), img("#f0d020", ray=False)], [label("SCHOOL 40", 30)], active=False),
    ])


def popup_templates():
    popup = obj("ClaimReward", [rt((0, 300), (760, 130)), img("#000000b0", ray=False), {"DS_ClaimRewards": {
        "contextText": "Context", "creditText": "Credit", "happyEmoji": "Happy", "cryEmoji": "Cry"}}], [
        obj("Context", [rt((-20, 0), (420, 100)), txt("", 40)]),
        obj("Credit", [rt((270, 0), (160, 100)), txt("", 48)]),
        obj("Happy", [rt((-315, 0), (90, 90)), img("#40e060", ray=False)], [label(":)", 40)], active=False),
        obj("Cry", [rt((-315, 0), (90, 90)), img("#4080ff", ray=False)], [label(":(", 40)], active=False),
    ])
    happy = obj("HappyEmoji", [rt((500, 300), (120, 120)), img("#40e060", ray=False), {"DS_DestroyObject": {}}], [label(":D", 56)])
    cry = obj("CryEmoji", [rt((500, 300), (120, 120)), img("#4080ff", ray=False), {"DS_DestroyObject": {}}], [label(":'(", 56)])
    return {"ClaimReward": popup, "HappyEmoji": happy, "CryEmoji": cry}


def hud():
    return obj("HUD", [{"Canvas": {"referenceResolution": [1920, 1080]}}], [
        obj("MiniMap", [rt((-40, -40), (300, 300), amin=(1, 1), amax=(1, 1), pivot=(1, 1)), img("#10202880", ray=False),
                        {"CanvasGroup": {"alpha": 0, "interactable": False}},
                        {"Minimap": {"worldMin": world.WORLD_MIN, "worldMax": world.WORLD_MAX}}]),
        controller, signs(),
        # The judge's popups and emojis appear here.
        obj("VehicleCanvas", [FULL]),
        obj("CoinShower", [rt((0, 120), (900, 500)), {"ParticleSystem": {"playOnAwake": True, "looping": True, "emissionRate": 40,
                                                                         "startColor": "#ffd040"}}], active=False),
        obj("Highlights", [FULL], [
            highlighter("LeftIndicator", (-200, 460), (150, 130), "PRESS"),
            highlighter("RightIndicator", (60, 460), (150, 130), "PRESS"),
            highlighter("BrakePedal", (580, -380), (240, 240), "BRAKE"),
        ]),
        panel("EngineStart", [button("StartEngine", (0, -200), (520, 200), "Start Engine",
                                     [gc("toggleEngine"), gc("DistanceCheck", True)], "#2a8f3a")], active=False),
        lesson_screens(),
        obj("Confetti", [rt((0, 200), (1600, 600)), {"ParticleSystem": {"playOnAwake": True, "burst": 120, "startColor": "#ff60c0"}}],
            active=False),
        panel("Congratulations", [text("Message", "Lesson passed!", (0, 200), (1200, 140), 100)], active=False),
        levelClear, gameOver, pause_dialog(),
        # Counts the reward on the lesson-clear dialog; outside it so the balance is read at the start.
        obj("CoinCount", [{"DS_CoinsCounter": {"coinsText": H + "LevelClear/Pages/Page0/Reward",
                                               "totalCoinsText": H + "LevelClear/Pages/Page0/Total",
                                               "coinsSound": "/HUD/CoinCount", "coinsCredit": 500, "numberIncrement": 10}},
                          {"AudioSource": {"playOnAwake": False, "loop": True, "clip": "coins"}}]),
        panel("StartLoading", [text("Message", "Loading the lesson...", (0, 0), (1000, 100), 60),
                               obj("Bar", [rt((0, -120), (1000, 40)), img("#303848", ray=False),
                                           {"Scrollbar": {"size": 0.096, "interactable": False}}])],
              active=False, color="#0c1018", extra=[{"DS_LoadBar": {"_gameController": G, "scrollBar": H + "StartLoading/Bar"}}]),
    ])


FIELDS = {
    "environment": "CareerWorld",
    "impulse": "/Impulse", "explosionEffect": "/Explosion", "flashFeedback": "/Flash",
    "_cameraBlender": "/CameraBlender", "cameraObj": "/CameraRig/MainCamera",
    "_miniMap": H + "MiniMap", "_miniMapUI": H + "MiniMap",
    "canvasController": H + "Controller", "engineStart": H + "EngineStart", "StartLoadingPanel": H + "StartLoading",
    "levelClearDialogue": H + "LevelClear", "pauseDialogue": H + "Pause", "gameOverDialogue": H + "GameOver",
    "congratulationsPanel": H + "Congratulations",
    "controls": [H + "Controller/Pedals", H + "Controller/Steering"],
    "pauseTab_Highlighter": [H + "Pause/Tabs/Tab%d/Highlight" % i for i in range(2)],
    "pauseTab_Context": [H + "Pause/Pages/Page%d" % i for i in range(2)],
    "clearTab_Highlighter": [H + "LevelClear/Tabs/Tab0/Highlight"], "clearTab_Context": [H + "LevelClear/Pages/Page0"],
    "failedTab_Highlighter": [H + "GameOver/Tabs/Tab0/Highlight"], "failedTab_Context": [H + "GameOver/Pages/Page0"],
    "clearGameTime": H + "LevelClear/Pages/Page0/Time", "clearReward": H + "LevelClear/Pages/Page0/Reward",
    "clearDistance": H + "LevelClear/Pages/Page0/Distance", "clearTotalReward": H + "LevelClear/Pages/Page0/Total",
    "failedGameTime": H + "GameOver/Pages/Page0/Time", "failedReward": H + "GameOver/Pages/Page0/Reward",
    "failedDistance": H + "GameOver/Pages/Page0/Distance", "failedTotalReward": H + "GameOver/Pages/Page0/Total",
    "clearLessonReport": H + "LevelClear/Pages/Page0/Report", "failedLessonReport": H + "GameOver/Pages/Page0/Report",
    "soundSlider": H + "Pause/Pages/Page0/SoundSlider", "musicSlider": H + "Pause/Pages/Page0/MusicSlider",
    "buttonsSelected": H + "Pause/Pages/Page1/Buttons/Selected", "steeringSelected": H + "Pause/Pages/Page1/Steering/Selected",
    "tiltSelected": H + "Pause/Pages/Page1/Tilt/Selected",
    "leftIndicator": H + "Controller/LeftInd", "rightIndicator": H + "Controller/RightInd",
    "headlightIcon": H + "Controller/HeadLights", "doubleIndicatorIcon": H + "Controller/Hazard",
    "btnPressedColor": "#ffa000", "gamePlayMusic": "/Music",
    "truckArray": ["@" + t[0] for t in TRUCKS], "currentTruck": 0,
    "leftIndicatorButton": H + "Controller/LeftInd", "rightIndicatorButton": H + "Controller/RightInd",
    "missionInstructionPanel": H + "Lesson/MissionInstruction", "missionAlertPanel": H + "Lesson/MissionAlert",
    "leftIndicatorHighlighter": H + "Highlights/LeftIndicator", "rightIndicatorHighlighter": H + "Highlights/RightIndicator",
    "brakePedalHighlighter": H + "Highlights/BrakePedal",
    "leftHighlighter": H + "Signs/LeftTurnGuide", "rightHighlighter": H + "Signs/RightTurnGuide",
    "trafficLightParent": H + "Signs/TrafficLight", "speedLimitIcon": H + "Signs/SpeedLimit", "stopSign": H + "Signs/StopSign",
    "schoolZoneWarning": H + "Signs/SchoolZone",
    "redLight": H + "Signs/TrafficLight/Red", "yellowLight": H + "Signs/TrafficLight/Yellow", "greenLight": H + "Signs/TrafficLight/Green",
    "coinsSpreads": H + "CoinShower", "confettiEffect": H + "Confetti",
    "claimRewardTemplates": "@ClaimReward", "happyEmojiTemplate": "@HappyEmoji", "cryEmojiTemplate": "@CryEmoji",
    "vehicleCanvas": H + "VehicleCanvas",
}


def register_scene(name):
    """Adds the scene to the build list, after the others, unless it is there."""
    import json, os
    from lib import OUT
    path = os.path.join(OUT, "build.json")
    with open(path) as f:
        build = json.load(f)
    if any(s["name"] == name for s in build["scenes"]):
        return
    build["scenes"].append({"name": name, "file": "scenes/%s.json" % name})
    with open(path, "w") as f:
        json.dump(build, f, indent=2)
        f.write("\n")


def generate():
    register_scene("DrivingSchool")
    fields = dict(FIELDS)
    all_lessons = lessons.all_lessons()
    numbers = [l.NUMBER for l in all_lessons]
    if numbers != list(range(1, len(all_lessons) + 1)):
        raise SystemExit("driving-school lessons must be numbered 1 to %d without gaps, found %s" % (len(all_lessons), numbers))
    fields["DSLevelsTemplates"] = ["@" + l.name() for l in all_lessons]
    fields["DSLevelTimer"] = [l.TIME for l in all_lessons]
    scene = {"objects": [
        obj("GameController", [{"DS_GameController": fields}], [
            obj("Input", [{"MobileInput": {"accelerator": H + "Controller/Accelerator", "brake": H + "Controller/Brake",
                                           "left": H + "Controller/Left", "right": H + "Controller/Right",
                                           "steeringWheelObject": H + "Controller/SteeringWheel"}}])]),
        obj("StopPlayer", [{"DS_StopPlayer": {}}]),
        obj("RoadStopper", [{"DS_RoadStopper": {}}]),
        # Below 3072 MB the career's site dressing, which no lesson drives to, is left out.
        schoolyard(),
        # Below 3072 MB the schoolyard's dressing, which no lesson judges, is left out.
        obj("Trimming", [{"DS_Optimization": {"objs": ["/Schoolyard"], "minRAM": 3072}}]),
        obj("CameraRig", None, [obj("MainCamera", [{"Camera": {"fieldOfView": 60}}, {"ChaseCamera": {"distance": 14, "height": 5}}])]),
        obj("CameraBlender", [{"CameraBlender": {}}]),
        obj("Sun", [{"Light": {"type": 0, "intensity": 0.3}}], rot=[55, 30, 0]),
        obj("Impulse", [{"FeedbackPlayer": {"shakeAmplitude": 0.3, "shakeDuration": 0.35}}]),
        # A red flash over the screen for every broken rule.
        obj("Flash", [{"FeedbackPlayer": {"shake": False, "flash": True, "flashColor": "#ff202060", "flashDuration": 0.3}}]),
        obj("Explosion", [{"ParticleSystem": {"playOnAwake": True, "looping": False, "burst": 60, "lifetime": 1.0,
                                              "startSpeed": 5, "startSize": 0.5, "startColor": "#ff8020", "endColor": "#40404000"}}],
            active=False),
        obj("Music", [{"AudioSource": {"playOnAwake": True, "loop": True, "clip": "music", "volume": 0.6}}]),
        obj("Traffic", [{"TrafficSettings": {"carCount": 6}}]),
        hud(),
    ]}
    write("scenes/DrivingSchool.json", scene, """The driving school: the school's controller with its lesson screens, the
rule signs and the traffic light's screen copy the judge switches, the
reward popups' canvas, the dialogs with the lesson report and the driving
controls. The town is the career's city, loaded with it; each lesson comes
from its lesson template, which also places the learner's truck.""")
    for name, t in popup_templates().items():
        write("templates/%s.json" % name, t, "Driving school: the %s the judge puts on the driving canvas." % name)
    for name, color, mass, speed in TRUCKS:
        write("templates/%s.json" % name, school_truck(name, color, mass, speed), """A learner's truck: the career truck with the driving school's judge,
lights and fail-volume handler, and an L-plate on the roof.""")
    for l in all_lessons:
        write("templates/%s.json" % l.name(), l.template(), l.header())
