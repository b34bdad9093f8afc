#!/usr/bin/python3
"""Writes Deno releases for the tests, one folder each under ROOT, as the official release publishes
them: the archive deno-x86_64-unknown-linux-gnu.zip and its .sha256sum ("<hex>  <archive name>").

  deno_releases.py ROOT [NAME...]     only the named releases when names are given

The `deno` inside is a shell script that answers --version as the real one does, unless the release
is meant to show something else.
"""
import hashlib
import os
import stat
import struct
import sys
import zipfile

ARCHIVE = "deno-x86_64-unknown-linux-gnu.zip"
MIB = 1024 * 1024
WORKING = (b"#!/bin/sh\n"
           b"echo 'deno 2.1.4 (stable, release, x86_64-unknown-linux-gnu)'\n"
           b"echo 'v8 13.0.245.12-rusty'\n"
           b"echo 'typescript 5.6.2'\n")


def entry(name, mode=stat.S_IFREG | 0o755):
    info = zipfile.ZipInfo(name, date_time=(2025, 1, 2, 3, 4, 5))
    info.create_system = 3  # Unix, as Info-ZIP on the release builders writes it
    info.external_attr = mode << 16
    info.compress_type = zipfile.ZIP_DEFLATED
    return info


def archive(entries):
    """A zip of (ZipInfo, bytes) pairs, as bytes."""
    path = os.path.join(ROOT, ".building.zip")
    with zipfile.ZipFile(path, "w") as out:
        for info, data in entries:
            out.writestr(info, data)
    with open(path, "rb") as built:
        data = built.read()
    os.remove(path)
    return data


def huge_archive():
    """A working script followed by 257 MiB of zeros (a shell stops reading at the exit), written as it
    is deflated rather than held in memory."""
    path = os.path.join(ROOT, ".building.zip")
    with zipfile.ZipFile(path, "w") as out:
        with out.open(entry("deno"), "w") as member:
            member.write(WORKING + b"exit 0\n")
            zeros = bytes(MIB)
            for _ in range(257):
                member.write(zeros)
    with open(path, "rb") as built:
        data = built.read()
    os.remove(path)
    return data


def lying_about_its_size(data, declared):
    """The archive with its one entry's unpacked size given as `declared` in both headers."""
    data = bytearray(data)
    local = data.index(b"PK\x03\x04")
    struct.pack_into("<I", data, local + 22, declared)
    central = data.index(b"PK\x01\x02")
    struct.pack_into("<I", data, central + 24, declared)
    return bytes(data)


def release(name, data, listed=ARCHIVE, sum_of=None):
    folder = os.path.join(ROOT, name)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, ARCHIVE), "wb") as out:
        out.write(data)
    digest = hashlib.sha256(data if sum_of is None else sum_of).hexdigest()
    with open(os.path.join(folder, ARCHIVE + ".sha256sum"), "w") as out:
        out.write(f"{digest}  {listed}\n")


def script(body):
    return archive([(entry("deno"), b"#!/bin/sh\n" + body)])


RELEASES = {
    "good": lambda: release("good", archive([(entry("deno"), WORKING)])),
    "wrongsum": lambda: release("wrongsum", archive([(entry("deno"), WORKING)]), sum_of=b"another archive"),
    "noline": lambda: release("noline", archive([(entry("deno"), WORKING)]), listed="deno-aarch64-apple-darwin.zip"),
    "second": lambda: release("second", archive([(entry("deno"), WORKING), (entry("README.md", stat.S_IFREG | 0o644), b"read me\n")])),
    "climbing": lambda: release("climbing", archive([(entry("../deno"), WORKING)])),
    "rooted": lambda: release("rooted", archive([(entry("/deno"), WORKING)])),
    "folder": lambda: release("folder", archive([(entry("deno/", stat.S_IFDIR | 0o755), b"")])),
    "link": lambda: release("link", archive([(entry("deno", stat.S_IFLNK | 0o777), b"/bin/sh")])),
    "huge": lambda: release("huge", huge_archive()),
    "lying": lambda: release("lying", lying_about_its_size(huge_archive(), 1000)),
    "notzip": lambda: release("notzip", b"PK\x03\x04 this is no archive\n" * 40),
    "mute": lambda: release("mute", script(b"exit 1\n")),
    "noversion": lambda: release("noversion", script(b"echo 'Usage: deno [OPTIONS] [COMMAND]'\n")),
    "old": lambda: release("old", script(b"echo 'deno 1.46.3 (stable, release, x86_64-unknown-linux-gnu)'\n")),
    "hangs": lambda: release("hangs", script(b"sleep 30\n")),
}


if __name__ == "__main__":
    ROOT = sys.argv[1]
    os.makedirs(ROOT, exist_ok=True)
    for name in sys.argv[2:] or RELEASES:
        RELEASES[name]()
