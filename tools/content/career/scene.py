"""The career scene: the gameplay controller with every setting, its dialogs
and driving controls, the cut-scenes of every level, the operation panels
and their machines, and the camera. The operation modules (operations/*.py)
and level modules (levels/levelNN.py) add their parts; this file puts them
together.

A module may define any of:
  settings()   -> dict of GameControllerScript fields it fills
  hud()        -> objects added under /HUD (operation panels)
  scene()      -> root objects added to the career scene (machines, cameras)
  templates()  -> {name: object} templates it owns (replacing a vehicle of the same name)
  animations() -> animation controllers (dicts) written to content/animations/
A level module also defines NUMBER, TIME (seconds), template() and
cutscenes() -> (starting, ending), each an object or None; or, for a level
that opens with a fly-over shot, opening() -> a common.FlyOver, whose shot
becomes the starting cut-scene and whose caption joins the HUD.
"""
import glob
import importlib.util
import os
import sys

from lib import *
from career import cruise, mirrors, rig, roadside, vehicles, world

G = "/GameController:GameControllerScript"
def gc(op, arg=None): return [G, op] if arg is None else [G, op, arg]
H = "/HUD/"
H = "/HUD/"
def tab(prefix, n): return ["%s/Tabs/Tab%d/Highlight" % (prefix, i) for i in range(n)], ["%s/Pages/Page%d" % (prefix, i) for i in range(n)]
def tabs(names, opname):
    return obj("Tabs", [rt((0, 300), (900, 100))], [
        button("Tab%d" % i, ((i - (len(names) - 1) / 2) * 440, 0), (400, 90), n, [gc(opname, i)], "#384458",
               children=[look("Highlight", "#f0c040", False, size=(400, 10), pos=(0, -45))]) for i, n in enumerate(names)])
def touch(group, name, pos, size, s, on_press=()):
    me = H + "Controller/%s/%s:TouchButton" % (group, name)
    # Each has its canvas group: cruise control dims and locks it.
    return obj(name, [rt(pos, size), img("#ffffff40"), {"TouchButton": {}}, {"CanvasGroup": {}},
                      {"Button": {"onPointerDown": [[me, "Press"]] + list(on_press), "onPointerUp": [[me, "Release"]]}}], [label(s, 36)])
def with_components(o, *components):
    o["components"] = o.get("components", []) + list(components)
    return o
def pinned(o):
    """Pins a control laid out about the middle of the 1920 x 1080 screen to
    the nearest corner or edge, so it stays there on wider or taller screens
    (the same place at 16:9)."""
    r = next((c["RectTransform"] for c in o.get("components", []) if "RectTransform" in c), None)
    if r is None or "anchorMin" in r: return o
    x, y = r["anchoredPosition"]
    ax = 0.5 if abs(x) < 500 else (1.0 if x > 0 else 0.0)
    ay = 1.0 if y > 300 else (0.0 if y < -100 else 0.5)
    r["anchoredPosition"] = [x - (ax - 0.5) * 1920, y - (ay - 0.5) * 1080]
    r["anchorMin"] = r["anchorMax"] = [ax, ay]
    return o
