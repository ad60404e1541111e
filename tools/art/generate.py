#!/usr/bin/python3
"""Redraws the pictures in assets/: all of them, or those of the groups and modules named, as in "table menu.city"."""

import importlib
import sys

GROUPS = {
    "table": ["pieces", "cards", "tables", "dealers", "signs", "effects"],
    "menu": ["skins", "currency", "brand", "city", "games", "badges", "shop", "features"],
    "people": ["avatars", "emoji"],
}


def main():
    modules = [f"{group}.{module}" for group in GROUPS for module in GROUPS[group]]
    wanted = set(sys.argv[1:] or GROUPS)
    if unknown := wanted - {*GROUPS, *modules}:
        sys.exit(f"Unknown: {' '.join(sorted(unknown))}. Choose from: {' '.join([*GROUPS, *modules])}")
    for module in modules:
        if wanted & {module, module.partition(".")[0]}:
            importlib.import_module(module).main()


if __name__ == "__main__":
    main()
