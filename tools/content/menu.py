"""The main menu: its screens, the mode and level cards and the garage."""
from lib import *
from art import stage
M = "/Menu:MainMenuScript"
def act(op, arg=None):
    return [M, op] if arg is None else [M, op, arg]

CAREER, TANKER, SCHOOL = 15, 17, 20
DRIVERS = ["#d06040", "#40a0d0", "#a0d040"]
TRUCKS = [("Hauler", 0, "#c83c2c"), ("Ridge", 3000, "#2c6cc8"), ("Titan", 8000, "#e0a020"), ("Summit", 15000, "#3c9a4c")]
TRAILERS = [("Flatbed", 0), ("Box", 2500)]

# ---------- play screen
play = panel("PlayScreen", [
    text("Title", "LONGHAUL", (0, 330), (1200, 140), 110),
    button("Play", (0, 40), (460, 150), "Play", [act("playScreenOptions", 0)], "#2a8f3a", id="playBtn"),
    button("Settings", (-520, -300), (300, 110), "Settings", [act("playScreenOptions", 2)]),
    button("RateUs", (-170, -300), (300, 110), "Rate Us", [act("RateUs")]),
    button("MoreGames", (170, -300), (300, 110), "More Games", [act("VisitStore")]),
    button("Quit", (520, -300), (300, 110), "Quit", [["/UI/QuitPanel", "SetActive", True]], "#8a2a2a"),
    button("Profile", (-760, 380), (200, 200), "", [act("buttonClick"), ["/UI/AvatarPanel", "SetActive", True]], "#303848",
           children=[look("Profile%d" % i, c, children=[icon("Face", "driver", size=(150, 150))]) for i, c in enumerate(DRIVERS)]),
    # Below the coin balance, which holds the top-right corner on every screen.
    obj("PlayCards", [rt((700, 250), (360, 120))], [look("PlayCard%d" % i, c, children=[
        icon("Face", "driver", (-120, 0), (96, 96)), text("Name", "Driver %d" % (i + 1), (50, 0), (240, 80), 40)]) for i, c in enumerate(DRIVERS)]),
], color="#1c2430")

# ---------- settings
tabs = ["Sound", "Controls", "About", "Display"]
tabIcons = ["sound", "controls", "about", "settings"]
tabButtons = [button("Tab%s" % n, (-570 + 380 * i, 300), (340, 110), n, [act("SettingsTabsHandler", i)], "#384458",
                     children=[look("Highlight", "#f0c040", False, size=(340, 12), pos=(0, -50)),
                               icon("Icon", g, (-125, 0), (56, 56), "#f0c040", active=False)]) for i, (n, g) in enumerate(zip(tabs, tabIcons))]
soundPage = panel("SoundPage", [
    text("SoundLabel", "Sound", (-300, 80), (300, 60)),
    obj("SoundSlider", [rt((150, 80), (500, 60)), img("#404858"), {"Slider": {"value": 1}}]),
    text("MusicLabel", "Music", (-300, -40), (300, 60)),
    obj("MusicSlider", [rt((150, -40), (500, 60)), img("#404858"), {"Slider": {"value": 1}}]),
], active=False, pos=(0, -60), size=(1400, 560))
controlsPage = panel("ControlsPage", [
    button(n, (-420 + 420 * i, 0), (360, 160), n, [act("buttonClick"), act("SettingsControls", n)], "#384458",
           children=[look("Selected", "#40c060", False, size=(360, 14), pos=(0, -70))]) for i, n in enumerate(["Buttons", "Steering", "Tilt"])
], active=False, pos=(0, -60), size=(1400, 560))
aboutPage = panel("AboutPage", [
    text("Line", "Drive, deliver, get paid.", (0, 120), (1000, 80)),
    button("PromoOne", (-420, -60), (360, 110), "Game One", [act("PromoLinkOne")]),
    button("PromoTwo", (0, -60), (360, 110), "Game Two", [act("PromoLinkTwo")]),
    button("PromoThree", (420, -60), (360, 110), "Game Three", [act("PromoLinkThree")]),
], active=False, pos=(0, -60), size=(1400, 560))
# The window's own settings (size, full screen, vsync, quality, frame
# counter): the desktop fills the box; other hosts have none to offer.
displayPage = panel("DisplayPage", [
    obj("DisplaySettings", [rt((0, 0), (1000, 480)), img("#0a0e16c0", ray=False)],
        [text("Note", "Display settings are made on the desktop.", (0, 0), (900, 80), 36)]),
], active=False, pos=(0, -60), size=(1400, 560))
settings = panel("SettingsScreen", tabButtons + [soundPage, controlsPage, aboutPage, displayPage,
    button("Back", (-780, 420), (220, 110), "Back", [act("SettingButtons", 0)], "#5a5a66")], active=False, color="#1c2430")

