# Shared by ./play and ./check, which run from the top of the checkout.

# Installs whichever of packages.txt is missing. Where that cannot be done, it says what is needed.
install_packages() {
    local wanted missing sudo=()
    wanted=$(grep -E '^[a-z0-9]' packages.txt | sort -u)

    if ! grep -qs '^12' /etc/debian_version || ! grep -qsx 'ID=debian' /etc/os-release; then
        if [ ! -f build/build.ninja ]; then
            echo "This is not Debian 12. The build needs your system's counterparts of:" $wanted >&2
        fi
        return
    fi

    missing=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' |
        sort -u | comm -13 - <(echo "$wanted")) || true
    [ -n "$missing" ] || return 0

    echo "Installing" $missing
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    if ! "${sudo[@]}" apt-get update -qq ||
        ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing; then
        echo "Could not install them. As root, run: apt-get install" $missing >&2
        exit 1
    fi
}

# One job for each processor, but no more than one for each gigabyte of memory: compiling Qt code takes nearly that.
job_count() {
    local processors gigabytes
    processors=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((gigabytes < 1 ? 1 : gigabytes < processors ? gigabytes : processors))}"
}
