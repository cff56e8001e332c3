#!/usr/bin/env python3
"""The guide's link check finds each kind of broken link and picture, and passes a sound guide."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import guide_links  # noqa: E402


def page(lang, body):
    return f'<!DOCTYPE html><html lang="{lang}"><head><link rel="stylesheet" href="guide.css"></head>' \
           f'<body>\n{body}\n</body></html>'


SOUND = {
    "guide.css": "",
    "index.html": page("en", '<h2 id="top">Top</h2><a href="hs_create.html#step">editor</a>'
                             '<img src="images/en/clock-menu.png" alt="menu"><a href="https://horvane.org/">web</a>'),
    "hs_create.html": page("en", '<p id="step"><a href="#step">here</a> <a href="index.html#top">clock</a></p>'),
    "index.ja.html": page("ja", '<img src="images/ja/clock-menu.png" alt="メニュー"><a href="index.html">English</a>'),
    "images/en/clock-menu.png": "png",
    "images/ja/clock-menu.png": "png",
}

# Each case: files changed from the sound guide (None removes one), and a fault it must report.
CASES = [
    ("sound guide", {}, None),
    ("missing page", {"index.html": page("en", '<a href="editor.html">x</a>')}, 'no file editor.html'),
    ("missing anchor", {"hs_create.html": page("en", '<a href="index.html#bottom">x</a>')},
     'no id "bottom" in index.html'),
    ("missing anchor on the same page", {"hs_create.html": page("en", '<p id="a"><a href="#b">x</a></p>')},
     'no id "b" in hs_create.html'),
    ("missing style sheet", {"guide.css": None}, 'no file guide.css'),
    ("unknown shot", {"index.html": page("en", '<img src="images/en/clock-mennu.png" alt="m">')},
     '"clock-mennu" is not a shot'),
    ("shot of the other language", {"index.html": page("en", '<img src="images/ja/clock-menu.png" alt="m">')},
     'not in images/en'),
    ("shot file missing", {"images/ja/clock-menu.png": None}, 'picture "images/ja/clock-menu.png" is missing'),
    ("picture elsewhere", {"index.html": page("en", '<img src="shots/clock-menu.png" alt="m">')},
     'is not images/LANGUAGE/SHOT.png'),
    ("picture without alt text", {"index.html": page("en", '<img src="images/en/clock-menu.png">')},
     'has no alt text'),
    ("id given twice", {"hs_create.html": page("en", '<p id="step"></p>\n<p id="step"></p>')},
     'id "step" is given twice'),
]


class TestGuideLinks(unittest.TestCase):
    def test_cases(self):
        for name, changes, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as guide:
                files = {**SOUND, **changes}
                for path, text in files.items():
                    if text is None:
                        continue
                    os.makedirs(os.path.dirname(os.path.join(guide, path)), exist_ok=True)
                    with open(os.path.join(guide, path), "w", encoding="utf-8") as f:
                        f.write(text)
                faults = guide_links.check(guide, guide_links.SHOTS)
                if expected is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertTrue(any(expected in f for f in faults), faults)


if __name__ == "__main__":
    unittest.main()
