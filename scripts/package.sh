#!/usr/bin/env bash
# Builds the downloads with CPack into build/dist/ (or the folder given):
#   Mevrolt-<version>-win64.zip         Mevrolt.exe, mevrolt-calc.exe, README.txt, LICENSE.txt, examples
#   Mevrolt-<version>-win64-setup.exe   the NSIS installer of the same files
#   mevrolt-calc_<version>_amd64.deb    mevrolt-calc, its man page, copyright and examples
# The Windows programs come from the cross build in build/win (shared with
# scripts/win-test.sh), the Debian package from the native release build in
# build/native (shared with scripts/test.sh and scripts/run.sh). Everything
# is made in a scratch folder first and moved into place only when all three
# exist, so a failure leaves no partial artefact.
# Does not install anything: scripts/setup.sh package does.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
dist=${1:-build/dist}

# Every tool the packages need, with the Debian package that brings it.
tools=(
  "cmake cmake"
  "cpack cmake"
  "g++ g++"
  "x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix"
  "x86_64-w64-mingw32-windres binutils-mingw-w64-x86-64"
  "makensis nsis"
  "gzip gzip"
  "python3 python3"
)
for entry in "${tools[@]}"; do
  read -r tool package <<<"$entry"
  if ! command -v "$tool" >/dev/null; then
    echo "package.sh: $tool is missing; install the Debian package $package (scripts/setup.sh package)" >&2
    exit 1
  fi
done
for header in CLI/CLI.hpp:libcli11-dev rapidjson/rapidjson.h:rapidjson-dev; do
  if [ ! -f "/usr/include/${header%%:*}" ]; then
    echo "package.sh: /usr/include/${header%%:*} is missing; install the Debian package ${header#*:}" >&2
    exit 1
  fi
done

mkdir -p build
stage=$(mktemp -d "$root/build/dist-partial.XXXXXX")
trap 'rm -rf "$stage"' EXIT
log=$stage/log

# Runs a step quietly; on failure shows the end of its output.
run() {
  if ! "$@" >"$log" 2>&1; then
    tail -30 "$log" >&2
    echo "package.sh: failed: $*" >&2
    exit 1
  fi
}

echo "Debian package (native release build in build/native) ..."
run cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Release
run cmake --build build/native -j2 --target mevrolt-calc mevrolt_package_docs
(cd build/native && run cpack -G DEB -B "$stage/deb")

echo "Windows zip and installer (cross build in build/win) ..."
run cmake -S . -B build/win -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
run cmake --build build/win -j2 --target Mevrolt mevrolt-calc mevrolt_installer_pictures
(cd build/win && run cpack -G "ZIP;NSIS" -B "$stage/win")

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' build/win/CPackConfig.cmake)
artefacts=("$stage/win/Mevrolt-$version-win64.zip" "$stage/win/Mevrolt-$version-win64-setup.exe"
           "$stage/deb/mevrolt-calc_${version}_amd64.deb")
for file in "${artefacts[@]}"; do
  [ -s "$file" ] || { echo "package.sh: CPack did not make $(basename "$file")" >&2; exit 1; }
done
mkdir -p "$dist"
mv -f "${artefacts[@]}" "$dist/"
echo "Made in $dist:"
for file in "${artefacts[@]}"; do
  printf '  %-36s %9d bytes\n' "$(basename "$file")" "$(stat -c %s "$dist/$(basename "$file")")"
done
