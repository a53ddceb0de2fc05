"""Writes a tar archive for the package tests, with entries that GNU tar
would refuse to create: paket.py <out> <kind> [gzip]
kinds: ok (a file and a folder), absolute, climbing, symlink, hardlink,
truncated (the archive cut in the middle of a file)."""
import io
import sys
import tarfile


def add_file(tar, name, data):
    info = tarfile.TarInfo(name)
    info.size = len(data)
    info.mode = 0o755
    tar.addfile(info, io.BytesIO(data))


def main():
    out, kind = sys.argv[1], sys.argv[2]
    gz = len(sys.argv) > 3 and sys.argv[3] == "gzip"
    buf = io.BytesIO()
    with tarfile.open(fileobj=buf, mode="w:gz" if gz else "w", format=tarfile.PAX_FORMAT) as tar:
        add_file(tar, "bexora", b"yeni surum\n")
        if kind == "absolute":
            add_file(tar, "/tmp/bexora-kotu", b"x")
        elif kind == "climbing":
            add_file(tar, "lib/../../kotu", b"x")
        elif kind == "symlink":
            info = tarfile.TarInfo("bag")
            info.type = tarfile.SYMTYPE
            info.linkname = "/etc/passwd"
            tar.addfile(info)
        elif kind == "hardlink":
            info = tarfile.TarInfo("bag")
            info.type = tarfile.LNKTYPE
            info.linkname = "bexora"
            tar.addfile(info)
        elif kind in ("ok", "truncated"):
            add_file(tar, "lib/ek.txt", b"ek dosya\n" * 200)
            add_file(tar, "uzun/" + "k" * 120 + ".txt", b"uzun ad\n")
    data = buf.getvalue()
    if kind == "truncated":
        data = data[: len(data) // 2]
    with open(out, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
