# Sourced by the other scripts: stops at the first failure and works from the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian; going on as if these were installed: $*"
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  if ((${#missing[@]} == 0)); then
    echo "Already installed: $*"
    return
  fi
  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}"
}

# configure PRESET: installs what the preset needs and sets up build/PRESET.
configure() {
  local tools
  case $1 in
    native | sanitize) tools=(g++) ;;
    x86) tools=(g++-i686-linux-gnu qemu-user) ;;
    arm) tools=(g++-arm-linux-gnueabihf qemu-user) ;;
    fuzz) tools=(clang libclang-rt-dev llvm) ;; # llvm puts names into stack traces
    *)
      echo "There is no preset '$1'. Try native, sanitize, x86 or arm." >&2
      exit 2
      ;;
  esac
  need cmake ninja-build googletest "${tools[@]}"
  cmake --preset "$1" --no-warn-unused-cli >/dev/null
}