DASH = H + "Controller/"
controller = panel("Controller", [pinned(o) for o in [
    # The pedals and the steering are what pause and game over hide (`controls`).
    obj("Pedals", [rt((700, -380), (500, 280))], [
        touch("Pedals", "Accelerator", (120, 20), (200, 280), "GAS"),
        touch("Pedals", "Brake", (-120, 0), (200, 200), "BRAKE", [gc("playSound", 1)])]),
    # Shown when a machine hands the truck back, pointing at the brake for a few seconds.
    obj("BrakeArrows", [rt((580, -220), (200, 80)), img("#ffd040", ray=False),
                        {"Timeline": {"playOnAwake": True, "signalTimes": [4], "signalTargets": [H + "Controller/BrakeArrows"],
                                      "signalOperations": ["SetActive"], "signalArguments": ["false"]}}],
        [label("v  v", 40)], active=False),
    obj("Steering", [rt((-700, -380), (500, 320))], [
        touch("Steering", "Left", (-120, 0), (200, 200), "<"),
        touch("Steering", "Right", (120, 0), (200, 200), ">"),
        obj("SteeringWheel", [rt((0, 20), (280, 280)), {"Image": {"color": "#ffffff", "sprite": "icon:steering-wheel"}},
                              {"CanvasGroup": {}}], active=False)]),
    *driving_buttons(gc),
    # The top-right corner is the banner's and the minimap's.
    icon_button("EngineOff", (-330, 460), (110, 90), "power", [gc("toggleEngineOff")]),
    # The driving readouts: speed and gear at the bottom, the time driven and
    # the way on under the top row (DrivingHud on the controller fills them).
    obj("Dash", [rt((0, -440), (380, 170)), img("#101820b0", ray=False)], [
        text("Speed", "0", (-70, 15), (220, 110), 96), text("Unit", "km/h", (-70, -55), (220, 40), 30),
        obj("Gear", [rt((115, 0), (110, 110)), img("#2a3446", ray=False)], [obj("Value", [FULL, txt("N", 64)])])]),
    obj("Timer", [rt((-640, 460), (220, 80)), img("#101820b0", ray=False)], [
        icon("Icon", "timer", (-70, 0), (56, 56), "#f0c040"), text("Value", "00:00", (30, 0), (150, 70), 40)]),
    # Under the driver-message banner.
    obj("Guide", [rt((0, -310), (620, 80), amin=(0.5, 1), amax=(0.5, 1)), img("#101820b0", ray=False)], [
        icon("Arrow", "guide-arrow", (-270, 0), (70, 70), "#40d0ff"), text("Objective", "", (40, 0), (520, 70), 38)]),
    button("Radio", (520, -120), (110, 90), "Radio", [gc("playSound", 4)], "#303848"),
] + cruise.controls() + [
    # Shown once it rains: the wipers start with the first press. Whenever it
    # shows (the rain has started, or the wipers were switched off in it), the
    # driver is told to use them a few seconds later.
    with_components(icon_button("WipersOff", (320, 460), (110, 90), "wipers", [
        gc("playSound", 2), [H + "Controller/WipersOn", "SetActive", True], [H + "Controller/WipersOff", "SetActive", False]],
        active=False), {"OnEnableEvent": {"eventDelay": 6.5, "eventToCall": [["/Weather:SkyboxChanger", "showWiperMsg"]]}}),
    icon_button("WipersOn", (320, 460), (110, 90), "wipers", [gc("playSound", 2), [H + "Controller/WipersOff", "SetActive", True],
                                                           [H + "Controller/WipersOn", "SetActive", False]], "#ffa000", active=False),
# The mirror views are laid out for the mirror cameras' rects, so they keep
# the centre anchoring those are worked out for.
]] + mirrors.controls(), active=False, extra=[{"DrivingHud": {"speedText": DASH + "Dash/Speed", "gearText": DASH + "Dash/Gear/Value",
                                               "timerText": DASH + "Timer/Value", "objectiveText": DASH + "Guide/Objective",
                                               "arrow": DASH + "Guide/Arrow", "objectivePanel": DASH + "Guide"}}])
clearHi, clearCx = tab(H + "LevelClear", 1)
failHi, failCx = tab(H + "GameOver", 1)
pauseHi, pauseCx = tab(H + "Pause", 3)
def stats(kind):
    return [text("Time", "", (150, 120), (400, 60)), text("Reward", "", (150, 50), (400, 60)),
            text("Distance", "", (150, -20), (400, 60)), text("Total", "", (150, -90), (400, 60)),
            text("TimeLabel", "Time left", (-250, 120), (400, 60)), text("RewardLabel", "Reward", (-250, 50), (400, 60)),
            text("DistanceLabel", "Distance", (-250, -20), (400, 60)), text("TotalLabel", "Coins" if kind == "clear" else "Score", (-250, -90), (400, 60))]
