#!/usr/bin/env python3
"""Holds every include line of the tree against the layering; run by ctest.

    scripts/check_layering.py [ROOT]      one line per broken rule, exit status 1 if any
    scripts/check_layering.py --self-test a small tree that breaks each rule once

The engine's layers name what each folder may include (what it lists, and what those
list in turn); the rest are rules over folders and outside libraries. The rules are data
at the top, so a new layer or folder is one line here.
"""
import os
import re
import sys
import tempfile

# Each engine folder and the folders it builds on directly. A folder may include itself
# and everything below it.
ENGINE_LAYERS = {
    "core": [],
    "sequence": ["core"],
    "scene": ["core", "sequence"],
    "store": ["core"],
    "physics": ["scene"],
    "nav": ["scene"],
    "anim": ["scene"],
    "tween": ["scene"],
    "visual": ["scene"],
    "input": ["scene"],
    "audio": ["scene"],
    "resources": ["scene"],
    "services": ["scene"],
    "ui": ["scene", "input"],
    "render": ["scene", "ui", "visual"],
    "platform": ["scene", "render", "input", "services", "audio"],
}
# Files that are a library of their own inside another folder, with that library's layers.
ENGINE_PIECES = {
    "engine/ui/ui_tweens": ["ui", "tween"],
}

# Outside libraries and the one place that may include each.
OUTSIDE_LIBRARIES = {
    "Bullet": (re.compile(r"^(bt\w+\.h|Bullet\w*/|LinearMath/)"), "engine/physics/"),
    "Recast/Detour": (re.compile(r"^(Detour\w*\.h|Recast\w*\.h|DetourTileCache|recastnavigation/)"), "engine/nav/"),
    "SDL": (re.compile(r"^SDL2?(/|_|\.h)"), ("engine/platform/", "engine/render/", "tests/engine/platform/")),
}

# Every other top folder is the game's: shell, minigames, app, framework and the rest.
NOT_GAME = ("engine", "tests", "bench")
# The renderer is the window's: only the window runner and the picture table it hands over.
RENDER_USERS = ("app/window_run.", "pictures/")
# The picture table is the window's data, nobody else's.
PICTURE_USERS = ("app/window_run.", "pictures/", "tests/pictures/", "bench/bench_render.")
# The framework is the game's toolkit, below every other game folder.
FRAMEWORK_MAY_INCLUDE = ("engine/", "framework/")

# Known breaks that another change removes; each names its file and what it may include.
PENDING: set = set()
# Benchmarks that measure a layer against the library under it, with the same workload.
BASELINES = {
    ("bench/bench_physics.cpp", "Bullet"),
    ("bench/bench_raycast.cpp", "Bullet"),
    ("bench/bench_triggers.cpp", "Bullet"),
    ("bench/bench_nav.cpp", "Recast/Detour"),
    ("bench/bench_nav.cpp", "engine/nav/internal/"),
}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".cpp.in", ".h.in")
SKIPPED_DIRS = {".git", "assets", "docs", "scripts"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def closure(layer):
    seen, todo = set(), [layer]
    while todo:
        name = todo.pop()
        if name not in seen:
            seen.add(name)
            todo.extend(ENGINE_LAYERS.get(name, []))
    return seen


def engine_layers_of(path):
    """The engine folders a file under engine/ may include, or None for another file."""
    parts = path.split("/")
    if parts[0] != "engine" or len(parts) < 3:
        return None
    stem = os.path.splitext(path)[0]
    for piece, layers in ENGINE_PIECES.items():
        if stem == piece:
            allowed = {parts[1]}
            for layer in layers:
                allowed |= closure(layer)
            return allowed
    return closure(parts[1])


def sources(root):
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root).replace(os.sep, "/")
        dirs[:] = sorted(d for d in dirs
                         if not (rel == "." and (d in SKIPPED_DIRS or d.startswith("build") or d.startswith("."))))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                path = name if rel == "." else rel + "/" + name
                yield path


def includes(root, path):
    """(line number, kind, target): kind '"' targets are paths from the root where they exist."""
    here = os.path.dirname(path)
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, target = m.groups()
            if kind == '"' and not os.path.exists(os.path.join(root, target)):
                beside = os.path.normpath(os.path.join(here, target)).replace(os.sep, "/")
                if os.path.exists(os.path.join(root, beside)):
                    target = beside
            yield number, kind, target


def top(path):
    return path.split("/")[0]


def is_game(path):
    return "/" in path and top(path) not in NOT_GAME


def minigame_of(path):
    parts = path.split("/")
    return parts[1] if parts[0] == "minigames" and len(parts) > 2 else None


