#!/usr/bin/python3
"""Room design helper: counts the fillings of a target shape, searches shape
families for a wanted number of distinct solutions, and lays out a room source
(outline, holes, scattered blocks, decoration) around a chosen shape.

  design.py count  --pieces PLT SHAPE.txt
  design.py search --pieces FILNPTUVWXYZ [--want 300] [--top 10] [--family all]
  design.py room   --room 5 --shape SHAPE.txt [--at X,Y] [--seed 1] [--decor 4] [--note TEXT]

A shape file is a picture: ':' (or 'o') marks a cell of the area, '@' a hole
inside it, anything else is outside. The solver is pv_solve (--solver, or
$PV_SOLVE, or build-rooms/tools/solver/pv_solve under the repository).
"""
import argparse
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.dirname(HERE))
import game_facts  # noqa: E402

W, H = 20, 16
WALLS = ''.join(mark for mark, _ in game_facts.wall_kinds())  # kinds 1, 2, ...
OUTLINE, CORNER, PILLAR, HEDGE, CRATE, IRON, BOULDER = WALLS
FIXED_AREAS = game_facts.fixed_areas()

SHAPES = {'F': ['.##', '##.', '.#.'], 'I': ['#####'], 'L': ['####', '#...'], 'N': ['##..', '.###'],
          'P': ['##', '##', '#.'], 'T': ['###', '.#.', '.#.'], 'U': ['#.#', '###'],
          'V': ['#..', '#..', '###'], 'W': ['#..', '##.', '.##'], 'X': ['.#.', '###', '.#.'],
          'Y': ['####', '.#..'], 'Z': ['##.', '.#.', '.##'], 'O': ['##', '##']}


def solver_path(args):
    return args.solver or os.environ.get('PV_SOLVE') or os.path.join(ROOT, 'build-rooms/tools/solver/pv_solve')


# --- shapes -----------------------------------------------------------------

def read_shape(path):
    with open(path) as f:
        rows = [r.rstrip('\n') for r in f]
    area = {(x, y) for y, r in enumerate(rows) for x, c in enumerate(r) if c in ':o'}
    holes = {(x, y) for y, r in enumerate(rows) for x, c in enumerate(r) if c == '@'}
    return area, holes


def picture(cells, mark=':'):
    xs = [x for x, _ in cells]
    ys = [y for _, y in cells]
    return [''.join(mark if (x, y) in cells else '.' for x in range(min(xs), max(xs) + 1))
            for y in range(min(ys), max(ys) + 1)]


def orientations(cells):
    out = set()
    for t in range(8):
        c = list(cells)
        for _ in range(t & 3):
            c = [(-y, x) for x, y in c]
        if t & 4:
            c = [(-x, y) for x, y in c]
        mx, my = min(x for x, _ in c), min(y for _, y in c)
        out.add(tuple(sorted((x - mx, y - my) for x, y in c)))
    return sorted(out)


def piece_cells(letter):
    return [(x, y) for y, r in enumerate(SHAPES[letter]) for x, c in enumerate(r) if c == '#']


def count(solver, area, pieces, extra=()):
    """Distinct fillings of `area` by the pieces (letters)."""
    rows = picture(area, 'o')
    with tempfile.NamedTemporaryFile('w', suffix='.txt', delete=False) as f:
        f.write('\n'.join(r.replace('.', ' ') for r in rows) + '\n')
        name = f.name
    try:
        out = subprocess.run([solver, '-f', name, '-p', pieces, *extra], capture_output=True, text=True)
    finally:
        os.unlink(name)
    words = out.stdout.split()
    if out.returncode != 0 and not words:
        sys.exit('design.py: pv_solve failed: ' + out.stderr.strip())
    return int(words[0]) if words and words[0].isdigit() else 0


def rows_shape(lengths, offsets):
    return {(offsets[y] + x, y) for y, n in enumerate(lengths) for x in range(n)}


