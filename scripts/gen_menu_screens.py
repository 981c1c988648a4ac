#!/usr/bin/env python3
"""Writes the economy and collection screens: the purchase dialog template
(assets/templates/purchase_dialog.json), the scratch-card scene
"chooseReward", the paint shop "customize", the collection screen
"everyplay", the dialog's preview scene "purchase_preview", the advert
manager with its full-screen house advert (assets/templates/house_advert.json),
the "adFailed" screen, the development scene "advertPreview", and the tape
cover and icon textures (assets/textures/tape_cover_<stage>.png,
tape_icon_<stage>.png). Run from anywhere:
`python3 scripts/gen_menu_screens.py [--out DIR]`; each run writes the same
files and prints the paths of the text files it wrote under the asset folder.

Vehicle display models copy the visual parts (MeshFilter and MeshRenderer
objects) of assets/templates/vehicle_<key>.json; vehicles without a template
name their model assets/models/vehicle_<key>.json and show it once it exists.
"""
import colorsys
import json
import os
import struct
import sys
import zlib

sys.dont_write_bytecode = True  # running the generator leaves nothing behind
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit.kit import menu_sound  # noqa: E402
from stagekit.scene import AssetWriter, Scene, comp, ref  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

STAGES = ["mall", "suburbia", "cemetery", "highway", "square", "oldtown", "desert", "arena", "airport", "beach",
          "hockey", "finland", "trailerpark", "launchsite", "moon", "rallycross", "lakeside", "forest", "aftermath"]
# Catalogue order: the basic set (0..31), the rally set, the aftermath set.
BASIC = ["CAR", "MUSCLE", "HEARSE", "GROOVEBUS", "RICKSHAW", "SEDAN", "RALLY", "PICKUP", "DUMMY", "VAN", "WAGON",
         "RV", "TRUCK", "BUS", "TROLLEY", "CLASSIC", "PLANE", "BULLDOZER", "MONSTER", "POLICE", "QUIL", "VANTA_Q",
         "SUPER", "ICE CLEANER", "SCRAP", "HEAVY VAN", "COUPE", "BIG RIG", "MEGA", "SUV", "OLDIE", "LAW"]
RALLY = ["BUBBLE", "ATV", "CROSSBIKE", "STREETBIKE"]
AFTERMATH = ["WRECK", "DUNE", "TRIKE"]
# The progress store's order: the catalogue's, with TRIKE before DUNE.
COLLECTION = BASIC + RALLY + ["WRECK", "TRIKE", "DUNE"]
PAINTS = ["paint_white", "paint_red", "paint_blue", "paint_yellow", "paint_black", "paint_green", "paint_orange",
          "paint_purple"]

DIALOG_LAYER = 13
EVERY_LAYER_BUT_DIALOG = -1 & ~(1 << DIALOG_LAYER)
YELLOW = [1, 0.92, 0.4]
WHITE = [1, 1, 1]


def snake(key):
    return key.lower().replace(" ", "_")


def paint_spelling(key):
    """The CarType spelling the paint keys use ("ICE_CLEANER")."""
    return key.replace(" ", "_")


def text(value, size, color, localized=False, anchor="MiddleCenter", max_width=None, **extra):
    fields = dict(text=value, characterSize=size, anchor=anchor, alignment="Center", color=color, **extra)
    if max_width is not None:
        fields["maxWidth"] = max_width
    parts = [comp("Lokalisaattori")] if localized else []
    return parts + [comp("TextMesh", **fields)]


def quad(size, color, surface="Unlit", texture=None):
    renderer = dict(surface=surface, color=color, castShadows=False, receiveShadows=False)
    if texture:
        renderer["texture"] = texture
    return [comp("MeshFilter", mesh="quad", size=[size[0], size[1], 1]), comp("MeshRenderer", **renderer)]