# ---------- garage
def garage(kind, items, prefix, op, trailer):
    specs = [obj("%sSpecs%d" % (prefix, i), [rt((560, 60), (560, 420)), img("#263040", ray=False)],
                 [text("Name", n, (0, 150), (500, 70), 56), text("Speed", "Top speed %d km/h" % (90 + 10 * i), (0, 40), (500, 60), 36)], active=False)
             for i, (n, *_r) in enumerate(items)]
    kids = specs + [
        button("Left", (-760, 0), (140, 140), "<", [act(op, 3)], "#384458"),
        button("Right", (160, 0), (140, 140), ">", [act(op, 2)], "#384458"),
        button("Next" if not trailer else "NextTrailer", (560, -380), (360, 130), "Next", [act(op, 0)], "#2a8f3a", active=False),
        button("Buy" if not trailer else "BuyTrailer", (560, -380), (360, 130), "Buy", [act(op, 4)], "#c08a20", active=False),
        obj("PriceTag" if not trailer else "PriceTagTrailer", [rt((560, -240), (360, 90)), img("#202020", ray=False)],
            [obj("Price" if not trailer else "PriceTrailer", [FULL, txt("0", 44)])], active=False),
        obj("Message" if not trailer else "MessageTrailer", [rt((0, 420), (1200, 80)), txt("", 44)], active=False),
        button("Back", (-780, 420), (220, 110), "Back", [act(op, 1)], "#5a5a66"),
    ]
    if not trailer:
        kids.append(button("Trailers", (-300, -380), (360, 130), "Trailers", [act(op, 6)], "#384458"))
    return panel(kind, kids, active=False)
vehiclePanel = garage("VehiclePanel", TRUCKS, "Truck", "VehicleSelectionButtons", False)
trailerPanel = garage("TrailerPanel", TRAILERS, "Trailer", "TrailerSelectionButtons", True)

# ---------- modes
modes = [("Career", "career"), ("OilTanker", "oilTanker"), ("DrivingSchool", "drivingSchool"), ("OpenWorld", "openWorld"), ("Free", "free")]
def modeLook(nm, color):
    return look(nm, color, False, children=[
        obj("Progress", [rt((0, -90), (280, 24)), img("#101010", ray=False), {"Scrollbar": {"size": 0, "interactable": False}}]),
        obj("Percent", [rt((0, -130), (280, 50)), txt("0%", 36)]),
        obj("Levels", [rt((0, -40), (280, 50)), txt("0 / 0", 36)])])
cards = []
for i, (mode, key) in enumerate(modes):
    x = -760 + 380 * i
    cards.append(obj(mode, [rt((x, 40), (340, 420))], [
        obj("Card", [FULL, img("#304058"), {"Button": {"onClick": [act("buttonClick"), act("UpdateSelectedTex", mode)]}}],
            [modeLook("Selected", "#3c8c50"), modeLook("Unlocked", "#3c4c68"), obj("Name", [rt((0, 150), (320, 70)), txt(mode, 40)])]),
        obj("Locked", [FULL, img("#000000c0")], [obj("Label", [FULL, txt("LOCKED", 44)])], active=False),
    ]))
modeScreen = panel("ModeScreen", cards + [
    button("Next", (700, -400), (360, 130), "Next", [act("NextToModes")], "#2a8f3a"),
    button("Back", (-780, 420), (220, 110), "Back", [act("BackToModes")], "#5a5a66"),
], active=False, color="#1c2430")