levelClear = panel("LevelClear", [
    text("Title", "LEVEL COMPLETE", (0, 400), (1200, 120), 90),
    obj("Tabs", [rt((0, 300), (900, 100))], [obj("Tab0", [rt((0, 0), (400, 90))], [look("Highlight", "#f0c040", False, size=(400, 10), pos=(0, -45))])]),
    obj("Pages", [rt((0, -20), (1200, 500))], [obj("Page0", [FULL], stats("clear"))]),
    button("Next", (420, -380), (340, 120), "Next", [gc("levelClearMenu", 2)], "#2a8f3a"),
    button("Restart", (0, -380), (340, 120), "Restart", [gc("levelClearMenu", 1)], "#384458"),
    button("Menu", (-420, -380), (340, 120), "Menu", [gc("levelClearMenu", 0)], "#5a5a66"),
    button("DoubleReward", (0, -240), (420, 100), "Double reward", [gc("DoubleReward")], "#c08a20"),
    rig.showroom(),
], active=False, color="#0c1420e0", extra=[
  {"Timeline": {"playOnAwake": True, "signalTimes": [0.5], "signalTargets": [H + "CoinCount"],
                "signalOperations": ["CoinsCounter.IncrementHandler"], "signalArguments": ["0.5"]}}])
gameOver = panel("GameOver", [
    text("Title", "LEVEL FAILED", (0, 400), (1200, 120), 90),
    obj("Tabs", [rt((0, 300), (900, 100))], [obj("Tab0", [rt((0, 0), (400, 90))], [look("Highlight", "#f0c040", False, size=(400, 10), pos=(0, -45))])]),
    obj("Pages", [rt((0, -20), (1200, 500))], [obj("Page0", [FULL], stats("failed"))]),
    button("Restart", (220, -380), (340, 120), "Restart", [gc("gameOverMenu", 1)], "#2a8f3a"),
    button("Menu", (-220, -380), (340, 120), "Menu", [gc("gameOverMenu", 0)], "#5a5a66"),
], active=False, color="#200c0ce0")
pause = panel("Pause", [
    text("Title", "PAUSED", (0, 420), (1200, 120), 90),
    tabs(["Game", "Controls", "Keys"], "PauseTabsHandler"),
    obj("Pages", [rt((0, -20), (1200, 500))], [
        obj("Page0", [FULL], [
            text("SoundLabel", "Sound", (-300, 100), (300, 60)),
            obj("SoundSlider", [rt((150, 100), (500, 60)), img("#404858"), {"Slider": {"value": 1}}]),
            text("MusicLabel", "Music", (-300, 0), (300, 60)),
            obj("MusicSlider", [rt((150, 0), (500, 60)), img("#404858"), {"Slider": {"value": 1}}])] + roadside.fps_switch()),
        obj("Page1", [FULL], [
            button(n, (-420 + 420 * i, 0), (360, 140), n, [gc("PauseselectControls", n)], "#384458",
                   children=[look("Selected", "#40c060", False, size=(360, 14), pos=(0, -60))]) for i, n in enumerate(["Buttons", "Steering", "Tilt"])]),
        # The keyboard and gamepad keys, which the desktop lists in this box.
        obj("Page2", [FULL], [obj("KeyMap", [rt((0, 0), (1400, 480)), img("#0a0e16c0", ray=False)])]),
    ]),
    button("Resume", (420, -400), (340, 120), "Resume", [gc("pauseElements", 2)], "#2a8f3a"),
    button("Restart", (0, -400), (340, 120), "Restart", [gc("pauseElements", 1)], "#384458"),
    button("Menu", (-420, -400), (340, 120), "Menu", [gc("pauseElements", 0)], "#5a5a66"),
], active=False, color="#0c1420e0")
BANNER_SHOWN = [0, -160]  # under the top row of buttons
BANNER_HIDDEN = [0, 200]
def hud(extra):
  return obj("HUD", [{"Canvas": {"referenceResolution": [1920, 1080]}}], [
    # Drops on the screen while it rains (the weather sets "Value").
    obj("RainDrops", [FULL, {"Animator": {"controller": "RainDrops"}}],
        [obj("Drops", [FULL, img("#a0c0ff30", ray=False)], active=False)]),
    # Below the top banner's strip.
    obj("MiniMap", [rt((-40, -130), (300, 300), amin=(1, 1), amax=(1, 1), pivot=(1, 1)), img("#10202880", ray=False),
                    {"CanvasGroup": {"alpha": 0, "interactable": False}}, {"Minimap": {"worldMin": world.WORLD_MIN, "worldMax": world.WORLD_MAX}}]),
    controller,
    # The banner waits above the top edge; a message slides it down into view
    # and six seconds later it slides back up.
    obj("DriverMessage", [rt(BANNER_HIDDEN, (1200, 90), amin=(0.5, 1), amax=(0.5, 1), pivot=(0.5, 1)),
                          {"TweenAnimation": {"id": "psf11", "animationType": 2, "endValue": BANNER_SHOWN + [0], "duration": 0.3, "autoPlay": False, "autoKill": False}},
                          {"TweenAnimation": {"id": "psf22", "animationType": 2, "endValue": BANNER_HIDDEN + [0], "duration": 0.3, "autoPlay": False, "autoKill": False}}],
        [obj("Backing", [FULL, img("#000000a0", ray=False)]), obj("Banner", [FULL, txt("", 40)])]),
    # The driver's chat: one line high, showing the newest entry, with the
    # new-message badge on its portrait's corner.
    obj("Chat", [rt((40, 390), (720, 90), amin=(0, 0), amax=(0, 0), pivot=(0, 0))], [
        obj("Entries", [FULL]), obj("Notification", [rt((-6, 10), (34, 34), amin=(0, 1), amax=(0, 1), pivot=(0, 1)),
                                             {"Image": {"color": "#ff6040", "sprite": "icon:message", "raycastTarget": False}}], active=False), obj("ChatBar", [rt((370, 0), (20, 90)), {"Scrollbar": {"size": 1, "direction": 2}}])]),
    panel("EngineStart", [button("StartEngine", (0, -200), (520, 200), "Start Engine", [gc("toggleEngine"), gc("DistanceCheck", True)], "#2a8f3a")], active=False),
    panel("ControlDialog", [
        text("Title", "Choose your controls", (0, 280), (1200, 120), 80),
        button("Buttons", (-460, 0), (400, 220), "Buttons", [gc("selectControls", "Buttons")], "#384458"),
        button("Steering", (0, 0), (400, 220), "Steering", [gc("selectControls", "Steering")], "#384458"),
        button("Tilt", (460, 0), (400, 220), "Tilt", [gc("selectControls", "Tilt")], "#384458"),
    ], active=False, color="#0c1420c0"),
    panel("ReverseParking", [
        text("Hint", "Slide to back the truck into the bay", (0, 200), (1400, 100), 60),
        obj("Slider", [rt((0, -200), (1000, 80)), img("#404858"), {"Slider": {"value": 0, "onValueChanged": [gc("DistanceCheck", False), gc("IncrementSlider")]}}]),
    ], active=False),
    # Above the parking hint, which stays up under it.
    panel("Congratulations", [text("Message", "Well driven!", (0, 340), (1200, 140), 100)], active=False),
    levelClear, gameOver, pause, roadside.fps_readout(),
    # Counts the reward on the level-clear dialog. It lives outside the dialog so that
    # its balance is read when the level starts, before the clear pays the reward.
    obj("CoinCount", [{"CoinsCounter": {"coinsText": H + "LevelClear/Pages/Page0/Reward",
                                        "totalCoinsText": H + "LevelClear/Pages/Page0/Total",
                                        "coinsSound": "/HUD/CoinCount", "coinsCredit": 500, "numberIncrement": 10}},
                              {"AudioSource": {"playOnAwake": False, "loop": True, "clip": "coins"}}]),
    panel("OnFootLoading", [text("Message", "Loading...", (0, 0), (800, 100), 60)], active=False, color="#0c1018",
          extra=[{"LoadBar": {"isGamePlay": True, "_gameController": G}}]),
    panel("StartLoading", [text("Message", "Loading...", (0, 0), (800, 100), 60), rig.loading_rig()], active=False, color="#0c1018",
          extra=[{"LoadBar": {"isGamePlay": True, "_gameController": G}}]),
  ] + extra)
