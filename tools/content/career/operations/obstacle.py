"""The obstacle panel: when the truck runs into something blocking the road
(containers, barrages, cones or logs), the view swings to the obstacle's own
camera and one swipe to the right pushes it off the lane. The obstacle, its
animator and its camera belong to the level; the panel only carries the
slider, so every level with an obstacle shares it."""
from lib import *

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
