# The statistics files of the Wine match, read by programs that are not ours: LibreOffice
# converts the XLS files and the CSV files (imported as text in Windows-1252) to CSV, and
# headless Chromium parses the HTML files into a document. Each table must come out with exactly
# the cells the program's grid held, which the match test took from the game log of the same
# match ("<kind>.cells").
#
# usage: outside_readers.py <folder with the match's files> <work folder>
import csv
import glob
import html.parser
import os
import re
import shutil
import subprocess
import sys

KINDS = ("teamstat", "playerstat", "gamestat")
CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
]
# Every column imported as text, so that no reader's guess (dates, times, numbers) changes a cell.
TEXT_COLUMNS = "/".join(f"{col}/2" for col in range(1, 257))
CSV_OUT = "Text - txt - csv (StarCalc):44,34,76,1,,0,true,true,false,false,false"
CSV_IN_1252 = f"Text - txt - csv (StarCalc):44,34,1,1,{TEXT_COLUMNS}"

failures = []


def fail(text):
    failures.append(text)
    print("FAIL:", text)


def read_cells(path):
    """The grid as the match test wrote it: rows of texts, Windows-1252 decoded."""
    with open(path, encoding="ascii") as file:
        rows, cols = (int(n) for n in file.readline().split())
        table = [[""] * cols for _ in range(rows)]
        for line in file:
            row, col, hexed = line.split()
            table[int(row)][int(col)] = "" if hexed == "-" else bytes.fromhex(hexed).decode("cp1252")
    return table


def the_file(folder, kind, ext):
    found = glob.glob(os.path.join(folder, f"*_{kind}__*.{ext}"))
    if len(found) != 1:
        fail(f"{kind}: {len(found)} files ending .{ext}, not one")
        return None
    return found[0]


def compare(what, expected, got):
    """Cells beyond what a reader returned count as empty; a reader's extra cells must be empty."""
    rows = max(len(expected), len(got))
    cols = max([len(r) for r in expected] + [len(r) for r in got] + [0])
    bad = 0
    for r in range(rows):
        for c in range(cols):
            want = expected[r][c] if r < len(expected) and c < len(expected[r]) else ""
            have = got[r][c] if r < len(got) and c < len(got[r]) else ""
            if want != have:
                bad += 1
                if bad <= 10:
                    fail(f"{what}: row {r} col {c}: {have!r}, expected {want!r}")
    if bad == 0:
        print(f"{what}: {len(expected)} rows x {len(expected[0]) if expected else 0} columns as held")


def soffice(profile, out, infilter, files):
    command = ["soffice", f"-env:UserInstallation=file://{profile}", "--headless"]
    if infilter:
        command.append(f"--infilter={infilter}")
    command += ["--convert-to", f"csv:{CSV_OUT}", "--outdir", out] + files
    subprocess.run(command, check=True, timeout=240, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def read_csv(path):
    if not os.path.exists(path):
        fail(f"LibreOffice wrote no {path}")
        return []
    with open(path, encoding="utf-8", newline="") as file:
        return list(csv.reader(file))


class TableParser(html.parser.HTMLParser):
    """The parts of a document the statistics page is made of: style text, tables, rows, cells."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.style = ""
        self.tables = []  # attributes of each table element
        self.rows = []  # [(class, text)] per row
        self.in_style = False
        self.cell = None

    def handle_starttag(self, tag, attrs):
        if tag == "style":
            self.in_style = True
        elif tag == "table":
            self.tables.append(dict(attrs))
        elif tag == "tr":
            self.rows.append([])
        elif tag == "td":
            self.cell = [dict(attrs).get("class"), ""]

    def handle_endtag(self, tag):
        if tag == "style":
            self.in_style = False
        elif tag == "td" and self.cell is not None:
            self.rows[-1].append(tuple(self.cell))
            self.cell = None

    def handle_data(self, data):
        if self.in_style:
            self.style += data
        elif self.cell is not None:
            self.cell[1] += data


def check_html(kind, path, expected, work):
    name = f"{kind}.html"
    raw = open(path, "rb").read()
    if not raw.startswith(b"<style>\r\n") or re.search(rb"<html", raw, re.I):
        fail(f"{name}: the file does not open with its style block, or has an html element")
    profile = os.path.join(work, f"chromium-{kind}")
    shutil.rmtree(profile, ignore_errors=True)
    result = subprocess.run(
        ["chromium"] + CHROMIUM_FLAGS + [f"--user-data-dir={profile}", "--dump-dom",
                                         "file://" + os.path.abspath(path)],
        capture_output=True, timeout=120)
    if result.returncode != 0 or not result.stdout:
        fail(f"{name}: Chromium read nothing (exit {result.returncode})")
        return
    page = TableParser()
    page.feed(result.stdout.decode("utf-8"))
    styles = set(re.findall(r"^\.c(\d+) \{[^}]*\}$", page.style, re.M))
    if not styles:
        fail(f"{name}: no style classes in the style block")
    want_table = {"border": "1", "cellspacing": "0", "cellpadding": "0", "width": "100%"}
    if page.tables != [want_table]:
        fail(f"{name}: tables {page.tables}, expected one with {want_table}")
    for r, row in enumerate(page.rows):
        for c, (cls, _) in enumerate(row):
            if not cls or not re.fullmatch(r"c\d+", cls) or cls[1:] not in styles:
                fail(f"{name}: row {r} col {c}: class {cls!r} is not one of the style block's")
    if any(len(row) != len(expected[0]) for row in page.rows):
        fail(f"{name}: rows of {sorted(set(len(row) for row in page.rows))} cells, "
             f"expected {len(expected[0])}")
    # An empty cell holds a no-break space.
    compare(f"{name} (Chromium)", [[text or "\xa0" for text in row] for row in expected],
            [[text for _, text in row] for row in page.rows])
    if len(page.rows) != len(expected):
        fail(f"{name}: {len(page.rows)} rows, expected {len(expected)}")


def main():
    folder, work = sys.argv[1], os.path.abspath(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    expected = {kind: read_cells(os.path.join(folder, f"{kind}.cells")) for kind in KINDS}
    files = {(kind, ext): the_file(folder, kind, ext) for kind in KINDS
             for ext in ("xls", "csv", "html")}
    if failures:
        return 1

    profile = os.path.join(work, "libreoffice-profile")
    for ext, infilter in (("xls", None), ("csv", CSV_IN_1252)):
        out = os.path.join(work, f"from-{ext}")
        soffice(profile, out, infilter, [files[(kind, ext)] for kind in KINDS])
        for kind in KINDS:
            stem = os.path.splitext(os.path.basename(files[(kind, ext)]))[0]
            compare(f"{kind}.{ext} (LibreOffice)", expected[kind],
                    read_csv(os.path.join(out, stem + ".csv")))
    for kind in KINDS:
        check_html(kind, files[(kind, "html")], expected[kind], work)

    if failures:
        print(f"{len(failures)} differences")
        return 1
    print("every statistics file reads back as the grids held it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
