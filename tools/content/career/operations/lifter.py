"""The container lifter's hook: the panel with its raise and lower buttons,
held to move the front hook, and the pointing hands beside them. The lifter
itself is rebuilt here so that its hook hangs high enough to pass over a
container and reaches down onto one."""
from lib import *
from art import dress
from career import vehicles

LIFTER = "/HUD/LifterPanel:LifterController"
# The hook's local height: it starts at the top, and at the bottom it sits
# well inside a container standing on the ground in front of the lifter.
HOOK_UP = 3.2
HOOK_DOWN = 1.0
HOOK_SPEED = 1.2
# How far in front of the lifter's origin the hook hangs; a container to be
# picked up stands this far ahead of the lifter's stopping pose.
HOOK_REACH = 5.4


def settings():
    return {"lifterPanel": "/HUD/LifterPanel"}


def _hold_button(name, pos, label_text, value):
    # Dimmed and dead until the lifter offers it.
    return obj(name, [rt(pos, (300, 200)), img("#2a6fb0"), {"CanvasGroup": {"alpha": 0.65, "interactable": False}},
                      {"Button": {"onPointerDown": [[LIFTER, "StartOperation", value]],
                                  "onPointerUp": [[LIFTER, "StopOperation"]]}}], [label(label_text, 44)])


def _hand(name, pos):
    return icon(name, "hand-pointer", pos, (120, 120), "#ffe080", active=False)


def hud():
    return [obj("LifterPanel", [FULL, {"LifterController": {
        "_liftUpButton": "LiftUp", "_liftDownButton": "LiftDown",
        "_upPointOut": "UpHint", "_downPointOut": "DownHint",
        "lifterUpLimit": HOOK_UP, "lifterDownLimit": HOOK_DOWN, "speed": HOOK_SPEED}}], [
        # Below the minimap in the top right corner.
        text("Title", "Hook", (700, 60), (300, 70), 44),
        _hold_button("LiftUp", (700, -90), "Raise", 0),
        _hold_button("LiftDown", (700, -330), "Lower", 1),
        _hand("UpHint", (480, -90)),
        _hand("DownHint", (480, -330)),
    ], active=False)]


def lifter():
    hook = obj("FrontHook", [box([2.4, 0.4, 0.8], trigger=True), dress.model("hook_spreader")],
               pos=[0, HOOK_UP, HOOK_REACH], tag="FrontHook")
    cam = obj("LifterCam", [{"Camera": {"fieldOfView": 55}}], active=False, pos=[7, 6, 10], rot=[25, -140, 0])
    mast = obj("Mast", [dress.model("hook_lifter_mast")])
    return vehicles.truck_object("ContainerLifter", "#f0b020", 12000, 60, children=[mast, hook, cam],
                                 manager={"containerLifter": True, "_frontHook": "FrontHook", "_lifterCam": "LifterCam"})


def templates():
    return {"ContainerLifter": lifter()}
