#!/usr/bin/env python3
"""Prints where a build's time went, from a Ninja build folder's .ninja_log: the
compile and link time summed by folder, and the slowest steps. CI prints it for
each of its builds, so a slow one shows what to make faster.

    scripts/build-profile.py build [how many]
"""
import collections
import pathlib
import sys


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: build-profile.py <build folder> [how many]")
    log = pathlib.Path(sys.argv[1]) / ".ninja_log"
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    if not log.is_file():
        print(f"build profile: no {log}")
        return
    # The last record of each output wins: a rebuilt step is logged again.
    steps = {}
    for line in log.read_text().splitlines():
        fields = line.split("\t")
        if line.startswith("#") or len(fields) < 4 or not fields[0].isdigit() or not fields[1].isdigit():
            continue
        steps[fields[3]] = (int(fields[1]) - int(fields[0])) / 1000
    if not steps:
        print(f"build profile: {log} lists no step")
        return
    by_folder = collections.Counter()
    for output, seconds in steps.items():
        folder = output.split("/CMakeFiles/")[0] if "/CMakeFiles/" in output else str(pathlib.Path(output).parent)
        by_folder[folder] += seconds
    total = sum(steps.values())
    print(f"build profile: {len(steps)} steps, {total:.0f} s of work")
    print(f"-- the {count} folders that took longest (s, share):")
    for folder, seconds in by_folder.most_common(count):
        print(f"{seconds:8.0f} {100 * seconds / total:5.1f}%  {folder}")
    print(f"-- the {count} slowest steps (s):")
    for output, seconds in sorted(steps.items(), key=lambda item: -item[1])[:count]:
        print(f"{seconds:8.1f}  {output}")


if __name__ == "__main__":
    main()
