#!/usr/bin/env python3
"""Writes the golden report texts of tests/reports/golden/ with talvorin-cli.

Each golden case is a file NAME.args holding one line: the report's name and the options of
`talvorin-cli report` (shell words). Its golden text NAME.txt is what the command prints.

    tools/make_report_goldens.py --cli PATH             write every NAME.txt
    tools/make_report_goldens.py --cli PATH --check     exit 1, naming them, when one differs
"""
import pathlib
import shlex
import subprocess
import sys

GOLDEN = pathlib.Path(__file__).resolve().parent.parent / "tests" / "reports" / "golden"


def run(cli, args_file):
    words = shlex.split(args_file.read_text().strip())
    result = subprocess.run([cli, "report", *words], capture_output=True, timeout=120)
    if result.returncode != 0:
        sys.stderr.write(result.stderr.decode(errors="replace"))
        raise SystemExit(f"{args_file.name}: talvorin-cli exited {result.returncode}")
    return result.stdout


def main(argv):
    check = "--check" in argv
    if "--cli" not in argv:
        raise SystemExit(__doc__)
    cli = argv[argv.index("--cli") + 1]
    stale = []
    for args_file in sorted(GOLDEN.glob("*.args")):
        text = run(cli, args_file)
        golden = args_file.with_suffix(".txt")
        if check:
            if not golden.exists() or golden.read_bytes() != text:
                stale.append(golden.name)
        else:
            golden.write_bytes(text)
    if stale:
        print("differs from talvorin-cli report (regenerate with tools/make_report_goldens.py "
              "and read the diff): " + ", ".join(stale))
        return 1
    print(f"{len(list(GOLDEN.glob('*.args')))} golden reports checked" if check else "written")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
