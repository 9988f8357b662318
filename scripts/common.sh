# Shared by the set-up scripts: installs what is missing and builds through the presets.
# Sourced, not run.

# Installs the Debian packages that are not installed yet, and says which.
install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Please run as root to install: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# The game's sound needs canberra's and GIO's headers to build (found through pkg-config) and
# canberra's library, its PulseAudio backend and the sound theme to be heard; Qt's Wayland platform
# lets it run natively there; Qt's translation tools build the game's translations. The sound
# test, configured with the rest, reads the X server's bell through XKB. Ninja builds each generated
# file by one rule only, so that a parallel build never writes a translation or icon twice at once.
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n fonts-dejavu-core fonts-yanone-kaffeesatz libcanberra-dev
    libglib2.0-dev libcanberra-pulse sound-theme-freedesktop qt6-wayland libxcb-xkb-dev)
# Qt's SVG plugins, which draw the coins, come with the library up to Debian 12 and in a package of
# their own from Debian 13 on (testing and unstable, which name no version, are past 13).
if dpkg --compare-versions "$(. /etc/os-release && echo "${VERSION_ID:-99}")" ge 13; then
    BUILD_PACKAGES+=(qt6-svg-plugins)
fi
# Every test program runs beside a private PulseAudio, watched through pactl, with the desktop's
# sound settings in GSettings; the Wayland run needs a compositor; the X11 runs a real X server
# with a window manager, the tools that look at it from outside, and the accessibility bus that
# screen readers use; a whole game is played by ear under a real screen reader, whose speech
# server writes what it would say to a file through its generic voice, with ALSA's null device
# as the sound card it insists on opening; the captions in Japanese and Chinese are set in the
# faces a desktop in those languages has (VL Gothic and IPA Gothic for Japanese, Noto Sans CJK for
# Chinese), and the DejaVu-only tests link fonts-dejavu-core's faces, among the build's packages;
# the installed launcher is started through GIO's launcher (gio launch), as a desktop's menu
# starts it, and the Debian package is made by CPack, which reads the libraries the game needs
# through dpkg-shlibdeps and tells its programs by file.
TEST_PACKAGES=(desktop-file-utils appstream pulseaudio pulseaudio-utils gsettings-desktop-schemas
    weston xvfb openbox x11-utils xdotool dbus at-spi2-core python3-pyatspi orca
    speech-dispatcher speech-dispatcher-audio-plugins fonts-vlgothic fonts-ipafont-gothic
    fonts-noto-cjk libglib2.0-bin dpkg-dev file)

# Configures through the preset every time, so that a changed preset reaches a build folder made
# before it (quick when nothing changed), then builds only what changed, with $2 jobs. A folder
# that an older preset made with another generator is configured afresh.
# Usage: build_preset PRESET JOBS [BUILD ARGUMENT...]
build_preset() {
    local preset=$1 jobs=$2
    shift 2
    cmake --preset "$preset" >/dev/null 2>&1 || cmake --preset "$preset" --fresh >/dev/null
    cmake --build --preset "$preset" --parallel "$jobs" "$@"
}

# The game and its tests, into build/.
build() {
    build_preset default "$(nproc)" "$@"
}
