#pragma once

#include "tulvia/components/logic/controller/Controller.h"

/// Knows which introductory page is shown, and turns swipes into page changes.
class PagesController : public Controller
{
public:
    PagesController();

    void addPage();
    /// Takes a step on from page `n`, so that page `n` + 1 comes in.
    void setCurrentPage(int n);

private:
    void step(int dir);

    /// Counted from 1; 0 before the first is shown.
    int currentPage = 0;
    int totalPages = 0;
};
