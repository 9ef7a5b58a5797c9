#!/usr/bin/env bash
# Renders the fixed set of views into docs/images/ offscreen (no display
# needed): boot, menu, garage with each truck, career levels by day, at night
# and in the rain (the level's own and the rain key's), every operation's
# panel with its camera, one view of each other mode and the driving HUD at
# three window shapes. A view that
# starts mid-level is reached by playing the start of that level's scenario
# first (LH_DESKTOP_PRELUDE), up to the moment worth showing.
#   scripts/screenshots.sh [build/dev/src/app/longhaul] [quality level]
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/dev/src/app/longhaul}
quality=${2:-3}
out=docs/images
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen LH_RENDER_QUALITY=$quality

shot() {  # name frames [prelude] [game options...]; by day unless a --clock is given
  local name=$1 frames=$2 prelude=$3
  shift 3
  local clock=(--clock 12:00)
  [[ " $* " == *" --clock "* ]] && clock=()
  if LH_DESKTOP_PRELUDE=$prelude "$game" --width 1280 --height 720 --screenshot "$out/$name.png" \
      --screenshot-frame "$frames" "${clock[@]}" "$@" > "$work/$name.log" 2>&1; then
    echo "$out/$name.png"
  else
    echo "FAILED: $name (see below)"; tail -5 "$work/$name.log"; return 1
  fi
}

# The start of a scenario up to and including its first line matching a pattern.
upto() {  # scenario pattern -> prelude file
  local f="$work/$(basename "$1" .scn)-$(echo "$2" | tr -c 'a-zA-Z0-9' _).scn"
  awk -v pat="$2" '{ print } $0 ~ pat { exit }' "$1" > "$f"
  echo "$f"
}

shot boot 30 "" --scene Boot
menu="$work/menu.scn"
printf '%s\n' "load MainMenu" "press /UI/AvatarPanel/Close" "wait 1" > "$menu"
shot menu 20 "$menu"

# The garage: each truck in turn.
garage="$work/garage.scn"
printf '%s\n' "set-int coins 5000" "load MainMenu" "press /UI/AvatarPanel/Close" "press /UI/PlayScreen/Play" \
  "wait-until active /UI/VehiclePanel 6" "wait-until inactive /UI/Loading 1" > "$garage"
for i in 0 1 2 3; do
  g="$work/garage$i.scn"
  cp "$garage" "$g"
  for _ in $(seq 1 "$i"); do echo "press /UI/VehiclePanel/Right" >> "$g"; done
  echo "wait 0.5" >> "$g"
  shot "garage-truck$((i + 1))" 20 "$g"
done

# Career levels by day, driving in traffic.
drive() {  # scenario, seconds of driving after the engine starts
  local f="$work/drive-$(basename "$1" .scn).scn"
  awk '{ print } /press \/HUD\/EngineStart\/StartEngine/ { exit }' "$1" > "$f"
  echo "wait 3" >> "$f"
  echo "drive 0.45 0 0 $2" >> "$f"
  echo "$f"
}
shot career-level02-day 20 "$(drive content/scenarios/career/level02.scn 8)"
shot career-level04-day 20 "$(upto content/scenarios/career/level04.scn 'follow ')"
shot career-level01-day 20 "$(upto content/scenarios/career-fail.scn 'press /HUD/EngineStart/StartEngine')"
night="$(drive content/scenarios/career/level02.scn 8)"
echo "press /HUD/Controller/HeadLights" >> "$night"
shot career-level02-night 20 "$night" --clock 22:30
# The rain key on level 2 (a phone with memory enough for rain): parked
# while the roads soak, then on along the street.
keyrain="$work/keyrain.scn"
awk '{ print } /press \/HUD\/EngineStart\/StartEngine/ { exit }' content/scenarios/career/level02.scn |
  sed 's/^memory 2048$/memory 4096/' > "$keyrain"
printf '%s\n' "key r" "wait 14" "drive 0.45 0 0 6" >> "$keyrain"
shot career-level02-rain 20 "$keyrain"
# Level 16 rains on the way to the port; the roads soak for a while.
rain="$(upto content/scenarios/career/level16.scn 'SkyboxChanger.isRaining == true')"
echo "wait 20" >> "$rain"
shot career-level16-rain 20 "$rain"
shot career-level16-lift 60 "$(upto content/scenarios/career/level16.scn 'wait-until active .*ShipLift/LiftCam')"

# Every operation, its panel open and its camera on the truck and the machine.
shot op-reverse-parking 30 "$(upto content/scenarios/career-level1.scn 'wait-until active /HUD/ReverseParking')"
shot op-obstacle 30 "$(upto content/scenarios/career/level02.scn 'wait-until active /HUD/ObstaclePanel')"
shot op-lifter 90 "$(upto content/scenarios/career/level03.scn 'wait-until active /HUD/LifterPanel')"
shot op-cargo-crane 30 "$(upto content/scenarios/career/level04.scn 'wait-until active /HUD/CargoPanel')"
shot op-forklift 30 "$(upto content/scenarios/career/level05.scn 'wait-until active /HUD/ForkliftPanel')"
shot op-fire-truck 30 "$(upto content/scenarios/career/level06.scn 'wait-until active /HUD/FireTankerPanel')"
spray="$(upto content/scenarios/career/level06.scn 'hold /HUD/FireTankerPanel/Spray')"
echo "wait 1.5" >> "$spray"
shot op-fire-truck-spray 30 "$spray"
shot op-excavator 30 "$(upto content/scenarios/career/level09.scn 'wait-until active /HUD/ExcavatorPanel')"
shot op-car-transporter 30 "$(upto content/scenarios/career/level11.scn 'wait-until active /HUD/CarTransporterPanel')"
shot op-food-van 30 "$(upto content/scenarios/career/level13.scn 'wait-until active /HUD/FoodVanPanel')"

# One view of each other mode: a tanker run's fuel transfer, a driving
# lesson, the open world's town and free driving out in the country.
fuel="$(upto content/scenarios/oiltanker/level02.scn 'wait-until active /HUD/Level02Fuel')"
echo "wait 1" >> "$fuel"
shot oiltanker-fuel 30 "$fuel"
shot drivingschool-lesson01 20 "$(drive content/scenarios/drivingschool/lesson01.scn 6)"
shot openworld-town 20 "$(drive content/scenarios/openworld/container.scn 6)"
shot free-drive 20 "$(drive content/scenarios/free/free-drive.scn 6)"

# The driving HUD at three window shapes.
for size in 1024x768 1280x720 2560x1080; do
  if LH_DESKTOP_PRELUDE=content/scenarios/career/hud-shot.scn "$game" --width "${size%x*}" --height "${size#*x}" \
      --screenshot "$out/hud-$size.png" --screenshot-frame 20 --clock 12:00 > "$work/hud-$size.log" 2>&1; then
    echo "$out/hud-$size.png"
  else
    echo "FAILED: hud-$size (see below)"; tail -5 "$work/hud-$size.log"; exit 1
  fi
done
