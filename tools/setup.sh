# Sourced by run.sh and test.sh: installs what the build needs when it is missing,
# then configures and builds incrementally into build/.

packages=(cmake g++ qt6-base-dev qt6-svg-dev qt6-translations-l10n fonts-dejavu-core fonts-liberation2 poppler-utils libbenchmark-dev
          libboost-dev python3-numpy
          libqrencode-dev pkgconf libeigen3-dev
          libfast-float-dev libzip-dev)

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build [TARGET...]: everything, or only the targets named.
build() {
    install_missing "${packages[@]}"
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    local targets=()
    for t in "$@"; do targets+=(--target "$t"); done
    cmake --build build -j"$(nproc)" "${targets[@]}"
}

# build_web: the engine compiled to WebAssembly and the page, into build-web/site/.
# librsvg2-bin draws the page's icons from the logo; pngquant and zopfli pack
# them, and zopfli writes the .gz copies; binaryen's wasm-split cuts the engine
# in two.
web_packages=(emscripten binaryen python3 nodejs librsvg2-bin pngquant zopfli)
# The engine's fit takes Eigen's headers, in the page as on the desktop.
web_packages+=(libeigen3-dev)
# A measurement's numbers are read by fast_float's headers.
web_packages+=(libfast-float-dev)
build_web() {
    install_missing "${web_packages[@]}"
    # Debian's Emscripten runs its optimizer under this machine's node, which
    # finds the packaged modules only here.
    export NODE_PATH=/usr/share/nodejs
    # The page's bundler, pinned in web/'s lockfile with the linter and the
    # browser tests' driver.
    if [ ! web/node_modules/.package-lock.json -nt web/package-lock.json ]; then
        (cd web && npm ci --no-audit --no-fund --loglevel=error)
    fi
    emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build-web -j"$(nproc)"
}