BASE_FIELDS = {
    "careerMode": True, "environment": "CareerWorld",
    "impulse": "/Impulse", "explosionEffect": "/Explosion", "_brake_IndicationArrows": H + "Controller/BrakeArrows",
    "currentPlayer": "@CareerTruck01",
    "_cameraBlender": "/CameraBlender", "cameraObj": "/CameraRig/MainCamera", "cameraPivot": "/CameraRig",
    "directionalLight": "/Sun", "_congratsPSEffects": "/Celebration",
    "_miniMap": H + "MiniMap", "_miniMapUI": H + "MiniMap",
    "canvasController": H + "Controller", "engineStart": H + "EngineStart", "reverseParkingPanel": H + "ReverseParking",
    "controlDialogue": H + "ControlDialog", "StartLoadingPanel": H + "StartLoading", "loadingOnFootPanel": H + "OnFootLoading",
    "levelClearDialogue": H + "LevelClear", "pauseDialogue": H + "Pause", "gameOverDialogue": H + "GameOver",
    "congratulationsPanel": H + "Congratulations", "_reverseParkingSlider": H + "ReverseParking/Slider",
    # The on-foot canvas and its get-in button come from operations/onfoot.py.
    "_onFootParent": "/OnFoot", "_onFootCharacter": "/OnFoot/Driver", "_onFootCam": "/OnFoot/Camera",
    "controls": [H + "Controller/Pedals", H + "Controller/Steering"],
    "pauseTab_Highlighter": pauseHi, "pauseTab_Context": pauseCx,
    "clearTab_Highlighter": clearHi, "clearTab_Context": clearCx,
    "failedTab_Highlighter": failHi, "failedTab_Context": failCx,
    "clearGameTime": H + "LevelClear/Pages/Page0/Time", "clearReward": H + "LevelClear/Pages/Page0/Reward",
    "clearDistance": H + "LevelClear/Pages/Page0/Distance", "clearTotalReward": H + "LevelClear/Pages/Page0/Total",
    "failedGameTime": H + "GameOver/Pages/Page0/Time", "failedReward": H + "GameOver/Pages/Page0/Reward",
    "failedDistance": H + "GameOver/Pages/Page0/Distance", "failedTotalReward": H + "GameOver/Pages/Page0/Total",
    "soundSlider": H + "Pause/Pages/Page0/SoundSlider", "musicSlider": H + "Pause/Pages/Page0/MusicSlider",
    "buttonsSelected": H + "Pause/Pages/Page1/Buttons/Selected", "steeringSelected": H + "Pause/Pages/Page1/Steering/Selected",
    "tiltSelected": H + "Pause/Pages/Page1/Tilt/Selected",
    "leftIndicator": H + "Controller/LeftInd", "rightIndicator": H + "Controller/RightInd",
    "headlightIcon": H + "Controller/HeadLights", "doubleIndicatorIcon": H + "Controller/Hazard",
    "btnPressedColor": "#ffa000", "gamePlayMusic": "/Music",
}


