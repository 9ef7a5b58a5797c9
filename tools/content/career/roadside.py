"""What stands about the career's roads besides the levels' own parts: a
crew at work on the building site, walking between their waypoints, and
the frame-rate readout with its switch on the pause dialog."""
from lib import *
from art import stage
from career import world

SITE = "Construction"
CREW_WALK = [(-18, 4), (-6, 14), (10, 10), (14, -4), (-4, -2)]


def _worker(name, along, across, flags):
    # The art library's jointed figure in its hard hat; the pose animations rock its body.
    return obj(name, [{"Animator": {"controller": "Worker"}}, {"Worker": dict(flags)}], [
        obj("Body", None, stage.limbs("worker", body_name="Torso")),
    ], pos=world.pos3(world.site_point(SITE, along=along, across=across)))


def crew():
    """Two workers walk between the site's waypoints, one argues and one is on
    the phone; the waypoint group is the scene's one object tagged WayPoint."""
    points = [obj("P%d" % (i + 1), pos=world.pos3(world.site_point(SITE, along=a, across=c)))
              for i, (a, c) in enumerate(CREW_WALK)]
    # Devices with less than 3072 MB leave the crew out.
    return obj("SiteCrew", [{"EnvHandler": {"objs": ["/SiteCrew/Walker1", "/SiteCrew/Walker2", "/SiteCrew/Foreman",
                                                      "/SiteCrew/Caller"]}}], [
        obj("CrewWalk", None, points, tag="WayPoint"),
        _worker("Walker1", -18, 4, {"_walking": True, "speed": 1.4}),
        _worker("Walker2", 10, 10, {"_walking": True, "speed": 1.2}),
        _worker("Foreman", 20, 14, {"_arguing": True}),
        _worker("Caller", 22, 12, {"TalkingOnCellPhone": True}),
    ])


def _pose(name, swing):
    """A short loop that rocks the worker's body, standing in for the animation."""
    return {"name": name, "length": 1.0, "loop": True, "curves": [
        {"path": "Body", "property": "localEulerAngles",
         "keys": [{"t": 0, "value": [0, 0, -swing]}, {"t": 0.5, "value": [0, 0, swing]}, {"t": 1.0, "value": [0, 0, -swing]}]}]}


def animations():
    return [{"name": "Worker", "defaultState": "Idle", "states": [
        _pose("Idle", 1), _pose("Walking", 6), _pose("Arguing", 10), _pose("TalkingOnCellPhone", 3)]}]


FPS = "/HUD/Fps"
FPS_BUTTONS = "/HUD/Pause/Pages/Page0/"


def trimming():
    """Below 3072 MB the rain drops on the screen are left out."""
    return obj("Trimming", [{"Optimization": {"objs": ["/HUD/RainDrops"], "minRAM": 3072}}])


def fps_readout():
    return obj("Fps", [rt((-60, 40), (240, 50), amin=(1, 0), amax=(1, 0), pivot=(1, 0)), txt("", 30),
                       {"HUDFPS": {"_fpsText": ".", "_hudRefreshRate": 1.0}}], active=False)


def fps_switch():
    """Two buttons in one place on the pause dialog's game page: the one
    showing says what a press does."""
    show = [[FPS, "SetActive", True], [FPS_BUTTONS + "ShowFps", "SetActive", False], [FPS_BUTTONS + "HideFps", "SetActive", True]]
    hide = [[FPS, "SetActive", False], [FPS_BUTTONS + "ShowFps", "SetActive", True], [FPS_BUTTONS + "HideFps", "SetActive", False]]
    return [
        text("FpsLabel", "Frame rate", (-300, -100), (300, 60)),
        button("ShowFps", (150, -100), (300, 70), "Show", show, "#384458"),
        button("HideFps", (150, -100), (300, 70), "Hide", hide, "#2a8f3a", active=False),
    ]
