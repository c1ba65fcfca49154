/*
 * Lays a question's options out as a grid of tiles and puts the "don't know" tile, in its narrow
 * form, in a row of its own underneath.
 */
#include "tulvia/views/sections/HistorialView.h"

#include "tulvia/components/logic/constants/Constants.h"
#include "tulvia/components/renderables/ui/buttons/HistorialItem.h"
#include "utils/align/gridAlign.h"

namespace {

constexpr int Columns = 2;
constexpr QSize Pitch{317, 111};

} // namespace

void HistorialView::addTiles(const QString &groupID, qreal top, const std::vector<Option> &options)
{
    const auto addTile = [&](const Option &option, bool isNarrow) {
        auto &tile = add<HistorialItem>(option.id, groupID, option.textID, isNarrow);
        tile.renderView();
        return &tile;
    };

    std::vector<DisplayObject *> tiles;
    for (const Option &option : options)
        tiles.push_back(addTile(option, false));
    // The division drops a remainder, so the options must be even in number. Six give 3 rows, and
    // the last tile stands at top + 333.
    const int rows = int(tiles.size()) / Columns;
    gridAlignSpaceNumberGap(tiles, rows, Columns, Pitch.width(), Pitch.height(), 0, 283, top);

    addTile({Constants::NO_LO_SE, "noLoSe"}, true)->setPosition({458, top + rows * Pitch.height()});
}
