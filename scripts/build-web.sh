#!/usr/bin/env bash
# Builds the web edition into build/web/: the Qt-free layers compiled to WebAssembly with
# Debian's emscripten, the page (index.html) and the command line under node (nomogram.js).
# FreeType, libpng and zlib are built from Debian's source packages of the versions the native
# program uses, once, into build/web-deps/ (one folder per version, reused by later builds).
set -euo pipefail
# A failure inside $(...) stops the script too.
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
root=$PWD
deps=$root/build/web-deps
out=$root/build/web

# emcc runs its JavaScript tools with node and needs Debian's shared node modules (acorn).
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# A private APT configuration with deb-src lines made from the system's own sources, so that the
# system's sources.list is never touched.
apt_dir=$deps/apt
apt_options=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list"
             -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists"
             -o "Dir::Cache=$apt_dir/cache"
             -o "APT::Sandbox::User=$(id -un)")
apt_ready=0
prepare_apt() {
  [ "$apt_ready" = 1 ] && return
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  : > "$apt_dir/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >> "$apt_dir/sources.list"
  fi
  rm -f "$apt_dir/sources.list.d/"*
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    sed 's/^Types:.*$/Types: deb-src/' "$file" > "$apt_dir/sources.list.d/$(basename "$file")"
  done
  for file in /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -n 's/^deb \(.*\)$/deb-src \1/p' "$file" > "$apt_dir/sources.list.d/$(basename "$file")"
  done
  apt-get "${apt_options[@]}" update -qq
  apt_ready=1
}

# Unpacks the source package $1 at the version the installed binary package $2 was built from
# into $deps/src/NAME-VERSION, once, and prints that folder. Stops when the archive no longer has
# that version: a library built from other sources than the native program's could draw
# differently.
# With NOMOGRAM_WEB_SOURCES=nearest: fetches into $3 the newest of the offered versions ($4...) of
# the source package $1 that has the upstream version of $2 and can be fetched, and prints it.
fetch_same_upstream() {
  local source=$1 version=$2 work=$3 candidate
  shift 3
  for candidate in $(printf '%s\n' "$@" | sort -r -V); do
    [ "${candidate%-*}" = "${version%-*}" ] || continue
    rm -rf "$work" && mkdir -p "$work"
    if (cd "$work" && apt-get "${apt_options[@]}" source -qq "$source=$candidate") \
         >> "$work.log" 2>&1; then
      echo "$candidate"
      return 0
    fi
  done
  return 1
}

