#!/bin/sh
# Runs a test in a mount namespace of its own, so that the small file systems
# it mounts vanish with it, even when it crashes. As root a plain mount
# namespace; otherwise a user namespace where the kernel allows one; else
# the test runs as it is and skips what needs a mount.
if unshare --mount --propagation private true 2>/dev/null; then
  exec unshare --mount --propagation private "$@"
fi
if unshare --map-root-user --mount true 2>/dev/null; then
  exec unshare --map-root-user --mount "$@"
fi
exec "$@"
