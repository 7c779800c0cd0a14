#!/usr/bin/env python3
"""Reads a version-3000 binary dataset file written in little-endian order
and prints one line per block, so that tests can check the layout with a
reader that shares no code with the program."""
import struct
import sys


def main(path):
    data = open(path, "rb").read()
    at = 0

    def ints(n):
        nonlocal at
        values = struct.unpack_from("<%di" % n, data, at)
        at += 4 * n
        return values

    version, c100, objtype, c110, fsize, c120, gsize = ints(7)
    print("header", version, c100, objtype, c110, fsize, c120, gsize)
    values = flags = 0
    while at < len(data):
        (card,) = ints(1)
        if card in (130, 140):
            vtype = None
            if card == 140:
                _, vtype = ints(2)
            _, objid, _, values, _, flags, _ = ints(7)
            name = data[at:at + 40].split(b"\0")[0].decode()
            at += 40
            kind = "scalar" if card == 130 else "vector %d" % vtype
            print(kind, objid, values, flags, name)
        elif card == 195:
            stepunit, unit = ints(2)
            fields = ints(unit + 1) if 1 <= unit <= 4 else ()
            (real,) = struct.unpack_from("<d", data, at) if 0 <= unit <= 4 else (None,)
            at += 8 if 0 <= unit <= 4 else 0
            print("reftime", stepunit, unit, *fields, real if real is not None else "")
        elif card == 200:
            offset = at
            active = data[at]
            (time,) = struct.unpack_from("<f", data, at + 1)
            at += 5
            step_flags = list(data[at:at + flags]) if active else []
            at += flags if active else 0
            width = 3 if kind.startswith("vector") else 1
            numbers = struct.unpack_from("<%df" % (values * width), data, at)
            at += 4 * values * width
            print("step", offset, "%g" % time, "flags", *step_flags, "values",
                  *["%g" % v for v in numbers])
        else:
            print("unknown card", card)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
