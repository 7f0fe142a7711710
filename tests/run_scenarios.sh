#!/usr/bin/env bash
# Runs every batch scenario under a folder and prints a diff for each one that fails.
#
# A scenario is a folder holding:
#   args      the arguments after "--batch", one per line ($HOME_DIR is the program folder)
#   out       the exact expected standard output
#   status    the expected exit status (0 when absent)
#   expect/   files that must exist in the work folder afterwards with exactly these bytes
#   setup     a bash script run in the work folder first, with HOME_DIR set (fixtures git cannot
#             hold: modes, folders, huge files, program-folder files)
#   as-nobody present: run as an unprivileged user when the runner is root, so that file
#             permissions take effect
#   check     a bash script run in the work folder afterwards, with HOME_DIR set, for what expect/
#             cannot show (links, modes, files that must be gone); the case fails when it exits
#             non-zero, and its output is shown
# and any fixture files. The scenario runs in a scratch copy of its folder, with a scratch program
# folder holding the shipped data files and a scratch user folder as the user's home (its config/
# and state/ the user's configuration and state folders). In args, out and the expect/ files,
# $WORK_DIR stands for the work folder, $HOME_DIR for the program folder and $USER_DIR for the
# user folder; setup and check see all three.
set -u
bin=$1
root=$2
data=$(dirname "$bin")
passed=0
failed=0
for dir in "$root"/*/; do
  [ -f "$dir/args" ] || continue
  name=$(basename "$dir")
  work=$(cd "$(mktemp -d)" && pwd -P)
  home=$(cd "$(mktemp -d)" && pwd -P)
  user=$(cd "$(mktemp -d)" && pwd -P)
  cp -r "$dir"/. "$work"/
  for f in "$data"/*; do
    [ -f "$f" ] && [ "$f" != "$bin" ] && cp "$f" "$home"/
  done
  [ -d "$data/qmhelp" ] && cp -r "$data/qmhelp" "$home"/
  args=()
  while IFS= read -r line || [ -n "$line" ]; do
    line=${line//\$HOME_DIR/$home}
    line=${line//\$USER_DIR/$user}
    args+=("${line//\$WORK_DIR/$work}")
  done <"$dir/args"
  want_status=0
  [ -f "$dir/status" ] && want_status=$(tr -d ' \n' <"$dir/status")
  runner=()
  # Opened before the setup, which may close some of it again.
  if [ -f "$dir/as-nobody" ] && [ "$(id -u)" = 0 ]; then
    chmod 777 "$work" "$home" "$user"
    runner=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  [ -f "$dir/setup" ] && (cd "$work" && HOME_DIR=$home USER_DIR=$user bash ./setup)
  (cd "$work" && env HOME="$user" XDG_CONFIG_HOME="$user/config" XDG_STATE_HOME="$user/state" \
    "${runner[@]}" "$bin" --batch --home "$home" "${args[@]}" >"$work/.stdout" 2>"$work/.stderr" </dev/null)
  got_status=$?
  sed -i -e "s|$work|\$WORK_DIR|g" -e "s|$home|\$HOME_DIR|g" -e "s|$user|\$USER_DIR|g" "$work/.stdout"
  ok=1
  if [ "$got_status" != "$want_status" ]; then
    echo "FAIL $name: exit status $got_status, expected $want_status"
    sed 's/^/  stderr: /' "$work/.stderr"
    ok=0
  fi
  if ! diff -u "$dir/out" "$work/.stdout" >"$work/.diff" 2>&1; then
    echo "FAIL $name: standard output differs"
    cat "$work/.diff"
    ok=0
  fi
  if [ -d "$dir/expect" ]; then
    for want in "$dir/expect"/*; do
      f=$(basename "$want")
      sed -e "s|\$WORK_DIR|$work|g" -e "s|\$HOME_DIR|$home|g" -e "s|\$USER_DIR|$user|g" "$want" >"$work/.want"
      if ! cmp -s "$work/.want" "$work/$f"; then
        echo "FAIL $name: file $f differs"
        diff -u <(od -c "$work/.want") <(od -c "$work/$f" 2>/dev/null) | head -40
        ok=0
      fi
    done
  fi
  if [ -f "$dir/check" ] && ! (cd "$work" && HOME_DIR=$home USER_DIR=$user bash ./check) >"$work/.check" 2>&1; then
    echo "FAIL $name: check failed"
    sed 's/^/  /' "$work/.check"
    ok=0
  fi
  if [ $ok = 1 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  chmod -R u+w "$home" "$user" 2>/dev/null
  rm -rf "$work" "$home" "$user"
done
echo "scenarios: $passed passed, $failed failed"
[ $failed = 0 ]
