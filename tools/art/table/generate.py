#!/usr/bin/python3
"""Draws the table's pictures into assets/art: all of them, or those of the modules named as arguments."""

import importlib
import sys

sys.dont_write_bytecode = True

for name in sys.argv[1:] or ["pieces", "cards", "tables", "dealers", "signs", "effects"]:
    importlib.import_module(name).main()
