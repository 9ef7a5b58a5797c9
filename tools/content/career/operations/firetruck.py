"""The fire at the Fire site: the fire-fighting panel (a hose slider and a
held spray button) and the stage in front of the burning hall. The player's
fire truck is put away when it is frozen at the kerb, so the stage carries
its own truck at the same pose with the hose reel on its side; the hose
grows along its curve as the slider moves, then the water jet plays while
the button is held and the three fires die down. The stage stays hidden
until the panel opens (the panel's timeline shows it)."""
from lib import *
from art import dress, job_vehicles, stage
from career import vehicles, world

SITE = "Fire"
# Where the truck is frozen; the level's park spot uses the same pose.
PARK = world.site_point(SITE, across=-10)
HEADING = world.heading_deg(world.site(SITE)[2])
STAGE = "FireStage"
PANEL = "/HUD/FireTankerPanel"
C = PANEL + ":FireTruckController"
# Stage space: +z ahead of the truck towards the hall, +x to its right.
HALL_Z = 24
FIRES_AT = HALL_Z - 5.5   # the fires' row, which the cameras look at
FIRES = [(-7, 0.5), (0, -0.5), (7, 0.5)]
NOZZLE = [2.2, 1.3, 9.0]
# The fire engine's chassis height above the ground at rest, and where the
# hose leaves the underside of its reel's drum.
RIDE = 0.95
REEL_OUT = [job_vehicles.REEL[0], RIDE + job_vehicles.REEL[1] - job_vehicles.REEL_RADIUS, job_vehicles.REEL[2]]


def settings():
    return {"fireTankerPanel": PANEL}


def _cam(name, pos, look, active=False):
    return obj(name, [{"VirtualCamera": {"priority": 20, "lookAt": "/%s/%s" % (STAGE, look), "fieldOfView": 55}}],
               pos=pos, active=active)


def _ps(**kw):
    d = {"playOnAwake": True, "looping": True}
    d.update(kw)
    return {"ParticleSystem": d}


def fire(name, pos):
    """A fire as the fire-fighting stages expect it: its own flames, and three
    children, the tall blaze (put out first), the smoke (thinned twice, the
    last to go) and the embers."""
    # Flames glow and shrink as they rise; the smoke swells and thins.
    return obj(name, [_ps(maxParticles=60, emissionRate=40, lifetime=1.2, startSpeed=2.5, startSize=1.6, endSize=0.5,
                          startColor="#ff8a20c0", endColor="#ff200000", coneAngle=20, gravityModifier=-0.2, additive=True)], [
        obj("Blaze", [_ps(maxParticles=80, emissionRate=50, lifetime=1.0, startSpeed=4, startSize=2.2, endSize=0.6,
                          startColor="#ffc040c0", endColor="#ff400000", coneAngle=15, additive=True)], pos=[0, 0.5, 0]),
        obj("Smoke", [_ps(maxParticles=120, emissionRate=30, lifetime=4.0, startSpeed=2, startSize=2.0, endSize=6.0,
                          startColor="#383838c0", endColor="#8a8a8a00", coneAngle=25, gravityModifier=-0.1)], pos=[0, 3, 0]),
        obj("Embers", [_ps(maxParticles=40, emissionRate=20, lifetime=2.0, startSpeed=3, startSize=0.2, endSize=0.05,
                           startColor="#ffe080", endColor="#ff602000", coneAngle=45, additive=True)], pos=[0, 1, 0]),
    ], pos=[pos[0], 0, pos[1]], rot=[-90, 0, 0])


