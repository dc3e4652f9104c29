#!/usr/bin/env bash
# Checks what cross-built programs need from a device: only the C library
# (libc, libm, libdl, libpthread, librt and the dynamic loader), libgcc_s
# and SDL2, plus any library names given in PV_PORT_SHIPPED, and no glibc
# symbol newer than 2.31, so one build runs on old and new firmware. Prints
# each program's needs.
#
#   check_linkage.sh PROGRAM...
set -euo pipefail
newest_glibc=2.31
allowed=" libc.so.6 libm.so.6 libdl.so.2 libpthread.so.0 librt.so.1 ld-linux-aarch64.so.1 "
allowed+="ld-linux-armhf.so.3 libgcc_s.so.1 libSDL2-2.0.so.0 ${PV_PORT_SHIPPED:-} "
status=0
for program in "$@"; do
  needed=$(readelf -d -W "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  [ -n "$needed" ] || { echo "$program: not a dynamically linked program" >&2; status=1; continue; }
  for lib in $needed; do
    case $allowed in
      *" $lib "*) ;;
      *) echo "$program: needs $lib, which a device may lack" >&2; status=1 ;;
    esac
  done
  versions=$(readelf -V -W "$program" | sed -n 's/.*Name: \([A-Z_]*_[0-9][0-9.]*\).*/\1/p' | sort -u -V)
  glibc=$(echo "$versions" | sed -n 's/^GLIBC_//p' | sort -V | tail -1)
  if [ "$(printf '%s\n' "$glibc" "$newest_glibc" | sort -V | tail -1)" != "$newest_glibc" ]; then
    echo "$program: needs GLIBC_$glibc, newer than $newest_glibc" >&2
    status=1
  fi
  others=$(echo "$versions" | grep -v '^GLIBC_' | tr '\n' ' ' || true)
  echo "$(basename "$program"): needs $(echo "$needed" | tr '\n' ' ')- glibc $glibc; other versions: ${others:-none}"
done
exit $status
