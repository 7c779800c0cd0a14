#!/usr/bin/env bash
# Installs every Debian package that building, running and testing YVD needs.
# Idempotent: asks apt only for what is missing, and updates the package
# lists only then. Works as root or through sudo.
set -euo pipefail

packages=(
    # build tools
    cmake ninja-build ccache mold pkg-config g++ clang-format git
    # fuzzing (scripts/fuzz.sh): clang with libFuzzer and the sanitizers
    clang libclang-rt-14-dev
    # tests and benchmarks
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    # boost (signals2 and geometry are header-only, in libboost-dev)
    libboost-dev libboost-log-dev libboost-thread-dev libboost-filesystem-dev
    libboost-date-time-dev libboost-program-options-dev
    # Qt 6 with the offscreen and xcb platform plugins
    qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-svg-dev qt6-qpa-plugins
    # VTK, serial HDF5, compression
    libvtk9-dev libhdf5-dev hdf5-tools zlib1g-dev libminizip-dev
    # GIS and projections
    libgdal-dev gdal-bin gdal-data libproj-dev proj-bin proj-data libgeos-dev sqlite3
    # fonts
    libfreetype-dev libftgl-dev libfontconfig-dev fonts-liberation2
    # OpenGL through Mesa, and an X server for the gl tier
    libgl-dev libglu1-mesa-dev libegl-dev libegl1-mesa-dev libgl1-mesa-dri libegl-mesa0
    xvfb xauth
    # GLX contexts of the tests that render through VTK
    libx11-dev
    # the keyboard state straight from the X server (Escape during long loops)
    libxcb1-dev
    # databases, web requests, GUIDs
    unixodbc-dev libsqliteodbc libcurl4-openssl-dev uuid-dev
    # outside readers used by tests to check our output
    libxml2-utils unzip ffmpeg
    # locales with a decimal comma, to test that number texts ignore the locale
    locales-all
    # test oracles and benchmark peers only; never linked into the program
    libcgal-dev libnanoflann-dev libqhull-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