def _switch(name, *paths):
    return {"name": name, "loop": False, "length": 0.1,
            "curves": [{"path": path, "property": "active", "keys": [{"t": 0, "value": name in ("StartTheRain", "Drops")}]}
                       for path in paths]}


# The shower and the places where it clears up come and go together.
WEATHER_ANIMATIONS = [
    {"name": "Rain", "defaultState": "StopTheRain",
     "states": [_switch("StopTheRain", "Shower", "Ends"), _switch("StartTheRain", "Shower", "Ends")]},
    {"name": "RainDrops", "parameters": [{"name": "Value", "type": "int", "default": 0}], "defaultState": "Dry",
     "states": [_switch("Dry", "Drops"), _switch("Drops", "Drops")],
     "transitions": [{"from": "Dry", "to": "Drops", "conditions": [{"parameter": "Value", "mode": "equals", "threshold": 1}]},
                     {"from": "Drops", "to": "Dry", "conditions": [{"parameter": "Value", "mode": "equals", "threshold": 0}]}]},
]


RAIN_Y = 20


def _rain_end(name, x, z):
    """Where a level's rain clears up: a volume, live only while it rains
    (the rain's own animation shows it), that stops the rain as the truck
    drives in. A level lists its points in rain_ends() -> [(x, z)]."""
    return obj(name, [box([24, 8, 24], center=[0, 4, 0], trigger=True),
                      {"TriggerActions": {"once": False, "onEnter": [["/Weather:SkyboxChanger", "stopRain"]]}}],
               pos=[x, -RAIN_Y, z])


