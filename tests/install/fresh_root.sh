# The clean-root checks' Debian 12 (sourced): fresh_root ROOT makes a minbase
# system in ROOT with debootstrap unless one is there, with Debian's
# bookworm, updates and security lists.
# shellcheck shell=bash
fresh_root() {
  [ -e "$1/etc/debian_version" ] ||
    debootstrap --variant=minbase bookworm "$1" http://deb.debian.org/debian >/dev/null
  cat >"$1/etc/apt/sources.list" <<'LIST'
deb http://deb.debian.org/debian bookworm main
deb http://deb.debian.org/debian bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
LIST
}
