#!/usr/bin/env bash
# Writes the automation script of one run of the soak to standard output: MINUTES minutes of
# random play over every screen, the same for the same SEED. Each minute begins with
# "echo minute N", for the driver to sample the memory, and with the invariants (cash and
# crystals never negative, the save file holding what the game has); the script ends by printing
# every key of KEYS_FILE (one a line) as "KEY=VALUE" after "echo final".
# Usage: bash tools/soak/play-run.sh SEED MINUTES KEYS_FILE
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: bash tools/soak/play-run.sh SEED MINUTES KEYS_FILE" >&2
  exit 2
fi
RANDOM=$1
minutes=$2
keys_file=$3

# Random numbers come from $RANDOM in this shell, never in a subshell ($(...)), whose draws
# would not advance the seeded sequence and so would repeat.

# Game time the actions of the minute have stepped, in tenths of a second.
spent=0

# Steps game time: "step 5.5", at most one decimal.
step() {
  local whole=${1%.*} tenths=0
  if [[ $1 == *.* ]]; then
    tenths=${1#*.}
  fi
  echo "seconds $1"
  spent=$((spent + 10#$whole * 10 + 10#$tenths))
}

# One in $1.
chance() {
  [ $((RANDOM % $1)) -eq 0 ]
}

taps() {
  local count=$1 path=$2
  for ((tap = 0; tap < count; tap++)); do
    echo "click-if $path"
  done
}

# A rewarded video: the stand-in plays five seconds; now and then the player closes it early.
video() {
  echo "click-if $1"
  if chance 5; then
    step 2
  else
    step 6
  fi
  echo "click-if Ads/StandIn/Video/Card/CloseButton"
  step 0.5
}

crystals_short() {
  echo "click-if $1/CrystalsShort/Panel/OkButton"
}

clicker() {
  taps $((RANDOM % 20 + 1)) Canvas/Hub/ClickerButton
}

build_shop() {
  echo "click-if Canvas/ShopPanel/Tabs/BuildTab"
  if chance 3; then
    echo "click-if Canvas/ShopPanel/BuildShop/AmountButton"
  fi
  if chance 3; then
    echo "drag-if Canvas/ShopPanel/BuildShop/List 0 $((RANDOM % 600 - 300))"
  fi
  local count=$((RANDOM % 6 + 1))
  for ((i = 0; i < count; i++)); do
    printf 'click-if Canvas/ShopPanel/BuildShop/List/Content/Part%02d/BuyButton\n' $((RANDOM % 22 + 1))
  done
}

upgrade_shop() {
  echo "click-if Canvas/ShopPanel/Tabs/UpgradeTab"
  local content=Canvas/ShopPanel/UpgradeShop/List/Content
  if chance 3; then
    echo "drag-if Canvas/ShopPanel/UpgradeShop/List 0 $((RANDOM % 600 - 300))"
  fi
  local count=$((RANDOM % 4 + 1))
  for ((i = 0; i < count; i++)); do
    case $((RANDOM % 5)) in
      0) echo "click-if $content/OfflineEarnings/BuyButton" ;;
      1) echo "click-if $content/OfflineTime/BuyButton" ;;
      2) echo "click-if $content/Clicker/BuyButton" ;;
      3) video "$content/Clicker/AdButton" ;;
      *) printf 'click-if %s/Part%02d/BuyButton\n' "$content" $((RANDOM % 22 + 1)) ;;
    esac
  done
  echo "click-if Canvas/ShopPanel/Tabs/BuildTab"
}

# The challenge's window comes every five minutes: 30 taps in five seconds win it.
clicker_challenge() {
  local panel=Canvas/ClickerChallenge/Window/Panel
  if chance 4; then
    echo "click-if $panel/SkipButton"
    return
  fi
  taps $((RANDOM % 20 + 20)) "$panel/ChallengeButton"
  step 5.5
  echo "click-if $panel/SkipButton"
}

