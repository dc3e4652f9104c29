# shellcheck shell=bash disable=SC2154
# Sourced by the library builds: gets Debian's source packages, each at the
# newest version that can be downloaded.
#
# The caller defines say and die (messages on standard error), sets $cache
# (the cache folder) and the array source_packages, then runs
#   enable_sources
#   pick_sources      takes the cache (another script waits for it), sets
#                     $picked (PACKAGE=VERSION lines) and $downloads
# and later, for a build that is missing, fetch_picked to make sure
# $downloads holds exactly $picked.

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# `apt-get source` needs deb-src lines for the configured Debian suites.
enable_sources() {
  if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then return; fi
  say "enabling Debian source packages (deb-src) for the configured suites"
  local list=/etc/apt/sources.list.d/pentavale-web-src.sources
  local tmp
  tmp=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    grep -q 'debian' "$f" || continue
    sed -n '/^Types:/,/^$/p' "$f" | sed 's/^Types: .*/Types: deb-src/' >>"$tmp"
    echo >>"$tmp"
  done
  if [ -e /etc/apt/sources.list ]; then
    grep -E '^deb [^#]*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
      >"$tmp.list" || true
    [ -s "$tmp.list" ] && as_root cp "$tmp.list" /etc/apt/sources.list.d/pentavale-web-src.list
  fi
  [ -s "$tmp" ] && as_root cp "$tmp" "$list"
  rm -f "$tmp" "$tmp.list"
  as_root apt-get update -q >&2
  apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:' || die "no Debian source packages available"
}

# Each source package is built at the newest version whose files can be
# downloaded: a mirror may list a security update whose files it does not
# serve, so older versions are tried in turn. What was picked for a given set
# of listed versions is remembered, so a filled cache needs no download.
listed_versions() {  # PACKAGE: the versions Debian lists, newest first
  local sorted=() v i
  while read -r v; do
    i=${#sorted[@]}
    while [ "$i" -gt 0 ] && dpkg --compare-versions "$v" gt "${sorted[$((i - 1))]}"; do
      sorted[i]=${sorted[$((i - 1))]}
      i=$((i - 1))
    done
    sorted[i]=$v
  done < <(apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -u)
  echo "${sorted[*]}"
}

# get PACKAGE=VERSION: downloads and unpacks it into $downloads.
get() {
  local try=$downloads/.try
  rm -rf "$try"
  mkdir -p "$try"
  (cd "$try" && apt-get source -q "$1") >"$downloads/.log" 2>&1 || return 1
  mv "$try"/* "$downloads/"
  rm -rf "$try"
}

# fetch PACKAGE: gets the newest version that can be downloaded; prints
# PACKAGE=VERSION.
fetch() {
  local p=$1 v tried=()
  for v in $(echo "$listing" | awk -v p="$p" '$1 == p {$1 = ""; print}'); do
    if get "$p=$v"; then
      echo "$p=$v"
      return
    fi
    tried+=("$v")
    say "the source of $p $v cannot be downloaded; trying an older version"
  done
  [ ${#tried[@]} -gt 0 ] || die "Debian lists no source package $p: check the deb-src lines under /etc/apt/sources.list.d/ and run 'sudo apt-get update'"
  tail -5 "$downloads/.log" >&2
  die "no version of the source package $p could be downloaded (tried ${tried[*]}); check the network and the mirror, or try 'apt-get source $p/bookworm' by hand"
}

pick_sources() {
  listing=$(for p in "${source_packages[@]}"; do echo "$p $(listed_versions "$p")"; done)
  picks=$cache/picked-$(echo "$listing" | sha256sum | cut -c1-16)
  downloads=$cache/downloads
  mkdir -p "$cache"
  # The downloads and the builds of a cache are one script's at a time: a
  # second one waits here, until the first ends.
  exec {cache_lock}>"$cache/.lock"
  flock "$cache_lock"
  if [ -s "$picks" ]; then
    picked=$(cat "$picks")
  else
    rm -rf "$downloads"
    mkdir -p "$downloads"
    picked=$(for p in "${source_packages[@]}"; do fetch "$p"; done)
    echo "$picked" >"$downloads/.picked"
    echo "$picked" >"$picks"
  fi
}

fetch_picked() {
  if [ "$(cat "$downloads/.picked" 2>/dev/null)" != "$picked" ]; then
    # Picked before, but the download is gone: get exactly those versions.
    rm -rf "$downloads"
    mkdir -p "$downloads"
    local pv
    for pv in $picked; do
      get "$pv" || die "the source package $pv cannot be downloaded any more; delete $picks to pick again"
    done
  fi
  rm -f "$downloads/.picked" "$downloads/.log"
}