# ---------- level screens
def levelScreen(name, count, select, play, back, progress):
    entries = []
    for n in range(1, count + 1):
        col, row = (n - 1) % 5, (n - 1) // 5
        x, y = -560 + 280 * col, 250 - 170 * row
        entries.append(obj("Level%02d" % n, [rt((x, y), (240, 140))], [
            obj("Button", [FULL, img("#384458"), {"Button": {"onClick": [act(select, n)]}}], [
                look("Open", "#3c4c68"), look("Chosen", "#3c8c50"), label(str(n), 48)]),
            # The number stays readable through the lock; the padlock sits in the corner.
            obj("Lock", [FULL, img("#00000090")], [icon("Padlock", "lock", (-80, 35), (56, 56), "#f0c040")], active=True),
        ]))
    kids = [obj("List", [rt((0, 0), (1500, 40), amin=(0.5, 0), amax=(0.5, 0), pivot=(0.5, 0)), {"Scrollbar": {"size": 0.3}}])]
    kids += [obj("Levels", [rt((-200, 20), (1450, 800))], entries)]
    kids += [button("Play", (700, -400), (360, 130), "Play", [act(play)], "#2a8f3a"),
             button("Back", (-780, 420), (220, 110), "Back", back, "#5a5a66")]
    if progress:
        kids.append(obj("Progress", [rt((700, 150), (380, 420)), img("#263040", ray=False)], [
            text("Total", "0", (0, 160), (300, 60)), text("Remaining", "0", (0, 90), (300, 60)), text("Percent", "0%", (0, 20), (300, 60)),
            obj("Bar", [rt((0, -50), (300, 30)), img("#101010", ray=False), {"Scrollbar": {"size": 0, "interactable": False}}]),
            obj("Stars", [rt((0, -130), (300, 60))], [look("Star%d" % s, "#f0d040", False, pos=(-105 + 70 * s, 0), size=(56, 56)) for s in range(4)])]))
    return panel(name, kids, active=False, color="#1c2430")
careerLevels = levelScreen("CareerLevels", CAREER, "selectLevel", "NextToCareerLevel", [act("LevelsButtons", 0)], True)
tankerLevels = levelScreen("OilTankerLevels", TANKER, "SelectOilTankerLevel", "NextToOilTankerLevel", [act("BackFromOilTankerLevelScreen")], False)
schoolLevels = levelScreen("SchoolLevels", SCHOOL, "selectDrivingSchoolLevel", "NextToDrivingSchoolLevel", [act("LevelsButtons_DrivingSchool", 0)], True)

avatars = panel("AvatarPanel", [
    text("Title", "Choose your driver", (0, 330), (1200, 100), 72)] + [
    button("Character%d" % i, (-420 + 420 * i, 0), (340, 340), "Driver %d" % (i + 1), [act("SetCharacters", i)], c,
           children=[look("Highlight", "#f0c040", False, size=(340, 16), pos=(0, -180)), icon("Face", "driver", (0, 50), (180, 180))])
    for i, c in enumerate(DRIVERS)] + [
    button("Close", (0, -330), (360, 120), "Done", [act("buttonClick"), ["/UI/AvatarPanel", "SetActive", False]], "#2a8f3a")],
    active=False, color="#101820f0")
quit = panel("QuitPanel", [text("Ask", "Leave the road?", (0, 120), (1000, 100), 64),
    button("Yes", (-220, -80), (320, 120), "Yes", [act("Quit_YesBtn")], "#8a2a2a"),
    button("No", (220, -80), (320, 120), "No", [["/UI/QuitPanel", "SetActive", False]], "#2a8f3a")], active=False, color="#000000d0")
coins = obj("CoinsBar", [rt((-40, -40), (360, 90), amin=(1, 1), amax=(1, 1), pivot=(1, 1)), img("#202830", ray=False)],
            [icon("CoinIcon", "coin", (-130, 0), (64, 64), "#f0c040"), obj("Coins", [rt((40, 0), (260, 90)), txt("0", 48)])])
loading = panel("Loading", [
    obj("LoadingLine", [rt((0, 80), (1400, 100)), txt("", 64)], active=False),
    obj("Bar", [rt((0, -60), (1200, 40)), img("#303848", ray=False), {"Scrollbar": {"size": 0.096, "interactable": False}}]),
], active=False, color="#0c1018", extra=[{"loadingPanelContainer": {"loadingPanelText": "/UI/Loading/LoadingLine"}},
                                           {"LoadBar": {"isMainMenu": True, "scrollBar": "/UI/Loading/Bar"}}])

# The mode screen is drawn first, under the play screen: the way back from the
# career and driving-school level screens turns the play screen on without
# turning the mode screen off.
ui = obj("UI", [{"Canvas": {"referenceResolution": [1920, 1080]}}],
         [modeScreen, play, settings, vehiclePanel, trailerPanel, careerLevels, tankerLevels, schoolLevels, avatars, quit, coins, loading])

