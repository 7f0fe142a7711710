#!/bin/sh
# Copies the project folder to the backup disk, keeping five copies.
set -e

target=/mnt/backup
if [ ! -d "$target" ]; then
    echo "backup disk not mounted" >&2
    exit 1
fi

stamp=$(date +%Y%m%d)
tar -czf "$target/project-$stamp.tar.gz" \
    --exclude=build \
    project

for old in $(ls -1 "$target" | sort | head -n -5); do
    # oldest copies go first
    rm -f "$target/$old"
done
