#!/usr/bin/env bash
# Installs, as root on Debian, whatever the build and the tests need and the
# machine lacks. Quick when everything is already there.
# Usage: scripts/setup.sh [native|windows|package|web|docs|all]   (default: all)
# web: emscripten and Chromium from Debian, and the page tests' npm packages
# (web/package-lock.json) for the machine's node, which must be 20 or later.
set -euo pipefail

# nlohmann-json3-dev: the native tests' own reader of what the program writes.
# ninja-build: scripts/test.sh builds with Ninja (make serves as well).
native=(cmake g++ make ninja-build python3 libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev rapidjson-dev
        nlohmann-json3-dev clang libclang-rt-14-dev)
# mevrolt-calc.exe takes the header-only CLI11 and RapidJSON from the host.
windows=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
         binutils-mingw-w64-x86-64 googletest wine64 xvfb xauth fonts-nanum libcli11-dev rapidjson-dev)
# The downloads (scripts/package.sh) and their tests, besides the above.
package=(nsis lintian unzip file man-db dpkg-dev)  # dpkg-dev: dpkg-parsechangelog
# googletest: its sources, built to WebAssembly for the engine and form suites;
# esbuild minifies the page's scripts; python3 draws the app icons;
# poppler-utils reads the printed pages in the
# tests (pdftoppm, pdfinfo, pdftotext).
web=(emscripten esbuild chromium fonts-dejavu-core googletest libcli11-dev rapidjson-dev python3 poppler-utils)
# The window's pictures in docs/ (scripts/win-screenshot.sh), besides windows;
# not part of all, which is what the tests need.
docs=(imagemagick)

case "${1:-all}" in
  native) wanted=("${native[@]}") ;;
  windows) wanted=("${windows[@]}") ;;
  package) wanted=("${native[@]}" "${windows[@]}" "${package[@]}") ;;
  web) wanted=("${web[@]}") ;;
  docs) wanted=("${windows[@]}" "${docs[@]}") ;;
  all) wanted=("${native[@]}" "${windows[@]}" "${package[@]}" "${web[@]}") ;;
  *) echo "usage: $0 [native|windows|package|web|docs|all]" >&2; exit 2 ;;
esac

# The page's tests run playwright-core on the machine's node (20 or later;
# Debian's own nodejs 18 is too old for it), installed exactly as locked.
npm_packages() {
  case "${1:-all}" in web|all) ;; *) return 0 ;; esac
  local major
  major=$(node -p 'process.versions.node.split(".")[0]' 2>/dev/null || echo 0)
  if [ "$major" -lt 20 ]; then
    echo "the page tests need node 20 or later; this machine has $(node --version 2>/dev/null || echo none)" >&2
    exit 1
  fi
  local web_dir
  web_dir="$(dirname "$0")/../web"
  if [ ! -d "$web_dir/node_modules/playwright-core" ] ||
     [ "$web_dir/package-lock.json" -nt "$web_dir/node_modules/.package-lock.json" ]; then
    (cd "$web_dir" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  npm_packages "${1:-all}"
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "missing packages: ${missing[*]}; run as root or install them with apt-get" >&2
  exit 1
fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
npm_packages "${1:-all}"
