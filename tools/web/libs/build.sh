#!/usr/bin/env bash
# Builds every library the web game links, for Emscripten, from Debian's source packages: static
# archives with pkg-config and CMake package files, all in one prefix kept in a cache. A second run
# with the same script and compiler only prints the prefix. The prefix is the last line of stdout.
#
#   tools/web/libs/build.sh [PREFIX]
#
# JOBS (default 4) sets the parallel compile jobs.
set -euo pipefail

script=$(readlink -f "${BASH_SOURCE[0]}")
jobs=${JOBS:-4}
# Debian's emcc minifies its JavaScript with acorn, which lives outside node's default path.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# command -> Debian package providing it
declare -A tool_packages=(
    [emcc]=emscripten [cmake]=cmake [ninja]=ninja-build [make]=make [tclsh]=tcl
    [dpkg-source]=dpkg-dev [flock]=util-linux [node]=nodejs
)
missing=()
for tool in "${!tool_packages[@]}"; do
    command -v "$tool" >/dev/null || missing+=("${tool_packages[$tool]}")
done
if ((${#missing[@]})); then
    if ((EUID == 0)); then
        echo "installing ${missing[*]}" >&2
        apt-get -qq update >&2
        DEBIAN_FRONTEND=noninteractive apt-get -qq install -y --no-install-recommends \
            "${missing[@]}" >&2
    else
        echo "missing tools; install them with: sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
fi

key=$({ cat "$script"; emcc --version; } | sha256sum | cut -c1-12)
prefix=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/tessel-web/libs-$key}
mkdir -p "$(dirname "$prefix")"
prefix=$(readlink -f "$prefix")
stamp=$prefix/.complete
marker=$prefix/.tessel-web-libs

if [[ -f $stamp && $(<"$stamp") == "$key" ]]; then
    echo "$prefix"
    exit 0
fi
# Two builds of the same prefix at once would tear each other's files.
exec 9>"$prefix.lock"
flock 9
if [[ -f $stamp && $(<"$stamp") == "$key" ]]; then
    echo "$prefix"
    exit 0
fi

# An unfinished or outdated prefix starts over, but only one this script made.
if [[ -e $prefix ]]; then
    if [[ -f $marker ]]; then
        rm -rf "$prefix"
    elif [[ -n $(ls -A "$prefix") ]]; then
        echo "$prefix exists and was not made by this script; give another PREFIX" >&2
        exit 1
    fi
fi
mkdir -p "$prefix"
touch "$marker"
work=$prefix/.work
logs=$prefix/logs
mkdir -p "$work/src" "$work/build" "$logs"

# step NAME VERSION FUNCTION ARGS...: runs FUNCTION with its output in logs/NAME.log, prints one
# line with the time it took, or the log's tail when it fails.
step() {
    local name=$1 version=$2 log=$logs/$1.log start=$SECONDS rc
    shift 2
    set +e
    (
        set -euo pipefail
        "$@"
    ) >"$log" 2>&1
    rc=$?
    set -e
    if ((rc != 0)); then
        printf '%-13s %-22s FAILED, the end of %s:\n' "$name" "$version" "$log" >&2
        tail -n 40 "$log" >&2
        exit 1
    fi
    printf '%-13s %-22s %4ds\n' "$name" "$version" $((SECONDS - start)) >&2
}

# --- sources ------------------------------------------------------------------------------------

# The source lookup runs on a private apt configuration: the machine's own archives, as deb-src
# lines, with their own index and cache folders, so the machine's apt state is left as it was.
apt_dir=$work/apt
write_apt_config() {
    local codename
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [[ -n $codename ]] || { echo "no VERSION_CODENAME in /etc/os-release"; return 1; }
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
    # Only the release's own suites: backports or third-party archives would give other versions.
    local suites="^(${codename}|${codename}-updates|${codename}-security|${codename}/updates)\$"
    local list=$apt_dir/sources.list.d/machine.list
    : >"$list"
    local files=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list)
    local file
    for file in "${files[@]}"; do
        [[ -f $file ]] || continue
        awk -v suites="$suites" '
            $1 == "deb" || $1 == "deb-src" {
                i = 2
                opts = ""
                if ($2 ~ /^\[/) {
                    while (i <= NF) { opts = opts " " $i; if ($i ~ /\]$/) break; i++ }
                    i++
                }
                if ($(i + 1) !~ suites) next
                line = "deb-src" opts
                for (; i <= NF && $i !~ /^#/; i++) line = line " " $i
                print line
            }' "$file" >>"$list"
    done
    sort -u -o "$list" "$list"
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f $file ]] || continue
        # deb822 paragraphs: keep the release's suites, turn binary entries into source ones.
        awk -v suites="$suites" '
            function flush() {
                if (para != "" && keep && found != "") {
                    sub(/\n*$/, "", para)
                    print "Types: deb-src\nSuites:" found "\n" para "\n"
                }
                para = ""; keep = 1; found = ""; field = ""
            }
            BEGIN { keep = 1 }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { flush(); next }
            /^[ \t]/ { if (field != "types" && field != "suites") para = para $0 "\n"; next }
            {
                field = tolower(substr($1, 1, index($1, ":") - 1))
                if (field == "types") { if ($0 !~ /[ \t]deb([ \t]|$)/ && $0 !~ /deb-src/) keep = 0; next }
                if (field == "enabled") { if (tolower($2) == "no") keep = 0; next }
                if (field == "suites") {
                    for (i = 2; i <= NF; i++) if ($i ~ suites) found = found " " $i
                    next
                }
                para = para $0 "\n"
            }
            END { flush() }' "$file" >"$apt_dir/sources.list.d/${file##*/}"
    done
    if ! grep -qs . "$apt_dir"/sources.list.d/*; then
        echo "no $codename archive in the machine's apt sources"
        return 1
    fi
    : >"$apt_dir/sources.list"
    cat >"$apt_dir/apt.conf" <<EOF
Dir::Etc::sourcelist "$apt_dir/sources.list";
Dir::Etc::sourceparts "$apt_dir/sources.list.d";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
Dir::Cache::pkgcache "";
Dir::Cache::srcpkgcache "";
// The folders are private to this user: apt's download user need not reach them.
APT::Sandbox::User "root";
EOF
    cat "$apt_dir"/sources.list.d/*
}

# Debian source package of each library.
source_packages=(zlib libpng1.6 freetype libsdl2 libsdl2-ttf sqlite3 libphysfs libogg libvorbis
    nlohmann-json3)

fetch_sources() {
    write_apt_config
    export APT_CONFIG=$apt_dir/apt.conf
    apt-get -q update
    cd "$work/src"
    apt-get -q source --only-source "${source_packages[@]}"
}

# source_dir PACKAGE: the unpacked tree of a source package.
source_dir() {
    local dsc
    dsc=$(ls "$work/src/$1"_*.dsc)
    local version=${dsc##*_}
    version=${version%.dsc}
    version=${version#*:}
    echo "$work/src/$1-${version%-*}"
}

# debian_version PACKAGE: the Debian version it was fetched at, as the .dsc names it.
debian_version() {
    local dsc
    dsc=$(ls "$work/src/$1"_*.dsc)
    dsc=${dsc##*_}
    echo "${dsc%.dsc}"
}

# --- builds -------------------------------------------------------------------------------------

# cmake_build NAME SOURCE ARGS...: configures, builds and installs a CMake project into the prefix.
# The prefix is also a find root: the Emscripten toolchain restricts every search to its roots.
# Configure checks that run a program run it with node. emcmake's default passes node a flag that
# today's node refuses, and emcc's output loads its .wasm with fetch() when there is one, which
# node's fetch cannot do for a file.
node="$(command -v node);--no-experimental-fetch"
cmake_build() {
    local name=$1 src=$2
    shift 2
    emcmake cmake -S "$src" -B "$work/build/$name" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$node" "$@"
    cmake --build "$work/build/$name" -j "$lane_jobs"
    cmake --install "$work/build/$name"
}

build_zlib() {
    # zlib's CMake project names its shared and static archives alike; its configure does not.
    local src=$1
    cd "$src"
    CFLAGS="-O2" emconfigure ./configure --static --prefix="$prefix" --libdir="$prefix/lib"
    emmake make -j "$lane_jobs" libz.a
    emmake make install
}

build_libpng() {
    # The SIMD filters are for native CPUs; the wasm build has none of them.
    cmake_build libpng "$1" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
        -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF
}

build_freetype() {
    # The game draws plain TrueType fonts: no colour-bitmap or shaped-glyph codecs. The gzip reader
    # stays in FreeType either way; on our zlib it does not carry a second copy of zlib.
    cmake_build freetype "$1" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_sdl2() {
    # Threads stay off: a pthread build needs a cross-origin isolated page, which a plain static
    # web host does not give.
    cmake_build sdl2 "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
        -DSDL2_DISABLE_UNINSTALL=ON -DSDL2_DISABLE_SDL2MAIN=ON
}

build_sdl2_ttf() {
    local src=$1
    cmake_build sdl2_ttf "$src" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF \
        -DSDL2TTF_SAMPLES=OFF
    # Its CMake project writes a .pc file for a shared build only.
    local version
    version=$(sed -n 's/^#define SDL_TTF_\(MAJOR\|MINOR\|PATCHLEVEL\)_VERSION *\([0-9]*\).*/\2/p' \
        "$src/SDL_ttf.h" | paste -sd.)
    cat >"$prefix/lib/pkgconfig/SDL2_ttf.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SDL2_ttf
Description: ttf library for Simple DirectMedia Layer with FreeType 2 support
Version: $version
Requires: sdl2 >= 2.0.10, freetype2
Libs: -L\${libdir} -lSDL2_ttf
Cflags: -I\${includedir}/SDL2
EOF
}

