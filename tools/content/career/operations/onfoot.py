"""Walking on foot: the driver the player walks with, the camera that follows
the driver, the on-screen walking controls and the button that gets the
driver into the truck, and where the driver appears in each level that starts
on foot. The gameplay controller's on-foot settings name /OnFoot,
/OnFoot/Driver and /OnFoot/Camera.

A level that starts on foot says where the driver stands with
ON_FOOT_SPAWN = (x, z, heading) in its module, and puts a trigger tagged
"SwitchToVehicle" by the truck's door: the get-in button shows only while
the driver stands in it."""
import glob
import importlib.util
import os

from lib import *

CONTROLS = "/HUD/OnFootControls"
WALK = CONTROLS + ":WalkControls"
CAREER_LEVELS = 16


def settings():
    return {"_onFootCanvas": CONTROLS, "_onFootSwitchButton": CONTROLS + "/GetIn"}


def _hold(name, pos, label_text, op, amount):
    return obj(name, [rt(pos, (170, 170)), img("#ffffff40"),
                      {"Button": {"onPointerDown": [[WALK, op, amount]], "onPointerUp": [[WALK, op, 0.0]]}}],
               [label(label_text, 44)])


def hud():
    # The controls show when the on-foot loading screen lifts (it makes the group opaque).
    return [obj("OnFootControls", [FULL, {"CanvasGroup": {"alpha": 0}}, {"WalkControls": {}}], [
        # The pad sits low enough that the chat above it never covers its top button.
        _hold("Forward", (-690, -250), "^", "MoveForward", 1.0),
        _hold("Back", (-690, -445), "v", "MoveForward", -1.0),
        _hold("Left", (-865, -348), "<", "MoveRight", -1.0),
        _hold("Right", (-515, -348), ">", "MoveRight", 1.0),
        obj("Jump", [rt((820, -380), (170, 170)), img("#ffffff40"),
                     {"Button": {"onPointerDown": [[WALK, "JumpPressed"]], "onPointerUp": [[WALK, "JumpReleased"]]}}],
            [label("Jump", 36)]),
        button("GetIn", (700, -150), (300, 120), "Drive", [["/GameController:GameControllerScript", "SwitchToVehicleFunc"]],
               "#2a8f3a", active=False),
    ], active=False)]


def _walking_levels():
    """(level number, (x, z, heading)) of every level module that starts on foot.
    The scene assembler reports a level module that fails to load; here it is only skipped."""
    out = []
    folder = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "levels")
    for path in sorted(glob.glob(os.path.join(folder, "*.py"))):
        found = importlib.util.spec_from_file_location("career_onfoot_" + os.path.basename(path)[:-3], path)
        mod = importlib.util.module_from_spec(found)
        try:
            found.loader.exec_module(mod)
        except Exception:
            continue
        if hasattr(mod, "ON_FOOT_SPAWN") and hasattr(mod, "NUMBER"):
            out.append((mod.NUMBER, mod.ON_FOOT_SPAWN))
    return sorted(out)


def scene():
    spots = dict(_walking_levels())
    spawns = [obj("Level%02d" % n, pos=[x, 0.05, z], rot=[0, h, 0]) for n, (x, z, h) in sorted(spots.items())]
    # One entry per career level; the levels driven from the start have none.
    points = ["/OnFootSpawns/Level%02d" % n if n in spots else None for n in range(1, CAREER_LEVELS + 1)]
    driver = obj("Driver", [
        {"Rigidbody": {"mass": 75}},
        {"WalkingCharacter": {"cameraTransform": "/OnFoot/Camera", "controls": CONTROLS}},
        {"CharacterManager": {}},
    ], [
        obj("Body", [mr(2, [0.6, 1.2, 0.6], "#3060a0", center=[0, 0.75, 0])]),
        obj("Head", [mr(1, [0.35, 0.35, 0.35], "#e0b090", center=[0, 1.6, 0])]),
        obj("Cap", [mr(0, [0.4, 0.1, 0.5], "#c83c2c", center=[0, 1.8, 0.05])]),
    ])
    # Drawn over the driving camera, which the switch to walking leaves running behind it.
    camera = obj("Camera", [{"Camera": {"fieldOfView": 60, "depth": 1}}, {"CharacterCamera": {"target": "/OnFoot/Driver"}}])
    return [
        obj("OnFoot", None, [driver, camera], active=False),
        obj("OnFootSpawns", [{"OnFootController": {"characterSpawnPoint": points}}], spawns),
    ]
