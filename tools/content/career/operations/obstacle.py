"""The obstacle panel: when the truck runs into something blocking the road
(containers, barrages, cones or logs), the view swings to the obstacle's own
camera and one swipe to the right pushes it off the lane. The obstacle, its
animator and its camera belong to the level; the panel only carries the
slider, so every level with an obstacle shares it."""
import math

from lib import *
from art import dress

PANEL = "/HUD/ObstaclePanel"


def settings():
    return {"avoidCollisionPanel": PANEL}


def hud():
    return [panel("ObstaclePanel", [
        text("Hint", "Swipe right to clear the road", (0, 260), (1400, 100), 60),
        obj("Arrow", [rt((0, -110), (220, 60)), txt(">>>", 60)]),
        obj("Slider", [rt((0, -200), (1000, 80)), img("#404858"),
                       {"Slider": {"value": 0, "onValueChanged": [[PANEL + ":AvoidCollisionController", "ManageSlider"]]}}]),
    ], active=False, extra=[{"AvoidCollisionController": {"horizontalSlider": "Slider"}}])]


# What lies across the lane for each kind of obstacle: the trigger's tag, the
# level settings that name its animator and camera, the animator parameter
# the swipe scrubs, and the pieces (name, mesh, local position, rotation).
KINDS = {
    "Containers": ("ContainerTrigger", "containerAnim", "containerCam", "ContainerAway", [
        ("Box%d" % i, dress.model(c), [-1.4 + 2.8 * i, 0, 0.5 * i], [0, 80 + 15 * i, 0])
        for i, c in enumerate(["container20_blue_ground", "container20_red_ground"])]),
    "Barrages": ("BarrageTrigger", "barrageAnim", "barrageCam", "BarrageAway", [
        ("Barrier%d" % i, dress.model("concrete_barrier"), [-2.2 + 2.2 * i, 0, 0.6 * (i % 2)], [0, 0, 0])
        for i in range(3)]),
    "Woods": ("WoodsTrigger", "woodsAnim", "woodsCam", "WoodsAway", [
        ("Log%d" % i, mr(3, [0.6, 5.0, 0.6], "#6a4428"), [0.4 * i, 0.3 + 0.55 * (i // 2), 0.7 * i - 1.0], [0, 10 * i - 10, 90])
        for i in range(4)]),
}
PUSH = 6.5  # metres the swipe moves the pieces, towards the verge


def across_lane(level_root, number, kind, point, heading_deg):
    """An obstacle of `kind` across the lane at `point` (x, z), for a truck
    coming along `heading_deg`: the pieces, the trigger the truck meets 12 m
    short of them (its first child is where the truck is held) and the
    obstacle's camera. Returns (object, level settings, animation controller)."""
    tag, anim_field, cam_field, param, pieces = KINDS[kind]
    name = "Obstacle" + kind
    root = "%s/%s" % (level_root, name)
    h = math.radians(heading_deg)
    fwd, right = (math.sin(h), math.cos(h)), (math.cos(h), -math.sin(h))

    def at(ahead, side, y=0.0):
        return [round(point[0] + fwd[0] * ahead + right[0] * side, 2), y, round(point[1] + fwd[1] * ahead + right[1] * side, 2)]

    controller = "Level%02d%s" % (number, kind)
    group = obj(name, None, [
        obj("Pieces", [{"Animator": {"controller": controller}}],
            [obj(n, [m], pos=p, rot=r) for n, m, p, r in pieces], pos=at(0, 0), rot=[0, round(heading_deg, 1), 0]),
        obj(kind + "Trigger", [box([4, 4, 7], center=[0, 2, 0], trigger=True)], [
            obj("StopPose", pos=[0, 1, -1.5])], pos=at(-12, 0), rot=[0, round(heading_deg, 1), 0], tag=tag),
        obj("Cam", [{"VirtualCamera": {"priority": 20, "lookAt": root + "/Pieces", "fieldOfView": 50}}],
            # High behind the held truck, over its cab and the street trees to the obstacle.
            active=False, pos=at(-26, -3, 12)),
    ])
    animation = {"name": controller, "parameters": [{"name": param, "type": "float", "default": 0}],
                 "states": [{"name": param, "length": 1, "timeParameter": param, "curves": [
                     {"path": n, "property": "localPosition", "keys": [{"t": 0, "value": p}, {"t": 1, "value": [p[0] + PUSH, p[1], p[2] - 0.5]}]}
                     for n, _, p, _ in pieces]}]}
    fields = {anim_field: root + "/Pieces", cam_field: root + "/Cam"}
    return group, fields, animation