build_sqlite3() {
    # Debian ships SQLite's full tree: its configure, run for the build machine, makes the
    # amalgamation with tclsh; the one file is then compiled for the web.
    local src=$1 out=$work/build/sqlite3 host_cc
    host_cc=$(em-config LLVM_ROOT)/clang
    mkdir -p "$out"
    cd "$out"
    CC=$host_cc "$src/configure" --disable-tcl --disable-readline --disable-shared
    make sqlite3.c
    # One thread and no dlopen on the web; WAL keeps working on the single connection.
    local defines=(-DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION)
    emcc -O2 -DNDEBUG "${defines[@]}" -c sqlite3.c -o sqlite3.o
    emar rcs libsqlite3.a sqlite3.o
    install -D -m 644 libsqlite3.a "$prefix/lib/libsqlite3.a"
    install -D -m 644 -t "$prefix/include" sqlite3.h "$src/src/sqlite3ext.h"
    local version
    version=$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' sqlite3.h)
    cat >"$prefix/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SQLite
Description: SQL database engine
Version: $version
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
EOF
}

build_physfs() {
    cmake_build physfs "$1" -DPHYSFS_BUILD_SHARED=OFF -DPHYSFS_BUILD_STATIC=ON \
        -DPHYSFS_BUILD_TEST=OFF
}

