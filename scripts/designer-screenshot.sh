#!/usr/bin/env bash
# Renders the designer window with one item of each kind into docs/designer.png (no display needed).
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
