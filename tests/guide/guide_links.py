#!/usr/bin/env python3
"""Every local link, anchor and picture of the user guide's pages resolves.

usage: guide_links.py GUIDE_DIR [--shots-program PROGRAM]

A link names a file of the guide folder and, after "#", an id in that page. A picture is
images/en/SHOT.png on an English page and images/ja/SHOT.png on a Japanese one, SHOT being one of
the screenshots the guide's shot tool makes (its --list when PROGRAM is given, else the fixed list
below), and the file must be there. Prints one line per fault; exits 1 when there is any.
"""
import html.parser
import os
import re
import subprocess
import sys
import urllib.parse

SHOTS = [
    "clock-analog", "clock-digital", "clock-daynight", "clock-menu",
    "options-timer", "options-signal", "options-launcher", "options-clip", "options-skin",
    "options-language", "options-custom", "alarm-message", "launcher-menu", "clip-menu",
    "setup-wizard", "compress", "editor-main", "editor-background", "editor-hands",
    "editor-buttons", "editor-preview",
]


class Page(html.parser.HTMLParser):
    """The ids, links and pictures of one page, each with its line."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.language = ""
        self.ids = {}
        self.duplicates = []
        self.links = []
        self.pictures = []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        line = self.getpos()[0]
        if tag == "html":
            self.language = attrs.get("lang") or ""
        for key in ("id", "name") if tag == "a" else ("id",):
            value = attrs.get(key)
            if value is None:
                continue
            if value in self.ids and self.ids[value] != line:
                self.duplicates.append((line, value))
            self.ids.setdefault(value, line)
        if tag in ("a", "link") and attrs.get("href") is not None:
            self.links.append((line, attrs["href"]))
        if tag == "img":
            self.pictures.append((line, attrs.get("src") or "", attrs.get("alt")))


def read_page(path):
    page = Page()
    with open(path, encoding="utf-8") as f:
        page.feed(f.read())
    page.close()
    return page


def is_external(target):
    return bool(urllib.parse.urlsplit(target).scheme) or target.startswith("//")


def check(guide, shots):
    """The faults of every .html page of the guide folder, as "page:line: what" lines."""
    names = sorted(n for n in os.listdir(guide) if n.endswith(".html"))
    pages = {n: read_page(os.path.join(guide, n)) for n in names}
    faults = []
    for name, page in pages.items():
        def fault(line, text):
            faults.append(f"{name}:{line}: {text}")

        for line, value in page.duplicates:
            fault(line, f'id "{value}" is given twice')
        folder = {"en": "en", "ja": "ja"}.get(page.language.split("-")[0])
        if folder is None:
            fault(1, f'<html lang="{page.language}"> is neither English nor Japanese')
        for line, target in page.links:
            if is_external(target):
                continue
            parts = urllib.parse.urlsplit(target)
            file = urllib.parse.unquote(parts.path) or name
            if not os.path.isfile(os.path.join(guide, file)):
                fault(line, f'"{target}": no file {file} in the guide')
                continue
            if parts.fragment and file.endswith(".html"):
                other = pages.get(file) or read_page(os.path.join(guide, file))
                if parts.fragment not in other.ids:
                    fault(line, f'"{target}": no id "{parts.fragment}" in {file}')
        for line, src, alt in page.pictures:
            if not alt:
                fault(line, f'picture "{src}" has no alt text')
            match = re.fullmatch(r"images/(en|ja)/([a-z0-9-]+)\.png", src)
            if not match:
                fault(line, f'picture "{src}" is not images/LANGUAGE/SHOT.png')
                continue
            if folder and match.group(1) != folder:
                fault(line, f'picture "{src}" is not in images/{folder} of this page\'s language')
            if match.group(2) not in shots:
                fault(line, f'picture "{src}": "{match.group(2)}" is not a shot of the guide')
            elif not os.path.isfile(os.path.join(guide, src)):
                fault(line, f'picture "{src}" is missing')
    return faults


def listed_shots(program):
    out = subprocess.run([program, "--list"], check=True, capture_output=True, text=True).stdout
    return [line.strip() for line in out.splitlines() if line.strip()]


def main(argv):
    if len(argv) not in (2, 4) or (len(argv) == 4 and argv[2] != "--shots-program"):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    guide = argv[1]
    shots = listed_shots(argv[3]) if len(argv) == 4 else SHOTS
    if not any(n.endswith(".html") for n in os.listdir(guide)):
        print(f"FAIL: no pages in {guide}", file=sys.stderr)
        return 1
    faults = check(guide, shots)
    for f in faults:
        print(f"FAIL: {f}", file=sys.stderr)
    if faults:
        return 1
    print(f"PASS: the links and pictures of {guide} resolve")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
