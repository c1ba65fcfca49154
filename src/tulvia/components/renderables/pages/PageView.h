#pragma once

#include "tulvia/views/View.h"

/// One introductory page, which slides in and out at the pages controller's word.
class PageView : public View
{
public:
    explicit PageView(int i);

    void renderView();
    /// The page's place among the pages, from 1.
    void setPosition(int place) { position = place; }

private:
    void renderQuestion();
    void renderInvitation();
    void onPagesUpdate(const Payload &o);

    const int i;
    int position = 0;
};
