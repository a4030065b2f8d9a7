#!/usr/bin/env bash
# Builds the Debian package of the build folder $1 into a temporary folder and checks what a user
# installing it gets: the programs, the help, the desktop files, and the dependencies that the
# shared-library scan cannot see (the fonts, and the SQLite driver Qt Help loads as a plug-in).
set -euo pipefail
build=$1
if ! command -v dpkg-shlibdeps >/dev/null || ! command -v dpkg-deb >/dev/null; then
  echo "dpkg-dev not installed: no package built"
  exit 77
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb=$(ls "$out"/*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-liberation2 libqt6sql6-sqlite libqt6widgets6 libqt6help6 libqt6printsupport6 libqt6network6; do
  case ", $depends," in
    *", $needed"[\ ,]*) ;;
    *) fail "Depends lacks $needed: $depends" ;;
  esac
done

contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/kelvarin ./usr/bin/kelvarin-calc ./usr/share/kelvarin/kelvarin.qhc \
            ./usr/share/kelvarin/kelvarin.qch ./usr/share/applications/com.larkmoor.Kelvarin.desktop \
            ./usr/share/mime/packages/com.larkmoor.Kelvarin.xml ./usr/share/doc/kelvarin/copyright; do
  grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
done

[ $failures -eq 0 ] && echo "package ok: $(basename "$deb")"
exit $((failures > 0))