def _truck():
    """The player's fire engine as it stands at the kerb: the same model on
    the same wheels, both lamps of its light bar lit."""
    y, z, gap = vehicles.FIRE_SIREN
    return obj("Truck", None, [
        obj("Body", [dress.model("fire_truck", vehicles.FIRE_RED)], [
            obj("SirenBlue", [mr(1, [0.3, 0.2, 0.3], "#3050ff", emissive=True)], pos=[-gap / 2, y, z]),
            obj("SirenRed", [mr(1, [0.3, 0.2, 0.3], "#ff2020", emissive=True)], pos=[gap / 2, y, z])], pos=[0, RIDE, 0]),
    ] + [obj("Wheel%d" % i, [dress.model("wheel_truck")], pos=[x, 0.55, z])
         for i, (x, z) in enumerate([(-1.1, 2.6), (1.1, 2.6), (-1.1, -1.6), (1.1, -1.6), (-1.1, -2.9), (1.1, -2.9)])])


def scene():
    return [obj(STAGE, None, [
        _truck(),
        # The hose from the reel along the ground to the nozzle; hidden until the slider runs it out.
        obj("Hose", [{"SplineTube": {"points": [REEL_OUT, [2.3, 0.2, 0.5], [2.6, 0.1, 3.0], [2.6, 0.1, 6.0], NOZZLE],
                                     "radius": 0.09, "segments": 24, "color": "#c8b020", "clipTo": 0}}]),
        # The firefighter on the branch.
        stage.person("Firefighter", "firefighter", (NOZZLE[0] - 0.35, 0, NOZZLE[2] - 0.7), -8),
        obj("Nozzle", [mr(0, [0.2, 0.2, 0.6], "#606060")], [
            # The jet widens as it flies and a fine mist trails round it.
            obj("Water", [_ps(playOnAwake=False, maxParticles=400, emissionRate=240, lifetime=1.4, startSpeed=16,
                              startSize=0.3, endSize=1.1, startColor="#e0f0ffe0", endColor="#a0c8ff00", coneAngle=3,
                              gravityModifier=0.6)], [
                obj("Mist", [_ps(playOnAwake=False, maxParticles=80, emissionRate=40, lifetime=1.2, startSpeed=12,
                                 startSize=0.5, endSize=2.4, startColor="#ffffff50", endColor="#e0f0ff00", coneAngle=9,
                                 gravityModifier=0.3)])])],
            pos=NOZZLE, rot=[-12, -8, 0]),
        obj("Fires", None, [fire("Fire%d" % (i + 1), p) for i, p in enumerate(FIRES)], pos=[0, 0, FIRES_AT]),
        _cam("Cam01", [7, 4, -6], "Hose", active=True),
        # Spraying: from behind the truck, over the hose and the jet to the fires.
        _cam("Cam02", [7, 6.5, -7], "Fires"),
        _cam("Cam03", [16, 10, FIRES_AT - 14], "Fires"),
    ], active=False, pos=world.pos3(PARK), rot=[0, HEADING, 0])]


def hud():
    return [panel("FireTankerPanel", [
        obj("Hose", [rt((0, -380), (1100, 90)), img("#40485880"),
                     {"Slider": {"direction": 1, "value": 0, "onValueChanged": [[C, "FillPipe"]]}}], [label("<<   hose   <<", 36)]),
        obj("Spray", [rt((700, -300), (260, 260)), img("#2a6fb0"),
                      {"Button": {"onPointerDown": [[C, "FireExtinguisherStarts"]], "onPointerUp": [[C, "FireExtinguisherStops"]]}}],
            [label("Spray", 44)], active=False),
    ], active=False, extra=[
        {"FireTruckController": {
            "_slider": PANEL + "/Hose", "_tubeGenerator": "/%s/Hose" % STAGE, "_extinguisherButton": PANEL + "/Spray",
            "_waterParticle": "/%s/Nozzle/Water" % STAGE,
            "_cam01": "/%s/Cam01" % STAGE, "_cam02": "/%s/Cam02" % STAGE, "_cam03": "/%s/Cam03" % STAGE,
            "_particleObjects": ["/%s/Fires/Fire%d" % (STAGE, i + 1) for i in range(len(FIRES))]}},
        # Opening the panel brings up the stage with its first view.
        {"Timeline": {"playOnAwake": True, "signalTimes": [0], "signalTargets": ["/" + STAGE],
                      "signalOperations": ["SetActive"], "signalArguments": ["true"]}},
    ])]
