/*
 * Runs the game in an SDL window with an OpenGL 3.3 context. runDesktop settles the window
 * settings, opens the window, installs the engine's systems, loads the demo or the content and may
 * play a scenario first. Its loop then gathers events into one FrameInput, hands that to the
 * recorder and to PlayerInput, steps the engine, draws the 3D views and lays the UI over them with
 * ImGui. Screenshot mode uses the same loop with a fixed time step and ends after the wanted
 * frame. SdlSession is created before everything that uses the GL context, so it is destroyed
 * last.
 */
#include "app/desktop/Desktop.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <stb_image_write.h>

// Has to come before the GL header, which otherwise declares only function pointer types and not
// the functions called here.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/core/HeadlessHost.h"
#include "app/core/HeadlessRun.h"
#include "app/core/Options.h"
#include "app/core/PlayerInput.h"
#include "app/core/Recording.h"
#include "app/core/Scenario.h"
#include "app/desktop/DemoScene.h"
#include "app/desktop/DesktopAds.h"
#include "app/desktop/DesktopPrelude.h"
#include "app/desktop/DesktopAudio.h"
#include "app/desktop/DesktopCamera.h"
#include "app/desktop/DesktopControls.h"
#include "app/desktop/DesktopDrive.h"
#include "app/desktop/DesktopIcons.h"
#include "app/desktop/DesktopInput.h"
#include "app/desktop/DesktopKeyMap.h"
#include "app/desktop/DesktopLinks.h"
#include "app/desktop/DesktopRoute.h"
#include "app/desktop/DesktopSettingsPanel.h"
#include "app/desktop/DesktopUi.h"
#include "app/desktop/DesktopUiMapping.h"
#include "app/desktop/DesktopView.h"
#include "app/desktop/DesktopWindow.h"
#include "app/desktop/GlRenderer.h"
#include "environment/HUDFPS.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSystem.h"
#include "platform/camera/Camera.h"
#include "platform/fx/FxSystem.h"
#include "platform/content/ContentLoader.h"
#include "platform/minimap/Minimap.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderQuery.h"
#include "platform/sdk/SdkServices.h"
#include "platform/ui/UiSystem.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace lh {
namespace {

using namespace desktop;

// Works on key codes, which follow the keyboard layout, not on physical positions. Keys without a
// mapping give no value, and the event loop then leaves the input sample alone.
std::optional<Key> keyOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_w: return Key::W;
    case SDLK_a: return Key::A;
    case SDLK_s: return Key::S;
    case SDLK_d: return Key::D;
    case SDLK_SPACE: return Key::Space;
    case SDLK_h: return Key::H;
    case SDLK_l: return Key::L;
    case SDLK_q: return Key::Q;
    case SDLK_e: return Key::E;
    case SDLK_x: return Key::X;
    case SDLK_c: return Key::C;
    case SDLK_r: return Key::R;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_v: return Key::V;
    case SDLK_k: return Key::K;
    case SDLK_MINUS: case SDLK_KP_MINUS: return Key::Minus;
    // Three key codes share one action, so plus works from the main row, from the keypad and on
    // layouts where it has a key of its own.
    case SDLK_EQUALS: case SDLK_PLUS: case SDLK_KP_PLUS: return Key::Equals;
    case SDLK_n: return Key::N;
    case SDLK_m: return Key::M;
    case SDLK_F6: return Key::F6;
    case SDLK_F7: return Key::F7;
    default: return std::nullopt;
  }
}

std::optional<PadButton> padButtonOf(std::uint8_t b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DPadRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
    default: return std::nullopt;
  }
}

// Scales SDL's 16-bit reading to about -1..1 for sticks and 0..1 for triggers. The lowest reading,
// -32768, comes out a hair below -1.
float axis(SDL_GameController* pad, SDL_GameControllerAxis a) {
  return static_cast<float>(SDL_GameControllerGetAxis(pad, a)) / 32767.0f;
}

// Expects tightly packed rows of four bytes per pixel, so `rgba` must hold w * h * 4 bytes. A
// folder that cannot be created is not reported by itself; it shows up as a failed write.
bool writePng(const std::string& path, int w, int h, const std::vector<std::uint8_t>& rgba) {
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  return stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
}

