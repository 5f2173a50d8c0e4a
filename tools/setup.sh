# Shared by ./play and ./test; run from the root of the repository.

# Prints the packages of the named groups of packages.txt.
packages() {
  awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($0, 2, length - 2) " "); next } on && /^[a-z]/' packages.txt
}

# Installs whichever packages of the named groups are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: see to it that your system has what packages.txt lists." >&2
    return
  fi
  local package missing=() as_root=()
  for package in $(packages "$@"); do
    dpkg-query -W -f '${db:Status-Abbrev}\n' "$package" 2>/dev/null | grep -q '^.i' || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Brakkon needs these Debian packages and will install them now: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "There is no sudo here; please install them as root." >&2; exit 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Configures a build folder with the given options, unless it already has them.
configure() {
  local folder=$1
  shift
  [[ -f $folder/build.ninja && $(cat "$folder/options" 2>/dev/null) == "$*" ]] && return
  cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@"
  echo "$*" >"$folder/options"
}