def managers(scene, round_manager=False, purchases=False):
    """The process-wide managers the screen uses, so it also runs on its own
    (`--scene`); coming from "splash" these copies remove themselves."""
    if round_manager:
        scene.add("GeneralManager", components=[comp("GeneralManager", defaultCarTextures=PAINTS)])
    scene.add("LocalizationManager", components=[comp("LocalizationManager")])
    scene.add("DataManager", components=[comp("DataManager")])
    if purchases:
        scene.add("PurchaseManager", components=[comp("PurchaseManager")])
    scene.add("GamepadManager", components=[comp("GamepadManager")])
    menu_sound(scene)


def sun(scene):
    scene.add("Sun", rotation=[40, -35, 0], components=[
        comp("Light", type="Directional", color=[1, 0.97, 0.9], intensity=1.1)])


def vehicle_template(key):
    path = os.path.join(ASSETS, "templates", "vehicle_%s.json" % snake(key))
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def vehicle_length(key):
    """The length of the vehicle's collider (4 m without a template)."""
    template = vehicle_template(key)
    for o in (template or {}).get("objects", []):
        if "parent" in o:
            continue
        for c in o.get("components", []):
            if c["type"] == "BoxCollider":
                return c["fields"]["size"][2]
    return 4.0


def vehicle_display(scene, key, parent=None, position=None, rotation=None, scale=None, extra=(), active=None):
    """A display model of vehicle `key`: its template's visual parts, or its model by name."""
    template = vehicle_template(key)
    root = scene.add(key, parent=parent, position=position, rotation=rotation, scale=scale, active=active,
                     components=list(extra) if template else
                     [comp("MeshRenderer"), comp("VehicleDisplayModel", model="vehicle_" + snake(key))] + list(extra))
    if template:
        for o in template["objects"]:
            if "parent" not in o:
                continue
            visual = [c for c in o.get("components", []) if c["type"] in ("MeshFilter", "MeshRenderer")]
            if not visual:
                continue
            scene.add(o["name"], parent=root, position=o.get("position"), rotation=o.get("rotation"),
                      scale=o.get("scale"), components=visual)
    return root


# --- Textures ---------------------------------------------------------------------------------

def png(width, height, pixel):
    """PNG bytes of an RGB image; pixel(x, y) gives (r, g, b) in 0..255, y from the top."""
    rows = b"".join(b"\x00" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def stage_hue(index):
    return (index * 0.137) % 1.0


def cover_pixel(index):
    hue = stage_hue(index)

    def pixel(x, y):
        shade = 0.55 + 0.45 * (1 - y / 63)
        r, g, b = colorsys.hsv_to_rgb(hue, 0.75, shade)
        if (x + 2 * y) % 48 < 10:  # diagonal stripes
            r, g, b = colorsys.hsv_to_rgb((hue + 0.5) % 1.0, 0.35, 0.95)
        if 44 <= y < 50:  # the label band
            r, g, b = 0.96, 0.96, 0.92
        return int(r * 255), int(g * 255), int(b * 255)
    return pixel


def icon_pixel(index):
    hue = stage_hue(index)

    def pixel(x, y):
        d = ((x - 15.5) ** 2 + (y - 15.5) ** 2) ** 0.5
        if d < 7:
            r, g, b = 0.98, 0.82, 0.16
        elif d < 12:
            r, g, b = colorsys.hsv_to_rgb(hue, 0.7, 0.9)
        else:
            r, g, b = 0.1, 0.1, 0.12
        return int(r * 255), int(g * 255), int(b * 255)
    return pixel


def card_back_pixel(x, y):
    """A lattice of diamonds around a golden disc, inside a light rim."""
    if x < 6 or y < 6 or x >= 122 or y >= 186:
        return 240, 236, 222
    cx, cy = x - 64, y - 96
    if (cx * cx + cy * cy) ** 0.5 < 24:
        return 250, 208, 64 if (cx * cx + cy * cy) ** 0.5 < 18 else 160
    if (abs((x % 24) - 12) + abs((y % 24) - 12)) < 7:
        return 120, 140, 250
    return 52, 64, 170


def write_textures(root):
    folder = os.path.join(root, "textures")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "card_back.png"), "wb") as f:
        f.write(png(128, 192, card_back_pixel))
    for i, stage in enumerate(STAGES):
        with open(os.path.join(folder, "tape_cover_%s.png" % stage), "wb") as f:
            f.write(png(128, 64, cover_pixel(i)))
        with open(os.path.join(folder, "tape_icon_%s.png" % stage), "wb") as f:
            f.write(png(32, 32, icon_pixel(i)))


