# shellcheck shell=bash
# Shared by the scripts: install what is missing, then configure and build. The scripts that
# source it set their own strict mode.

PLANDOR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Everything the build, the program and the tests need, as Debian 12 packages.
PLANDOR_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libqt6opengl6-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n
    libgl-dev libglu1-mesa-dev libgl1-mesa-dri libglx-mesa0 libx11-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libgmp-dev
    python3
    fonts-dejavu-core fonts-dejavu-extra
    xvfb xauth xdotool xclip openbox imagemagick
    libxcb1-dev
    desktop-file-utils appstream lintian
    poppler-utils texlive-latex-base texlive-pictures
)

plandor_missing_packages() {
    local missing=() pkg
    for pkg in "${PLANDOR_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    echo "${missing[@]:-}"
}

plandor_install_dependencies() {
    local missing
    missing=$(plandor_missing_packages)
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get install --no-install-recommends $missing" >&2
        exit 1
    fi
    echo "Installing: $missing" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

# Configures when the build folder is new or the presets changed since it was configured (a
# changed preset must reach an existing folder), so a second call with nothing changed is quick.
plandor_configure() {
    local preset=$1 dir=$2
    cd "$PLANDOR_ROOT" || return
    if [ ! -f "$dir/build.ninja" ] || [ CMakePresets.json -nt "$dir/build.ninja" ]; then
        cmake --preset "$preset" -B "$dir" >/dev/null
    fi
}

# Configures as above, then builds incrementally: the whole preset, or only the targets given
# after the folder.
plandor_build() {
    local preset=$1 dir=$2
    shift 2
    plandor_configure "$preset" "$dir"
    if [ $# -gt 0 ]; then
        set -- --target "$@"
    fi
    cmake --build --preset "$preset" "$@"
}

# Prints text as an extended regular expression that matches it literally.
plandor_regex_escape() {
    printf '%s' "$1" | sed 's/[][\\.*^$?+(){}|]/\\&/g'
}

# Runs a command on the real display, or on a private Xvfb when there is none.
plandor_with_display() {
    if [ -n "${DISPLAY:-}" ]; then
        "$@"
    else
        xvfb-run -a -s "-screen 0 ${PLANDOR_XVFB_SCREEN:-1280x1024x24}" "$@"
    fi
}

# Node.js for the page's tests and tools. Debian's npm is a package of its own; a Node.js that
# comes with its npm needs none.
plandor_want_node() {
    PLANDOR_PACKAGES+=(nodejs)
    command -v npm >/dev/null || PLANDOR_PACKAGES+=(npm)
}

# The page's npm packages (web/package.json: puppeteer-core, ESLint, Prettier) as its lock file
# pins them, installed again only when the lock file changed. puppeteer-core comes without a
# browser of its own: Debian's Chromium is used.
plandor_web_packages() {
    local web=$PLANDOR_ROOT/web
    if [ ! -f "$web/node_modules/.package-lock.json" ] ||
        [ "$web/package-lock.json" -nt "$web/node_modules/.package-lock.json" ]; then
        (cd "$web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
    fi
}

# The page's JavaScript as Prettier lays it out: web/*.js and every .mjs below web/.
# shellcheck disable=SC2034 # for the scripts that source this file
PLANDOR_WEB_SCRIPTS=('*.js' '**/*.mjs')
