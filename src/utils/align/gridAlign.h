#pragma once

#include <QtGlobal>

#include <vector>

class DisplayObject;

// Both fill the rows from left to right and leave the items past rows × cols where they are.

/// Places each item after its left neighbour, and each row below the tallest item of the last.
void gridAlignSpaceNumber(const std::vector<DisplayObject *> &items, int rows, int cols,
                          qreal spacing = 0, qreal xIni = 0, qreal yIni = 0);

/// Places the items at a fixed pitch, whatever their sizes.
void gridAlignSpaceNumberGap(const std::vector<DisplayObject *> &items, int rows, int cols,
                             qreal hGap, qreal vGap, qreal spacing = 0, qreal xIni = 0,
                             qreal yIni = 0);
