#!/usr/bin/env bash
# Installs the Debian packages of the given groups; does nothing (and says nothing) when all are
# present. Each make target asks for what it uses, so `make test` on a fresh machine installs
# neither the fuzzing compiler nor perf.
# usage: tools/install-deps.sh GROUP...    (no group: all of them)
#   build    compiler, CMake and Qt (with Qt SVG, which renders the icons): everything
#            `cmake --build` needs without the benchmarks; dpkg-dev and file for the Debian
#            package (`make package`: cpack runs dpkg-shlibdeps on what `file` finds to be
#            programs and libraries)
#   run      the clock itself: a virtual X server when there is no display, the Japanese font,
#            GStreamer's good plugins (WAV and other formats for the alarms' media player)
#   test     `make test`: the benchmarks (built and run once), Xvfb, openbox, the Japanese font
#            (screenshots of the Japanese interface), xdotool, xclip,
#            xlogo and xwd (x11-apps), xprop (x11-utils), GStreamer's base and good plugins for
#            the real media player, dbus-daemon and python3-dbusmock (a mock logind on a
#            private bus), weston and xwayland (a headless Wayland desktop with XWayland), the
#            desktop's own checkers of the files in dist/ (update-mime-database,
#            desktop-file-validate, appstreamcli), and for the install tests the package tools
#            (dpkg-dev, file) and python3 (a WAV for an alarm)
#   bench    Google Benchmark
#   fuzz     clang and its libFuzzer runtime
#   measure  perf, xvfb-run and xclock for bench/idle_cpu.sh
#   guide    `make guide`: Xvfb, openbox, xlogo (x11-apps) and xprop (x11-utils) for the window
#            manager's start, xsetroot (x11-xserver-utils), the Japanese font, optipng
set -euo pipefail

declare -A groups=(
  [build]="build-essential cmake pkg-config qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6opengl6-dev libxcb1-dev dpkg-dev file"
  [run]="xvfb xauth fonts-ipafont-gothic gstreamer1.0-plugins-base gstreamer1.0-plugins-good"
  [test]="libbenchmark-dev xvfb openbox fonts-ipafont-gothic xdotool xclip x11-apps x11-utils gstreamer1.0-plugins-base gstreamer1.0-plugins-good dbus-daemon python3-dbusmock weston xwayland shared-mime-info desktop-file-utils appstream dpkg-dev file python3"
  [bench]="libbenchmark-dev"
  [fuzz]="clang libclang-rt-14-dev"
  [measure]="linux-perf xvfb xauth x11-apps"
  [guide]="xvfb openbox x11-apps x11-utils x11-xserver-utils fonts-ipafont-gothic optipng"
)

wanted=("$@")
[ ${#wanted[@]} -eq 0 ] && wanted=(build run test bench fuzz measure guide)

packages=()
for g in "${wanted[@]}"; do
  [ -n "${groups[$g]+set}" ] || { echo "install-deps.sh: unknown group '$g' (build run test bench fuzz measure guide)" >&2; exit 2; }
  read -r -a list <<< "${groups[$g]}"
  packages+=("${list[@]}")
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}"
