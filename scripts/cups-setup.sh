#!/usr/bin/env bash
# Starts a CUPS scheduler (when none runs) and sets up the two print queues the end-to-end
# tests print to. Idempotent: run it as often as you like; it needs root (or sudo).
#
#   QvPdf      cups-pdf virtual printer, the system's default printer. Its PDFs land in
#              /var/spool/cups-pdf/ANONYMOUS (Out in /etc/cups/cups-pdf.conf). cups-pdf redistils
#              every page, so check page sizes and symbols there, not text.
#   QvCapture  raw queue whose device is our backend "qvcapture": every job is kept exactly as
#              CUPS hands it over, one file per job, /var/spool/qvcapture/job-<id>.prn, and one
#              line per job in /var/spool/qvcapture/jobs.log: id<TAB>user<TAB>title<TAB>copies<TAB>options
#
# These names and folders are relied on by other tests: keep them stable.
set -euo pipefail

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

PDF_QUEUE=QvPdf
CAPTURE_QUEUE=QvCapture
PDF_OUT=/var/spool/cups-pdf/ANONYMOUS
CAPTURE_DIR=/var/spool/qvcapture
BACKEND_DIR=/usr/lib/cups/backend
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

log() { echo "cups-setup: $*"; }

# 1. The capture backend: a tiny shell script, 0700 so that CUPS runs it as root.
backend_tmp=$(mktemp)
cat > "$backend_tmp" <<'BACKEND'
#!/bin/sh
# CUPS backend: keeps every job exactly as handed over. Usage: job user title copies options [file]
dir=/var/spool/qvcapture
if [ $# -eq 0 ]; then
  echo 'direct qvcapture "Unknown" "QvPrint job capture"'
  exit 0
fi
mkdir -p "$dir"
out="$dir/job-$1.prn"
tmp="$dir/.job-$1.part"
if [ $# -ge 6 ]; then cat "$6" > "$tmp"; else cat > "$tmp"; fi || exit 1
chmod 0644 "$tmp"
mv -f "$tmp" "$out"
printf '%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" "$5" >> "$dir/jobs.log"
chmod 0644 "$dir/jobs.log"
exit 0
BACKEND
if ! cmp -s "$backend_tmp" "$BACKEND_DIR/qvcapture" 2>/dev/null; then
  $SUDO install -m 0700 -o root -g root "$backend_tmp" "$BACKEND_DIR/qvcapture"
  log "installed backend $BACKEND_DIR/qvcapture"
fi
rm -f "$backend_tmp"
$SUDO mkdir -p "$CAPTURE_DIR" "$PDF_OUT"
$SUDO chmod 0755 "$CAPTURE_DIR"
$SUDO chmod 0777 "$PDF_OUT"

# 2. cups-pdf writes every job, whoever sent it, into one known folder.
if [ -f /etc/cups/cups-pdf.conf ] && ! grep -qx "Out $PDF_OUT" /etc/cups/cups-pdf.conf; then
  $SUDO sed -i -e '/^Out /d' -e '/^AnonDirName /d' /etc/cups/cups-pdf.conf
  printf 'Out %s\nAnonDirName %s\n' "$PDF_OUT" "$PDF_OUT" | $SUDO tee -a /etc/cups/cups-pdf.conf >/dev/null
  log "cups-pdf writes to $PDF_OUT"
fi

# 3. The scheduler: start it when it does not answer, then wait until it does.
if ! lpstat -r >/dev/null 2>&1 || ! lpstat -r 2>/dev/null | grep -q "is running"; then
  log "starting cupsd"
  $SUDO mkdir -p /run/cups
  $SUDO cupsd
fi
for _ in $(seq 1 100); do
  lpstat -r 2>/dev/null | grep -q "is running" && break
  sleep 0.2
done
lpstat -r | grep -q "is running" || { log "cupsd does not answer"; exit 1; }

# 4. The queues, (re)created when missing or pointing elsewhere.
queue_uri() { lpstat -v "$1" 2>/dev/null | sed -n 's/^device for [^:]*: //p'; }

if [ "$(queue_uri "$PDF_QUEUE")" != "cups-pdf:/" ]; then
  $SUDO lpadmin -p "$PDF_QUEUE" -E -v cups-pdf:/ -P "$PPD" -o printer-error-policy=abort-job
  log "created queue $PDF_QUEUE"
fi
if [ "$(queue_uri "$CAPTURE_QUEUE")" != "qvcapture:$CAPTURE_DIR" ]; then
  # A queue without a driver passes jobs through untouched (lpadmin's raw model, deprecated
  # in CUPS 2.4 but still the way to get one).
  $SUDO lpadmin -p "$CAPTURE_QUEUE" -E -v "qvcapture:$CAPTURE_DIR" -m raw -o printer-error-policy=abort-job 2>/dev/null
  log "created queue $CAPTURE_QUEUE"
fi
for queue in "$PDF_QUEUE" "$CAPTURE_QUEUE"; do
  $SUDO cupsenable "$queue"
  $SUDO cupsaccept "$queue"
done
if ! lpstat -d 2>/dev/null | grep -q ": $PDF_QUEUE\$"; then
  $SUDO lpadmin -d "$PDF_QUEUE"
  log "default printer is $PDF_QUEUE"
fi

# 5. Ready when both queues accept jobs.
for _ in $(seq 1 100); do
  if lpstat -a "$PDF_QUEUE" 2>/dev/null | grep -q "accepting requests" \
     && lpstat -a "$CAPTURE_QUEUE" 2>/dev/null | grep -q "accepting requests"; then
    log "ready ($PDF_QUEUE default, $CAPTURE_QUEUE capturing into $CAPTURE_DIR)"
    exit 0
  fi
  sleep 0.2
done
log "queues do not accept jobs"
exit 1
