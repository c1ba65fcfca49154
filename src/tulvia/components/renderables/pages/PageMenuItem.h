/*
 * Shows one of two pictures, chosen by signals whose id equals the number given to setID.
 */
#pragma once

#include "tulvia/views/View.h"

/// The dot of one introductory page.
class PageMenuItem : public View
{
public:
    PageMenuItem();

    void setID(int page) { id = page; }
    void active() { swapImage(circleImage, "circleActive"); }
    void inactive() { swapImage(circleImage, "circleInactive"); }

private:
    int id = 0;
    Bitmap &circleImage = add<Bitmap>();
};
