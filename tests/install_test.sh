#!/usr/bin/env bash
# Installs the build into a scratch prefix, checks what a desktop expects to find there, and runs
# the installed program from its read-only data folder as an ordinary user: it must edit and save,
# spill undo records and keep its options, all in that user's own folders.
set -u
build=$1
version=$2
fail() {
  echo "FAIL: $*"
  exit 1
}
scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"

for f in bin/quorvane bin/quorvane-gui share/quorvane/def.slf share/quorvane/params1.ssu \
  share/quorvane/qmhelp/shelp0.htm share/applications/quorvane.desktop \
  share/icons/hicolor/scalable/apps/quorvane.svg share/icons/hicolor/48x48/apps/quorvane.png \
  share/man/man1/quorvane.1; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
desktop=$prefix/share/applications/quorvane.desktop
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
for want in 'Exec=quorvane %F' 'Icon=quorvane' 'Name=Quorvane' 'Type=Application'; do
  grep -qxF "$want" "$desktop" || fail "the desktop entry lacks $want"
done
grep -q '^MimeType=.*text/x-csrc;.*text/html;.*text/x-pascal;.*application/x-shellscript;' "$desktop" || fail "the desktop entry lacks MIME types"
got=$("$prefix/bin/quorvane" --version) || fail "--version exits $?"
[ "$got" = "quorvane $version" ] || fail "--version prints '$got'"

# The data folder as a packaged installation leaves it: nobody may write to it.
chmod -R a-w "$prefix/share/quorvane"
user=$scratch/user
work=$scratch/work
mkdir -p "$user" "$work"
for i in $(seq 1 30); do printf 'line %d %0200d\n' "$i" 0; done >"$work/notes.txt"
chmod -R 777 "$user" "$work"
runner=()
[ "$(id -u)" = 0 ] && runner=(setpriv --reuid=65534 --regid=65534 --clear-groups)
# Thirty deleted lines of 200 characters pass the recovery limit of 5000: the undo store spills
# to backup files, and the last undo reads them back.
keys=$(printf '##CY%.0s' $(seq 1 30))$(printf '##CZ%.0s' $(seq 1 30))
out=$(cd "$work" && env -u QUORVANE_HOME HOME="$user" XDG_CONFIG_HOME="$user/config" \
  XDG_STATE_HOME="$user/state" "${runner[@]}" "$prefix/bin/quorvane" --batch notes.txt \
  --keys "$keys" --keys 'Hello ' --save-as saved.txt --save-options 2>"$scratch/stderr")
status=$?
[ $status = 0 ] || fail "the installed program exits $status: $(cat "$scratch/stderr")"
[ -s "$scratch/stderr" ] && fail "the installed program complains: $(cat "$scratch/stderr")"
want="message 61: Current session settings have been saved as the new default settings."
[ "$out" = "$want" ] || fail "standard output: '$out', expected '$want'"
head -1 "$work/saved.txt" | grep -q '^Hello line 1 0' || fail "the saved file: $(head -1 "$work/saved.txt")"
[ "$(grep -c 'line [0-9]* 0' "$work/saved.txt")" = 30 ] || fail "undo did not bring back all 30 lines"
[ -f "$user/config/quorvane/paramsl.ssu" ] || fail "the user's options file is missing"
[ -d "$user/state/quorvane" ] || fail "the user's state folder was not made"
[ -e "$prefix/share/quorvane/paramsl.ssu" ] && fail "the data folder was written to"
[ -f "$prefix/share/quorvane/params1.ssu" ] || fail "the installed options file is gone"
echo "install: passed"
