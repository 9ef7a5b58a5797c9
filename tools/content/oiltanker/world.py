"""The tanker's town: the career's road grid seen at the end of the day, with
the places the fuel run serves added to it. The depot the tankers leave from,
a farm east of town, a soccer ground and a police station join the career's
sites; the refinery and the gas station carry the tanker run's landmarks (the
refinery's towers and tanks, the station's canopy and pumps) beside the
city's own dressing. Levels place only what they need on top of it.
"""
from lib import obj, mr, box, write
from art import city as city_art, dress, sites
from career import world as city

SITES = {
    "Depot":         dict(seg=((-200, 0), (-200, 200)), at=60, side=+1, width=60, depth=50, color="#4c5058"),
    "Farm":          dict(seg=((400, 0), (400, 200)), at=100, side=+1, width=80, depth=60, color="#7a6a3a"),
    "SoccerGround":  dict(seg=((-400, 200), (-400, 400)), at=100, side=-1, width=80, depth=60, color="#3f7a3a"),
    "PoliceStation": dict(seg=((0, 400), (0, 600)), at=100, side=+1, width=60, depth=45, color="#4a5068"),
}
city.EXTRA_SITES.update(SITES)


def at(site, along=0.0, across=0.0, y=0.0):
    return city.pos3(city.site_point(site, along, across), y)


def facing(site, turn=0.0):
    """The yaw of someone facing into a site's lot, turned by `turn` degrees."""
    return [0, round(city.heading_deg(city.site(site)[2]) + turn, 1), 0]


def prop(site, name, along, across, comps, children=None, turn=0.0, y=0.0):
    """A prop in a site's lot, `along` to the right of someone facing in and `across` further in."""
    return obj(name, comps, children, pos=at(site, along, across, y), rot=facing(site, turn))


def block(size, color, y=0.0, solid=True, emissive=False):
    """A box standing on the ground (its collider too when `solid`)."""
    comps = [mr(0, size, color, center=[0, y + size[1] / 2, 0], emissive=emissive)]
    if solid: comps.insert(0, box(size, center=[0, y + size[1] / 2, 0]))
    return comps


def look(size, model_name):
    """A box standing on the ground, collided as `block`, drawn as a model."""
    return [box(size, center=[0, size[1] / 2, 0]), dress.model(model_name)]


def tank(radius, height, color):
    """An upright storage tank."""
    return [box([radius * 2, height, radius * 2], center=[0, height / 2, 0]),
            mr(3, [radius * 2, height, radius * 2], color, center=[0, height / 2, 0])]


