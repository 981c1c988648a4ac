"""The objects every stage scene carries: round start with the sound (the
sound manager, the stage's music and ambience, the effects volume), the
classic camera rig, the interface cameras with the HUD, pause panel and stage
screens, the police kit and the sun. Each function adds its objects to a Scene and returns
the ones other objects refer to.
"""
import math

from .scene import comp, ref, template_ref

# The classic camera: orthographic, looking down at CAMERA_PITCH from the
# rig's south side. At 16:9 the ground view is CAMERA_SIZE * 2 / sin(pitch)
# deep and wide by the aspect; the rig leads the car by FOLLOW_LEAD along its
# travel, so the car sits behind the middle and most of the view lies ahead.
CAMERA_PITCH = 55.0
CAMERA_SIZE = 28.0
CAMERA_SIZE_AFTER_CRASH = 32.0
CAMERA_DISTANCE = 60.0  # far enough back that tall props never meet the near plane
FOLLOW_LEAD = 17.0

# Navigation bake for car stages: the agent is as wide as the widest pursuer
# (the heavy truck, 2.55 m, 3.1 m tall) and climbs no more than a kerb; cells
# of 0.1 m in height keep that climb three cells, so gentle ramps still read
# as slopes rather than steps.
CAR_STAGE_NAVMESH = {"agentRadius": 1.3, "agentHeight": 3.1, "agentMaxClimb": 0.3, "cellHeight": 0.1}

GUI_ORIGIN = (-400, 104)  # interface rigs sit off-stage, looking along +z
WORLD_CULLING_MASK = ~((1 << 9) | (1 << 10))  # everything but the two interface layers


def round_start(scene, spawn, spawn_yaw=0.0):
    """The loader, the spawn point, the per-scene collector and the sound."""
    scene.add("PlayerSpawn", position=spawn, rotation=[0, spawn_yaw, 0],
              components=[comp("PlayerSpawn", heightOffset=0.5)])
    scene.add("Loader", components=[comp("Loader")])
    scene.add("GarbageCollectManager", components=[comp("GarbageCollectManager")])
    sound(scene)


def sound(scene, music="musa", ambient="ambient"):
    """The sound manager (the first one lives on), the stage's music and
    ambience objects (made unless already there) and the effects volume."""
    scene.add("SoundManager", template="sound_manager")
    scene.add("SceneSound", components=[
        comp("SetMusic", musa=template_ref(music), ambient=template_ref(ambient)), comp("Volume")])


def menu_sound(scene):
    """The sound manager and the menu music, which plays on through the menu
    scenes and ends on the way to a stage, and the effects volume."""
    scene.add("SoundManager", template="sound_manager")
    scene.add("SceneSound", components=[comp("SetMusic", musa=template_ref("musa_menu")), comp("Volume")])


def camera_rig(scene, spawn):
    """"mainCamRoot" with the follower and the orthographic "Main Camera"."""
    rig = scene.add("mainCamRoot", position=spawn, components=[
        comp("Follower", zOffset=FOLLOW_LEAD, smooth=True),
        comp("CameraAfterGameOver", targetHeight=6, cameraSpeed=0.08)])
    pitch = math.radians(CAMERA_PITCH)
    scene.add("Main Camera", tag="MainCamera", parent=rig,
              position=[0, CAMERA_DISTANCE * math.sin(pitch), -CAMERA_DISTANCE * math.cos(pitch)],
              rotation=[CAMERA_PITCH, 0, 0], components=[
                  comp("Camera", projection="Orthographic", orthographicSize=CAMERA_SIZE, nearClipPlane=0.3,
                       farClipPlane=CAMERA_DISTANCE + 160, cullingMask=WORLD_CULLING_MASK, clearFlags="Skybox"),
                  comp("CameraZoom", targetZoomSize=CAMERA_SIZE_AFTER_CRASH, zoomSpeed=0.94)])
    return rig


def _label(text, size, anchor, alignment, color, **extra):
    return comp("TextMesh", text=text, characterSize=size, anchor=anchor, alignment=alignment, color=color, **extra)


