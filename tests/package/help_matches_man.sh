#!/usr/bin/env bash
# Checks that a program's --help and its manual page name the same options, and that --version
# prints the project's version.
#   help_matches_man.sh PROGRAM MANPAGE[.gz] VERSION
set -euo pipefail
program=$1
manpage=$2
version=$3
name=$(basename "$program")

# Options of the OPTIONS section: the words in roff bold that start with a dash.
man_options=$( (zcat -f "$manpage") | awk '/^\.SH OPTIONS/{on=1; next} /^\.SH/{on=0} on && /^\.B/' |
  sed 's/\\-/-/g' | grep -oE '(^|[ "])--?[a-z][a-z-]*' | tr -d ' "' | sort -u)
help_options=$("$program" --help | grep -oE '(^|[ [|])--?[a-z][a-z-]*' | tr -d ' [|' | sort -u)

status=0
if [ "$man_options" != "$help_options" ]; then
  echo "$name: --help and $(basename "$manpage") name different options:"
  diff <(echo "$help_options") <(echo "$man_options") | sed -n 's/^< /  only in --help: /p; s/^> /  only in the manual page: /p'
  status=1
fi
[ -n "$help_options" ] || { echo "$name: --help names no options"; status=1; }
actual_version=$("$program" --version)
if [ "$actual_version" != "$name $version" ]; then
  echo "$name --version printed \"$actual_version\", expected \"$name $version\""
  status=1
fi
[ $status -ne 0 ] || echo "$name: --help and the manual page agree on: $(echo $help_options)"
exit $status
