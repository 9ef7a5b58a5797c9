"""Small builders for content objects, shared by the scene generators.

Every generator writes its files below OUT (the content folder unless
generate.py is told otherwise) through write(), which puts a comment
header on top and wraps long lines so the JSON stays readable.
"""
import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

def obj(name, comps=None, children=None, active=True, pos=None, rot=None, tag=None, id=None, template=None, scale=None):
    o = {}
    if template: o["template"] = template
    o["name"] = name
    if tag: o["tag"] = tag
    if not active: o["active"] = False
    if id: o["id"] = id
    tr = {}
    if pos is not None: tr["position"] = pos
    if rot is not None: tr["rotation"] = rot
    if scale is not None: tr["scale"] = scale
    if tr: o["transform"] = tr
    if comps: o["components"] = comps
    if children: o["children"] = children
    return o
def rt(pos=(0,0), size=(100,100), amin=None, amax=None, pivot=None):
    r = {"anchoredPosition": list(pos), "sizeDelta": list(size)}
    if amin: r["anchorMin"] = list(amin)
    if amax: r["anchorMax"] = list(amax)
    if pivot: r["pivot"] = list(pivot)
    return {"RectTransform": r}
FULL = {"RectTransform": {"anchorMin": [0,0], "anchorMax": [1,1], "sizeDelta": [0,0]}}
def img(color, ray=True):
    d = {"color": color}
    if not ray: d["raycastTarget"] = False
    return {"Image": d}
def txt(s, size=40, align=4):
    return {"Text": {"text": s, "fontSize": size, "alignment": align, "raycastTarget": False}}
def text(name, s, pos=(0,0), size=(400,60), fs=40, active=True, id=None):
    return obj(name, [rt(pos, size), txt(s, fs)], active=active, id=id)
def label(s, fs=40):
    return obj("Label", [FULL, txt(s, fs)])
def button(name, pos, size, s, actions, color="#2a6fb0", active=True, children=None, id=None, extra=None):
    comps = [rt(pos, size), img(color), {"Button": {"onClick": actions}}]
    if extra: comps += extra
    return obj(name, comps, [label(s)] + (children or []), active=active, id=id)
def panel(name, children, active=True, color=None, pos=(0,0), size=None, full=True, id=None, extra=None):
    comps = [FULL if (full and size is None) else rt(pos, size or (100,100))]
    if color: comps.append(img(color))
    if extra: comps += extra
    return obj(name, comps, children, active=active, id=id)
def look(name, color, active=False, children=None, pos=(0,0), size=None):
    comps = [FULL if size is None else rt(pos, size), img(color, ray=False)]
    return obj(name, comps, children, active=active)
def icon(name, glyph, pos=(0,0), size=(60,60), color="#ffffff", active=True):
    """An image the front end draws as the named icon, tinted with its colour."""
    return obj(name, [rt(pos, size), {"Image": {"color": color, "sprite": "icon:" + glyph, "raycastTarget": False}}], active=active)
def icon_button(name, pos, size, glyph, actions, color="#ffffff", active=True, children=None):
    """A button that is its icon: the icon's colour (white, or the pressed
    colour the game sets) tints the glyph on the front end's button plate."""
    return obj(name, [rt(pos, size), {"Image": {"color": color, "sprite": "icon:" + glyph}}, {"Button": {"onClick": actions}}],
               children, active=active)
def driving_buttons(gc):
    """The pause, indicator, hazard, headlight and horn buttons of every
    driving HUD, calling the mode's controller through gc. Its light
    controller tints the light icons: white off, the pressed colour on."""
    return [
        icon_button("Pause", (-880, 460), (120, 120), "pause", [gc("pauseGame")]),
        icon_button("LeftInd", (-200, 460), (110, 90), "indicator-left", [gc("LeftInd")]),
        icon_button("Hazard", (-70, 460), (110, 90), "hazard", [gc("DoubleInd")]),
        icon_button("RightInd", (60, 460), (110, 90), "indicator-right", [gc("RightInd")]),
        icon_button("HeadLights", (190, 460), (110, 90), "headlights", [gc("HeadLights")]),
        icon_button("Horn", (700, -120), (160, 100), "horn", [gc("playSound", 3)]),
    ]
def bar(name, pos, size, value=0.0, sz=0.2, active=True):
    return obj(name, [rt(pos, size), img("#20242c", ray=False), {"Scrollbar": {"value": value, "size": sz, "interactable": False}}], active=active)
def mr(shape, size, color, center=None, emissive=False, texture=None):
    """A mesh renderer: shape 0 box, 1 sphere, 2 capsule, 3 cylinder, 4 plane, 5 cone, 6 road."""
    d = {"shape": shape, "size": size, "color": color}
    if center: d["center"] = center
    if emissive: d["emissive"] = True
    if texture: d["texture"] = texture
    return {"MeshRenderer": d}
def box(size, center=None, trigger=False):
    d = {"size": size}
    if center: d["center"] = center
    if trigger: d["isTrigger"] = True
    return {"BoxCollider": d}

def write(rel, data, header):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        for line in header.strip().splitlines():
            f.write("// " + line + "\n")
        f.write(dumps(data, 0))
        f.write("\n")

def dumps(v, ind):
    flat = json.dumps(v, separators=(", ", ": "))
    if len(flat) + ind <= 110 or not isinstance(v, (list, dict)) or not v:
        return flat
    pad = " " * (ind + 2)
    if isinstance(v, list):
        items = [pad + dumps(x, ind + 2) for x in v]
        return "[\n" + ",\n".join(items) + "\n" + " " * ind + "]"
    items = [pad + json.dumps(k) + ": " + dumps(x, ind + 2) for k, x in v.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * ind + "}"
