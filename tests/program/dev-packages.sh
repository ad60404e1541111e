#!/usr/bin/env bash
# Runs the build script's package step as a user who is not root, with sudo, apt-get and the package database stood
# in for on PATH, and checks that sudo is handed apt-get itself: a user whom sudo allows only apt-get would be refused
# anything else, such as env.
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin" "$scratch/tree"
cp "$source_dir/dev" "$scratch/tree/dev"
printf '# a comment\nlibexample-dev\nexample-tools\n' >"$scratch/tree/packages.txt"

stub() { printf '#!/bin/sh\n%s\n' "$2" >"$scratch/bin/$1"; chmod +x "$scratch/bin/$1"; }
stub id 'echo 1000'
stub dpkg-query 'echo "installed example-tools"'
stub sudo "echo \"\$*\" >>'$scratch/sudo.log'"
stub apt-get "echo \"\$*\" >>'$scratch/apt.log'"
stub cmake 'exit 0'

PATH=$scratch/bin:$PATH "$scratch/tree/dev" build >/dev/null 2>&1 || { echo "the build script failed"; exit 1; }

[ -s "$scratch/sudo.log" ] || { echo "sudo was never called"; exit 1; }
expected='apt-get update
apt-get install -y --no-install-recommends libexample-dev'
[ "$(cat "$scratch/sudo.log")" = "$expected" ] || { printf 'sudo was called as:\n%s\n' "$(cat "$scratch/sudo.log")"; exit 1; }
[ ! -e "$scratch/apt.log" ] || { echo "apt-get ran without sudo"; exit 1; }
echo "sudo runs apt-get directly"
