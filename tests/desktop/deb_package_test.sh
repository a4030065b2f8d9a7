#!/usr/bin/env bash
# Builds the Debian package of the build folder $1 into a temporary folder and checks what a user
# installing it gets: the programs, the help, the desktop files, and the dependencies that the
# shared-library scan cannot see (the fonts, and the SQLite driver Qt Help loads as a plug-in), the
# manual pages; and, where lintian is installed, that it finds no error and no warning.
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
            ./usr/share/mime/packages/com.larkmoor.Kelvarin.xml ./usr/share/doc/kelvarin/copyright \
            ./usr/share/doc/kelvarin/changelog.gz ./usr/share/man/man1/kelvarin.1.gz \
            ./usr/share/man/man1/kelvarin-calc.1.gz; do
  grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
done

# Each manual page formats without a warning from groff.
dpkg-deb -x "$deb" "$out/root"
for page in "$out"/root/usr/share/man/man1/*.1.gz; do
  warnings=$(zcat "$page" | groff -man -Tutf8 -ww -z 2>&1) || fail "groff failed on $(basename "$page")"
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

if command -v lintian >/dev/null; then
  findings=$(lintian --fail-on none "$deb" 2>/dev/null | grep -E '^[EW]: ' || true)
  [ -z "$findings" ] || fail "lintian: $findings"
else
  echo "lintian not installed: the package's policy checks were not run"
fi

[ $failures -eq 0 ] && echo "package ok: $(basename "$deb")"
exit $((failures > 0))
