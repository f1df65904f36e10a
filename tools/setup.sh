# What ./play and ./check share. They set $root to the project's folder and source this file.

# Installs whatever packages.txt names and this machine lacks.
install_packages() {
    local wanted missing=() package as_root=()
    mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$root/packages.txt")

    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. The build needs its equivalents of these Debian packages:" >&2
        echo "  ${wanted[*]}" >&2
        return
    fi

    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# One job a core, but no more compilers than the memory can hold.
job_count() {
    local kilobytes_per_job=700000 cores by_memory
    cores=$(nproc)
    by_memory=$(awk -v each=$kilobytes_per_job '/^MemAvailable/ { print int($2 / each) }' /proc/meminfo)
    echo $((by_memory < 1 ? 1 : by_memory < cores ? by_memory : cores))
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$root/$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" -- "$@"
}
