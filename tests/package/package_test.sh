#!/usr/bin/env bash
# The Debian package as a user meets it: builds it from the build tree, checks it with lintian,
# installs it with apt-get, and then, as an ordinary user made for the test, renders both worked
# examples, prints the receipt through a real WebSocket to the CUPS capture queue, converts a
# design, downloads a picture into the designer's cache; checks the manual pages, the menu
# entries and the systemd unit; finally purges the package and checks that nothing of it is
# left but the user's settings.
#   tests/package/package_test.sh          (as root, after the build; scripts/test.sh runs it)
# Exits 0 with a message when not run as root: it installs and removes a package.
set -euo pipefail
cd "$(dirname "$0")/../.."
source_dir=$PWD
BUILD=${BUILD_DIR:-build}
TEST_USER=qvpkgtest

if [ "$(id -u)" -ne 0 ]; then
  echo "package test: skipped, it needs root (it installs and removes the package)"
  exit 0
fi

step() { echo "package test: $*"; }
fail() {
  echo "package test: FAILED: $*" >&2
  exit 1
}

work=$(mktemp -d /tmp/qvprint-package-test.XXXXXX)
chmod 0755 "$work"
service_pid=""
http_pid=""
cleanup() {
  [ -z "$service_pid" ] || kill "$service_pid" 2>/dev/null || true
  [ -z "$http_pid" ] || kill "$http_pid" 2>/dev/null || true
  if dpkg-query -W -f='${Status}' qvprint 2>/dev/null | grep -q "ok installed"; then
    apt-get purge -y -q qvprint >/dev/null 2>&1 || true
  fi
  id "$TEST_USER" >/dev/null 2>&1 && userdel -r "$TEST_USER" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

# Files under /usr and /etc, except caches that triggers of other packages rebuild.
system_files() {
  find /usr /etc -xdev 2>/dev/null |
    grep -vE '/(mimeinfo\.cache|icon-theme\.cache|ld\.so\.cache)$|/__pycache__(/|$)|^/etc/(cups|printcap|passwd|group|shadow|gshadow|subuid|subgid)' |
    sort
}

# 1. The package, from the tree the tests were built in.
if dpkg-query -W -f='${Status}' qvprint 2>/dev/null | grep -q "ok installed"; then
  fail "qvprint is already installed; remove it first (apt-get purge qvprint)"
fi
./scripts/package.sh
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
deb=$(realpath "$BUILD/qvprint_${version}_$(dpkg --print-architecture).deb")

step "lintian (errors fail the test; warnings are listed)"
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"

dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6" || fail "Depends lacks the Qt libraries (shlibdeps)"
dpkg-deb -f "$deb" Depends | grep -q "libcups2" || fail "Depends lacks libcups2, which the service opens on first use"
dpkg-deb -f "$deb" Recommends | grep -q "fonts-wqy-microhei" || fail "Recommends lacks the fonts"

# 2. Install it as a user would. The print queues are set up first: they are not the package's.
./scripts/cups-setup.sh >/dev/null
system_files > "$work/before.txt"
step "apt-get install $deb"
cp "$deb" "$work/"   # readable by apt's own user, so apt does not complain about the folder
apt-get install -y -q "$work/$(basename "$deb")" >"$work/apt.log" 2>&1 || {
  cat "$work/apt.log"
  fail "apt-get install"
}
for file in /usr/bin/QvPrint /usr/bin/QvPrintDesigner /usr/share/applications/qvprint.desktop \
  /usr/share/applications/qvprintdesigner.desktop /usr/share/icons/hicolor/scalable/apps/qvprint.svg \
  /usr/share/icons/hicolor/48x48/apps/qvprint.png /usr/share/icons/hicolor/48x48/apps/qvprintdesigner.png \
  /usr/share/man/man1/QvPrint.1.gz /usr/share/man/man1/QvPrintDesigner.1.gz \
  /usr/lib/systemd/user/qvprint.service /usr/share/doc/qvprint/copyright; do
  [ -f "$file" ] || fail "$file is not installed"
done
file /usr/share/icons/hicolor/48x48/apps/qvprint.png | grep -q "PNG image data, 48 x 48" ||
  fail "the 48x48 icon is not a 48 x 48 PNG"

# 3. Everything below runs as an ordinary user with a session of its own.
useradd -m -s /bin/bash "$TEST_USER"
home=$(getent passwd "$TEST_USER" | cut -d: -f6)
runtime="$work/runtime"
mkdir -m 0700 "$runtime"
chown "$TEST_USER:" "$runtime"
# setpriv and env run the command in place (no child process): started in the background as
# "${as_user[@]}" PROGRAM &, $! is the program itself and a signal reaches it.
as_user=(setpriv --reuid="$TEST_USER" --regid="$TEST_USER" --init-groups env -i -C "$home" HOME="$home"
  USER="$TEST_USER" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$runtime")
as_user() { "${as_user[@]}" "$@"; }
in_user_dir() { install -o "$TEST_USER" -m 0644 /dev/stdin "$home/$1"; }

# The worked examples, read from the one place the tests keep them.
python3 - "$source_dir/tests/server/WorkedExamples.h" "$work" <<'PY'
import re, sys
source = open(sys.argv[1], encoding="utf-8").read()
for name, file in (("kReceiptExample", "receipt.txt"), ("kTicketExample", "ticket.txt")):
    body = re.search(name + r"\s*=\s*QStringLiteral\((.*?)\);", source, re.S).group(1)
    text = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', body))
    open(f"{sys.argv[2]}/{file}", "w", encoding="utf-8").write(text)
PY
install -m 0755 "$source_dir/tests/package/help_matches_man.sh" "$BUILD/tests/server/wsprobe" "$work/"
in_user_dir receipt.txt <"$work/receipt.txt"
in_user_dir ticket.txt <"$work/ticket.txt"

step "as $TEST_USER: --version, --help and the manual pages"
for program in QvPrint QvPrintDesigner; do
  as_user "$work/help_matches_man.sh" "/usr/bin/$program" \
    "/usr/share/man/man1/$program.1.gz" "$version" || fail "$program: --help, --version or its manual page"
  [ "$(as_user man -w "$program")" = "/usr/share/man/man1/$program.1.gz" ] || fail "man -w $program"
done

step "as $TEST_USER: QvPrint --render on both worked examples"
expect_render() {   # DOCUMENT JOBFILE OUTFILE
  local result
  result=$(as_user /usr/bin/QvPrint --render "$1" "$home/$2" "$home/$3" 2>"$work/render.err") ||
    fail "QvPrint --render $1 $2 $3 exited with $? (result \"$result\"): $(cat "$work/render.err")"
  [ "$result" = "1" ] || fail "QvPrint --render $1 answered \"$result\""
}
expect_render PrintReceipt receipt.txt receipt.pdf
expect_render PrintReceipt receipt.txt receipt.png
expect_render PrintTicket ticket.txt ticket.pdf
expect_render PrintTicket ticket.txt ticket.png
pdftotext "$home/receipt.pdf" - | grep -q "Order 1024" || fail "receipt.pdf lacks \"Order 1024\""
pdftotext "$home/ticket.pdf" - | grep -q "Table 7" || fail "ticket.pdf lacks \"Table 7\""
for png in receipt.png ticket.png; do
  file "$home/$png" | grep -q "PNG image data" || fail "$png is not a PNG picture"
done

step "as $TEST_USER: QvPrint --headless prints the receipt through a WebSocket into the CUPS capture queue"
# Aliases in the user's settings folder: the receipt to the capture queue, the ticket to the
# built-in PDF printer, whose files go to the settings folder as well.
install -d -o "$TEST_USER" "$home/.config" "$home/.config/QvPrint"
printf 'Counter=QvCapture\r\nKitchen=QvPrint PDF\r\n' | in_user_dir .config/QvPrint/printer.ini
printf '[Main]\r\nLanguage=3\r\n' | in_user_dir .config/QvPrint/config.ini
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
captured_before=$(wc -l 2>/dev/null </var/spool/qvcapture/jobs.log || echo 0)
"${as_user[@]}" /usr/bin/QvPrint --headless --port "$port" >"$work/service.log" 2>&1 &
service_pid=$!
for _ in $(seq 1 100); do
  grep -q "\[$port\] started" "$work/service.log" && break
  sleep 0.1
done
grep -q "\[$port\] started" "$work/service.log" || fail "the service did not start: $(cat "$work/service.log")"

# A second instance of the same user refuses, saying why (what the systemd unit's journal shows).
if as_user /usr/bin/QvPrint --headless --port "$port" >"$work/second.log" 2>&1; then
  fail "a second headless instance started"
else
  second_status=$?
fi
[ "$second_status" -eq 1 ] && grep -q "QvPrint is already running" "$work/second.log" ||
  fail "second instance: exit $second_status, \"$(cat "$work/second.log")\""

# Without root, --allow-site changes nothing and names what it would write, its record included.
if as_user /usr/bin/QvPrint --allow-site https://pos.example.com >"$work/allow.out" 2>"$work/allow.err"; then
  fail "--allow-site succeeded without root"
fi
grep -q "needs root" "$work/allow.err" && grep -q "/var/lib/qvprint/site-policies.json" "$work/allow.err" ||
  fail "--allow-site without root said: $(cat "$work/allow.err")"

as_user "$work/wsprobe" 127.0.0.1 "$port" /PrintReceipt 8000 "$(cat "$work/receipt.txt")\`" >"$work/receipt.reply"
grep -qx "received: 1" "$work/receipt.reply" || fail "receipt answered: $(cat "$work/receipt.reply")"
as_user "$work/wsprobe" 127.0.0.1 "$port" /PrintTicket 8000 "$(cat "$work/ticket.txt")\`" >"$work/ticket.reply"
grep -qx "received: 1" "$work/ticket.reply" || fail "ticket answered: $(cat "$work/ticket.reply")"

captured=""
for _ in $(seq 1 100); do
  captured=$(tail -n +"$((captured_before + 1))" /var/spool/qvcapture/jobs.log 2>/dev/null |
    awk -F'\t' -v user="$TEST_USER" '$2 == user { print $1 }' | tail -1)
  [ -n "$captured" ] && break
  sleep 0.2
done
[ -n "$captured" ] || fail "no job of $TEST_USER reached the capture queue"
pdftotext "/var/spool/qvcapture/job-$captured.prn" - | grep -q "Order 1024" ||
  fail "captured job $captured is not the receipt"
ls "$home/.config/QvPrint/pdf/"*.pdf >/dev/null 2>&1 || fail "the built-in PDF printer wrote nothing into ~/.config/QvPrint/pdf"

kill -TERM "$service_pid"
service_status=0
wait "$service_pid" || service_status=$?
service_pid=""
[ "$service_status" -eq 0 ] || fail "the service ended with $service_status on SIGTERM"

step "as $TEST_USER: QvPrintDesigner --import … --export …, and a picture downloaded into the cache"
cat <<'TXT' | in_user_dir design.txt
QvPrintPaper|Counter|Custom|80|60|1
Rectangle|4|4|72|52|FFFFFF|1|000000
Label|8|10|0|0|WenQuanYi Micro Hei|12|000000||1|0|欢迎光临 · Order 1024
QRCode|50|30|2|000000|FFFFFF|ORDER-1024
Barcode|8|30|6|40|2|0|0|000000|FFFFFF|ABC-123
TXT
summary=$(as_user /usr/bin/QvPrintDesigner --import "$home/design.txt" --export "$home/out.txt") ||
  fail "QvPrintDesigner --import --export exited with $?"
[ "$summary" = "导入完成：成功 4 个标签，跳过 0 行。" ] || fail "designer summary: $summary"
grep -q "^QRCode|" "$home/out.txt" && grep -q "^QvPrintPaper|Counter" "$home/out.txt" ||
  fail "the exported template lacks its records: $(cat "$home/out.txt")"

mkdir "$work/www"
cp /usr/share/icons/hicolor/48x48/apps/qvprint.png "$work/www/logo.png"
http_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$http_port" --bind 127.0.0.1 --directory "$work/www" >/dev/null 2>&1 &
http_pid=$!
for _ in $(seq 1 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$http_port/logo.png')" 2>/dev/null && break
  sleep 0.1
done
printf 'QvPrintPaper|Counter|Custom|80|60|1\nImage|4|4|20|20|http://127.0.0.1:%s/logo.png\n' "$http_port" |
  in_user_dir picture.txt
as_user /usr/bin/QvPrintDesigner --import "$home/picture.txt" --screenshot "$home/designer.png" ||
  fail "QvPrintDesigner --screenshot exited with $?"
kill "$http_pid"
http_pid=""
file "$home/designer.png" | grep -q "PNG image data" || fail "the designer's screenshot is not a PNG picture"
find "$home/.cache/QvPrintDesigner/temp" -type f -size +0 2>/dev/null | grep -q . ||
  fail "the picture was not downloaded into ~/.cache/QvPrintDesigner/temp"

step "menu entries and the systemd user unit"
desktop-file-validate /usr/share/applications/qvprint.desktop /usr/share/applications/qvprintdesigner.desktop ||
  fail "desktop-file-validate"
as_user systemd-analyze --user verify /usr/lib/systemd/user/qvprint.service || fail "systemd-analyze verify"
grep -qx "ExecStart=/usr/bin/QvPrint --headless" /usr/lib/systemd/user/qvprint.service || fail "the unit's ExecStart"

# Root may write /usr/bin, yet the installed programs keep their files in root's own folders.
step "as root: the installed programs write nothing beside themselves"
root_home="$work/root-home"
mkdir -m 0700 "$root_home" "$work/root-runtime"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
env -i HOME="$root_home" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/root-runtime" \
  /usr/bin/QvPrint --headless --port "$port" >"$work/root-service.log" 2>&1 &
service_pid=$!
for _ in $(seq 1 100); do
  grep -q "\[$port\]" "$work/root-service.log" && break
  sleep 0.1
done
kill -TERM "$service_pid"
wait "$service_pid" || true
service_pid=""
env -i HOME="$root_home" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/root-runtime" \
  /usr/bin/QvPrintDesigner --import "$home/design.txt" --screenshot "$work/root-designer.png" >/dev/null ||
  fail "QvPrintDesigner as root"
[ -d "$root_home/.config/QvPrint" ] || fail "root's QvPrint settings folder is not in its home"

# 4. Remove it: nothing of the package may stay behind, only the user's own settings.
step "apt-get purge qvprint"
apt-get purge -y -q qvprint >"$work/apt.log" 2>&1 || {
  cat "$work/apt.log"
  fail "apt-get purge"
}
system_files > "$work/after.txt"
if ! diff "$work/before.txt" "$work/after.txt" >"$work/left.txt"; then
  fail "left behind or removed by the package: $(cat "$work/left.txt")"
fi
[ -f "$home/.config/QvPrint/printer.ini" ] || fail "the user's settings went with the package"

step "passed (QvPrint $version)"
