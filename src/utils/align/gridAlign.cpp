/*
 * Places display objects row by row, either by their measured sizes or at a fixed pitch.
 */
#include "utils/align/gridAlign.h"

#include "platform/DisplayObject.h"

void gridAlignSpaceNumber(const std::vector<DisplayObject *> &items, int rows, int cols,
                          qreal spacing, qreal xIni, qreal yIni)
{
    QPointF next(xIni, yIni);
    qreal rowHeight = 0;
    for (int i = 0; i < std::min(int(items.size()), rows * cols); ++i) {
        if (i > 0 && i % cols == 0) {
            // A row at 160 whose tallest item is 60 high, with a spacing of 20, puts the next at
            // 240. The height then starts from zero, so each row counts only its own items.
            next = {xIni, next.y() + rowHeight + spacing};
            rowHeight = 0;
        }
        items[i]->setPosition(next);
        next.rx() += items[i]->width() + spacing;
        rowHeight = std::max(rowHeight, items[i]->height());
    }
}

void gridAlignSpaceNumberGap(const std::vector<DisplayObject *> &items, int rows, int cols,
                             qreal hGap, qreal vGap, qreal spacing, qreal xIni, qreal yIni)
{
    for (int i = 0; i < std::min(int(items.size()), rows * cols); ++i) {
        const auto [row, col] = std::div(i, cols);
        // The gap and the spacing add up to the pitch.
        items[i]->setPosition({xIni + col * (hGap + spacing), yIni + row * (vGap + spacing)});
    }
}