def families(area_size, rng, samples):
    """Candidate areas of `area_size` cells: (family, cells)."""
    found = []
    # Rectangles, and rectangles with holes (the holes stay walls).
    for w in range(3, 19):
        for h in range(3, 15):
            rect = {(x, y) for x in range(w) for y in range(h)}
            if w * h == area_size:
                found.append(('rectangle', rect))
            extra = w * h - area_size
            if 0 < extra <= 16 and w >= 5 and h >= 5:
                for _ in range(samples // 20 + 1):
                    holes = symmetric_holes(w, h, extra, rng)
                    if holes:
                        found.append(('holes', rect - holes))
    # Frames: a rectangle less a centred rectangle.
    for w in range(5, 19):
        for h in range(5, 15):
            for iw in range(1, w - 1):
                for ih in range(1, h - 1):
                    if w * h - iw * ih == area_size and (w - iw) % 2 == 0 and (h - ih) % 2 == 0 and \
                            (w - iw) // 2 <= 3 and (h - ih) // 2 <= 3:
                        x0, y0 = (w - iw) // 2, (h - ih) // 2
                        found.append(('frame', {(x, y) for x in range(w) for y in range(h)
                                                if not (x0 <= x < x0 + iw and y0 <= y < y0 + ih)}))
    # Mirror-symmetric row profiles: crosses, diamonds, towers, arrows.
    for _ in range(samples):
        shape = symmetric_profile(area_size, rng)
        if shape:
            found.append(('profile', shape))
    # Stairs: rows of equal length, each shifted by the same step.
    for h in range(3, 13):
        if area_size % h:
            continue
        n = area_size // h
        for step in (1, 2):
            if n + step * (h - 1) <= 18 and n > step:
                found.append(('stairs', rows_shape([n] * h, [step * y for y in range(h)])))
    return found


def symmetric_holes(w, h, extra, rng):
    holes = set()
    for _ in range(50):
        if len(holes) == extra:
            return holes
        x, y = rng.randrange(1, w - 1), rng.randrange(1, h - 1)
        group = {(x, y), (w - 1 - x, y), (x, h - 1 - y), (w - 1 - x, h - 1 - y)}
        if len(holes | group) <= extra and not any((a, b) in holes for a, b in group):
            holes |= group
    return holes if len(holes) == extra else None


def symmetric_profile(area_size, rng):
    """Rows centred on one axis, lengths a random walk brought to the exact size."""
    h = rng.randrange(3, 13)
    width = rng.randrange(3, 17)
    if (h * width - area_size) % 2:
        return None
    lengths = [width - 2 * rng.randrange(0, width // 2 + 1)]
    for _ in range(h - 1):
        lengths.append(min(width, max(width % 2 or 2, lengths[-1] + 2 * rng.choice((-2, -1, 0, 0, 1, 2)))))
    for _ in range(400):
        total = sum(lengths)
        if total == area_size:
            break
        i = rng.randrange(h)
        step = 2 if total < area_size else -2
        if (width % 2 or 2) <= lengths[i] + step <= width:
            lengths[i] += step
    if sum(lengths) != area_size or max(lengths) != width:
        return None
    return rows_shape(lengths, [(width - n) // 2 for n in lengths])


def connected(cells):
    cells = set(cells)
    todo = [next(iter(cells))]
    seen = set(todo)
    while todo:
        x, y = todo.pop()
        for d in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            n = (x + d[0], y + d[1])
            if n in cells and n not in seen:
                seen.add(n)
                todo.append(n)
    return len(seen) == len(cells)


def canonical(cells):
    return orientations(cells)[0]


# --- rooms ------------------------------------------------------------------

def enclosed(grid):
    """Cells that are no wall and have walls left, right, above and below."""
    out = set()
    for y in range(H):
        for x in range(W):
            if grid[y][x] in WALLS:
                continue
            row, col = grid[y], [grid[j][x] for j in range(H)]
            if any(c in WALLS for c in row[:x]) and any(c in WALLS for c in row[x + 1:]) and \
                    any(c in WALLS for c in col[:y]) and any(c in WALLS for c in col[y + 1:]):
                out.add((x, y))
    return out


def neighbours8(x, y):
    return [(x + a, y + b) for a in (-1, 0, 1) for b in (-1, 0, 1) if (a, b) != (0, 0)]


def outline_room(area, holes):
    """A board with the area's outline ('#' straight, '+' where it turns) and its holes."""
    grid = [['.'] * W for _ in range(H)]
    for x, y in area:
        grid[y][x] = ':'
    # Outside: the cells reached from the board's edge without crossing the area.
    outside, todo = set(), [(x, y) for x in range(W) for y in range(H)
                           if (x in (0, W - 1) or y in (0, H - 1)) and (x, y) not in area]
    outside.update(todo)
    while todo:
        x, y = todo.pop()
        for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if 0 <= n[0] < W and 0 <= n[1] < H and n not in area and n not in outside:
                outside.add(n)
                todo.append(n)
    inner = {(x, y) for x in range(W) for y in range(H) if (x, y) not in area and (x, y) not in outside}
    inner |= holes
    for x, y in inner:
        grid[y][x] = PILLAR if small_group(inner, (x, y)) else HEDGE
    ring = {n for c in area for n in neighbours8(*c) if n not in area and n not in inner}
    for x, y in ring:
        if not (0 <= x < W and 0 <= y < H):
            return None
        grid[y][x] = OUTLINE
    for x, y in ring:
        h = (x - 1, y) in ring and (x + 1, y) in ring
        v = (x, y - 1) in ring and (x, y + 1) in ring
        if h == v:
            grid[y][x] = CORNER
    return grid


def small_group(cells, start):
    group, todo = {start}, [start]
    while todo:
        x, y = todo.pop()
        for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if n in cells and n not in group:
                group.add(n)
                todo.append(n)
    return len(group) <= 2


def place_blocks(grid, letters, rng, keep_out, wall_gap):
    """Scatters the blocks, turned at random, on floor outside the area, one cell
    apart from each other (and from the walls with `wall_gap`)."""
    taken = set()
    for letter in letters:
        spots = []
        for o in orientations(piece_cells(letter)):
            for oy in range(H):
                for ox in range(W):
                    cells = [(x + ox, y + oy) for x, y in o]
                    if all(0 <= x < W and 0 <= y < H and grid[y][x] == '.' and (x, y) not in keep_out and
                           not any(n in taken for n in neighbours8(x, y)) and
                           not (wall_gap and any(0 <= a < W and 0 <= b < H and grid[b][a] in WALLS
                                                 for a, b in neighbours8(x, y)))
                           for x, y in cells):
                        spots.append(cells)
        if not spots:
            return False
        cells = rng.choice(spots)
        for x, y in cells:
            grid[y][x] = letter
            taken.add((x, y))
    return True


# Decoration clusters for a board corner, as (dx, dy, wall) from the corner inwards.
CLUSTERS = [[(0, 0, CRATE), (1, 0, CRATE)], [(0, 0, CRATE), (0, 1, CRATE)], [(0, 0, BOULDER)],
            [(0, 0, HEDGE), (1, 0, HEDGE), (2, 0, HEDGE)], [(0, 0, HEDGE), (0, 1, HEDGE), (0, 2, HEDGE)],
            [(0, 0, CRATE), (1, 0, CRATE), (0, 1, CRATE)], [(0, 0, BOULDER), (1, 0, BOULDER)]]


def decorate(grid, corners, rng, area):
    """Small clusters of crates, boulders or hedge in some of the board's corners,
    clear of the outline, where they enclose nothing."""
    spots = [(0, 0, 1, 1), (W - 1, 0, -1, 1), (0, H - 1, 1, -1), (W - 1, H - 1, -1, -1)]
    rng.shuffle(spots)
    for cx, cy, sx, sy in spots[:corners]:
        cluster = rng.choice(CLUSTERS)
        cells = [(cx + sx * dx, cy + sy * dy, wall) for dx, dy, wall in cluster]
        if any(grid[y][x] != '.' or any(0 <= a < W and 0 <= b < H and grid[b][a] in WALLS + ':'
                                        for a, b in neighbours8(x, y)) for x, y, _ in cells):
            continue
        for x, y, wall in cells:
            grid[y][x] = wall
        if area is not None and enclosed(grid) != area:
            for x, y, _ in cells:
                grid[y][x] = '.'


def lay_out(args):
    letters = ''.join(letter for _, letter, first in game_facts.blocks() if first <= args.room)
    rng = random.Random(args.seed)
    fixed = args.room in FIXED_AREAS
    if fixed:
        area = FIXED_AREAS[args.room]
        holes = set()
    else:
        shape, holes = read_shape(args.shape)
        if args.at:
            ox, oy = map(int, args.at.split(','))
        else:  # centred on the board
            ox = (W - 1 - max(x for x, _ in shape)) // 2
            oy = (H - 1 - max(y for _, y in shape)) // 2
        area = {(x + ox, y + oy) for x, y in shape}
        holes = {(x + ox, y + oy) for x, y in holes}
    for attempt in range(400):
        grid = fixed_room(args.room) if fixed else outline_room(area, holes)
        if grid is None:
            sys.exit('design.py: the outline leaves the board; move the shape with --at')
        if not fixed and enclosed(grid) != area:
            extra = sorted(enclosed(grid) ^ area)
            sys.exit('design.py: the walls enclose other cells than the area: %s' % extra[:8])
        decorate(grid, args.decor, rng, None if fixed else area)
        order = list(letters)
        rng.shuffle(order)
        if not place_blocks(grid, order, rng, area, attempt < 200):
            continue
        if not fixed and enclosed(grid) != area:
            continue
        break
    else:
        sys.exit('design.py: no room for the blocks; try another --at or --seed')
    solutions = count(solver_path(args), area, letters)
    print('# Room %d: %s' % (args.room, args.note or ''))
    print('room: %d' % args.room)
    print('solutions: %d' % solutions)
    for row in grid:
        print(''.join(row))


def fixed_room(room):
    """A room of a fixed area (17, 32): the area between iron rails."""
    area = FIXED_AREAS[room]
    grid = [['.'] * W for _ in range(H)]
    for x, y in area:
        grid[y][x] = ':'
    rail = {n for c in area for n in neighbours8(*c) if n not in area and 0 <= n[0] < W and 0 <= n[1] < H}
    for x, y in rail:
        grid[y][x] = IRON
    for x, y in rail:
        h = (x - 1, y) in rail and (x + 1, y) in rail
        v = (x, y - 1) in rail and (x, y + 1) in rail
        if h == v and 0 < x < W - 1:
            grid[y][x] = CORNER
    return grid


# --- commands ---------------------------------------------------------------

def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument('command', choices=['count', 'search', 'room'])
    p.add_argument('shape_file', nargs='?')
    p.add_argument('--solver')
    p.add_argument('--pieces', default='FILNPTUVWXYZ')
    p.add_argument('--want', type=int, default=None)
    p.add_argument('--top', type=int, default=12)
    p.add_argument('--family', default='all')
    p.add_argument('--samples', type=int, default=4000)
    p.add_argument('--max-width', type=int, default=16)
    p.add_argument('--max-height', type=int, default=12)
    p.add_argument('--room', type=int)
    p.add_argument('--shape')
    p.add_argument('--at')
    p.add_argument('--seed', type=int, default=1)
    p.add_argument('--decor', type=int, default=2, help='board corners to decorate')
    p.add_argument('--note')
    args = p.parse_intermixed_args()
    if args.command == 'count':
        area, _ = read_shape(args.shape_file)
        print(count(solver_path(args), area, args.pieces))
    elif args.command == 'search':
        size = sum(len(piece_cells(l)) for l in args.pieces)
        rng = random.Random(args.seed)
        seen, results = set(), []
        for family, cells in families(size, rng, args.samples):
            if args.family not in ('all', family) or not connected(cells):
                continue
            w = max(x for x, _ in cells) - min(x for x, _ in cells) + 1
            h = max(y for _, y in cells) - min(y for _, y in cells) + 1
            if min(w, h) > args.max_height or max(w, h) > args.max_width:
                continue
            key = canonical(cells)
            if key in seen:
                continue
            seen.add(key)
            n = count(solver_path(args), cells, args.pieces)
            if n:
                results.append((abs(n - args.want) if args.want is not None else -n, n, family, cells))
        results.sort(key=lambda r: r[0])
        for _, n, family, cells in results[:args.top]:
            print('%s, %d distinct solutions' % (family, n))
            print('\n'.join(picture(cells)))
            print()
    else:
        if args.room is None or (args.shape is None and args.room not in FIXED_AREAS):
            sys.exit('design.py: room needs --room and --shape')
        lay_out(args)


if __name__ == '__main__':
    main()
