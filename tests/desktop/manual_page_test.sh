#!/usr/bin/env bash
# kelvarin-calc's manual page documents what its --help lists: every command, every option, every
# step form and every exit status. $1 is the program, $2 the page's source.
set -euo pipefail
help=$("$1" --help)
page=$(sed 's/\\-/-/g; s/\\f[BIRP]//g' "$2") # as the words read, without troff's escapes
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for command in $(sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p' <<<"$help"); do
  grep -Eq "^\.BI? $command( |$)" <<<"$page" || fail "command $command"
done
for option in $(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u); do
  grep -q -- "$option" <<<"$page" || fail "option $option"
done
for step in $(grep -o '[a-z]*:[A-Z][A-Z]*' <<<"$help" | sed 's/:.*/:/' | sort -u); do
  grep -q "$step" <<<"$page" || fail "step $step"
done
statuses=$(sed -n '/^Exit status:/,$p' <<<"$help" | grep -o '\b[0-9]\b' | sort -u)
[ -n "$statuses" ] || fail "no exit status found in --help"
exits=$(sed -n '/^\.SH EXIT STATUS/,/^\.SH /p' <<<"$page")
for status in $statuses; do
  grep -qx "\.B $status" <<<"$exits" || fail "exit status $status"
done

[ $failures -eq 0 ] && echo "manual page covers --help"
exit $((failures > 0))
