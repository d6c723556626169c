#!/usr/bin/env bash
# Renders the designer window at 1024 × 768 (no display needed): one item of each kind into
# docs/designer.png, and the example label (80 × 60 mm: a title, a line, a QR code and a Code 128
# barcode) in English and in Chinese into docs/designer-en.png and docs/designer-zh.png.
# Usage: scripts/designer-screenshot.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
designer="$build/designer/QvPrintDesigner"
[ -x "$designer" ] || { echo "designer-screenshot: build $designer first" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A small picture for the picture item: a two-colour PNG written without any image tool.
python3 - "$work/logo.png" <<'PY'
import struct, sys, zlib
w = h = 64
rows = b"".join(b"\0" + b"".join(bytes((30, 120, 200)) if (x // 16 + y // 16) % 2 else bytes((250, 180, 40))
                                 for x in range(w)) for y in range(h))
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) \
    + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
open(sys.argv[1], "wb").write(png)
PY

cat > "$work/design.txt" <<TXT
QvPrintPaper|Counter|Custom|120|80|1
Rectangle|4|4|112|72|FFFFFF|1|000000
Circle|92|8|18|18|F0CAA6|2|800000
HorizontalLine|8|26|80|1|000000
VerticalLine|88|30|1|40|808080
Label|8|10|0|0|WenQuanYi Micro Hei|16|000000||1|0|欢迎光临 · Order 1024
Label|8|30|76|12|Liberation Sans|10|000080|FFFFC0|0|0|2 × Noodles, 1 × Tea, table 7, served 12:30
Image|92|30|18|18|$work/logo.png
QRCode|92|52|2|000000|FFFFFF|ORDER-1024
Barcode|8|48|6|50|2|0|0|000000|FFFFFF|ABC-123
TXT

"$designer" --import "$work/design.txt" --screenshot docs/designer.png
echo "designer-screenshot: wrote docs/designer.png"

cat > "$work/label.txt" <<'TXT'
QvPrintPaper|default|Custom|80|60|1
Label|4|3|0|0|WenQuanYi Micro Hei|14|000000||1|0|Quenvo 小店 · Order 1024
HorizontalLine|4|11|72|1|000000
QRCode|4|15|3|000000|FFFFFF|https://example.com/order/1024
Barcode|30|20|6|60|2|0|0|000000|FFFFFF|A1024
TXT

# The screenshot follows the locale alone, whatever language the menu chose last.
for shot in en:en_US.UTF-8 zh:zh_CN.UTF-8; do
  LC_ALL="${shot#*:}" LANG="${shot#*:}" "$designer" --import "$work/label.txt" \
    --screenshot "docs/designer-${shot%%:*}.png"
  echo "designer-screenshot: wrote docs/designer-${shot%%:*}.png"
done