def _load(folder, base=os.path.dirname(__file__), prefix="career"):
    mods = []
    for path in sorted(glob.glob(os.path.join(base, folder, "*.py"))):
        name = "%s_%s_%s" % (prefix, folder, os.path.basename(path)[:-3])
        spec = importlib.util.spec_from_file_location(name, path)
        mod = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(mod)
        mods.append(mod)
    return mods


def _call(mod, fn, default):
    f = getattr(mod, fn, None)
    return default if f is None else f()


def controller_object(fields):
    """The gameplay controller with these settings, and the on-screen input it drives."""
    return obj("GameController", [{"GameControllerScript": fields}], [
        obj("Input", [{"MobileInput": {"accelerator": H + "Controller/Pedals/Accelerator", "brake": H + "Controller/Pedals/Brake",
                                       "left": H + "Controller/Steering/Left", "right": H + "Controller/Steering/Right",
                                       "steeringWheelObject": H + "Controller/Steering/SteeringWheel"}}])])


def shared_roots(rain_ends=()):
    """The scene objects every gameplay scene of this kind holds beside its
    controller and cut-scenes: the stop and message services, the camera, the
    weather (with the volumes where the levels' rain clears up), the effects,
    the music, the traffic settings, the side mirrors behind the controls'
    mirror buttons and the trimming for low-memory devices."""
    return [
        obj("StopPlayer", [{"StopPlayer": {}}]),
        obj("DriverMessages", [{"PassengerMsgsController": {"chatTransform": H + "Chat", "MsgContainerParent": H + "Chat/Entries",
            "driverMsgTemplate": "@DriverMessage", "driverProfileIcon": ["icon:driver", "icon:driver-alt"], "sliderBar": H + "Chat/ChatBar",
            "notificationIcon": H + "Chat/Notification",
            "psngrFeedBacksMsgsDt": H + "DriverMessage", "psngrFeedBacksMsgsText": H + "DriverMessage/Banner"}}]),
        obj("CameraRig", None, [obj("MainCamera", [{"Camera": {"fieldOfView": 60}}, {"ChaseCamera": {"distance": 16, "height": 6}}])]),
        obj("CameraBlender", [{"CameraBlender": {}}]),
        obj("Sun", [{"Light": {"type": 0, "intensity": 1.0}}], rot=[60, 20, 0]),
        obj("Celebration", [{"ParticleSystem": {"playOnAwake": False, "burst": 60, "startColor": "#ffd040"}}], pos=[0, 6, 222]),
        # The weather: rain with thunder and a darker sun, and the ambient light of day, evening and night.
        obj("Weather", [{"SkyboxChanger": {
            "DaySkybox": "/Weather/Day", "EveningSkybox": "/Weather/Evening", "NightSkybox": "/Weather/Night",
            "rainAnimator": "/Weather/Rain", "rainDropsAnimator": H + "RainDrops", "directionalLight": "/Sun",
            "thunderFeedBack": "/Weather/Thunder", "FrontLightButton": H + "Controller/HeadLights",
            "WipersOffButton": H + "Controller/WipersOff", "WipersOnButton": H + "Controller/WipersOn"}},
            # Day, evening and night follow the device's clock.
            {"RealWorldTimeExample": {"dayStartHour": 6, "eveningStartHour": 18, "nightStartHour": 21}}], [
            obj("Day", [{"SkyBoxData": {"mySkybox": "day", "ambientColorToSet": "#a0a8b8"}}]),
            obj("Evening", [{"SkyBoxData": {"mySkybox": "evening", "ambientColorToSet": "#b08070"}}]),
            obj("Night", [{"SkyBoxData": {"mySkybox": "night", "ambientColorToSet": "#303850"}}]),
            obj("Rain", [{"Animator": {"controller": "Rain"}}], [
                obj("Shower", [{"ParticleSystem": {"playOnAwake": True, "looping": True, "duration": 1, "emissionRate": 400,
                                                   "lifetime": 1.0, "startSpeed": 14, "startSize": 0.05,
                                                   "startColor": "#c0d0ff80", "gravityModifier": 1}}], active=False),
                obj("Ends", None, list(rain_ends), active=False)], pos=[0, RAIN_Y, 0]),
            obj("Thunder", [{"FeedbackPlayer": {"shake": False, "flash": True, "flashColor": "#ffffffc0", "flashDuration": 0.25}}]),
        ]),
        # Screen shake for hits, drops and crashes.
        obj("Impulse", [{"FeedbackPlayer": {"shakeAmplitude": 0.35, "shakeDuration": 0.4}}]),
        # A traffic crash moves this to the car that was hit.
        obj("Explosion", [{"ParticleSystem": {"playOnAwake": True, "looping": False, "burst": 80, "lifetime": 1.2,
                                              "startSpeed": 6, "startSize": 0.6, "endSize": 2.0, "startColor": "#ff8020",
                                              "endColor": "#40404000", "coneAngle": 70}}],
            active=False),
        obj("Music", [{"AudioSource": {"playOnAwake": True, "loop": True, "clip": "music", "volume": 0.6}}]),
        obj("Traffic", [{"TrafficSettings": {"carCount": 10}}]),
    ] + mirrors.scene() + [roadside.trimming()]


