"""The career city's dressing, from the city's own layout (career/world.py):
what world.py adds to its scene with one call."""
from art import city, sites, edge, stage
from lib import obj


def site_zones(world):
    """Rectangles (centre, size) behind each site's lot where its buildings
    stand, kept free of city blocks."""
    out = []
    for name, s in world.SITES.items():
        _, lot, inward = world.site(name)
        c = (lot[0] + inward[0] * (s["depth"] / 2 + 24), lot[1] + inward[1] * (s["depth"] / 2 + 24))
        size = (48, s["width"] + 20) if abs(inward[0]) > 0.5 else (s["width"] + 20, 48)
        out.append((c, size))
    return out


def _inside_lots(world):
    rects = [world._lot_rect(n) for n in world.SITES] + site_zones(world)

    def skip(p):
        return any(abs(p[0] - c[0]) * 2 < s[0] + 6 and abs(p[1] - c[1]) * 2 < s[1] + 6 for c, s in rects)
    return skip


def dress(world, ground_lo, ground_hi):
    """The city's streets, furniture, sites and the world's edge, as objects."""
    grid = city.dress_grid("career", world.segments(), world.nodes(), world.ROAD_WIDTH, skip=_inside_lots(world))
    site_objs = []
    for name, s in world.SITES.items():
        _, lot, inward = world.site(name)
        kids = sites.dress_site(name, lot, inward, s["width"], s["depth"])
        site_objs.append(obj(name, None, kids + [sites.site_fence(name, lot, inward, s["width"], s["depth"])]))
    return [grid, obj("SiteLooks", None, site_objs), people(world),
            edge.world_edge("career_edge", ground_lo, ground_hi)]


def people(world, every=3):
    """Pedestrians strolling on the pavements, on every few segments."""
    import math
    skip = _inside_lots(world)
    out = []
    half = world.ROAD_WIDTH / 2
    for i, (a, b) in enumerate(world.segments()):
        if i % every: continue
        dx, dz = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dz)
        ux, uz = dx / length, dz / length
        for k, side in enumerate((-1, 1)):
            t = length * (0.3 + 0.35 * k)
            off = side * (half + 2.2)
            p = (a[0] + ux * t + uz * off, a[1] + uz * t - ux * off)
            if skip(p): continue
            yaw = math.degrees(math.atan2(ux, uz)) + (180 if (i + k) % 2 else 0)
            out.append(stage.person("Walker%d" % len(out), stage.PEOPLE[len(out) % len(stage.PEOPLE)], (p[0], 0.18, p[1]), yaw,
                                    tag="Pedestrian"))
    return obj("People", None, out)


def generate():
    from art import vehicles, job_vehicles
    city.props()
    sites.site_models()
    sites.fire_hall()
    sites.port_lifter()
    sites.airfield_shed()
    sites.building_site()
    vehicles.generate()
    job_vehicles.generate()