# --- The purchase dialog -------------------------------------------------------------------------

def purchase_dialog():
    """One root; everything sits 100 below it on layer 13, drawn only by its camera."""
    t = Scene()
    y = -100
    root = t.add("PurchaseDialog", layer=DIALOG_LAYER, components=[comp("PurchaseInit")])
    t.add("Camera_PURCHASE", layer=DIALOG_LAYER, parent=root, position=[0, y, -15], components=[
        comp("Camera", enabled=False, projection="Orthographic", orthographicSize=5, nearClipPlane=0.3,
             farClipPlane=40, clearFlags="Depth", depth=5, cullingMask=1 << DIALOG_LAYER),
        # Picks the dialog's buttons while it is open (its camera is on only then).
        comp("ClickButtons", myPhase="title")])
    t.add("Dim", layer=DIALOG_LAYER, parent=root, position=[0, y, 2],
          components=quad([40, 24], [0.02, 0.02, 0.05, 0.72], surface="Transparent"))
    t.add("Border", layer=DIALOG_LAYER, parent=root, position=[0, y, 1.05], components=quad([9.9, 6.7], YELLOW))
    plate = t.add("Plate", layer=DIALOG_LAYER, parent=root, position=[0, y, 1],
                  components=quad([9.6, 6.4], [0.14, 0.16, 0.24]))
    name = t.add("Offer_Name", layer=DIALOG_LAYER, parent=root, position=[0, y + 2.35, 0],
                 components=text("", 0.75, YELLOW, max_width=8.8))
    price = t.add("Offer_Price", layer=DIALOG_LAYER, parent=root, position=[0, y + 1.35, 0],
                  components=text("", 0.5, WHITE, max_width=8.8))
    t.add("Offer_Credits", layer=DIALOG_LAYER, parent=root, position=[0, y + 0.55, 0],
          components=text("", 0.42, [0.78, 0.84, 1], max_width=8.8) + [comp("CurrentCreditsCS")])
    warning = t.add("Offer_Warning", layer=DIALOG_LAYER, parent=root, position=[0, y - 0.25, 0],
                    components=text("", 0.4, [1, 0.42, 0.36], max_width=8.8))
    t.add("Offer_Summary", layer=DIALOG_LAYER, parent=root, components=[
        comp("PurchaseSummary", nameText=ref(name), priceText=ref(price), warningText=ref(warning))])
    buttons = [("Button_Buy", "BUY", -2.2, "submitPurchase", [0.2, 0.62, 0.3], [0.12, 0.42, 0.2]),
               ("Button_Cancel", "CANCEL", 2.2, "cancelPurchase", [0.62, 0.2, 0.18], [0.42, 0.12, 0.1])]
    for obj_name, label, x, kind, normal, pressed in buttons:
        fields = dict(buttonType=kind, materials=[normal, pressed])
        if kind == "submitPurchase":
            fields.update(taustaplanssi=ref(plate), taustaplanssinMatskut=[[0.14, 0.16, 0.24], [0.3, 0.12, 0.14]])
        b = t.add(obj_name, tag="Button", layer=DIALOG_LAYER, parent=root, position=[x, y - 1.7, 0],
                  components=quad([3.8, 1.15], normal) + [comp("BoxCollider", size=[3.8, 1.15, 0.2]),
                                                          comp("GeneralButton", **fields)])
        t.add(obj_name + "_Label", layer=DIALOG_LAYER, parent=b, position=[0, 0, -0.05],
              components=text(label, 0.5, WHITE, localized=True, max_width=3.4))
    # Below the plate: the rewarded-advert button and the line saying whether one can be watched.
    ad_plate = t.add("Ads_Plate", layer=DIALOG_LAYER, parent=root, position=[0, y - 3.85, 0.05],
                     components=quad([7.5, 1.05], YELLOW))
    blacken = t.add("Ads_Blacken", layer=DIALOG_LAYER, parent=root, position=[0, y, -0.5], active=False,
                    components=quad([40, 24], [0, 0, 0, 0.85], surface="Transparent"))
    ad_button = t.add("Button_Ads", tag="Button", layer=DIALOG_LAYER, parent=root, position=[0, y - 3.85, 0],
                      components=quad([7.2, 0.85], [0.25, 0.3, 0.7]) + [comp("BoxCollider", size=[7.2, 0.85, 0.2])])
    ad_label = t.add("Button_Ads_Label", layer=DIALOG_LAYER, parent=ad_button, position=[0, 0, -0.05],
                     components=text("OPEN AN AD!", 0.4, WHITE, max_width=6.8))
    ad_button["components"].append(comp("ButtonAdsPls", teksti=ref(ad_label), taustalappu=ref(ad_plate),
                                        blacken=ref(blacken)))
    t.add("Ad_Guide", layer=DIALOG_LAYER, parent=root, position=[0, y - 4.7, 0],
          components=text("WIN UP TO 50 000 CREDITS", 0.34, [0.78, 0.84, 1], max_width=8.8) + [comp("AdGuide")])
    return t


