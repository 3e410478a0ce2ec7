#!/usr/bin/env bash
# Runs a command with its temporary folder (TMPDIR, where every test makes its home and job
# folder) on ramfs, in a mount namespace of its own that goes with it. ramfs dates files by
# the kernel's coarse clock, which moves once a tick (4 ms at 250 Hz), as ext4, xfs, btrfs
# and tmpfs do on kernels before 6.13: two writes within one tick leave one change time.
# QV_TEST_COARSE_CLOCK=1 tells the command so. Exit code 77 (CTest's skip) where this
# machine does not let the test make a mount namespace or mount ramfs; the reason is
# printed.
#
#   tests/support/on-ramfs.sh build/tests/model/test_model_files [args...]
set -u
if [ -z "${QV_RAMFS_DIR:-}" ]; then
    if ! command -v unshare >/dev/null 2>&1 || ! unshare --mount --propagation private true \
        2>/dev/null; then
        echo "SKIPPED: this machine does not let the test make a mount namespace"
        exit 77
    fi
    dir=$(mktemp -d "${TMPDIR:-/tmp}/quorvent-ramfs-XXXXXX")
    QV_RAMFS_DIR=$dir unshare --mount --propagation private "$0" "$@"
    rc=$?
    rmdir "$dir" 2>/dev/null
    exit $rc
fi
if ! mount -t ramfs ramfs "$QV_RAMFS_DIR" 2>"$QV_RAMFS_DIR.err"; then
    echo "SKIPPED: this machine does not let the test mount ramfs: $(cat "$QV_RAMFS_DIR.err")"
    rm -f "$QV_RAMFS_DIR.err"
    exit 77
fi
rm -f "$QV_RAMFS_DIR.err"
chmod 1777 "$QV_RAMFS_DIR"
export TMPDIR=$QV_RAMFS_DIR QV_TEST_COARSE_CLOCK=1
"$@"
