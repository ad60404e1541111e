#!/usr/bin/python3
"""Draws the controls' skins and the pictures of menu and shop into assets/art: all, or the modules named."""

import importlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.append(str(Path(__file__).resolve().parents[1] / "table"))

for name in sys.argv[1:] or ["skins", "currency", "brand", "city", "games", "badges", "shop", "features"]:
    importlib.import_module(name).main()
