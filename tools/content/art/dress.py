"""Components and objects that put the art library's models into scenes and
templates: the generators of every mode call these."""
from lib import obj


def model(name, color=None, instances=None, static=False):
    """A model renderer; `instances` are (x, y, z, yaw) placements in the
    object's space, merged into one mesh when `static`."""
    d = {"model": name}
    if color: d["color"] = color
    if instances:
        d["instances"] = [[round(float(v), 2) for v in p] for p in instances]
    if static: d["isStatic"] = True
    return {"ModelRenderer": d}


def glow(size, color, pos):
    return obj("Lens", [{"MeshRenderer": {"shape": 0, "size": size, "color": color, "emissive": True}}], pos=pos)


def vehicle_lamps(front_z, rear_z, width=1.0, height=0.6, rear_height=None, reach=45):
    """A vehicle's lamps, each an object the game or the desktop switches on:
    headlights (with the spot lights that light the road at night),
    indicators front and rear on each side, brake and reversing lamps."""
    rh = height if rear_height is None else rear_height

    def pair(name, size, color, z, y, active=False, extra=None):
        return obj(name, extra, [glow(size, color, [-width, y, z]), obj("LensR", [{"MeshRenderer": {
            "shape": 0, "size": size, "color": color, "emissive": True}}], pos=[width, y, z])], active=active)

    beams = [obj("Beam%s" % s, [{"Light": {"type": 2, "range": reach, "spotAngle": 70, "intensity": 1.6,
                                           "color": "#fff2d0"}}], pos=[x, height, front_z + 0.2], rot=[8, 0, 0])
             for s, x in (("L", -width), ("R", width))]
    head = obj("HeadLights", None, [glow([0.5, 0.26, 0.08], "#fff6d8", [-width, height, front_z]),
                                    obj("LensR", [{"MeshRenderer": {"shape": 0, "size": [0.5, 0.26, 0.08],
                                                                    "color": "#fff6d8", "emissive": True}}],
                                        pos=[width, height, front_z])] + beams, active=False)

    def indicator(name, side):
        x = side * (width + 0.15)
        return obj(name, None, [
            glow([0.18, 0.16, 0.1], "#ffa000", [x, height, front_z]),
            obj("Rear", [{"MeshRenderer": {"shape": 0, "size": [0.18, 0.16, 0.1], "color": "#ffa000",
                                            "emissive": True}}], pos=[x, rh + 0.18, rear_z]),
        ], active=False)

    return obj("Lamps", None, [
        indicator("LeftIndicator", -1), indicator("RightIndicator", 1), head,
        pair("BrakeLights", [0.34, 0.18, 0.08], "#ff2010", rear_z - 0.02, rh),
        obj("ReverseLights", None, [glow([0.2, 0.14, 0.08], "#f4f4ff", [0, rh, rear_z - 0.02])], active=False),
    ])