def breaks(path, kind, target):
    """The rules this one include breaks, as short sentences."""
    found = []
    if kind == "<":
        for library, (pattern, owners) in OUTSIDE_LIBRARIES.items():
            if pattern.match(target) and not path.startswith(owners) and (path, library) not in BASELINES:
                owners = owners if isinstance(owners, tuple) else (owners,)
                found.append(f"{library} belongs to {', '.join(owners)}")
        return found

    allowed = engine_layers_of(path)
    if allowed is not None:
        if top(target) != "engine":
            found.append("the engine includes nothing outside engine/")
        else:
            layer = target.split("/")[1] if target.count("/") >= 2 else None
            if layer and layer not in allowed:
                found.append(f"engine/{path.split('/')[1]} sits below engine/{layer}")
    if path.startswith("tests/engine/") and top(target) not in ("engine", "tests") \
            and not target.startswith("tests/engine/"):
        found.append("engine tests include only the engine")
    m = re.match(r"^engine/(\w+)/internal/", target)
    if m and not path.startswith((f"engine/{m.group(1)}/", f"tests/engine/{m.group(1)}/")) \
            and (path, f"engine/{m.group(1)}/internal/") not in BASELINES:
        found.append(f"engine/{m.group(1)}/internal/ is private to engine/{m.group(1)}")

    if top(path) == "shell" and top(target) == "minigames" and (path, "minigames/") not in PENDING:
        found.append("the shell includes no minigame")
    if minigame_of(path) and minigame_of(target) and minigame_of(path) != minigame_of(target):
        found.append("a minigame includes no other minigame")
    if is_game(path) and target.startswith("engine/render/") and not path.startswith(RENDER_USERS):
        found.append("only the window runner and pictures/ include engine/render")
    if top(target) == "pictures" and not path.startswith(PICTURE_USERS):
        found.append("pictures/ is handed to the renderer by the window runner alone")
    if top(path) == "framework" and "/" in target and not target.startswith(FRAMEWORK_MAY_INCLUDE):
        found.append("framework/ sits below every other game folder")
    return found


def check(root):
    problems = []
    for path in sources(root):
        for number, kind, target in includes(root, path):
            for rule in breaks(path, kind, target):
                shown = f"<{target}>" if kind == "<" else f'"{target}"'
                problems.append(f"{path}:{number}: includes {shown}: {rule}")
    return problems


def self_test():
    """Every rule fails once on a small tree, and a clean include passes."""
    bad = {
        "engine/core/a.h": '#include "shell/prefs.h"',
        "engine/scene/b.h": '#include "engine/ui/canvas.h"',
        "engine/ui/c.h": '#include "engine/render/renderer.h"',
        "engine/anim/d.cpp": "#include <btBulletDynamicsCommon.h>",
        "engine/physics/e.cpp": "#include <DetourCrowd.h>",
        "fighters/f.cpp": '#include "engine/nav/internal/crowd.h"',
        "shell/g.cpp": '#include "minigames/one/one.h"',
        "minigames/one/h.cpp": '#include "minigames/two/two.h"',
        "rewards/i.cpp": '#include "engine/render/world_drawer.h"',
        "framework/j.cpp": '#include "shell/sound_player.h"',
        "shell/k.cpp": '#include "pictures/sprite_pictures.h"',
        "tests/engine/audio/l.cpp": '#include "audio/sound_recipes.h"',
        "boosters/m.cpp": "#include <SDL.h>",
    }
    good = {
        "engine/render/n.cpp": '#include "engine/ui/canvas.h"\n#include "engine/core/math.h"',
        "engine/ui/ui_tweens.cpp": '#include "engine/tween/tween.h"',
        "engine/nav/o.cpp": '#include "engine/nav/internal/crowd.h"\n#include <DetourCrowd.h>',
        "app/window_run.cpp": '#include "engine/render/world_drawer.h"\n#include "pictures/sprite_pictures.h"',
        "app/table.cpp": '#include "minigames/one/one.h"\n#include "minigames/two/two.h"',
        "minigames/one/p.cpp": '#include "minigames/one/one.h"\n#include "shell/prefs.h"',
        "tests/engine/audio/q.cpp": '#include "engine/audio/audio_clips.h"\n#include "fixture.h"',
        "tests/engine/audio/fixture.h": "#pragma once",
    }
    targets = ["shell/prefs.h", "engine/ui/canvas.h", "engine/render/renderer.h", "engine/nav/internal/crowd.h",
               "minigames/one/one.h", "minigames/two/two.h", "engine/render/world_drawer.h",
               "shell/sound_player.h", "pictures/sprite_pictures.h", "audio/sound_recipes.h",
               "engine/core/math.h", "engine/tween/tween.h", "engine/audio/audio_clips.h"]
    with tempfile.TemporaryDirectory() as root:
        for path, text in list(bad.items()) + list(good.items()) + [(t, "#pragma once") for t in targets]:
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text + "\n")
        problems = check(root)
    failed = False
    for path in bad:
        if not any(p.startswith(path + ":") for p in problems):
            print(f"self-test: {path} should break a rule and does not")
            failed = True
    for p in problems:
        if p.split(":")[0] not in bad:
            print(f"self-test: a clean include was refused: {p}")
            failed = True
    if not failed:
        print(f"self-test: {len(bad)} bad includes refused, {len(good)} clean files passed")
    return 1 if failed else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) break the layering")
        return 1
    print("the includes follow the layering")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
