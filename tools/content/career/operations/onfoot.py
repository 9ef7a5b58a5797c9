"""The on-foot objects of the career scene: the driver the player walks with
and the camera that follows the driver. The gameplay controller's on-foot
settings name /OnFoot, /OnFoot/Driver and /OnFoot/Camera."""
from lib import *


def scene():
    return [obj("OnFoot", None, [obj("Driver"), obj("Camera")], active=False)]