# --- "house_advert": the game's own full-screen advert -----------------------------------------

ADVERT_LAYER = 31
ADVERT_VEHICLE = "MUSCLE"


def house_advert():
    """The advert manager, and under it the overlay it shows (inactive until then): far below the
    world on a layer only its own camera draws, one of the game's vehicles on a floor, the game's
    name, a countdown on the close button, and on rewarded adverts the prize line."""
    t = Scene()
    manager = t.add("AdManager", components=[comp("AdManager", forceTest=False, fillRate=1)])
    root = t.add("HouseAdvert", layer=ADVERT_LAYER, parent=manager, position=[0, -5000, 0], active=False,
                 components=[comp("AdvertOverlay")])
    t.add("Camera_ADVERT", layer=ADVERT_LAYER, parent=root, position=[0, 1.2, -8], components=[
        comp("Camera", projection="Perspective", fieldOfView=50, nearClipPlane=0.3, farClipPlane=60,
             clearFlags="SolidColor", backgroundColor=[0.1, 0.08, 0.2], depth=100, cullingMask=-(1 << ADVERT_LAYER)),
        # Picks the close button; every other camera's picking is off while the advert shows.
        comp("ClickButtons", myPhase="title")])
    t.add("Advert_Light", layer=ADVERT_LAYER, parent=root, rotation=[40, -35, 0], components=[
        comp("Light", type="Directional", color=[1, 0.97, 0.9], intensity=1.1)])
    t.add("Advert_Floor", layer=ADVERT_LAYER, parent=root, position=[0, 0, 2], rotation=[90, 0, 0],
          components=quad([30, 30], [0.2, 0.18, 0.3], surface="Lit"))
    vehicle = vehicle_display(t, ADVERT_VEHICLE, parent=root, position=[0, 0, 0], rotation=[0, 215, 0])
    for o in t.objects:
        if o is vehicle or o.get("parent") == vehicle["id"]:
            o["layer"] = ADVERT_LAYER
    t.add("Advert_Title", layer=ADVERT_LAYER, parent=root, position=[0, 3.2, -2],
          components=text("ZUVO", 0.9, YELLOW))
    badge = t.add("Advert_Prize", layer=ADVERT_LAYER, parent=root, position=[0, -1.1, -2],
                  components=text("WIN UP TO 50 000 CREDITS", 0.36, WHITE, localized=True, max_width=8))
    close = t.add("Advert_Close", tag="Button", layer=ADVERT_LAYER, parent=root, position=[4.2, 3.4, -2],
                  components=quad([0.9, 0.9], [0.62, 0.2, 0.18]) + [comp("BoxCollider", size=[0.9, 0.9, 0.2]),
                                                                    comp("AdvertCloseButton")])
    countdown = t.add("Advert_Countdown", layer=ADVERT_LAYER, parent=close, position=[0, 0, -0.05],
                      components=text("5", 0.5, WHITE))
    root["components"][0]["fields"] = {"countdownText": ref(countdown), "rewardedBadge": ref(badge)}
    manager["components"][0]["fields"]["overlay"] = ref(root)
    return t


