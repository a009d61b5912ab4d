# Shared by the scripts beside it. Set-up and build output goes to standard error, so that standard output is the
# program's alone.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
  local package missing=() sudo=()
  if ! command -v dpkg-query >/dev/null; then
    echo "This is no Debian machine; going on as if these were installed: $*" >&2
    return
  fi
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${sudo[@]}" apt-get update -qq >&2 </dev/null
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

# build PRESET: configures and builds into build/PRESET.
build() {
  need g++ cmake ninja-build python3
  (
    cd "$root"
    [[ build/$1/build.ninja -nt CMakePresets.json ]] || cmake --preset "$1" --log-level=WARNING
    cmake --build "build/$1"
  ) >&2 </dev/null
}