// Deletes SDL and GL objects in the right order on every way out.
struct SdlSession {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  // Set once both ImGui backends have started, because shutting down a backend that never started
  // is an error.
  bool imgui = false;
  std::vector<SDL_GameController*> pads;
  ~SdlSession() {
    for (SDL_GameController* p : pads) SDL_GameControllerClose(p);
    // The OpenGL backend frees its GL objects here, which needs the context to be still there, so
    // this comes before the context is deleted.
    if (imgui) {
      ImGui_ImplOpenGL3_Shutdown();
      ImGui_ImplSDL2_Shutdown();
      ImGui::DestroyContext();
    }
    if (gl) SDL_GL_DeleteContext(gl);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

// Tries the bold face, then the regular one, then ImGui's built-in font, so text can be drawn on a
// system without the DejaVu fonts.
ImFont* loadFont() {
  ImGuiIO& io = ImGui::GetIO();
  for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
    if (std::filesystem::exists(path)) {
      if (ImFont* f = io.Fonts->AddFontFromFileTTF(path, 48.0f)) return f;
    }
  }
  return io.Fonts->AddFontDefault();
}

// Only the glyphs the UI names, so the atlas stays small. Without the font
// (not installed) icons fall back to words.
ImFont* loadIconFont() {
  if (!std::filesystem::exists(kIconFontPath)) {
    Log::info(std::string("Desktop: no icon font at ") + kIconFontPath + "; icons show as words");
    return nullptr;
  }
  // ImGui keeps the pointer to these ranges until it builds the atlas, after this function has
  // returned, so they must be static.
  static ImVector<ImWchar> ranges;
  if (ranges.empty()) {
    ImFontGlyphRangesBuilder b;
    for (const IconGlyph& g : kIcons) b.AddChar(static_cast<ImWchar>(g.codepoint));
    b.BuildRanges(&ranges);
  }
  ImFontConfig cfg;
  // Makes each icon at least as wide as the font is high, so narrow glyphs take the same room as
  // wide ones.
  cfg.GlyphMinAdvanceX = 64.0f;
  return ImGui::GetIO().Fonts->AddFontFromFileTTF(kIconFontPath, 64.0f, &cfg, ranges.Data);
}

// Chooses what to play: the demo if the environment asks for it, else the content folder. False
// means there is nothing to play, and runDesktop then exits with 1.
bool startContent(Engine& engine, const LaunchOptions& options) {
  const char* demo = std::getenv("LH_DESKTOP_SCENE");
  if (demo && std::string(demo) == "demo") {
    int cars = 30;
    // Text that is not a number counts as 0 cars, and the scene builder treats a negative count as
    // 0 too.
    if (const char* n = std::getenv("LH_DESKTOP_CARS")) cars = std::atoi(n);
    installDemoScene(engine, cars);
    engine.scenes().loadScene(0);
    Log::info("Desktop: playing the built-in demo scene with " + std::to_string(cars) + " cars");
    return true;
  }
  ContentErrors errors;
  installContent(engine, options.contentRoot, errors);
  if (engine.scenes().sceneCountInBuildSettings() == 0) {
    Log::error("Desktop: no scenes in " + options.contentRoot + "/build.json");
    return false;
  }
  if (!options.scene.empty()) {
    // An unknown name gives a negative index; it is refused here, so a mistyped scene ends the run
    // with a message.
    if (engine.scenes().buildIndexOf(options.scene) < 0) {
      Log::error("Desktop: no scene named \"" + options.scene + "\" in the build list");
      return false;
    }
    engine.scenes().loadScene(options.scene);
  } else if (options.scenarioPath.empty()) {
    // A scenario starts with its own load, as it does headless.
    engine.scenes().loadScene(0);
  }
  return true;
}

}  // namespace

