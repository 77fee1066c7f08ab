#!/usr/bin/python3
# A file system that mounts and then never answers a look at anything below its root: a network
# share whose server went away, for the host's tests. Usage: dead-mount.py MOUNTPOINT
import stat
import sys
import threading

import fuse

fuse.fuse_python_api = (0, 2)


class DeadShare(fuse.Fuse):
    def getattr(self, path):
        if path == '/':
            status = fuse.Stat()
            status.st_mode = stat.S_IFDIR | 0o755
            status.st_nlink = 2
            return status
        threading.Event().wait()

    def readdir(self, path, offset):
        threading.Event().wait()
        return iter(())

    def open(self, path, flags):
        threading.Event().wait()


def main():
    share = DeadShare(usage='dead-mount.py MOUNTPOINT')
    share.multithreaded = True
    share.parse(['dead-mount', '-f', '-o', 'fsname=dead-share', sys.argv[1]], errex=1)
    share.main()


if __name__ == '__main__':
    main()
