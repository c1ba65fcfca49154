#pragma once

#include "tulvia/views/View.h"

/// What the form's two multiple-choice panels share: two columns of tiles above the exclusive one.
class HistorialView : public View
{
protected:
    struct Option
    {
        QString id;
        QString textID;
    };

    void addTiles(const QString &groupID, qreal top, const std::vector<Option> &options);
};
