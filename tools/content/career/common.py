"""Small templates every career level uses: the checkpoint arch, the coin
splash it leaves and one line of the driver's chat."""
from lib import *


def checkpoint(name, p, heading, active=True):
    """A career checkpoint at a point of a route, facing along it."""
    return obj(name, template="CareerCheckpoint", pos=[round(p[0], 2), 0, round(p[1], 2)], rot=[0, round(heading, 1), 0],
               active=active)


def generate():
    write("templates/CoinSplash.json", obj("CoinSplash", [
        {"ParticleSystem": {"playOnAwake": True, "looping": False, "duration": 0.6, "burst": 24, "lifetime": 0.8,
                            "startSpeed": 4, "startSize": 0.3, "startColor": "#ffd040", "endColor": "#ffd04000", "gravityModifier": 1}}]),
          "A burst of coins over the truck when it takes a checkpoint.")
    write("templates/CareerCheckpoint.json", obj("CareerCheckpoint", [
        {"BoxCollider": {"isTrigger": True, "center": [0, 2, 0], "size": [10, 4, 2]}}], [
        obj("Arch", [mr(0, [10, 0.3, 0.3], "#30d0ff", center=[0, 4.5, 0], emissive=True)]),
        obj("PostL", [mr(0, [0.3, 4.5, 0.3], "#30d0ff", center=[-5, 2.25, 0], emissive=True)]),
        obj("PostR", [mr(0, [0.3, 4.5, 0.3], "#30d0ff", center=[5, 2.25, 0], emissive=True)]),
    ], tag="CheckPoint"), """A career checkpoint: the truck's checkpoint pickup takes it (coins, sound)
and the level's checkpoint list shows the next one.""")
    write("templates/DriverMessage.json", obj("DriverMessage", [rt((0, 0), (700, 90)), img("#000000a0", ray=False)], [
        obj("Portrait", [rt((-300, 0), (80, 80)), img("#ffffff", ray=False)]),
        obj("Line", [rt((50, 0), (580, 80)), txt("", 32, 3)]),
    ]), "One line of the driver's chat: the portrait first, then the text.")
