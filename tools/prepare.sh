# Shared by ./play and ./check.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs whichever of the project's packages, and of the given ones, are missing.
install_missing_packages() {
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' "$root/tools/packages.txt") "$@"; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds the given targets, or everything.
build() {
  install_missing_packages
  [ -f "$root/build/build.ninja" ] || cmake -S "$root" --preset release --log-level=WARNING
  cmake --build "$root/build" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"}
}
