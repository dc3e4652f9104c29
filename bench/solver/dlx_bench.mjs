// The same pentomino counts with the npm package dancing-links, for comparison.
// Usage: node dlx_bench.mjs NPM_PREFIX  (the folder dancing-links was installed into)
import { readFileSync } from 'node:fs'
import path from 'node:path'
import { pathToFileURL } from 'node:url'

const prefix = process.argv[2]
const pkgDir = path.join(prefix, 'node_modules', 'dancing-links')
const pkg = JSON.parse(readFileSync(path.join(pkgDir, 'package.json'), 'utf8'))
const { DancingLinks } = await import(pathToFileURL(path.join(pkgDir, pkg.main)).href)

// The twelve pentominoes, one row a string.
const shapes = {
  F: ['.##', '##.', '.#.'], I: ['#####'], L: ['####', '#...'], N: ['##..', '.###'],
  P: ['##', '##', '#.'], T: ['###', '.#.', '.#.'], U: ['#.#', '###'], V: ['#..', '#..', '###'],
  W: ['#..', '##.', '.##'], X: ['.#.', '###', '.#.'], Y: ['####', '.#..'], Z: ['##.', '.#.', '.##'],
}

function normalize(cells) {
  const mx = Math.min(...cells.map(c => c[0]))
  const my = Math.min(...cells.map(c => c[1]))
  return cells.map(([x, y]) => [x - mx, y - my]).sort((a, b) => a[1] - b[1] || a[0] - b[0])
}

function orientations(rows) {
  let cells = []
  rows.forEach((r, y) => [...r].forEach((ch, x) => { if (ch === '#') cells.push([x, y]) }))
  const seen = new Map()
  for (let t = 0; t < 8; t++) {
    let c = cells
    for (let i = 0; i < (t & 3); i++) c = c.map(([x, y]) => [-y, x])
    if (t & 4) c = c.map(([x, y]) => [-x, y])
    c = normalize(c)
    seen.set(JSON.stringify(c), c)
  }
  return [...seen.values()]
}

// Exact cover of a w x h rectangle: one column per cell, one per piece. With
// `quarter`, X keeps only the placements whose centre lies in the top left
// quarter, which leaves one tiling of each class.
function count(w, h, quarter) {
  const letters = Object.keys(shapes)
  const solver = new DancingLinks().createSolver({ columns: w * h + letters.length })
  letters.forEach((letter, p) => {
    for (const o of orientations(shapes[letter])) {
      const ow = Math.max(...o.map(c => c[0])) + 1
      const oh = Math.max(...o.map(c => c[1])) + 1
      for (let y = 0; y + oh <= h; y++) {
        for (let x = 0; x + ow <= w; x++) {
          if (quarter && letter === 'X' && (x + 1 > (w - 1) / 2 || y + 1 > (h - 1) / 2)) continue
          const cols = o.map(([cx, cy]) => (y + cy) * w + x + cx)
          cols.push(w * h + p)
          solver.addSparseConstraint(letter, cols)
        }
      }
    }
  })
  return solver.findAll().length
}

for (const [name, quarter] of [['distinct', true], ['all', false]]) {
  const start = process.hrtime.bigint()
  const n = count(6, 10, quarter)
  const seconds = Number(process.hrtime.bigint() - start) / 1e9
  console.log(`dancing-links ${pkg.version} 6x10 ${name} ${n} ${seconds.toFixed(3)}`)
}