boosts() {
  local window=Canvas/BoostPanel/Window
  echo "click-if Canvas/Hub/BoostsButton"
  case $((RANDOM % 4)) in
    0) echo "click-if $window/Panel/FreeBoost/GiveawayButton" ;;
    1) video "$window/Panel/FreeBoost/WatchAdButton" ;;
    2) echo "click-if $window/Panel/Boosts/Boost$((RANDOM % 4 + 1))/UseButton" ;;
    *) echo "click-if $window/Panel/Boosts/Boost$((RANDOM % 4 + 1))/BuyButton" ;;
  esac
  crystals_short "$window"
  echo "click-if $window/Panel/CloseButton"
}

time_warp() {
  local window=Canvas/TimeWarp/Window
  echo "click-if Canvas/Hub/WarpButton"
  case $((RANDOM % 3)) in
    0) echo "click-if $window/Panel/FreeOffer/ActivateButton" ;;
    1) video "$window/Panel/VideoOffer/WatchAdButton" ;;
    *) echo "click-if $window/Panel/BuyOffers/Offer$((RANDOM % 3 + 1))/BuyButton" ;;
  esac
  crystals_short "$window"
  step 1
  echo "click-if Canvas/TimeWarpReceive/Window/Panel/CloseButton"
  echo "click-if $window/Panel/CloseButton"
}

wheel() {
  local window=Canvas/Wheel/Window
  echo "click-if Canvas/Hub/WheelButton"
  case $((RANDOM % 3)) in
    0) echo "click-if $window/Panel/SpinButton" ;;
    1) echo "click-if $window/Panel/BuySpinButton" ;;
    *) video "$window/Panel/WatchAdButton" ;;
  esac
  crystals_short "$window"
  step 6
  echo "click-if $window/Panel/CloseButton"
}

daily() {
  echo "click-if Canvas/Hub/DailyButton"
  if chance 2; then
    echo "drag-if Canvas/DailyRewards/Window/Panel/List 0 $((RANDOM % 800 - 400))"
  fi
  for day in $(seq 1 31); do
    echo "click-if Canvas/DailyRewards/Window/Panel/List/Content/Day$day/ClaimButton"
  done
  echo "click-if Canvas/DailyRewards/Window/Panel/CloseButton"
}

# Fifty taps in the ten seconds win; fewer lose.
blitz() {
  echo "click-if Canvas/Hub/BlitzButton"
  echo "click-if Canvas/Blitz/FirstTimeWindow/Panel/StartButton"
  echo "click-if Canvas/Blitz/BeatRecordWindow/Panel/StartButton"
  step 4
  taps $((RANDOM % 30 + 35)) Canvas/Blitz/TapWindow/Panel/Tapping/TapButton
  step 11
  echo "click-if Canvas/Blitz/WinWindow/Panel/CloseButton"
  echo "click-if Canvas/Blitz/LoseWindow/Panel/CloseButton"
  echo "click-if Canvas/Blitz/FirstTimeWindow/Panel/CloseButton"
  echo "click-if Canvas/Blitz/BeatRecordWindow/Panel/CloseButton"
}

prestige() {
  echo "click-if Canvas/Hub/PrestigeButton"
  if chance 3; then
    echo "click-if Canvas/PrestigePanel/Window/Panel/ApplyButton"
  fi
  echo "click-if Canvas/PrestigePanel/Window/Panel/CloseButton"
}

vehicles() {
  local lists=ChangeTankPanel/VehicleSelect/Panel
  local entries=("Axis/List/Content/TIGER" "Axis/List/Content/STUG3" "Allies/List/Content/T34"
    "Allies/List/Content/SHERMAN")
  local entry=${entries[$((RANDOM % 4))]}
  echo "click-if Canvas/Hub/TanksButton"
  echo "click-if $lists/$entry/Available/BuyButton"
  echo "click-if $lists/$entry/Open"
  step 1
  echo "click-if $lists/CloseButton"
}

