"""Writing the generated files of data/, shared by the generator scripts.

Each script hands over its files as {name: text}; the text is ASCII with CR LF line ends. Its
command line is then

    SCRIPT [DATA_DIR]          write the files (default: data/)
    SCRIPT --check DATA_DIR    exit 1, naming them, when committed files differ
"""
import pathlib

DATA_FOLDER = pathlib.Path(__file__).resolve().parent.parent / "data"


def number_lines(values):
    """One whole number a line, CR LF."""
    return "".join("%d\r\n" % v for v in values)


def write_or_check(argv, files, script):
    """Writes `files` into the folder named in `argv`, or with --check compares them with it.

    Returns the exit status: 1 when --check found a file missing or different, else 0.
    """
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    folder = pathlib.Path(args[0]) if args else DATA_FOLDER
    stale = []
    for name, text in files.items():
        path = folder / name
        data = text.encode("ascii")
        if check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(name)
        else:
            path.write_bytes(data)
    if stale:
        print(f"differs from tools/{pathlib.Path(script).name}: " + ", ".join(stale))
        return 1
    return 0