// Returns 0 after a normal run, kDesktopExitNoDisplay without a usable display or context, 2 when
// the renderer cannot start, and 1 for content, prelude, recording or screenshot failures. A
// failed scenario returns its own exit code.
int runDesktop(const LaunchOptions& launch) {
  const bool screenshotMode = !launch.screenshotPath.empty();
  // The window's saved settings, unless a screenshot wants the command line's exact figures.
  const std::string settingsPath = windowSettingsPath();
  WindowSettings settings;
  settings.width = launch.windowWidth;
  settings.height = launch.windowHeight;
  settings.fullscreen = launch.fullscreen;
  settings.vsync = launch.vsync;
  // Settings that were saved replace the command line's values, which remain in force only when
  // nothing could be loaded.
  if (!screenshotMode)
    if (auto saved = loadWindowSettings(settingsPath, settings)) settings = *saved;
  // The settled values go back into a copy of the options, so that the steps below,
  // applyLaunchOptions among them, see the same window settings.
  LaunchOptions options = launch;
  options.windowWidth = settings.width;
  options.windowHeight = settings.height;
  options.fullscreen = settings.fullscreen;
  options.vsync = settings.vsync;
  // Without this hint SDL catches SIGINT and SIGTERM and turns them into quit events. It has to be
  // set before SDL_Init.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Declared before the first early return, so each one cleans up. The renderer and the engine
  // host are declared later and so go first, while the GL context still exists.
  SdlSession sdl;
  // A second try leaves out game controllers, so a failing gamepad system does not keep the window
  // from opening.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0 &&
      SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::error(std::string("Desktop: cannot start the video system: ") + SDL_GetError());
    return kDesktopExitNoDisplay;
  }
  // These attributes take effect when the window and context are created, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // A screenshot stays windowed, which keeps the picture from taking the size of the screen.
  if (options.fullscreen && !screenshotMode) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  sdl.window = SDL_CreateWindow("Longhaul", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(options.windowWidth, 64), std::max(options.windowHeight, 64), flags);
  if (!sdl.window) {
    Log::error(std::string("Desktop: cannot open a window: ") + SDL_GetError());
    return kDesktopExitNoDisplay;
  }
  sdl.gl = SDL_GL_CreateContext(sdl.window);
  if (!sdl.gl) {
    Log::error(std::string("Desktop: cannot create an OpenGL 3.3 context: ") + SDL_GetError());
    return kDesktopExitNoDisplay;
  }
  SDL_GL_MakeCurrent(sdl.window, sdl.gl);
  // Waiting for the display would only slow a screenshot run down, so it swaps at once.
  SDL_GL_SetSwapInterval(options.vsync && !screenshotMode ? 1 : 0);
  Log::info(std::string("Desktop: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", video driver " +
            SDL_GetCurrentVideoDriver());

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  // Stops ImGui from writing its own imgui.ini into the working directory.
  ImGui::GetIO().IniFilename = nullptr;
  // Braces evaluate from left to right, so the text font enters the atlas first and becomes
  // ImGui's default. Both fonts must be added before the first ImGui frame builds the atlas.
  UiFonts fonts{loadFont(), loadIconFont()};
  std::set<std::string> reportedIcons;
  ImGui_ImplSDL2_InitForOpenGL(sdl.window, sdl.gl);
  ImGui_ImplOpenGL3_Init("#version 330 core");
  sdl.imgui = true;

  GlRenderer renderer;
  std::string glError;
  if (!renderer.init(glError)) {
    Log::error("Desktop: " + glError);
    return 2;
  }

  EngineConfig config;
  config.savePath = options.savePath;
  if (options.seed) config.randomSeed = *options.seed;
  // A recorded game is replayed from its seed, so one is chosen and written down.
  if (!options.recordPath.empty() && !options.seed) config.randomSeed = std::random_device{}();
  HeadlessHost host(config);
  Engine& engine = host.engine();
  ensurePlatformPackages(engine);
  TypeRegistry& types = engine.types();
  // ensurePlatformPackages may have added some of these already, so each type group and system is
  // looked up first and added only when absent. All of it happens before startContent, so the
  // scenes can use them.
  if (!types.find("MeshRenderer")) registerRenderTypes(types);
  if (!types.find("Camera")) registerCameraTypes(types);
  if (!types.find("AudioSource")) registerAudioTypes(types);
  if (!types.find("Minimap")) registerMinimapTypes(types);
  if (!engine.module<CameraSystem>()) installCameras(engine);
  if (!engine.module<AudioSystem>()) installAudio(engine);
  if (!engine.module<FxSystem>()) installFx(engine);
  if (!engine.module<VehicleRegistry>()) installVehicle(engine);
  UiSystem& ui = installUi(engine);
  applyLaunchOptions(options, engine);
  // The menu's store links; a screenshot or scenario run opens no browser.
  if (!screenshotMode) engine.device().setURLOpener([](const std::string& url) { openInBrowser(url); });
  if (!startContent(engine, options)) return 1;
  renderer.setModelFolder(options.contentRoot + "/models");
  if (!playPrelude(host)) return 1;

  if (!options.scenarioPath.empty()) {
    // The scenario plays at full speed on the window's layout, then the loop
    // below shows (and shoots) where it left the game.
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(sdl.window, &dw, &dh);
    // Set before the step below, so that the UI is laid out for the window's real pixel size when
    // the scenario begins.
    ui.setScreenSize({static_cast<float>(dw), static_cast<float>(dh)});
    host.step();
    ScenarioRunner runner(host, std::cout);
    if (const ScenarioOutcome outcome = runner.runFile(options.scenarioPath); !outcome.passed()) return outcome.exitCode;
  }

  std::unique_ptr<InputRecorder> recorder;
  if (!options.recordPath.empty()) {
    // The clock stands still while recording, so the replay reads the same time.
    engine.device().overrideLocalTime(engine.device().localTime());
    const auto& list = engine.scenes().buildList();
    // The recording names the scene that was started: the one asked for, else the first in the
    // build list, which is what startContent loads as index 0.
    const std::string start = !options.scene.empty() ? options.scene : list.empty() ? "" : list.front().name;
    std::string error;
    recorder = InputRecorder::open(options.recordPath, error);
    if (!recorder) {
      Log::error("Desktop: " + error);
      return 1;
    }
    recorder->begin(engine, config.randomSeed, start);
    Log::info("Desktop: recording to " + options.recordPath);
  }

  DesktopAudio audio;
  if (AudioSystem* a = engine.module<AudioSystem>()) audio.open(*a);

  AdOverlay adOverlay;
  SdkServices* sdk = engine.module<SdkServices>();
  DesktopWindow window;
  // The window was already created full screen; this brings the helper's state in line, so the
  // first toggle leaves full screen.
  if (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) window.setFullscreen(sdl.window, true);
  FrameInput frameInput;
  // A reference, so what the event handlers set is exactly what the recorder and PlayerInput
  // receive.
  InputSample& input = frameInput.sample;
  PlayerInput playerInput;
  ViewState viewState;
  bool mouseDown = false;
  bool rightMouse = false;
  Vec2 mouse{0.0f};
  bool focused = true;
  bool running = true;
  int frames = 0;
  auto started = std::chrono::steady_clock::now();
  auto last = started;

  while (running) {
    // Read anew on each pass because the window can be resized. On a high-DPI display the two
    // sizes differ: mouse events use window units, while rendering uses drawable pixels.
    WindowMetrics metrics;
    {
      int ww = 0, wh = 0, dw = 0, dh = 0;
      SDL_GetWindowSize(sdl.window, &ww, &wh);
      SDL_GL_GetDrawableSize(sdl.window, &dw, &dh);
      metrics.windowSize = {static_cast<float>(ww), static_cast<float>(wh)};
      metrics.drawableSize = {static_cast<float>(dw), static_cast<float>(dh)};
    }
    frameInput.screen = metrics.drawableSize;
    // Pointer events belong to one frame and are dropped here. The sample is kept, since a held
    // key sends no new press that could be relied on each frame.
    frameInput.pointers.clear();

    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      ImGui_ImplSDL2_ProcessEvent(&ev);
      switch (ev.type) {
        case SDL_QUIT: running = false; break;
        case SDL_WINDOWEVENT:
          // A screenshot run must reach its frame even when its window never gets the focus.
          if (screenshotMode) break;
          if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST && focused) {
            focused = false;
            engine.setApplicationPaused(true);
            if (recorder) recorder->focus(false);
          } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused) {
            focused = true;
            engine.setApplicationPaused(false);
            if (recorder) recorder->focus(true);
            // Drops the time spent idle since the last pass, so the first frame back starts with a
            // step near zero.
            last = std::chrono::steady_clock::now();
          }
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
          const bool down = ev.type == SDL_KEYDOWN;
          const SDL_Keycode sym = ev.key.keysym.sym;
          // Key repeat is ignored, otherwise holding the keys would flip the window back and
          // forth.
          if (down && !ev.key.repeat &&
              (sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (ev.key.keysym.mod & KMOD_ALT)))) {
            window.toggleFullscreen(sdl.window);
            settings.fullscreen = window.fullscreen();
            if (!screenshotMode) saveWindowSettings(settingsPath, settings);
            break;
          }
          if (down && !ev.key.repeat && sym == SDLK_F3) {
            settings.showFps = !settings.showFps;
            if (!screenshotMode) saveWindowSettings(settingsPath, settings);
            break;
          }
          // While an ad is up, Escape goes to the ad alone and is not passed on as a game key.
          if (down && sym == SDLK_ESCAPE && sdk && adOverlay.showing()) {
            adOverlay.escape(sdk->ads());
            break;
          }
          if (auto k = keyOf(sym)) input.setKey(*k, down);
          break;
        }
        case SDL_MOUSEBUTTONDOWN:
          mouse = {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)};
          // The order decides who gets a left click: first the ad, then ImGui's own controls, and
          // last the game.
          if (ev.button.button == SDL_BUTTON_LEFT && sdk && adOverlay.showing()) {
            // A full-screen ad takes every click; only its close button acts.
            const Vec2 at = mouse * Vec2(ImGui::GetIO().DisplaySize.x / std::max(metrics.windowSize.x, 1.0f),
                                         ImGui::GetIO().DisplaySize.y / std::max(metrics.windowSize.y, 1.0f));
            adOverlay.click(sdk->ads(), at);
          } else if (ev.button.button == SDL_BUTTON_LEFT && ImGui::GetIO().WantCaptureMouse) {
            // The display settings' own controls take the click.
          } else if (ev.button.button == SDL_BUTTON_LEFT) {
            // Set only for presses the game received, so moves and releases are sent only for
            // those. A click that the ad or the settings panel took leaves no stray release
            // behind.
            mouseDown = true;
            frameInput.pointers.push_back({PointerEvent::Kind::Down, windowToUi(mouse, metrics)});
          } else if (ev.button.button == SDL_BUTTON_RIGHT) {
            rightMouse = true;
          }
          break;
        case SDL_MOUSEMOTION:
          mouse = {static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)};
          if (mouseDown) frameInput.pointers.push_back({PointerEvent::Kind::Move, windowToUi(mouse, metrics)});
          break;
        case SDL_MOUSEBUTTONUP:
          mouse = {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)};
          if (ev.button.button == SDL_BUTTON_LEFT && mouseDown) {
            mouseDown = false;
            frameInput.pointers.push_back({PointerEvent::Kind::Up, windowToUi(mouse, metrics)});
          } else if (ev.button.button == SDL_BUTTON_RIGHT) {
            rightMouse = false;
          }
          break;
        case SDL_CONTROLLERDEVICEADDED:
          // SDL also sends this event for pads connected before the start, so no separate search
          // is needed. SdlSession closes the pads.
          if (SDL_GameController* p = SDL_GameControllerOpen(ev.cdevice.which)) {
            sdl.pads.push_back(p);
            Log::info(std::string("Desktop: gamepad ") + (SDL_GameControllerName(p) ? SDL_GameControllerName(p) : "?"));
          }
          break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
          if (auto b = padButtonOf(ev.cbutton.button)) input.setButton(*b, ev.type == SDL_CONTROLLERBUTTONDOWN);
          break;
        default: break;
      }
    }
    // The menu's quit button asks the device to quit; the window closes with it.
    if (engine.device().quitRequested()) running = false;
    if (!running) break;

    // Sticks and triggers are polled, so they start from 0 on each pass and a released trigger
    // does not stay pressed.
    input.rightTrigger = input.leftTrigger = input.leftStickX = 0.0f;
    for (SDL_GameController* p : sdl.pads) {
      input.rightTrigger = std::max(input.rightTrigger, axis(p, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
      input.leftTrigger = std::max(input.leftTrigger, axis(p, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
      float x = axis(p, SDL_CONTROLLER_AXIS_LEFTX);
      // The stick pushed furthest wins and keeps its sign: 0.3 on one pad and -0.8 on another
      // steer with -0.8.
      if (std::abs(x) > std::abs(input.leftStickX)) input.leftStickX = x;
    }
    // The mouse tilts only while the right button is held. No value is different from a tilt of 0,
    // which means the mouse is held at the neutral point.
    input.mouseTilt = rightMouse ? std::optional<float>(mouseTiltFromX(mouse.x, metrics)) : std::nullopt;

    auto now = std::chrono::steady_clock::now();
    // With a fixed step, frame 120 shows the game two seconds in, however fast the machine draws.
    float dt = screenshotMode ? 1.0f / 60.0f : std::chrono::duration<float>(now - last).count();
    last = now;

    if (sdk) adOverlay.update(sdk->ads(), dt, {ImGui::GetIO().DisplaySize.x, ImGui::GetIO().DisplaySize.y});
    // Checked after the update, so an ad that appears on this pass already blocks the controls.
    if (adOverlay.showing()) {
      // The game runs on under the ad, but the player's keys do not reach it.
      input = InputSample{};
    }
    if (focused) {
      // The frame counter the scenes carry shows only when the player asked for it.
      for (HUDFPS* counter : engine.findObjectsOfType<HUDFPS>(true))
        if (Text* t = counter->_fpsText.get(); t && t->gameObject().activeSelf() != settings.showFps)
          t->gameObject().setActive(settings.showFps);
      frameInput.dt = dt;
      // Recorded before it is applied, so the file holds the raw input and a replay can send it
      // down the same path.
      if (recorder) recorder->frame(frameInput);
      const DriveCommand drive = playerInput.apply(engine, ui, frameInput);
      // Must come before engine.frame, whose update of the truck reads this command.
      if (DemoDriver* demo = engine.findObjectOfType<DemoDriver>()) demo->command = drive;
      engine.frame(dt);
    } else {
      // The game stands still without the focus, but events and drawing go on at no more than
      // about 20 passes a second.
      SDL_Delay(50);
    }

    int dw = static_cast<int>(metrics.drawableSize.x);
    int dh = static_cast<int>(metrics.drawableSize.y);
    // Restarts the count, so the figure logged with a screenshot covers a single frame.
    renderer.resetDrawCalls();
    renderer.setQuality(qualityForLevel(engine.device().qualityLevel()));
    // Taken after the engine's step, so the camera and the items collected below show the same
    // moment. viewState outlives the loop and carries the view from one frame to the next.
    FrameView fv = resolveFrameView(engine, viewState, dt);
    std::vector<DrawItem> items = collectDrawItems(engine);
    renderer.drawView({0, 0, dw, dh}, fv.view, fv.lighting, items, fv.sprites);
    for (const InsetView& inset : collectInsetViews(engine)) {
      // An inset's rectangle is given in shares of the window: 0.25 of 1920 pixels is 480. Shares
      // that round to 0 pixels in a small window are skipped below.
      const auto px = [](float share, int size) { return static_cast<int>(std::lround(share * static_cast<float>(size))); };
      const int w = px(inset.rect.z, dw), h = px(inset.rect.w, dh);
      if (w > 0 && h > 0) renderer.drawView({px(inset.rect.x, dw), px(inset.rect.y, dh), w, h}, inset.view, fv.lighting, items, fv.sprites);
    }

    // Both backends go before ImGui::NewFrame, because the SDL one supplies the display size and
    // the input it reads.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // The background list lies over the 3D picture but under ImGui's own windows; the foreground
    // list lies over both.
    ImDrawList& bg = *ImGui::GetBackgroundDrawList();
    applyQuality(engine, settings);
    // Converts drawable pixels to ImGui's units: 2560 pixels across a window 1280 units wide give
    // 0.5. The floor of 1 avoids dividing by zero while the window has no size.
    Vec2 toDisplay(ImGui::GetIO().DisplaySize.x / std::max(metrics.drawableSize.x, 1.0f),
                   ImGui::GetIO().DisplaySize.y / std::max(metrics.drawableSize.y, 1.0f));
    drawMinimapRoute(engine, bg, toDisplay);
    drawMinimap(engine, renderer, items, fv, bg, {dw, dh}, toDisplay);
    UiDrawState drawState;
    drawState.reported = &reportedIcons;
    if (VehicleRegistry* vr = engine.module<VehicleRegistry>(); vr && vr->mobileInput())
      drawState.steeringWheel = vr->mobileInput()->steeringWheel;
    drawUiModel(ui, bg, fonts, toDisplay, drawState);
    drawKeyMap(engine, bg, fonts, toDisplay);
    // The call stands first in the condition, so the panel is drawn in screenshot mode too; only
    // the saving is left out.
    if (drawDisplaySettings(engine, sdl.window, window, settings, toDisplay) && !screenshotMode)
      saveWindowSettings(settingsPath, settings);
    // Within the foreground list later calls lie on top, so the ad covers the flash and the notice
    // about saving covers both.
    drawFlash(*ImGui::GetForegroundDrawList(), {ImGui::GetIO().DisplaySize.x, ImGui::GetIO().DisplaySize.y},
              fv.flash);
    if (sdk) adOverlay.draw(sdk->ads(), *ImGui::GetForegroundDrawList(), fonts, {ImGui::GetIO().DisplaySize.x, ImGui::GetIO().DisplaySize.y});
    if (!engine.save().savingWorks())
      drawNotice(*ImGui::GetForegroundDrawList(), fonts.text,
                 {ImGui::GetIO().DisplaySize.x, ImGui::GetIO().DisplaySize.y}, kCannotSaveNotice);
    ImGui::Render();
    glViewport(0, 0, dw, dh);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

    ++frames;
    // A frame number of 0 or less counts as 1, so at least one complete frame is drawn.
    if (screenshotMode && frames >= std::max(options.screenshotFrame, 1)) {
      std::vector<std::uint8_t> rgba;
      // Read before the swap below, because the back buffer's contents are undefined after it.
      renderer.readPixels(dw, dh, rgba);
      double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      Log::info("Desktop: " + std::to_string(frames) + " frames in " + std::to_string(seconds) + " s (" +
                std::to_string(static_cast<double>(frames) / std::max(seconds, 1e-6)) + " fps), " +
                std::to_string(items.size()) + " renderers, " + std::to_string(renderer.drawCalls()) +
                " draw calls");
      if (!writePng(options.screenshotPath, dw, dh, rgba)) {
        Log::error("Desktop: cannot write the screenshot " + options.screenshotPath);
        return 1;
      }
      Log::info("Desktop: wrote " + options.screenshotPath);
      // Leaves through the loop's end instead of returning, so that a recording is still finished.
      running = false;
    }
    SDL_GL_SwapWindow(sdl.window);
  }
  if (recorder) {
    recorder->finish(engine);
    Log::info("Desktop: wrote the recording " + recorder->path());
  }
  // A window the player resized opens at that size next time.
  if (!screenshotMode && !window.fullscreen()) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(sdl.window, &ww, &wh);
    // Sizes under 320 x 240 are not remembered, so the next start does not open a window too small
    // to use.
    if (ww >= 320 && wh >= 240 && (ww != settings.width || wh != settings.height)) {
      settings.width = ww;
      settings.height = wh;
      saveWindowSettings(settingsPath, settings);
    }
  }
  audio.close();
  return 0;
}

}  // namespace lh