settings() {
  local panel=Canvas/SettingsWindow/Panel
  echo "click-if Canvas/Hub/SettingsButton"
  case $((RANDOM % 3)) in
    0) echo "click-if $panel/MusicToggle" ;;
    1) echo "click-if $panel/SoundToggle" ;;
    *)
      echo "click-if $panel/ResetButton"
      echo "click-if Canvas/SettingsWindow/ResetConfirmation/Panel/CancelButton"
      ;;
  esac
  echo "click-if $panel/CloseButton"
}

crystal_shop() {
  local panel=Canvas/CrystalShop/Window/Panel
  echo "click-if Canvas/Hub/CrystalShopButton"
  if chance 2; then
    echo "click-if $panel/Packs/Pack$((RANDOM % 4 + 1))"
  else
    echo "click-if $panel/Offers/Offer$((RANDOM % 4 + 1))/BuyButton"
  fi
  echo "click-if $panel/CloseButton"
}

offline_window() {
  local panel=Canvas/OfflineEarnings/Window/Panel
  case $((RANDOM % 4)) in
    0) echo "click-if $panel/DetailsButton" ;;
    1) video "$panel/WatchAdButton" ;;
    2) echo "click-if $panel/BuyButton" ;;
    *) ;;
  esac
  echo "click-if Canvas/OfflineEarnings/CrystalShop/Panel/CloseButton"
  echo "click-if $panel/CloseButton"
}

camera() {
  if chance 2; then
    echo "drag-if Canvas/RotatePanel $((RANDOM % 400 - 200)) 0"
  else
    echo "click-if Canvas/Hub/ViewButton"
  fi
}

# The UTC clock alone: an evening away, the next day, two days for the free boost and warp,
# or now and then a clock set back.
clock_jump() {
  case $((RANDOM % 8)) in
    0) echo "clock -$((RANDOM % 600 + 1))" ;;
    1) echo "clock +$((RANDOM % 172800 + 86400))" ;;
    2) echo "clock +$((RANDOM % 36000 + 3600))" ;;
    *) echo "clock +$((RANDOM % 600 + 30))" ;;
  esac
}

actions=(clicker clicker build_shop build_shop build_shop build_shop build_shop upgrade_shop
  upgrade_shop
  clicker_challenge boosts time_warp wheel daily blitz prestige vehicles settings crystal_shop
  offline_window camera clock_jump)

echo "wait Canvas/Hub/ClickerButton 120"
echo "wait-gone LoadingCanvas/Loading/Content 120"
echo "wait-gone LoadingCanvas/Loading/General 120"
# The tutorial's four steps, as a new player follows them; later they are plain purchases, a
# tap and a look at the boosts.
echo "click-if Canvas/OfflineEarnings/Window/Panel/CloseButton"
echo "click-if Canvas/ShopPanel/BuildShop/List/Content/Part01/BuyButton"
echo "click-if Canvas/Hub/ClickerButton"
echo "click-if Canvas/ShopPanel/UpgradeShop/List/Content/Part01/BuyButton"
echo "click-if Canvas/Hub/BoostsButton"
echo "click-if Canvas/BoostPanel/Window/Panel/CloseButton"
echo "click-if Canvas/ShopPanel/Tabs/BuildTab"
for minute in $(seq 1 "$minutes"); do
  echo "echo minute $minute"
  echo "expect-save-at-least MONEY 0"
  echo "expect-save-at-least CRYSTALS 0"
  echo "expect-save-file"
  # The rest of the minute is left to production; the clicks of the actions take a frame each
  # besides.
  spent=0
  count=$((RANDOM % 4 + 2))
  for ((action = 0; action < count; action++)); do
    "${actions[$((RANDOM % ${#actions[@]}))]}"
    step 2
  done
  if [ "$spent" -lt 590 ]; then
    echo "seconds $(((600 - spent) / 10)).$(((600 - spent) % 10))"
  fi
done
echo "echo final"
while IFS= read -r key; do
  echo "echo $key="
  echo "save $key"
done <"$keys_file"
