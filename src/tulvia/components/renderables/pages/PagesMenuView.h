#pragma once

#include "tulvia/views/View.h"

/// The row of dots under the introductory pages.
class PagesMenuView : public View
{
public:
    explicit PagesMenuView(const QString &id);

private:
    static constexpr int xSpace = 20;

    void onSetup(const Payload &o);

    const QString id;
};