def generate():
    ops = _load("operations")
    levels = sorted([m for m in _load("levels") if hasattr(m, "NUMBER")], key=lambda m: m.NUMBER)
    mods = ops + levels
    fields = dict(BASE_FIELDS)
    fields.update(vehicles.truck_fields())
    extra_hud, extra_scene, anims = [], [], []
    templates = {}
    headers = {}
    for m in mods:
        fields.update(_call(m, "settings", {}))
        extra_hud += _call(m, "hud", [])
        extra_scene += _call(m, "scene", [])
        templates.update(_call(m, "templates", {}))
        anims += _call(m, "animations", [])
    anims += WEATHER_ANIMATIONS + roadside.animations()
    # Level n sits at position n - 1 of every list, so none may be missing.
    numbers = [m.NUMBER for m in levels]
    if numbers != list(range(1, len(levels) + 1)):
        sys.exit("career levels must be numbered 1 to %d without gaps or repeats, found %s" % (len(levels), numbers))
    level_refs, times, cuts = [], [], []
    rain_ends, cruise_paths = [], []
    for m in levels:
        for i, (x, z) in enumerate(_call(m, "rain_ends", [])):
            rain_ends.append(_rain_end("Level%02d_%d" % (m.NUMBER, i + 1), x, z))
        t = m.template()
        name = t["name"]
        route = cruise.route_points(t)
        cruise_paths.append(cruise.path(m.NUMBER, route))
        t.setdefault("children", []).append(cruise.brake_points(route))
        templates[name] = t
        headers[name] = (m.__doc__ or "Career level %d." % m.NUMBER).strip()
        level_refs.append("@" + name)
        times.append(m.TIME)
        fly = _call(m, "opening", None)
        if fly is not None:
            anims.append(fly.animation())
            extra_hud.append(fly.hud())
        start, end = _call(m, "cutscenes", (fly.cutscene() if fly else None, None))
        entry = "Level%02d" % m.NUMBER
        kids = [c for c in (start, end) if c]
        cuts.append(obj(entry, [{"MultiArray": {
            "staring": "/CutScenes/%s/%s" % (entry, start["name"]) if start else None,
            "ending": "/CutScenes/%s/%s" % (entry, end["name"]) if end else None}}], kids))
    fields["careerLevelsTemplates"] = level_refs
    fields["careerLevelTimer"] = times
    scene = {"objects": [
        controller_object(fields),
        obj("CutScenes", [{"CutscenesHandler": {"careerCutscenes": ["/CutScenes/" + c["name"] for c in cuts]}}], cuts),
    ] + shared_roots(rain_ends) + cruise.scene(cruise_paths) + [roadside.crew()] + extra_scene + [hud(extra_hud)]}
    write("scenes/Career.json", scene, """The career scene: the gameplay controller with its dialogs, the driving
controls, every level's cut-scenes, the operation panels and their machines,
and the camera. The city is CareerWorld, loaded with it; each level comes
from its level template, and the vehicle from the garage choice. The coin
counter of the level-clear dialog sits beside the dialog, not on it, so that
it reads the balance when the level starts, before the clear pays the
reward; the dialog's timeline starts the count.""")
    for name, t in templates.items():
        write("templates/%s.json" % name, t, headers.get(name, "Career content: %s." % name))
    for a in anims:
        write("animations/%s.json" % a["name"], a, "Animation controller %s." % a["name"])