def interface(scene, rig, stage_title):
    """The interface cameras, the HUD, the pause panel and the stage screens."""
    gx, gy = GUI_ORIGIN
    gui_cam = scene.add("Camera_GUI", layer=9, position=[gx, gy, -15], components=[
        comp("Camera", projection="Orthographic", orthographicSize=5, nearClipPlane=0.3, farClipPlane=40,
             cullingMask=1 << 9, clearFlags="Depth", depth=1), comp("ClickButtons", myPhase="unpaused")])
    pause_cam = scene.add("Camera_PAUSE", layer=10, position=[gx, gy, -15], components=[
        comp("Camera", enabled=False, projection="Orthographic", orthographicSize=5, nearClipPlane=0.3,
             farClipPlane=40, cullingMask=1 << 10, clearFlags="Depth", depth=2), comp("ClickButtons", myPhase="paused")])
    gui = scene.add("GUI", position=[gx, gy, -5], components=[
        comp("ThirdPersonMode", mainCam=ref(rig), thirdPersonCam=template_ref("chase_cam"))])
    hud = scene.add("HUD", layer=9, parent=gui, position=[0, 0, 0])
    scene.add("Clock", layer=9, parent=hud, position=[0, 4.75, 0], components=[
        _label("00:00.00", 0.95, "UpperCenter", "Center", [1, 1, 1]), comp("TextMeshLabel"),
        comp("TimeTextDynamicCS"), comp("HideInGameOver")])
    scene.add("Stage_Name", layer=9, parent=hud, position=[-8.6, 4.8, 0], components=[
        _label(stage_title, 0.55, "UpperLeft", "Left", [1, 0.92, 0.4]),
        comp("AlignOnScreen", guiCam=ref(gui_cam), alignToTop=True), comp("LevelName"), comp("HideInGameOver")])
    scene.add("Pause_Button", tag="Button", layer=9, parent=hud, position=[8.6, 4.8, 0], components=[
        _label("II", 0.7, "UpperRight", "Right", [1, 1, 1]),
        comp("AlignOnScreen", guiCam=ref(gui_cam), alignToRight=True, alignToTop=True),
        comp("BoxCollider", size=[1.0, 0.9, 0.2], center=[-0.4, -0.4, 0]), comp("ButtonPause"), comp("GameOverHide")])
    scene.add("Hint", layer=9, parent=hud, position=[0, -4.5, 0], components=[
        comp("Lokalisaattori"),
        _label("STEER WITH THE LEFT AND RIGHT HALF OF THE SCREEN", 0.32, "LowerCenter", "Center", [1, 1, 1, 0.85]),
        comp("HideInGameOver")])
    # A dark band behind the hint keeps the white text readable on snow, ice and sand.
    scene.add("Hint_Band", layer=9, parent=hud, position=[0, -4.3, 0.1], components=[
        comp("MeshFilter", mesh="box", size=[9.8, 0.5, 0.01]),
        comp("MeshRenderer", surface="Transparent", color=[0.05, 0.05, 0.07, 0.45], castShadows=False,
             receiveShadows=False, fog=False),
        comp("HideInGameOver")])
    panel = scene.add("PausePanel", layer=10, parent=gui, position=[0, 0, 0])
    scene.add("Paused_Title", layer=10, parent=panel, position=[0, 1.6, 0], components=[
        comp("Lokalisaattori"), _label("PAUSED", 0.9, "MiddleCenter", "Center", [1, 1, 1])])
    scene.add("Camera_Mode", tag="Button", layer=10, parent=panel, position=[0, -0.6, 0], components=[
        _label("CAMERA #01", 0.55, "MiddleCenter", "Center", [1, 0.92, 0.4]), comp("BoxCollider", size=[3.5, 0.8, 0.2]),
        comp("ButtonPauseThirdPersonMode", kameranvaihto=ref(gui)),
        comp("ButtonScript", command="GamepadClick", verticalOnly=True)])
    scene.add("Song_Button", layer=10, parent=panel, template="button_next_song", position=[0, 0.45, 0])
    scene.add("StageScreens", parent=gui, template="stage_screens", position=[0, 0, 0])
    scene.add("Pauser", components=[comp("Pauser", guiCam=ref(gui_cam), pauseCam=ref(pause_cam))])
    return gui


def police(scene, spots, template="police_car"):
    """The wreck ring, placed police cars at (name, position, yaw) and the siren."""
    scene.add("Hylyt", components=[comp("Hylyt", hylky=template_ref("police_wreck"), hylkyCount=8)])
    for name, position, yaw in spots:
        scene.add(name, template=template, position=position, rotation=[0, yaw, 0])
    scene.add("AmbientPolice", components=[
        comp("AudioSource", clip="siren", volume=0.18, loop=True, playOnAwake=False), comp("AmbientPolice")])


def sun(scene, rotation=(48, -35, 0)):
    scene.add("Sun", position=[0, 60, 0], rotation=list(rotation), components=[
        comp("Light", type="Directional", color=[1, 0.96, 0.88], intensity=1.05, shadows=True, shadowStrength=0.7)])