def _landmarks():
    refinery = [
        prop("Refinery", "Tower%d" % i, -30 + 8 * i, 22, tank(1.6, 26 + 4 * i, "#b8b8b0"),
             [obj("Flare", [mr(5, [1.0, 2.0, 1.0], "#ff9020", center=[0, 28 + 4 * i, 0], emissive=True)])] if i == 2 else None)
        for i in range(3)] + [
        prop("Refinery", "Store%d" % i, 12 + 12 * (i % 2), 8 + 12 * (i // 2), tank(5, 9, "#d8d8d0")) for i in range(4)]
    station = [
        # The forecourt is on the left; the tanker's fill point on the right of the lot.
        prop("GasStation", "Canopy", -14, -4, [mr(0, [22, 0.6, 10], "#e8e8e8", center=[0, 5.5, 0]),
                                            mr(0, [22.2, 0.5, 10.2], "#d02a2a", center=[0, 5.0, 0], emissive=True)],
             [obj("Post%d" % i, block([0.5, 5, 0.5], "#c0c0c0"), pos=[-9 + 6 * i, 0, 0]) for i in range(4)]),
        prop("GasStation", "Shop", -8, 14, look([20, 4.5, 8], city_art.building_model(20, 8, 5, 3))),
        prop("GasStation", "Sign", 22, -14, [mr(0, [0.4, 8, 0.4], "#606060", center=[0, 4, 0]),
                                             mr(0, [3, 2.2, 0.3], "#d02a2a", center=[0, 8.5, 0], emissive=True)]),
    ] + [prop("GasStation", "Pump%d" % i, -20 + 6 * i, -4, look([0.9, 1.8, 0.6], sites.fuel_pump())) for i in range(3)]
    depot = [prop("Depot", "Shed%d" % i, -18 + 18 * i, 18, look([14, 7, 12], sites.shed_model(14, 7, 12, "#7a8088", 1)))
             for i in range(3)] + [
        prop("Depot", "Office", 22, -10, look([8, 3.5, 6], city_art.building_model(8, 6, 5, 1))),
        prop("Depot", "Gantry", -20, 0, [mr(0, [0.4, 6, 0.4], "#e0b020", center=[-3, 3, 0]), mr(0, [0.4, 6, 0.4], "#e0b020", center=[3, 3, 0]),
                                        mr(0, [6.6, 0.5, 0.6], "#e0b020", center=[0, 6, 0])])]
    farm = [prop("Farm", "Field%d" % i, -24 + 16 * i, 10, [mr(0, [14, 0.1, 30], ["#8aa040", "#c0a050", "#6a9038", "#b09048"][i], center=[0, 0.06, 0])])
            for i in range(4)] + [
        prop("Farm", "Barn", 26, -12, look([12, 8, 10], sites.shed_model(12, 8, 10, "#a03028", 1, "#602018"))),
        prop("Farm", "Silo", 34, 2, tank(2.5, 14, "#c8c8c0"))]
    soccer = [prop("SoccerGround", "Pitch", 0, 6, [mr(0, [56, 0.08, 36], "#4a9a40", center=[0, 0.05, 0])], [
        obj("Halfway", [mr(0, [0.3, 0.1, 36], "#f0f0f0", center=[0, 0.1, 0])]),
        obj("GoalL", [mr(0, [0.3, 2.4, 7], "#f0f0f0", center=[-27, 1.2, 0])]),
        obj("GoalR", [mr(0, [0.3, 2.4, 7], "#f0f0f0", center=[27, 1.2, 0])])], turn=90),
        prop("SoccerGround", "Stand", 0, 28, block([50, 5, 5], "#808890"))]
    police = [prop("PoliceStation", "Station", 0, 14, look([30, 9, 12], city_art.building_model(30, 12, 9, 1)), [
        obj("Sign", [mr(0, [8, 1.2, 0.3], "#f0f0ff", center=[0, 7.5, -6.2], emissive=True)]),
        obj("Beacon", [mr(1, [0.8, 0.8, 0.8], "#3050ff", center=[0, 9.6, 0], emissive=True)])])] + [
        prop("PoliceStation", "Cruiser%d" % i, -20 + 6 * i, 2, [dress.model("traffic_sedan", "#f0f0f0")],
             [obj("Bar", [mr(0, [1.0, 0.16, 0.35], "#3050ff", center=[0, 1.86, -0.2], emissive=True)])]) for i in range(3)]
    # The airfield's hangar, tower and parked plane and the harbour's cranes and
    # water come with the city's own dressing; the apron only gets its markings.
    airfield = [prop("Airfield", "Stripe%d" % i, -30 + 12 * i, -8, [mr(0, [0.4, 0.06, 10], "#f0d040", center=[0, 0.07, 0])]) for i in range(6)]
    return refinery + station + depot + farm + soccer + police + airfield


def scene():
    """The career's city with the tanker's sites cleared and dressed."""
    s = city.scene()
    lots = [city._lot_rect(n) for n in SITES]
    for o in s["objects"]:
        if o["name"] == "Buildings":
            # A block the tanker's new sites take is not built.
            o["children"] = [b for b in o["children"] if not any(
                city._overlaps((b["transform"]["position"][0], b["transform"]["position"][2]),
                               (b["components"][0]["BoxCollider"]["size"][0], b["components"][0]["BoxCollider"]["size"][2]), lc, ls)
                for lc, ls in lots)]
        if o["name"] == "Sites":
            for name, spec in SITES.items():
                lot, (sx, sz) = city._lot_rect(name)
                o["children"].append(obj(name, None, [obj("Lot", [mr(0, [sx, 0.06, sz], spec["color"])], pos=city.pos3(lot, 0.03))]))
        if o["name"] == "Sun":
            # Late afternoon: a low, warm sun.
            o["components"] = [{"Light": {"type": 0, "intensity": 0.85, "color": "#ffd8a8"}}]
            o["transform"]["rotation"] = [28, -60, 0]
    s["objects"].append(obj("Landmarks", None, _landmarks()))
    return s


def generate():
    write("scenes/OilTankerWorld.json", scene(), """The tanker run's town: the career's road grid and traffic lanes in the
late-afternoon sun, with a fuel depot, a farm, a soccer ground and a police
station added, and the landmarks the deliveries go to (refinery towers and
tanks, the gas station's canopy and pumps, the harbour's cranes, the
airfield's tower and hangar). Loaded with the oil-tanker scene.""")
