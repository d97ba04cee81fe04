#include "tests/e2e/WindowGeometry.h"

namespace tilora::e2e {

std::optional<QPoint> FindWindowByEmptyBoard(const QImage& screen) {
    for (int y = 0; y < screen.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        int run = 0;
        for (int x = 0; x < screen.width(); ++x) {
            run = (row[x] & RGB_MASK) == (kEmptyBoard & RGB_MASK) ? run + 1 : 0;
            // The board's right edge is the window's: measure from there.
            const bool runEnds = x + 1 == screen.width() || (row[x + 1] & RGB_MASK) != (kEmptyBoard & RGB_MASK);
            if (run >= kBoardSize.width() && runEnds)
                return QPoint(x + 1 - kWindowSize.width(), y - kBoardInWindow.y());
        }
    }
    return std::nullopt;
}

}  // namespace tilora::e2e