# --- "adFailed": no advert to watch --------------------------------------------------------------

def ad_failed():
    s = Scene()
    main_camera(s, [0, 0, -10], [0.16, 0.1, 0.26])
    managers(s)
    s.add("Message", position=[0, 0.6, 0],
          components=text("NO ADS AVAILABLE AT THE MOMENT.", 0.55, YELLOW, localized=True, max_width=15))
    s.add("Tap_To_Continue", position=[0, -1.0, 0],
          components=text("TAP TO CONTINUE", 0.4, WHITE, localized=True, max_width=15))
    s.add("AdFailed", components=[comp("AdFailedScreen", delay=0.5)])
    return s


# --- "advertPreview": shows an interstitial as soon as one has loaded (development) --------------

def advert_preview():
    s = Scene()
    main_camera(s, [0, 0, -10], [0.11, 0.13, 0.19])
    managers(s)
    # As in "splash", so the scene also runs on its own (`--scene`).
    s.add("AdManager", template="house_advert")
    s.add("Preview", components=[comp("AdvertPreview")])
    return s


def main_camera(scene, position, background, size=5, rotation=None, perspective=False):
    fields = dict(nearClipPlane=0.3, farClipPlane=200, clearFlags="SolidColor", backgroundColor=background,
                  cullingMask=EVERY_LAYER_BUT_DIALOG)
    if perspective:
        fields.update(projection="Perspective", fieldOfView=50)
    else:
        fields.update(projection="Orthographic", orthographicSize=size)
    scene.add("Main Camera", tag="MainCamera", position=position, rotation=rotation,
              components=[comp("Camera", **fields), comp("ClickButtons", myPhase="title")])


# --- "purchase_preview": the dialog open over a stage offer ----------------------------------------

def purchase_preview():
    s = Scene()
    main_camera(s, [0, 0, -10], [0.11, 0.13, 0.19])
    managers(s, round_manager=True, purchases=True)
    s.add("Dialog", template="purchase_dialog", position=[0, 0, 0])
    s.add("Offer", components=[comp("OpenPurchaseDialog", offer="suburbia")])
    # As in "splash", so the dialog's advert button has adverts on its own (`--scene`) too.
    s.add("AdManager", template="house_advert")
    shortcut = s.add("Reward_Shortcut", tag="Button", position=[0, 4.4, 0],
                     components=quad([7.2, 0.9], [0.25, 0.3, 0.7]) + [comp("BoxCollider", size=[7.2, 0.9, 0.2]),
                                                                      comp("RewardSceneShortcut")])
    s.add("Reward_Shortcut_Label", parent=shortcut, position=[0, 0, -0.05],
          components=text("WIN UP TO 50 000 CREDITS", 0.42, WHITE, localized=True, max_width=6.8))
    return s


# --- "chooseReward": five scratch cards ----------------------------------------------------------

