#!/usr/bin/env python3
"""Writes the menu scenes: the title (21 pages: settings, main, one per stage),
the stage screen "selectStage" and the vehicle screens "selectCar" and
"selectCarXmas".

The stage and vehicle lists are read from the game's catalogues
(src/common/*_catalogue.cpp), so the menus always show what the game knows.
Vehicle display models are the vehicles' body models plus the wheels their
templates carry; a vehicle without a template shows its body model alone, and
one without a model yet is logged and left empty (rerun once it exists).

    python3 scripts/gen_menus.py [--out DIR]

--out DIR writes the same files under DIR instead (the tests compare them with
the shipped ones) and leaves the scene list alone.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from stagekit.kit import menu_sound  # noqa: E402
from stagekit.scene import AssetWriter, Scene, comp, ref, template_ref  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")

# Look of every menu screen.
YELLOW = [1, 0.84, 0.1]
INK = [0.1, 0.1, 0.12]
PAPER = [0.97, 0.95, 0.9]
RED = [0.78, 0.12, 0.08]
GREY = [0.66, 0.66, 0.68]
WHITE = [1, 1, 1]
XMAS_SKY = [0.16, 0.3, 0.52]

# The purchase dialog's template draws on its own layer with its own camera.
DIALOG_LAYER = 13
EVERY_LAYER_BUT_DIALOG = -1 & ~(1 << DIALOG_LAYER)

PAGE_SPACING = 40.0   # metres between the title's pages
CAMERA_Z = -10.0

# One cover colour and one leaderboard-icon colour per stage, in catalogue order.
COVERS = [
    [0.85, 0.3, 0.2], [0.3, 0.62, 0.35], [0.35, 0.3, 0.45], [0.55, 0.55, 0.6], [0.7, 0.45, 0.25],
    [0.6, 0.35, 0.3], [0.9, 0.7, 0.35], [0.5, 0.25, 0.2], [0.35, 0.5, 0.75], [0.2, 0.65, 0.8],
    [0.75, 0.85, 0.95], [0.25, 0.45, 0.8], [0.6, 0.55, 0.4], [0.85, 0.85, 0.9], [0.5, 0.5, 0.55],
    [0.75, 0.5, 0.3], [0.3, 0.55, 0.6], [0.2, 0.45, 0.25], [0.4, 0.35, 0.3],
]
ICON_GOLD = [0.95, 0.75, 0.2]


def catalogue_stages():
    text = open(os.path.join(ROOT, "src/common/stage_catalogue.cpp"), encoding="utf-8").read()
    body = text[text.index("kStages"):]
    stages = re.findall(r'\{"([a-z]+)",\s*(\d+),', body)
    return [(key, int(price)) for key, price in stages if key != "holiday"]


def catalogue_vehicles():
    text = open(os.path.join(ROOT, "src/common/vehicle_catalogue.cpp"), encoding="utf-8").read()
    return [(key, int(price)) for key, price in re.findall(r'\{"([A-Z][A-Z_ ]*)",\s*(\d+),\s*T::', text)]


def lower_key(vehicle_key):
    return vehicle_key.lower().replace(" ", "_")


def plate(s, name, position, size, color, parent=None, layer=None, surface="Unlit", **kw):
    return s.add(name, parent=parent, layer=layer, position=position, components=[
        comp("MeshFilter", mesh="quad", size=[size[0], size[1], 1]),
        comp("MeshRenderer", surface=surface, color=color, castShadows=False, receiveShadows=False)], **kw)


def text(s, name, value, size, color, position, parent=None, localized=True, anchor="MiddleCenter",
         alignment="Center", extra=(), max_width=None):
    fields = {"maxWidth": max_width} if max_width else {}
    components = [comp("TextMesh", text=value, characterSize=size, anchor=anchor, alignment=alignment, color=color,
                       **fields)]
    if localized:
        components.insert(0, comp("Lokalisaattori"))
    components.extend(extra)
    return s.add(name, parent=parent, position=position, components=components)


def button(s, name, position, size, label, behaviour, parent=None, plate_color=INK, text_color=YELLOW,
           text_size=0.7, localized=True, label_components=(), shadow=True, fit=False):
    """A plate tagged "Button" with its collider and behaviour, a drop shadow
    and a label child (the label is the button's own text mesh when
    `label_components` is empty, so press colours reach it)."""
    o = s.add(name, tag="Button", parent=parent, position=position, components=[
        comp("BoxCollider", size=[size[0], size[1], 0.2])] + list(behaviour))
    if shadow:
        plate(s, "Shadow", [0.12, -0.12, 0.06], size, [0, 0, 0, 0.25], parent=o, surface="Transparent")
    plate(s, "Plate", [0, 0, 0.04], size, plate_color, parent=o)
    fields = {"maxWidth": round(size[0] - 0.4, 2)} if fit else {}
    components = [comp("TextMesh", text=label, characterSize=text_size, anchor="MiddleCenter", alignment="Center",
                       color=text_color, **fields)]
    if localized:
        components.insert(0, comp("Lokalisaattori"))
    o["components"].extend(components + list(label_components))
    return o


def keyboard_buy():
    """The confirm key (Return, Space, a controller's A) presses BUY while it
    is shown and pressable; the start buttons refuse what is not owned."""
    return comp("ButtonScript", active=True, disableIfNotPaused=False, verticalOnly=True, command="GamepadClick")


def arrow(s, name, position, forward, target, parent=None, keys=True):
    return button(s, name, position, [1.3, 1.6], ">" if forward else "<", [
        comp("MenuButton", target=ref(target), forwardButton=forward, keys=keys)], parent=parent,
        text_size=1.4, localized=False)


def light(s):
    s.add("Sun", rotation=[30, -35, 0], components=[
        comp("Light", type="Directional", color=[1, 0.97, 0.9], intensity=1.1)])


def camera(s, name, position, background, extra=()):
    return s.add(name, tag="MainCamera", position=position, components=[
        comp("Camera", projection="Orthographic", orthographicSize=5, nearClipPlane=0.3, farClipPlane=60,
             clearFlags="SolidColor", backgroundColor=background, cullingMask=EVERY_LAYER_BUT_DIALOG)] + list(extra))


def header_band(s, title_key, parent=None, y=4.35, color=INK):
    plate(s, "Header_Band", [0, y, 1], [40, 1.3], color, parent=parent)
    text(s, "Heading", title_key, 0.75, YELLOW, [0, y, 0.5], parent=parent)


def tape_model(s, parent, name_text, cover_color, icon_color, with_icon_button=True):
    """A video tape facing the camera: the cassette, its two reels, the cover
    label with the stage name and a leaderboard icon. Returns (cover, icon,
    name) objects."""
    body = plate(s, "Cassette", [0, 0, 0.2], [9.2, 5.2], [0.08, 0.08, 0.09], parent=parent)
    plate(s, "Cassette_Rim", [0, 0, 0.22], [9.5, 5.5], [0.2, 0.2, 0.22], parent=parent)
    for x in (-2.2, 2.2):
        s.add("Reel", parent=parent, position=[x, -1.05, 0.1], rotation=[90, 0, 0], components=[
            comp("MeshFilter", mesh="cylinder", radius=0.75, height=0.05, segments=24),
            comp("MeshRenderer", surface="Unlit", color=[0.92, 0.92, 0.9], castShadows=False)])
        s.add("Hub", parent=parent, position=[x, -1.05, 0.05], rotation=[90, 0, 0], components=[
            comp("MeshFilter", mesh="cylinder", radius=0.3, height=0.05, segments=12),
            comp("MeshRenderer", surface="Unlit", color=[0.15, 0.15, 0.16], castShadows=False)])
    plate(s, "Window", [0, -1.05, 0.15], [6.4, 1.7], [0.25, 0.22, 0.2], parent=parent)
    cover = plate(s, "Cover", [0, 1.15, 0.1], [8.2, 2.2], cover_color, parent=parent)
    plate(s, "Cover_Stripe", [0, 0.3, 0.08], [8.2, 0.35], PAPER, parent=parent)
    name = text(s, "Stage_Name", name_text, 0.5, WHITE, [-0.5, 1.15, 0.0], parent=parent, localized=False)
    name["scale"] = [2, 2, 2]
    icon_components = [comp("MeshFilter", mesh="quad", size=[1.2, 1.2, 1]),
                       comp("MeshRenderer", surface="Unlit", color=icon_color, castShadows=False)]
    if with_icon_button:
        icon_components += [comp("BoxCollider", size=[1.2, 1.2, 0.2]),
                            comp("MenuMessageButton", receiverName="GPManager", message="ShowLeaderBoard")]
    icon = s.add("Leaderboard_Icon", tag="Button" if with_icon_button else None, parent=parent,
                 position=[3.3, 1.15, 0.0], components=icon_components)
    for i, (x, h) in enumerate(((-0.32, 0.45), (0, 0.7), (0.32, 0.3))):
        plate(s, "Podium", [x, -0.45 + h / 2, -0.02], [0.28, h], INK, parent=icon)
    return body, cover, icon, name


# --- The title -------------------------------------------------------------------

def title_scene(stages):
    s = Scene()
    page_count = 2 + len(stages)
    spots = []
    for p in range(page_count):
        spots.append(s.add("Page_%d_Spot" % p, position=[PAGE_SPACING * p, 0, CAMERA_Z]))
    cam = camera(s, "Main Camera", [PAGE_SPACING, 0, CAMERA_Z], YELLOW)
    s.add("AutoSave", components=[comp("AutoSave")])
    light(s)
    menu_sound(s)
    # The arrows travel with the camera.
    arrow(s, "Arrow_Back", [-7.9, -0.3, 10], False, cam, parent=cam, keys=False)
    arrow(s, "Arrow_Next", [7.9, -0.3, 10], True, cam, parent=cam, keys=False)

    settings_page(s, 0)
    play = main_page(s, PAGE_SPACING)
    starts = []
    for i, (key, _price) in enumerate(stages):
        starts.append(stage_page(s, PAGE_SPACING * (i + 2), i, key))

    cam["components"].append(comp("MenuScroll", cameraSpots=[ref(o) for o in spots],
                                  targets=[0.0] * page_count, startButtons=[ref(o) for o in starts],
                                  aloitusnumero=1, mainStartButton=ref(play)))
    cam["components"].append(comp("ClickButtons", myPhase="title"))
    cam["components"].append(comp("MenuCtrl", targetButton=ref(cam)))
    s.add("Escape", components=[comp("Escape")])
    s.add("GUIManager", components=[comp("GUIManager")])
    # Owned items come back from the player's achievements each time the title opens.
    s.add("AchievementHaistelija", components=[comp("AchievementHaistelija")])
    # In the Zuvocalypse mode meteors rain past the settings page and ash falls.
    s.add("Zuvocalypse", components=[comp("MeteorMenuSpawner", meteor=template_ref("menu_meteor")),
                                     comp("SetZuvocalypse", ashParticles=template_ref("ash"))])
    return s


def settings_page(s, x):
    page = s.add("Page_Settings", position=[x, 0, 0])
    header_band(s, "SETTINGS", parent=page)
    # The settings buttons, three to a row. The volume, switch and load
    # buttons write their own labels (translated in code); the others are
    # translated by their Lokalisaattori; the Zuvocalypse label is not
    # translated and comes from code alone. Sign in and sign out share a spot:
    # only one of them shows at a time.
    entries = [("sfx", "SFX", False), ("music", "MUSIC", False), ("shadows", "SHADOWS", False),
               ("weather", "WEATHER", False), ("zuvocalypse", "", False), ("cloudLoad", "LOAD", False),
               (("signIn", "signOut"), ("SIGN IN", "SIGN OUT"), True), ("viewGlobalLB", "LEADERBOARDS", True),
               ("openURL", "PRIVACY POLICY", True)]
    for i, (types, labels, localized) in enumerate(entries):
        col, row = i % 3, i // 3
        if isinstance(types, str):
            types, labels = (types,), (labels,)
        for button_type, label in zip(types, labels):
            button(s, "Setting_" + button_type, [-4.9 + 4.9 * col, 2.75 - 1.2 * row, 0], [4.6, 1.0], label,
                   [comp("GeneralButton", buttonType=button_type)], parent=page, text_size=0.42,
                   localized=localized, fit=True)
    # The camera mode has no cameras to switch here: the menu manager stores it.
    button(s, "Setting_cameraMode", [0, 2.75 - 1.2 * 3, 0], [4.6, 1.0], "CAMERA",
           [comp("MenuMessageButton", receiverName="GUIManager", message="CameraTitle")], parent=page,
           text_size=0.42, localized=False, fit=True, label_components=[comp("CameraModeLabel")])
    # The achievement list: the game-services manager draws it (signed in only).
    button(s, "Setting_achievements", [-4.9, 2.75 - 1.2 * 3, 0], [4.6, 1.0], "ACHIEVEMENTS",
           [comp("MenuMessageButton", receiverName="GPManager", message="ShowAchievementUI")], parent=page,
           text_size=0.42, fit=True)
    button(s, "Language_Button", [-3.6, -2.55, 0], [6.8, 1.15], "LANGUAGE",
           [comp("MenuGoToButton", whereTo="language")], parent=page, plate_color=RED, text_color=WHITE,
           text_size=0.55)
    button(s, "Collection_Button", [3.6, -2.55, 0], [6.8, 1.15], "COLLECTION",
           [comp("MenuGoToButton", whereTo="everyplay")], parent=page, plate_color=RED, text_color=WHITE,
           text_size=0.55)
    button(s, "PaintShop_Button", [0, -3.95, 0], [5.6, 1.0], "PAINT SHOP",
           [comp("MenuGoToButton", whereTo="customize")], parent=page, text_size=0.55)


def main_page(s, x):
    page = s.add("Page_Main", position=[x, 0, 0])
    text(s, "Logo", "ZUVO", 2.6, RED, [0, 2.7, 0], parent=page, localized=False)
    plate(s, "Logo_Shadow_Band", [0, 2.65, 2], [40, 2.3], [0.98, 0.74, 0.05], parent=page)
    # The morning paper: the headline of the last stage played.
    paper = s.add("Newspaper", parent=page, position=[0, 0.55, 0], rotation=[0, 0, -2])
    plate(s, "Paper", [0, 0, 0.1], [12.4, 1.5], PAPER, parent=paper)
    plate(s, "Paper_Rule", [0, 0.52, 0.05], [11.8, 0.06], INK, parent=paper)
    text(s, "Headline", "", 0.42, INK, [0, -0.08, 0], parent=paper, localized=False,
         extra=[comp("NewsText")])
    play = button(s, "Play_Button", [0, -1.7, 0], [4.4, 1.5], "PLAY", [comp("MenuGoToButton", whereTo="selectStage"),
                  comp("ButtonHighlight", skaalaus=0.05, nopeus=0.8)], parent=page, text_size=1.0)
    # The seasonal stage is not on the stage screen's tape: its own button leads there.
    button(s, "Holiday_Button", [0, -3.25, 0], [3.8, 0.8], "HOLIDAY SPECIAL",
           [comp("StageGoToButton", stage="holiday", whereTo="selectCarXmas")], parent=page, plate_color=RED,
           text_color=WHITE, text_size=0.4, fit=True)
    s.add("Getaway_Car", parent=page, position=[4.6, -3.4, 2], rotation=[20, -120, 0], scale=[0.9, 0.9, 0.9],
          components=[comp("MeshFilter", model="vehicle_car"), comp("MeshRenderer")])
    s.add("Police_Car", parent=page, position=[-4.6, -3.5, 2], rotation=[20, 120, 0], scale=[0.9, 0.9, 0.9],
          components=[comp("MeshFilter", model="police_car"), comp("MeshRenderer")])
    return play


def stage_page(s, x, index, key):
    page = s.add("Page_" + key, position=[x, 0, 0])
    tape = s.add("Tape", parent=page, position=[0, 1.0, 0], scale=[0.62, 0.62, 0.62])
    _, _, _, name = tape_model(s, tape, key.upper(), COVERS[index], ICON_GOLD, with_icon_button=False)
    name["components"][0]["fields"]["characterSize"] = 0.5 if len(key) < 9 else 0.4
    text(s, "Best_Time", "", 0.5, INK, [0, -1.6, 0], parent=page, localized=False,
         extra=[comp("StageBestTime", stage=key)])
    return button(s, "Start_" + key, [0, -3.0, 0], [6.4, 1.3], "PLAY",
                  [comp("ButtonStartNew", stageKey=key, whereTo="selectCar", initText="PLAY")], parent=page,
                  text_size=0.65)


# --- The stage screen --------------------------------------------------------------

def stage_screen(stages):
    s = Scene()
    cam = camera(s, "Main Camera", [0, 0, CAMERA_Z], YELLOW,
                 extra=[comp("ClickButtons", myPhase="purchase")])
    light(s)
    menu_sound(s)
    header_band(s, "SELECT STAGE")
    back_button(s)
    text(s, "Bank", "", 0.42, YELLOW, [8.4, 4.35, 0.3], localized=False, anchor="MiddleRight", alignment="Right",
         extra=[comp("BankTag")])
    # The tape's turn and rest points, and the tape itself.
    top = s.add("Tape_Top", position=[0, 12, 0])
    middle = s.add("Tape_Middle", position=[0, 0.75, 0])
    bottom = s.add("Tape_Bottom", position=[0, -11, 0])
    tape = s.add("Tape", position=[0, 0.75, 0], scale=[0.7, 0.7, 0.7])
    _, cover, icon, name = tape_model(s, tape, "MALL", COVERS[0], ICON_GOLD)
    best = text(s, "Best_Time", "", 0.5, INK, [0, -1.45, 0], localized=False)
    menu = s.add("StageMenu", components=[comp(
        "Menuttaja", menuAnim=ref(tape), rendi=ref(cover), lbRendi=ref(icon), vhsColors=COVERS[:len(stages)],
        lbIcons=[ICON_GOLD] * len(stages), levelname=ref(name), highscore=ref(best))])
    tape["components"] = [comp("MenuAnim", targetTop=ref(top), targetMiddle=ref(middle), targetBottom=ref(bottom),
                               speed=70, closeDist=0.5, selectStage=ref(menu))]
    # Over the window: the lock, the price and the buy button while the stage
    # is not owned; NEW GAME once it is.
    locked = s.add("Locked")
    plate(s, "Lock_Veil", [0, 0.75, -0.2], [6.7, 3.8], [0.05, 0.05, 0.08, 0.55], parent=locked, surface="Transparent")
    text(s, "Lock_Text", "LOCKED", 0.9, WHITE, [0, 0.0, -0.3], parent=locked)
    text(s, "Price", "", 0.5, INK, [0, -2.2, 0], parent=locked, localized=False,
         extra=[comp("PriceTag2", affectColor=True, colorRed=[0.75, 0.1, 0.05, 1], colorGreen=[0.05, 0.45, 0.1, 1])])
    button(s, "Buy_Button", [0, -3.55, 0], [4.6, 1.3], "BUY",
           [comp("MenuMessageButton", receiverName="PurchaseManager", message="Pause"), keyboard_buy()], parent=locked,
           plate_color=RED, text_color=WHITE, text_size=0.8)
    unlocked = s.add("Unlocked")
    new_game = button(s, "NewGame_Button", [0, -3.2, 0], [6.8, 1.5], "NEW GAME",
                      [comp("ButtonStartNew", whereTo="selectCar")], parent=unlocked, text_size=0.7)
    s.add("LockSwitch", components=[comp("HideLocked", naytettava=ref(locked), piilotettava=ref(unlocked))])
    arrow(s, "Arrow_Back", [-7.2, 0.75, 0], False, tape)
    arrow(s, "Arrow_Next", [7.2, 0.75, 0], True, tape)
    s.add("Confirm", components=[comp("MenuCtrl", targetStartButton=ref(new_game))])
    s.add("NameCheck", components=[comp("NameCheck")])
    s.add("Back_Key", components=[comp("MenuBack", whereTo="title")])
    s.add("PurchaseDialog", template="purchase_dialog")
    return s


def back_button(s, where="title"):
    button(s, "Back_Button", [-7.6, 4.35, 0], [2.4, 0.95], "BACK", [comp("MenuGoToButton", whereTo=where)],
           plate_color=RED, text_color=WHITE, text_size=0.45, shadow=False)


# --- The vehicle screens -------------------------------------------------------------

def model_length(name):
    path = os.path.join(ASSETS, "models", name + ".json")
    if not os.path.exists(path):
        return None
    parts = json.load(open(path, encoding="utf-8"))["parts"]
    lo = min(p["position"][2] - p["scale"][2] / 2 for p in parts)
    hi = max(p["position"][2] + p["scale"][2] / 2 for p in parts)
    return max(hi - lo, 1.0)


def display_model(s, parent, key, log):
    """The vehicle's display: its template's visible parts (body and wheels)
    when the template exists, else its body model alone."""
    name = "vehicle_" + lower_key(key)
    length = model_length(name)
    scale = 1.0 if length is None else min(1.6, 5.6 / length)
    o = s.add(key, parent=parent, active=False, scale=[scale] * 3)
    template = os.path.join(ASSETS, "templates", name + ".json")
    if not os.path.exists(template):
        if length is None:
            log.append("%s: no model %s yet; its place in the row stays empty (rerun when it exists)" % (key, name))
        else:
            s.add("Body", parent=o, components=[comp("MeshFilter", model=name), comp("MeshRenderer")])
        return o
    objects = json.load(open(template, encoding="utf-8"))["objects"]
    copies = {objects[0]["id"]: o}
    for t in objects[1:]:
        parent_copy = copies.get(t.get("parent"))
        if parent_copy is None:
            continue
        shown = [c for c in t.get("components", []) if c["type"] in ("MeshFilter", "MeshRenderer")]
        pose = {k: t[k] for k in ("position", "rotation", "scale") if k in t}
        copies[t["id"]] = s.add(t["name"], parent=parent_copy, components=shown, **pose)
    return o


def vehicle_screen(vehicles, xmas, log):
    s = Scene()
    background = XMAS_SKY if xmas else YELLOW
    camera(s, "Main Camera", [0, 0, CAMERA_Z], background, extra=[comp("ClickButtons", myPhase="purchase")])
    light(s)
    menu_sound(s)
    header_band(s, "SELECT VEHICLE")
    back_button(s, "selectStage")
    text(s, "Bank", "", 0.42, YELLOW, [8.4, 4.35, 0.3], localized=False, anchor="MiddleRight", alignment="Right",
         extra=[comp("BankTag")])
    if xmas:
        for i in range(14):
            x, y = -8 + (i * 37 % 17), 3.2 - (i * 23 % 8)
            s.add("Snowflake", position=[x, y, 3], rotation=[0, 0, i * 25], components=[
                comp("MeshFilter", mesh="quad", size=[0.25, 0.25, 1]),
                comp("MeshRenderer", surface="Unlit", color=WHITE, castShadows=False),
                comp("AnimMover", chosenAxis=1, targetCoordinate=y - 9, duration=7 + i % 4, myLoop="Restart",
                     doPaused=True)])
    # The turntable: floor disc and the row of display models on it.
    table = s.add("Turntable", position=[0, -0.55, 0], rotation=[-16, 0, 0])
    s.add("Floor", parent=table, position=[0, -0.03, 0], components=[
        comp("MeshFilter", mesh="cylinder", radius=3.9, height=0.06, segments=48),
        comp("MeshRenderer", surface="Unlit", color=[0.96, 0.72, 0.05], castShadows=False)])
    s.add("Floor_Rim", parent=table, position=[0, -0.06, 0], components=[
        comp("MeshFilter", mesh="cylinder", radius=4.12, height=0.06, segments=48),
        comp("MeshRenderer", surface="Unlit", color=INK, castShadows=False)])
    spinner = s.add("Spinner", parent=table, rotation=[0, 140, 0], components=[
        comp("AnimRotator", y=500, duration=24, myLoop="Incremental", doPaused=True)])
    sets = {"autot": vehicles[0:32], "rally": vehicles[32:36], "apo": vehicles[36:39]}
    models = {}
    for field, members in sets.items():
        models[field] = [display_model(s, spinner, key, log) for key, _price in members]
    row = s.add("VehicleRow", components=[comp("CarSelection", oletus=0, **{f: [ref(o) for o in m]
                                                                              for f, m in models.items()})])
    # Name, position in the set, owned count and price.
    text(s, "Name", "", 0.8, INK, [0, 3.1, 0], localized=False, extra=[comp("NameTag")])
    text(s, "Index", "", 0.42, INK, [8.4, 3.1, 0], localized=False, anchor="MiddleRight", alignment="Right",
         extra=[comp("IndexTag")])
    text(s, "Owned", "", 0.42, INK, [-8.4, 3.1, 0], localized=False, anchor="MiddleLeft", alignment="Left",
         extra=[comp("OwnedCountTag")])
    text(s, "Price", "", 0.5, INK, [0, -2.2, -6], localized=False,
         extra=[comp("PriceTag2", affectColor=True, colorRed=[0.75, 0.1, 0.05, 1], colorGreen=[0.05, 0.45, 0.1, 1])])
    # The buy plate above the start plate; the start button drives both.
    stripe = s.add("Red_Stripe", position=[0, 0, 0])
    plate(s, "Lock_Ribbon", [5.3, 1.45, -0.5], [4.2, 0.6], RED, parent=stripe).update(rotation=[0, 0, -18])
    text(s, "Lock_Ribbon_Text", "LOCKED", 0.38, WHITE, [5.3, 1.45, -0.6], parent=stripe).update(rotation=[0, 0, -18])
    buy = s.add("Buy_Button", tag="Button", position=[0, -3.0, -6], components=[
        comp("BoxCollider", size=[4.2, 0.85, 0.2]),
        comp("MenuMessageButton", receiverName="PurchaseManager", message="Pause"), keyboard_buy()])
    buy_plate = plate(s, "Plate", [0, 0, 0.04], [4.2, 0.85], RED, parent=buy)
    buy_caption = text(s, "Caption", "UNLOCKED", 0.42, WHITE, [0, 0, 0], parent=buy)
    text(s, "Buy_Text", "BUY", 0.55, WHITE, [0, 0, -0.02], parent=stripe).update(position=[0, -3.0, -6.02])
    start = s.add("Start_Button", tag="Button", position=[0, -4.2, -6])
    start_plate = plate(s, "Plate", [0, 0, 0.04], [6.4, 1.15], INK, parent=start)
    plate(s, "Shadow", [0.12, -0.12, 0.06], [6.4, 1.15], [0, 0, 0, 0.25], parent=start, surface="Transparent")
    start["components"] = [
        comp("BoxCollider", size=[6.4, 1.15, 0.2]),
        comp("TextMesh", text="PLAY", characterSize=0.7, anchor="MiddleCenter", alignment="Center", color=YELLOW),
        comp("ButtonStartContinue", whereTo="loading", initText="PLAY", uusiRedstripe=ref(stripe),
             lappurendi=ref(start_plate), redstripeColor=RED + [1], harmaaColor=GREY + [1],
             lappurendiyla=ref(buy_plate), tekstiyla=ref(buy_caption))]
    start["components"][2]["fields"]["colli"] = {"ref": start["id"]}
    start["components"][2]["fields"]["colliyla"] = {"ref": buy["id"]}
    arrow(s, "Arrow_Back", [-7.2, -0.3, 0], False, row)
    arrow(s, "Arrow_Next", [7.2, -0.3, 0], True, row)
    s.add("Confirm", components=[comp("MenuCtrl", targetContinueButton=ref(start))])
    s.add("Back_Key", components=[comp("MenuBack", whereTo="selectStage")])
    s.add("PurchaseDialog", template="purchase_dialog")
    return s


# --- Leaving the game ---------------------------------------------------------------

def confirm_exit_scene():
    """The exit question: YES quits, NO (or Escape) returns to the title."""
    s = Scene()
    cam = camera(s, "Main Camera", [0, 0, CAMERA_Z], YELLOW)
    light(s)
    menu_sound(s)
    text(s, "Question", "QUIT GAME?", 1.1, INK, [0, 1.6, 0])
    no = button(s, "No_Button", [3.2, -1.2, 0], [4.6, 1.5], "NO",
                [comp("MenuMessageButton", receiverName="ConfirmExit", message="Cancel"), comp("MenuBump")],
                text_size=0.9, fit=True)
    button(s, "Yes_Button", [-3.2, -1.2, 0], [4.6, 1.5], "YES",
           [comp("MenuMessageButton", receiverName="ConfirmExit", message="DoExit")], plate_color=RED,
           text_color=WHITE, text_size=0.9, fit=True)
    s.add("ConfirmExit", components=[comp("ConfirmExit", cancelAnim=ref(no))])
    cam["components"].append(comp("ClickButtons", myPhase="title"))
    return s


def agreement_scene():
    """The consent panel of the first run: ACCEPT moves on to the splash, the
    privacy button opens the privacy-policy page."""
    s = Scene()
    camera(s, "Main Camera", [0, 0, CAMERA_Z], INK)
    light(s)
    menu_sound(s)
    text(s, "Logo", "ZUVO", 1.6, YELLOW, [0, 2.9, 0], localized=False)
    text(s, "Consent_Text", "ZUVO SAVES YOUR PROGRESS ON THIS DEVICE ONLY.", 0.42, WHITE, [0, 1.2, 0], max_width=15)
    button(s, "Privacy_Button", [0, -0.6, 0], [6.4, 1.1], "PRIVACY POLICY",
           [comp("GeneralButton", buttonType="openURL")], plate_color=PAPER,
           text_color=INK, text_size=0.5, fit=True)
    button(s, "Accept_Button", [0, -2.4, 0], [6.4, 1.4], "ACCEPT",
           [comp("MenuMessageButton", receiverName="RatePanels", message="AcceptAgreement")], plate_color=RED,
           text_color=WHITE, text_size=0.8, fit=True)
    s.add("RatePanels", components=[comp("RatePanels", whereTo="splash")])
    s.add("Clicks", components=[comp("ClickButtons", myPhase="title")])
    return s


def rate_scene():
    """The rating prompt: RATE NOW opens the store page, NOT NOW asks again later."""
    s = Scene()
    camera(s, "Main Camera", [0, 0, CAMERA_Z], YELLOW)
    light(s)
    menu_sound(s)
    text(s, "Question", "ENJOYING ZUVO?", 1.0, INK, [0, 1.6, 0], max_width=15)
    button(s, "RateNow_Button", [-3.2, -1.2, 0], [5.2, 1.5], "RATE NOW",
           [comp("RateCS", yesButton=True, url="store_page")], plate_color=RED, text_color=WHITE, text_size=0.8, fit=True)
    button(s, "NotNow_Button", [3.2, -1.2, 0], [5.2, 1.5], "NOT NOW", [comp("RateCS", yesButton=False)],
           text_size=0.8, fit=True)
    s.add("Clicks", components=[comp("ClickButtons", myPhase="title")])
    return s


def register_scenes(names):
    path = os.path.join(ASSETS, "scenes", "scenes.json")
    data = json.load(open(path, encoding="utf-8"))
    missing = [n for n in names if n not in data["scenes"]]
    if missing:
        data["scenes"].extend(missing)
        with open(path, "w", encoding="utf-8") as f:
            f.write('{ "scenes": [' + ", ".join('"%s"' % n for n in data["scenes"]) + "] }\n")


def main():
    stages = catalogue_stages()
    vehicles = catalogue_vehicles()
    if len(stages) != 19 or len(vehicles) != 39:
        sys.exit("catalogue read failed: %d stages, %d vehicles" % (len(stages), len(vehicles)))
    # --out DIR writes the same files under DIR instead (the tests compare them with the shipped ones).
    elsewhere = len(sys.argv) == 3 and sys.argv[1] == "--out"
    out = AssetWriter(sys.argv[2] if elsewhere else ASSETS)
    log = []
    settings = {"ambient": [0.55, 0.55, 0.6]}
    out.scene("title", title_scene(stages), settings)
    out.scene("selectStage", stage_screen(stages), settings)
    out.scene("selectCar", vehicle_screen(vehicles, False, log), settings)
    out.scene("selectCarXmas", vehicle_screen(vehicles, True, []), settings)
    out.scene("confirmExit", confirm_exit_scene(), settings)
    out.scene("agreement", agreement_scene(), settings)
    out.scene("rateApp", rate_scene(), settings)
    if not elsewhere:
        register_scenes(["selectStage", "selectCar", "selectCarXmas", "confirmExit", "agreement", "rateApp"])
    for line in log:
        print(line, file=sys.stderr)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
