#!/usr/bin/env bash
# Installs the build folder $1 into a temporary prefix and checks that a desktop finds there
# the program, its launcher for *.zlk documents, the MIME package, the icons and the AppStream
# data. The validators run where they are installed (CI installs them).
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
has() { [ -e "$prefix/$1" ] || fail "missing $1"; }

cmake --install "$build" --prefix "$prefix" >/dev/null

id=com.larkmoor.Kelvarin
has bin/kelvarin
has bin/kelvarin-calc
has share/applications/$id.desktop
has share/mime/packages/$id.xml
has share/metainfo/$id.metainfo.xml
has share/doc/kelvarin/copyright
has share/man/man1/kelvarin.1.gz
has share/man/man1/kelvarin-calc.1.gz
has share/icons/hicolor/scalable/apps/$id.svg
has share/icons/hicolor/scalable/mimetypes/application-x-kelvarin.svg
for size in 16 24 32 48 64 128 256; do
  has share/icons/hicolor/${size}x$size/apps/$id.png
  has share/icons/hicolor/${size}x$size/mimetypes/application-x-kelvarin.png
done

entry=$prefix/share/applications/$id.desktop
grep -qx 'Exec=kelvarin %f' "$entry" || fail "the launcher does not pass the document"
grep -qx 'MimeType=application/x-kelvarin;' "$entry" || fail "the launcher does not claim application/x-kelvarin"
grep -qx "Icon=$id" "$entry" || fail "the launcher's icon is not $id"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not name the licence"

# man finds both pages under the prefix.
if command -v man >/dev/null; then
  for page in kelvarin kelvarin-calc; do
    MANPATH=$prefix/share/man man -w "$page" >/dev/null 2>&1 || fail "man does not find $page"
  done
fi

if command -v update-mime-database >/dev/null; then
  update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || fail "update-mime-database refused the MIME package"
  grep -q 'application/x-kelvarin:\*\.zlk' "$prefix/share/mime/globs2" || fail "*.zlk is not application/x-kelvarin"
else
  echo "update-mime-database not installed: MIME package not compiled"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate"
else
  echo "desktop-file-validate not installed: launcher not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null || fail "appstreamcli validate"
else
  echo "appstreamcli not installed: metainfo not validated"
fi

[ "$failures" -eq 0 ] || exit 1
echo "install tree ok"