GARAGE_TURN = 250

garageWorld = [
    obj("GarageCamera", [{"Camera": {"fieldOfView": 50}}], active=False, pos=[-8.5, 3.8, -12.5], rot=[12, 35, 0]),
    # Turned on the turntable to show the camera their front three-quarters.
    obj("Trucks", None, [obj("Truck%d" % i, None, stage.showroom_truck(i, c), active=False)
                          for i, (_n, _p, c) in enumerate(TRUCKS)], active=False, rot=[0, GARAGE_TURN, 0]),
    obj("Trailers", None, [obj("Trailer%d" % i, None, stage.showroom_trailer(i), active=False)
                            for i in range(len(TRAILERS))], active=False, rot=[0, GARAGE_TURN, 0]),
    obj("Floor", [{"MeshRenderer": {"shape": 4, "size": [40, 1, 40], "color": "#30343c"}}]),
    obj("Hall", [{"ModelRenderer": {"model": stage.garage_set()}}], rot=[0, 35, 0]),
    obj("Sun", [{"Light": {"type": 0, "intensity": 1.0}}], rot=[50, -30, 0]),
]

def cardFields(mode, key):
    c = "/UI/ModeScreen/%s/Card/" % mode
    return {key + "SelectedTex": c + "Selected", key + "UnlockedTex": c + "Unlocked", key + "LockedTex": "/UI/ModeScreen/%s/Locked" % mode,
            key + "ProgressSelected": c + "Selected/Progress", key + "ProgressUnlocked": c + "Unlocked/Progress",
            key + "PercentageSelected": c + "Selected/Percent", key + "PercentageUnlocked": c + "Unlocked/Percent",
            key + "LevelsSelected": c + "Selected/Levels", key + "LevelsUnlocked": c + "Unlocked/Levels"}
def levels(screen, count, part):
    return ["/UI/%s/Levels/Level%02d/%s" % (screen, n, part) for n in range(1, count + 1)]