def choose_reward():
    s = Scene()
    main_camera(s, [0, 0, -10], [0.16, 0.1, 0.26])
    managers(s)
    s.add("Heading", position=[0, 4.0, 0], components=text("CHOOSE A CARD", 0.7, YELLOW, localized=True, max_width=15))
    s.add("Credits", position=[0, 3.2, 0], components=text("", 0.38, [0.8, 0.85, 1]) + [comp("CurrentCredits")])
    subtitle = s.add("Subtitle", position=[0, -2.75, 0], components=text("", 0.62, YELLOW, max_width=15))
    s.add("gain_money_complete_ad", position=[0, -3.55, 0],
          components=text(" ", 0.55, [0.45, 1, 0.5]) + [comp("GainAdCredits", amount=0)])
    prompt = s.add("Tap_To_Continue", position=[0, -4.35, 0],
                   components=text("TAP TO CONTINUE", 0.4, WHITE, localized=True, max_width=15))
    window = s.add("RewardWindow", components=[comp("RewardWindow", myGraphic=ref(prompt), delay=2)])
    cards = []
    face = [0.95, 0.93, 0.86]
    for k in range(5):
        card = s.add("Card_%d" % k, tag="Button", position=[-6.4 + 3.2 * k, 0.3, 0],
                     components=quad([2.6, 3.6], face) + [comp("BoxCollider", size=[2.6, 3.6, 0.2]),
                                                          comp("MoverCS", ySiirtyma=0.12, yNopeus=0.25 + 0.03 * k)])
        value = s.add("Value", parent=card, position=[0, 0, -0.05],
                      components=text("", 0.55, [0.15, 0.15, 0.22], max_width=2.3))
        cover = s.add("Backside", parent=card, position=[0, 0, -0.1],
                      components=quad([2.5, 3.5], WHITE, texture="card_back"))
        back_text = s.add("BackText", parent=card, position=[0, 0, -0.15], components=text("", 0.5, WHITE))
        cards.append((card, value, cover, back_text))
    for card, value, cover, back_text in cards:
        others = [ref(c) for c, _, _, _ in cards if c is not card]
        card.setdefault("components", []).append(comp(
            "GamblingCard", otherCards=others, myText=ref(value), backside=ref(cover), backText=ref(back_text),
            subtitle=ref(subtitle), rewardWindow=ref(window), backMat=face, frontMat=[0.7, 0.7, 0.68],
            chosenMat=[1, 0.85, 0.25]))
    s.add("Arpoja", components=[comp("Arpoja", cards=[ref(c) for c, _, _, _ in cards])])
    return s


# --- "customize": the paint shop -----------------------------------------------------------------

def spray():
    return comp("ParticleSystem", shape="Sphere", radius=1.6, duration=1, looping=False, rateOverTime=0,
                burstTimes=[0], burstCounts=[60], startLifetime=[0.5, 0.9], startSize=[0.18, 0.36],
                startSpeed=[2.5, 5], gravityModifier=0.6, playOnAwake=False, maxParticles=120, blend="Transparent")


