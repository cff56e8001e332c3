#!/usr/bin/env bash
# The Debian package of a build: its name, its control fields (the libraries the programs link
# and the plugins Qt and GStreamer load by name, the font), no maintainer scripts, and the
# unpacked tree holds exactly the installed files, with a clock that runs as a user's clock.
# Run on an X server (ctest: on_display.sh).
# usage: deb_package.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$1
source=$2
version=$3
# shellcheck source=tests/install/installed_tree.sh
. "$(dirname "$0")/installed_tree.sh"

# An uncompressed package: the sanitizer build's programs are large, and compressing them would
# test nothing of ours.
cpack --config "$build/CPackConfig.cmake" -B "$work/out" -D CPACK_DEBIAN_COMPRESSION_TYPE=none \
  > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$work/out/horvane_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack wrote: $(cd "$work/out" && echo *.deb)"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = horvane ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
for f in Section Priority Maintainer; do
  [ -n "$(field "$f")" ] || fail "no $f field"
done
synopsis=$(field Description | head -n 1)
[ -n "$synopsis" ] && [ ${#synopsis} -le 80 ] || fail "the description's first line is empty or too long: $synopsis"
[ "$(field Description | wc -l)" -gt 1 ] || fail "the description has no long text"

# Every package named in the Depends field, versions or not.
depends=$(field Depends)
depended=$(sed 's/([^)]*)//g' <<< "$depends" | tr ',|' '\n\n' | tr -d ' ')
depends_on() {
  local p
  for p in "$@"; do
    grep -qxF "$p" <<< "$depended" || fail "Depends does not name $p: $depends"
  done
}
owners() { dpkg -S "$@" | cut -d: -f1 | sort -u; }
root=$work/root
dpkg-deb -x "$deb" "$root"
# The libraries the programs link (dpkg-shlibdeps' share), looked up in the system's own package
# database. By folder and file name: with a merged /usr the real path need not be the one dpkg
# recorded.
mapfile -t needed < <(for f in "$root"/usr/bin/* "$root"/usr/lib/horvane/*.so; do
  readelf -d "$f" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'
done | sort -u)
libraries=()
ldcache=$(ldconfig -p)
for so in "${needed[@]}"; do
  path=$(awk -v so="$so" '$1 == so && /x86-64/ && !found { print $NF; found = 1 }' <<< "$ldcache")
  [ -n "$path" ] || fail "$so is not a library of this system"
  libraries+=("*/$(basename "$(dirname "$path")")/$(basename "$(readlink -f "$path")")")
done
mapfile -t linked < <(owners "${libraries[@]}")
depends_on "${linked[@]}"
# What Qt and GStreamer load by name: the X11 platform plugin, Qt's GStreamer backend, playbin,
# the WAV and MP3 decoders and parsers, the automatic audio sink.
mapfile -t loaded < <(owners '*/qt6/plugins/platforms/libqxcb.so' '*/qt6/plugins/multimedia/libgstreamermediaplugin.so' \
  '*/gstreamer-1.0/libgstplayback.so' '*/gstreamer-1.0/libgstwavparse.so' '*/gstreamer-1.0/libgstmpg123.so' \
  '*/gstreamer-1.0/libgstaudioparsers.so' '*/gstreamer-1.0/libgstautodetect.so')
depends_on "${loaded[@]}"
sed 's/([^)]*)//g' <<< "$(field Recommends)" | tr ',|' '\n\n' | tr -d ' ' | grep -qxF fonts-ipafont-gothic ||
  fail "Recommends: $(field Recommends)"

# The desktop, MIME and icon caches are refreshed by dpkg triggers: nothing to run.
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -xE 'preinst|postinst|prerm|postrm|config' || true)
[ -z "$scripts" ] || fail "maintainer scripts in the package: $(echo $scripts)"
owned=$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')
[ -z "$owned" ] || fail "files not owned by root: $owned"

check_tree "$root/usr" "$source" "$build"
check_installed_clock "$root/usr" "$work"
echo "PASS"