S = "/UI/SettingsScreen/"
mm = {
    "careerMode": "Career", "oilTankerMode": "OilTanker", "drivingSchoolMode": "DrivingSchool", "openWorldMode": "OpenWorld", "freeMode": "Free",
    "playScreenCanvas": "/UI/PlayScreen", "settingsScreenCanvas": "/UI/SettingsScreen", "modeSelectionScreen": "/UI/ModeScreen",
    "careerLevelsScreen": "/UI/CareerLevels", "oilTankerLevelsScreen": "/UI/OilTankerLevels", "drivingSchoolLevelsScreen": "/UI/SchoolLevels",
    "vehicleSelectionPanel": "/UI/VehiclePanel", "trailerSelectionPanel": "/UI/TrailerPanel", "trucksParent": "/Trucks", "trailersParent": "/Trailers",
    "vehiclesCamera": "/GarageCamera", "avatarSelectionPanel": "/UI/AvatarPanel", "loadingScrenCanvas": "/UI/Loading", "coinsText": "/UI/CoinsBar/Coins",
    "characters": ["/UI/AvatarPanel/Character%d" % i for i in range(3)],
    "characters_Highlighter": ["/UI/AvatarPanel/Character%d/Highlight" % i for i in range(3)],
    "avatar_PlayCard": ["/UI/PlayScreen/PlayCards/PlayCard%d" % i for i in range(3)],
    "profilePic": ["/UI/PlayScreen/Profile/Profile%d" % i for i in range(3)],
    "settingsTab_Highlighter": [S + "Tab%s/Highlight" % n for n in tabs],
    "settingsTab_Context": [S + "SoundPage", S + "ControlsPage", S + "AboutPage", S + "DisplayPage"],
    "settingsTab_Icon": [S + "Tab%s/Icon" % n for n in tabs],
    "soundSlider": S + "SoundPage/SoundSlider", "musicSlider": S + "SoundPage/MusicSlider",
    "buttonsSelected": S + "ControlsPage/Buttons/Selected", "steeringSelected": S + "ControlsPage/Steering/Selected", "tiltSelected": S + "ControlsPage/Tilt/Selected",
    "click": "click", "musicAudioSource": "/Music",
    "careerTotalLevels": CAREER, "oilTankerTotalLevels": TANKER, "drivingSchoolTotalLevels": SCHOOL,
    "rateUsURL": "https://longhaul.example/store/longhaul", "visitStoreURL": "https://longhaul.example/store",
    "promoLinkOneURL": "https://longhaul.example/store/one", "promoLinkTwoURL": "https://longhaul.example/store/two",
    "promoLinkThreeURL": "https://longhaul.example/store/three",
}
for mode, key in modes: mm.update(cardFields(mode, key))
mm.update({
    "levelObjects": levels("CareerLevels", CAREER, "Lock"), "unlockedTextures": levels("CareerLevels", CAREER, "Button/Open"),
    "selectedTextures": levels("CareerLevels", CAREER, "Button/Chosen"),
    "lockedOilTankerTextures": levels("OilTankerLevels", TANKER, "Lock"), "unlockedOilTankerTextures": levels("OilTankerLevels", TANKER, "Button/Open"),
    "selectedOilTankerTextures": levels("OilTankerLevels", TANKER, "Button/Chosen"),
    "lockedDrivingSchoolTextures": levels("SchoolLevels", SCHOOL, "Lock"), "unlockedDrivingSchoolTextures": levels("SchoolLevels", SCHOOL, "Button/Open"),
    "selectedDrivingSchoolTextures": levels("SchoolLevels", SCHOOL, "Button/Chosen"),
    "careerLevelScrollBar": "/UI/CareerLevels/List", "drivingSchoolLevelScrollBar": "/UI/SchoolLevels/List",
    "totalLevels_Career": "/UI/CareerLevels/Progress/Total", "remainingLevels_Career": "/UI/CareerLevels/Progress/Remaining",
    "percentageText_Career": "/UI/CareerLevels/Progress/Percent", "progressBar_Career": "/UI/CareerLevels/Progress/Bar", "shinnyStars_Career": "/UI/CareerLevels/Progress/Stars",
    "totalLevels_DrivingSchool": "/UI/SchoolLevels/Progress/Total", "remainingLevels_DrivingSchool": "/UI/SchoolLevels/Progress/Remaining",
    "percentageText_DrivingSchool": "/UI/SchoolLevels/Progress/Percent", "progressBar_DrivingSchool": "/UI/SchoolLevels/Progress/Bar",
    "shinnyStars_DrivingSchool": "/UI/SchoolLevels/Progress/Stars",
    "trucks": ["/Trucks/Truck%d" % i for i in range(len(TRUCKS))], "trucks_Specs": ["/UI/VehiclePanel/TruckSpecs%d" % i for i in range(len(TRUCKS))],
    "truckPrices": [p for _n, p, _c in TRUCKS], "next": "/UI/VehiclePanel/Next", "buy": "/UI/VehiclePanel/Buy", "priceTagParent": "/UI/VehiclePanel/PriceTag",
    "priceText": "/UI/VehiclePanel/PriceTag/Price", "context": "/UI/VehiclePanel/Message",
    "trailer": ["/Trailers/Trailer%d" % i for i in range(len(TRAILERS))], "trailer_Specs": ["/UI/TrailerPanel/TrailerSpecs%d" % i for i in range(len(TRAILERS))],
    "trailerPrices": [p for _n, p in TRAILERS], "nextTrailer": "/UI/TrailerPanel/NextTrailer", "buyTrailer": "/UI/TrailerPanel/BuyTrailer",
    "priceTagParentTrailer": "/UI/TrailerPanel/PriceTagTrailer", "priceTextTrailer": "/UI/TrailerPanel/PriceTagTrailer/PriceTrailer",
    "contextTrailer": "/UI/TrailerPanel/MessageTrailer",
})
menu = obj("Menu", [{"AudioSource": {"playOnAwake": False}}, {"MainMenuScript": mm}])
music = obj("Music", [{"AudioSource": {"playOnAwake": True, "loop": True, "clip": "music"}}])
write("scenes/MainMenu.json", {"objects": [menu, music, {"name": "Listener", "components": [{"AudioListener": {}}]}] + garageWorld + [ui]},
"""The main menu: the play screen, settings, the driver picker, the garage
(trucks, then trailers), the mode cards and the three level lists. Every
screen but the play screen starts hidden; the menu behaviour opens them one
at a time behind the loading canvas, which sits last so it covers the rest.""")
