# Lets a recipe download from the host's own Debian mirror without touching the host's apt configuration.

# use_private_apt TYPE SUITE: from here on, `private_apt` is an apt-get that knows this one source.
use_private_apt() {
    local mirror
    mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Origin: Debian' 'Codename: bookworm' | sed -n 1p)
    [[ -n $mirror ]] || { echo "apt knows no Debian 12 source; run apt-get update" && return 1; }

    apt_folder=$PWD/apt
    mkdir -p "$apt_folder"/{lists/partial,cache/archives/partial,parts}
    echo "$1 [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $2 main" >"$apt_folder/sources.list"
    private_apt update
}

private_apt() {
    apt-get -o Acquire::Retries=3 -o "Dir::Etc::SourceList=$apt_folder/sources.list" \
        -o "Dir::Etc::SourceParts=$apt_folder/parts" -o "Dir::State::Lists=$apt_folder/lists" \
        -o "Dir::Cache=$apt_folder/cache" "$@"
}