build_ogg() {
    cmake_build ogg "$1" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
}

build_vorbis() {
    cmake_build vorbis "$1" -DBUILD_TESTING=OFF
}

build_nlohmann_json() {
    # Header-only; built here so the web configure finds it inside the prefix, never in /usr.
    cmake_build nlohmann_json "$1" -DJSON_BuildTests=OFF -DJSON_Install=ON
}

# A static prefix links everything: what a library needs privately, its users need too, and the
# game's pkg_check_modules reads only the public fields.
publish_private_needs() {
    local pc
    for pc in "$prefix"/lib/pkgconfig/*.pc; do
        awk '
            /^Requires\.private:/ { sub(/^Requires\.private:[ \t]*/, ""); if ($0 != "") req_priv = $0; next }
            /^Libs\.private:/ { sub(/^Libs\.private:[ \t]*/, ""); if ($0 != "") libs_priv = $0; next }
            { lines[++n] = $0 }
            END {
                for (i = 1; i <= n; i++) {
                    line = lines[i]
                    if (line ~ /^Requires:/ && req_priv != "") { line = line ", " req_priv; req_priv = "" }
                    if (line ~ /^Libs:/ && libs_priv != "") { line = line " " libs_priv; libs_priv = "" }
                    print line
                }
                if (req_priv != "") print "Requires: " req_priv
                if (libs_priv != "") print "Libs: " libs_priv
            }' "$pc" >"$pc.new"
        mv "$pc.new" "$pc"
    done
}

step sources "${#source_packages[@]} packages" fetch_sources
mkdir -p "$prefix/lib/pkgconfig"

# build_in_order NAME PACKAGE FUNCTION ...: builds each library in turn.
build_in_order() {
    while (($#)); do
        step "$1" "$(debian_version "$2")" "$3" "$(source_dir "$2")"
        shift 3
    done
}
# SDL2's configure runs some three hundred checks one after another, each a compile and link with
# emcc: it builds beside the others, each side with half the jobs.
lane_jobs=$(((jobs + 1) / 2))
# Its own process group, so that a failure or an interrupt on this side also ends its compilers.
set -m
build_in_order SDL2 libsdl2 build_sdl2 &
sdl2_lane=$!
set +m
trap 'kill -- "-$sdl2_lane" 2>/dev/null || true' EXIT
trap 'exit 130' INT TERM
build_in_order zlib zlib build_zlib libpng libpng1.6 build_libpng freetype freetype build_freetype \
    sqlite3 sqlite3 build_sqlite3 physfs libphysfs build_physfs ogg libogg build_ogg \
    vorbis libvorbis build_vorbis nlohmann_json nlohmann-json3 build_nlohmann_json
wait "$sdl2_lane"
trap - EXIT INT TERM
lane_jobs=$jobs
build_in_order SDL2_ttf libsdl2-ttf build_sdl2_ttf
publish_private_needs
rm -rf "$work" "$prefix"/share/doc "$prefix"/share/man
echo "$key" >"$stamp"
echo "libraries in $prefix ($(du -sh "$prefix" | cut -f1))" >&2
echo "$prefix"
