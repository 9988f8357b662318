# Shared by the scripts that work in a new minimal Debian root: makes one, runs in one, removes
# one. Sourced, not run; needs root.

# Makes (or keeps) a minimal root of release $1 in folder $2 with debootstrap, from the first Debian
# archive that this machine's apt sources name, in either of their formats.
make_root() {
    local release=$1 root=$2 archive
    archive=$(sed -n 's/^URIs:[[:space:]]*\([^[:space:]]*\).*/\1/p' \
        /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -v security | head -n 1 || true)
    [ -n "$archive" ] || archive=$(sed -n \
        's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]*\).*/\2/p' \
        /etc/apt/sources.list 2>/dev/null | grep -v security | head -n 1 || true)
    [ -n "$archive" ] || { echo "No Debian archive found in /etc/apt's sources." >&2; exit 1; }
    mkdir -p "$root"
    # Apt fetches as its own user, and tests run as nobody: both must reach into the root.
    chmod 755 "$root"
    if [ ! -x "$root/usr/bin/apt-get" ]; then
        echo "Making a minimal $release root in $root from $archive"
        debootstrap --variant=minbase "$release" "$root" "$archive" >"$root.debootstrap.log" 2>&1 ||
            { cat "$root.debootstrap.log" >&2; exit 1; }
        rm -f "$root.debootstrap.log"
    fi
    cp /etc/resolv.conf "$root/etc/resolv.conf"
}

# Runs the shell command $2 in root $1, from its folder /src, in a mount and process namespace of
# its own: mounts made there never reach the machine, and when the command ends, however it ends,
# the kernel ends every process it left.
run_in_root() {
    unshare --mount --pid --fork --kill-child -- bash -euo pipefail -c '
        root=$1
        mount --make-rprivate /
        mount -t proc proc "$root/proc"
        mount -t sysfs sys "$root/sys"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
        mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
        mount -t tmpfs -o mode=755 tmpfs "$root/run"
        exec chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
            LANG=C.UTF-8 TERM=dumb bash -c "set -euo pipefail; cd /src; $2"
    ' run-in-root "$1" "$2"
}

# Removes root $1 made for one run, once nothing is mounted inside it any more.
remove_root() {
    grep -q " $1/" /proc/mounts || rm -rf "$1"
}
