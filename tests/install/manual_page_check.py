#!/usr/bin/python3
"""The manual page as installed: mandoc finds nothing to lint, and each entry
of the title menu (the screens a player reaches from it) is named in it.
Usage: manual_page_check.py MANUAL_PAGE TITLE_MENU_SOURCE"""
import re
import subprocess
import sys

page_path, menu_path = sys.argv[1:3]
faults = []

lint = subprocess.run(["mandoc", "-T", "lint", "-W", "all", page_path], capture_output=True, text=True)
if lint.returncode != 0 or lint.stdout or lint.stderr:
    faults.append("mandoc -T lint:\n" + lint.stdout + lint.stderr)

# The menu's table: one {TitleEntry::name, "Label", shown, choose} line an entry.
menu = open(menu_path, encoding="utf-8").read()
table = re.search(r"kEntries\[\] = \{(.*?)\n\};", menu, re.S)
labels = re.findall(r'^\s*\{TitleEntry::\w+, (?:N_\()?"([^"]+)"', table.group(1), re.M) if table else []
if not labels:
    faults.append(f"no entries found in {menu_path}'s kEntries")

# The page as man shows it: fonts and escapes dropped, lines joined.
text = subprocess.run(["mandoc", "-T", "utf8", page_path], capture_output=True, text=True, check=True).stdout
text = " ".join(re.sub(r".\x08", "", text).split())
for label in labels:
    if label not in text:
        faults.append(f"the title menu's entry \"{label}\" is not named in the manual page")

for fault in faults:
    print(f"FAIL: {fault}", file=sys.stderr)
if not faults:
    print(f"ok: mandoc lint clean; the title menu's {', '.join(labels)} named")
sys.exit(1 if faults else 0)