fetch_source() {
  local source=$1 binary=$2 version folder
  version=$(dpkg-query -W -f='${source:Version}' "$binary" 2>/dev/null || true)
  if [ -z "$version" ]; then
    echo "build-web: $binary is not installed (scripts/install-deps.sh test installs it)" >&2
    exit 1
  fi
  folder=$deps/src/$source-${version#*:}
  if [ -f "$folder/.unpacked" ]; then
    echo "$folder"
    return
  fi
  prepare_apt
  local work=$deps/src/work-$source
  rm -rf "$work" && mkdir -p "$work"
  if ! (cd "$work" && apt-get "${apt_options[@]}" source -qq "$source=$version") > "$work.log" 2>&1
  then
    local offered
    offered=$(apt-cache "${apt_options[@]}" showsrc "$source" 2>/dev/null |
              sed -n 's/^Version: //p' | sort -u -V | paste -sd ' ' -)
    local nearest
    if [ "${NOMOGRAM_WEB_SOURCES:-exact}" = nearest ] &&
       nearest=$(fetch_same_upstream "$source" "$version" "$work" $offered); then
      folder=$deps/src/$source-${nearest#*:}
      echo "build-web: the source of $source $version cannot be fetched (the archive offers:" \
           "${offered:-none}); building $source $nearest, the same upstream version, as" \
           "NOMOGRAM_WEB_SOURCES=nearest allows" >&2
    else
      cat "$work.log" >&2
      echo "build-web: the installed $binary was built from the source package $source" \
           "$version, whose source cannot be fetched (the archive offers: ${offered:-none})." \
           "Install $binary at a version the archive has the source of, or set" \
           "NOMOGRAM_WEB_SOURCES=nearest to build the newest Debian revision of the same" \
           "upstream version that can be fetched." >&2
      exit 1
    fi
  fi
  rm -rf "$folder"
  mv "$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)" "$folder"
  rm -rf "$work" "$work.log"
  touch "$folder/.unpacked"
  echo "$folder"
}

# The version part of an unpacked source folder.
source_version() {
  basename "$1" | sed "s/^$2-//"
}

dep_flags=(-O2 -fPIC)

# Compiles the C files named on standard input (without .c) from folder $1 into objects in $2, with
# the further flags that follow, a compiler a core at a time: each emcc call spends most of a second
# starting up.
compile_each() {
  local src=$1 obj=$2
  shift 2
  xargs -P "${NOMOGRAM_JOBS:-$(nproc)}" -I{} emcc "${dep_flags[@]}" "$@" -c "$src/{}.c" \
    -o "$obj/{}.o"
}

build_zlib() {
  local src prefix
  src=$(fetch_source zlib zlib1g)
  prefix=$deps/zlib-$(source_version "$src" zlib)
  if [ ! -f "$prefix/lib/libz.a" ]; then
    rm -rf "$prefix" && mkdir -p "$prefix/lib" "$prefix/include" "$prefix/obj"
    for file in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast \
                inflate inftrees trees uncompr zutil; do
      echo "$file"
    done | compile_each "$src" "$prefix/obj" -DHAVE_UNISTD_H -DHAVE_STDARG_H
    emar rcs "$prefix/lib/libz.a" "$prefix"/obj/*.o
    cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
  fi
  echo "$prefix"
}

build_libpng() {
  local src prefix zlib=$1
  src=$(fetch_source libpng1.6 libpng16-16)
  prefix=$deps/libpng-$(source_version "$src" libpng1.6)
  if [ ! -f "$prefix/lib/libpng.a" ]; then
    rm -rf "$prefix" && mkdir -p "$prefix/lib" "$prefix/include" "$prefix/obj"
    cp "$src/scripts/pnglibconf.h.prebuilt" "$prefix/include/pnglibconf.h"
    cp "$src/png.h" "$src/pngconf.h" "$prefix/include/"
    for file in png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset \
                pngtrans pngwio pngwrite pngwtran pngwutil; do
      echo "$file"
    done | compile_each "$src" "$prefix/obj" -DPNG_ARM_NEON_OPT=0 -I"$prefix/include" \
      -I"$zlib/include"
    emar rcs "$prefix/lib/libpng.a" "$prefix"/obj/*.o
  fi
  echo "$prefix"
}

build_freetype() {
  local src prefix zlib=$1 png=$2
  src=$(fetch_source freetype libfreetype6)
  prefix=$deps/freetype-$(source_version "$src" freetype)-truetype-mono
  if [ ! -f "$prefix/lib/libfreetype.a" ]; then
    rm -rf "$prefix" "$prefix-build"
    # With the zlib above (one zlib in the program); the chart font is TrueType, so no other
    # library is needed to read it.
    emcmake cmake -S "$src" -B "$prefix-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
      -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$zlib/lib/libz.a" -DZLIB_INCLUDE_DIR="$zlib/include" \
      -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
      -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON > /dev/null
    # Only the modules the chart text goes through, so that the page does not carry the others'
    # code (a third of its WebAssembly): the TrueType driver and its tables, which hint with the
    # font's own programs, and the monochrome rasteriser, the one renderer that draws
    # FT_RENDER_MODE_MONO. The auto-hinter is never asked for a hinted TrueType font in that mode.
    # The build's include folder comes before the sources', so this list replaces theirs.
    mkdir -p "$prefix-build/include/freetype/config"
    printf 'FT_USE_MODULE( %s )\n' 'FT_Driver_ClassRec, tt_driver_class' \
      'FT_Module_Class, sfnt_module_class' 'FT_Renderer_Class, ft_raster1_renderer_class' \
      > "$prefix-build/include/freetype/config/ftmodule.h"
    cmake --build "$prefix-build" --parallel "${NOMOGRAM_JOBS:-$(nproc)}" > /dev/null
    cmake --install "$prefix-build" > /dev/null
    rm -rf "$prefix-build"
  fi
  echo "$prefix"
}

zlib=$(build_zlib)
libpng=$(build_libpng "$zlib")
freetype=$(build_freetype "$zlib" "$libpng")

# The project's own layers, configured as for the native build without the window and tests, and
# compiled in batches as scripts/test.sh compiles the native ones.
launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
  -DNOMOGRAM_WITH_QT=OFF -DNOMOGRAM_TESTS=OFF -DCMAKE_UNITY_BUILD=ON \
  -DCMAKE_CXX_FLAGS="-fwasm-exceptions" \
  -DFREETYPE_INCLUDE_DIR_ft2build="$freetype/include/freetype2" \
  -DFREETYPE_INCLUDE_DIR_freetype2="$freetype/include/freetype2" \
  -DFREETYPE_LIBRARY="$freetype/lib/libfreetype.a" \
  -DPNG_PNG_INCLUDE_DIR="$libpng/include" -DPNG_LIBRARY="$libpng/lib/libpng.a" \
  -DZLIB_INCLUDE_DIR="$zlib/include" -DZLIB_LIBRARY="$zlib/lib/libz.a" > /dev/null
cmake --build build/web-build --parallel "${NOMOGRAM_JOBS:-$(nproc)}"

# The page and everything it needs, beside each other.
mkdir -p "$out"
# The program's icon is the page's.
for file in build/web-build/nomogram.js build/web-build/nomogram.wasm \
            web/index.html web/page.js web/page.css web/dial_template.js web/dial_template.css \
            web/manifest.webmanifest \
            web/service-worker.js data/icons/org.example.nomogram.svg=favicon.svg; do
  name=$(basename "${file#*=}")
  file=${file%=*}
  [ -f "$file" ] || continue
  cp "$file" "$out/$name.tmp"
  mv "$out/$name.tmp" "$out/$name"
done
# The page's script with its WebAssembly inside, gzipped in base64, and what starts compiling it
# (src/web/wasm_start.js).
{
  cat build/web-build/nomogram-page.js
  printf '\nvar nomogramWasm = "'
  gzip -9nc build/web-build/nomogram-page.wasm | base64 -w 0
  printf '";\n'
  cat src/web/wasm_start.js
} > "$out/nomogram-page.js.tmp"
mv "$out/nomogram-page.js.tmp" "$out/nomogram-page.js"
echo "Built the web edition in $out"