def customize():
    s = Scene()
    main_camera(s, [0, 3.2, -8.6], [0.12, 0.14, 0.2], rotation=[15, 0, 0], perspective=True)
    sun(s)
    managers(s, round_manager=True)
    s.add("Turntable", position=[0, -0.1, 0], components=[
        comp("MeshFilter", mesh="cylinder", radius=3.4, height=0.2, segments=48),
        comp("MeshRenderer", color=[0.3, 0.32, 0.38])])
    s.add("Backdrop", position=[0, 3, 9], components=quad([40, 16], [0.18, 0.2, 0.28]))
    s.add("Heading", position=[0, 4.35, 0], components=text("PAINT SHOP", 0.8, YELLOW, localized=True, max_width=11))
    name = s.add("Vehicle_Name", position=[0, 3.4, 0], components=text("", 0.55, WHITE, max_width=9))
    s.add("Hint", position=[0, -0.9, -3], components=text("TAP TO PAINT", 0.45, [0.85, 0.9, 1], localized=True,
                                                          max_width=8))
    row = s.add("target", tag="Button", components=[comp("BoxCollider", size=[6, 3, 6], center=[0, 1.2, 0])])
    models = []
    for k, key in enumerate(BASIC):
        model = vehicle_display(s, key, parent=row, rotation=[0, 145, 0], active=(k == 0))
        burst = s.add("Spray", parent=model, position=[0, 1.4, 0], components=[spray()])
        model.setdefault("components", []).append(comp("ButtonColorize", maalit=PAINTS, carType=paint_spelling(key),
                                        particle=ref(burst)))
        models.append(model)
    row.setdefault("components", []).append(comp("PaintShopRow", models=[ref(m) for m in models], nameText=ref(name)))
    for label, x, forward in (("<", -4.9, False), (">", 4.9, True)):
        s.add("Arrow_" + ("Forward" if forward else "Backward"), tag="Button", position=[x, 1.2, -1.5],
              components=text(label, 1.4, YELLOW) + [comp("BoxCollider", size=[1.4, 1.8, 0.4]),
                                                     comp("PaintShopArrow", target=ref(row), forwardButton=forward)])
    return s


# --- "everyplay": the collection screen ----------------------------------------------------------

def everyplay():
    s = Scene()
    main_camera(s, [0, -1.5, -40], [0.1, 0.11, 0.15], size=19.5)
    sun(s)
    managers(s)
    s.add("Heading", position=[0, 17.2, 0], components=text("COLLECTION", 1.4, YELLOW, localized=True, max_width=30))
    s.add("Unlocked", position=[24, 17.2, 0], components=text("", 0.8, [0.8, 0.85, 1]) + [comp("UnlockCount")])
    tape = s.add("VHS", position=[-28.26, 12.6, 0])
    s.add("case", parent=tape, position=[0, 0, 0.1], components=quad([5.7, 3.5], [0.07, 0.07, 0.09]))
    s.add("cover", parent=tape, position=[0, 0.4, 0], components=quad([5.3, 2.3], WHITE))
    s.add("lbIcon", parent=tape, position=[2.15, -1.15, 0], components=quad([0.8, 0.8], WHITE))
    s.add("levelname", parent=tape, position=[-0.35, -1.15, 0], scale=[2, 2, 1],
          components=text("", 0.5, WHITE, max_width=2.0))
    models = []
    for k, key in enumerate(COLLECTION):
        row, col = divmod(k, 13)
        fit = min(1.0, 4.2 / vehicle_length(key))
        models.append(vehicle_display(s, key, position=[-27.6 + 4.6 * col, -4.5 - 6.2 * row, 0], rotation=[20, -125, 0],
                                      scale=[fit, fit, fit]))
    s.add("Kooste", components=[comp(
        "Kooste", vhs=ref(tape), autot=[ref(m) for m in models],
        vhsColors=["tape_cover_" + st for st in STAGES], lbIcons=["tape_icon_" + st for st in STAGES],
        lockedMat=[0.24, 0.24, 0.27])])
    return s


def main():
    root = ASSETS
    if "--out" in sys.argv:
        root = sys.argv[sys.argv.index("--out") + 1]
    out = AssetWriter(root)
    out.template("purchase_dialog", purchase_dialog())
    out.template("house_advert", house_advert())
    out.scene("adFailed", ad_failed(), None)
    out.scene("advertPreview", advert_preview(), None)
    out.scene("purchase_preview", purchase_preview(), None)
    out.scene("chooseReward", choose_reward(), None)
    out.scene("customize", customize(), None)
    out.scene("everyplay", everyplay(), None)
    write_textures(root)
    for rel in out.written:
        print(rel.replace(os.sep, "/"))


if __name__ == "__main__":
    main()
