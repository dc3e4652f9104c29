// pv_solve: counts or shows the tilings of a board region by pentominoes.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "rules/solver.h"
#include "rules/data_file.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: pv_solve [options] (WxH | -f FILE)\n"
                 "  WxH          a rectangle of W columns and H rows\n"
                 "  -f FILE      a picture: every character other than a blank or '#' is a cell\n"
                 "  -p LETTERS   the pieces (default FILNPTUVWXYZ; O is the 2x2 square)\n"
                 "  -x X,Y,W,H   leave a W x H hole at column X, row Y\n"
                 "  -a           count all tilings, from the distinct ones and their classes\n"
                 "  -r           count all tilings by a search that ignores symmetry\n"
                 "  -1           stop at the first tiling and show it\n");
}

}  // namespace

// Options are gathered first and applied after the loop, so their order on the command line hardly
// matters: -x may stand before the region it cuts. With -1 no count is made, whatever -a or -r
// say.
int main(int argc, char** argv) {
    checkOutputAtExit("pv_solve");
    std::string letters = pv::kPentominoLetters;
    pv::Shape region;
    std::vector<std::string> picture;
    pv::Tilings which = pv::Tilings::distinct;
    bool first = false, haveRegion = false;
    int hx = 0, hy = 0, hw = 0, hh = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-p" && i + 1 < argc)
            letters = argv[++i];
        else if (a == "-a")
            which = pv::Tilings::all;
        else if (a == "-r")
            which = pv::Tilings::allSearched;
        else if (a == "-1")
            first = true;
        else if (a == "-x" && i + 1 < argc) {
            // All four numbers must be read; the comma expression prints the usage and makes 2 the
            // exit code.
            if (std::sscanf(argv[++i], "%d,%d,%d,%d", &hx, &hy, &hw, &hh) != 4) return usage(), 2;
        } else if (a == "-f" && i + 1 < argc) {
            std::ifstream in(argv[++i]);
            if (!in) {
                std::fprintf(stderr, "pv_solve: cannot open %s\n", argv[i]);
                return 1;
            }
            for (std::string line; std::getline(in, line);) picture.push_back(line);
            // Lines may differ in length: cells beyond a line's end are simply outside the region.
            // The first line is row 0.
            for (int y = 0; y < (int)picture.size(); ++y)
                for (int x = 0; x < (int)picture[y].size(); ++x)
                    if (picture[y][x] != ' ' && picture[y][x] != '#') region.push_back(pv::Cell{x, y});
            haveRegion = true;
        } else {
            int w = 0, h = 0;
            // Whatever matched no option ends up here, so a mistyped option, or one lacking its
            // value, gets the usage text.
            if (std::sscanf(a.c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) return usage(), 2;
            region = pv::rectangle(w, h);
            haveRegion = true;
        }
    }
    if (!haveRegion) return usage(), 2;
    // The hole takes columns hx to hx + hw - 1 and rows hy to hy + hh - 1. For 8x8 with -x 3,3,2,2
    // that is columns and rows 3 and 4, leaving 60 cells, just enough for twelve pieces of five.
    if (hw > 0 && hh > 0) {
        pv::Shape kept;
        for (const pv::Cell& c : region)
            if (c.x < hx || c.x >= hx + hw || c.y < hy || c.y >= hy + hh) kept.push_back(c);
        region = kept;
    }
    std::vector<pv::Shape> pieces;
    // Pieces are added in the order of `letters`, one for each character, so a letter given twice
    // yields two pieces. The picture below relies on piece p belonging to letters[p].
    for (char l : letters) {
        pv::Shape s = pv::namedShape(l);
        if (s.empty()) {
            std::fprintf(stderr, "pv_solve: no piece is called '%c'\n", l);
            return 2;
        }
        pieces.push_back(s);
    }

    pv::Solver solver(region, pieces);
    // The solver reports a problem with its input through error(), which has to be looked at
    // before any search.
    if (!solver.error().empty()) {
        std::fprintf(stderr, "pv_solve: %s\n", solver.error().c_str());
        return 1;
    }
    // The clock starts after the solver is built, so the time shown covers the search and the
    // printing, not the setup.
    auto start = std::chrono::steady_clock::now();
    if (first) {
        pv::Solution s;
        if (!solver.findFirst(&s)) {
            std::printf("no tiling\n");
            return 1;
        }
        int w = 0, h = 0;
        // The picture reaches from the origin to the outermost cells: a largest column of 7 gives
        // a width of 8. Cells outside the region, such as a hole, keep the blank they start with.
        for (const pv::Cell& c : region) w = std::max(w, c.x + 1), h = std::max(h, c.y + 1);
        std::vector<std::string> rows(h, std::string(w, ' '));
        for (size_t p = 0; p < s.pieces.size(); ++p)
            for (const pv::Cell& c : s.pieces[p]) rows[c.y][c.x] = letters[p];
        for (const std::string& r : rows) std::printf("%s\n", r.c_str());
    } else {
        uint64_t n = solver.count(which);
        // The cast matches %llu, since uint64_t may be a different type on some platforms. Both
        // ways of counting all tilings are labelled raw.
        std::printf("%llu %s tilings\n", (unsigned long long)n,
                    which == pv::Tilings::distinct ? "distinct" : "raw");
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.3f s, %llu nodes, %d symmetries\n", seconds, (unsigned long long)solver.nodes(),
                solver.symmetryCount());
    return 0;
}
